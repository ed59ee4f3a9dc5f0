// The grow room's climate and shop tabs in the fixed step: District1 with five growing
// pots under lamps, the conditioner, the temperature check and the shop window open on its
// water, seed and boost tabs, beside the same room with no pot, equipment or open shop
// (the baseline of the same run).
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
#include "shell/ChoosePanel.h"
#include "shell/Globals.h"

using engine::World;

namespace {

void Prepare() {
    bench::PrepareGame("kv_bench_climate_");
}

// A continued game in District1; `full` owns five pots, each planted and watered under a
// lamp and its pump, with the conditioner installed and the shop open.
void Room(bool full) {
    engine::Prefs::SetInt("FirstPlay", 1);
    engine::Prefs::SetInt("PolicyAgreement", 1);
    engine::Prefs::SetInt("ItemsTutorialShown", 1);
    engine::Prefs::SetInt("TutorHighTemperComplete", 1);
    engine::Prefs::SetInt("Level", 15);
    engine::Prefs::SetInt("Cash", 5000);
    Globals::curDistrictNum = 1;
    if (full) {
        engine::Prefs::SetInt("ElShieldLvl1", 26);
        engine::Prefs::SetInt("ConditionerLvl1", 8);
        for (int n = 1; n <= 5; ++n) {
            const std::string pot = "Pots" + std::to_string(n);
            engine::Prefs::SetInt(pot + "Type1", 1);
            engine::Prefs::SetInt("LampLvl_" + std::to_string(n - 1) + "1", 6 * (n - 1) + 2);
            engine::Prefs::SetInt("PompePots" + std::to_string(n) + "1", 6 * (n - 1) + 1);
            engine::Prefs::SetString("WeedType" + pot + "1", "Sour Diesel");
            engine::Prefs::SetInt("WeedGrowth" + pot + "1", 2);
            engine::Prefs::SetFloat("WaterAmount" + pot + "1", 0.9f);
        }
    }
    World::LoadSceneNow("District1");
    for (int i = 0; i < 300; ++i) World::Frame(0.02);
    if (full)
        if (auto* shop = World::FindObjectOfType<ChoosePanel>()) shop->ShowShopPanel();
}

void BM_ClimateStepEmptyRoom(benchmark::State& state) {
    Prepare();
    Room(false);
    for (auto _ : state) World::Frame(0.02);
}
BENCHMARK(BM_ClimateStepEmptyRoom)->Unit(benchmark::kMicrosecond);

void BM_ClimateStepFullRoomShopOpen(benchmark::State& state) {
    Prepare();
    Room(true);
    for (auto _ : state) World::Frame(0.02);
}
BENCHMARK(BM_ClimateStepFullRoomShopOpen)->Unit(benchmark::kMicrosecond);

}  // namespace
