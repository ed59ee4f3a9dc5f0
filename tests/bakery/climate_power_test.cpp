// The conditioner and the kitchen temperature, the switchboard and the power balance, and
// the power lock of the hood and conditioner menus.
#include "bakery_fixture.h"
#include "growroom/GlowRotation.h"
#include "platform/ui/tween.h"

namespace {

// Drives the kitchen's heat and power sums through the scene's own controllers. A test writes
// levels into preferences or station fields, calls a controller or presses a menu button, and
// reads the outcome from preferences, labels, sprites and colours. A changed level shows up only
// after a recount such as CalcTemperature or CountEnergy, or after a menu is opened again.
// Conditioner levels run six to a model from 1, so model 4 starts at 19; switchboard levels run
// six to a model from 0, so model 4 starts at 18. Menu row r belongs to model r + 1.
class ClimateTest : public BakeryTest {
protected:
    engine::Object* CondUnlock(int row) { return At(CondView()->unlockBtnGOArr, row); }
    std::string Sprite(engine::Object* o) {
        auto* s = o ? o->GetComponent<engine::SpriteWidget>() : nullptr;
        return s ? s->spriteName : "<none>";
    }
    // Heat from station 0: a product in its oven (heat 5 at level 0) and its pan.
    void Heat(int ovenLevel) {
        // Writes the station fields directly, so deltaTemp keeps its old value until the next
        // CalcTemperature.
        ovens->OvensArr[0].ovenLvl = ovenLevel;
        ovens->OvensArr[0].isProdInCurOven = true;
    }
};

TEST_F(ClimateTest, NewGameKitchenIsCool) {
    EnterKitchen();
    EXPECT_EQ(Pref("ConditionerLvl3"), 0);
    EXPECT_EQ(cond->deltaTemp, -1);  // 0 + 0 - 0 - 5 + 4
    EXPECT_FLOAT_EQ(Gauge(cond->temperatureScaleSpr.Get()), 0.2f);
    EXPECT_EQ(cond->CountEnergyExp(), 0);
    EXPECT_EQ(Sprite(cond->conditionerGO.Get()), "Cond_0");
}

TEST_F(ClimateTest, TemperatureByColourFillAndBlink) {
    EnterKitchen();
    auto* gauge = cond->temperatureScaleSpr.Get();
    // Station 0's oven heats leaves + 5 x model + 5 while it holds a product; its hood
    // cools 5; the kitchen adds 4.
    struct Case {
        int ovenLevel, condLevel;
        bool product;
        int delta;
        engine::Color colour;
        float fill;
        bool blink;
    };
    // Worked rows: oven level 7 is model 1 with 1 leaf, so it heats 1 + 5 + 5 = 11, and
    // conditioner level 1 cools 5, giving 11 - 5 - 5 + 4 = 5. Oven level 29 heats 5 + 20 + 5 = 30
    // against 50 of cooling at level 19, giving -21. The gauge stays at 0.2 below zero and at 1.0
    // from 5 upwards.
    const Case cases[] = {
        {0, 0, false, -1, cond->greenColor, 0.2f, false},   {3, 1, true, 2, cond->yellowColor, 0.4f, false},
        {4, 1, true, 3, cond->orangeColor, 0.6f, false},    {5, 1, true, 4, cond->orangeColor, 0.8f, false},
        {7, 1, true, 5, cond->redColor, 1.0f, true},        {17, 1, true, 14, cond->redColor, 1.0f, true},
        {29, 19, true, -21, cond->greenColor, 0.2f, false},
    };
    for (const Case& c : cases) {
        ovens->OvensArr[0].ovenLvl = c.ovenLevel;
        ovens->OvensArr[0].isProdInCurOven = c.product;
        engine::Prefs::SetInt("ConditionerLvl3", c.condLevel);
        cond->CalcTemperature();
        EXPECT_EQ(cond->deltaTemp, c.delta);
        // Red and green are enough to tell these gauge colours apart, so blue is not compared.
        EXPECT_FLOAT_EQ(gauge->color.r, c.colour.r) << c.delta;
        EXPECT_FLOAT_EQ(gauge->color.g, c.colour.g) << c.delta;
        EXPECT_FLOAT_EQ(gauge->fillAmount(), c.fill) << c.delta;
        EXPECT_EQ(gauge->GetComponent<engine::TweenAlpha>()->enabled, c.blink) << c.delta;
        // The chance of a breakdown starts at the same threshold as the blinking: 0 at a delta of
        // 4, 25 at 5.
        EXPECT_EQ(repairs->BrokeChance(), c.delta >= 5 ? 25 : 0) << c.delta;
    }
}

TEST_F(ClimateTest, TemperatureIsComputedEvery125Seconds) {
    EnterKitchen();
    ovens->OvensArr[0].ovenLvl = 17;
    ovens->OvensArr[0].isProdInCurOven = true;
    // Nothing here calls CalcTemperature, so the change has to come from the controller's own
    // timer. After 50 steps the value from scene entry still stands, and 15 steps later the new
    // one is in: 5 + 10 + 5 from the oven, no conditioner, - 5 + 4 = 19.
    Steps(50);
    EXPECT_EQ(cond->deltaTemp, -1);
    Steps(15);
    EXPECT_EQ(cond->deltaTemp, 19);
}

TEST_F(ClimateTest, PicturesLampsAndFanByModel) {
    EnterKitchen();
    engine::Object* fan = cond->ventRotGO.Get();
    for (int m = 0; m <= 5; ++m) {
        // First level of each model: 1, 7, 13, 19 and 25 for models 1 to 5. Model 0 means no
        // conditioner and needs its own case, because the formula would give -5.
        engine::Prefs::SetInt("ConditionerLvl3", m == 0 ? 0 : 6 * m - 5);
        cond->SetConditionerImage(m);
        EXPECT_EQ(Sprite(cond->conditionerGO.Get()), "Cond_" + std::to_string(m));
        EXPECT_EQ(On(cond->greenLampGO.Get()), m > 0) << m;
        EXPECT_FALSE(On(cond->redLampGO.Get()));
        EXPECT_EQ(On(fan), m == 5) << m;
        // Without a conditioner the green lamp is off, so its position has no meaning for model 0.
        if (m > 0) {
            EXPECT_EQ(cond->greenLampGO.Get()->localPosition.x, cond->greenLampPosArr[m].x);
        }
    }
    EXPECT_TRUE(fan->GetComponent<GlowRotation>()->allowRotate);
    // A breakdown stops the rotation and swaps the green lamp for the red one.
    cond->NeedRepair();
    EXPECT_FALSE(fan->GetComponent<GlowRotation>()->allowRotate);
    EXPECT_TRUE(On(cond->redLampGO.Get()));
    EXPECT_FALSE(On(cond->greenLampGO.Get()));
}

TEST_F(ClimateTest, ABrokenConditionerStaysBrokenAcrossAReload) {
    engine::Prefs::SetInt("ConditionerLvl3", 30);
    EnterKitchen();
    EXPECT_EQ(cond->CoolLvl(), 150);
    EXPECT_EQ(cond->CountEnergyExp(), 78);
    // Being broken takes cooling and power draw to 0 but leaves the stored level at 30, so a
    // repair has the full level to return to.
    cond->NeedRepair();
    EXPECT_EQ(cond->CoolLvl(), 0);
    EXPECT_EQ(cond->CountEnergyExp(), 0);
    engine::World::LoadSceneNow("District3");
    engine::World::RunToFixedStep();
    // The reload replaces the scene's objects, so both pointers must be looked up again before
    // use.
    cond = engine::World::FindObjectOfType<ConditionerControllerDistr3>();
    repairs = engine::World::FindObjectOfType<RepairItemsCtrl>();
    EXPECT_EQ(Pref("ConditionerLvl3"), 30);
    EXPECT_TRUE(On(cond->brokenGO.Get()));
    EXPECT_TRUE(On(cond->redLampGO.Get()));
    // The new scene has to register the broken conditioner with the repair list itself, and
    // exactly once.
    ASSERT_EQ(repairs->brokenItemsArr.size(), 1u);
    EXPECT_EQ(repairs->brokenItemsArr[0].Get(), cond->conditionerGO.Get());
}

TEST_F(ClimateTest, ConditionerMenuUnlockUpgradeAndMaxLevel) {
    EnterKitchen(30, 3000);
    cond->OnCondBtn();
    EXPECT_TRUE(Globals::PlaxOpened);
    EXPECT_EQ(Label(CondView()->coolTextGOArr, 2), "[00D2F0]25[-]");
    EXPECT_EQ(UnlockRows(CondView()), 4);
    // The unlock goes straight from no conditioner to the first level of model 4, without buying
    // the models between, and leaves 3000 - 2600 = 400.
    Press(CondUnlock(3));  // model 4: 2600
    EXPECT_EQ(Pref("ConditionerLvl3"), 19);
    EXPECT_EQ(Cash(), 400);
    EXPECT_EQ(Sprite(cond->conditionerGO.Get()), "Cond_4");
    // The menu closes on a delay after an unlock, and PlaxOpened is released only when that has
    // run out.
    Seconds(0.8);
    EXPECT_FALSE(Globals::PlaxOpened);

    engine::Prefs::SetInt("ConditionerLvl3", 30);
    cond->OnCondBtn();
    // One step lets the reopened menu refresh its price text and button position for level 30, the
    // last level of model 5.
    Steps(1);
    engine::Object* cash = At(CondView()->upgradeWithCashBtnsGOArr, 4);
    EXPECT_EQ(PriceText(cash), "Max level");
    EXPECT_FLOAT_EQ(cash->localPosition.y, -3.7f);
    EXPECT_EQ(Label(CondView()->coolTextGOArr, 4), "[00D2F0]150[-]");
    EXPECT_EQ(Label(CondView()->energyTextGOArr, 4), "78");
}

TEST_F(ClimateTest, ConditionerUpgradeLabelsAndTools) {
    engine::Prefs::SetInt("ConditionerLvl3", 7);
    engine::Prefs::SetInt("UpgradeTool", 3);
    EnterKitchen(5, 0);
    cond->OnCondBtn();
    // With no cash the upgrade must be paid in tools, and the row's upgrade block has to be opened
    // before its tool button can be pressed.
    Press(At(CondView()->openUpgrBlockBtnGOArr, 1));
    EXPECT_EQ(Label(CondView()->coolTextGOArr, 1), "[00D2F0]10[-][F1FF00]+3[-]");
    // The energy label is read a step after the block opens, while the cooling label is already
    // right at the press.
    Steps(1);
    EXPECT_EQ(Label(CondView()->energyTextGOArr, 1), "8+2");
    Press(At(CondView()->upgradeWithUpgrToolBtnsGOArr, 1));
    // Level 7 becomes 8 and all three tools are spent.
    EXPECT_EQ(Pref("ConditionerLvl3"), 8);
    EXPECT_EQ(Pref("UpgradeTool"), 0);
    EXPECT_TRUE(engine::Log::Contains("UpgrdeCondUpgrToolBtn 1"));
}

TEST_F(ClimateTest, ConditionerMenuIsRefusedDuringTheTutorial) {
    EnterKitchen();
    Globals::isTutorial = true;
    cond->OnCondBtn();
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_FALSE(cond->menuPlaxGO.Get()->activeSelf());
}

TEST_F(ClimateTest, TheGrowRoomsConditionerKeyIsNotTouched) {
    engine::Prefs::SetInt("ConditionerLvl1", 12);
    // With the district number at 1, a key built from that number would be ConditionerLvl1. Its 12
    // must survive while the new level goes to ConditionerLvl3.
    Globals::curDistrictNum = 1;
    engine::Prefs::SetInt("PolicyAgreement", 1);
    engine::Prefs::SetInt("FirstPlay", 1);
    engine::Prefs::SetInt("Cash", 500);
    Scene("District3");
    cond = engine::World::FindObjectOfType<ConditionerControllerDistr3>();
    cond->unlockPrices = {200, 500, 1300, 2600, 4400};
    cond->SetConditionerLvl(1);
    EXPECT_EQ(Pref("ConditionerLvl1"), 12);
    EXPECT_EQ(Pref("ConditionerLvl3"), 1);
}

TEST_F(ClimateTest, PowerLabelAndShortPower) {
    EnterKitchen();
    shield->CountEnergy();
    // The fridge 10 and the first hood 3.
    EXPECT_EQ(shield->usedEnergy, 13);
    EXPECT_EQ(shield->energyMenuText.Get()->text, "13/50");
    // A broken hood draws nothing, which takes its 3 off the total and leaves the fridge's 10.
    hoods->NeedRepair(0);
    shield->CountEnergy();
    EXPECT_EQ(shield->energyMenuText.Get()->text, "10/50");
    EXPECT_FLOAT_EQ(shield->energyMenuText.Get()->color.g, 1.0f);
    // IsLowEnergy compares the stored usedEnergy with the capacity of 50 and does not recount, so
    // the field can be set by hand on both sides of the limit.
    shield->usedEnergy = 49;
    EXPECT_FALSE(shield->IsLowEnergy());
    shield->usedEnergy = 51;
    EXPECT_TRUE(shield->IsLowEnergy());
    engine::Prefs::SetInt("ConditionerLvl3", 28);  // draws 53 + 5 x 3 = 68
    // The hood is still broken here, so the total is 68 + 10 = 78, not 81.
    shield->CountEnergy();
    EXPECT_EQ(shield->energyMenuText.Get()->text, "78/50");
    EXPECT_FLOAT_EQ(shield->energyMenuText.Get()->color.g, 0.0f);
    // A broken switchboard takes the capacity to 0 and leaves the demand as it was.
    shield->NeedRepair();
    shield->CountEnergy();
    EXPECT_EQ(shield->energyMenuText.Get()->text, "78/0");
}

TEST_F(ClimateTest, RedAtAMarginOfOne) {
    engine::Prefs::SetInt("ElShieldLvl3", 6);      // capacity 100
    engine::Prefs::SetInt("ConditionerLvl3", 30);  // draws 78, with the hood 3 and the fridge 10
    EnterKitchen();
    pans->pansGOArr[0].Get()->SetActive(true);
    struct Case {
        int panLevel, used;
        bool red;
    };
    // Conditioner, hood and fridge make 78 + 3 + 10 = 91, and the pan at level 1000 adds nothing.
    // Levels 3, 4 and 5 add 6, 7 and 8. At 98 of 100 two units are left and the label is not red;
    // at 99 one unit is left and it turns red although the power still suffices.
    const Case cases[] = {{1000, 91, false}, {3, 97, false}, {4, 98, false}, {5, 99, true}};
    for (const Case& c : cases) {
        pans->PansArr[0].panLvl = c.panLevel;
        shield->CountEnergy();
        EXPECT_EQ(shield->usedEnergy, c.used);
        EXPECT_FLOAT_EQ(shield->energyMenuText.Get()->color.g, c.red ? 0.0f : 1.0f) << c.used;
    }
}

TEST_F(ClimateTest, SwitchboardCapacityUnlockAndRepair) {
    engine::Prefs::SetInt("ElShieldLvl3", 5);
    EnterKitchen(35, 100);
    EXPECT_EQ(shield->TotalEnergy(), 100);
    EXPECT_EQ(shield->GetRepairPrice(), 50);
    shield->OnElShieldBtn();
    Steps(1);
    EXPECT_EQ(PriceText(At(ShieldView()->upgradeWithCashBtnsGOArr, 0)), "Max level");
    // The wait lets the close finish, so the next OnElShieldBtn opens the menu from a closed
    // state.
    shield->CloseKindMenu(0);
    Seconds(0.5);
    // Model 4 needs its own price (2600), not only the first (200).
    shield->OnElShieldBtn();
    SetCash(300);
    Press(At(ShieldView()->unlockBtnGOArr, 3));
    EXPECT_EQ(Pref("ElShieldLvl3"), 5);
    SetCash(2600);
    Press(At(ShieldView()->unlockBtnGOArr, 3));
    // Level 5 is the last of model 1, and the unlock jumps to 18, the first level of model 4.
    EXPECT_EQ(Pref("ElShieldLvl3"), 18);
    EXPECT_EQ(shield->TotalEnergy(), 475);
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(Label(ShieldView()->energyTextGOArr, 3), "475");
}

TEST_F(ClimateTest, ARepairJudgesTheUnlockButtonsByTheCashLeft) {
    engine::Prefs::SetInt("ElShNeedRepair", 1);
    EnterKitchen(35, 2605);
    shield->OnElShieldBtn();
    Steps(1);
    engine::Object* repair = At(ShieldView()->repairBtnGOArr, 0);
    ASSERT_TRUE(On(repair));
    // While the switchboard waits for repair no other model can be bought, although 2605 would
    // cover the prices up to 2600.
    for (int r = 1; r < 5; ++r) EXPECT_FALSE(Enabled(At(ShieldView()->unlockBtnGOArr, r))) << r;
    Press(repair);  // 10 at level 0: 2595 left
    EXPECT_EQ(Cash(), 2595);
    EXPECT_EQ(Pref("ElShNeedRepair"), 0);
    // The 2595 left covers 500 and 1300 but falls 5 short of 2600. Judged by the cash before the
    // repair, row 3 would wrongly be enabled.
    EXPECT_TRUE(Enabled(At(ShieldView()->unlockBtnGOArr, 1)));
    EXPECT_TRUE(Enabled(At(ShieldView()->unlockBtnGOArr, 2)));
    EXPECT_FALSE(Enabled(At(ShieldView()->unlockBtnGOArr, 3)));
    EXPECT_FALSE(Enabled(At(ShieldView()->unlockBtnGOArr, 4)));
    EXPECT_TRUE(repairs->brokenItemsArr.empty());
}

TEST_F(ClimateTest, ShortPowerLocksTheHoodMenuUntilEveryClosePath) {
    engine::Prefs::SetInt("ExHoodLvl_0", 2);
    EnterKitchen(35, 100000);
    // True when no shown button in the five rows is enabled. UpgradeBtns is left out of the check.
    auto locked = [&] {
        for (int r = 0; r < 5; ++r)
            for (engine::Object* b : HoodView()->GetTypeMenuBtns(r))
                if (On(b) && b->name != "UpgradeBtns" && Enabled(b)) return false;
        return true;
    };
    // The close button, the close after an unlock and a tool shortfall each lift the lock.
    for (int path = 0; path < 3; ++path) {
        shield->NeedRepair();
        shield->CountEnergy();
        ASSERT_TRUE(shield->IsLowEnergy());
        hoods->OnExHoodBtn(0);
        Steps(2);
        EXPECT_TRUE(On(hoods->lowEnergyGO.Get())) << path;
        EXPECT_TRUE(locked()) << path;
        // locked() also holds when no button is shown at all, so the list of buttons switched off
        // by the lock must have entries too.
        EXPECT_FALSE(hoods->tempActiveEnabledBtnsList.empty());
        // Power is restored while the menu is still locked, so anything still disabled on the next
        // opening is left over from the lock and not a new shortage.
        engine::Prefs::SetInt("ElShNeedRepair", 0);
        shield->CountEnergy();
        if (path == 0) {
            Press(hoods->closeMenuBtn.Get()->gameObject());
        } else if (path == 1) {
            hoods->CloseKindMenu(0.4f);
        } else {
            engine::Prefs::SetInt("UpgradeTool", 0);
            hoods->UpgradeToolBtn();
        }
        Seconds(0.6);
        EXPECT_TRUE(hoods->tempActiveEnabledBtnsList.empty()) << path;
        EXPECT_FALSE(On(hoods->lowEnergyGO.Get())) << path;
        EXPECT_FALSE(Globals::PlaxOpened) << path;
        // Opening again with enough power proves the buttons themselves were enabled again, not
        // just the list emptied and the notice hidden.
        hoods->OnExHoodBtn(0);
        Steps(2);
        EXPECT_FALSE(locked()) << path;
        Press(hoods->closeMenuBtn.Get()->gameObject());
        Seconds(0.5);
    }
}

TEST_F(ClimateTest, ReopeningAClosingMenuKeepsItOpen) {
    EnterKitchen();
    hoods->OnExHoodBtn(0);
    Press(hoods->closeMenuBtn.Get()->gameObject());
    Steps(2);
    hoods->OnExHoodBtn(0);
    Seconds(0.6);
    EXPECT_TRUE(hoods->menuPlaxGO.Get()->activeSelf());
    EXPECT_TRUE(Globals::PlaxOpened);
}

}  // namespace
