#pragma once
// The equipment tests: a continued game's district room with the pot slots a test asks for,
// each with a plastic pot and a lamp at the given level, on the shared game fixture; and
// presses of menu buttons as the toolkit dispatches them.
#include <string>

#include "../shell/flow_fixture.h"
#include "growroom/ElShieldMenuItemsElmnts.h"
#include "growroom/ElectricShieldManager.h"
#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "growroom/LampsMenuItemsElmnts.h"
#include "growroom/PompsMenuItemsElmnts.h"
#include "growroom/WaterPompsManager.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"

class EquipmentTest : public FlowTest {
protected:
    // Enters District<district> as a continued game with pots in slots 1..pots and their lamps
    // at lampLevel (1000: no lamp).
    void EnterRoom(int district = 1, int pots = 2, int lampLevel = 0, int playerLevel = 5) {
        engine::Prefs::SetInt("PolicyAgreement", 1);
        engine::Prefs::SetInt("FirstPlay", 1);
        engine::Prefs::SetInt("Level", playerLevel);
        // The one-shot tips would hold the room's panels.
        for (const char* tip :
             {"TutorBrokeItemComplete", "TutorHighTemperComplete", "TutorSmellComplete", "TutorCopComplete"})
            engine::Prefs::SetInt(tip, 1);
        Globals::curDistrictNum = district;
        for (int n = 1; n <= pots; ++n) {
            engine::Prefs::SetInt(Globals::DKey("Pots" + std::to_string(n) + "Type"), 1);
            engine::Prefs::SetInt(Globals::DKey("LampLvl_", n - 1), lampLevel);
        }
        Scene(("District" + std::to_string(district)).c_str());
        hub = engine::World::FindObjectOfType<InfoClickManager>();
        ASSERT_NE(hub, nullptr);
        lamps = hub->lampsManager.Get();
        pomps = hub->pompsManager.Get();
        shield = hub->elShieldManager.Get();
        ASSERT_NE(lamps, nullptr);
        ASSERT_NE(pomps, nullptr);
        ASSERT_NE(shield, nullptr);
        Steps(1);
        Globals::PlaxOpened = Globals::whaitForTalk = false;
        Globals::FreezeCam = 0;
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::World::Frame(engine::Time::kFixedDelta);
    }
    static void SetCash(int cash) { engine::Prefs::SetInt("Cash", cash); }
    static int Cash() { return engine::Prefs::GetInt("Cash", -1); }
    // Runs a button's click list as the toolkit does for a tap, whatever its enabled flag.
    static void Press(engine::Object* button) {
        ASSERT_NE(button, nullptr);
        auto* b = button->GetComponent<engine::UIButton>();
        ASSERT_NE(b, nullptr) << button->name;
        engine::DispatchAsButton(button, b->onClick);
    }
    static bool Enabled(engine::Object* button) {
        auto* b = button ? button->GetComponent<engine::UIButton>() : nullptr;
        return b && b->isEnabled;
    }
    static bool On(engine::Object* o) { return o && o->activeInHierarchy(); }
    static std::string PriceText(engine::Object* button) {
        auto* l = TieredEquipmentManager::PriceLabelOf(button);
        return l ? l->text : "<none>";
    }
    static std::string Label(const EquipmentMenuView::Row& column, int row) {
        auto* l = EquipmentMenuView::LabelAt(column, row);
        return l ? l->text : "<none>";
    }
    LampsMenuItemsElmnts* LampView() const { return lamps->lampsMenuItemsElmnts.Get(); }
    PompsMenuItemsElmnts* PompView() const { return pomps->pompsMenuItemsElmnts.Get(); }
    ElShieldMenuItemsElmnts* ShieldView() const { return shield->elShieldMenuItemsElmnts.Get(); }
    void OpenLamp(int slot) { lamps->InfoClick(lamps->lampsGOArr[static_cast<std::size_t>(slot)].Get()); }
    void OpenPomp(int slot) { pomps->InfoClick(pomps->pompsGOArr[static_cast<std::size_t>(slot)].Get()); }

    InfoClickManager* hub = nullptr;
    LampsManager* lamps = nullptr;
    WaterPompsManager* pomps = nullptr;
    ElectricShieldManager* shield = nullptr;
};
