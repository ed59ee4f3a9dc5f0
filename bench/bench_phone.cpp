// Opening the phone's notebook at level 3, which redraws the newspaper and writes all eight
// ad records, against eight plain atomic writes of the same records in the same run
// (target: at most 1.5 times as long).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench_support.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "shell/Globals.h"
#include "trade/PhoneDialogs.h"
#include "trade/QuestGenerator.h"

using engine::World;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kRounds = 200;

PhoneDialogs* EnterDistrict1() {
    bench::PrepareGame("kv_bench_phone_");
    engine::Prefs::SetInt("FirstPlay", 1);
    engine::Prefs::SetInt("PolicyAgreement", 1);
    engine::Prefs::SetInt("Level", 3);
    Globals::curDistrictNum = 1;
    World::LoadSceneNow("District1");
    for (int i = 0; i < 60; ++i) World::Frame(1.0 / 60);
    for (engine::Object* o : World::Objects())
        if (auto* p = o->GetComponent<PhoneDialogs>()) return p;
    return nullptr;
}

// One opening and closing of the notebook, as a player's tap and close button do.
void OpenAndClose(PhoneDialogs* phone) {
    phone->OnPress(false);
    phone->ClosePanel();
    phone->OnCloseNotebookPannel();
}

void BM_NotebookOpenVsEightRecordWrites_Target1_5x(benchmark::State& state) {
    PhoneDialogs* phone = EnterDistrict1();
    if (!phone || !phone->questData8) {
        state.SkipWithError("the room has no phone");
        return;
    }
    // Each round opens the notebook and then writes the eight records plainly, so that
    // both sides see the same load of the disk.
    double open = 0, plain = 0;
    for (auto _ : state) {
        open = plain = 0;
        for (int i = 0; i < kRounds; ++i) {
            auto t0 = Clock::now();
            OpenAndClose(phone);
            auto t1 = Clock::now();
            for (int n = 1; n <= 8; ++n) trade::WriteQuestRecord(n, *phone->RecordOf(n));
            auto t2 = Clock::now();
            open += std::chrono::duration<double>(t1 - t0).count();
            plain += std::chrono::duration<double>(t2 - t1).count();
        }
    }
    state.counters["open_us"] = open / kRounds * 1e6;
    state.counters["writes_us"] = plain / kRounds * 1e6;
    state.counters["ratio"] = open / plain;
    state.counters["target_max"] = 1.5;
    if (open / plain > 1.5) state.SetLabel("ABOVE TARGET");
}
BENCHMARK(BM_NotebookOpenVsEightRecordWrites_Target1_5x)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
