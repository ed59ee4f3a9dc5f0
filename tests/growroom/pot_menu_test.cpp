// The pot types menu: rows by player level and district, unlock, upgrades for cash and
// tools with their labels and leaves, the repair view, and the pots given without the menu.
#include <gtest/gtest.h>

#include "growroom/LampsManager.h"
#include "growroom/MenuForPotsController.h"
#include "growroom/PotTypeScrollElmnts.h"
#include "growroom/PotsMenuItemsElmnts.h"
#include "growroom/TieredEquipmentManager.h"
#include "growroom_fixture.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"

namespace {
using engine::Object;
using engine::Prefs;

// Works the pot types menu mostly through its own buttons and compares the saved type, level, cash
// and tools with what the rows show. A test enters a room, writes type and level for a slot, and
// then opens the menu, which sets up its five rows from those keys. Each type spans five levels
// and type t ends at 5 * t, so a pot at its top can go on only by buying a higher type. The last
// tests cover broken pots and pots handed out without the menu.
class PotMenuTest : public GrowroomTest {
protected:
    // A room with pots in slots 1..pots, the player at `level` and `cash`.
    void Enter(int district, int pots, int level, int cash) {
        EnterRoom(district, pots);
        Prefs::SetInt("Level", level);
        Prefs::SetInt("Cash", cash);
        Steps(1);
        // A click on a pot is refused while a panel counts as open, so the flags are lowered
        // before the first one.
        Globals::PlaxOpened = Globals::whaitForTalk = false;
        Globals::FreezeCam = 0;
    }
    // Writes only the saved keys, so it belongs before Open, which builds the rows from them.
    static void SetPot(int n, int type, int level) {
        const std::string name = "Pots" + std::to_string(n);
        Prefs::SetInt(InfoClickManager::PotTypeKey(name), type);
        Prefs::SetInt(growroom::PotLevelKey(name), level);
    }
    void Open(int n) { hub->InfoClick("Pots" + std::to_string(n)); }
    PotsMenuItemsElmnts* Menu(int n) const {
        Object* m = hub->menuForPotsController->MenuOfSlot(n);
        return m ? m->GetComponent<PotsMenuItemsElmnts>() : nullptr;
    }
    // Row of type t (1..5) in slot n's menu.
    PotTypeScrollElmnts* Row(int n, int t) const { return Menu(n)->Row(t - 1); }
    // A fatal check in here ends only this helper, not the test that called it. The helper does
    // not look at whether the button is enabled, so a test can press a disabled one and see its
    // handler refuse.
    static void Press(Object* button) {
        ASSERT_NE(button, nullptr);
        auto* b = button->GetComponent<engine::UIButton>();
        ASSERT_NE(b, nullptr) << button->name;
        engine::DispatchAsButton(button, b->onClick);
    }
    // A null reference counts as off, and so does an object below an inactive parent.
    static bool On(const engine::Ref<Object>& o) { return o && o->activeInHierarchy(); }
    static bool Enabled(const engine::Ref<Object>& o) {
        return TieredEquipmentManager::ButtonEnabled(o.Get());
    }
    static std::string Caption(const engine::Ref<Object>& button) {
        auto* l = TieredEquipmentManager::PriceLabelOf(button.Get());
        return l ? l->text : "<none>";
    }
    static std::string Text(const engine::Ref<Object>& o) {
        auto* l = o ? o->GetComponent<engine::UILabel>() : nullptr;
        return l ? l->text : "<none>";
    }
    static bool Blinking(Object* leaf) {
        auto* t = leaf ? leaf->GetComponent<engine::TweenColor>() : nullptr;
        return t && t->enabled && leaf->activeInHierarchy();
    }
    // The default of -1 tells a missing key from a balance of 0.
    static int Cash() { return Prefs::GetInt("Cash", -1); }
};

TEST_F(PotMenuTest, District1Level2EmptySlotOffersOnlyThePlasticPot) {
    // The cash is one short of the 200 asked, so the button shows but is disabled. Types 2 to 5
    // are held back by the player level and name the level they wait for.
    Enter(1, 1, 2, 199);
    Open(2);
    PotTypeScrollElmnts* plastic = Row(2, 1);
    EXPECT_TRUE(On(plastic->unlockPotBtn_GO));
    EXPECT_EQ(Caption(plastic->unlockPotBtn_GO), "Buy $200");
    EXPECT_FALSE(Enabled(plastic->unlockPotBtn_GO));
    EXPECT_EQ(Text(plastic->productivityText_GO), "[08F000]100%[-]");
    const char* waits[] = {"Or wait for Lvl 3", "Or wait for Lvl 6", "Or wait for Lvl 10",
                           "Or wait for Lvl 15"};
    for (int t = 2; t <= 5; ++t) {
        EXPECT_FALSE(On(Row(2, t)->unlockPotBtn_GO)) << t;
        EXPECT_TRUE(On(Row(2, t)->nextLvlRequiredLbl_GO)) << t;
        EXPECT_EQ(Text(Row(2, t)->nextLvlRequiredLbl_GO), waits[t - 2]);
    }
    EXPECT_EQ(Text(Row(2, 1)->curItemName_GO), "Plastic Pot");
    hub->CloseInfoPanel();
    Prefs::SetInt("Cash", 200);
    Open(2);
    EXPECT_TRUE(Enabled(plastic->unlockPotBtn_GO));
}

TEST_F(PotMenuTest, Level6PlasticAtItsTopOffersTwoTypesAndBuysTheSmartPot) {
    // The cash covers the ceramic pot at 500 and is one short of the smart pot at 1300.
    Enter(1, 1, 6, 1299);
    SetPot(1, 1, 5);
    Open(1);
    PotTypeScrollElmnts* plastic = Row(1, 1);
    EXPECT_TRUE(On(plastic->upgradeBtnWithCash_GO));
    EXPECT_EQ(Caption(plastic->upgradeBtnWithCash_GO), "Max level");
    EXPECT_FALSE(Enabled(plastic->upgradeBtnWithCash_GO));
    EXPECT_EQ(Caption(Row(1, 2)->unlockPotBtn_GO), "Buy $500");
    EXPECT_EQ(Caption(Row(1, 3)->unlockPotBtn_GO), "Buy $1300");
    EXPECT_FALSE(On(Row(1, 4)->unlockPotBtn_GO));
    EXPECT_EQ(hub->GetProgressPotLvl(5), 5);
    // Short of the price, a press buys nothing and the menu stays open.
    Press(Row(1, 3)->unlockPotBtn_GO.Get());
    EXPECT_EQ(Cash(), 1299);
    EXPECT_EQ(Prefs::GetInt(InfoClickManager::PotTypeKey("Pots1"), -1), 1);
    EXPECT_TRUE(Globals::PlaxOpened);

    Prefs::SetInt("Cash", 1300);
    Press(Row(1, 3)->unlockPotBtn_GO.Get());
    EXPECT_EQ(Prefs::GetInt(InfoClickManager::PotTypeKey("Pots1"), -1), 3);
    // Buying type 3 straight from type 1 skips the ceramic pot and sets the level to the start of
    // the new band, (3 - 1) * 5 = 10.
    EXPECT_EQ(Prefs::GetInt(growroom::PotLevelKey("Pots1"), -1), 10);
    EXPECT_EQ(Cash(), 0);
    // The lower rows go and the smart row offers its upgrade; the menu closes a moment later.
    EXPECT_FALSE(Row(1, 1)->gameObject()->activeSelf());
    EXPECT_FALSE(Row(1, 2)->gameObject()->activeSelf());
    EXPECT_TRUE(On(Row(1, 3)->openUpgradeBlockBtn_GO));
    EXPECT_FALSE(On(Row(1, 3)->unlockPotBtn_GO));
    EXPECT_EQ(hub->pots1()->FindChild("PotSprite")->GetComponent<engine::SpriteWidget>()->spriteName,
              "PotSmart1");
    EXPECT_TRUE(Globals::PlaxOpened);
    Steps(10);
    EXPECT_FALSE(Globals::PlaxOpened);
}

TEST_F(PotMenuTest, FifthUpgradeBelowTheNextBandShowsTheNextLevelLabel) {
    Enter(1, 1, 2, 1000);
    // Level 4 is one step below the top of type 1, so a single purchase at 20 * (4 + 1) = 100 ends
    // the band. Player level 2 is below the 3 that the ceramic pot asks for, so its row shows the
    // wait label and no buy button.
    SetPot(1, 1, 4);
    Open(1);
    Press(Row(1, 1)->openUpgradeBlockBtn_GO.Get());
    EXPECT_EQ(Caption(Row(1, 1)->upgradeBtnWithCash_GO), "$100");
    Press(Row(1, 1)->upgradeBtnWithCash_GO.Get());
    EXPECT_EQ(Prefs::GetInt(growroom::PotLevelKey("Pots1"), -1), 5);
    EXPECT_EQ(Cash(), 900);
    EXPECT_TRUE(On(Row(1, 2)->nextLvlRequiredLbl_GO));
    EXPECT_FALSE(On(Row(1, 2)->unlockPotBtn_GO));
    EXPECT_EQ(Caption(Row(1, 1)->upgradeBtnWithCash_GO), "Max level");
    // At the top of its type the pot takes no further step, whatever calls for one.
    hub->BuyUpdatePotForCash();
    Prefs::SetInt("UpgradeTool", 9);
    hub->BuyUpdatePotUpgrTool();
    EXPECT_EQ(Prefs::GetInt(growroom::PotLevelKey("Pots1"), -1), 5);
    // The 900 would have covered a further step at 120, so it is the top of the band that stops
    // the call, not the price.
    EXPECT_EQ(Cash(), 900);
    EXPECT_EQ(Prefs::GetInt("UpgradeTool", -1), 9);
}

TEST_F(PotMenuTest, PricesAndLeavesByDistrictTypeAndLevel) {
    // A bare hub object is enough here, since price and leaves come from the district, the item
    // name and the saved keys.
    hub = engine::World::CreateObject("Hub")->AddComponent<InfoClickManager>();
    struct Case {
        int district, level, price;
    };
    // The price is 20 * (level + 1), plus 300 in district 2, so level 24 gives 500 and 800.
    for (Case c : {Case{1, 0, 20}, Case{1, 24, 500}, Case{2, 0, 320}, Case{2, 24, 800}}) {
        Globals::curDistrictNum = c.district;
        Prefs::SetInt(growroom::PotLevelKey("Pots4"), c.level);
        hub->itemName = "Pots4";
        EXPECT_EQ(hub->GetPotUpgradePrice(), c.price) << c.district << " " << c.level;
    }
    Globals::curDistrictNum = 1;
    struct Leaves {
        int type, level, leaves;
    };
    // The leaves are the levels gained within the type, level - 5 * (type - 1). Type 2 at level 7
    // has 2, and level 5 counts as the full 5 for type 1 but as 0 for type 2. Type 0 gives 0.
    for (Leaves c : {Leaves{2, 5, 0}, Leaves{1, 5, 5}, Leaves{2, 7, 2}, Leaves{5, 25, 5}, Leaves{0, 3, 0},
                     Leaves{3, 15, 5}, Leaves{4, 15, 0}}) {
        Prefs::SetInt(InfoClickManager::PotTypeKey("Pots4"), c.type);
        EXPECT_EQ(InfoClickManager::GetProgressPotLvl("Pots4", c.level), c.leaves)
            << c.type << " " << c.level;
    }
}

TEST_F(PotMenuTest, CeramicUpgradesLabelTheNextStepAndTheTop) {
    Enter(1, 1, 3, 5000);
    SetPot(1, 2, 6);
    Open(1);
    // Half of the 140 that the upgrade from level 6 costs.
    EXPECT_EQ(hub->repairPrice, 70);
    PotTypeScrollElmnts* ceramic = Row(1, 2);
    Press(ceramic->openUpgradeBlockBtn_GO.Get());
    Press(ceramic->upgradeBtnWithCash_GO.Get());
    EXPECT_EQ(Prefs::GetInt(growroom::PotLevelKey("Pots1"), -1), 7);
    // Productivity is 100 percent plus 5 per level, so level 7 gives 135, followed by the gain of
    // the next step. At level 10 no step is left and that second part goes.
    EXPECT_EQ(Text(ceramic->productivityText_GO), "[08F000]135% [-][F1FF00]+5%[-]");
    // Level 7 has earned 2 leaves of this band, and Leaf counts from 0, so Leaf(2) is the one that
    // the next step would add.
    EXPECT_TRUE(Blinking(ceramic->Leaf(2)));
    EXPECT_FALSE(Blinking(ceramic->Leaf(1)));
    EXPECT_TRUE(On(ceramic->progressIconLvl2_GO));
    EXPECT_FALSE(On(ceramic->progressIconLvl4_GO));
    for (int i = 0; i < 3; ++i) Press(ceramic->upgradeBtnWithCash_GO.Get());
    EXPECT_EQ(Prefs::GetInt(growroom::PotLevelKey("Pots1"), -1), 10);
    EXPECT_EQ(Text(ceramic->productivityText_GO), "[08F000]150% [-]");
    EXPECT_EQ(Caption(ceramic->upgradeBtnWithCash_GO), "Max level");
    // 4320 in cash is left at this point, so the button is off because the band has ended.
    EXPECT_FALSE(Enabled(ceramic->upgradeBtnWithCash_GO));
    EXPECT_FALSE(On(ceramic->upgradeBtnWithTool_GO));
    // 140 + 160 + 180 + 200 for the steps 6 to 10.
    EXPECT_EQ(Cash(), 5000 - 680);
    // Player level 3 opens nothing above the ceramic pot.
    EXPECT_TRUE(On(Row(1, 3)->nextLvlRequiredLbl_GO));
}

TEST_F(PotMenuTest, ToolUpgradeOfASmartPotCostsFiveTools) {
    Enter(1, 1, 6, 0);
    SetPot(1, 3, 11);
    // One tool short of the 5 needed: the press takes nothing and the menu closes. Cash is 0
    // throughout, so the second try also shows that tools alone pay for the step.
    Prefs::SetInt("UpgradeTool", 4);
    Open(1);
    Press(Row(1, 3)->openUpgradeBlockBtn_GO.Get());
    Press(Row(1, 3)->upgradeBtnWithTool_GO.Get());
    EXPECT_EQ(Prefs::GetInt("UpgradeTool", -1), 4);
    EXPECT_EQ(Prefs::GetInt(growroom::PotLevelKey("Pots1"), -1), 11);
    EXPECT_FALSE(Globals::whaitForTalk);
    // The step lets the closing finish, since the menu cannot be opened again while PlaxOpened is
    // set.
    Steps(1);
    EXPECT_FALSE(Globals::PlaxOpened);

    Prefs::SetInt("UpgradeTool", 5);
    Open(1);
    Press(Row(1, 3)->openUpgradeBlockBtn_GO.Get());
    Press(Row(1, 3)->upgradeBtnWithTool_GO.Get());
    EXPECT_EQ(Prefs::GetInt("UpgradeTool", -1), 0);
    EXPECT_EQ(Prefs::GetInt(growroom::PotLevelKey("Pots1"), -1), 12);
    EXPECT_EQ(Text(Row(1, 3)->upgradeBtnWithTool_GO->GetChild(0)->FindChild("Cost")), "x5");
}

TEST_F(PotMenuTest, MaxPotsTypeCountsActivePotsWithATypeKey) {
    Enter(1, 3, 5, 0);
    SetPot(1, 2, 5);
    SetPot(2, 4, 15);
    // Pot 3 stays active but without a type key it adds nothing, so once pots 1 and 2 are off the
    // answer is 0.
    Prefs::DeleteKey(InfoClickManager::PotTypeKey("Pots3"));
    EXPECT_EQ(hub->GetMaxPotsType(), 4);
    hub->pots2()->SetActive(false);
    EXPECT_EQ(hub->GetMaxPotsType(), 2);
    hub->pots1()->SetActive(false);
    EXPECT_EQ(hub->GetMaxPotsType(), 0);
}

TEST_F(PotMenuTest, District2BelowLevel5LeavesTheRowsLocked) {
    // So much cash rules out the price as the reason for the missing buttons: level 4 is below the
    // 5 at which the first row opens in this district.
    Enter(2, 1, 4, 99999);
    Open(2);
    for (int t = 1; t <= 5; ++t) {
        EXPECT_FALSE(On(Row(2, t)->unlockPotBtn_GO)) << t;
        EXPECT_FALSE(On(Row(2, t)->openUpgradeBlockBtn_GO)) << t;
    }
    EXPECT_EQ(Text(Row(2, 2)->nextLvlRequiredLbl_GO), "Or wait for Lvl 10");
    EXPECT_EQ(Text(Row(2, 1)->curItemName_GO), "Carbon Pot");
    hub->CloseInfoPanel();
    Prefs::SetInt("Level", 5);
    Open(2);
    EXPECT_EQ(Caption(Row(2, 1)->unlockPotBtn_GO), "Buy $2600");
}

TEST_F(PotMenuTest, BrokenPotShowsOnlyItsRepairAndTheRepairFreesWhatCashCovers) {
    Enter(1, 2, 6, 600);
    SetPot(2, 1, 4);
    Pot(2)->isCurPotBroken = true;
    engine::UiShow(Pot(2)->brokenPotGO.Get());
    // CurrentPot points at the other pot on purpose: the repair must follow the slot whose menu is
    // open.
    Globals::CurrentPot = Pot(1)->gameObject();
    Open(2);
    PotTypeScrollElmnts* plastic = Row(2, 1);
    // Right after the opening this row is still enabled, as 600 covers its 500. The repair view
    // takes hold in the next step and switches the other rows off.
    EXPECT_TRUE(Enabled(Row(2, 2)->unlockPotBtn_GO));
    Steps(1);
    EXPECT_TRUE(On(plastic->repairBtn_GO));
    EXPECT_FALSE(On(plastic->openUpgradeBlockBtn_GO));
    auto* label = plastic->repairBtn_GO->FindChild("Background")->GetComponentInChildren<engine::UILabel>();
    // Half of the upgrade price at level 4: 20 * 5 / 2 = 50.
    EXPECT_EQ(label->text, "Repair $50");
    EXPECT_TRUE(Enabled(plastic->repairBtn_GO));
    EXPECT_FALSE(Enabled(Row(2, 2)->unlockPotBtn_GO));
    EXPECT_FALSE(Enabled(Row(2, 3)->unlockPotBtn_GO));

    Press(plastic->repairBtn_GO.Get());
    EXPECT_EQ(Cash(), 550);
    EXPECT_FALSE(Pot(2)->isCurPotBroken);
    EXPECT_FALSE(Pot(2)->brokenPotGO->activeSelf());
    EXPECT_FALSE(On(plastic->repairBtn_GO));
    EXPECT_TRUE(On(plastic->openUpgradeBlockBtn_GO));
    // The buttons come back for the 550 that is left: 500 is covered and 1300 is not. No kept
    // button state may remain in the list afterwards.
    EXPECT_TRUE(Enabled(Row(2, 2)->unlockPotBtn_GO));
    EXPECT_FALSE(Enabled(Row(2, 3)->unlockPotBtn_GO));
    EXPECT_TRUE(hub->tempBtnsStateList.empty());
}

TEST_F(PotMenuTest, RepairIsChargedOnlyWhenCashCoversIt) {
    Enter(1, 2, 6, 49);
    SetPot(2, 1, 4);
    Pot(2)->isCurPotBroken = true;
    Open(2);
    Steps(1);
    EXPECT_FALSE(Enabled(Row(2, 1)->repairBtn_GO));
    // Called past the disabled button to show that the purchase checks the cash itself, 49 against
    // 50.
    hub->BuyRepair();
    EXPECT_EQ(Cash(), 49);
    EXPECT_TRUE(Pot(2)->isCurPotBroken);
}

TEST_F(PotMenuTest, PotsGivenWithoutTheMenu) {
    Enter(1, 0, 1, 0);
    LampsManager* lamps = hub->lampsManager.Get();
    hub->UnlockPotFromSkipTutorBtn();
    EXPECT_TRUE(hub->pots1()->activeInHierarchy());
    // Giving pot 1 also opens the place of slot 2, at index 1, while the lamp comes with its light
    // still off.
    EXPECT_TRUE(hub->potsPlacesGOArr[1]->activeInHierarchy());
    EXPECT_TRUE(lamps->lampsGOArr[0]->activeInHierarchy());
    EXPECT_FALSE(lamps->lightSpritesGOArr[0]->activeSelf());
    EXPECT_EQ(Prefs::GetInt(InfoClickManager::PotTypeKey("Pots1"), -1), 1);
    EXPECT_EQ(Prefs::GetInt(growroom::PotLevelKey("Pots1"), -1), 1);

    Prefs::SetInt(growroom::PotLevelKey("Pots3"), 12);
    hub->UnlockPotForOldUsers("Pots3", 12, 3);
    EXPECT_TRUE(hub->pots3()->activeInHierarchy());
    EXPECT_EQ(Prefs::GetInt(InfoClickManager::PotTypeKey("Pots3"), -1), 3);
    EXPECT_EQ(Prefs::GetInt(growroom::PotLevelKey("Pots3"), -1), 12);
    auto* picture = hub->potsSpritesGOArr[2]->GetComponent<engine::SpriteWidget>();
    EXPECT_EQ(picture->spriteName, "PotSmart1");
    // Level 12 of type 3 lies 2 steps above the band's start at 10, so the icon at index 1 shows
    // and the one at index 2 does not.
    EXPECT_TRUE(Pot(3)->onPotsWeedIconsGOArr[1]->activeSelf());
    EXPECT_FALSE(Pot(3)->onPotsWeedIconsGOArr[2]->activeSelf());
    // No slot has this name, and nothing is checked after the call: the test passes if it simply
    // returns.
    hub->UnlockPotForOldUsers("Pots9", 1, 1);
}

}  // namespace
