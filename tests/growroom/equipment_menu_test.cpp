// The equipment menus in a district room: rows by player level, unlock, upgrades for cash
// and tools, the repair view, the overload lock and its release on every close path.
#include "equipment_fixture.h"
#include "growroom/RoomItemsClicks.h"
#include "platform/core/log.h"

using engine::Object;
using engine::Prefs;

namespace {

// Drives the lamp menu through the fixture's presses. A row index is a lamp model counted from 0,
// and a lamp level is model * 6 + leaves, with 1000 for an empty slot. Since Press ignores the
// enabled flag, pressing a disabled button checks that the purchase code itself refuses.
class EquipmentMenu : public EquipmentTest {
protected:
    Object* Unlock(int row) const { return LampView()->unlockBtnGOArr[static_cast<std::size_t>(row)].Get(); }
    Object* OpenUpgrade(int row) const {
        return LampView()->openUpgrBlockBtnGOArr[static_cast<std::size_t>(row)].Get();
    }
    Object* CashBtn(int row) const {
        return LampView()->upgradeWithCashBtnsGOArr[static_cast<std::size_t>(row)].Get();
    }
    Object* ToolBtn(int row) const {
        return LampView()->upgradeWithUpgrToolBtnsGOArr[static_cast<std::size_t>(row)].Get();
    }
    Object* RepairBtn(int row) const {
        return LampView()->repairBtnGOArr[static_cast<std::size_t>(row)].Get();
    }
    Object* CloseBtn() const { return lamps->closeMenuBtn->gameObject(); }
    // Presses the close button and runs 0.4 s, so the closing tweens are over before the next menu
    // is opened.
    void CloseLampMenu() {
        Press(CloseBtn());
        Steps(20);
    }
    // Any lamp's component would do for NeedRepair, which goes by the name it is given and not by
    // its own object.
    RoomItemsClicks* Clicks() const {
        return lamps->lampSpritesGOArr[0].Get()->GetComponent<RoomItemsClicks>();
    }
    // The buttons of every row that a player could press now.
    int PressableButtons() const {
        int n = 0;
        for (int r = 0; r < 5; ++r)
            for (Object* b : LampView()->GetLampTypeMenuBtns(r)) {
                if (!On(b)) continue;
                // The container is not a button itself, so its children are counted, each needing
                // to be visible and enabled.
                if (b->name == "UpgradeBtns") {
                    for (Object* c : b->children()) n += On(c) && Enabled(c);
                } else {
                    n += Enabled(b);
                }
            }
        return n;
    }
};

// Starts with an empty slot, so in the first part only the player's level opens rows: one at level
// 2, two at 3 and all five at 15. The level is changed between openings within one scene, so each
// opening has to judge the rows afresh.
TEST_F(EquipmentMenu, RowsOpenByPlayerLevelOrByTheInstalledModel) {
    EnterRoom(1, 1, 1000, 2);
    SetCash(100000);
    struct Case {
        int playerLevel;
        int unlockRows;
    };
    for (Case c : {Case{2, 1}, {3, 2}, {15, 5}}) {
        Prefs::SetInt("Level", c.playerLevel);
        OpenLamp(0);
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(On(Unlock(r)), r < c.unlockRows) << c.playerLevel << " row " << r;
        EXPECT_EQ(lamps->scrollItemUnlockableArray[1], c.playerLevel >= 3);
        CloseLampMenu();
    }
    // A fourth-model lamp opens every row up to its own at player level 2.
    Prefs::SetInt("Level", 2);
    lamps->SetNewLampLvl(0, 18);
    OpenLamp(0);
    // Level 18 is the fourth model's first step, 3 * 6. The rows of the smaller models are hidden,
    // not merely locked, and the fifth row stays shut because neither the player's level nor the
    // installed model reaches it.
    for (int r = 0; r < 3; ++r)
        EXPECT_FALSE(On(LampView()->rowsGOArr[static_cast<std::size_t>(r)].Get())) << r;
    EXPECT_TRUE(On(OpenUpgrade(3)));
    EXPECT_FALSE(On(Unlock(4)));
}

// With 300 in cash the first row's 200 is affordable and the second row's 500 is not. The refused
// press must leave both the cash and the empty slot's 1000 as they were.
TEST_F(EquipmentMenu, AnUnlockIsRefusedByTheChosenRowsPrice) {
    EnterRoom(1, 1, 1000, 5);
    SetCash(300);
    OpenLamp(0);
    EXPECT_TRUE(Enabled(Unlock(0)));
    EXPECT_FALSE(Enabled(Unlock(1)));
    EXPECT_EQ(PriceText(Unlock(1)), "Buy $500");
    Press(Unlock(1));
    EXPECT_EQ(Cash(), 300);
    EXPECT_EQ(lamps->GetCurLampLvl(0), 1000);
    Press(Unlock(0));
    EXPECT_EQ(Cash(), 100);
    EXPECT_EQ(lamps->GetCurLampLvl(0), 0);
    EXPECT_TRUE(engine::Log::Contains("UnlockLampBtn 2"));
    // The menu closes 0.4 s later and the new light flickers on.
    Steps(19);
    // Nineteen steps are 0.38 s, just short of the 0.4 s delay, so the panel flag is still set.
    EXPECT_TRUE(Globals::PlaxOpened);
    Steps(60);
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_TRUE(On(lamps->lightSpritesGOArr[0].Get()));
}

// Level 5 is the first model's last leaf. Cash and tools are both plentiful, so only the end of
// the model can explain a refusal. The cash button stays visible as the "Max level" label, alone
// at the centre height once the tool button is hidden, and the next model's unlock is still
// offered.
TEST_F(EquipmentMenu, TheLastLeafShowsMaxLevelAtTheCentreHeight) {
    EnterRoom(1, 1, 5, 5);
    SetCash(100000);
    Prefs::SetInt("UpgradeTool", 50);
    OpenLamp(0);
    EXPECT_TRUE(On(CashBtn(0)));
    EXPECT_FALSE(Enabled(CashBtn(0)));
    EXPECT_EQ(PriceText(CashBtn(0)), "Max level");
    EXPECT_FLOAT_EQ(CashBtn(0)->localPosition.y, -3.7f);
    EXPECT_FALSE(On(ToolBtn(0)));
    EXPECT_TRUE(On(Unlock(1)));
    // Neither cash nor tools buy a step past the last leaf.
    Press(CashBtn(0));
    Press(ToolBtn(0));
    EXPECT_EQ(lamps->GetCurLampLvl(0), 5);
    EXPECT_EQ(Prefs::GetInt("UpgradeTool", 0), 50);
}

// A shortage hides the menu at once but clears the panel flag only after the delay, so for a
// moment the menu is gone while the room still counts as having a panel open. Two steps, 0.04 s,
// are enough to pass it.
TEST_F(EquipmentMenu, AToolShortageBuysNothingAndClosesAfterAHundredthOfASecond) {
    EnterRoom(1, 1, 6, 5);
    Prefs::SetInt("UpgradeTool", 2);  // model 1 costs 3
    OpenLamp(0);
    Press(OpenUpgrade(1));
    Press(ToolBtn(1));
    EXPECT_FALSE(On(lamps->menuPlaxGO.Get()));
    EXPECT_EQ(lamps->GetCurLampLvl(0), 6);
    EXPECT_EQ(Prefs::GetInt("UpgradeTool", 0), 2);
    EXPECT_TRUE(Globals::PlaxOpened);
    Steps(2);
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_FALSE(Globals::whaitForTalk);
    // With enough tools the step is bought and the tools spent.
    Prefs::SetInt("UpgradeTool", 3);
    OpenLamp(0);
    Press(OpenUpgrade(1));
    Press(ToolBtn(1));
    EXPECT_EQ(lamps->GetCurLampLvl(0), 7);
    EXPECT_EQ(Prefs::GetInt("UpgradeTool", 0), 0);
}

// Level 8 is the second model with two leaves: heat 10 + 2 = 12 and draw 18 + 2 * 4 = 26. The part
// after the plus sign is what the next leaf adds, so after the purchase each first figure has
// grown by it.
TEST_F(EquipmentMenu, LampFiguresOfTheUpgradeBlock) {
    EnterRoom(1, 1, 8, 15);
    SetCash(100000);
    OpenLamp(0);
    Press(OpenUpgrade(1));
    EXPECT_EQ(Label(LampView()->temperatureTextGOArr, 1), "[F43877]12[-][F1FF00]+1[-]");
    EXPECT_EQ(Label(LampView()->growSpeedTextGOArr, 1), "[00F006]109%[-][F1FF00]+2%[-]");
    // The heat and growth labels are expected at once, the energy label only after steps have run.
    Steps(2);
    EXPECT_EQ(Label(LampView()->energyTextGOArr, 1), "26+4");
    Press(CashBtn(1));
    EXPECT_EQ(lamps->GetCurLampLvl(0), 9);
    EXPECT_EQ(Cash(), 100000 - 160);
    EXPECT_EQ(Label(LampView()->temperatureTextGOArr, 1), "[F43877]13[-][F1FF00]+1[-]");
    // The comparison is exact: at this level the text has a space before +2%, which the level 8
    // text lacks.
    EXPECT_EQ(Label(LampView()->growSpeedTextGOArr, 1), "[00F006]111%[-][F1FF00] +2%[-]");
    Steps(2);
    EXPECT_EQ(Label(LampView()->energyTextGOArr, 1), "30+4");
    // From 28 the upgrade reaches 29, and stays there.
    lamps->SetNewLampLvl(0, 28);
    lamps->Upgrade(28);
    // Level 29 is the last leaf of the last model, so a further upgrade from it must change
    // nothing.
    EXPECT_EQ(lamps->GetCurLampLvl(0), 29);
    lamps->Upgrade(29);
    EXPECT_EQ(lamps->GetCurLampLvl(0), 29);
}

// The purchase itself does not lock the menu. The next step finds 43 + 3 + 3 + 3 = 52 above 50 and
// disables the buttons, keeping them in tempActiveEnabledBtnsList so that closing can enable
// exactly those again.
TEST_F(EquipmentMenu, OverloadLocksOneStepAfterAPurchaseAndTheCloseButtonReleasesIt) {
    EnterRoom(1, 2, 12, 15);  // 38 + 38 + two pumps: over 50 already
    // Brings the second lamp down to level 0, drawing 3, through its stored key; the step below
    // picks this up in the balance.
    Prefs::SetInt(Globals::DKey("LampLvl_", 1), 0);
    SetCash(100000);
    Steps(1);
    ASSERT_EQ(hub->usedEnergy, 38 + 3 + 3 + 3);
    ASSERT_EQ(hub->totalEnergy, 50);
    OpenLamp(0);
    Steps(2);
    EXPECT_GT(PressableButtons(), 0);
    EXPECT_FALSE(On(lamps->lowEnergyGO.Get()));
    Press(OpenUpgrade(2));
    Press(CashBtn(2));  // 38 -> 43: 52 of 50
    Steps(1);
    EXPECT_EQ(hub->usedEnergy, 52);
    EXPECT_EQ(PressableButtons(), 0);
    EXPECT_TRUE(On(lamps->lowEnergyGO.Get()));
    EXPECT_FALSE(lamps->tempActiveEnabledBtnsList.empty());
    Press(CloseBtn());
    Steps(1);
    EXPECT_TRUE(lamps->tempActiveEnabledBtnsList.empty());
    // The flag has to come back on release, otherwise the next opening would start with dead
    // buttons.
    EXPECT_TRUE(Enabled(CashBtn(2)));
    EXPECT_FALSE(On(lamps->lowEnergyGO.Get()));
}

// Covers the other way a lock ends: an unlock closes the menu by itself after its delay, with no
// press of the close button. The first half pins the boundary, where 38 + 6 + 3 + 3 is exactly 50
// and must not lock.
TEST_F(EquipmentMenu, UsedEqualToTotalDoesNotLockAndTheDelayedCloseReleasesTheLock) {
    EnterRoom(1, 2, 0, 15);
    Prefs::SetInt(Globals::DKey("LampLvl_", 0), 12);  // 38 + 3 + 3 + 3 = 47
    SetCash(100000);
    Steps(1);
    OpenLamp(1);
    Press(OpenUpgrade(0));
    Press(LampView()->upgradeWithCashBtnsGOArr[0].Get());  // 3 -> 6: 50 of 50
    Steps(2);
    EXPECT_EQ(hub->usedEnergy, 50);
    EXPECT_FALSE(On(lamps->lowEnergyGO.Get()));
    EXPECT_TRUE(lamps->tempActiveEnabledBtnsList.empty());
    // An unlock that overloads: locked a step later, released by the delayed close.
    Press(Unlock(1));  // slot 1 becomes model 1: 18, 65 of 50
    Steps(2);
    EXPECT_TRUE(On(lamps->lowEnergyGO.Get()));
    EXPECT_FALSE(lamps->tempActiveEnabledBtnsList.empty());
    // Runs 0.6 s, past the 0.4 s delay of the close.
    Steps(30);
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_TRUE(lamps->tempActiveEnabledBtnsList.empty());
    EXPECT_FALSE(On(lamps->lowEnergyGO.Get()));
    // The delayed close must also take the release handler off the close button, as no press was
    // there to run it.
    EXPECT_FALSE(lamps->closeMenuBtn->onClick.Contains(lamps, "RestoreActiveBtnsFromTempLists"));
}

// Level 0 costs 20, so its repair costs 10. The pending repair is counted before the unlocks are
// judged: 505 - 10 = 495 is below 500, so the second row is disabled both before and after paying.
TEST_F(EquipmentMenu, RepairViewAndTheUnlockButtonsJudgedByTheCashLeft) {
    EnterRoom(1, 1, 0, 15);
    SetCash(505);  // covers the second row's 500 before the repair's 10, not after
    Clicks()->NeedRepair("Lamp0");
    EXPECT_TRUE(lamps->needRepairArr[0]);
    EXPECT_TRUE(On(lamps->GetCurBrokenLampImage(0)));
    OpenLamp(0);
    Steps(1);
    EXPECT_TRUE(On(RepairBtn(0)));
    EXPECT_FALSE(On(OpenUpgrade(0)));
    EXPECT_EQ(TextOf("menuLampPlax_GO/Panel/ScrollView/Grid/RegularLamp/RepairButton/Content/Label"),
              "Repair $10");
    EXPECT_FALSE(Enabled(Unlock(1)));
    Press(RepairBtn(0));
    EXPECT_EQ(Cash(), 495);
    EXPECT_FALSE(lamps->needRepairArr[0]);
    EXPECT_FALSE(On(lamps->GetCurBrokenLampImage(0)));
    EXPECT_FALSE(On(RepairBtn(0)));
    EXPECT_TRUE(On(OpenUpgrade(0)));
    EXPECT_FALSE(Enabled(Unlock(1)));
    // The repair restarts the lamp's stored work figure at 0. The default of -1 shows that the key
    // was really written.
    EXPECT_FLOAT_EQ(Prefs::GetFloat(Globals::DKey("lamp0_work"), -1), 0.0f);
    // The light stays off until the close button, then flickers on.
    Steps(60);
    EXPECT_FALSE(On(lamps->lightSpritesGOArr[0].Get()));
    Press(CloseBtn());
    Steps(60);
    EXPECT_TRUE(On(lamps->lightSpritesGOArr[0].Get()));
}

// Heat is 5 for level 0 and 10 for level 6. The empty third slot and the fourth lamp, which would
// give 30, add nothing. Once the second lamp breaks, only the first one's 5 remains.
TEST_F(EquipmentMenu, LampHeatSkipsBrokenEmptyAndHiddenSlots) {
    EnterRoom(1, 3, 0, 5);
    Prefs::SetInt(Globals::DKey("LampLvl_", 1), 6);
    Prefs::SetInt(Globals::DKey("LampLvl_", 2), 1000);
    Prefs::SetInt(Globals::DKey("LampLvl_", 3), 29);  // no pot: the lamp object is off
    EXPECT_EQ(lamps->totalLampsHeat(), 5 + 10);
    Clicks()->NeedRepair("Lamp1");
    EXPECT_EQ(lamps->totalLampsHeat(), 5);
    EXPECT_EQ(lamps->GetHeatFromLampGONum(2), 0);
}

// The whole arrays are compared, so that breaking one item is also shown to leave its neighbours
// alone. The component belongs to lamp 0, yet it breaks lamp 3 and pump 2.
TEST_F(EquipmentMenu, NeedRepairActsByTheNameAlone) {
    EnterRoom(1, 5, 0, 5);
    Clicks()->NeedRepair("Lamp3");
    EXPECT_EQ(lamps->needRepairArr, (std::array<bool, 5>{false, false, false, true, false}));
    Clicks()->NeedRepair("Pomp2");
    EXPECT_EQ(pomps->needRepairArr, (std::array<bool, 5>{false, false, true, false, false}));
    EXPECT_TRUE(engine::Log::Contains("NeedRepair POMP NUM: 2"));
    EXPECT_TRUE(On(pomps->BrokenImageOf(2)));
    // A number past the five slots, a name with no number, an unknown name and an empty one must
    // all be ignored, with no index taken outside the arrays.
    for (const char* other : {"Pomp7", "Lampe", "Nothing", ""}) Clicks()->NeedRepair(other);
    EXPECT_EQ(lamps->needRepairArr, (std::array<bool, 5>{false, false, false, true, false}));
    EXPECT_EQ(pomps->needRepairArr, (std::array<bool, 5>{false, false, true, false, false}));
    EXPECT_FALSE(shield->needRepair);
}

// Only the panel flag is set, with no menu really open, so menuPlaxGO shows just what the tap did.
TEST_F(EquipmentMenu, ALampTapWhileAPanelIsOpenOpensOnlyAtTutorialStage3) {
    EnterRoom(1, 1, 0, 5);
    Globals::PlaxOpened = true;
    Globals::TutorialStage = 100;
    Clicks()->SendItemInfoClick();
    EXPECT_FALSE(On(lamps->menuPlaxGO.Get()));
    Globals::TutorialStage = 3;
    Clicks()->SendItemInfoClick();
    EXPECT_TRUE(On(lamps->menuPlaxGO.Get()));
}

// Guards against work left over from an earlier close: tweens that would hide a menu opened again,
// and a remembered light that would come on over a broken lamp.
TEST_F(EquipmentMenu, AReopenedMenuStaysOpenAndARememberedLightComesOnlyOverAWorkingLamp) {
    EnterRoom(1, 1, 1000, 5);
    SetCash(1000);
    OpenLamp(0);
    Press(Unlock(0));
    Steps(60);
    ASSERT_TRUE(On(lamps->lightSpritesGOArr[0].Get()));
    // Closed and opened again before the closing tweens end: the menu stays open.
    OpenLamp(0);
    Press(CloseBtn());
    // Five steps are 0.1 s, so the closing is still under way when the menu is opened again. The
    // 30 steps that follow run past its end.
    Steps(5);
    OpenLamp(0);
    Steps(30);
    EXPECT_TRUE(On(lamps->menuPlaxGO.Get()));
    EXPECT_TRUE(Globals::PlaxOpened);
    // The lamp breaks; a later delayed close (for want of tools) leaves its light off.
    Clicks()->NeedRepair("Lamp0");
    Steps(60);
    EXPECT_FALSE(On(lamps->lightSpritesGOArr[0].Get()));
    Prefs::SetInt("UpgradeTool", 0);
    // With no tools even the first model's cost of 1 cannot be met, so this takes the delayed
    // close without a purchase.
    lamps->UpgradeToolBtn();
    Steps(60);
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_FALSE(On(lamps->lightSpritesGOArr[0].Get()));
}

}  // namespace
