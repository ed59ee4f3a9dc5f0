// The door road's front half: the knock timer, the door taking up a knock, the police
// decision at the door, and the two answers.
#include <string>

#include "growroom/InfoClickManager.h"
#include "growroom/SmellManager.h"
#include "platform/core/random.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/RemoteValues.h"
#include "trade/DoorManager.h"
#include "trade/ReputationController.h"
#include "trade/TheyComeKnocking.h"
#include "trade_fixture.h"

namespace {

// Follows a knock from the timer that raises it to the answer that ends it. The fixture silences
// the timer, so the tests set Globals::DoorKnocking themselves; the door then latches the knock in
// CycleOnce, shows the bubble and the visitor's icon about two seconds later, and waits for
// LetThemIn or GetLost. State passes through the static Globals, the prefs store and the door's
// own fields, so a test that knocks again must clear CycleOnce first. The last two tests check
// that the bubble stays over the icon.
class DoorKnockTest : public TradeTest {
protected:
    void SetUp() override {
        TradeTest::SetUp();
        Room(1);
        door = Find<DoorManager>();
        timer = Find<TheyComeKnocking>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use both
        // pointers unchecked.
        ASSERT_NE(door, nullptr);
        ASSERT_NE(timer, nullptr);
        // The tests raise knocks themselves.
        timer->gameObject()->SetActive(false);
        // Drops a call the timer may already have scheduled and clears its mark, so no second
        // knock mixes with the one a test raises.
        timer->CancelCalls();
        timer->Started = 0;
    }
    // A knock raised and taken up, then its visitor at the door.
    void KnockToTheDoor() {
        Globals::DoorKnocking = 1;
        // Two frames are enough for the door to see the flag; the latch is checked before the
        // longer wait, so a failure tells which half broke.
        Frames(2);
        ASSERT_EQ(door->CycleOnce, 1);
        // Just past the two seconds or so between the knock being taken up and the visitor
        // showing.
        Seconds(2.1);
    }
    DoorManager* door = nullptr;
    TheyComeKnocking* timer = nullptr;
};

TEST_F(DoorKnockTest, TimerRunsOnlyWithoutTutorialAndRaisesTheKnockAfterItsWait) {
    timer->gameObject()->SetActive(true);
    // A tutorial stage other than 100: the timer must not even start, however long the room runs.
    Globals::TutorialStage = 24;
    Seconds(25);
    EXPECT_EQ(timer->Started, 0);
    EXPECT_EQ(Globals::DoorKnocking, 0);

    Globals::TutorialStage = 100;
    // The forced draw becomes the wait in seconds, so it must be set before the frame that starts
    // the timer. After 7.8 seconds the knock is still out, and after 8.2 it has come.
    engine::Random::Force({8.0});
    Frames(1);
    EXPECT_EQ(timer->Started, 1);
    Seconds(7.8);
    EXPECT_EQ(Globals::DoorKnocking, 0);
    Seconds(0.4);
    EXPECT_EQ(Globals::DoorKnocking, 1);
    EXPECT_EQ(timer->Started, 0);
}

TEST_F(DoorKnockTest, PendingKnockWaitsForDialogsAndTheNewspaperTutorial) {
    ASSERT_TRUE(door->moveToDoorBtn);
    Globals::whaitForTalk = true;
    Globals::DoorKnocking = 1;
    Seconds(1);
    // The knock stays pending: DoorKnocking is set, but the open dialog keeps the door from
    // latching it.
    EXPECT_EQ(door->CycleOnce, 0);
    EXPECT_EQ(door->moveToDoorBtn->normalSprite(), "GoToDoorBtn");

    Globals::isTutorial = true;  // a tutorial takes the knock whatever is open
    Frames(2);
    EXPECT_EQ(door->CycleOnce, 1);
    EXPECT_EQ(door->moveToDoorBtn->normalSprite(), "GoToDoorKnockingBtn");
    Seconds(2.1);
    EXPECT_EQ(door->moveToDoorBtn->normalSprite(), "GoToDoorBtn");
    EXPECT_TRUE(door->knockingDoorBubble_GO->activeSelf());
    EXPECT_TRUE(door->imageAtDoor_GO->activeSelf());
    EXPECT_FALSE(door->yesButtonDeathGO->activeSelf());

    // Clearing the latch alone offers the door the knock again, as DoorKnocking is not touched
    // here. With the dialog flag down, newspaper stage 2 is what holds it back.
    door->CycleOnce = 0;
    Globals::whaitForTalk = false;
    Globals::newsPaperTutorialStage = 2;
    Seconds(1);
    EXPECT_EQ(door->CycleOnce, 0);
}

TEST_F(DoorKnockTest, InterestAboveNineteenAlwaysBringsThePolice) {
    auto* rep = Find<ReputationController>();
    ASSERT_NE(rep, nullptr);
    struct Case {
        int interest;
        int smell;
        bool cops;
    } cases[] = {{20, 0, true}, {19, 0, false}, {19, 3, true}, {0, 2, false}};
    for (const Case& c : cases) {
        engine::Prefs::SetInt("CopsInterest", c.interest);
        if (SmellManager* smell =
                door->infoClickManager ? door->infoClickManager->smellManager.Get() : nullptr) {
            smell->nextCalcTime = 1e9f;  // holds the excess the case sets
            smell->deltaSmell = c.smell;
        }
        // Preset to the opposite answer, so a value left from before cannot pass for a decision.
        Globals::cops = !c.cops;
        // The latch of the previous case has to go, as KnockToTheDoor expects this knock to set
        // it.
        door->CycleOnce = 0;
        KnockToTheDoor();
        EXPECT_EQ(Globals::cops, c.cops) << c.interest << " at smell " << c.smell;
        // The shown icon is the drawn person's.
        ASSERT_LT(door->WhichPerson, static_cast<int>(rep->availableCnockIconsList.size()));
        EXPECT_EQ(door->imageAtDoor_SprRend->spriteName,
                  rep->availableCnockIconsList[static_cast<std::size_t>(door->WhichPerson)]);
    }
}

TEST_F(DoorKnockTest, SmellChanceByExcess) {
    SmellManager smell;
    struct Case {
        int delta;
        double draw;
        bool cops;
    } cases[] = {{2, 0, false}, {3, 0, true}, {4, 69, false}, {4, 70, true}, {5, 49, false}, {7, 50, true}};
    for (const Case& c : cases) {
        smell.deltaSmell = c.delta;
        // Forced only where a draw is made; an unused value would be left for the next case.
        if (c.delta > 3) engine::Random::Force({c.draw});
        EXPECT_EQ(smell.GetCopsAppearanceAbility(), c.cops) << c.delta << " " << c.draw;
    }
}

TEST_F(DoorKnockTest, LetThemInHandsTheVisitOnAndIsRefusedWithAPanelOpenButAtStage24) {
    KnockToTheDoor();
    Globals::PlaxOpened = true;
    door->LetThemIn();
    EXPECT_EQ(Globals::ShowCharacter, 0);
    EXPECT_TRUE(door->knockingDoorBubble_GO->activeSelf());

    // The panel is still open here, so the stage alone lets the visit through.
    Globals::TutorialStage = 24;
    // Set by hand, so that WhosIn and the saved pref have a known person to match.
    door->WhichPerson = 1;
    door->LetThemIn();
    EXPECT_EQ(Globals::ShowCharacter, 1);
    EXPECT_EQ(Globals::WhosIn, 1);
    EXPECT_EQ(Pref("WhichPerson"), 1);
    EXPECT_TRUE(Globals::whaitForTalk);
    EXPECT_EQ(Globals::FreezeCam, 1);
    EXPECT_FALSE(door->knockingDoorBubble_GO->activeSelf());
    EXPECT_FALSE(door->imageAtDoor_GO->activeSelf());

    Globals::PlaxOpened = false;
    Globals::TutorialStage = 19;  // the legacy overlay's last stage ends with the first visit
    door->LetThemIn();
    EXPECT_EQ(Globals::TutorialStage, 100);
}

TEST_F(DoorKnockTest, SendingAwayCostsTheShownPersonAndFreesTheDoorAfterTheSign) {
    auto* rep = Find<ReputationController>();
    ASSERT_NE(rep, nullptr);
    const int leaveDoor = RemoteValuesHolder::p_customer_leave_door;
    // A static value shared by all tests, so the old one is kept and put back at the end.
    RemoteValuesHolder::p_customer_leave_door = -3;
    KnockToTheDoor();
    // The person is worked out from the icon before the answer, because GetLost ends with
    // WhichPerson back at 0.
    const std::string icon = door->imageAtDoor_SprRend->spriteName;
    const int person = rep->GetPersonNumByName(icon);
    const int before = rep->GetPeopleReputation(person);

    // An open panel blocks this answer as well: the bubble must stay.
    Globals::PlaxOpened = true;
    door->GetLost();
    EXPECT_TRUE(door->knockingDoorBubble_GO->activeSelf());
    Globals::PlaxOpened = false;

    door->GetLost();
    EXPECT_EQ(rep->GetPeopleReputation(person), before - 3);
    EXPECT_TRUE(door->fingerUpGO->activeSelf());
    EXPECT_FALSE(door->knockingDoorBubble_GO->activeSelf());
    // The sign stays up between 1.0 and 1.3 seconds, and the knock counts as pending until it
    // goes. Only then are the flag, the latch and the person all back at 0, ready for another
    // knock.
    Seconds(1.0);
    EXPECT_EQ(Globals::DoorKnocking, 1);
    Seconds(0.3);
    EXPECT_FALSE(door->fingerUpGO->activeSelf());
    EXPECT_EQ(Globals::DoorKnocking, 0);
    EXPECT_EQ(door->CycleOnce, 0);
    EXPECT_EQ(door->WhichPerson, 0);
    RemoteValuesHolder::p_customer_leave_door = leaveDoor;
}

TEST_F(DoorKnockTest, AKnockWithNobodyAvailableIsDropped) {
    auto* rep = Find<ReputationController>();
    ASSERT_NE(rep, nullptr);
    rep->availablePersonsList.clear();
    rep->availableCnockIconsList.clear();
    // The door still latches this knock, as the helper checks; it is dropped when the visitor is
    // due and the lists turn out empty.
    KnockToTheDoor();
    EXPECT_EQ(Globals::DoorKnocking, 0);
    EXPECT_EQ(door->CycleOnce, 0);
    EXPECT_FALSE(door->knockingDoorBubble_GO->activeSelf());
    door->SmbAtDoor(5);  // an index past the lists is logged, not used
}

TEST_F(DoorKnockTest, TheKnockBubbleFollowsTheDoorIcon) {
    KnockToTheDoor();
    engine::Object* bubble = door->knockingDoorBubble_GO.Get();
    engine::Object* icon = door->imageAtDoor_GO.Get();
    ASSERT_TRUE(bubble->activeInHierarchy());
    const float z = bubble->localPosition.z;
    const engine::Vec3 before = bubble->localPosition;
    icon->localPosition.x += 2;  // two world units to the right
    Frames(1);
    // The expected place comes from the door's own conversion, so this checks the following, not
    // the projection itself.
    const engine::Vec3 at =
        DoorManager::WorldToLocal(bubble, icon->position(), door->main_Cam.Get(), nullptr);
    EXPECT_FLOAT_EQ(bubble->localPosition.x, at.x);
    EXPECT_FLOAT_EQ(bubble->localPosition.y, at.y);
    // Shows that the bubble really moved, which matching the computed place alone would not.
    EXPECT_GT(bubble->localPosition.x, before.x);
    EXPECT_FLOAT_EQ(bubble->localPosition.z, z);
}

// The bubble's place is kept between frames: it still follows the room camera, the UI it
// hangs in, and the icon once it is put at another place of the room.
TEST_F(DoorKnockTest, TheKnockBubbleFollowsTheCameraAndItsParent) {
    KnockToTheDoor();
    engine::Object* bubble = door->knockingDoorBubble_GO.Get();
    engine::Object* icon = door->imageAtDoor_GO.Get();
    engine::Camera* cam = door->main_Cam.Get();
    ASSERT_TRUE(bubble->activeInHierarchy());
    ASSERT_NE(cam, nullptr);
    // Works out the target anew at each call from the icon and camera as they are then; the trace
    // names the step that failed.
    auto expectOverIcon = [&](const char* what) {
        SCOPED_TRACE(what);
        const engine::Vec3 at = DoorManager::WorldToLocal(bubble, icon->position(), cam, nullptr);
        EXPECT_FLOAT_EQ(bubble->localPosition.x, at.x);
        EXPECT_FLOAT_EQ(bubble->localPosition.y, at.y);
    };
    Frames(1);
    expectOverIcon("still");
    const float x = bubble->localPosition.x;
    // A doubled orthographic size halves an object's distance from the screen's centre, so a place
    // kept from the last frame would be wrong.
    cam->orthographicSize *= 2;
    Frames(1);
    expectOverIcon("the camera zoomed out");
    EXPECT_NE(bubble->localPosition.x, x);
    // The bubble's place is counted from its parent, so it has to change for the bubble to stay
    // over an icon that did not move.
    bubble->parent()->localPosition.x += 40;
    Frames(1);
    expectOverIcon("the parent moved");
    // Without a parent the icon's local position is counted from the world's origin, so its place
    // changes by more than the one unit below.
    icon->SetParent(nullptr);
    icon->localPosition.y -= 1;
    Frames(1);
    expectOverIcon("the icon moved out of the room");
    bubble->localPosition = {0, 0, 0};  // put back over the icon at the next frame
    Frames(1);
    expectOverIcon("the bubble moved by hand");
}

}  // namespace
