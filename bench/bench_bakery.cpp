// The bakery's kitchen in the fixed step: District3 with every hood, the conditioner and
// the switchboard installed and wearing (their timers, the smell and temperature checks
// and the power count all running), beside District4's plain room (the baseline of the
// same run). Target: at most 20 us a step.
#include <benchmark/benchmark.h>

#include <string>

#include "bakery/OvensController.h"
#include "bench_support.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "shell/Globals.h"

using engine::World;

namespace {

void Room(int district, bool equipped) {
    bench::PrepareGame("kv_bench_bakery_");
    engine::Prefs::SetInt("FirstPlay", 1);
    engine::Prefs::SetInt("PolicyAgreement", 1);
    engine::Prefs::SetInt("Level", 35);
    engine::Prefs::SetInt("Cash", 5000);
    // A rated player: the rating prompt, which stops the game while it shows, never comes.
    engine::Prefs::SetInt("IsRateBtnPressed", 1);
    Globals::curDistrictNum = district;
    if (equipped) {
        // Three ovens baking and three pans cooking, so the hoods, the conditioner and the
        // switchboard all have work; the wear timers start far from their limit.
        std::string ovens = "{\"Items\":[";
        std::string pans = "{\"Items\":[";
        for (int i = 0; i < 3; ++i) {
            const std::string sep = i ? "," : "";
            ovens += sep + "{\"ovenLvl\":" + std::to_string(6 * i + 2) +
                     ",\"ovenWorkTime\":0.0,\"needRepair\":false,\"isProdInCurOven\":true,\"bakingProdID\":" +
                     std::to_string(i) + ",\"bakingTime\":100.0}";
            pans += sep + "{\"panLvl\":" + std::to_string(6 * i + 1) +
                    ",\"usedEnergy\":0,\"isProdInCurPan\":true,\"preparedProdID\":" + std::to_string(i) +
                    ",\"preparTime\":100.0}";
            engine::Prefs::SetInt("ExHoodLvl_" + std::to_string(i), 6 * i + 3);
        }
        engine::Prefs::SetString("OvensData", ovens + "]}");
        engine::Prefs::SetString("PansData", pans + "]}");
        engine::Prefs::SetInt("ConditionerLvl3", 14);
        engine::Prefs::SetInt("ElShieldLvl3", 20);
    }
    World::LoadSceneNow("District" + std::to_string(district));
    for (int i = 0; i < 300; ++i) World::Frame(0.02);
}

void BM_PlainDistrict4Step(benchmark::State& state) {
    Room(4, false);
    for (auto _ : state) World::Frame(0.02);
}
BENCHMARK(BM_PlainDistrict4Step)->Unit(benchmark::kMicrosecond);

void BM_District3KitchenStep_AtMost20us(benchmark::State& state) {
    Room(3, true);
    auto* ovens = World::FindObjectOfType<OvensController>();
    const float before = ovens ? ovens->OvensArr[0].ovenWorkTime : -1;
    for (auto _ : state) World::Frame(0.02);
    // The wear timers ran: the kitchen really stepped.
    state.counters["ovenWearBefore"] = before;
    state.counters["ovenWearAfter"] = ovens ? ovens->OvensArr[0].ovenWorkTime : -1;
}
BENCHMARK(BM_District3KitchenStep_AtMost20us)->Unit(benchmark::kMicrosecond);

}  // namespace
