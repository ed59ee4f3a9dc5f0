// The tutorial's set-up by save, the choice of way, the skip and the finish, and the
// mends that keep a step from stranding the player.
#include <gtest/gtest.h>

#include <utility>

#include "growroom/InGameButtons.h"
#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "growroom/LampsMenuItemsElmnts.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/ui/ui.h"
#include "shell/ChoosePanel.h"
#include "shell/SmoothFollow2D.h"
#include "shell/TextsHolder.h"
#include "tutorial/TutorClickTempComponent.h"
#include "tutorial_fixture.h"

using engine::Prefs;

namespace {
// An empty reference, or an object with neither button type, counts as not usable. So a true
// result also proves that the reference is wired, while a false one does not say whether the
// button is off or absent. An object carrying both components is judged by its UIButton.
bool Usable(const engine::Ref<engine::Object>& o) {
    if (!o) return false;
    if (auto* b = o->GetComponent<engine::UIButton>()) return b->isEnabled;
    if (auto* b = o->GetComponent<engine::Button>()) return b->interactable;
    return false;
}
float CamX(TutorialController* t) {
    return t->mainCam->position().x;
}
// Only x changes; y and z are kept. The camera is put at the exact x at once, which lets a test
// stand right on a threshold instead of waiting for a glide.
void SetCamX(TutorialController* t, float x) {
    engine::Vec3 p = t->mainCam->position();
    p.x = x;
    t->mainCam->SetPosition(p);
}
}  // namespace

// Checks the state right after entering, before any tap: stage 0, camera frozen at x = -30, the
// panel and dark background up, and the room's buttons off.
TEST_F(TutorialTest, NewGameOpensOnTheWelcomeWithTheRoomLocked) {
    EnterNewGame();
    EXPECT_EQ(Globals::TutorialStage, 0);
    EXPECT_TRUE(Globals::isTutorial);
    EXPECT_TRUE(Globals::PlaxOpened);
    EXPECT_EQ(Globals::FreezeCam, 1);
    EXPECT_FLOAT_EQ(CamX(tutor), -30.0f);
    EXPECT_TRUE(tutor->tutorPanel_GO->activeInHierarchy());
    EXPECT_TRUE(tutor->darkBg_GO->activeInHierarchy());
    // Only the first ten characters are compared, so the rest of the label may differ from the
    // source text without failing here.
    EXPECT_EQ(TextOf("tutorTextLbl").substr(0, 10), TextsHolder::tutorialTextStep0.substr(0, 10));
    EXPECT_FALSE(tutor->skipBtn->gameObject()->activeSelf());
    EXPECT_FALSE(tutor->moveBtnLeftGO->activeSelf());
    EXPECT_FALSE(tutor->moveBtnRightGO->activeSelf());
    for (auto* b : {&tutor->settingsBtn, &tutor->reputationBtn, &tutor->stashBtn}) EXPECT_FALSE(Usable(*b));
    // Stray taps: the shop button is off until step 21 points at it.
    EXPECT_FALSE(Usable(tutor->shopBtn_GO));
    // The absence of the key is checked, not its value: merely showing the offer must not count as
    // having completed the tutorial.
    EXPECT_FALSE(Prefs::HasKey("TutorComplete"));
}

// Saves that do not run the guided tutorial: the panel stays hidden and nothing of the
// stock or the equipment is touched.
TEST_F(TutorialTest, SavesThatSkipTheGuidedTutorial) {
    // The middle fields describe the save that is written before entering; writesComplete is what
    // must hold afterwards. District 2 is the one row where entering must leave the TutorComplete
    // key absent.
    struct Case {
        const char* what;
        int district;
        bool complete, itemsShown;
        bool writesComplete;
    } cases[] = {
        {"TutorComplete present", 1, true, false, true},
        {"older overlay's tour shown", 1, false, true, true},
        {"past the first sale, no TutorComplete", 1, false, false, true},
        {"district 2", 2, false, false, false},
    };
    // Each row starts from a cleaned state and enters its own scene, so keys from one row cannot
    // decide the next. The trace names the row in a failure message.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Clean();
        // This has to be set before Enter, which reads FirstPlay to decide whether to mark the
        // topic tips as already seen. Without it the tips could take the panel that must stay
        // hidden.
        Prefs::SetInt("FirstPlay", 1);
        Prefs::SetInt("Cash", 5000);
        // The last digit of these keys is the district: "PompePots12" is pot 1 in district 2,
        // "PompePots11" the same pot in district 1.
        Prefs::SetInt(c.district == 1 ? "Sour Diesel1" : "Sour Diesel2", 3);
        Prefs::SetInt(c.district == 1 ? "Pots1Type1" : "Pots1Type2", 1);
        Prefs::SetInt(c.district == 1 ? "PompePots11" : "PompePots12", 4);
        if (c.complete) Prefs::SetInt("TutorComplete", 1);
        if (c.itemsShown) Prefs::SetInt("ItemsTutorialShown", 1);
        Enter(c.district);
        EXPECT_EQ(Globals::TutorialStage, 100);
        EXPECT_FALSE(Globals::isTutorial);
        EXPECT_FALSE(Globals::PlaxOpened);
        EXPECT_EQ(Globals::FreezeCam, 0);
        EXPECT_FALSE(tutor->tutorPanel_GO->activeInHierarchy());
        EXPECT_EQ(Prefs::HasKey("TutorComplete"), c.writesComplete);
        EXPECT_TRUE(Usable(tutor->shopBtn_GO));
        // A reference that is empty is passed over here, because Usable would report it as false
        // and fail a row over a button the room does not have.
        for (auto* b : {&tutor->settingsBtn, &tutor->reputationBtn, &tutor->stashBtn}) {
            if (*b) {
                EXPECT_TRUE(Usable(*b));
            }
        }
        // The seeded amounts differ from what the skip and the finish write, such as 140 cash, so
        // a starting kit handed out by mistake would show up here.
        EXPECT_EQ(Pref("Cash"), 5000);
        EXPECT_EQ(Pref(c.district == 1 ? "Sour Diesel1" : "Sour Diesel2"), 3);
        EXPECT_EQ(Pref(c.district == 1 ? "PompePots11" : "PompePots12"), 4);
        EXPECT_EQ(Pref(c.district == 1 ? "Pots1Type1" : "Pots1Type2"), 1);
        // Skipping the tutorial by hand writes a licence of 10; a save that never ran the tutorial
        // must not get one.
        EXPECT_FALSE(Prefs::HasKey("License"));
    }
}

// Follows both ways out of the welcome bubble: the choice appears on the first tap, its handlers
// arrive a fixed step later, and the short rules can still lead back into the full tutorial.
TEST_F(TutorialTest, TheChoiceIsAttachedAStepAfterItsTap) {
    EnterNewGame();
    TapNext();
    // The tap that showed the choice did not also start step 1.
    EXPECT_EQ(Globals::TutorialStage, 0);
    EXPECT_TRUE(tutor->skipBtn->gameObject()->activeInHierarchy());
    EXPECT_EQ(TextOf("skipBtnTextLbl"), TextsHolder::startGameText);
    EXPECT_EQ(TextOf("nextBtnTextLbl"), TextsHolder::showTutorialText);
    // The old handler is gone as soon as the choice shows, so a second quick tap cannot show the
    // choice again.
    EXPECT_FALSE(Listed(tutor->nextBtn.Get(), "TutorShowChooseTutWay"));
    Steps(1);
    EXPECT_TRUE(Listed(tutor->nextBtn.Get(), "TutorStep1"));
    EXPECT_TRUE(Listed(tutor->skipBtn.Get(), "TutorShowShortTut"));

    // "Start game" shows the short rules; their second button starts the full tutorial.
    TapObj(tutor->skipBtn->gameObject());
    // Showing the short rules only swaps the bubbles; the stage stays 0 until the player picks one
    // of their two buttons.
    EXPECT_EQ(Globals::TutorialStage, 0);
    EXPECT_TRUE(tutor->shortTutorBubble_GO->activeInHierarchy());
    EXPECT_FALSE(tutor->tutorBubble_GO->activeInHierarchy());
    EXPECT_EQ(TextOf("nextBtnShortTutorTextLbl"), TextsHolder::iWantFullTutorialText);
    TapObj(Any("FullTutorBtn"));
    EXPECT_EQ(Globals::TutorialStage, 1);
    EXPECT_FALSE(tutor->shortTutorBubble_GO->activeInHierarchy());
    EXPECT_TRUE(tutor->tutorBubble_GO->activeInHierarchy());
    EXPECT_FALSE(tutor->darkBg_GO->activeInHierarchy());
    // Step 1 starts the glide to pot place 1, which needs the target and both movement flags. The
    // check comes right after the tap, while the glide is still under way.
    EXPECT_EQ(tutor->smoothFollow->target.Get(), tutor->potPlace1_GO.Get());
    EXPECT_TRUE(Globals::SmoothMove && Globals::moveToTarget);
    EXPECT_TRUE(engine::Log::Contains("TestTutor isTutorial 4: True"));
}

TEST_F(TutorialTest, SkipHandsOverTheStartingKit) {
    // The stash is drawn at random, so twelve fixed seeds sample the range of 5 to 10 while
    // keeping each failure repeatable.
    for (int seed : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        SCOPED_TRACE(seed);
        Clean();
        EnterNewGame();
        // Seeded after the room is entered, so that random draws made while entering do not shift
        // the sequence this seed gives.
        engine::Random::Seed(static_cast<unsigned>(seed));
        // Odd seeds start with no cash and even ones with 5000. Both must end at 140, which shows
        // that the amount is set rather than added to what was there.
        Prefs::SetInt("Cash", seed % 2 ? 0 : 5000);
        // The short rules are opened by a direct call, so the test does not depend on the welcome
        // bubble's taps and their fixed-step delay.
        tutor->TutorShowShortTut();
        TapObj(Any("PlayBtn"));
        const int stash = Pref("Sour Diesel1");
        EXPECT_GE(stash, 5);
        EXPECT_LE(stash, 10);
        EXPECT_EQ(Pref("Cash"), 140);
        EXPECT_EQ(Pref("License"), 10);
        EXPECT_EQ(Pref("Bottles"), 9);
        EXPECT_EQ(Pref("Seed11"), 4);
        EXPECT_EQ(Pref("GlobalPots1"), 5);
        EXPECT_EQ(Pref("Pots11"), 1);
        EXPECT_EQ(Pref("Pots1Type1"), 1);
        // Builds the keys "PompePots11" to "PompePots51", one for each of the district's five
        // pots.
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(Pref(("PompePots" + std::to_string(i) + "1").c_str()), 0);
        EXPECT_EQ(Pref("TutorComplete"), 1);
        EXPECT_EQ(Pref("FirstPlay"), 1);
        EXPECT_EQ(Globals::TutorialStage, 100);
        EXPECT_TRUE(Globals::isSkiped);
        EXPECT_FALSE(Globals::isTutorial || Globals::PlaxOpened);
        EXPECT_FALSE(tutor->tutorPanel_GO->activeInHierarchy());
        EXPECT_TRUE(tutor->moveBtnLeftGO->activeSelf());
        EXPECT_TRUE(Usable(tutor->shopBtn_GO));
        EXPECT_TRUE(Usable(tutor->reputationBtn));
    }
}

// Jumps from step 1 to steps 25 and 30 by direct calls, then taps the real button, since the
// finish must give the same result whatever the steps in between earned.
TEST_F(TutorialTest, FinishWritesItsKeysWhateverWasEarned) {
    for (int cash : {0, 5000}) {
        SCOPED_TRACE(cash);
        Clean();
        EnterNewGame();
        StartFullTutorial();
        Prefs::SetInt("Cash", cash);
        // Pot 3 of district 1 is given a value that the finish has to bring back to 0.
        Prefs::SetInt("PompePots31", 3);
        // Next is on screen from step 25 on.
        tutor->TutorStep25();
        tutor->TutorStep30();
        EXPECT_EQ(TextOf("nextBtnTextLbl"), TextsHolder::startBtnText);
        // Next is armed 0.02 s later, not by the tap that ran step 30.
        EXPECT_FALSE(Listed(tutor->nextBtn.Get(), "FinishTutor"));
        // Three fixed steps are enough to pass the 0.02 s delay before the finish is attached.
        Steps(3);
        // An assertion that ends the test: without the handler the tap would do nothing, and the
        // checks after it would all fail for that one reason.
        ASSERT_TRUE(Listed(tutor->nextBtn.Get(), "FinishTutor"));
        TapNext();
        EXPECT_EQ(Globals::TutorialStage, 100);
        EXPECT_EQ(Pref("Cash"), 140);
        EXPECT_EQ(Pref("TutorComplete"), 1);
        EXPECT_EQ(Pref("ItemsTutorialShown"), 1);
        EXPECT_EQ(Pref("FirstPlay"), 1);
        EXPECT_EQ(Pref("GlobalPots1"), 5);
        EXPECT_EQ(Pref("PompePots31"), 0);
        // The camera must be let go as well as unfrozen; a target left behind could pull it back
        // once movement is switched on again.
        EXPECT_EQ(tutor->smoothFollow->target.Get(), nullptr);
        EXPECT_FALSE(Globals::isTutorial || Globals::PlaxOpened || Globals::SmoothMove);
        EXPECT_TRUE(Usable(tutor->settingsBtn) && Usable(tutor->reputationBtn) && Usable(tutor->stashBtn));
        EXPECT_FALSE(tutor->tutorPanel_GO->activeInHierarchy());
        EXPECT_TRUE(engine::Log::Contains("TutorComplete = 1"));
    }
}

// The trigger is a component that step 1 puts on the pot place. It removes itself on the first
// tap, and the step it starts runs a moment later.
TEST_F(TutorialTest, AClickTriggerFiresOnce) {
    EnterNewGame();
    StartFullTutorial();
    engine::Object* place = tutor->potPlace1_GO.Get();
    ASSERT_NE(place->GetComponent<TutorClickTempComponent>(), nullptr);
    Seconds(1);
    TapObj(place);
    // The component is already gone while its step is still waiting, so another tap inside the
    // delay finds no trigger to start the step twice.
    EXPECT_EQ(place->GetComponent<TutorClickTempComponent>(), nullptr);
    // The body runs 0.04 s after the tap: the pot place's own handler saw stage 1.
    EXPECT_EQ(Globals::TutorialStage, 1);
    Steps(3);
    EXPECT_EQ(Globals::TutorialStage, 2);
    Seconds(1);
    TapObj(place);
    Steps(5);
    // The search text also begins the names of steps 20 to 29, so the count of one holds only
    // because this test stops well before them.
    EXPECT_EQ(engine::Log::Count("TutorStep2"), 1u);
}

// The controller owns the stage: a value written from outside during a step is reverted on the
// next fixed step, here from 4 back to 3.
TEST_F(TutorialTest, TheStageWrittenByTheOlderHooksIsPutBack) {
    EnterNewGame();
    StartFullTutorial();
    tutor->TutorStep3();
    Steps(1);
    // The pot tap of the older overlay turns 3 into 4.
    Globals::TutorialStage = 4;
    Steps(1);
    EXPECT_EQ(Globals::TutorialStage, 3);
    // The log line must appear once, showing that one foreign write leads to one correction.
    EXPECT_EQ(engine::Log::Count("put back to 3"), 1u);
}

// Step 2 runs after the tap but finds nothing to hang its trigger on. Instead of leaving the
// player in a locked room, the controller ends the tutorial and frees everything.
TEST_F(TutorialTest, AStepWithoutItsTargetEndsWithTheRoomFree) {
    EnterNewGame();
    // The police tip of normal play would take the panel once the room is free.
    Prefs::SetInt("TutorCopComplete", 1);
    StartFullTutorial();
    // Pot 1's pot-type menu without its unlock button: step 2 cannot arm.
    tutor->unlockPot1Btn_GO = nullptr;
    TapObj(tutor->potPlace1_GO.Get());
    Seconds(1);
    // The message names the step that could not be armed, so it says TutorStep3 although step 2
    // was the one running.
    EXPECT_TRUE(engine::Log::Contains("TutorStep3: its trigger is missing"));
    EXPECT_EQ(Globals::TutorialStage, 100);
    EXPECT_FALSE(Globals::isTutorial);
    EXPECT_EQ(Globals::FreezeCam, 0);
    EXPECT_EQ(Pref("TutorComplete"), 1);
    // This end marks the tutorial complete but, unlike the skip, hands out no licence.
    EXPECT_FALSE(Prefs::HasKey("License"));
    EXPECT_FALSE(tutor->tutorPanel_GO->activeInHierarchy());
    EXPECT_TRUE(tutor->moveBtnLeftGO->activeSelf());
    // The pot panel's lock of step 1 is undone.
    EXPECT_TRUE(Usable(tutor->powerBtn_GO));
    EXPECT_TRUE(Usable(tutor->shopBtn_GO));
    // Nothing re-asserts the flags afterwards.
    Seconds(1);
    EXPECT_FALSE(Globals::PlaxOpened);
}

TEST_F(TutorialTest, TheCameraTestsAtTheDoor) {
    EnterNewGame();
    StartFullTutorial();
    // Added before step 23, because the camera move leads into stage 24, which goes on by a tap on
    // the visit's Yes.
    AddStandIns();
    tutor->TutorStep23();
    Steps(1);
    // The player has to move the camera personally here, so the freeze and the room lock are
    // lifted and the move buttons and swipe hint appear.
    EXPECT_EQ(Globals::FreezeCam, 0);
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_TRUE(tutor->swipeHandGO->activeInHierarchy());
    EXPECT_TRUE(tutor->moveBtnLeftGO->activeSelf());
    // x = -23 is not past it.
    SetCamX(tutor, -23.0f);
    Steps(1);
    EXPECT_EQ(Globals::TutorialStage, 23);
    SetCamX(tutor, -23.5f);
    Steps(1);
    EXPECT_EQ(Globals::TutorialStage, 24);
    EXPECT_FALSE(tutor->swipeHandGO->activeInHierarchy());
    EXPECT_FALSE(tutor->tutorBubble_GO->activeInHierarchy());
    EXPECT_EQ(Globals::FreezeCam, 0);
    SetCamX(tutor, -33.5f);
    Steps(1);
    EXPECT_EQ(Globals::FreezeCam, 0);
    SetCamX(tutor, -33.6f);
    Steps(1);
    EXPECT_EQ(Globals::FreezeCam, 1);
    EXPECT_TRUE(Globals::PlaxOpened);
}

TEST_F(TutorialTest, TheFirstSaleAlwaysFindsItsStock) {
    // Stock below 5 is raised to 5 and anything higher is kept: 3 becomes 5, 7 stays 7. Only the
    // first element spells out the pair type, from which the braced ones after it take theirs.
    for (auto [before, after] : {std::pair{0, 5}, {3, 5}, {4, 5}, {5, 5}, {7, 7}}) {
        SCOPED_TRACE(before);
        Clean();
        EnterNewGame();
        StartFullTutorial();
        Prefs::SetInt("Sour Diesel1", before);
        tutor->TutorStep23();
        EXPECT_EQ(Pref("Sour Diesel1"), after);
    }
}

TEST_F(TutorialTest, TheBoostStepHandsOverExactlyOneBag) {
    EnterNewGame();
    StartFullTutorial();
    // Starting from 50 tells setting from adding: adding would give 51, and the step must leave 1.
    Prefs::SetInt("Power3", 50);
    tutor->TutorStep17();
    EXPECT_EQ(Pref("Power3"), 1);
    EXPECT_EQ(Globals::TutorialStage, 17);
    // Of the pot's three buttons only the power button stays on, so the bag just handed over is
    // the one thing to use.
    EXPECT_FALSE(Usable(tutor->seedsBtn_GO));
    EXPECT_TRUE(Usable(tutor->powerBtn_GO));
    EXPECT_FALSE(Usable(tutor->potSettingsBtn_GO));
}

TEST_F(TutorialTest, TheLampMenuComesBackOnlyWhereCashAllows) {
    EnterNewGame();
    StartFullTutorial();
    ASSERT_TRUE(tutor->lampsMenuItemsElmnts);
    tutor->tempBtnsStateList.clear();
    // The second entry is used as a row other than the lamp being taught. It is made active below
    // before step 4 runs, so that the step has it to lock.
    engine::Object* rowUnlock = tutor->lampsMenuItemsElmnts->unlockBtnGOArr[1].Get();
    ASSERT_NE(rowUnlock, nullptr);
    ASSERT_EQ(rowUnlock->name, "UnlockLampButton");
    rowUnlock->SetActive(true);
    tutor->TutorStep4();
    Steps(10);
    // During the step only lamp 1's own unlock button may respond; the other row is locked even
    // though it is showing.
    EXPECT_FALSE(Usable(rowUnlock));
    EXPECT_TRUE(Usable(tutor->unlockLamp1Btn));
    // The price is looked up by the name of the row, which is the button's parent, not by the
    // button itself.
    const int price = tutor->lampsManager->GetUnlockLampPriceByName(rowUnlock->parent()->name);
    // One below the price keeps the button off and the exact price turns it on. The second call
    // succeeds after the first refused, so a refusal must not lose the record of which buttons to
    // bring back.
    Prefs::SetInt("Cash", price - 1);
    tutor->ReactivateLamp1MenuBtns();
    EXPECT_FALSE(Usable(rowUnlock));
    Prefs::SetInt("Cash", price);
    tutor->ReactivateLamp1MenuBtns();
    EXPECT_TRUE(Usable(rowUnlock));
}

// The door end of the run on stand-ins for the licence button and the visit's Yes: the
// shop button at 21, the licence at 22, the camera at 23, the sale at 24, then Next alone.
TEST_F(TutorialTest, TheRunFromTheShopToTheEndTakesOneTapPerStep) {
    EnterNewGame();
    StartFullTutorial();
    AddStandIns();
    engine::Object* licence = tutor->shopLicense10Btn_GO.Get();
    engine::Object* yes = tutor->yesCustBubbleBtn.Get();
    // Starts below the five needed for the sale, so step 23 has to top it up on the way; the check
    // for 5 comes after the licence tap.
    Prefs::SetInt("Sour Diesel1", 3);

    tutor->TutorStep21();
    EXPECT_TRUE(Usable(tutor->shopBtn_GO));
    TapObj(tutor->shopBtn_GO.Get());
    // The shop opened at stage 21; the step runs 0.1 s later.
    EXPECT_EQ(Globals::TutorialStage, 21);
    Seconds(0.2);
    EXPECT_EQ(Globals::TutorialStage, 22);
    // The shop cannot be closed while the licence is the thing to buy; the button comes back at
    // step 23.
    EXPECT_FALSE(Usable(tutor->closeShopPanelBtn));

    TapObj(licence);
    // Unlike the shop button, the licence moves the stage on within the tap itself, with no
    // waiting in between.
    EXPECT_EQ(Globals::TutorialStage, 23);
    EXPECT_EQ(Globals::DoorKnocking, 1);
    EXPECT_EQ(Pref("Sour Diesel1"), 5);
    EXPECT_TRUE(Usable(tutor->closeShopPanelBtn));
    Steps(2);
    EXPECT_FALSE(tutor->choosePanel->newShopSceneGO->activeInHierarchy());

    // Past the door limit of -23 but short of -33.5, so the stage moves on without the camera
    // being frozen by the second limit.
    SetCamX(tutor, -25.0f);
    Steps(1);
    EXPECT_EQ(Globals::TutorialStage, 24);
    // Refusing is switched off during the sale, which leaves Yes as the only way on; it is given
    // back at step 25.
    EXPECT_FALSE(Usable(tutor->noCustBubbleBtn));

    TapObj(yes);
    EXPECT_EQ(Globals::TutorialStage, 25);
    EXPECT_TRUE(Usable(tutor->noCustBubbleBtn));
    EXPECT_TRUE(tutor->tutorBubble_GO->activeInHierarchy());
    EXPECT_TRUE(tutor->rastaman_GO->activeInHierarchy());
    EXPECT_FALSE(Globals::SmoothMove || Globals::moveToTarget);
    // The hand gets its target after a short delay, so its position is read only after this wait.
    Seconds(0.3);
    EXPECT_EQ(tutor->handTarget(), tutor->reputationBtn.Get());
    // The hand points at the reputation button, which stays off until the finish.
    EXPECT_FALSE(Usable(tutor->reputationBtn));

    // Steps 25 and 26 accept a tap at once. From step 27 Next is armed again after a delay, which
    // is why the later taps each wait 0.2 s.
    TapNext();
    EXPECT_EQ(Globals::TutorialStage, 26);
    TapNext();
    EXPECT_EQ(Globals::TutorialStage, 27);
    // The camera is already there within the tap's two frames, so it is placed at pot 1 rather
    // than gliding to it. Step 28 places it at the table and step 29 back at pot 1.
    EXPECT_FLOAT_EQ(CamX(tutor), tutor->pot1_GO->position().x);
    // Re-armed 0.1 s later: a tap at once does nothing.
    TapNext();
    EXPECT_EQ(Globals::TutorialStage, 27);
    Seconds(0.2);
    TapNext();
    EXPECT_EQ(Globals::TutorialStage, 28);
    EXPECT_FLOAT_EQ(CamX(tutor), tutor->tableGO->position().x);
    Seconds(0.2);
    TapNext();
    EXPECT_EQ(Globals::TutorialStage, 29);
    EXPECT_FLOAT_EQ(CamX(tutor), tutor->pot1_GO->position().x);
    Seconds(0.2);
    TapNext();
    EXPECT_EQ(Globals::TutorialStage, 30);
    EXPECT_EQ(TextOf("nextBtnTextLbl"), TextsHolder::startBtnText);
    Seconds(0.2);
    TapNext();
    EXPECT_EQ(Globals::TutorialStage, 100);
    EXPECT_EQ(Pref("Cash"), 140);
    EXPECT_TRUE(Usable(tutor->reputationBtn));
}

// Every step target the room has built is wired into the controller.
TEST_F(TutorialTest, TheSceneWiresEveryStepTarget) {
    EnterNewGame();
    // Pairs each field's name with its address, so that a failure can print which reference is
    // empty. A new step target needs a row here to be covered.
    const std::pair<const char*, engine::Ref<engine::Object>*> refs[] = {
        {"pot1_GO", &tutor->pot1_GO},
        {"potPlace1_GO", &tutor->potPlace1_GO},
        {"unlockPot1Btn_GO", &tutor->unlockPot1Btn_GO},
        {"closePot1MenuBtn_GO", &tutor->closePot1MenuBtn_GO},
        {"lamp1_TutorTarget", &tutor->lamp1_TutorTarget},
        {"lamp1_Sprite", &tutor->lamp1_Sprite},
        {"unlockLamp1Btn", &tutor->unlockLamp1Btn},
        {"closeLamp1MenuBtn", &tutor->closeLamp1MenuBtn},
        {"temperScaleUI_GO", &tutor->temperScaleUI_GO},
        {"seedsBtn_GO", &tutor->seedsBtn_GO},
        {"powerBtn_GO", &tutor->powerBtn_GO},
        {"potSettingsBtn_GO", &tutor->potSettingsBtn_GO},
        {"shopSourDeiselBtn_GO", &tutor->shopSourDeiselBtn_GO},
        {"closeShopPanelBtn", &tutor->closeShopPanelBtn},
        {"shopWater10Btn_GO", &tutor->shopWater10Btn_GO},
        {"shopWaterPanelBtn_GO", &tutor->shopWaterPanelBtn_GO},
        {"SD_seedBtn_GO", &tutor->SD_seedBtn_GO},
        {"backSeedsMenuBtn", &tutor->backSeedsMenuBtn},
        {"smellScaleIconTarget", &tutor->smellScaleIconTarget},
        {"potMenuPanel", &tutor->potMenuPanel},
        {"instGrowMenuBtn", &tutor->instGrowMenuBtn},
        {"plant1GO", &tutor->plant1GO},
        {"shopBtn_GO", &tutor->shopBtn_GO},
        {"swipeHandGO", &tutor->swipeHandGO},
        {"characterContainerGO", &tutor->characterContainerGO},
        {"pomp1GO", &tutor->pomp1GO},
        {"elShieldGO", &tutor->elShieldGO},
        {"tableGO", &tutor->tableGO},
        {"energyScaleTargetGO", &tutor->energyScaleTargetGO},
        {"copsInterestScale_GO", &tutor->copsInterestScale_GO},
        {"moveBtnLeftGO", &tutor->moveBtnLeftGO},
        {"moveBtnRightGO", &tutor->moveBtnRightGO},
        {"settingsBtn", &tutor->settingsBtn},
        {"reputationBtn", &tutor->reputationBtn},
        {"stashBtn", &tutor->stashBtn},
        {"mainCam", &tutor->mainCam},
        {"tutorPanel_GO", &tutor->tutorPanel_GO},
        {"tutorBubble_GO", &tutor->tutorBubble_GO},
        {"shortTutorBubble_GO", &tutor->shortTutorBubble_GO},
        {"rastaman_GO", &tutor->rastaman_GO},
        {"hand_GO", &tutor->hand_GO},
        {"darkBg_GO", &tutor->darkBg_GO},
        {"leftAnchor_T", &tutor->leftAnchor_T},
        {"rightAnchor_T", &tutor->rightAnchor_T},
        {"newsPaper_GO", &tutor->newsPaper_GO},
    };
    // Expectations rather than assertions, so one run lists all the unwired targets instead of
    // stopping at the first.
    for (const auto& [name, ref] : refs) EXPECT_TRUE(*ref) << name;
    // For the lists only emptiness is checked; a list that has lost some of its buttons would
    // still pass.
    EXPECT_FALSE(tutor->seedsBtnsForDeactArr.empty());
    EXPECT_FALSE(tutor->shopSeedsBtnsForDeactArr.empty());
    EXPECT_FALSE(tutor->shopWaterBtnsForDeactArr.empty());
    EXPECT_FALSE(tutor->fertilizeBtnssForDeactArr.empty());
    // The helper components are tested as one condition, so a failure here does not tell which of
    // them is not wired.
    EXPECT_TRUE(tutor->smoothFollow && tutor->lampsManager && tutor->lampsMenuItemsElmnts &&
                tutor->choosePanel && tutor->inGameButtons && tutor->infoClickManager);
    // The controller's object stands outside the panel, so its routines outlive a hidden panel.
    EXPECT_FALSE(tutor->gameObject()->IsChildOf(tutor->tutorPanel_GO.Get()));
    // The hand's picture takes no taps.
    EXPECT_EQ(tutor->hand_GO->GetComponentInChildren<engine::BoxCollider>(true), nullptr);
    // Pot 1's scissors stand on pot 1.
    EXPECT_EQ(tutor->plant1GO->parent(), tutor->pot1_GO->parent());
}
