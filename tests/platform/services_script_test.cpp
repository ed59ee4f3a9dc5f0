// The services' script commands and checks, called as the script driver calls them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/script/script_registry.h"
#include "platform/services/services.h"

namespace engine {
namespace {

using script::Args;

// Calls commands and checks through the script registry by name, with the test forms installed and
// the world reset before and after each test.
class ServiceScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Log::Clear();
        InstallServices(true);
    }
    void TearDown() override {
        World::Reset();
        InstallServices(true);
    }
    // Runs a command; returns its error ("" when it ran).
    static std::string Run(const std::string& name, const Args& args) {
        // An unknown command comes back as an error text and not a crash, so a caller expecting ""
        // fails with the name in the message.
        const script::CommandFn* fn = script::FindCommand(name);
        if (!fn) return "no command " + name;
        std::string error;
        bool ok = (*fn)(args, error);
        if (ok) return "";
        // A failure that gives no reason gets a text of its own, so that "" can only mean the
        // command succeeded.
        return error.empty() ? "failed without a reason" : error;
    }
    static bool Expect(const std::string& kind, const Args& args, std::string* found = nullptr) {
        const script::ExpectFn* fn = script::FindExpect(kind);
        if (!fn) {
            // Recorded as a failure as well as returning false; otherwise an EXPECT_FALSE on a
            // misspelt check would pass.
            ADD_FAILURE() << "no check expect " << kind;
            return false;
        }
        std::string f, error;
        bool held = (*fn)(args, f, error);
        // A check that does not hold returns false with no error. An error means the check itself
        // could not be carried out, and that fails the test whatever the caller expects.
        EXPECT_EQ(error, "");
        if (found) *found = f;
        return held;
    }
};

TEST_F(ServiceScriptTest, RemoteWordsStageValuesThatAnUpdateDelivers) {
    int updates = 0;
    Services::RemoteSettings().Updated.Add([&] { ++updates; });
    EXPECT_EQ(Run("remote", {"UnlockLampPrice0", "300"}), "");
    EXPECT_EQ(Run("remote", {"flag", "true"}), "");
    EXPECT_EQ(Run("remote", {"PrivacyUrl", "https://x.test/p"}), "");
    EXPECT_EQ(updates, 0);
    EXPECT_FALSE(Services::RemoteSettings().HasKey("UnlockLampPrice0"));  // staged, not delivered

    EXPECT_EQ(Run("remote-update", {}), "");
    // Three staged values arrive in a single update.
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(Services::RemoteSettings().GetInt("UnlockLampPrice0"), 300);
    EXPECT_TRUE(Services::RemoteSettings().GetBool("flag"));
    EXPECT_EQ(Services::RemoteSettings().GetString("PrivacyUrl"), "https://x.test/p");

    EXPECT_EQ(Run("remote-del", {"flag"}), "");
    // Deleting a key that was never staged is not an error.
    EXPECT_EQ(Run("remote-del", {"never-set"}), "");
    EXPECT_EQ(Run("remote-update", {}), "");
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(Services::RemoteSettings().HasKey("flag"));
    // Three keys less "flag" leaves two: staged values stay staged after an update, so the second
    // one delivers the other two again.
    EXPECT_EQ(Services::RemoteSettings().Count(), 2u);

    EXPECT_NE(Run("remote", {"only-a-key"}), "");
    EXPECT_NE(Run("remote-update", {"extra"}), "");

    EXPECT_EQ(Run("remote-config", {"TermsUrl", "https://x.test/terms"}), "");
    // Remote configuration has no update word; the staged value arrives with the next fetch, one
    // frame later.
    Services::RemoteConfig().FetchAsync();
    World::Frame(1.0 / 60);
    EXPECT_EQ(Services::RemoteConfig().GetString("TermsUrl"), "https://x.test/terms");
}

TEST_F(ServiceScriptTest, DeviceWordsSetTheTestDevice) {
    const std::vector<Args> good = {
        {"orientation", "portrait"},
        {"platform", "ios"},
        {"screen", "1080x2340"},
        {"dpi", "440"},
        {"memory", "1536"},
        {"ad-id", "abc-123"},
        {"signed-in", "true"},
        {"auth", "fail"},
        {"ad", "skipped"},
        {"ad-load", "fail"},
        {"ads-supported", "false"},
        {"alert", "Connect"},
        {"score", "board.best_seller", "42"},
    };
    for (const Args& a : good) EXPECT_EQ(Run("device", a), "") << a[0];

    DeviceService& d = Services::Device();
    EXPECT_EQ(d.Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(d.Platform(), PlatformKind::Ios);
    EXPECT_EQ(d.ScreenWidth(), 1080);
    EXPECT_EQ(d.ScreenHeight(), 2340);
    EXPECT_EQ(d.Dpi(), 440.0f);
    EXPECT_EQ(d.SystemMemoryMB(), 1536);
    // The script set "signed-in" to true and "auth" to fail, and both hold: the signed-in state is
    // set directly, without going through an authentication.
    EXPECT_TRUE(Services::Games().IsSignedIn());
    EXPECT_FALSE(Services::Ads().IsSupported());
    const TestDevice& t = Services::Test();
    EXPECT_FALSE(t.authSucceeds);
    EXPECT_EQ(t.adOutcome, AdShowState::Skipped);
    EXPECT_TRUE(t.adLoadFails);
    EXPECT_EQ(t.alertAnswer, "Connect");
    EXPECT_EQ(t.boardScores.at("board.best_seller"), 42);

    std::string id;
    // The answer is written into the local id by a callback on a later frame, so the frame must
    // run before id is read.
    Services::AdvertisingId().RequestAdvertisingIdentifierAsync(
        [&](const std::string& i, bool, const std::string&) { id = i; });
    World::Frame(1.0 / 60);
    EXPECT_EQ(id, "abc-123");
    // An empty identifier is a valid value, unlike a missing one.
    EXPECT_EQ(Run("device", {"ad-id", ""}), "");
    EXPECT_EQ(Services::Test().adId, "");

    // Some rows are near misses: "1080" has no height, "0x100" has a width of zero, and "-1" and
    // "inf" read as numbers but are no pixel density. The last two have one argument too few and
    // one too many.
    const std::vector<Args> bad = {
        {"orientation", "sideways"},
        {"platform", "console"},
        {"screen", "1080"},
        {"screen", "0x100"},
        {"dpi", "-1"},
        {"dpi", "inf"},
        {"memory", "lots"},
        {"signed-in", "yes"},
        {"ad", "maybe"},
        {"auth", "true"},
        {"score", "board"},
        {"colour", "blue"},
        {"orientation"},
        {"memory", "1", "2"},
    };
    for (const Args& a : bad) EXPECT_NE(Run("device", a), "") << a[0];
}

TEST_F(ServiceScriptTest, ChecksSeeLinksClipboardAlertsAndQuit) {
    std::string found;
    EXPECT_FALSE(Expect("link", {"privacy"}, &found));
    EXPECT_EQ(found, "no link opened");
    Services::Links().Open("https://example.com/kelvaroth/privacy");
    Services::Links().Open("javascript:privacy()");
    // The check matches part of a link, so "privacy" finds the whole address. The javascript link
    // was refused and never recorded, which is why the next check fails.
    EXPECT_TRUE(Expect("link", {"privacy"}));
    EXPECT_FALSE(Expect("link", {"javascript"}));

    Services::Clipboard().SetText("IDFA: None\nBackend: None");
    EXPECT_TRUE(Expect("clipboard", {"IDFA: None"}));
    EXPECT_FALSE(Expect("clipboard", {"IDFA: 123"}, &found));
    // A failed clipboard check reports the whole text it looked in.
    EXPECT_EQ(found, "IDFA: None\nBackend: None");

    EXPECT_FALSE(Expect("alert", {"Game service"}));
    Services::Alerts().Show(AlertRequest{"Game service", "Connect?", {{"Connect", {}}}, {}});
    EXPECT_TRUE(Expect("alert", {"Game service"}));

    EXPECT_FALSE(Expect("quit", {}));
    // With the test forms Quit only leaves a record, so the test goes on and can check for it.
    Services::Device().Quit();
    EXPECT_TRUE(Expect("quit", {}));

    // Records belong to the run.
    World::Reset();
    EXPECT_FALSE(Expect("link", {"privacy"}));
    EXPECT_FALSE(Expect("quit", {}));
    EXPECT_FALSE(Expect("clipboard", {"IDFA"}));
}

TEST_F(ServiceScriptTest, TheGameServiceAnswersAsTheScriptSays) {
    EXPECT_EQ(Run("device", {"sign-in", "fail"}), "");
    // Starts as true, so that false below can only have come from the callback.
    bool signedIn = true;
    Services::Games().Authenticate([&](bool ok) { signedIn = ok; });
    World::Frame(1.0 / 60);
    EXPECT_FALSE(signedIn);
    EXPECT_EQ(Run("device", {"sign-in", "ok"}), "");
    Services::Games().Authenticate([&](bool ok) { signedIn = ok; });
    World::Frame(1.0 / 60);
    EXPECT_TRUE(signedIn);
    EXPECT_NE(Run("device", {"sign-in", "maybe"}), "");

    // The player's score comes back as the text the script gave, digits or not.
    auto loaded = [](const char* board) {
        std::string text = "none";
        // The callback fills the local text by reference, so the frame below must deliver it
        // before the lambda returns. "none" comes back if the player has no score on the board.
        Services::Games().LoadScores(board, {}, [&](const ScoreLoadResult& r) {
            if (r.playerScore) text = r.playerScore->formattedValue;
        });
        World::Frame(1.0 / 60);
        return text;
    };
    EXPECT_EQ(Run("device", {"score", "board.weed", "1500"}), "");
    EXPECT_EQ(loaded("board.weed"), "1500");
    EXPECT_EQ(Run("device", {"score", "board.weed", "1,500 g"}), "");
    EXPECT_EQ(loaded("board.weed"), "1,500 g");

    std::string found;
    // This check looks at scores the game reported, not at those the script put on the board, so
    // the "1,500 g" above does not count.
    EXPECT_FALSE(Expect("score", {"board.weed", "==", "1500"}, &found));
    EXPECT_EQ(found, "no score given to board.weed");
    Services::Games().ReportScore(2400, "board.weed");
    Services::Games().ReportScore(700, "board.weed");  // the last one given, though lower
    EXPECT_TRUE(Expect("score", {"board.weed", "==", "700"}));
    // Compared with the last report: 700 is below 2400.
    EXPECT_TRUE(Expect("score", {"board.weed", "<", "2400"}));
    // The board and the check differ on purpose: after reports of 2400 and then 700, the board
    // keeps the higher and the check sees the later.
    EXPECT_EQ(loaded("board.weed"), "2400");  // the kept best replaced the script's text
    World::Reset();
    EXPECT_FALSE(Expect("score", {"board.weed", "==", "700"}));  // records belong to the run
}

TEST_F(ServiceScriptTest, AdsAndAlertsAnswerAsTheScriptSays) {
    EXPECT_EQ(Run("device", {"ads", "unsupported"}), "");
    EXPECT_FALSE(Services::Ads().IsSupported());
    EXPECT_EQ(Run("device", {"ads", "supported"}), "");
    EXPECT_TRUE(Services::Ads().IsSupported());
    EXPECT_NE(Run("device", {"ads", "maybe"}), "");
    EXPECT_EQ(Run("device", {"ad-load", "fail"}), "");
    EXPECT_TRUE(Services::Test().adLoadFails);

    EXPECT_EQ(Run("answer", {"Connect"}), "no alert is on screen");
    std::vector<std::string> chosen;
    Services::Alerts().Show(AlertRequest{
        "Game service",
        "Connect?",
        {{"Connect", [&] { chosen.push_back("connect"); }}, {"Later", [&] { chosen.push_back("later"); }}},
        {}});
    // A wrong name runs no action and leaves the alert up, so the next answer still has something
    // to choose from. The error lists the actions that would have worked.
    std::string error = Run("answer", {"Never"});
    EXPECT_NE(error.find("has no action \"Never\" (it has \"Connect\", \"Later\")"), std::string::npos)
        << error;
    EXPECT_EQ(Run("answer", {"Later"}), "");
    EXPECT_EQ(chosen, (std::vector<std::string>{"later"}));
    // Choosing an action also closes the alert.
    EXPECT_FALSE(Services::Alerts().IsShowing());
}

TEST_F(ServiceScriptTest, TheDeviceExistsOnlyWithTheTestForms) {
    InstallServices(false);
    // The arguments are well formed, so the refusal comes from the desktop forms having no test
    // device to set.
    EXPECT_NE(Run("device", {"memory", "512"}), "");
}

}  // namespace
}  // namespace engine
