// The bakery's production in the fixed step: District3 with every oven baking and every pan
// cooking (timers counting down on the bake and cook labels, the kitchen's heat and smell
// summing the products) against the same room, the same appliances installed, with every
// station idle. Target: a busy step at most 1.5 times an idle one.
//
// The two rooms are measured in alternating rounds, each on a freshly loaded scene, and
// each figure is the best round, so that a busy machine weighs on both alike. A round stays
// well inside the appliances' wear limit: nothing breaks while it is timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

#include "bakery/OvensController.h"
#include "bakery/PansController.h"
#include "bench_support.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "shell/Globals.h"

using engine::World;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kWarmFrames = 300;
constexpr int kRoundFrames = 5000;  // 100 s of game time a round
constexpr int kRounds = 5;
constexpr double kTarget = 1.5;
// Longer than any round: a product never finishes while it is timed.
constexpr const char* kLongTime = "1000000.0";

// A continued game in District3 with three ovens, three pans and three hoods installed, the
// conditioner and the switchboard, past its loading screen; `busy` puts a product in every
// oven and pan.
void EnterKitchen(bool busy) {
    bench::PrepareGame("kv_bench_bakery_production_");
    bench::SeenEverything();
    engine::Prefs::SetInt("Level", 35);
    engine::Prefs::SetInt("Cash", 5000);
    const std::string held = busy ? "true" : "false";
    std::string ovens = "{\"Items\":[";
    std::string pans = "{\"Items\":[";
    for (int i = 0; i < 3; ++i) {
        const std::string sep = i ? "," : "";
        ovens += sep + "{\"ovenLvl\":" + std::to_string(6 * i + 2) +
                 ",\"ovenWorkTime\":0.0,\"needRepair\":false,\"isProdInCurOven\":" + held +
                 ",\"bakingProdID\":" + std::to_string(3 * i) + ",\"bakingTime\":" + kLongTime + "}";
        pans += sep + "{\"panLvl\":" + std::to_string(6 * i + 1) +
                ",\"usedEnergy\":0,\"isProdInCurPan\":" + held +
                ",\"preparedProdID\":" + std::to_string(2 * i) + ",\"preparTime\":" + kLongTime + "}";
        engine::Prefs::SetInt("ExHoodLvl_" + std::to_string(i), 6 * i + 3);
    }
    engine::Prefs::SetString("OvensData", ovens + "]}");
    engine::Prefs::SetString("PansData", pans + "]}");
    engine::Prefs::SetInt("ConditionerLvl3", 14);
    engine::Prefs::SetInt("ElShieldLvl3", 20);
    Globals::curDistrictNum = 3;
    World::LoadSceneNow("District3");
    for (int i = 0; i < kWarmFrames; ++i) World::Frame(0.02);
}

// How many ovens and pans hold a product, and how many of them have not finished.
struct Busy {
    int products = 0;
    int running = 0;
};
Busy Count() {
    Busy b;
    if (auto* ovens = World::FindObjectOfType<OvensController>())
        for (const Oven& o : ovens->OvensArr) {
            b.products += o.isProdInCurOven ? 1 : 0;
            b.running += o.isProdInCurOven && o.bakingTime > 0 && !o.needRepair ? 1 : 0;
        }
    if (auto* pans = World::FindObjectOfType<PansController>())
        for (const PanObj& p : pans->PansArr) {
            b.products += p.isProdInCurPan ? 1 : 0;
            b.running += p.isProdInCurPan && p.preparTime > 0 ? 1 : 0;
        }
    return b;
}

// Microseconds per fixed step over one round.
double Round(bool busy, Busy* after) {
    EnterKitchen(busy);
    const auto t0 = Clock::now();
    for (int i = 0; i < kRoundFrames; ++i) World::Frame(0.02);
    const double us = std::chrono::duration<double, std::micro>(Clock::now() - t0).count() / kRoundFrames;
    if (after) *after = Count();
    return us;
}

void BM_District3BusyStationsVsIdle_AtMost1_5x(benchmark::State& state) {
    double idle = 1e300, busy = 1e300;
    Busy idleState, busyState;
    for (auto _ : state) {
        for (int r = 0; r < kRounds; ++r) {
            idle = std::min(idle, Round(false, &idleState));
            busy = std::min(busy, Round(true, &busyState));
        }
    }
    // Both rooms are what they claim to be at the end of their rounds.
    if (idleState.products != 0 || busyState.running != 6) {
        state.SkipWithError("the stations are not in the state the benchmark sets");
        return;
    }
    state.counters["idle_us"] = idle;
    state.counters["busy_us"] = busy;
    state.counters["ratio"] = busy / idle;
    state.counters["target_max"] = kTarget;
    state.SetLabel(busy / idle > kTarget ? "ABOVE TARGET" : "within target");
}
BENCHMARK(BM_District3BusyStationsVsIdle_AtMost1_5x)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
