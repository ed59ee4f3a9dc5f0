// Wear: the breakdown roll, the freeze while two items are broken, the timers' keys (the
// legacy lamp key, the saves), re-breaking at a continued start, the go-to-broken button
// and the broken-item tap.
#include "growroom/ElectricShieldManager.h"
#include "growroom/LampsManager.h"
#include "growroom/RepairClick.h"
#include "growroom/RoomItemsClicks.h"
#include "growroom/SmellManager.h"
#include "growroom/WaterPompsManager.h"
#include "growroom_fixture.h"
#include "platform/core/random.h"
#include "platform/ui/tools.h"
#include "shell/SmoothFollow2D.h"

using engine::Prefs;

namespace {

// A seed whose next inclusive 0..100 draw breaks (above 94) or not.
std::uint64_t SeedWhoseRoll(bool breaks) {
    // Tries seeds from 1 upward, one draw each. The matching draw is already spent on return, so
    // the caller has to seed again with the result before the step it tests.
    for (std::uint64_t s = 1;; ++s) {
        engine::Random::Seed(s);
        // The draw covers 0 to 100 with both ends, so 95 to 100 break: six values of 101.
        if ((engine::Random::RangeInclusive(0, 100) > 94) == breaks) return s;
    }
}

// Starts each test in a running room where nothing holds the timers back, so a step adds wear
// unless the test itself stops it.
class Wear : public GrowroomTest {
protected:
    void SetUp() override {
        GrowroomTest::SetUp();
        // Marks the broken-item tip as already shown. Otherwise two broken markers would open it,
        // and it would set PlaxOpened in the middle of a test.
        Prefs::SetInt("TutorBrokeItemComplete", 1);
        EnterRoom(1, 5);
        Steps(1);
        // Cleared after the room's first step, so that whatever entering the room set is
        // overridden. whaitForTalk left on would stop all wear.
        Globals::whaitForTalk = false;
        Globals::PlaxOpened = false;
        Globals::isTutorial = false;
        // Breakdowns of equipment go through a room item's handler; the first pump carries one.
        engine::Object* pump = Pot(1)->gameObject()->FindChild("PompePots1");
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // the pump.
        ASSERT_NE(pump, nullptr);
        if (!pump->GetComponent<RoomItemsClicks>())
            pump->AddComponent<RoomItemsClicks>()->infoClickManager = hub;
    }
    LampsManager* Lamps() const { return hub->lampsManager.Get(); }
};

TEST_F(Wear, LampRollsOnceAtItsThresholdAndWritesItsKey) {
    // Both outcomes run in the same room, so each pass puts back the timer and the repair flag
    // that the pass before it changed.
    for (bool breaks : {true, false}) {
        repairs->IsLamp[2] = true;
        // One step adds 0.02, so 324.99 becomes 325.01 and passes the threshold in the single step
        // that follows the seeding.
        repairs->lamp_work[2] = 324.99f;
        Lamps()->needRepairArr[2] = false;
        engine::Random::Seed(SeedWhoseRoll(breaks));
        Steps(1);
        // 1000 is the stored mark of a broken item. A roll that spares the lamp restarts the timer
        // at exactly 0, and the key is written in the same step.
        EXPECT_FLOAT_EQ(repairs->lamp_work[2], breaks ? 1000.0f : 0.0f) << breaks;
        EXPECT_FLOAT_EQ(PrefF(growroom::wearkey::Lamp(2)), breaks ? 1000.0f : 0.0f) << breaks;
        EXPECT_EQ(Lamps()->needRepairArr[2], breaks);
        Steps(3);
        // Three more steps add 3 x 0.02 = 0.06 to the spared lamp, while the broken one neither
        // wears on nor rolls again.
        EXPECT_FLOAT_EQ(repairs->lamp_work[2], breaks ? 1000.0f : 0.06f) << "a broken timer stays";
    }
}

TEST_F(Wear, PotBreaksThroughItsRecordAndItsMarkerShowsTheRepairButton) {
    // The next step takes this to 300.01, past the pot's threshold.
    repairs->pot3_work = 299.99f;
    engine::Random::Seed(SeedWhoseRoll(true));
    Steps(1);
    EXPECT_TRUE(Pot(3)->isCurPotBroken);
    EXPECT_TRUE(Pot(3)->brokenPotGO->activeInHierarchy());
    EXPECT_EQ(Pot(3)->item, "Pot1");
    // potId counts from 0, so pot 3 has 2, while its timer and its key use 3.
    EXPECT_EQ(Pot(3)->potId, 2);
    // The repair button is looked at one step after the break, which gives it time to follow the
    // marker. The same holds after the repair below.
    Steps(1);
    EXPECT_TRUE(repairs->RepairBtn->activeSelf());
    EXPECT_EQ(repairs->BrokensLenght(), 1);
    // The pot repair restarts and saves its timer.
    Pot(3)->Repaired("Pot3", false, 2);
    EXPECT_FALSE(Pot(3)->brokenPotGO->activeSelf());
    EXPECT_FLOAT_EQ(repairs->pot3_work, 0);
    EXPECT_FLOAT_EQ(PrefF(growroom::wearkey::Pot(3)), 0);
    Steps(1);
    EXPECT_FALSE(repairs->RepairBtn->activeSelf());
}

TEST_F(Wear, TwoBrokenMarkersFreezeEveryTimer) {
    // Only the markers are switched on and no timer is set to 1000, so the freeze has to come from
    // the markers.
    engine::UITools::SetActive(Pot(1)->brokenPotGO.Get(), true);
    engine::UITools::SetActive(Pot(2)->brokenPotGO.Get(), true);
    repairs->shield_work = 10;
    repairs->pot4_work = 10;
    // Unfrozen, twenty steps would have added 0.4 to each timer.
    Steps(20);
    EXPECT_FLOAT_EQ(repairs->shield_work, 10);
    EXPECT_FLOAT_EQ(repairs->pot4_work, 10);
    // The broken-item tip is asked for every step until it could show.
    Prefs::DeleteKey("TutorBrokeItemComplete");
    // An open window holds the tip back. Its key is written only when it shows, so the request is
    // not lost during these three steps.
    Globals::PlaxOpened = true;
    Steps(3);
    EXPECT_FALSE(Prefs::HasKey("TutorBrokeItemComplete"));
    Globals::PlaxOpened = false;
    Steps(1);
    EXPECT_TRUE(Prefs::HasKey("TutorBrokeItemComplete"));
    EXPECT_TRUE(Globals::PlaxOpened) << "the tip holds the room";
    // Lifts the tip's hold by hand, so that the last part depends on the number of markers alone.
    Globals::PlaxOpened = false;
    Globals::FreezeCam = 0;

    // One marker is left, which is below the limit of two: five steps add 0.1 to the 10 that stood
    // still.
    engine::UITools::SetActive(Pot(2)->brokenPotGO.Get(), false);
    Steps(5);
    EXPECT_NEAR(repairs->shield_work, 10.1f, 1e-4f);
}

TEST_F(Wear, WhoWearsWhen) {
    // During the tutorial pot 1 rests; pots 2 to 5 wear whenever no dialog is open.
    Globals::TutorialStage = 5;
    Globals::isTutorial = true;
    repairs->pot1_work = repairs->pot2_work = repairs->shield_work = 0;
    Steps(10);
    EXPECT_FLOAT_EQ(repairs->pot1_work, 0);
    // Ten steps of 0.02. The sum gathers float rounding, hence the tolerance.
    EXPECT_NEAR(repairs->pot2_work, 0.2f, 1e-4f);
    EXPECT_FLOAT_EQ(repairs->shield_work, 0) << "equipment rests in the tutorial";
    Globals::isTutorial = false;
    Globals::whaitForTalk = true;
    Steps(10);
    EXPECT_NEAR(repairs->pot2_work, 0.2f, 1e-4f) << "a dialog stops all wear";
    Globals::whaitForTalk = false;
    Globals::TutorialStage = 100;
    Steps(10);
    // Pot 1 stood at 0 through both earlier parts, so 0.2 is just the ten steps since the stage
    // went from 5 to 100.
    EXPECT_NEAR(repairs->pot1_work, 0.2f, 1e-4f);
    // No conditioner bought: it does not wear.
    EXPECT_FALSE(repairs->isCon);
    EXPECT_FLOAT_EQ(repairs->con_work, 0);
}

TEST_F(Wear, APauseSavesEveryTimer) {
    // No step runs in this test, so the values stay exact. They differ from each other, so a timer
    // saved under another's key would show.
    repairs->shield_work = 12.5f;
    repairs->pomp_work[4] = 7.25f;
    repairs->pot5_work = 3.5f;
    engine::World::SendAppPause(true);
    EXPECT_FLOAT_EQ(PrefF(growroom::wearkey::Shield()), 12.5f);
    EXPECT_FLOAT_EQ(PrefF(growroom::wearkey::Pump(4)), 7.25f);
    EXPECT_FLOAT_EQ(PrefF(growroom::wearkey::Pot(5)), 3.5f);
    // Set after the pause, so only the call by name can have written 44.
    repairs->con_work = 44;
    EXPECT_TRUE(repairs->SaveTimerOf("Conditioner"));
    EXPECT_FLOAT_EQ(PrefF(growroom::wearkey::Conditioner()), 44);
    // A name that matches no timer is answered with false.
    EXPECT_FALSE(repairs->SaveTimerOf("Pomp9"));
}

TEST_F(Wear, GoToBrokenAlternatesWithOneBrokenItem) {
    engine::UITools::SetActive(Pot(4)->brokenPotGO.Get(), true);
    auto* follow = repairs->mainCamera->GetComponent<SmoothFollow2D>();
    ASSERT_NE(follow, nullptr);
    for (int press = 0; press < 4; ++press) {
        // Target and flag are reset before each press, so a press that does nothing cannot pass on
        // what the last one left. Presses 0 and 2 move the camera, 1 and 3 do not.
        follow->target = nullptr;
        Globals::SmoothMove = false;
        repairs->GoToBrokenItem();
        const bool moves = press % 2 == 0;
        EXPECT_EQ(follow->target.Get() == Pot(4)->brokenPotGO.Get(), moves) << press;
        EXPECT_EQ(Globals::SmoothMove, moves) << press;
    }
    Globals::PlaxOpened = true;
    // With the counter set to 0, the result does not hang on where the four presses left the
    // alternation; the open window is what stops this one.
    repairs->counter = 0;
    follow->target = nullptr;
    repairs->GoToBrokenItem();
    EXPECT_EQ(follow->target.Get(), nullptr);
}

TEST_F(Wear, BrokenPumpTapOpensNothingAndLeavesTheRoomFree) {
    engine::Object* pump = Pot(2)->gameObject()->FindChild("PompePots2");
    ASSERT_NE(pump, nullptr);
    auto* tap = pump->GetComponent<RepairClick>();
    ASSERT_NE(tap, nullptr);
    // Calls the handler directly, without a press. The pump's name reaches the hub, yet neither
    // flag is raised; whaitForTalk left on here would stop all wear.
    tap->Released();
    EXPECT_EQ(hub->itemName, "PompePots2");
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_FALSE(Globals::whaitForTalk);
}

TEST_F(Wear, BrokenPotTapOpensItsMenuUnlessTheCameraWasDragged) {
    engine::UITools::SetActive(Pot(1)->brokenPotGO.Get(), true);
    auto* tap = Pot(1)->GetComponent<RepairClick>();
    engine::Object* cam = repairs->mainCamera.Get();
    // moved is how far the camera travels between press and release. 1.5 still opens the menu, but
    // not while an object named NewShopScene exists, so the limit is tighter there; 2.5 is too far
    // even without it.
    struct {
        float moved;
        bool shopScene;
        bool opens;
    } cases[] = {{0.5f, false, true}, {1.5f, false, true}, {1.5f, true, false}, {2.5f, false, false}};
    for (auto c : cases) {
        Globals::PlaxOpened = Globals::whaitForTalk = false;
        hub->itemName = "";
        engine::Object* marker = c.shopScene ? engine::World::CreateObject("NewShopScene") : nullptr;
        tap->OnPress(true);
        engine::Vec3 p = cam->position();
        cam->SetPosition({p.x + c.moved, p.y, p.z});
        tap->OnPress(false);
        // Puts the camera back, so the distances of the cases do not add up.
        cam->SetPosition(p);
        EXPECT_EQ(hub->itemName == "Pots1", c.opens) << c.moved << " " << c.shopScene;
        if (marker) engine::World::Destroy(marker);
        Steps(1);
    }
    // A pot that is not broken opens nothing through this tap.
    engine::UITools::SetActive(Pot(1)->brokenPotGO.Get(), false);
    Globals::PlaxOpened = false;
    hub->itemName = "";
    // Without a press there is no drag to measure, so only the missing marker can keep the menu
    // shut.
    tap->Released();
    EXPECT_EQ(hub->itemName, "");
}

// Leaves entering the room to each test, because the saved timers have to be in Prefs before the
// room starts and reads them.
class WearStart : public GrowroomTest {};

TEST_F(WearStart, LegacyLampKeyMovesToLamp0) {
    Globals::curDistrictNum = 1;
    Prefs::SetFloat("ItemLamp(Clone)1", 120);
    EnterRoom(1, 1);
    // The first step makes it 120.02, inside the tolerance, while the key below still holds the
    // 120 written at the start.
    EXPECT_NEAR(repairs->lamp_work[0], 120, 0.05f);  // it has worked the first step since
    EXPECT_FLOAT_EQ(PrefF("lamp0_work1"), 120);
    // With the old key gone, a later start cannot bring 120 back over a newer timer.
    EXPECT_FALSE(Prefs::HasKey("ItemLamp(Clone)1"));
    EXPECT_TRUE(Prefs::HasKey("lamp4_work1")) << "missing lamp timers are written";
    EXPECT_TRUE(Prefs::HasKey("vent_work1"));
    // The two literals join into one key, ItemPot21: pot 2 in district 1.
    EXPECT_FALSE(
        Prefs::HasKey("ItemPot2"
                      "1"))
        << "pot timers are not";
}

TEST_F(WearStart, BrokenTimersBreakAgainOnlyInAContinuedGame) {
    Prefs::SetFloat("shield_work1", 1000);
    Prefs::SetFloat("pomp1_work1", 1000);
    Prefs::SetFloat(
        "ItemPot2"
        "1",
        1000);
    EnterRoom(1, 3);
    Steps(1);
    EXPECT_TRUE(Pot(2)->isCurPotBroken);
    // This fixture adds no RoomItemsClicks, so the log is what shows the pump breaking again in a
    // room without one. The managers' flags are checked only where the handler exists.
    EXPECT_TRUE(engine::Log::Contains("NeedRepair Pomp1"));
    // The equipment breaks through the room items' handler, where the room has one.
    if (engine::World::FindObjectOfType<RoomItemsClicks>()) {
        EXPECT_TRUE(hub->elShieldManager->needRepair);
        EXPECT_TRUE(hub->pompsManager->needRepairArr[1]);
    }

    // A new game (FirstPlay 0) breaks nothing again.
    engine::Prefs::SetInt("FirstPlay", 0);
    Scene("District1");
    // The reload built a new room, so the hub has to be looked up again; the old pointer belongs
    // to the room before.
    hub = engine::World::FindObjectOfType<InfoClickManager>();
    Steps(1);
    EXPECT_FALSE(hub->elShieldManager->needRepair);
}

TEST_F(WearStart, VentilationRollIsRestoredAsBrokenAtTheNextStart) {
    Prefs::SetInt("VentilationLvl1", 3);
    EnterRoom(1, 1);
    Steps(1);
    ASSERT_TRUE(repairs->isVent);
    // One step makes this 380.01 and brings the roll.
    repairs->vent_work = 379.99f;
    engine::Random::Seed(SeedWhoseRoll(true));
    Steps(1);
    EXPECT_FLOAT_EQ(PrefF("vent_work1"), 1000);
    EXPECT_TRUE(hub->smellManager->needRepair);
    // Builds the room anew from Prefs, so the stored 1000 is what carries the broken state over.
    EnterRoom(1, 1);
    Steps(1);
    EXPECT_TRUE(hub->smellManager->needRepair);
}

}  // namespace
