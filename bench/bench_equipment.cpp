// The grow room's equipment in the fixed step: District1 with five pots under lamps, their
// pumps, the shield and the energy balance recomputed every step, beside the same room with
// no pot, lamp or pump in use (the baseline of the same run).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/platform_install.h"
#include "bench_support.h"
#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"
#include "scenes/Scenes.h"
#include "shell/Globals.h"

using engine::World;

namespace {

void Prepare() {
    bench::PrepareGame("kv_bench_equipment_");
}

// A continued game in District1 with `pots` slots owned, each under a lamp and its pump.
void Room(int pots) {
    engine::Prefs::SetInt("FirstPlay", 1);
    engine::Prefs::SetInt("PolicyAgreement", 1);
    engine::Prefs::SetInt("ItemsTutorialShown", 1);
    engine::Prefs::SetInt("Level", 15);
    engine::Prefs::SetInt("Cash", 5000);
    engine::Prefs::SetInt("ElShieldLvl1", 26);
    Globals::curDistrictNum = 1;
    for (int n = 1; n <= pots; ++n) {
        engine::Prefs::SetInt("Pots" + std::to_string(n) + "Type1", 1);
        engine::Prefs::SetInt("LampLvl_" + std::to_string(n - 1) + "1", 6 * (n - 1) + 2);
        engine::Prefs::SetInt("PompePots" + std::to_string(n) + "1", 6 * (n - 1) + 1);
    }
    World::LoadSceneNow("District1");
    for (int i = 0; i < 300; ++i) World::Frame(0.02);
}

void BM_FixedStepRoomWithoutEquipment(benchmark::State& state) {
    Prepare();
    Room(0);
    for (auto _ : state) World::Frame(0.02);
}
BENCHMARK(BM_FixedStepRoomWithoutEquipment);

void BM_FixedStepRoomWithEquipment(benchmark::State& state) {
    Prepare();
    Room(5);
    for (auto _ : state) World::Frame(0.02);
}
BENCHMARK(BM_FixedStepRoomWithEquipment);

}  // namespace
