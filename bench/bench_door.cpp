// The door road's cost: one game hour of District1 headless with every visitor let in and
// sold to at the offer (refused when the stock is short, the police paid off), against the
// same hour of the same room with nobody knocking (target: at most 1.25 times as long).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench_support.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "trade/DoorManager.h"
#include "trade/PriceManagerPlax.h"
#include "trade/ReputationController.h"
#include "trade/TheyComeKnocking.h"
#include "trade/WhoIsInManager.h"

using engine::World;
using Clock = std::chrono::steady_clock;

namespace {

template <class T>
T* Find() {
    for (engine::Object* o : World::Objects())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

bool Shown(const engine::Ref<engine::Object>& o) {
    return o && o->activeInHierarchy();
}

struct Room {
    DoorManager* door = nullptr;
    WhoIsInManager* visit = nullptr;
    ReputationController* rep = nullptr;
    TheyComeKnocking* timer = nullptr;
    int sales = 0;
    int refusals = 0;
    int cops = 0;
};

// A continued game at level 3 in District1 with a full stash, past its loading screen.
Room EnterDistrict1() {
    bench::PrepareGame("kv_bench_door_");
    // No rating prompt and no one-time tips over the hour: a player has seen them.
    bench::SeenEverything();
    engine::Prefs::SetInt("ItemsTutorialShown", 1);
    engine::Prefs::SetInt("Level", 2);
    engine::Prefs::SetInt("Cash", 5000);
    engine::Prefs::SetInt("License", 1000);
    for (const char* s : {"Sour Diesel1", "Lemon Skunk1", "Bubble Gum1"}) engine::Prefs::SetInt(s, 20000);
    for (int n = 1; n <= 5; ++n) engine::Prefs::SetInt("Pots" + std::to_string(n) + "Type1", 1);
    Globals::curDistrictNum = 1;
    World::LoadSceneNow("District1");
    for (int i = 0; i < 300; ++i) World::Frame(0.02);
    Room r;
    r.door = Find<DoorManager>();
    r.visit = Find<WhoIsInManager>();
    r.rep = Find<ReputationController>();
    r.timer = Find<TheyComeKnocking>();
    return r;
}

// The player's answers, looked at once a frame as a player would.
void Answer(Room& r) {
    if (Shown(r.door->knockingDoorBubble_GO)) {
        r.door->LetThemIn();
        return;
    }
    WhoIsInManager* v = r.visit;
    if (v->CycleOnce != 1) return;
    if (r.rep->showReputPopup != 0) {
        // The popup's OK button, as the player taps it (it hands input back to the room too).
        engine::Object* ok = World::Find("ReputationPopupOkBtn");
        if (auto* b = ok ? ok->GetComponent<engine::UIButton>() : nullptr)
            b->OnClick();
        else
            r.rep->HideReputationPopup();
        return;
    }
    if (Globals::cops) {
        if (v->CopBubblePlax_GO() && v->CopBubblePlax_GO()->activeInHierarchy()) {
            ++r.cops;
            if (engine::Prefs::GetInt("Cash") >= v->penaltyAmount)
                v->GivePenaltyBtn();
            else
                v->DoNothingBtn();
        }
        return;
    }
    if (Shown(v->yesButtonGO)) {
        v->thePrice->price = v->CashOffered;
        v->YesToThat();
        ++r.sales;
    } else if (Shown(v->noWeedButtonGO)) {
        v->NoToThat_False();
        ++r.refusals;
    }
}

double Hour(bool visitors, Room* out) {
    Room r = EnterDistrict1();
    if (!r.door || !r.visit || !r.rep || !r.timer) return -1;
    if (!visitors) {
        r.timer->gameObject()->SetActive(false);
        r.timer->CancelCalls();
    }
    constexpr int kFrames = 3600 * 60;
    auto t0 = Clock::now();
    for (int i = 0; i < kFrames; ++i) {
        World::Frame(1.0 / 60);
        if (visitors) Answer(r);
    }
    const double wall = std::chrono::duration<double>(Clock::now() - t0).count();
    if (out) *out = r;
    return wall;
}

void BM_District1HourDoorRoadVsNoVisitors_Target1_25x(benchmark::State& state) {
    double with = 0, without = 0;
    Room r;
    for (auto _ : state) {
        without = Hour(false, nullptr);
        with = Hour(true, &r);
    }
    if (with < 0 || without < 0) {
        state.SkipWithError("the room has no door road");
        return;
    }
    state.counters["quiet_ms"] = without * 1e3;
    state.counters["visitors_ms"] = with * 1e3;
    state.counters["ratio"] = with / without;
    state.counters["sales"] = r.sales;
    state.counters["refusals"] = r.refusals;
    state.counters["cops"] = r.cops;
    state.counters["target_max"] = 1.25;
    if (with / without > 1.25) state.SetLabel("ABOVE TARGET");
}
BENCHMARK(BM_District1HourDoorRoadVsNoVisitors_Target1_25x)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
