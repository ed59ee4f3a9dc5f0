// The pumps, the electric shield, the room energy balance, and the equipment sounds and
// fans.
#include "equipment_fixture.h"
#include "growroom/GlowRotation.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "growroom/RoomItemsClicks.h"
#include "platform/core/world.h"
#include "platform/media/audio.h"

using engine::Object;
using engine::Prefs;

namespace {

// Exercises pumps, the shield and the room balance by setting levels directly, then running a step
// so the hub's usedEnergy, totalEnergy and text follow before they are read. Lamp and pump levels
// count from 0 with six steps to a model, so level 6 starts the second model. Shield levels count
// from 1, so level 19 starts the fourth.
class EquipmentKinds : public EquipmentTest {
protected:
    // One component, on the first lamp's sprite, serves every breakage here, because NeedRepair
    // picks its target by the name passed in.
    RoomItemsClicks* Clicks() const {
        return lamps->lampSpritesGOArr[0].Get()->GetComponent<RoomItemsClicks>();
    }
    std::string EnergyText() const { return hub->energyText ? hub->energyText->text : "<none>"; }
    bool EnergyRed() const { return hub->energyText && hub->energyText->color == engine::Color{1, 0, 0, 1}; }
    // Counts the buttons that are both visible and enabled, over five rows. "UpgradeBtns" is a
    // container, so its children are counted in its place. An overloaded menu must give 0.
    static int PressableIn(EquipmentMenuView* view) {
        int n = 0;
        for (int r = 0; r < 5; ++r)
            for (Object* b : view->GetTypeMenuBtns(r)) {
                if (!On(b)) continue;
                if (b->name == "UpgradeBtns") {
                    for (Object* c : b->children()) n += On(c) && Enabled(c);
                } else {
                    n += Enabled(b);
                }
            }
        return n;
    }
};

// The first pump's key decides for all five: with it absent, the 7 stored for pump 3 is
// overwritten by 0. Reading with a default of -1 tells a written zero from a missing key.
TEST_F(EquipmentKinds, AMissingFirstPumpKeyWritesAllFiveAsZero) {
    Prefs::SetInt(Globals::DKey("PompePots", 3), 7);
    EnterRoom(1, 2);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(Prefs::GetInt(Globals::DKey("PompePots", n), -1), 0) << n;
    // A stored first key leaves the others alone.
    Prefs::SetInt(Globals::DKey("PompePots", 3), 9);
    Scene("District1");
    Steps(2);
    EXPECT_EQ(Prefs::GetInt(Globals::DKey("PompePots", 3), -1), 9);
}

// Both pumps share one set of buttons, so whatever the first pump's view changed has to be undone
// for the second. Pump 0 at level 5 is on its model's last leaf, which moves the cash button to
// -3.7; pump 1 at level 2 needs the button back at the top position with a price.
TEST_F(EquipmentKinds, TheSharedPumpMenuIsRebuiltForEachPump) {
    EnterRoom(1, 2);
    SetCash(100000);
    pomps->SetNewPompLvl(0, 5);
    pomps->SetNewPompLvl(1, 2);
    OpenPomp(0);
    Object* cash = PompView()->upgradeWithCashBtnsGOArr[0].Get();
    EXPECT_EQ(PriceText(cash), "Max level");
    EXPECT_FLOAT_EQ(cash->localPosition.y, -3.7f);
    Press(pomps->closeMenuBtn->gameObject());
    // Twenty steps of 0.02 s give the closing 0.4 s to finish before the panel flag is read.
    Steps(20);
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_FALSE(On(pomps->menuPlaxGO.Get()));
    OpenPomp(1);
    EXPECT_EQ(pomps->pressedPompNum, 1);
    EXPECT_TRUE(On(PompView()->openUpgrBlockBtnGOArr[0].Get()));
    Press(PompView()->openUpgrBlockBtnGOArr[0].Get());
    EXPECT_FLOAT_EQ(cash->localPosition.y, pomps->topUpgrWCashBtnPos.y);
    EXPECT_EQ(PriceText(cash), "$60");
    // Level 2 is two leaves into the first model: 100% plus twice 10%, with the next leaf's gain
    // shown beside it.
    EXPECT_EQ(Label(PompView()->capacityTextGOArr, 0), "[2DC8FF]120%[-][F1FF00]+10%[-]");
    Press(cash);
    EXPECT_EQ(pomps->GetCurPompLvl(1), 3);
    // A tap on another object keeps the pump chosen before.
    pomps->InfoClick(lamps->lampsGOArr[0].Get());
    EXPECT_EQ(pomps->pressedPompNum, 1);
}

// Level 6 is the second model's first step, so the menu's row 1 carries the buttons. Its price is
// 120, and the repair costs half of that, 60. While broken the pump draws nothing; once repaired
// it draws 8 again after a step.
TEST_F(EquipmentKinds, ABrokenPumpsMenuShowsOnlyItsRepairButton) {
    EnterRoom(1, 2);
    SetCash(1000);
    pomps->SetNewPompLvl(0, 6);
    Clicks()->NeedRepair("Pomp0");
    Steps(1);
    EXPECT_EQ(hub->pompEnergyArr[0], 0);
    OpenPomp(0);
    Steps(1);
    EXPECT_TRUE(On(PompView()->repairBtnGOArr[1].Get()));
    EXPECT_FALSE(On(PompView()->openUpgrBlockBtnGOArr[1].Get()));
    Press(PompView()->repairBtnGOArr[1].Get());
    EXPECT_EQ(Cash(), 1000 - 60);
    EXPECT_FALSE(pomps->needRepairArr[0]);
    Steps(1);
    EXPECT_EQ(hub->pompEnergyArr[0], 8);
}

// Follows the shield from its first level to the cap. The 12 used units are two lamps and two
// pumps at level 0, drawing 3 each. The shield's objects are indexed by model from 1, while the
// menu's rows count from 0, so unlock button 3 belongs to object 4.
TEST_F(EquipmentKinds, ShieldCapacityAndItsUpgrades) {
    EnterRoom(1, 2, 0, 15);
    SetCash(100000);
    // The scene start wrote level 1: 12 of 50.
    EXPECT_EQ(Prefs::GetInt(Globals::DKey("ElShieldLvl"), -1), 1);
    EXPECT_EQ(EnergyText(), "12/50");
    EXPECT_FALSE(EnergyRed());
    // At level 6 (leaves 5) cash buys nothing.
    shield->SetElShieldLvl(6);
    shield->InfoClick(shield->elShieldGOArr[1].Get());
    Object* cash = ShieldView()->upgradeWithCashBtnsGOArr[0].Get();
    EXPECT_EQ(PriceText(cash), "Max level");
    Press(cash);
    EXPECT_EQ(shield->GetCurElShieldLvl(), 6);
    EXPECT_EQ(Label(ShieldView()->energyTextGOArr, 0), "100");
    Press(shield->closeMenuBtn->gameObject());
    Steps(20);
    // From 18 the fourth model's unlock lowers the capacity from 475 to 470.
    shield->SetElShieldLvl(18);
    Steps(1);
    EXPECT_EQ(hub->totalEnergy, 475);
    shield->InfoClick(shield->elShieldGOArr[3].Get());
    Press(ShieldView()->unlockBtnGOArr[3].Get());
    // The unlock jumps to the first step of the fourth model, 3 * 6 + 1 = 19.
    EXPECT_EQ(shield->GetCurElShieldLvl(), 19);
    EXPECT_EQ(Cash(), 100000 - 2600);
    Steps(1);
    EXPECT_EQ(hub->totalEnergy, 470);
    // The room shows one model's object at a time here: the new one comes on and the old one goes
    // off.
    EXPECT_TRUE(On(shield->elShieldGOArr[4].Get()));
    EXPECT_FALSE(On(shield->elShieldGOArr[3].Get()));
    // The setter caps at 30.
    shield->SetElShieldLvl(40);
    EXPECT_EQ(shield->GetCurElShieldLvl(), 30);
}

// Level 20 is the fourth model with one leaf, so the three rows of smaller models are hidden and
// the list no longer needs dragging.
TEST_F(EquipmentKinds, TheFourthShieldImageHidesThreeRowsAndLeavesFollowTheDistrict) {
    EnterRoom(1, 1, 0, 15);
    shield->SetElShieldLvl(20);
    shield->InfoClick(shield->elShieldGOArr[4].Get());
    for (int r = 0; r < 3; ++r)
        EXPECT_FALSE(On(shield->scrollMenuItems[static_cast<std::size_t>(r)].Get())) << r;
    EXPECT_TRUE(On(shield->scrollMenuItems[3].Get()));
    EXPECT_TRUE(shield->menuScrView->disableDragIfFits);
    // Reads each leaf's own flag: activeInHierarchy would report none for leaves under a hidden
    // parent.
    auto shown = [&](int list) {
        int n = 0;
        for (auto& leaf : ShieldView()->listOfProgrIconsLists[static_cast<std::size_t>(list)])
            n += leaf && leaf->activeSelf();
        return n;
    };
    // In District 1 the second argument counts models from 1, so 1 fills list 0. In District 3 it
    // counts from 0, so 0 fills the same list. List 3 must be empty although the installed shield
    // is a fourth model.
    ShieldView()->SetElShieldLvlWeedProgress(2, 1);
    EXPECT_EQ(shown(0), 2);
    EXPECT_EQ(shown(3), 0);
    Globals::curDistrictNum = 3;
    ShieldView()->SetElShieldLvlWeedProgress(2, 0);
    EXPECT_EQ(shown(0), 2);
    Globals::curDistrictNum = 1;
}

// Two separate thresholds are pinned. The text turns red once use reaches the capacity less one,
// and the menus lock only when use exceeds the capacity. Each pump level adds one unit here, so
// use can be walked through 48, 49, 50 and 51.
TEST_F(EquipmentKinds, TheBalanceTurnsRedOneUnitBeforeTheCapacityAndLocksAboveIt) {
    EnterRoom(1, 2, 0, 15);       // 12 of 50
    lamps->SetNewLampLvl(0, 12);  // 38 + 3 + 3 + 3 = 47
    pomps->SetNewPompLvl(0, 1);   // 48
    Steps(1);
    EXPECT_EQ(EnergyText(), "48/50");
    EXPECT_FALSE(EnergyRed());
    pomps->SetNewPompLvl(1, 1);  // 49
    Steps(1);
    EXPECT_EQ(EnergyText(), "49/50");
    EXPECT_TRUE(EnergyRed());
    // 50 of 50 does not lock; 51 does.
    pomps->SetNewPompLvl(1, 2);
    OpenLamp(0);
    Steps(2);
    EXPECT_EQ(hub->usedEnergy, 50);
    EXPECT_GT(PressableIn(LampView()), 0);
    Press(lamps->closeMenuBtn->gameObject());
    Steps(20);
    pomps->SetNewPompLvl(1, 3);
    OpenLamp(0);
    Steps(2);
    EXPECT_EQ(hub->usedEnergy, 51);
    EXPECT_EQ(PressableIn(LampView()), 0);
    EXPECT_TRUE(On(lamps->lowEnergyGO.Get()));
}

// A broken shield gives a capacity of 0, so any use at all is an overload and the ordinary lock
// applies: 12 is above 0. If the shield's own menu locked too, the player could never repair it
// and the room would stay locked.
TEST_F(EquipmentKinds, ABrokenShieldLocksTheLampAndPumpMenusUntilRepaired) {
    EnterRoom(1, 2, 0, 15);
    SetCash(100000);
    Clicks()->NeedRepair("ElectricShield");
    Steps(1);
    EXPECT_EQ(EnergyText(), "12/0");
    EXPECT_TRUE(EnergyRed());
    OpenLamp(0);
    Steps(2);
    EXPECT_EQ(PressableIn(LampView()), 0);
    Press(lamps->closeMenuBtn->gameObject());
    Steps(20);
    OpenPomp(0);
    Steps(2);
    EXPECT_EQ(PressableIn(PompView()), 0);
    Press(pomps->closeMenuBtn->gameObject());
    Steps(20);
    // The shield's own menu has no lock: its repair goes through.
    shield->InfoClick(shield->elShieldGOArr[1].Get());
    Steps(2);
    Object* repair = ShieldView()->repairBtnGOArr[0].Get();
    EXPECT_TRUE(On(repair));
    EXPECT_TRUE(Enabled(repair));
    Press(repair);
    EXPECT_FALSE(shield->needRepair);
    // Half of the level 1 price of 20.
    EXPECT_EQ(Cash(), 100000 - 10);
    Press(shield->closeMenuBtn->gameObject());
    Steps(20);
    EXPECT_EQ(EnergyText(), "12/50");
    OpenLamp(0);
    Steps(2);
    EXPECT_GT(PressableIn(LampView()), 0);
}

// The lamp and shield sounds may overlap each other, but the chain silences both. The rule is
// one-way: the oven started afterwards leaves the chain playing.
TEST_F(EquipmentKinds, TheChainCutsOtherSoundsAndAStoppedFanKeepsItsAngle) {
    EnterRoom(1, 1);
    auto* sounds = engine::World::FindObjectOfType<ItemsSoundsCtrl>();
    ASSERT_NE(sounds, nullptr);
    sounds->PlayLampSound();
    sounds->PlayElShieldSound();
    EXPECT_TRUE(engine::AudioMixer::IsPlaying(sounds->lampSound));
    EXPECT_TRUE(engine::AudioMixer::IsPlaying(sounds->elShieldSound));
    sounds->PlayChainSound();
    EXPECT_FALSE(engine::AudioMixer::IsPlaying(sounds->lampSound));
    EXPECT_FALSE(engine::AudioMixer::IsPlaying(sounds->elShieldSound));
    EXPECT_TRUE(engine::AudioMixer::IsPlaying(sounds->chainSound));
    sounds->PlayOvenSound();
    EXPECT_TRUE(engine::AudioMixer::IsPlaying(sounds->chainSound));

    Object* fan = engine::World::CreateObject("Fan");
    auto* rotation = fan->AddComponent<GlowRotation>();
    Steps(10);
    // The fan turns by -1 degree a step from 0. Stopped, it holds -10, and when released it goes
    // on from there to -15 instead of catching up the ten steps it missed.
    EXPECT_FLOAT_EQ(fan->localEulerAngles.z, -10);
    rotation->allowRotate = false;
    Steps(10);
    EXPECT_FLOAT_EQ(fan->localEulerAngles.z, -10);
    rotation->allowRotate = true;
    Steps(5);
    EXPECT_FLOAT_EQ(fan->localEulerAngles.z, -15);
}

}  // namespace
