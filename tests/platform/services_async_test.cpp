// The asynchronous services: ads, the game service, alerts, the advertising identifier
// and the web probe, in their test forms (and the desktop forms where they differ).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/media/draw_list.h"
#include "platform/save/data_folder.h"
#include "platform/services/overlays.h"
#include "platform/services/services.h"
#include "platform/ui/ui.h"
#include "save_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Calls = std::vector<std::string>;

// Fixture for the service tests: each one starts from a reset world, an empty log, a temporary
// data folder of its own and the test forms of the services. Answers arrive as the world advances,
// so the tests make a request, run frames and then look at what the callbacks recorded.
class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Log::Clear();
        // Read before the folder is redirected, so that TearDown can put the old path back. The
        // data folder is set for the whole program, not for one test.
        oldFolder_ = DataFolder::Path();
        DataFolder::Set(dir_.Path());
        InstallServices(true);
    }
    void TearDown() override {
        World::Reset();
        // Some tests install the desktop forms. Putting the test forms back here keeps them from
        // leaking into tests that do not use this fixture.
        InstallServices(true);
        DataFolder::Set(oldFolder_);
    }
    // Sixty of these steps make one second of world time, which the countdown test relies on.
    static void Frame() { World::Frame(1.0 / 60); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Press and release get a frame each, so the interface sees the pointer down and then up. A
    // tap therefore advances the world by two frames and also delivers any answers that were due
    // in them.
    static void Tap(Vec2 at) {
        Input::SetPointer(at, true);
        Frame();
        Input::SetPointer(at, false);
        Frame();
    }
    // Taps the middle of the object's collider, so the object must have a BoxCollider. A null
    // object records a failure and leaves this helper only; the calling test goes on.
    static void Tap(Object* o) {
        ASSERT_NE(o, nullptr);
        Rect r = o->GetComponent<BoxCollider>()->CanvasRect();
        Tap(Vec2{r.x + r.w / 2, r.y + r.h / 2});
    }

    // A member rather than a local of SetUp, so the folder still exists while TearDown moves the
    // data path away from it.
    engine::testing::TempDir dir_;
    fs::path oldFolder_;
};

// ---- ads ---------------------------------------------------------------------------

class AdListener : public Behaviour, public AdsInitListener, public AdsLoadListener, public AdsShowListener {
    KV_CLASS(AdListener)
public:
    // Writes into a list that the test owns, because the component can be destroyed before the
    // list is checked. Each callback adds one line of event, placement and result, such as
    // "complete Android_Rewarded Finished", so a single comparison covers content, order and
    // unwanted extra calls. The free-text error messages are left out.
    explicit AdListener(Calls* calls) : calls(calls) {}
    void OnInitializationComplete() override { calls->push_back("init"); }
    void OnInitializationFailed(AdInitError e, const std::string&) override {
        calls->push_back(std::string("init-failed ") + ToString(e));
    }
    void OnAdLoaded(const std::string& id) override { calls->push_back("loaded " + id); }
    void OnAdFailedToLoad(const std::string& id, AdLoadError e, const std::string&) override {
        calls->push_back("load-failed " + id + " " + ToString(e));
    }
    void OnShowFailure(const std::string& id, AdShowError e, const std::string&) override {
        calls->push_back("show-failed " + id + " " + ToString(e));
    }
    void OnShowStart(const std::string& id) override { calls->push_back("start " + id); }
    void OnShowClick(const std::string& id) override { calls->push_back("click " + id); }
    void OnShowComplete(const std::string& id, AdShowState s) override {
        calls->push_back("complete " + id + " " + ToString(s));
    }
    Calls* calls;
};

class AdsTest : public ServicesTest {
protected:
    void SetUp() override {
        // The base set-up has to run first: it resets the world, and the listener's object must be
        // created in the world that the test then uses.
        ServicesTest::SetUp();
        listener = World::CreateObject("Ads")->AddComponent<AdListener>(&calls);
    }
    // Brings the ads to the point where a placement can be shown. The frame between the two
    // requests matters, as a load is answered with NotInitialized until initialisation has
    // completed. Clearing the list lets a test compare only the events it causes itself.
    void InitAndLoad(const char* placement) {
        Services::Ads().Initialize("1000001", false, listener);
        Frame();
        Services::Ads().Load(placement, listener);
        Frame();
        calls.clear();
    }
    Calls calls;
    // Belongs to its world object, so the pointer must not be used once that object is destroyed.
    AdListener* listener = nullptr;
};

TEST_F(AdsTest, InitialiseLoadAndShowReportOnLaterFramesInOrder) {
    AdsService& ads = Services::Ads();
    EXPECT_TRUE(ads.IsSupported());
    ads.Initialize("1000001", false, listener);
    // The call only queues the work: both the state and the callback change in the next frame.
    // Code that loads straight after Initialize would be too early.
    EXPECT_FALSE(ads.IsInitialized());
    EXPECT_TRUE(calls.empty());
    Frame();
    EXPECT_TRUE(ads.IsInitialized());
    EXPECT_EQ(calls, (Calls{"init"}));

    ads.Load("Android_Rewarded", listener);
    EXPECT_FALSE(ads.IsLoaded("Android_Rewarded"));
    Frame();
    EXPECT_TRUE(ads.IsLoaded("Android_Rewarded"));

    ads.Show("Android_Rewarded", listener);
    // Showing is true as soon as Show returns, before the listener hears of the start. The first
    // frame then reports the start and the second the end.
    EXPECT_TRUE(ads.IsShowing());
    Frame();
    Frame();
    EXPECT_FALSE(ads.IsShowing());
    EXPECT_EQ(calls, (Calls{"init", "loaded Android_Rewarded", "start Android_Rewarded",
                            "complete Android_Rewarded Finished"}));
    // Still loaded: a second show needs no new load.
    EXPECT_TRUE(ads.IsLoaded("Android_Rewarded"));
}

TEST_F(AdsTest, TheScriptedOutcomeEndsTheShow) {
    InitAndLoad("Android_Interstitial");
    // The expected words are written out instead of taken from ToString, so a wrong name in that
    // function is noticed too.
    const std::pair<AdShowState, const char*> outcomes[] = {{AdShowState::Finished, "Finished"},
                                                            {AdShowState::Skipped, "Skipped"},
                                                            {AdShowState::Failed, "Failed"}};
    // The placement was loaded once, before the loop. All three shows use that load, so neither a
    // skipped nor a failed show uses it up.
    for (auto [state, name] : outcomes) {
        calls.clear();
        Services::Test().adOutcome = state;
        Services::Ads().Show("Android_Interstitial", listener);
        Frames(2);
        EXPECT_EQ(calls, (Calls{"start Android_Interstitial",
                                std::string("complete Android_Interstitial ") + name}));
    }
    // Pins the numeric values, which do not follow the order of the table above: Skipped is 0 and
    // Finished is 1. Reordering the enum fails here.
    EXPECT_EQ(static_cast<int>(AdShowState::Skipped), 0);
    EXPECT_EQ(static_cast<int>(AdShowState::Finished), 1);
    EXPECT_EQ(static_cast<int>(AdShowState::Failed), 2);
}

TEST_F(AdsTest, FailuresComeThroughTheirCallbacks) {
    AdsService& ads = Services::Ads();
    ads.Load("Android_Rewarded", listener);  // before initialising
    // No frame lies between the load and the show, so both refusals are due in the same frame and
    // must come in the order of the calls.
    ads.Show("Android_Rewarded", listener);
    Frame();
    EXPECT_EQ(calls, (Calls{"load-failed Android_Rewarded NotInitialized",
                            "show-failed Android_Rewarded NotInitialized"}));

    calls.clear();
    ads.Initialize("", false, listener);
    Frame();
    EXPECT_EQ(calls, (Calls{"init-failed InvalidArgument"}));

    // Initialising again after a failed attempt works; the earlier failure does not stick.
    InitAndLoad("Android_Rewarded");
    ads.Load("Unknown_Placement", listener);
    ads.Show("Android_Interstitial", listener);  // never loaded
    // Set before the frame that answers all three requests, yet the first two keep their own
    // errors. An unknown placement is InvalidArgument even while loads are set to fail, and only
    // the known one reports NoFill.
    Services::Test().adLoadFails = true;
    ads.Load("Android_Interstitial", listener);
    Frame();
    EXPECT_EQ(calls, (Calls{"load-failed Unknown_Placement InvalidArgument",
                            "show-failed Android_Interstitial NotReady",
                            "load-failed Android_Interstitial NoFill"}));

    calls.clear();
    ads.Show("Android_Rewarded", listener);
    // The second show is refused while the first runs on undisturbed, which is why the refusal
    // lands between the start and the end of the first.
    ads.Show("Android_Rewarded", listener);
    Frames(2);
    EXPECT_EQ(calls, (Calls{"start Android_Rewarded", "show-failed Android_Rewarded AlreadyShowing",
                            "complete Android_Rewarded Finished"}));
}

TEST_F(AdsTest, UnsupportedDeviceFailsInitialisation) {
    // The identifier passed below is one that other tests initialise with, so the failure can only
    // come from the device setting.
    Services::Test().adsSupported = false;
    EXPECT_FALSE(Services::Ads().IsSupported());
    Services::Ads().Initialize("1000001", false, listener);
    Frame();
    EXPECT_EQ(calls, (Calls{"init-failed NotSupported"}));
    EXPECT_FALSE(Services::Ads().IsInitialized());
}

TEST_F(AdsTest, AListenerThatIsGoneGetsNothingAndAResetForgetsTheRun) {
    InitAndLoad("Android_Rewarded");
    Services::Ads().Show("Android_Rewarded", listener);
    World::Destroy(listener->gameObject());
    Frames(3);
    // The start comes while the listener still lives (a destroy ends the frame); the
    // end finds it gone.
    EXPECT_EQ(calls, (Calls{"start Android_Rewarded"}));
    // The show ends even with nobody left to tell. Otherwise this flag would stay set and block
    // later shows with AlreadyShowing.
    EXPECT_FALSE(Services::Ads().IsShowing());

    // A reset drops both the initialisation and the loaded placements, so code that runs after it
    // has to go through both steps again.
    World::Reset();
    EXPECT_FALSE(Services::Ads().IsInitialized());
    EXPECT_FALSE(Services::Ads().IsLoaded("Android_Rewarded"));
}

TEST(AdCountdown, EndsOnceFinishedOrSkipped) {
    AdCountdown c(2);
    EXPECT_EQ(c.SecondsLeft(), 2);
    EXPECT_FALSE(c.Advance(0.5).has_value());
    // The remaining time is rounded up: 2 - 0.5 leaves 1.5 and still reads 2, then 1.5 - 1 leaves
    // 0.5 and reads 1. The last half second brings it to zero and returns Finished.
    EXPECT_EQ(c.SecondsLeft(), 2);
    EXPECT_FALSE(c.Advance(1.0).has_value());
    EXPECT_EQ(c.SecondsLeft(), 1);
    EXPECT_EQ(c.Advance(0.5), AdShowState::Finished);
    // An outcome is returned once. After it both Advance and Skip give nothing, so a show cannot
    // be completed twice, and a skipped countdown cannot finish later.
    EXPECT_FALSE(c.Advance(1).has_value());
    EXPECT_FALSE(c.Skip().has_value());

    AdCountdown s(5);
    EXPECT_EQ(s.Skip(), AdShowState::Skipped);
    EXPECT_FALSE(s.Advance(10).has_value());
}

TEST_F(AdsTest, DesktopOverlayCountsDownOnUnscaledTimeAndTakesTaps) {
    InstallUi();
    InstallServices(false);
    // One second keeps the run short: the frame loop below has to outlast it.
    ServiceSettings::Set(setting::kAdsDesktopSeconds, 1);
    InitAndLoad("Android_Rewarded");
    Time::SetTimeScale(0);  // the countdown does not stop with game time

    Services::Ads().Show("Android_Rewarded", listener);
    // The overlay object exists as soon as Show returns, while the start is still reported a frame
    // later as in the test form.
    ASSERT_NE(World::Find("AdOverlay"), nullptr);
    Frame();
    EXPECT_EQ(calls, (Calls{"start Android_Rewarded"}));
    DrawList list;
    // Building the list directly shows that the overlay reaches the drawing stage, not merely that
    // its object exists.
    BuildDrawList(list);
    bool drawn = false;
    for (const DrawCommand& cmd : list.commands)
        for (const TextRun& run : cmd.runs) drawn |= run.text == "Advertisement";
    EXPECT_TRUE(drawn);
    // One second is sixty frames. The extra one allows for sixty steps of 1/60 adding up to
    // slightly less than a second.
    Frames(61);
    EXPECT_EQ(calls, (Calls{"start Android_Rewarded", "complete Android_Rewarded Finished"}));
    EXPECT_EQ(World::Find("AdOverlay"), nullptr);

    // A tap on the ad is a click; a tap on its skip button ends it skipped.
    calls.clear();
    Services::Ads().Show("Android_Rewarded", listener);
    Frame();
    // A point on the ad but off the skip button. The start frame and the two taps take five
    // frames, about a twelfth of a second, so the one-second countdown cannot finish first and
    // hide the skip.
    Tap(Vec2{300, 600});
    ASSERT_NE(World::FindPath("AdOverlay/Skip"), nullptr);
    Tap(World::FindPath("AdOverlay/Skip"));
    EXPECT_EQ(calls, (Calls{"start Android_Rewarded", "click Android_Rewarded",
                            "complete Android_Rewarded Skipped"}));
    EXPECT_FALSE(Services::Ads().IsShowing());
    Time::SetTimeScale(1);
}

// ---- game service --------------------------------------------------------------------

TEST_F(ServicesTest, TestGameServiceSignsInReportsAndLoadsScores) {
    GameService& gs = Services::Games();
    std::vector<ScoreLoadResult> loads;
    auto load = [&](const char* board) {
        // The callbacks write into locals of this test, so each group of requests is followed by a
        // frame that delivers its answers before they are checked.
        gs.LoadScores(board, ScoreQuery{}, [&](const ScoreLoadResult& r) { loads.push_back(r); });
    };
    Calls results;
    // The returned callback runs after this helper has returned, so it keeps its own copy of the
    // text pointer. The pointer stays valid because the callers pass string literals.
    auto note = [&](const char* what) {
        return [&results, what](bool ok) { results.push_back(std::string(what) + (ok ? " ok" : " no")); };
    };

    EXPECT_FALSE(gs.IsSignedIn());
    // While signed out, requests are not dropped: the report answers false and the load answers
    // with ok unset.
    gs.ReportScore(10, "board.best_seller", note("report"));
    load("board.best_seller");
    Frame();
    EXPECT_EQ(results, (Calls{"report no"}));
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_FALSE(loads[0].ok);

    Services::Test().authSucceeds = false;
    gs.Authenticate(note("auth"));
    Frame();
    EXPECT_FALSE(gs.IsSignedIn());
    Services::Test().authSucceeds = true;
    gs.Authenticate(note("auth"));
    EXPECT_EQ(results, (Calls{"report no", "auth no"}));  // the result waits for the next frame
    Frame();
    EXPECT_TRUE(gs.IsSignedIn());

    Services::Test().boardScores["board.weed_marvek"] = 1500000000;
    gs.ReportScore(40, "board.best_seller", note("report"));
    // A lower score is still reported as a success; the board simply keeps 40.
    gs.ReportScore(25, "board.best_seller", note("report"));  // lower: the best stays
    loads.clear();
    load("board.best_seller");
    load("board.weed_marvek");
    load("board.best_grower");
    Frame();
    EXPECT_EQ(results, (Calls{"report no", "auth no", "auth ok", "report ok", "report ok"}));
    ASSERT_EQ(loads.size(), 3u);
    ASSERT_TRUE(loads[0].ok && loads[0].playerScore);
    EXPECT_EQ(loads[0].playerScore->formattedValue, "40");
    EXPECT_EQ(loads[1].playerScore->formattedValue, "1500000000");
    // A board without scores is a successful load with no player score. Callers must check ok and
    // playerScore separately, as this case passes the first and lacks the second.
    EXPECT_TRUE(loads[2].ok);
    EXPECT_FALSE(loads[2].playerScore.has_value());
    EXPECT_TRUE(loads[2].scores.empty());

    gs.ShowLeaderboards();
    EXPECT_EQ(gs.BoardsShown(), 1);
}

TEST_F(ServicesTest, DesktopBoardsPersistInTheDataFolderAndADamagedFileIsKeptAside) {
    InstallServices(false);
    // Fetched after the install above, so that it refers to the desktop form.
    GameService& gs = Services::Games();
    // An empty callback is accepted. The reports follow without a frame between and still count: 7
    // and then 3 leave 7 on the board.
    gs.Authenticate({});
    gs.ReportScore(7, "board.best_grower");
    gs.ReportScore(3, "board.best_grower");
    Frame();
    ASSERT_TRUE(fs::exists(dir_ / "leaderboards.json"));

    World::Reset();  // a new run: signed out, boards read from the file again
    EXPECT_FALSE(gs.IsSignedIn());
    std::string formatted;
    gs.Authenticate({});
    gs.LoadScores("board.best_grower", ScoreQuery{}, [&](const ScoreLoadResult& r) {
        if (r.playerScore) formatted = r.playerScore->formattedValue;
    });
    Frame();
    EXPECT_EQ(formatted, "7");

    // The boards screen is an in-game modal listing the boards.
    gs.ShowLeaderboards();
    ASSERT_TRUE(Services::Alerts().IsShowing());
    // The desktop form has no screen of its own for this: it goes through the alert service, with
    // each score written after its board's name.
    EXPECT_NE(Services::Alerts().Current()->message.find("board.best_grower: 7"), std::string::npos);

    World::Reset();
    // Written after the reset, so the next read meets it: JSON that stops inside an array and
    // cannot be parsed.
    std::ofstream(dir_ / "leaderboards.json", std::ios::trunc) << "{\"boards\": [";
    // A marker the callback must overwrite, so that a callback which never ran cannot pass for a
    // board without a score.
    formatted = "none";
    gs.Authenticate({});
    gs.LoadScores("board.best_grower", ScoreQuery{}, [&](const ScoreLoadResult& r) {
        formatted = r.playerScore ? r.playerScore->formattedValue : "";
    });
    Frame();
    EXPECT_EQ(formatted, "");
    EXPECT_TRUE(Log::Contains("leaderboards.json is damaged"));
    // The damaged file survives as exactly one copy under another name, and loading goes on with
    // empty boards instead of failing.
    EXPECT_EQ(dir_.Names("leaderboards.json.damaged").size(), 1u);
}

// ---- alerts --------------------------------------------------------------------------

AlertRequest Alert(const std::string& title, Calls& calls) {
    AlertRequest a;
    a.title = title;
    a.message = "Connect for leaderboards?";
    // The actions run after this function has returned, so they hold the title by value and the
    // list by reference; the list must outlive the alert. "Dismiss" is an ordinary button and
    // differs from onDismiss, which stands for closing without a choice. The distinct texts show
    // which path ran.
    a.actions = {{"Connect", [&calls, title] { calls.push_back(title + ": Connect"); }},
                 {"Dismiss", [&calls, title] { calls.push_back(title + ": Dismiss"); }}};
    a.onDismiss = [&calls, title] { calls.push_back(title + ": closed"); };
    return a;
}

TEST_F(ServicesTest, TestAlertsAreAnsweredOnTheNextFrameOneAtATime) {
    Calls calls;
    AlertService& alerts = Services::Alerts();
    alerts.Show(Alert("First", calls));
    alerts.Show(Alert("Second", calls));
    Frames(3);  // "none": they stay open
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(alerts.Current()->title, "First");

    Services::Test().alertAnswer = "Connect";
    Frame();
    EXPECT_EQ(calls, (Calls{"First: Connect"}));
    EXPECT_EQ(alerts.Current()->title, "Second");  // the second opens once the first is gone
    // One answer is given per frame, even though the setting already matched the second alert when
    // it opened.
    Frame();
    EXPECT_EQ(calls, (Calls{"First: Connect", "Second: Connect"}));
    EXPECT_FALSE(alerts.IsShowing());

    // In lower case this is the setting for closing without an action. It does not pick the button
    // labelled "Dismiss", so onDismiss runs.
    Services::Test().alertAnswer = "dismiss";
    alerts.Show(Alert("Third", calls));
    Frame();
    EXPECT_EQ(calls.back(), "Third: closed");
    // Shown keeps alerts that have been answered, so it counts all three although none is open.
    EXPECT_EQ(alerts.Shown().size(), 3u);
    EXPECT_FALSE(alerts.Choose(0));  // nothing open
}

TEST_F(ServicesTest, DesktopAlertIsAModalAnsweredByItsButtons) {
    InstallUi();
    InstallServices(false);
    // A button of the scene under the modal.
    int under = 0;
    Object* sceneButton = World::CreateObject("SceneButton", nullptr, Layer::UI);
    auto* fill = sceneButton->AddComponent<OverlayFill>();
    // Large enough to lie under the points tapped below. A tap that passed through the modal would
    // hit this button and raise the counter.
    fill->width = fill->height = 2000;
    sceneButton->AddComponent<BoxCollider>();
    auto* button = sceneButton->AddComponent<UIButton>();
    button->onClick.Add(button, "Hit", [&] { ++under; });

    Calls calls;
    Services::Alerts().Show(Alert("Sign in", calls));
    Object* modal = World::Find("AlertModal");
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->GetComponent<AlertModal>()->actions, (std::vector<std::string>{"Connect", "Dismiss"}));
    Tap(World::FindPath("AlertModal/Panel"));  // the panel takes the tap and does nothing
    EXPECT_TRUE(calls.empty());
    // Action objects are numbered from 0, so this is the second button.
    Tap(World::FindPath("AlertModal/Panel/Action1"));
    EXPECT_EQ(calls, (Calls{"Sign in: Dismiss"}));
    EXPECT_EQ(World::Find("AlertModal"), nullptr);
    EXPECT_EQ(under, 0);

    // A tap beside the panel closes it without an action.
    Services::Alerts().Show(Alert("Again", calls));
    Tap(Vec2{100, 100});
    EXPECT_EQ(calls.back(), "Again: closed");
    // The tap that closes the modal is used up by it and does not also press the scene button at
    // the same point.
    EXPECT_EQ(under, 0);
    Tap(Vec2{100, 100});  // with the modal gone the scene gets its taps again
    EXPECT_EQ(under, 1);

    // Answered through the service, the modal goes as well.
    Services::Alerts().Show(Alert("Third", calls));
    // The open object and the service share one alert: choosing here runs the action as a tap
    // would, and the object is gone after the next frame.
    EXPECT_TRUE(Services::Alerts().Choose(0));
    Frame();
    EXPECT_EQ(calls.back(), "Third: Connect");
    EXPECT_EQ(World::Find("AlertModal"), nullptr);
}

// ---- advertising identifier, device, daily reward ------------------------------------

TEST_F(ServicesTest, AdvertisingIdArrivesNextFrameAndIsNeverLogged) {
    Services::Test().adId = "3f9a-secret-id";
    // Device facts reach the device service only through this call, unlike settings such as
    // alertAnswer, which take effect by themselves.
    Services::ApplyTestDevice();
    std::string id, error;
    bool tracking = false;
    // Counted so that the test can tell one answer from several; the true returned by the request
    // only means that an answer will follow.
    int answers = 0;
    ASSERT_TRUE(Services::AdvertisingId().RequestAdvertisingIdentifierAsync(
        [&](const std::string& i, bool t, const std::string& e) {
            id = i, tracking = t, error = e;
            ++answers;
        }));
    EXPECT_EQ(answers, 0);
    Frame();
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(id, "3f9a-secret-id");
    EXPECT_TRUE(tracking);
    EXPECT_EQ(error, "");
    // The identifier may go to the callback but must not appear in the log, so a log line added to
    // this service must leave it out.
    EXPECT_FALSE(Log::Contains("3f9a-secret-id"));

    Services::Test().adId = "";
    Services::ApplyTestDevice();
    Services::AdvertisingId().RequestAdvertisingIdentifierAsync(
        [&](const std::string& i, bool t, const std::string& e) { id = i, tracking = t, error = e; });
    Frame();
    EXPECT_EQ(id, "");
    // The first request left this true, so false shows that the second answer really wrote it.
    EXPECT_FALSE(tracking);
    EXPECT_FALSE(error.empty());
}

TEST_F(ServicesTest, DeviceFactsQualityAndQuit) {
    DeviceService& d = Services::Device();
    EXPECT_EQ(d.Platform(), PlatformKind::Android);
    EXPECT_STREQ(ToString(d.Orientation()), "landscape-left");
    for (const char* name : {"portrait", "landscape-left", "landscape-right", "portrait-upside-down"})
        EXPECT_STREQ(ToString(*ParseOrientation(name)), name);
    // A bare "landscape" is refused, not mapped to one of its two sides. The loop above checks
    // that each accepted name converts back to itself.
    EXPECT_FALSE(ParseOrientation("landscape").has_value());

    EXPECT_EQ(d.QualityLevel(), DeviceService::kDefaultQualityLevel);
    d.SetQualityLevel(9);
    // Levels outside the range are clamped to its ends, not refused: 9 becomes 4 and -1 becomes 0.
    EXPECT_EQ(d.QualityLevel(), 4);
    d.SetQualityLevel(-1);
    EXPECT_EQ(d.QualityLevel(), 0);

    int hooked = 0;
    d.onQuit = [&] { ++hooked; };
    d.Quit();
    // A repeated quit is harmless: the request stays set and the hook is not run again.
    d.Quit();
    EXPECT_TRUE(d.QuitRequested());
    EXPECT_EQ(hooked, 1);

    Services::DailyReward().SetEnabled(true);
    EXPECT_TRUE(Services::DailyReward().Enabled());

    // A reset is a new program start; the test device keeps its facts.
    Services::Test().facts.platform = PlatformKind::Ios;
    Services::ApplyTestDevice();
    World::Reset();
    EXPECT_FALSE(d.QuitRequested());
    EXPECT_EQ(d.QualityLevel(), DeviceService::kDefaultQualityLevel);
    // The daily reward flag counts as state of the run and is cleared, while the platform set
    // through the test device stays.
    EXPECT_FALSE(Services::DailyReward().Enabled());
    EXPECT_EQ(d.Platform(), PlatformKind::Ios);
}

TEST_F(ServicesTest, ClipboardKeepsTextAndUsesTheSystemHookWhenSet) {
    ClipboardService& c = Services::Clipboard();
    c.SetText("IDFA: None");
    EXPECT_EQ(c.GetText(), "IDFA: None");
    std::string system;
    c.systemSet = [&](const std::string& t) { system = t; };
    c.systemGet = [&]() -> std::optional<std::string> { return "from the system"; };
    c.SetText("line1\nline2");
    EXPECT_EQ(system, "line1\nline2");
    // With a system hook in place its answer wins over the text just set, as another program may
    // have changed the clipboard since.
    EXPECT_EQ(c.GetText(), "from the system");
}

// ---- web probe -----------------------------------------------------------------------

TEST(WebProbeUrl, ParsesPlainHttpOnly) {
    auto u = ParseHttpUrl("http://127.0.0.1:8080/probe?x=1#frag");
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(u->host, "127.0.0.1");
    EXPECT_EQ(u->port, "8080");
    // The query stays part of the path that is requested, while the fragment is dropped because it
    // is not sent to a server.
    EXPECT_EQ(u->path, "/probe?x=1");
    auto v6 = ParseHttpUrl("HTTP://[::1]");
    ASSERT_TRUE(v6.has_value());
    // The brackets only separate the host from a port and are removed. The scheme is matched in
    // any case, and a missing port and path become 80 and "/".
    EXPECT_EQ(v6->host, "::1");
    EXPECT_EQ(v6->port, "80");
    EXPECT_EQ(v6->path, "/");
    EXPECT_EQ(ParseHttpUrl("http://localhost?q")->path, "/?q");

    // Refused here are other schemes, an empty host, user names, ports outside 1 to 65535 and
    // unclosed brackets. Spaces and line breaks are refused because the path is placed in the
    // request line, where they would end it early or start further header lines.
    for (const char* bad : {"https://example.com/", "ftp://x", "http://", "http://user@host/", "http://h:0/",
                            "http://h:65536/", "http://h:/", "http://h:1:2/", "http://[::1/", "http://h/a b",
                            "http://h/\r\nX-Injected: 1", "file:///etc/passwd"})
        EXPECT_FALSE(ParseHttpUrl(bad).has_value()) << bad;

    EXPECT_TRUE(IsLoopbackHost("127.0.0.1"));
    // The whole 127 block counts as loopback, not one address alone, and the host name is compared
    // without regard to case.
    EXPECT_TRUE(IsLoopbackHost("127.8.9.10"));
    EXPECT_TRUE(IsLoopbackHost("::1"));
    EXPECT_TRUE(IsLoopbackHost("LocalHost"));
    EXPECT_FALSE(IsLoopbackHost("128.0.0.1"));
    EXPECT_FALSE(IsLoopbackHost("example.com"));
}

// A one-shot HTTP server on a loopback port, answering with a fixed reply.
class TinyServer {
public:
    // The socket is bound and listening before the thread starts, so a client can connect as soon
    // as the constructor returns, even if accept has not been reached yet.
    explicit TinyServer(std::string reply) : reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the system pick a free one, which getsockname reads back below, so no fixed
        // port can already be in use.
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 1);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] {
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) return;
            char buf[2048];
            std::string got;
            // One recv may bring only part of the request, so it reads on until the blank line
            // that ends the headers or until the client stops sending.
            while (got.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = ::recv(c, buf, sizeof buf, 0);
                if (n <= 0) break;
                got.append(buf, static_cast<std::size_t>(n));
            }
            // Stored before the reply goes out, because a test reads it once the probe has its
            // answer. Closing the connection afterwards marks the end of the body, as the replies
            // carry no length. MSG_NOSIGNAL turns a send to a departed client into an error
            // instead of a signal that ends the program.
            request_ = got;
            ::send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            ::close(c);
        });
    }
    // If no client ever came, the thread still waits in accept; the shutdown wakes it with an
    // error so that the join can return. The descriptor is closed after the join, so the thread
    // never works on a number that has been reused.
    ~TinyServer() {
        ::shutdown(fd_, SHUT_RDWR);
        thread_.join();
        ::close(fd_);
    }
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    const std::string& Request() const { return request_; }

private:
    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::string request_;
};

class WebProbeTest : public ServicesTest {
protected:
    // Frames until the result is in (the worker runs in real time).
    std::optional<WebProbeResult> Probe(const std::string& url) {
        std::optional<WebProbeResult> got;
        Services::WebProbe().Request(url, [&](const WebProbeResult& r) { got = r; });
        // Frames deliver the result, while the short sleeps give the worker real time to produce
        // it. With 1000 rounds of 5 ms it gives up after about five seconds and returns an empty
        // optional.
        for (int i = 0; i < 1000 && !got; ++i) {
            Frame();
            if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return got;
    }
};

TEST_F(WebProbeTest, NoUrlFailsOnTheNextFrameWithNoBytes) {
    std::optional<WebProbeResult> got;
    // This overload takes its address from the settings. Without one it still answers through the
    // callback, a frame later, so callers need no special case.
    Services::WebProbe().Request([&](const WebProbeResult& r) { got = r; });  // nothing configured
    EXPECT_FALSE(got.has_value());
    Frame();
    ASSERT_TRUE(got.has_value());
    EXPECT_FALSE(got->ok);
    EXPECT_EQ(got->bytesDownloaded, 0u);
}

TEST_F(WebProbeTest, LoopbackProbeCountsTheBodyBytes) {
    TinyServer server("HTTP/1.0 200 OK\r\nContent-Type: text/plain\r\n\r\nhello world");
    ServiceSettings::Set(setting::kWebProbeUrl, server.Url("/ping"));
    std::optional<WebProbeResult> got;
    Services::WebProbe().Request([&](const WebProbeResult& r) { got = r; });
    for (int i = 0; i < 1000 && !got; ++i) {
        Frame();
        if (!got) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->ok) << got->error;
    EXPECT_EQ(got->status, 200);
    // Only the body counts: "hello world" is 11 bytes, and the status line and headers are left
    // out.
    EXPECT_EQ(got->bytesDownloaded, 11u);
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the request begins with the line.
    EXPECT_EQ(server.Request().rfind("GET /ping HTTP/1.0\r\n", 0), 0u) << server.Request();
}

TEST_F(WebProbeTest, ErrorAnswersAndRefusedHostsFail) {
    {
        // The inner block ends this server, and joins its thread, before the next one starts.
        TinyServer server("HTTP/1.1 404 Not Found\r\n\r\nmissing");
        auto got = Probe(server.Url());
        ASSERT_TRUE(got.has_value());
        EXPECT_FALSE(got->ok);
        EXPECT_EQ(got->status, 404);
        // The 7 bytes of "missing" are counted although the probe failed, so a byte count above
        // zero does not mean success.
        EXPECT_EQ(got->bytesDownloaded, 7u);
    }
    {
        TinyServer server("not http at all");
        auto got = Probe(server.Url());
        ASSERT_TRUE(got.has_value());
        EXPECT_FALSE(got->ok);
        // Without a valid status line nothing counts as body, even though bytes did arrive.
        EXPECT_EQ(got->bytesDownloaded, 0u);
    }
    // The test form never leaves the machine, and never speaks https.
    for (const char* url : {"http://example.com/", "https://127.0.0.1/"}) {
        auto got = Probe(url);
        ASSERT_TRUE(got.has_value());
        EXPECT_FALSE(got->ok);
        EXPECT_EQ(got->bytesDownloaded, 0u);
    }
}

}  // namespace
}  // namespace engine
