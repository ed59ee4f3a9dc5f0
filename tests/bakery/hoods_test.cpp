// Exhaust hoods: slots over installed ovens, vent power, cold and draw, the smell balance
// with its gauge and smoke, and the hood menu's rows, unlocks, upgrades and repair.
#include "bakery_fixture.h"
#include "platform/ui/tween.h"

namespace {

// Checks the exhaust hoods both as figures and through their menu. A slot's stored level holds
// model and step together, six levels to a model: 0 to 5 is the first model, 24 to 29 the fifth,
// and 1000 marks an empty slot. The tests store levels in Prefs, enter the kitchen, then either
// put products straight into the oven and pan records for the smell balance or open a slot's menu
// and press its buttons. A menu row's index is the model number, so level 7 is handled in row 1.
// Runs that need several kitchens call Clean between them.
class HoodsTest : public BakeryTest {
protected:
    // A product in station i's oven (a cookie) or pan (a chocolate).
    void Cookie(int station, int id) {
        // Writes the record directly, so no stock is spent and no recipe has to be bought.
        ovens->OvensArr[static_cast<std::size_t>(station)].isProdInCurOven = true;
        ovens->OvensArr[static_cast<std::size_t>(station)].bakingProdID = id;
    }
    void Chocolate(int station, int id) {
        pans->PansArr[static_cast<std::size_t>(station)].isProdInCurPan = true;
        pans->PansArr[static_cast<std::size_t>(station)].preparedProdID = id;
    }
    engine::Object* Unlock(int row) { return At(HoodView()->unlockBtnGOArr, row); }
    engine::Object* CashBtn(int row) { return At(HoodView()->upgradeWithCashBtnsGOArr, row); }
};

TEST_F(HoodsTest, NewGameHasTheFirstHoodOverTheFirstOvenOnly) {
    EnterKitchen();
    EXPECT_EQ(Pref("ExHoodLvl_0"), 0);
    EXPECT_TRUE(On(hoods->exHoodsGOArr[0].Get()));
    EXPECT_FALSE(On(hoods->exHoodsGOArr[1].Get()));
    EXPECT_FALSE(On(hoods->exHoodsGOArr[2].Get()));
    // Empty slots vent 3 each: 3 + 3 + 3 against nothing produced.
    EXPECT_EQ(hoods->deltaSmell, -9);
    // The gauge does not go empty: a balance of -9 still shows a tenth.
    EXPECT_FLOAT_EQ(Gauge(hoods->smellScaleSpr.Get()), 0.1f);
    EXPECT_EQ(hoods->smellScaleSpr.Get()->color.g, 1.0f);
}

TEST_F(HoodsTest, ASavedEmptyFirstHoodIsInstalledAgain) {
    engine::Prefs::SetInt("ExHoodLvl_0", 1000);
    // Level 7 is a real hood, so what hides it below is the missing oven and not an empty slot.
    engine::Prefs::SetInt("ExHoodLvl_1", 7);
    EnterKitchen();
    EXPECT_EQ(Pref("ExHoodLvl_0"), 0);
    // Station 1 has no oven: its hood stays hidden whatever its level.
    EXPECT_FALSE(On(hoods->exHoodsGOArr[1].Get()));
}

TEST_F(HoodsTest, SmellExcessByColourFillBlinkAndSmoke) {
    EnterKitchen();
    // The fill is a fifth for each point of excess, so 2 gives 0.4 and 5 gives 1.0. In these cases
    // smoke starts at 3 and blinking at 5.
    struct Case {
        int cookie, chocolate;  // -1: none
        int delta;
        engine::Color colour;
        float fill;
        bool blink, smoke;
    };
    const engine::Color green{0, 1, 0, 1}, red{1, 0, 0, 1};
    const Case cases[] = {
        {4, 0, 2, hoods->orangeColor, 0.4f, false, false},  // 9 + 2 - 9
        {3, 1, 3, hoods->orangeColor, 0.6f, false, true},   // 7 + 5 - 9
        {7, -1, 4, red, 0.8f, false, true},                 // 13 - 9
        {8, -1, 5, red, 1.0f, true, true},                  // 14 - 9
        {-1, -1, -9, green, 0.1f, false, false},
    };
    for (const Case& c : cases) {
        // Both records are replaced so that a product of the previous case adds no smell to this
        // one.
        ovens->OvensArr[0] = Oven{0};
        pans->PansArr[0] = PanObj{};
        if (c.cookie >= 0) Cookie(0, c.cookie);
        if (c.chocolate >= 0) Chocolate(0, c.chocolate);
        // Called directly, so the case need not wait for the check that runs once a second.
        hoods->CalcSmell();
        auto* gauge = hoods->smellScaleSpr.Get();
        EXPECT_EQ(hoods->deltaSmell, c.delta);
        EXPECT_FLOAT_EQ(gauge->color.r, c.colour.r) << c.delta;
        EXPECT_FLOAT_EQ(gauge->color.g, c.colour.g) << c.delta;
        EXPECT_FLOAT_EQ(gauge->fillAmount(), c.fill) << c.delta;
        EXPECT_EQ(gauge->GetComponent<engine::TweenAlpha>()->enabled, c.blink) << c.delta;
        // Smoke rises just where a product lies: with a cookie and no chocolate the pan stays
        // clear however large the excess.
        EXPECT_EQ(hoods->smellSmokeOvenArr[0].Get()->activeSelf(), c.smoke && c.cookie >= 0) << c.delta;
        EXPECT_EQ(hoods->smellSmokePanArr[0].Get()->activeSelf(), c.smoke && c.chocolate >= 0) << c.delta;
    }
}

TEST_F(HoodsTest, SmellIsCheckedOnceASecond) {
    EnterKitchen();
    Cookie(0, 8);
    // A step is a fiftieth of a second, so 25 steps end before the next check and the old -9
    // stands. The 30 after them pass the one-second mark, and 14 - 9 gives 5.
    Steps(25);
    EXPECT_EQ(hoods->deltaSmell, -9);
    Steps(30);
    EXPECT_EQ(hoods->deltaSmell, 5);
}

TEST_F(HoodsTest, ABrokenHoodLosesItsVentButEmptySlotsKeepTheirs) {
    EnterKitchen();
    hoods->NeedRepair(0);
    // The two empty slots still give 3 each; the broken hood's 3 are gone.
    EXPECT_EQ(hoods->GetTotalVentPower(), 6);
    EXPECT_EQ(hoods->GetColdByExHoodGONum(0), 0);
    EXPECT_EQ(hoods->CountEnergyExp(), 0);
    EXPECT_TRUE(On(hoods->allBrokenIcons[0].Get()));
    hoods->NeedRepair(3);  // no such slot: logged, nothing breaks
    EXPECT_TRUE(engine::Log::Contains("no hood slot 3"));
}

TEST_F(HoodsTest, TopLevelFiguresAndMaxLevelRow) {
    // 4 * 6 + 5 = 29, the last step of the fifth model.
    engine::Prefs::SetInt("ExHoodLvl_0", 29);
    EnterKitchen(35, 10000);
    EXPECT_EQ(hoods->GetVentPowByID(0), 53);
    EXPECT_EQ(hoods->GetColdByExHoodGONum(0), 30);
    EXPECT_EQ(hoods->GetEnergyExpByID(0), 78);
    hoods->OnExHoodBtn(0);
    Steps(2);
    EXPECT_EQ(PriceText(CashBtn(4)), "Max level");
    EXPECT_FALSE(Enabled(CashBtn(4)));
    EXPECT_FLOAT_EQ(CashBtn(4)->localPosition.y, -3.7f);
    EXPECT_FALSE(On(At(HoodView()->upgradeWithUpgrToolBtnsGOArr, 4)));
    // With no further step to buy, the labels carry the bare figure without a "+" part.
    EXPECT_EQ(Label(HoodView()->smellTextGOArr, 4), "[00F006]53[-]");
    EXPECT_EQ(Label(HoodView()->coldTextGOArr, 4), "[F43877]30[-]");
    EXPECT_EQ(Label(HoodView()->energyTextGOArr, 4), "78");
    // Cash buys no step past a model's last.
    Press(CashBtn(4));
    EXPECT_EQ(Pref("ExHoodLvl_0"), 29);
    EXPECT_EQ(Cash(), 10000);
}

TEST_F(HoodsTest, RowsOpenByPlayerLevel) {
    for (int level : {19, 20, 34, 35}) {
        EnterKitchen(level, 100000);
        // An empty slot owns no model, so the rows counted are those the player level opens for
        // buying.
        engine::Prefs::SetInt("ExHoodLvl_1", 1000);
        hoods->OnExHoodBtn(1);
        // Worked through: 19 gives 1, 20 gives (20 - 10) / 5 = 2, 34 gives 24 / 5 = 4 by integer
        // division, and 35 gives all 5.
        const int expected = level < 20 ? 1 : level < 35 ? (level - 10) / 5 : 5;
        EXPECT_EQ(UnlockRows(HoodView()), expected) << level;
        Clean();
    }
}

TEST_F(HoodsTest, UnlockingTheFourthModelOfAnEmptySlot) {
    // Level 30 opens (30 - 10) / 5 = 4 rows, so row 3 is the last one on offer, and 9500 is
    // exactly its price.
    EnterKitchen(30, 9500);
    hoods->OnExHoodBtn(1);
    ASSERT_TRUE(On(Unlock(3)));
    Press(Unlock(3));
    // Unlocking starts at the model's first level: 3 * 6 = 18.
    EXPECT_EQ(Pref("ExHoodLvl_1"), 18);
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(hoods->exHoodsGOArr[1].Get()->GetComponent<engine::SpriteWidget>()->spriteName, "ExhaustHood4");
    EXPECT_FALSE(On(hoods->scrollMenuItems[0].Get()));
    Seconds(0.8);
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_FALSE(hoods->menuPlaxGO.Get()->activeSelf());
}

TEST_F(HoodsTest, UnlockRefusals) {
    // Below the first model's price, and (mended) below the pressed row's own price.
    for (int cash : {2599, 9499}) {
        EnterKitchen(35, cash);
        hoods->OnExHoodBtn(1);
        Press(Unlock(3));
        EXPECT_EQ(Pref("ExHoodLvl_1"), 1000) << cash;
        EXPECT_EQ(Cash(), cash);
        Clean();
    }
}

TEST_F(HoodsTest, AHolderWithoutDigitBuysNothing) {
    EnterKitchen(35, 100000);
    hoods->OnExHoodBtn(1);
    // The model is read from the digit that ends the holder's name, as in "ExHoodRow1". Without it
    // the press has to stop before any cash is taken, though 100000 would cover the price.
    Unlock(2)->parent()->name = "ExHoodRow";
    Press(Unlock(2));
    EXPECT_EQ(Pref("ExHoodLvl_1"), 1000);
    EXPECT_EQ(Cash(), 100000);
    EXPECT_TRUE(engine::Log::Contains("ends in no model digit"));
}

TEST_F(HoodsTest, UpgradeForCashAndTools) {
    // Level 7 is the second step of model 1, hence row 1 throughout.
    engine::Prefs::SetInt("ExHoodLvl_0", 7);
    engine::Prefs::SetInt("UpgradeTool", 2);
    EnterKitchen(5, 1000);
    hoods->OnExHoodBtn(0);
    Press(At(HoodView()->openUpgrBlockBtnGOArr, 1));
    EXPECT_EQ(PriceText(CashBtn(1)), "$640");
    EXPECT_EQ(Label(HoodView()->coldTextGOArr, 1), "[F43877]11[-][F1FF00]+1[-]");
    EXPECT_EQ(Label(HoodView()->smellTextGOArr, 1), "[00F006]9[-][F1FF00]+1[-]");
    Steps(1);
    EXPECT_EQ(Label(HoodView()->energyTextGOArr, 1), "10+2");
    Press(CashBtn(1));
    EXPECT_EQ(Pref("ExHoodLvl_0"), 8);
    // 1000 - 640 leaves 360.
    EXPECT_EQ(Cash(), 360);
    EXPECT_EQ(Label(HoodView()->smellTextGOArr, 1), "[00F006]10[-][F1FF00] +1[-]");
    // A model-1 step costs 3 tools: with 2 the menu closes and nothing is spent.
    Press(At(HoodView()->upgradeWithUpgrToolBtnsGOArr, 1));
    EXPECT_EQ(Pref("UpgradeTool"), 2);
    EXPECT_EQ(Pref("ExHoodLvl_0"), 8);
    EXPECT_FALSE(Globals::PlaxOpened);
}

TEST_F(HoodsTest, ToolsAtTheFifthModel) {
    // 24 is the first level of the fifth model, where a step costs 9 tools: 9 are just enough, and
    // the second run's 8 are one short.
    engine::Prefs::SetInt("ExHoodLvl_0", 24);
    engine::Prefs::SetInt("UpgradeTool", 9);
    EnterKitchen(35);
    hoods->OnExHoodBtn(0);
    Press(At(HoodView()->upgradeWithUpgrToolBtnsGOArr, 4));
    EXPECT_EQ(Pref("ExHoodLvl_0"), 25);
    EXPECT_EQ(Pref("UpgradeTool"), 0);
    Clean();
    engine::Prefs::SetInt("ExHoodLvl_0", 24);
    engine::Prefs::SetInt("UpgradeTool", 8);
    EnterKitchen(35);
    hoods->OnExHoodBtn(0);
    Press(At(HoodView()->upgradeWithUpgrToolBtnsGOArr, 4));
    EXPECT_EQ(Pref("UpgradeTool"), 8);
    EXPECT_EQ(Pref("ExHoodLvl_0"), 24);
    EXPECT_FALSE(Globals::PlaxOpened);
}

TEST_F(HoodsTest, AToolUpgradeAtTheModelsLastLevelIsRefused) {
    // 5 is the last level of the first model. A tool step past it would turn the hood into the
    // next model, which has to be unlocked instead.
    engine::Prefs::SetInt("ExHoodLvl_0", 5);
    engine::Prefs::SetInt("UpgradeTool", 5);
    EnterKitchen();
    hoods->OnExHoodBtn(0);
    // Calls the handler itself, so the refusal does not rest on the state of a button.
    hoods->UpgradeToolBtn();
    EXPECT_EQ(Pref("ExHoodLvl_0"), 5);
    EXPECT_EQ(Pref("UpgradeTool"), 5);
}

TEST_F(HoodsTest, RepairTakesHalfTheUpgradePrice) {
    engine::Prefs::SetInt("ExHoodLvl_0", 7);
    // A work time other than 0, so that the reset made by the repair can be seen.
    engine::Prefs::SetFloat("ExHood0WorkTime", 350);
    EnterKitchen(5, 400);
    hoods->NeedRepair(0);
    // The broken hood is also listed with the repairs, and mending it has to take that entry out
    // as well.
    repairs->brokenItemsArr.emplace_back(hoods->exHoodsGOArr[0].Get());
    hoods->OnExHoodBtn(0);
    Steps(1);
    engine::Object* repair = At(HoodView()->repairBtnGOArr, 1);
    ASSERT_TRUE(On(repair));
    EXPECT_TRUE(Enabled(repair));
    EXPECT_EQ(TextOf("menuExHoodPlax_GO/Panel/ScrollView/Grid/ExHoodRow1/RepairButton/Content/Label"),
              "Repair $320");
    Press(repair);
    // Half of the 640 step price is 320, and 400 - 320 leaves 80.
    EXPECT_EQ(Cash(), 80);
    EXPECT_FALSE(hoods->needRepairArr[0]);
    EXPECT_FALSE(On(hoods->allBrokenIcons[0].Get()));
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("ExHood0WorkTime", -1), 0);
    EXPECT_TRUE(repairs->brokenItemsArr.empty());
    EXPECT_TRUE(On(At(HoodView()->openUpgrBlockBtnGOArr, 1)));
}

TEST_F(HoodsTest, OpeningIsRefusedWhileAPanelIsOpenOrTheSlotIsNone) {
    EnterKitchen();
    Globals::PlaxOpened = true;
    hoods->OnExHoodBtn(0);
    EXPECT_FALSE(hoods->menuPlaxGO.Get()->activeSelf());
    Globals::PlaxOpened = false;
    hoods->OnExHoodBtn(5);
    EXPECT_FALSE(hoods->menuPlaxGO.Get()->activeSelf());
    // A refused opening must leave this flag down, because a raised flag turns away the next tap.
    EXPECT_FALSE(Globals::PlaxOpened);
}

}  // namespace
