// The older overlay in its test scene: the scene start, the first-run reactions, the
// equipment tour, the police tip, the skip, the dialogs' hold and the newspaper track.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "growroom/InfoClickManager.h"
#include "growroom/SeedsPanelManager.h"
#include "growroom/WaterPanelManager.h"
#include "overlay_fixture.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/media/animation.h"
#include "platform/ui/button.h"
#include "shell/SmoothFollow2D.h"
#include "trade/QuestGenerator.h"

using engine::Prefs;

namespace {
// Reads the whole file in one go through its stream buffer. A file that cannot be opened gives an
// empty string, so a caller's search of the result fails its check and nothing crashes.
std::string FileText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}
}  // namespace

// Pins the count and a few spots that tidying would change: the leading space of text 7, the
// double space in text 1, the spelling in text 31 and the curly quotes in text 33. The size is
// asserted first because the highest index read below is 36.
TEST_F(OverlayTest, TextsAreKeptToTheLetter) {
    const auto& t = TutorialManager::Texts();
    ASSERT_EQ(t.size(), 37u);
    EXPECT_EQ(t[7].front(), ' ');
    EXPECT_NE(t[1].find("</color> -  my hand"), std::string::npos);
    EXPECT_NE(t[12].find("\"Instant Grow Bag\""), std::string::npos);
    EXPECT_NE(t[31].find("you grabed the attention"), std::string::npos);
    EXPECT_NE(t[33].find("\u201cAdd Contact\u201d"), std::string::npos);
    EXPECT_EQ(t[36], "Great, now repeat it 100 times and we are going to be rich!");
}

// The drawn lines of every text fit the bubble and hold the same words in the same order.
TEST_F(OverlayTest, BubbleLinesKeepTheWordsAndFitTheBubble) {
    // Splits on whitespace, so a line break put in place of a space leaves the list equal, while a
    // lost, added or reordered word changes it.
    auto words = [](const std::string& t) {
        std::vector<std::string> out;
        std::stringstream in(t);
        for (std::string w; in >> w;) out.push_back(w);
        return out;
    };
    for (const std::string& text : TutorialManager::Texts()) {
        const std::string lines = TutorialManager::BubbleLines(text);
        EXPECT_EQ(words(lines), words(text)) << text;
        std::stringstream in(lines);
        for (std::string line; std::getline(in, line);) {
            std::string visible;
            for (std::size_t i = 0; i < line.size(); ++i) {
                // A colour tag takes no width: i jumps to the '>' and the loop's own ++i steps
                // past it, so "<b>Hi</b>" counts as 2. A '<' with no '>' after it on the same line
                // is counted like other characters.
                if (line[i] == '<' && line.find('>', i) != std::string::npos) {
                    i = line.find('>', i);
                    continue;
                }
                // Counts characters, not bytes: UTF-8 continuation bytes have the form 10xxxxxx
                // and are passed over. A curly quote is stored as E2 80 9C, and E2 alone adds an
                // 'x', so it counts as 1 against the limit of 52.
                if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) visible += 'x';
            }
            EXPECT_LE(visible.size(), 52u) << line;
        }
    }
}

// Covers stages 0 and 1, which the table of the next test leaves out. Stage 1 is reached through
// the real button, so the button's wiring is tested along with the reaction.
TEST_F(OverlayTest, NewGameOpensOnTheWelcomeAndNextGoesToStageOne) {
    EnterOverlay(false);
    EXPECT_EQ(Globals::TutorialStage, 0);
    EXPECT_EQ(LeftText(), Text(0));
    EXPECT_TRUE(overlay->Hand->GetComponent<engine::Animation>()->IsPlaying("Hand1"));
    EXPECT_FALSE(TutorialManager::guideStageChange);
    EXPECT_TRUE(On(overlay->BubbleLeft));
    EXPECT_FALSE(On(overlay->BubbleRight));
    // The guide holds the camera and the shop and settings buttons.
    EXPECT_EQ(Globals::FreezeCam, 1);
    EXPECT_FALSE(overlay->ShopButton->isEnabled);
    EXPECT_FALSE(overlay->SettingsButton->isEnabled);

    Tap("TutorialManager/NextBtn");
    EXPECT_EQ(Globals::TutorialStage, 1);
    EXPECT_EQ(LeftText(), Text(1));
    EXPECT_FALSE(On(overlay->NextBtn));
    EXPECT_FALSE(On(overlay->SkipBtn));
    EXPECT_TRUE(On(overlay->Hand));
}

// Each first-run stage reacts once to the flag, with its bubble and its text.
TEST_F(OverlayTest, FirstRunStagesReactOnceWithTheirText) {
    EnterOverlay(false);
    Seconds(1);
    struct Case {
        int stage;
        bool left;
        int text;
    };
    // Each row gives the stage, whether the left bubble speaks, and the text's index, which equals
    // the stage number in all of these rows. Stage 17 is left out because it does not clear the
    // flag, and the loop expects it cleared.
    const Case cases[] = {{2, false, 2},   {3, true, 3},   {4, true, 4},   {5, false, 5},   {6, false, 6},
                          {7, false, 7},   {8, true, 8},   {9, true, 9},   {10, false, 10}, {11, true, 11},
                          {12, true, 12},  {13, true, 13}, {14, true, 14}, {15, true, 15},  {16, false, 16},
                          {18, false, 18}, {19, false, 19}};
    for (const Case& c : cases) {
        Raise(c.stage);
        EXPECT_FALSE(TutorialManager::guideStageChange) << c.stage;
        EXPECT_EQ(c.left ? LeftText() : RightText(), Text(c.text)) << c.stage;
        // Without the flag the stage does nothing more.
        const float z = overlay->Hand->localEulerAngles.z;
        // The hand's angle is the witness here: a reaction that ran again without the flag and
        // turned the hand would show up as a changed z.
        Frames(2);
        EXPECT_FLOAT_EQ(overlay->Hand->localEulerAngles.z, z) << c.stage;
        // Gives the delayed parts of this stage time to play out before the next stage is raised
        // over them.
        Seconds(0.7);
    }
    EXPECT_EQ(Prefs::GetInt("Power3", 0), 1);  // stage 12's bag
    EXPECT_EQ(Globals::DoorKnocking, 1);       // stage 19
    // Stage 17 has no reaction: the flag stays for the shop button.
    Raise(17);
    // Raise has already run a frame, in which the stages of the table clear the flag, so finding
    // it still set shows that nothing answered stage 17.
    EXPECT_TRUE(TutorialManager::guideStageChange);
}

TEST_F(OverlayTest, DoorMoveEndsTheOverlayOnceTheCameraReachesTheDoor) {
    EnterOverlay(false);
    Raise(19);
    // The hand's Hand10 clip is expected after this wait. The overlay must still be active then,
    // which shows that the camera's position ends it and not the passing of time.
    Seconds(1.4);
    EXPECT_TRUE(overlay->Hand->GetComponent<engine::Animation>()->IsPlaying("Hand10"));
    EXPECT_TRUE(overlay->gameObject()->activeSelf());
    engine::Vec3 p = overlay->mainCamera->position();
    // Moves x alone, so the camera keeps its height and depth while it is put at the door.
    p.x = -31;
    overlay->mainCamera->SetPosition(p);
    Frames(2);
    EXPECT_TRUE(Globals::moveToTarget);
    EXPECT_FALSE(overlay->gameObject()->activeSelf());
}

// A continued save that has not seen the tour: 4, 8, 9, 10, 11, 12, then 13 reloads
// District1 without the tour.
TEST_F(OverlayTest, EquipmentTourRunsToItsEndAndReloads) {
    // With FirstPlay at 1 and ItemsTutorialShown at 0 the scene start itself picks the tour at
    // stage 4; the test raises nothing.
    EnterOverlay(true, false);
    EXPECT_EQ(Globals::brokenPotAndPoliceStage, 4);
    Frames(1);
    EXPECT_EQ(RightText(), Text(22));
    EXPECT_TRUE(Globals::isTutorial);
    EXPECT_TRUE(Globals::whaitForTalk);
    auto* follow = overlay->mainCamera->GetComponent<SmoothFollow2D>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->target.Get(), overlay->conditionerGO.Get());
    // Without this check the comparison above would also pass if both pointers were null.
    ASSERT_NE(overlay->conditionerGO.Get(), nullptr);
    Seconds(0.6);
    EXPECT_TRUE(On(overlay->BubbleRight));
    EXPECT_TRUE(On(overlay->NextBtn2));

    // Pairs of stage and text index. The tour goes from 4 straight to 8, and from there both
    // numbers rise by one per step.
    const std::pair<int, int> steps[] = {{8, 26}, {9, 27}, {10, 28}, {11, 29}, {12, 30}};
    for (auto [stage, text] : steps) {
        // Next writes the new stage at once, but the text changes when the overlay answers in the
        // following frame, hence the check of the stage before Frames and of the text after it.
        overlay->Next();
        EXPECT_EQ(Globals::brokenPotAndPoliceStage, stage);
        Frames(1);
        EXPECT_EQ(stage == 9 ? LeftText() : RightText(), Text(text)) << stage;
        Seconds(0.7);
    }
    EXPECT_EQ(Globals::brokenPotAndPoliceStage, 12);
    EXPECT_EQ(overlay->NextBtn2->GetComponentInChildren<engine::TextWidget>(true)->text, "Start");
    // The save key and the two flags are written inside this call, so they are checked before a
    // frame runs. The reload needs frames; after it the test reads the world and the globals and
    // leaves the overlay pointer alone.
    overlay->Next();
    EXPECT_EQ(Prefs::GetInt("ItemsTutorialShown", 0), 1);
    EXPECT_FALSE(Globals::isTutorial);
    EXPECT_FALSE(Globals::whaitForTalk);
    Frames(2);
    EXPECT_EQ(engine::World::ActiveSceneName(), "District1");
    EXPECT_EQ(Globals::brokenPotAndPoliceStage, 13);
}

TEST_F(OverlayTest, PoliceTipShowsOnceAndItsNextClosesItForGood) {
    EnterOverlay(true);
    // EnterOverlay marks the tip as seen to keep the gauge quiet during the start, so the key has
    // to be reset after it, not before.
    Prefs::SetInt("PoliceTutorialShown", 0);
    RaiseTour(14);
    EXPECT_EQ(RightText(), Text(31));
    EXPECT_TRUE(Globals::isTutorial);
    Seconds(0.6);
    EXPECT_TRUE(On(overlay->BubbleRight));
    overlay->Next();
    EXPECT_EQ(Prefs::GetInt("PoliceTutorialShown", 0), 1);
    EXPECT_EQ(Globals::brokenPotAndPoliceStage, 15);
    EXPECT_TRUE(overlay->isLastTutorShowed);
    EXPECT_FALSE(Globals::isTutorial);
    // The bubble is not hidden within Next itself; the log line and the hidden bubble are looked
    // for after a short wait.
    Seconds(0.2);
    EXPECT_TRUE(engine::Log::Contains("HideTutorial lenght: "));
    EXPECT_FALSE(On(overlay->BubbleRight));
    // Raised again (an old hook): the overlay stays closed.
    overlay->label1->text = "";
    RaiseTour(14);
    // The label was blanked before the second raise because text 31 would otherwise still be in it
    // from the first showing, and a repeat could not be told from a leftover.
    EXPECT_EQ(RightText(), "");
}

// A police tip left at 15 by an earlier scene is closed without a word.
TEST_F(OverlayTest, PoliceTipLeftOpenIsDeactivatedOnce) {
    // The stage is set directly, without RaiseTour, so the closing has to happen with no change
    // flag raised by the test.
    EnterOverlay(true);
    Globals::brokenPotAndPoliceStage = 15;
    Seconds(0.7);
    EXPECT_TRUE(overlay->isLastTutorShowed);
    // The 0.7 s spans many frames, so an exact count of 1 shows that the closing does not repeat
    // from frame to frame.
    EXPECT_EQ(engine::Log::Count("police tutorial deactivator"), 1u);
}

TEST_F(OverlayTest, SkipWritesTheEndStateKeepsCashAndReloads) {
    EnterOverlay(false);
    Prefs::SetInt("Cash", 123);
    // Fixes the random draw, which makes the Sour Diesel1 amount below predictable: the forced 7
    // is the 7 expected there.
    engine::Random::Force({7});
    overlay->SkipTutorial();
    EXPECT_EQ(Prefs::GetInt("ItemsTutorialShown", 0), 1);
    EXPECT_EQ(Prefs::GetInt("FirstPlay", 0), 1);
    EXPECT_EQ(Globals::TutorialStage, 100);
    EXPECT_EQ(Prefs::GetInt("License", 0), 10);
    EXPECT_EQ(Prefs::GetInt("GlobalPots1", 0), 5);
    EXPECT_EQ(Prefs::GetInt("Seed11", 0), 4);
    EXPECT_EQ(Prefs::GetInt("Bottles", 0), 9);
    EXPECT_EQ(Prefs::GetInt("Sour Diesel1", 0), 7);
    // The default of -1 tells a key that was written as 0 from one that was never written; a
    // default of 0 would accept both.
    for (const char* k : {"Pots11", "Pots1Type1", "Pots1", "PompePots11", "PompePots51"})
        EXPECT_EQ(Prefs::GetInt(k, -1), 0) << k;
    EXPECT_TRUE(Prefs::HasKey("CameraXPos_Distr1"));
    EXPECT_EQ(Prefs::GetInt("Cash", 0), 123);
    Frames(2);
    EXPECT_EQ(engine::World::ActiveSceneName(), "District1");
}

// In normal play any dialog holding whaitForTalk freezes the camera and the two buttons.
TEST_F(OverlayTest, DialogHoldsCameraAndButtonsInNormalPlay) {
    // Sets up normal play by hand: the tour is at its end stage and the flags are cleared, so the
    // freeze checked later can come from whaitForTalk and not from the start of the scene.
    EnterOverlay(true);
    Globals::brokenPotAndPoliceStage = 13;
    Globals::isTutorial = false;
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
    Frames(1);
    EXPECT_TRUE(overlay->ShopButton->isEnabled);
    EXPECT_TRUE(overlay->SettingsButton->isEnabled);
    EXPECT_TRUE(On(overlay->CloseFirstMenu));
    Globals::whaitForTalk = true;
    Frames(1);
    EXPECT_EQ(Globals::FreezeCam, 1);
    EXPECT_FALSE(overlay->ShopButton->isEnabled);
    EXPECT_FALSE(overlay->SettingsButton->isEnabled);
}

TEST_F(OverlayTest, NewspaperTrackRunsAndItsEndFreesThePlayer) {
    EnterOverlay(true);
    Globals::brokenPotAndPoliceStage = 13;
    // Starts below the 5 that the ad asks for. By stage 2 the amount has gone from 2 to 5,
    // matching the ad's needCount, so the player can fill the order.
    Prefs::SetInt("Sour Diesel1", 2);
    overlay->MoveNewspaperAnimToNextStage();
    EXPECT_EQ(Prefs::GetInt("NewspaperTutorStage", 0), 1);
    Frames(1);
    EXPECT_EQ(LeftText(), Text(32));
    EXPECT_FALSE(overlay->allowNextStepNewspaperTutor);
    EXPECT_TRUE(Globals::isTutorial);

    // Advances the track although allowNextStepNewspaperTutor was just seen to be false: a direct
    // call is not held back by that flag.
    overlay->MoveNewspaperAnimToNextStage();
    Frames(1);
    EXPECT_EQ(LeftText(), Text(33));
    EXPECT_EQ(Prefs::GetInt("Sour Diesel1", 0), 5);
    const std::string ad = FileText(dir_ / "questData4.xml");
    EXPECT_NE(ad.find("Manson Pharmacy"), std::string::npos) << ad;
    EXPECT_NE(ad.find("<needCount>5</needCount>"), std::string::npos) << ad;
    Seconds(0.3);
    // Asserted before the two lookups below, which would read out of range on a shorter list.
    ASSERT_EQ(overlay->questGenerators.size(), 8u);
    EXPECT_FALSE(overlay->questGenerators[0]->myUIButton->isEnabled);
    EXPECT_TRUE(overlay->questGenerators[3]->myUIButton->isEnabled);

    // The knock bubble, shown when stage 3 comes, is hidden and given back at the end.
    overlay->mainKnockingContainer->SetActive(true);
    overlay->MoveNewspaperAnimToNextStage();
    Frames(1);
    EXPECT_EQ(RightText(), Text(34));
    EXPECT_FALSE(overlay->mainKnockingContainer->activeSelf());
    // Stage 4 is checked by its number alone; the text is compared once stage 5 has been reached.
    for (int stage : {4, 5}) {
        overlay->MoveNewspaperAnimToNextStage();
        Frames(1);
        EXPECT_EQ(Globals::newsPaperTutorialStage, stage);
    }
    EXPECT_EQ(RightText(), Text(35));
    // The call after stage 5 wraps up the track: -1 goes to both the global and the save, and the
    // knock bubble is back at once. The tutorial flags and the camera are let go in the next
    // frame.
    overlay->MoveNewspaperAnimToNextStage();
    EXPECT_EQ(Globals::newsPaperTutorialStage, -1);
    EXPECT_EQ(Prefs::GetInt("NewspaperTutorStage", 0), -1);
    EXPECT_TRUE(overlay->mainKnockingContainer->activeSelf());
    Frames(1);
    EXPECT_FALSE(Globals::isTutorial);
    EXPECT_FALSE(Globals::whaitForTalk);
    EXPECT_EQ(Globals::FreezeCam, 0);
}

// A name or clip the room lacks skips that action with one log line.
TEST_F(OverlayTest, MissingNameOrClipSkipsTheActionWithALogLine) {
    EnterOverlay(false);
    engine::Object* bag = engine::World::Find("PowerBag3");
    // Switching the bag off is enough to make the overlay's lookup by name miss it, so the object
    // need not be destroyed.
    if (bag) bag->SetActive(false);
    const float x = overlay->Hand->position().x;
    Raise(14);
    EXPECT_TRUE(engine::Log::Contains("no object named PowerBag3"));
    EXPECT_FLOAT_EQ(overlay->Hand->position().x, x);
    // Stage 15 then has no clip to play, yet its text must still appear: the missing action is
    // dropped and the rest of the reaction goes on.
    overlay->Hand->GetComponent<engine::Animation>()->clips.clear();
    Raise(15);
    EXPECT_TRUE(engine::Log::Contains("the hand has no clip Hand8"));
    EXPECT_EQ(LeftText(), Text(15));
}

TEST_F(OverlayTest, SceneHoldsEveryNameTheOverlayLooksUp) {
    EnterOverlay(false);
    for (const char* n : {"YesButton1", "BuyWithCashSeed", "BuyWithCashWater", "BuyWithCashLicense",
                          "SeedsPotPanel", "WaterPotPanel", "Power", "PowerBag3", "PompePots1", "HandMove",
                          "LampTutorTarget", "SelectPanelManager", "Reloader"})
        EXPECT_NE(Any(n), nullptr) << n;
    int tagged = 0;
    for (engine::Object* o : engine::World::Objects()) tagged += o->tag == "Tutorial";
    // The count is exact, so a stray object carrying the tag fails the test just as a missing one
    // does.
    EXPECT_EQ(tagged, 7);  // two bubbles, three buttons, two hands
}

// The shop's hooks drive the overlay: each buy moves the first-run stage and the overlay
// answers it once.
TEST_F(OverlayTest, ShopHooksMoveTheStageAndTheOverlayAnswersOnce) {
    EnterOverlay(false);
    Prefs::SetInt("Cash", 10000);
    // Set without raising the flag, so that the overlay's answer below can be traced to the
    // purchase.
    Globals::TutorialStage = 4;
    engine::Bindings::Invoke(*engine::World::FindObjectOfType<SeedsPanelManager>(), "BuySeeds1");
    // A seed purchase at stage 4 lands on 6, passing over 5; the water purchase further down moves
    // from 7 to 8.
    EXPECT_EQ(Globals::TutorialStage, 6);
    Frames(1);
    EXPECT_FALSE(TutorialManager::guideStageChange);
    EXPECT_EQ(RightText(), Text(6));

    Globals::TutorialStage = 7;
    engine::Bindings::Invoke(*engine::World::FindObjectOfType<WaterPanelManager>(), "PurchaseBottles10");
    EXPECT_EQ(Globals::TutorialStage, 8);
    Frames(1);
    EXPECT_EQ(LeftText(), Text(8));
    // The text is in the label a frame after the purchase, but the bubbles are checked after a
    // delay. Stage 6 spoke on the right and stage 8 speaks on the left, so the right one must be
    // gone by then.
    Seconds(0.6);
    EXPECT_TRUE(On(overlay->BubbleLeft));
    EXPECT_FALSE(On(overlay->BubbleRight));
}
