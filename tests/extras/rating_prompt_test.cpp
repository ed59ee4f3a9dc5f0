// The rating prompt: the count of play after the tutorial, the calm moment it waits for,
// the show with the game standing still, the panel's buttons, and the count kept across
// the map, a pause and a quit.
#include <string>

#include "extras/Review.h"
#include "platform/services/service_settings.h"
#include "services_fixture.h"

namespace {

using engine::Prefs;

// Drives the rating prompt in a loaded room by writing its count by hand and letting game time
// run, so the 360 seconds it waits for needn't be played through. Enter has to come first: it
// looks up the Review object that the cases then read and change directly. At 360 the prompt
// either sets itself back to 340, if the newspaper is open, or shows its panel and marks the count
// with 500. The stored count and the pressed key carry that state from one room to the next.
class RatingTest : public ExtrasServicesTest {
protected:
    // A failed assertion in here leaves only this helper, not the test that called it.
    void Enter() {
        EnterRoom(1);
        review = engine::World::FindObjectOfType<Review>();
        ASSERT_NE(review, nullptr);
        ASSERT_NE(review->ReviewPanel.Get(), nullptr);
        // The room's own dialogs stay out of the way.
        Globals::whaitForTalk = false;
        Globals::PlaxOpened = false;
        Globals::isTutorial = false;
    }
    bool PanelShown() const { return review->ReviewPanel->activeInHierarchy(); }

    Review* review = nullptr;
};

TEST_F(RatingTest, CountsOnlyAtStage100UntilThePromptWasShownAndRestartsAfterAShownMark) {
    // A saved shown mark without the pressed key starts the count again.
    Prefs::SetFloat("WaitForReview", 500);
    Enter();
    // A small bound instead of zero leaves room for frames already counted since the start; a
    // count that resumed from 500 would fail.
    EXPECT_LT(review->timersecond, 0.1f);

    Globals::TutorialStage = 0;
    review->timersecond = 100;
    Seconds(1);
    EXPECT_FLOAT_EQ(review->timersecond, 100);

    Globals::TutorialStage = 100;
    Seconds(1);
    EXPECT_NEAR(review->timersecond, 101.0f, 0.05f);

    Prefs::SetInt("IsRateBtnPressed", 1);
    // The count is caught after the key is written, so a single further frame of counting would
    // show.
    const float counted = review->timersecond;
    Seconds(1);
    EXPECT_FLOAT_EQ(review->timersecond, counted);
}

// The pressed key is read again whenever the store changes, however it changes.
TEST_F(RatingTest, CountFollowsThePressedKeyBeingDeletedOrWiped) {
    Enter();
    Globals::TutorialStage = 100;
    review->timersecond = 100;
    Prefs::SetInt("IsRateBtnPressed", 1);
    Seconds(1);
    EXPECT_FLOAT_EQ(review->timersecond, 100);
    Prefs::DeleteKey("IsRateBtnPressed");
    Seconds(1);
    EXPECT_NEAR(review->timersecond, 101.0f, 0.05f);
    // The key comes back as another type, and the count stops again: its presence decides, not an
    // integer value.
    Prefs::SetString("IsRateBtnPressed", "");
    const float counted = review->timersecond;
    Seconds(1);
    EXPECT_FLOAT_EQ(review->timersecond, counted);
    Prefs::DeleteAll();
    Seconds(1);
    // The wipe clears the store but not the running count, which goes on from where it stood.
    EXPECT_NEAR(review->timersecond, counted + 1.0f, 0.05f);
}

TEST_F(RatingTest, AnOpenNewspaperPutsThePromptOff20sAfterItCloses) {
    Enter();
    Globals::TutorialStage = 100;
    engine::Object* paper = engine::World::CreateObject("NewspaperPanel", review->gameObject());
    review->newspaperPanel = paper;
    // The count is 0.05 s short of 360, so the set-back to 340 comes within a few frames.
    review->timersecond = 359.95f;
    ASSERT_TRUE(FramesUntil([this] { return review->timersecond < 345; }, 1));
    EXPECT_FLOAT_EQ(review->timersecond, 340);
    // Thirty seconds outlast the 20 from 340 to 360, so the count is set back at least once more
    // with the paper still open.
    Seconds(30);
    EXPECT_FALSE(PanelShown());
    EXPECT_LT(review->timersecond, 360);

    // Waiting for a fresh set-back gives the close a nearly full 20 s: 340 + 19.9 stays below 360,
    // and the next half second passes it.
    ASSERT_TRUE(FramesUntil([this] { return review->timersecond < 340.05f; }, 25));
    paper->SetActive(false);
    Seconds(19.9);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(review->one);
    Seconds(0.5);
    EXPECT_TRUE(PanelShown());
}

TEST_F(RatingTest, TheShowStopsTheGameOnceAndLaterFreesItWithoutComingBack) {
    Enter();
    Globals::TutorialStage = 100;
    review->timersecond = 359.9f;
    // 359.9 + 0.2 passes 360, which raises the flag first; the panel is looked for only after a
    // further 0.3 s.
    Seconds(0.2);
    EXPECT_TRUE(review->one);
    Seconds(0.3);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(Globals::PlaxOpened);
    EXPECT_EQ(Globals::FreezeCam, 1);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("WaitForReview", 0), 500);
    EXPECT_TRUE(Prefs::HasKey("IsRateBtnPressed"));
    EXPECT_FALSE(review->one);

    Tap("ReviewPanel/Later");
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_EQ(Globals::FreezeCam, 0);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(engine::Services::Links().Opened().empty());

    // 400 s is more than a whole count, so a count begun again from zero would have brought the
    // panel back.
    Seconds(400);
    EXPECT_FALSE(PanelShown());
    EXPECT_FLOAT_EQ(review->timersecond, 500);
}

TEST_F(RatingTest, RateOpensTheStoreLinkAndFreesTheRoom) {
    Enter();
    // Called directly, the show needs no count; the half second covers the wait before the panel
    // appears.
    review->ReviewShow();
    Seconds(0.5);
    ASSERT_TRUE(PanelShown());
    Tap("ReviewPanel/Rate");
    ASSERT_EQ(engine::Services::Links().Opened().size(), 1u);
    EXPECT_EQ(engine::Services::Links().Opened()[0],
              engine::ServiceSettings::GetString(engine::setting::kLinkRateAndroid));
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RatingTest, TheCountIsKeptAcrossTheMapAPauseAndAQuit) {
    Enter();
    review->timersecond = 200;
    engine::World::SendAppPause(true);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("WaitForReview", 0), 200);

    // Each way of leaving gets its own number, so a value stored by the previous one can't pass
    // for a new save.
    review->timersecond = 210;
    engine::World::SendAppQuit();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("WaitForReview", 0), 210);

    Seconds(3);  // the room's loading screen
    review->timersecond = 220;
    Tap("MapBtn");
    Seconds(1);
    ASSERT_EQ(engine::World::ActiveSceneName(), "Map");
    EXPECT_NEAR(Prefs::GetFloat("WaitForReview", 0), 220, 0.1f);

    // The earlier Review belonged to the room that was left, so the pointer has to be looked up
    // again before the count is read.
    Enter();
    EXPECT_NEAR(review->timersecond, 220, 0.1f);
}

}  // namespace
