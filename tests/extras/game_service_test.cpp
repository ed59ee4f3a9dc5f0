// The game service on the map: the one-time sign-in question, the automatic sign-in, the
// local totals raised from the boards, and the leaderboard button.
#include <optional>
#include <string>
#include <vector>

#include "extras/LeaderBoardController.h"
#include "platform/services/service_settings.h"
#include "services_fixture.h"

namespace {

using engine::Prefs;
using engine::Services;

// Each test prepares the stored keys and the simulated device first and then loads the map,
// because entering the map is what starts the sign-in logic. The results are read from the keys,
// the alert queue, the log and the controller.
class GameServiceTest : public ExtrasServicesTest {
protected:
    // Restart clears the stored keys, so the tests that call it inside a loop have to write these
    // two again.
    void SetUp() override {
        ExtrasServicesTest::SetUp();
        Prefs::SetInt("PolicyAgreement", 1);
        Prefs::SetInt("FirstPlay", 1);
    }
    // A failed assertion here returns only from this helper and the calling test runs on. The
    // pointer is looked up anew on every entry, since each load of the map brings its own
    // controller.
    void EnterMap() {
        Scene("Map");
        boards = engine::World::FindObjectOfType<LeaderBoardController>();
        ASSERT_NE(boards, nullptr);
    }
    static std::string Board(std::string_view setting) { return engine::ServiceSettings::GetString(setting); }
    // The player's score on a board as the service formats it.
    static void Score(std::string_view setting, const std::string& formatted) {
        // The raw score stays 1 whatever the text says, so a total of 40 or 1500 can only have
        // come from the formatted text.
        Device().boardScores[Board(setting)] = 1;
        Device().boardTexts[Board(setting)] = formatted;
    }
    static const engine::AlertRequest* Question() { return Services::Alerts().Current(); }
    // An absent key and a stored 0 mean different things here: never asked, and declined. GetInt
    // alone would return 0 for both.
    static std::optional<int> Key(std::string_view key) {
        if (!Prefs::HasKey(key)) return std::nullopt;
        return Prefs::GetInt(key, 0);
    }

    LeaderBoardController* boards = nullptr;
};

// An existing sign-in comes first and writes no key. Without one, an unfinished tutorial keeps the
// map silent. After the tutorial, a missing key brings up the question, 1 signs in without asking,
// and 0 does neither.
TEST_F(GameServiceTest, MapSignInByServiceStateTutorialAndTheSavedAnswer) {
    struct Case {
        const char* what;
        bool signedIn, tutorDone;
        std::optional<int> autoConnect;
        bool asks;
        std::optional<int> keyAfter;
        bool signsIn;
    };
    const std::vector<Case> cases{
        {"already signed in", true, true, std::nullopt, false, std::nullopt, true},
        {"tutorial not done", false, false, std::nullopt, false, std::nullopt, false},
        {"never asked", false, true, std::nullopt, true, 0, false},
        {"agreed before", false, true, 1, false, 1, true},
        {"declined before", false, true, 0, false, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case stores TutorComplete, which the second needs to be absent, so every case
        // starts from a restart.
        Restart();
        Prefs::SetInt("PolicyAgreement", 1);
        Prefs::SetInt("FirstPlay", 1);
        Device().signedIn = c.signedIn;
        if (c.tutorDone) Prefs::SetInt("TutorComplete", 1);
        if (c.autoConnect) Prefs::SetInt("AutoConnectToGPS", *c.autoConnect);
        EnterMap();
        // The question's key is written as soon as the question is up.
        EXPECT_EQ(Key("AutoConnectToGPS"), c.keyAfter);
        // The key was checked before any frame ran; the question and the sign-in get three frames
        // to appear.
        Frames(3);
        EXPECT_EQ(Question() != nullptr, c.asks);
        EXPECT_EQ(Device().signedIn, c.signsIn);
        if (c.asks) {
            EXPECT_EQ(Question()->title, "Game service");
            EXPECT_EQ(Question()->message, "Connect to the game service to use leaderboards?");
            // This has to be an assertion, because the next lines index the two actions.
            ASSERT_EQ(Question()->actions.size(), 2u);
            EXPECT_EQ(Question()->actions[0].title, "Connect");
            EXPECT_EQ(Question()->actions[1].title, "Dismiss");
        }
    }
}

// The map is not loaded again after the answer, so the totals must rise within the sign-in that
// Connect started. BestGrower goes from 10 to 40, BestSeller is created as 7, and the money board
// is divided by 1,000,000, so 1500000000 is stored as 1500.
TEST_F(GameServiceTest, ConnectSignsInWrites1AndRaisesTheTotalsInTheSameSignIn) {
    Prefs::SetInt("TutorComplete", 1);
    Prefs::SetInt("BestGrower", 10);
    Score(engine::setting::kBoardBestGrower, "40");
    Score(engine::setting::kBoardBestSeller, "7");
    Score(engine::setting::kBoardWeedMarvek, "1500000000");
    EnterMap();
    Frames(2);
    ASSERT_NE(Question(), nullptr);
    // Action 0 is Connect and action 1 is Dismiss, in the order the question lists them.
    ASSERT_TRUE(Services::Alerts().Choose(0));
    EXPECT_EQ(Key("AutoConnectToGPS"), 1);
    Frames(4);
    EXPECT_TRUE(boards->isAuthorized);
    EXPECT_TRUE(engine::Log::Contains("Game Service: Authenticate: True"));
    EXPECT_EQ(Key("BestGrower"), 40);
    EXPECT_EQ(Key("BestSeller"), 7);
    EXPECT_EQ(Key("WeedMarvek"), 1500);
}

// The two passes answer with the Dismiss button and by closing the alert without choosing. Both
// must count as a refusal.
TEST_F(GameServiceTest, DismissAndClosingTheQuestionWrite0AndSignNobodyIn) {
    for (bool close : {false, true}) {
        SCOPED_TRACE(close);
        Restart();
        Prefs::SetInt("PolicyAgreement", 1);
        Prefs::SetInt("FirstPlay", 1);
        Prefs::SetInt("TutorComplete", 1);
        Device().signedIn = false;
        EnterMap();
        Frames(2);
        ASSERT_NE(Question(), nullptr);
        // Putting the question up has already stored 0, so without this marker the check below
        // would pass even if the answer wrote nothing.
        Prefs::SetInt("AutoConnectToGPS", 5);  // so that the answer's own write shows
        ASSERT_TRUE(close ? Services::Alerts().Dismiss() : Services::Alerts().Choose(1));
        Frames(2);
        EXPECT_EQ(Key("AutoConnectToGPS"), 0);
        EXPECT_FALSE(Device().signedIn);
    }
}

// A total changes only when the text is all digits, fits an int after any division and beats the
// stored value. "12a" is rejected whole, as reading it as 12 would have raised the 5.
// 9999999999000000 is still 9999999999 after the division, above the int limit of 2147483647. A
// score of zero does not create a key.
TEST_F(GameServiceTest, TotalsRiseOnlyToAHigherWellFormedScore) {
    struct Case {
        const char* what;
        std::string_view board;
        const char* key;
        std::optional<int> before;
        std::string formatted;
        std::optional<int> after;
    };
    const std::vector<Case> cases{
        {"money over 1,000,000", engine::setting::kBoardWeedMarvek, "WeedMarvek", 1000, "1500000000", 1500},
        {"zero, key absent", engine::setting::kBoardBestGrower, "BestGrower", std::nullopt, "0",
         std::nullopt},
        {"lower score", engine::setting::kBoardWeedMarvek, "WeedMarvek", 2000, "1500000000", 2000},
        {"not digits", engine::setting::kBoardBestSeller, "BestSeller", 5, "12a", 5},
        {"money of six digits", engine::setting::kBoardWeedMarvek, "WeedMarvek", 5, "999999", 5},
        {"beyond the int range", engine::setting::kBoardBestGrower, "BestGrower", 5, "99999999999", 5},
        {"money beyond the int range", engine::setting::kBoardWeedMarvek, "WeedMarvek", 5, "9999999999000000",
         5},
        {"a score, key absent", engine::setting::kBoardBestSeller, "BestSeller", std::nullopt, "3", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        Prefs::SetInt("PolicyAgreement", 1);
        Prefs::SetInt("FirstPlay", 1);
        Prefs::SetInt("TutorComplete", 1);
        // A stored 1 signs in without a question, so the case needs no answer to reach the scores.
        Prefs::SetInt("AutoConnectToGPS", 1);
        Device().signedIn = false;
        if (c.before) Prefs::SetInt(c.key, *c.before);
        Score(c.board, c.formatted);
        EnterMap();
        Frames(4);
        // A total that stays the same proves something only if the sign-in succeeded, so that is
        // checked first.
        EXPECT_TRUE(boards->isAuthorized);
        EXPECT_EQ(Key(c.key), c.after);
    }
}

// A score of 40 is waiting on the board, so the absent key shows that a failed sign-in never gets
// as far as storing scores.
TEST_F(GameServiceTest, FailedSignInLoadsNothing) {
    Prefs::SetInt("TutorComplete", 1);
    Prefs::SetInt("AutoConnectToGPS", 1);
    Device().authSucceeds = false;
    Score(engine::setting::kBoardBestGrower, "40");
    EnterMap();
    Frames(4);
    EXPECT_FALSE(boards->isAuthorized);
    EXPECT_TRUE(engine::Log::Contains("Game Service: Authenticate: False"));
    EXPECT_EQ(Key("BestGrower"), std::nullopt);
}

// TutorComplete is not set, so entering the map asks nothing and the question found below must
// come from the button.
TEST_F(GameServiceTest, LeaderboardButtonFreesTheTimeScaleThenShowsTheBoardsOrAsks) {
    EnterMap();
    engine::Time::SetTimeScale(0);
    boards->ShowTable();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_TRUE(engine::Log::Contains("Show leaderboard btn pressed"));
    // Signed out: the question again, whatever was answered before.
    Frames(1);
    ASSERT_NE(Question(), nullptr);
    // The first question has to be closed before the signed-in half of the test begins.
    Services::Alerts().Dismiss();
    Frames(1);

    Device().signedIn = true;
    engine::Time::SetTimeScale(0);
    Tap("Leaderboards");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    // The count covers both presses, so it also shows that the signed-out one opened no boards.
    EXPECT_EQ(Services::Games().BoardsShown(), 1);
}

// The score is added only after the first sign-in has finished, so that pass stores nothing. The
// second request is still open when District1 replaces the map, and its answer, which would have
// stored 1500, must not be written.
TEST_F(GameServiceTest, AScoreArrivingAfterTheMapWasLeftIsDropped) {
    Prefs::SetInt("TutorComplete", 1);
    Prefs::SetInt("AutoConnectToGPS", 1);
    EnterMap();
    Frames(4);
    ASSERT_TRUE(boards->isAuthorized);
    Score(engine::setting::kBoardWeedMarvek, "1500000000");
    boards->GetScoresForAndroid();
    engine::World::LoadSceneNow("District1");
    Frames(3);
    EXPECT_EQ(Key("WeedMarvek"), std::nullopt);
}

}  // namespace

namespace {

// The argument is a comma-separated list of board:key pairs. BestSeller drops from 500 to 77, and
// BestGrower, whose board has no score, gets no key but a log line.
TEST_F(GameServiceTest, OtherPlatformVariantWritesTheBestLoadedScoreOrLogsNone) {
    EnterMap();
    // The device signs in after the map is up, so entering the map still finds a signed-out
    // player.
    Device().signedIn = true;
    Score(engine::setting::kBoardBestSeller, "77");
    Prefs::SetInt("BestSeller", 500);
    boards->GetScoresForIos(Board(engine::setting::kBoardBestSeller) + ":BestSeller," +
                            Board(engine::setting::kBoardBestGrower) + ":BestGrower");
    Frames(2);
    // Written as loaded, not only when higher.
    EXPECT_EQ(Key("BestSeller"), 77);
    EXPECT_EQ(Key("BestGrower"), std::nullopt);
    EXPECT_TRUE(engine::Log::Contains("No scores loaded"));
}

}  // namespace
