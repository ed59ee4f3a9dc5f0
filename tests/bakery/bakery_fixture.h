/*
 * Loads the kitchen scene for a test and finds the controllers in it, so that a test can drive
 * them directly and read back what the menus show. A test first writes the saved state it wants to
 * Prefs, then calls EnterKitchen; the controller pointers are null until then, and the menu
 * helpers go through them. From there Steps moves the world on, Press runs a button's clicks, and
 * the remaining helpers read cash, labels, gauges and visibility.
 */
#pragma once
// The bakery's tests: a continued game's District3 kitchen on the shared game fixture, its
// controllers at hand, and presses of menu buttons as the toolkit dispatches them.
#include <string>

#include "../shell/flow_fixture.h"
#include "bakery/ConditionerControllerDistr3.h"
#include "bakery/ElectricShieldMngrDistr3.h"
#include "bakery/ExhaustHoodController.h"
#include "bakery/ExhaustHoodsMenuItemsElmnts.h"
#include "bakery/OvensController.h"
#include "bakery/PansController.h"
#include "bakery/RepairItemsCtrl.h"
#include "growroom/CondMenuItemsElmnts.h"
#include "growroom/ElShieldMenuItemsElmnts.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"

class BakeryTest : public FlowTest {
protected:
    // Enters District3 as a continued game at a player level, with the keys already set.
    void EnterKitchen(int playerLevel = 5, int cash = 0) {
        // Written before the scene loads, since the room builds itself from the saved keys. Level
        // and Cash are overwritten here, so a test passes them as arguments rather than setting
        // them beforehand.
        engine::Prefs::SetInt("PolicyAgreement", 1);
        engine::Prefs::SetInt("FirstPlay", 1);
        engine::Prefs::SetInt("Level", playerLevel);
        engine::Prefs::SetInt("Cash", cash);
        Globals::curDistrictNum = 3;
        Scene("District3");
        ovens = engine::World::FindObjectOfType<OvensController>();
        pans = engine::World::FindObjectOfType<PansController>();
        hoods = engine::World::FindObjectOfType<ExhaustHoodController>();
        cond = engine::World::FindObjectOfType<ConditionerControllerDistr3>();
        shield = engine::World::FindObjectOfType<ElectricShieldMngrDistr3>();
        repairs = engine::World::FindObjectOfType<RepairItemsCtrl>();
        // A failed ASSERT leaves only this function; the calling test goes on with the pointers as
        // they are.
        ASSERT_TRUE(ovens && pans && hoods && cond && shield && repairs);
        Steps(1);
        // Cleared after the first frame, so that whatever the room's start set is undone: while
        // PlaxOpened is true, room taps are ignored.
        Globals::PlaxOpened = Globals::whaitForTalk = false;
        Globals::FreezeCam = 0;
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::World::Frame(engine::Time::kFixedDelta);
    }
    static void SetCash(int cash) { engine::Prefs::SetInt("Cash", cash); }
    // -1 tells a missing key from a balance of 0.
    static int Cash() { return engine::Prefs::GetInt("Cash", -1); }
    // Runs a button's click list as the toolkit does for a tap (the current button is set).
    static void Press(engine::Object* button) {
        ASSERT_NE(button, nullptr);
        auto* b = button->GetComponent<engine::UIButton>();
        ASSERT_NE(b, nullptr) << button->name;
        // isEnabled is not looked at here, so a test that cares whether the button can be tapped
        // checks Enabled as well.
        engine::DispatchAsButton(button, b->onClick);
    }
    static bool Enabled(engine::Object* button) {
        auto* b = button ? button->GetComponent<engine::UIButton>() : nullptr;
        return b && b->isEnabled;
    }
    // An active object under a hidden parent counts as off.
    static bool On(engine::Object* o) { return o && o->activeInHierarchy(); }
    static std::string PriceText(engine::Object* button) {
        auto* l = ApplianceCtrl::PriceLabelOf(button);
        return l ? l->text : "<none>";
    }
    static std::string Label(const EquipmentMenuView::Row& column, int row) {
        auto* l = EquipmentMenuView::LabelAt(column, row);
        return l ? l->text : "<none>";
    }
    static engine::Object* At(const EquipmentMenuView::Row& column, int row) {
        // The row must be a valid index; a negative one would become a huge number in the cast.
        return column[static_cast<std::size_t>(row)].Get();
    }
    // How many rows show an unlock button.
    static int UnlockRows(EquipmentMenuView* view) {
        int n = 0;
        for (int r = 0; r < 5; ++r) n += On(At(view->unlockBtnGOArr, r)) ? 1 : 0;
        return n;
    }
    ExhaustHoodsMenuItemsElmnts* HoodView() const { return hoods->exHoodsMenuItemsElmnts.Get(); }
    CondMenuItemsElmnts* CondView() const { return cond->condMenuItemsElmnts.Get(); }
    ElShieldMenuItemsElmnts* ShieldView() const { return shield->elShieldMenuItemsElmnts.Get(); }
    // -1 cannot be mistaken for an empty gauge, which reads 0.
    static float Gauge(engine::UISprite* s) { return s ? s->fillAmount() : -1; }

    // Not owned: these belong to the loaded scene, and a test that loads it again must find them
    // anew.
    OvensController* ovens = nullptr;
    PansController* pans = nullptr;
    ExhaustHoodController* hoods = nullptr;
    ConditionerControllerDistr3* cond = nullptr;
    ElectricShieldMngrDistr3* shield = nullptr;
    RepairItemsCtrl* repairs = nullptr;
};
