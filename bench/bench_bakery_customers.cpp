// The bakery's walk-ins: one game hour of District3 headless with every walk-in let in and
// served at its price (sent away when the stock is short, a police officer fined), against
// the same hour of the same kitchen with nobody coming (target: at most 1.25 times as long).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bakery/CustomersPersCtrl.h"
#include "bench_support.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "shell/Globals.h"
#include "trade/ReputationCtrlD3.h"

using engine::World;
using Clock = std::chrono::steady_clock;

namespace {

bool Shown(engine::Object* o) {
    return o && o->activeInHierarchy();
}

struct Kitchen {
    CustomersPersCtrl* walkIns = nullptr;
    ReputationCtrlD3* rep = nullptr;
    int sales = 0;
    int refusals = 0;
    int cops = 0;
};

// A continued game in District3 with a full stock and no licences (so the police come now
// and then), past its loading screen.
Kitchen EnterDistrict3() {
    bench::PrepareGame("kv_bench_bakery_customers_");
    bench::SeenEverything();
    engine::Prefs::SetInt("Level", 5);
    engine::Prefs::SetInt("Cash", 1000000);
    engine::Prefs::SetInt("License", 0);
    for (int id = 0; id < 10; ++id) engine::Prefs::SetInt("Cookie_" + std::to_string(id), 100000);
    for (int id = 0; id < 6; ++id) engine::Prefs::SetInt("Chocolate_" + std::to_string(id), 100000);
    Globals::curDistrictNum = 3;
    World::LoadSceneNow("District3");
    for (int i = 0; i < 300; ++i) World::Frame(0.02);
    Kitchen k;
    k.walkIns = World::FindObjectOfType<CustomersPersCtrl>();
    k.rep = World::FindObjectOfType<ReputationCtrlD3>();
    return k;
}

// The player's answers, looked at once a frame as a player would.
void Answer(Kitchen& k) {
    CustomersPersCtrl* w = k.walkIns;
    if (k.rep->showReputPopup != 0) {
        k.rep->HideReputationPopup();
        return;
    }
    if (Shown(w->inDoorPopupGO.Get())) {
        w->ComeInBtn();
        return;
    }
    if (Shown(w->copContainerGO.Get())) {
        ++k.cops;
        w->PenaltyBtn();
        return;
    }
    engine::Object* bubble = w->persSpeechPopupGO.Get();
    if (!Shown(bubble)) return;
    if (Shown(bubble->FindChild("Price"))) {
        w->sellPrice = w->curSellOrder.price;
        w->SellProdBtn();
        ++k.sales;
    } else {
        w->GetOffBtn();
        ++k.refusals;
    }
}

double Hour(bool customers, Kitchen* out) {
    Kitchen k = EnterDistrict3();
    if (!k.walkIns || !k.rep) return -1;
    if (!customers) k.walkIns->CancelCalls("AllowArriveCust");
    constexpr int kFrames = 3600 * 60;
    auto t0 = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
        World::Frame(1.0 / 60);
        if (customers) Answer(k);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    if (out) *out = k;
    return wall;
}

void BM_District3HourWalkInsVsNoCustomers_Target1_25x(benchmark::State& state) {
    double with = 0, without = 0;
    Kitchen k;
    for (auto _ : state) {
        without = Hour(false, nullptr);
        with = Hour(true, &k);
    }
    if (with < 0 || without < 0) {
        state.SkipWithError("the kitchen has no walk-ins");
        return;
    }
    state.counters["quiet_ms"] = without * 1e3;
    state.counters["customers_ms"] = with * 1e3;
    state.counters["ratio"] = with / without;
    state.counters["sales"] = k.sales;
    state.counters["refusals"] = k.refusals;
    state.counters["cops"] = k.cops;
    state.counters["target_max"] = 1.25;
    if (with / without > 1.25) state.SetLabel("ABOVE TARGET");
}
BENCHMARK(BM_District3HourWalkInsVsNoCustomers_Target1_25x)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
