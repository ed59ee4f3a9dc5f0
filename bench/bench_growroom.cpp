// The grow room's cost per fixed step: District1 with five planted, watered pots growing
// under their lamps, beside the same room with its pot slots empty.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/platform_install.h"
#include "bench_support.h"
#include "growroom/InfoClickManager.h"
#include "growroom/PotInfo.h"
#include "growroom/WaterHeight.h"
#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"
#include "scenes/Scenes.h"
#include "shell/Globals.h"

using engine::Prefs;
using engine::World;

namespace {

void Prepare() {
    bench::PrepareGame("kv_bench_growroom_");
    Prefs::SetInt("FirstPlay", 1);
    Prefs::SetInt("PolicyAgreement", 1);
    Prefs::SetInt("Level", 3);
    Globals::curDistrictNum = 1;
}

// District1 past its loading screen; with pots, every slot holds a growing plant with water.
void EnterDistrict1(bool pots) {
    for (int n = 1; n <= 5; ++n) {
        Prefs::SetInt("Pots" + std::to_string(n) + "Type1", pots ? 1 : 0);
        Prefs::SetInt("LampLvl_" + std::to_string(n - 1) + "1", pots ? 8 : 1000);
        if (!pots) continue;
        const std::string name = "PotNumber" + std::to_string(n);
        Prefs::SetString("WeedType" + name + "1", "Sour Diesel");
        Prefs::SetInt("WeedGrowth" + name + "1", 1);
        Prefs::SetFloat("WaterAmount" + name + "1", 1.0f);
    }
    World::LoadSceneNow("District1");
    for (int i = 0; i < 300; ++i) World::Frame(0.02);
    Globals::whaitForTalk = false;
    Globals::PlaxOpened = false;
}

// Keeps the plants growing for as long as the benchmark runs: full water, no stage-up.
// Returns how many pots grow.
int KeepGrowing() {
    int growing = 0;
    auto* hub = World::FindObjectOfType<InfoClickManager>();
    for (int slot = 0; hub && slot < 5; ++slot)
        if (PotInfo* pot = hub->PotInfoOfSlot(slot))
            if (auto* w = pot->GetComponent<WaterHeight>()) {
                if (w->water > 0 && w->growth > 0 && pot->WeedGrowth > 0) ++growing;
                w->water = 1.0f;
                w->growth = 0.0001f;
            }
    return growing;
}

void BM_District1StepEmptySlots(benchmark::State& state) {
    Prepare();
    EnterDistrict1(false);
    for (auto _ : state) World::Frame(0.02);
}
BENCHMARK(BM_District1StepEmptySlots)->Unit(benchmark::kMicrosecond);

void BM_District1StepFiveGrowingPots(benchmark::State& state) {
    Prepare();
    EnterDistrict1(true);
    KeepGrowing();
    int n = 0;
    for (auto _ : state) {
        if (++n % 256 == 0) {
            state.PauseTiming();
            KeepGrowing();
            state.ResumeTiming();
        }
        World::Frame(0.02);
    }
    state.counters["growing"] = KeepGrowing();
}
BENCHMARK(BM_District1StepFiveGrowingPots)->Unit(benchmark::kMicrosecond);

}  // namespace
