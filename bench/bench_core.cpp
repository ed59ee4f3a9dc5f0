// Engine overhead of the fixed step: a world of N behaviours that do nothing in their
// fixed step, against the same world without them. The difference over N is what the
// engine costs per behaviour per step. Passive behaviours (no step callback at all, as
// most widgets) should cost nothing.
#include <benchmark/benchmark.h>

#include "platform/core/world.h"

namespace {
class Idle : public engine::Behaviour {
public:
    void OnFixedStep() override { benchmark::DoNotOptimize(this); }
};

class Passive : public engine::Behaviour {};

template <class B = Idle>
void Populate(int behaviours) {
    engine::World::Reset();
    engine::Object* root = engine::World::CreateObject("Room");
    for (int i = 0; i < behaviours; ++i) {
        engine::Object* o = engine::World::CreateObject("Item" + std::to_string(i), root);
        o->AddComponent<B>();
    }
    engine::World::Frame(0.02);  // starts run
}

// One frame of exactly one fixed step (0.02 s).
void BM_FixedStep(benchmark::State& state) {
    Populate(static_cast<int>(state.range(0)));
    for (auto _ : state) engine::World::Frame(0.02);
    if (state.range(0) > 0)
        state.counters["ns_per_behaviour"] =
            benchmark::Counter(static_cast<double>(state.range(0)),
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    engine::World::Reset();
}
BENCHMARK(BM_FixedStep)->Arg(0)->Arg(500);

void BM_FixedStepPassive(benchmark::State& state) {
    Populate<Passive>(static_cast<int>(state.range(0)));
    for (auto _ : state) engine::World::Frame(0.02);
    engine::World::Reset();
}
BENCHMARK(BM_FixedStepPassive)->Arg(500);
}  // namespace
