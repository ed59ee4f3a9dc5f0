// Remote settings and remote configuration: the file-backed desktop forms, the parser
// and the script words.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/save/data_folder.h"
#include "platform/services/services.h"
#include "save_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempDir;
using Keys = std::vector<std::string>;

// Runs the file-backed forms against a temporary data folder and counts the updates they deliver,
// putting the earlier folder and the test forms back afterwards.
class RemoteFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Log::Clear();
        oldFolder_ = DataFolder::Path();
        // Set before the desktop forms are installed, so they have the temporary folder from the
        // start and never look in the real one.
        DataFolder::Set(dir_.Path());
        InstallServices(false);
        // Subscribed after the reset above, since a reset drops handlers. The handler captures
        // this fixture, and the reset in TearDown removes it before the fixture is destroyed.
        Services::RemoteSettings().Updated.Add([this] { ++updates_; });
    }
    void TearDown() override {
        World::Reset();
        InstallServices(true);
        DataFolder::Set(oldFolder_);
    }

    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the whole text is on disk
        // before the next frame runs. Binary mode keeps the bytes exactly as given.
        std::ofstream(dir_ / name, std::ios::binary | std::ios::trunc) << text;
    }
    // Rewrites the file and moves its time on, as an edit a moment later would.
    void Change(const std::string& name, const std::string& text) {
        // The new time is counted from the file's own time, not the clock, so edits made within
        // the same clock tick still get different times. With no file yet, the present time is the
        // base.
        auto before =
            fs::exists(dir_ / name) ? fs::last_write_time(dir_ / name) : fs::file_time_type::clock::now();
        Write(name, text);
        fs::last_write_time(dir_ / name, before + std::chrono::seconds(2));
    }
    static void RunSeconds(double seconds) {
        // Simulated time, with no real waiting: 1.5 seconds is 90 frames of 1/60.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) World::Frame(1.0 / 60);
    }

    TempDir dir_;
    fs::path oldFolder_;
    int updates_ = 0;
};

TEST_F(RemoteFileTest, NoFileGivesNoUpdateAndOneLogLine) {
    RunSeconds(4);
    EXPECT_EQ(updates_, 0);
    EXPECT_EQ(Services::RemoteSettings().Count(), 0u);
    // 240 frames passed without the file, yet the log has one line, so its absence is reported
    // once and not at each look.
    EXPECT_EQ(Log::Count("No remote-settings.json"), 1u);
    // A file that appears later is delivered.
    Write("remote-settings.json", R"({"late":3})");
    RunSeconds(1.5);
    EXPECT_EQ(updates_, 1);
    EXPECT_EQ(Services::RemoteSettings().GetInt("late"), 3);
}

TEST_F(RemoteFileTest, FileGivesOneUpdateHoldingExactlyItsKeysAfterTheFirstStarts) {
    Write("remote-settings.json",
          R"({"UnlockLampPrice0": 250, "flag": true, "PrivacyUrl": "https://x.test/p"})");

    // A component that subscribes at its start, in the first scene, still gets the update.
    struct Subscriber : Behaviour {
        // Points at the test's local counter, which must outlive any update delivered to this
        // component.
        int* got;
        explicit Subscriber(int* g) : got(g) {}
        void OnStart() override {
            Services::RemoteSettings().Updated.Add([this] { ++*got; });
        }
    };
    int got = 0;
    World::RegisterScene("RemoteFirstScene",
                         [&] { World::CreateObject("Holder")->AddComponent<Subscriber>(&got); });
    World::LoadSceneNow("RemoteFirstScene");
    RunSeconds(4);

    EXPECT_EQ(updates_, 1);
    EXPECT_EQ(got, 1);
    const RemoteSettingsService& rs = Services::RemoteSettings();
    // Keys come back sorted by byte value, not in file order, so capitals go before "flag".
    EXPECT_EQ(rs.Keys(), (Keys{"PrivacyUrl", "UnlockLampPrice0", "flag"}));
    EXPECT_EQ(rs.GetInt("UnlockLampPrice0"), 250);
    EXPECT_TRUE(rs.GetBool("flag"));
    EXPECT_EQ(rs.GetString("PrivacyUrl"), "https://x.test/p");
    // A key read as another type, or missing, gives the default.
    EXPECT_EQ(rs.GetInt("PrivacyUrl", 7), 7);
    EXPECT_EQ(rs.GetString("UnlockLampPrice0", "d"), "d");
    // FindInt tells a missing key apart from one that happens to equal a default.
    EXPECT_FALSE(rs.FindInt("missing").has_value());
    EXPECT_EQ(rs.GetBool("missing", true), true);
}

TEST_F(RemoteFileTest, ChangedFileGivesAnotherUpdateAndATouchDoesNot) {
    Write("remote-settings.json", R"({"a": 1, "b": true})");
    RunSeconds(1);
    // Asserted because the counts below build on it: 1 here, 2 after the edit.
    ASSERT_EQ(updates_, 1);

    Change("remote-settings.json", R"({"a": 2})");
    RunSeconds(1.5);
    EXPECT_EQ(updates_, 2);
    EXPECT_EQ(Services::RemoteSettings().Keys(), (Keys{"a"}));  // "b" went with the file
    EXPECT_EQ(Services::RemoteSettings().GetInt("a"), 2);

    // The time moves on two seconds but the count stays at 2, so it is the content that decides
    // whether an update is sent.
    Change("remote-settings.json", R"({"a": 2})");  // same bytes, new time
    RunSeconds(2);
    EXPECT_EQ(updates_, 2);

    // Deleting the file keeps the values and says so once.
    fs::remove(dir_ / "remote-settings.json");
    RunSeconds(3);
    EXPECT_EQ(updates_, 2);
    EXPECT_EQ(Services::RemoteSettings().GetInt("a"), 2);
    EXPECT_EQ(Log::Count("remote-settings.json is gone"), 1u);
}

TEST_F(RemoteFileTest, MalformedFileGivesNoUpdateAndOneLogLineUntilFixed) {
    // The rows cover broken syntax, an empty file, valid JSON that is not an object, an object cut
    // off in mid-value, and bytes that are not valid UTF-8.
    const std::vector<std::string> bad = {"{not json", "",         R"(["a", 1])", "null",
                                          R"("text")", R"({"a":)", "\xff\xfe{}"};
    for (const std::string& text : bad) {
        SCOPED_TRACE(text);
        // Cleared for each row, so the count of 1 below belongs to this text alone and shows that
        // three seconds of looking do not repeat the line.
        Log::Clear();
        Change("remote-settings.json", text);
        RunSeconds(3);
        EXPECT_EQ(updates_, 0);
        EXPECT_EQ(Log::Count("remote-settings.json is not a flat JSON object"), 1u);
    }
    // Not a file at all.
    fs::remove(dir_ / "remote-settings.json");
    // A directory of that name exists but has no text to read, which has its own log line, apart
    // from the one for bad JSON.
    fs::create_directory(dir_ / "remote-settings.json");
    RunSeconds(3);
    EXPECT_EQ(updates_, 0);
    EXPECT_EQ(Log::Count("remote-settings.json could not be read"), 1u);
    fs::remove(dir_ / "remote-settings.json");

    Change("remote-settings.json", R"({"fixed": 1})");
    RunSeconds(1.5);
    // The first update of the whole test: none of the bad forms above counted as one.
    EXPECT_EQ(updates_, 1);
    EXPECT_EQ(Services::RemoteSettings().GetInt("fixed"), 1);
}

TEST_F(RemoteFileTest, ValuesOfOtherKindsAreLeftOutAndNamed) {
    // Only "ok" can be kept. 1.5 is not whole, null and the nested object are neither number, flag
    // nor text, and 4294967296 does not fit a 32-bit int. The bad entries do not stop the update
    // for the good one.
    Write("remote-settings.json", R"({"f": 1.5, "n": null, "o": {"x": 1}, "big": 4294967296, "ok": -7})");
    RunSeconds(1);
    ASSERT_EQ(updates_, 1);
    EXPECT_EQ(Services::RemoteSettings().Keys(), (Keys{"ok"}));
    EXPECT_EQ(Services::RemoteSettings().GetInt("ok"), -7);
    // The names are listed in sorted order, though the file has them as f, n, o, big.
    EXPECT_TRUE(Log::Contains("left out: big, f, n, o"));
}

TEST_F(RemoteFileTest, AResetStartsAFreshRunThatReadsTheFileAgain) {
    Write("remote-settings.json", R"({"a": 1})");
    RunSeconds(1);
    ASSERT_EQ(updates_, 1);
    World::Reset();  // the script's fresh: handlers and values go
    EXPECT_EQ(Services::RemoteSettings().Count(), 0u);
    int again = 0;
    Services::RemoteSettings().Updated.Add([&] { ++again; });
    RunSeconds(1);
    // The file has not changed since the first read, so this update shows that the reset also
    // forgot what had been read. updates_ stays at 1 because the fixture's own handler went with
    // the reset.
    EXPECT_EQ(again, 1);
    EXPECT_EQ(updates_, 1);
}

TEST_F(RemoteFileTest, DesktopConfigFetchArrivesOnALaterFrame) {
    Write("remote-config.json",
          R"({"PrivacyUrl": "https://x.test/privacy", "TermsUrl": "https://x.test/terms"})");
    RemoteConfigService& rc = Services::RemoteConfig();
    int done = 0;
    bool result = false;
    rc.FetchAsync([&](bool ok) {
        ++done;
        result = ok;
    });
    // The callback must not run inside FetchAsync; until the next frame the getters still give the
    // caller's default.
    EXPECT_EQ(done, 0);
    EXPECT_EQ(rc.GetString("PrivacyUrl", "built-in"), "built-in");
    World::Frame(1.0 / 60);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(result);
    EXPECT_TRUE(rc.Fetched());
    EXPECT_EQ(rc.GetString("TermsUrl", "built-in"), "https://x.test/terms");
    EXPECT_EQ(rc.GetString("FeedbackEmail", "a@b.test"), "a@b.test");

    // Without the file the fetch fails and the earlier values stay.
    fs::remove(dir_ / "remote-config.json");
    // result is still true from the first fetch, so finding it false below proves the callback ran
    // again.
    rc.FetchAsync([&](bool ok) { result = ok; });
    World::Frame(1.0 / 60);
    EXPECT_FALSE(result);
    EXPECT_EQ(rc.GetString("PrivacyUrl"), "https://x.test/privacy");
    EXPECT_TRUE(Log::Contains("No remote-config.json"));
}

TEST_F(RemoteFileTest, SettingsFileOverridesKnownKeysOfTheirOwnType) {
    // This first read happens while the folder has no settings.json, and it fixes the built-in
    // values for the run. That is why the file written next has no effect until the reset.
    EXPECT_EQ(ServiceSettings::GetString(setting::kAdsRewardedPlacement), "Android_Rewarded");
    Write("settings.json", R"({"links.privacy": "https://mine.test/p", "ads.desktopSeconds": "five",
                               "boards.bestSeller": "seller-7", "no.such.key": 1})");
    EXPECT_EQ(ServiceSettings::GetString(setting::kLinkPrivacy),
              "https://example.com/kelvaroth/privacy");  // read once
    World::Reset();                                      // a new run reads the file again
    EXPECT_EQ(ServiceSettings::GetString(setting::kLinkPrivacy), "https://mine.test/p");
    EXPECT_EQ(ServiceSettings::GetString(setting::kBoardBestSeller), "seller-7");
    // "five" is text where the key holds a number, so the built-in 5 stays and the key is named in
    // the log.
    EXPECT_EQ(ServiceSettings::GetInt(setting::kAdsDesktopSeconds), 5);
    EXPECT_TRUE(Log::Contains("left out: ads.desktopSeconds, no.such.key"));
    EXPECT_EQ(ServiceSettings::GetString("no.such.key"), "");

    Write("settings.json", "{\"links.privacy\": ");
    World::Reset();
    // A file that does not parse gives nothing at all: the built-in link is back, and the value
    // from the earlier good file does not carry over.
    EXPECT_EQ(ServiceSettings::GetString(setting::kLinkPrivacy), "https://example.com/kelvaroth/privacy");
    EXPECT_TRUE(Log::Contains("settings.json is not a JSON object"));
}

TEST(RemoteValues, ScriptWordsBecomeTypedValues) {
    struct Case {
        const char* word;
        RemoteValue want;
    };
    // A word becomes a number only if all of it is a whole number within 32 bits: 2147483647 does,
    // 2147483648 stays text, and so does "12abc". Flags must be exactly "true" or "false" in lower
    // case.
    const Case cases[] = {
        {"12", 12},
        {"-3", -3},
        {"+4", 4},
        {"2147483647", 2147483647},
        {"2147483648", std::string("2147483648")},
        {"true", true},
        {"false", false},
        {"True", std::string("True")},
        {"1.5", std::string("1.5")},
        {"12abc", std::string("12abc")},
        {"", std::string()},
        {"https://x.test", std::string("https://x.test")},
    };
    for (const Case& c : cases) EXPECT_EQ(RemoteValueFromWord(c.word), c.want) << c.word;
}

TEST(RemoteValues, ParserTakesOnlyFlatIntsBoolsAndStrings) {
    auto parsed = ParseRemoteValues(R"({"min": -2147483648, "max": 2147483647, "over": 2147483648,
                                        "under": -2147483649, "s": "", "b": false, "arr": [1]})");
    ASSERT_TRUE(parsed.has_value());
    // Seven keys go in and four come out: min, max, s and b. "over" and "under" are each one step
    // outside the 32-bit range, and "arr" is a list.
    EXPECT_EQ(parsed->values.size(), 4u);
    EXPECT_EQ(parsed->values.at("min"), RemoteValue(INT32_MIN));
    EXPECT_EQ(parsed->values.at("max"), RemoteValue(INT32_MAX));
    EXPECT_EQ(parsed->values.at("s"), RemoteValue(std::string()));
    EXPECT_EQ(parsed->values.at("b"), RemoteValue(false));
    EXPECT_EQ(parsed->skipped, (Keys{"arr", "over", "under"}));
    // An empty object is a valid result with no values, while text after the closing brace refuses
    // the whole input.
    EXPECT_TRUE(ParseRemoteValues("{}").has_value());
    EXPECT_FALSE(ParseRemoteValues("{} trailing").has_value());
}

}  // namespace
}  // namespace engine
