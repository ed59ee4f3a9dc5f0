// The ads wrapper: the set-up and the repeating loads, the interstitial gate and its clock,
// the rewarded button, and what each ad pays by state and district.
#include <string>
#include <vector>

#include "extras/CalcAdShowingTime.h"
#include "extras/SendAnalyticsEvent.h"
#include "services_fixture.h"

namespace {

using engine::AdShowState;

// The tests drive the ads wrapper through a simulated device: they set its outcome or failure
// flags, let frames pass, then read the prefs, the log and the icons.
class RoomAdsTest : public ExtrasServicesTest {
protected:
    // Shows the room's rewarded ad (or the cop ad) with that outcome and lets it end.
    void WatchRewarded(AdShowState outcome, bool cop = false) {
        // The outcome is set before the show, and the three frames give the ad time to end and its
        // result to reach the wrapper.
        Device().adOutcome = outcome;
        if (cop)
            ads->ShowRewardedAdForCop();
        else
            ads->ShowRewardedAd();
        Frames(3);
    }
    // An empty reference counts as hidden. This name hides the inherited Shown that takes an
    // object's name, so a check by name has to be written FlowTest::Shown.
    static bool Shown(const engine::Ref<engine::Object>& o) { return o && o->activeSelf(); }
};

TEST_F(RoomAdsTest, NothingLoadsBeforeTheServiceStartsThenAt2sAndEvery10sWhatIsNotReady) {
    // Failing loads leave a log line at each attempt, which makes the load clock visible.
    Device().adLoadFails = true;
    EnterRoom(1);
    // The first load comes 2 s after the service is up (a frame after the set-up asked).
    Seconds(1.9);
    EXPECT_EQ(Logged("OnAdFailedToLoad"), 0u);
    // The two waits bracket the first load between 1.9 s and 2.2 s. The extra frame afterwards
    // lets both placements report.
    ASSERT_TRUE(FramesUntil([] { return engine::Log::Contains("OnAdFailedToLoad"); }, 0.3));
    Frames(1);
    EXPECT_EQ(Logged("OnAdFailedToLoad Android_Interstitial"), 1u);
    EXPECT_EQ(Logged("OnAdFailedToLoad Android_Rewarded"), 1u);
    // A failed placement is asked for again at the next call, 10 s later.
    Seconds(9.8);
    // 9.8 s after the first failure there is still one line; 0.3 s later the next call has added
    // the second, which puts the period at about 10 s.
    EXPECT_EQ(Logged("OnAdFailedToLoad Android_Rewarded"), 1u);
    Seconds(0.3);
    EXPECT_EQ(Logged("OnAdFailedToLoad Android_Rewarded"), 2u);
    EXPECT_FALSE(ads->RewardedAdsReady);

    Device().adLoadFails = false;
    Seconds(10);
    EXPECT_TRUE(ads->RewardedAdsReady);
    EXPECT_TRUE(ads->InterstitialAdsReady);
    EXPECT_EQ(Logged("OnAdLoaded Android_Rewarded"), 1u);
    // Ready placements are not loaded again.
    Seconds(20);
    // The search text matches both placements' lines, so 2 means one load each, even after another
    // 20 s of repeating calls.
    EXPECT_EQ(Logged("OnAdLoaded"), 2u);
}

TEST_F(RoomAdsTest, WithoutAServiceNothingLoadsAndTheStageStays) {
    Device().adsSupported = false;
    engine::Services::ApplyTestDevice();
    EnterRoom(2);
    Globals::TutorialStage = 7;
    // Long enough for the first load at 2 s and the repeat at 12 s, had they been scheduled.
    Seconds(15);
    EXPECT_EQ(Logged("OnAdLoaded"), 0u);
    // The repeating call is not even registered, as opposed to running and finding nothing to do.
    EXPECT_FALSE(ads->IsCalling("LoadAdReplay"));
    // District 2 would be moved to stage 100 if the service started, so the 7 shows that the wait
    // did not pass.
    EXPECT_EQ(Globals::TutorialStage, 7);
    EXPECT_FALSE(Shown(ads->RewardedButton));
}

TEST_F(RoomAdsTest, TheServiceStartingPutsDistricts2And3AtStage100) {
    for (int d : {1, 2, 3}) {
        SCOPED_TRACE(d);
        Restart();
        Device().adsSupported = false;
        EnterRoom(d);
        Globals::TutorialStage = 7;
        // These frames run with the service down, so the wrapper is already waiting when the
        // service comes up.
        Frames(2);
        // Another part of the game starts the service: the wrapper's wait passes.
        Device().adsSupported = true;
        engine::Services::Ads().Initialize("test", false, nullptr);
        Frames(3);
        EXPECT_EQ(Globals::TutorialStage, d == 1 ? 7 : 100);
    }
}

TEST_F(RoomAdsTest, RoomAdPays50InEveryDistrictOnlyWhenCompletedAndHidesTheIcon3sLater) {
    for (int d = 1; d <= 5; ++d) {
        SCOPED_TRACE(d);
        Restart();
        EnterRoom(d);
        ASSERT_TRUE(WaitAdsReady());
        // Starting from 100 rather than 0 lets the test tell an unchanged balance from one that
        // was reset.
        engine::Prefs::SetInt("Cash", 100);
        WatchRewarded(AdShowState::Skipped);
        WatchRewarded(AdShowState::Failed);
        EXPECT_EQ(Int("Cash"), 100);
        EXPECT_FALSE(Shown(ads->Cash50));
        EXPECT_EQ(Logged("VORNEADS: The ad was skipped before reaching the end."), 1u);
        EXPECT_EQ(Logged("VORNEADS: The ad failed to be shown."), 1u);

        WatchRewarded(AdShowState::Finished);
        EXPECT_EQ(Int("Cash"), 150);
        EXPECT_TRUE(Shown(ads->Cash50));
        // Room and cop ads share the rewarded placement, so a room ad must not set off the cop
        // reward.
        EXPECT_EQ(engine::Events::RaiseCount("VorneAds.OnWatchCopRewAd"), 0);
        // 2.9 s and then 0.2 s more bracket the hiding at 3 s.
        Seconds(2.9);
        EXPECT_TRUE(Shown(ads->Cash50));
        Seconds(0.2);
        EXPECT_FALSE(Shown(ads->Cash50));
    }
}

TEST_F(RoomAdsTest, TwoRoomAdsInOneSceneBothPayAndTheFirstHidingTakesBothIcons) {
    EnterRoom(2);
    // The loader's analytics hook, kept across scenes.
    engine::World::CreateObject("SendAnalyticsEvent")->AddComponent<SendAnalyticsEvent>();
    ASSERT_TRUE(WaitAdsReady());
    engine::Prefs::SetInt("Cash", 0);
    WatchRewarded(AdShowState::Finished);
    // Counting from the first reward, the second comes at about 2 s and the first hiding at 3 s.
    // By 3.1 s the shared icon is gone, although the second reward is only about 1 s old.
    Seconds(2);
    WatchRewarded(AdShowState::Finished);
    EXPECT_EQ(Int("Cash"), 100);
    EXPECT_EQ(Logged("SendRewardedAdEvent"), 2u);
    // The first reward's hiding step comes about 1 s after the second reward.
    Seconds(1.1);
    EXPECT_FALSE(Shown(ads->Cash50));
}

// A subscriber of the cop-ad event, as the police components are.
class CopListener : public engine::Behaviour {
    KV_CLASS(CopListener)
public:
    int heard = 0;
    void OnStart() override { VorneAds::OnWatchCopRewAd.Add(this, &CopListener::Heard); }
    void OnDestroy() override { VorneAds::OnWatchCopRewAd.Remove(this, &CopListener::Heard); }
    void Heard() { ++heard; }
};

TEST_F(RoomAdsTest, CompletedCopAdReachesOnlyLiveSubscribersAndPaysNothing) {
    EnterRoom(1);
    ASSERT_TRUE(WaitAdsReady());
    auto* gone = engine::World::CreateObject("GoneListener")->AddComponent<CopListener>();
    auto* live = engine::World::CreateObject("LiveListener")->AddComponent<CopListener>();
    // Both listeners have to start, and so subscribe, before one is destroyed; otherwise the test
    // would show nothing about unsubscribing.
    Frames(1);
    engine::World::Destroy(gone->gameObject());
    Frames(1);
    engine::Prefs::SetInt("Cash", 10);

    WatchRewarded(AdShowState::Skipped, true);
    WatchRewarded(AdShowState::Failed, true);
    // Skipped and failed cop ads raise no event. Only the finished one does, and its reward is the
    // event itself: cash stays at 10.
    EXPECT_EQ(live->heard, 0);
    WatchRewarded(AdShowState::Finished, true);
    EXPECT_EQ(live->heard, 1);
    EXPECT_EQ(engine::Events::RaiseCount("VorneAds.OnWatchCopRewAd"), 1);
    EXPECT_EQ(Int("Cash"), 10);
    EXPECT_FALSE(Shown(ads->Cash50));
    EXPECT_TRUE(engine::Log::Contains("VORNEADS: The cops rewarded ad was successfully shown."));
}

TEST_F(RoomAdsTest, InterstitialPaysBottlesOrGasByDistrictAndState) {
    struct Case {
        int district;
        AdShowState state;
        int bottles, gas;
        // Null means that the case names no icon, and the icon check is left out for it.
        const char* icon;
    };
    // A skipped interstitial still pays, unlike a skipped rewarded ad, but less: 2 bottles instead
    // of 5, or 5 gas instead of 10. Districts 1 and 2 pay bottles, 3 pays gas, and 4 and 5 pay
    // nothing.
    const std::vector<Case> cases{
        {1, AdShowState::Finished, 5, 0, "Water5"},
        {2, AdShowState::Skipped, 2, 0, "Water2"},
        {1, AdShowState::Failed, 0, 0, nullptr},
        {3, AdShowState::Finished, 0, 10, "gasBank10IconGO"},
        {3, AdShowState::Skipped, 0, 5, "gasBank5IconGO"},
        {4, AdShowState::Finished, 0, 0, nullptr},
        {5, AdShowState::Skipped, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.district);
        SCOPED_TRACE(static_cast<int>(c.state));
        Restart();
        EnterRoom(c.district);
        engine::Prefs::SetInt("RemoveAds", 0);
        ASSERT_TRUE(WaitAdsReady());
        // The gate is acted on only at stage 100 with RemoveAds at 0, so both are set before it
        // opens.
        Globals::TutorialStage = 100;
        Device().adOutcome = c.state;
        // Opened by hand in place of the 360 s clock.
        CalcAdShowingTime::allowToShowNonRewAd = true;
        Frames(4);
        // The gate is used up in each case, including a failed ad and the districts without a
        // reward.
        EXPECT_FALSE(CalcAdShowingTime::allowToShowNonRewAd);
        EXPECT_EQ(Int("Bottles"), c.bottles);
        EXPECT_EQ(Int("GasBank"), c.gas);
        if (c.icon) {
            EXPECT_TRUE(FlowTest::Shown(c.icon));
        }
    }
}

TEST_F(RoomAdsTest, RemoveAdsKeepsTheGateOpenAndPaysNothingWhileTheGateIsUsedUpOtherwise) {
    EnterRoom(1);
    engine::Prefs::SetInt("RemoveAds", 1);
    ASSERT_TRUE(WaitAdsReady());
    CalcAdShowingTime::allowToShowNonRewAd = true;
    Seconds(2);
    // With RemoveAds set the gate is not consumed, so it stays open and the loaded ad stays ready.
    EXPECT_TRUE(CalcAdShowingTime::allowToShowNonRewAd);
    EXPECT_TRUE(ads->InterstitialAdsReady);
    EXPECT_EQ(Logged("OnShowStart"), 0u);
    EXPECT_EQ(Int("Bottles"), 0);

    // Off the finished tutorial the gate waits too.
    engine::Prefs::SetInt("RemoveAds", 0);
    Globals::TutorialStage = 30;
    Frames(3);
    EXPECT_TRUE(CalcAdShowingTime::allowToShowNonRewAd);

    // An open gate with nothing loaded is used up without a show.
    Globals::TutorialStage = 100;
    ads->InterstitialAdsReady = false;
    Frames(3);
    EXPECT_FALSE(CalcAdShowingTime::allowToShowNonRewAd);
    EXPECT_EQ(Logged("OnShowStart"), 0u);
}

TEST_F(RoomAdsTest, RewardedButtonByDistrictStageAndTutorial) {
    struct Case {
        int district, stage;
        bool tutorial, shown;
    };
    // District 1 needs both stage 100 and no running tutorial. Districts 2 and 4 show the button
    // at stage 12, and district 2 does so even during a tutorial.
    const std::vector<Case> cases{{1, 100, false, true},
                                  {1, 12, false, false},
                                  {1, 100, true, false},
                                  {2, 12, true, true},
                                  {4, 12, false, true}};
    for (const Case& c : cases) {
        // Packs district and stage into one trace number: district 1 at stage 12 reads 1012.
        SCOPED_TRACE(c.district * 1000 + c.stage);
        Restart();
        EnterRoom(c.district);
        EXPECT_FALSE(Shown(ads->RewardedButton));  // hidden until an ad is ready
        ASSERT_TRUE(WaitAdsReady());
        Globals::TutorialStage = c.stage;
        Globals::isTutorial = c.tutorial;
        Frames(2);
        EXPECT_EQ(Shown(ads->RewardedButton), c.shown);
    }
    // While nothing is ready the button keeps its state.
    ads->RewardedAdsReady = false;
    // The last case left the button shown in district 4. Tutorial plus district 1 would hide it,
    // yet that takes effect only once an ad is ready again.
    Globals::isTutorial = true;
    Frames(2);
    EXPECT_TRUE(Shown(ads->RewardedButton));
    // An ad becoming ready reaches the step even while it rests.
    Globals::curDistrictNum = 1;
    Frames(2);
    EXPECT_TRUE(Shown(ads->RewardedButton));
    ads->RewardedAdsReady = true;
    Frames(2);
    EXPECT_FALSE(Shown(ads->RewardedButton));
}

TEST_F(RoomAdsTest, AnAdEndingAfterTheSceneChangedIsDropped) {
    EnterRoom(1);
    ASSERT_TRUE(WaitAdsReady());
    engine::Prefs::SetInt("Cash", 0);
    ads->ShowRewardedAd();
    // The scene changes before a single frame has passed, so the ad's result arrives when the
    // wrapper that asked for it is gone.
    Scene("Map");
    Frames(5);
    EXPECT_EQ(Int("Cash"), 0);
}

// These tests enter no room, so no ads wrapper is there to use up the gate before it is read.
class AdClockTest : public FlowTest {
protected:
    static std::size_t Logged(const std::string& text) { return engine::Log::Count(text); }
};

TEST_F(AdClockTest, OpensTheGateEvery360sOfGameTimeAndOneClockRunsPerRun) {
    engine::World::CreateObject("CalcAdShowingTime")->AddComponent<CalcAdShowingTime>();
    // Held as a Ref because the second clock removes itself together with its object; the Ref then
    // reads false, where a raw pointer would dangle.
    engine::Ref<CalcAdShowingTime> second =
        engine::World::CreateObject("Second")->AddComponent<CalcAdShowingTime>();
    Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(engine::World::Find("Second"), nullptr);
    Seconds(359.9);
    EXPECT_FALSE(CalcAdShowingTime::allowToShowNonRewAd);
    Seconds(0.2);
    EXPECT_TRUE(CalcAdShowingTime::allowToShowNonRewAd);
    EXPECT_EQ(Logged("????"
                     "!!!!AdShowingTime"),
              1u);

    // Time scale 0 holds the clock; it counts on from where it stood.
    CalcAdShowingTime::SetAllowToShowNonRewAd(false);
    Seconds(100);
    engine::Time::SetTimeScale(0);
    Seconds(400);
    EXPECT_FALSE(CalcAdShowingTime::AllowToShowNonRewAd());
    engine::Time::SetTimeScale(1);
    // Only running time counts: 100 + 259.5 = 359.5 s keeps the gate shut, and 0.7 s more takes it
    // past 360. The 400 s at scale 0 add nothing.
    Seconds(259.5);
    EXPECT_FALSE(CalcAdShowingTime::allowToShowNonRewAd);
    Seconds(0.7);
    EXPECT_TRUE(CalcAdShowingTime::allowToShowNonRewAd);
    EXPECT_EQ(Logged("????"
                     "!!!!AdShowingTime"),
              2u);
}

TEST_F(AdClockTest, AnalyticsHookLogsOnlyWhileItLives) {
    auto* hook = engine::World::CreateObject("SendAnalyticsEvent")->AddComponent<SendAnalyticsEvent>();
    Frames(1);
    EXPECT_EQ(SendAnalyticsEvent::instance.Get(), hook);
    hook->SendPlayerLevelEvent(3);
    hook->SendPrestigeLevelEvent(3);
    // The prestige call does not add to this count, since its name does not contain the searched
    // text.
    EXPECT_EQ(Logged("SendPlayerLevelEvent"), 1u);
    engine::World::Destroy(hook->gameObject());
    Frames(1);
    // The static reference must read as empty once the hook is destroyed, so callers can test it
    // before use.
    EXPECT_FALSE(SendAnalyticsEvent::instance);
}

}  // namespace
