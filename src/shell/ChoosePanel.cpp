/*
 * Runs the shop window by showing and hiding scene objects and by setting flags in Globals. The
 * Select methods first ask whether the tutorial permits the choice, then go through
 * SetShopMenuView, which leaves a single tab shown. Opening the window and choosing a tab are
 * separate steps, joined only in SelectGasPanel and SelectRecipesPanel. While the window is shown,
 * the fixed step turns two request flags from Globals into tab choices and refreshes the cash
 * label from the save.
 */
#include "shell/ChoosePanel.h"

#include <string>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/script/event_registry.h"
#include "platform/ui/tools.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"

namespace {
// Gives null for an index past the end, and an entry in range may be empty too. Show and Hide
// accept null, so callers need no check.
engine::Object* At(const std::vector<engine::Ref<engine::Object>>& list, std::size_t i) {
    return i < list.size() ? list[i].Get() : nullptr;
}
void Show(engine::Object* o) {
    if (o) engine::UiShow(o);
}
void Hide(engine::Object* o) {
    if (o) engine::UiHide(o);
}
}  // namespace

bool ChoosePanel::IsWindowShown() const {
    engine::Object* w = newShopSceneGO.Get();
    return w && w->activeInHierarchy();
}

// The conditions run left to right, so the panel entry is read only once its index is known to be
// in range. With lists of 5, 5 and 4 entries, index 4 fails the third size test and the screen
// stays as it was.
void ChoosePanel::SetShopMenuView(int activeElmntNum) {
    // A tab exists only where all three lists have an entry and a panel is there.
    const bool valid = activeElmntNum >= 0 &&
                       static_cast<std::size_t>(activeElmntNum) < shopPanelsArr.size() &&
                       static_cast<std::size_t>(activeElmntNum) < activeShopPanelsSpritesArr.size() &&
                       static_cast<std::size_t>(activeElmntNum) < inactiveShopPanelsSpritesArr.size() &&
                       shopPanelsArr[static_cast<std::size_t>(activeElmntNum)];
    if (!valid) {
        engine::Log::Error("ChoosePanel: no shop tab " + std::to_string(activeElmntNum) + " in district " +
                           Globals::D() + "; ignored");
        return;
    }
    const auto n = static_cast<std::size_t>(activeElmntNum);
    // Resetting every tab first means the previous one need not be remembered, and the chosen tab
    // has to come last or the loops would undo it. For n = 1, panel 1 and its active sprite end up
    // shown and its inactive sprite hidden.
    for (auto& p : shopPanelsArr) Hide(p.Get());
    for (auto& s : activeShopPanelsSpritesArr) Hide(s.Get());
    for (auto& s : inactiveShopPanelsSpritesArr) Show(s.Get());
    Show(At(activeShopPanelsSpritesArr, n));
    Hide(At(inactiveShopPanelsSpritesArr, n));
    Show(At(shopPanelsArr, n));
    Globals::PlaxOpened = true;
}

// Chooses no tab: the one shown last stays until a Select method changes it.
void ChoosePanel::ShowShopPanel() {
    Show(newShopSceneGO.Get());
    Show(shopScrollPanelsPanelGO.Get());
    if (engine::UITweener* t = shopDarkPanel_PT.Get()) t->PlayForward();
    engine::Log::Info("shopDarkPanel_PT play");
    // The bakery's three tabs refresh whenever the window opens.
    OnGasShopPanSelected.Raise();
    OnRecipShopPanSelected.Raise();
    OnIngrShopPanSelected.Raise();
    Globals::PlaxOpened = true;
    Globals::FreezeCam = 1;
}

// In the tutorial the three flags keep their values, so closing here does not unfreeze the camera.
void ChoosePanel::HideShopPanel() {
    if (!Globals::isTutorial) {
        Globals::PlaxOpened = false;
        Globals::whaitForTalk = false;
        Globals::FreezeCam = 0;
    }
    Hide(shopScrollPanelsPanelGO.Get());
}

// Leaves the flags in Globals alone, unlike HideShopPanel, so PlaxOpened and FreezeCam stay set if
// they were.
void ChoosePanel::CloseShopScrollPanelsPanel() {
    Hide(shopScrollPanelsPanelGO.Get());
}

// The stage matters only while the tutorial runs: 9 admits water, 8 seeds and 20 security. The
// other tabs are refused for the whole tutorial.
void ChoosePanel::SelectWaterPanel() {
    if (Globals::isTutorial && Globals::TutorialStage != 9) return;
    SetShopMenuView(0);
}

void ChoosePanel::SelectSeedPanel() {
    if (Globals::isTutorial && Globals::TutorialStage != 8) return;
    SetShopMenuView(1);
}

void ChoosePanel::SelectBoostPanel() {
    if (Globals::isTutorial) return;
    SetShopMenuView(2);
}

void ChoosePanel::SelectRoomPanel() {
    if (Globals::isTutorial) return;
    SetShopMenuView(3);
    // Raised after the switch, and also when SetShopMenuView refused the index, because that
    // method reports nothing back.
    OnRoomShopPanSelected.Raise();
}

void ChoosePanel::SelectSecurityPanel() {
    if (Globals::isTutorial && Globals::TutorialStage != 20) return;
    SetShopMenuView(4);
}

// Works from a closed window too. ShowShopPanel raises the gas event itself, so a call that opens
// the window raises it twice and listeners must bear a repeat.
void ChoosePanel::SelectGasPanel() {
    if (Globals::isTutorial) return;
    if (!IsWindowShown()) ShowShopPanel();
    SetShopMenuView(0);
    OnGasShopPanSelected.Raise();
}

void ChoosePanel::SelectRecipesPanel() {
    if (Globals::isTutorial) return;
    // Raised before the window opens, and a second time by ShowShopPanel if the window was closed.
    OnRecipShopPanSelected.Raise();
    if (!IsWindowShown()) ShowShopPanel();
    SetShopMenuView(1);
}

// Does not open the window, unlike the gas and recipes choices, so the caller must have it open
// for the tab to be seen.
void ChoosePanel::SelectIngrPanel() {
    if (Globals::isTutorial) return;
    SetShopMenuView(2);
    OnIngrShopPanSelected.Raise();
}

engine::Routine ChoosePanel::SetPlaxOpenedByDelay(bool val, float delay) {
    co_await engine::WaitSeconds(delay);
    // Written without another look at the window, so it overrides whatever was set during the
    // wait.
    Globals::PlaxOpened = val;
}

void ChoosePanel::OnFixedStep() {
    if (IsWindowShown())
        WindowStep();
    else
        Rest();  // nothing to do until the window is shown
}

void ChoosePanel::WindowStep() {
    // At stage 100 the two requests are neither served nor cleared.
    if (Globals::TutorialStage != 100) {
        // Each flag is cleared whether or not its tab opened, so a request the tutorial refuses is
        // dropped and not retried. When both are set and permitted, seeds stays on screen because
        // it is handled last.
        if (Globals::isSecurityPanelOpen) {
            SelectSecurityPanel();
            Globals::isSecurityPanelOpen = false;
        }
        if (Globals::isSeedsPanelOpen) {
            SelectSeedPanel();
            Globals::isSeedsPanelOpen = false;
        }
    }
    // Read again on each step, so a purchase shows up without the tabs having to notify the
    // window.
    if (engine::UILabel* cash = CashMoney.Get())
        cash->text = " $" + std::to_string(engine::Prefs::GetInt("Cash", 0));
}

ChoosePanel* ChoosePanel::Find() {
    engine::Object* o = engine::World::Find(kObjectName);
    return o ? o->GetComponent<ChoosePanel>() : nullptr;
}

void PanelNameText::OnFixedStep() {
    engine::Object* panel = ActivePanel.Get();
    if (!panel) return;
    if (auto* label = GetComponent<engine::TextWidget>()) label->text = panel->name;
}

void ChoosePanel::Register() {
    using engine::Bindings;
    Bindings::Field<&ChoosePanel::shopPanelsArr>("shopPanelsArr");
    Bindings::Field<&ChoosePanel::activeShopPanelsSpritesArr>("activeShopPanelsSpritesArr");
    Bindings::Field<&ChoosePanel::inactiveShopPanelsSpritesArr>("inactiveShopPanelsSpritesArr");
    Bindings::Field<&ChoosePanel::CashMoney>("CashMoney");
    Bindings::Field<&ChoosePanel::newShopSceneGO>("newShopSceneGO");
    Bindings::Field<&ChoosePanel::shopScrollPanelsPanelGO>("shopScrollPanelsPanelGO");
    Bindings::Field<&ChoosePanel::shopDarkPanel_PT>("shopDarkPanel_PT");
    Bindings::Method<&ChoosePanel::SetShopMenuView>("SetShopMenuView");
    Bindings::Method<&ChoosePanel::ShowShopPanel>("ShowShopPanel");
    Bindings::Method<&ChoosePanel::HideShopPanel>("HideShopPanel");
    Bindings::Method<&ChoosePanel::CloseShopScrollPanelsPanel>("CloseShopScrollPanelsPanel");
    Bindings::Method<&ChoosePanel::SelectWaterPanel>("SelectWaterPanel");
    Bindings::Method<&ChoosePanel::SelectSeedPanel>("SelectSeedPanel");
    Bindings::Method<&ChoosePanel::SelectBoostPanel>("SelectBoostPanel");
    Bindings::Method<&ChoosePanel::SelectRoomPanel>("SelectRoomPanel");
    Bindings::Method<&ChoosePanel::SelectSecurityPanel>("SelectSecurityPanel");
    Bindings::Method<&ChoosePanel::SelectGasPanel>("SelectGasPanel");
    Bindings::Method<&ChoosePanel::SelectRecipesPanel>("SelectRecipesPanel");
    Bindings::Method<&ChoosePanel::SelectIngrPanel>("SelectIngrPanel");
    // A routine: the call starts it on the component.
    Bindings::Register("ChoosePanel", "SetPlaxOpenedByDelay", 2,
                       [](engine::Behaviour& b, const engine::BindArgs& a) {
                           auto& cp = static_cast<ChoosePanel&>(b);
                           // Missing arguments mean false and no delay, and a nonzero number
                           // counts as true. Arguments 1 and 0.5 set the flag after half a second.
                           const bool val = !a.empty() && engine::detail::ArgToInt(a[0]) != 0;
                           const float delay = a.size() > 1 ? engine::detail::ArgToFloat(a[1]) : 0.0f;
                           cp.StartRoutine(cp.SetPlaxOpenedByDelay(val, delay));
                       });
    // The events are static, so they are registered by address and shared by all instances.
    engine::Events::Register("ChoosePanel.OnGasShopPanSelected", &OnGasShopPanSelected);
    engine::Events::Register("ChoosePanel.OnIngrShopPanSelected", &OnIngrShopPanSelected);
    engine::Events::Register("ChoosePanel.OnRecipShopPanSelected", &OnRecipShopPanSelected);
    engine::Events::Register("ChoosePanel.OnRoomShopPanSelected", &OnRoomShopPanSelected);
}

void PanelNameText::Register() {
    using engine::Bindings;
    Bindings::StaticValue("PanelNameText.ActivePanel", &PanelNameText::ActivePanel);
}
