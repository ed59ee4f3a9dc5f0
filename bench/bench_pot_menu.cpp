// Opening a pot slot's menu: the room hub's InfoClick filling its five pot-type rows (the
// bands, unlock views, level view, leaves and the grid's re-layout) against showing the
// bare menu panel of the same slot (the baseline of the same run). Target: the filled
// opening takes at most 1 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "growroom/InfoClickManager.h"
#include "growroom/MenuForPotsController.h"
#include "growroom/PotsMenuItemsElmnts.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "shell/Globals.h"

using engine::World;

namespace {

// A continued District1 game at player level 12 with a ceramic pot at level 7 in slot 1,
// so that four rows are open, one shows its level and the one below it is hidden.
InfoClickManager* Room() {
    bench::PrepareGame("kv_bench_pot_menu_");
    engine::Prefs::SetInt("FirstPlay", 1);
    engine::Prefs::SetInt("PolicyAgreement", 1);
    engine::Prefs::SetInt("ItemsTutorialShown", 1);
    engine::Prefs::SetInt("TutorComplete", 1);
    engine::Prefs::SetInt("Level", 12);
    engine::Prefs::SetInt("Cash", 3000);
    Globals::curDistrictNum = 1;
    engine::Prefs::SetInt("Pots1Type1", 2);
    engine::Prefs::SetInt("Pots11", 7);
    engine::Prefs::SetInt("LampLvl_01", 0);
    World::LoadSceneNow("District1");
    for (int i = 0; i < 50; ++i) World::Frame(0.02);
    return World::FindObjectOfType<InfoClickManager>();
}

void ClearFlags() {
    Globals::PlaxOpened = Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
}

void BM_PotMenuBarePanel(benchmark::State& state) {
    InfoClickManager* hub = Room();
    auto* view = hub->menuForPotsController->pot1Menu_GO->GetComponent<PotsMenuItemsElmnts>();
    for (auto _ : state) {
        ClearFlags();
        view->OpenMenu();
        view->CloseMenu();
    }
}
BENCHMARK(BM_PotMenuBarePanel);

void BM_PotMenuFilledRows_AtMost1ms(benchmark::State& state) {
    InfoClickManager* hub = Room();
    for (auto _ : state) {
        ClearFlags();
        hub->InfoClick("Pots1");
        hub->CloseInfoPanel();
    }
    state.counters["target_ms"] = 1;
}
BENCHMARK(BM_PotMenuFilledRows_AtMost1ms);

}  // namespace
