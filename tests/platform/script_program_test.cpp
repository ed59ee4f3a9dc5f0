// The built program, run as a child process, and its command line.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/app.h"
#include "save_test_support.h"

namespace fs = std::filesystem;
using engine::app::Options;
using engine::app::ParseOptions;

namespace {

struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with `args` (already quoted for the shell) and an environment prefix.
Result RunProgram(const engine::testing::TempDir& dir, const std::string& args, const std::string& env = "") {
    fs::path errFile = dir / "stderr.txt";
    std::string cmd = env + " '" + std::string(KELVAROTH_BIN) + "' " + args + " 2>'" + errFile.string() + "'";
    Result r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
    int rc = pclose(pipe);
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    return r;
}

std::string LastLine(std::string s) {
    while (!s.empty() && s.back() == '\n') s.pop_back();
    auto nl = s.rfind('\n');
    return nl == std::string::npos ? s : s.substr(nl + 1);
}

std::string Fixture(const char* name) {
    return std::string(KELVAROTH_TEST_DIR) + "/fixtures/scripts/" + name;
}

TEST(ScriptProgram, AFailingCheckMakesTheExitStatusNonZero) {
    engine::testing::TempDir dir;
    Result r = RunProgram(dir, "--headless --mute --script '" + Fixture("one_failure.play") +
                                   "' --data-dir '" + (dir / "data").string() + "'");
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_EQ(LastLine(r.out), "1 passed, 1 failed") << r.out;
    EXPECT_NE(r.out.find("line 4: expect pref Coins == 6 -- found: 5"), std::string::npos) << r.out;

    Result ok = RunProgram(dir, "--headless --script '" + Fixture("all_pass.play") + "' --data-dir '" +
                                    (dir / "data").string() + "'");
    EXPECT_EQ(ok.status, 0) << ok.out << ok.err;
    EXPECT_EQ(LastLine(ok.out), "2 passed, 0 failed") << ok.out;
}

TEST(ScriptProgram, AScriptWithoutADataFolderNeverTouchesThePlayersSaves) {
    engine::testing::TempDir dir;
    std::string env = "HOME='" + dir.Path().string() + "' XDG_DATA_HOME='" + (dir / "xdg").string() + "'";
    Result r = RunProgram(dir, "--script '" + Fixture("all_pass.play") + "'", env);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_FALSE(fs::exists(dir / "xdg" / "kelvaroth" / "prefs.db"));
    EXPECT_NE(r.err.find("scratch folder"), std::string::npos) << r.err;
}

TEST(ScriptProgram, OptionsErrorsVersionAndAHeadlessRun) {
    engine::testing::TempDir dir;
    Result bad = RunProgram(dir, "--frobnicate");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("unknown option \"--frobnicate\""), std::string::npos) << bad.err;
    EXPECT_NE(bad.err.find("Usage: kelvaroth"), std::string::npos) << bad.err;

    Result version = RunProgram(dir, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("kelvaroth ") + KELVAROTH_VERSION + "\n");

    Result help = RunProgram(dir, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--script FILE"), std::string::npos);

    Result missing = RunProgram(
        dir, "--script '" + (dir / "none.play").string() + "' --data-dir '" + (dir / "data").string() + "'");
    EXPECT_EQ(missing.status, 2) << missing.out;

    // No game scenes: an empty world runs its seconds and the store lands in the folder.
    Result headless =
        RunProgram(dir, "--headless --mute --after 2 --data-dir '" + (dir / "run").string() + "'");
    EXPECT_EQ(headless.status, 0) << headless.err;
    EXPECT_TRUE(fs::exists(dir / "run" / "prefs.db"));
}

TEST(AppOptions, ParsesEveryOptionAndRejectsBadValues) {
    std::string error;
    auto opt = ParseOptions({"--data-dir", "/tmp/d", "--seed", "42", "--mute", "--window", "800x600",
                             "--screenshot", "shot.png", "--after=1.5", "--headless"},
                            error);
    ASSERT_TRUE(opt) << error;
    EXPECT_EQ(opt->dataDir, fs::path("/tmp/d"));
    EXPECT_EQ(opt->seed, 42u);
    EXPECT_TRUE(opt->mute);
    EXPECT_EQ(opt->width, 800);
    EXPECT_EQ(opt->height, 600);
    EXPECT_EQ(opt->screenshot, "shot.png");
    EXPECT_EQ(opt->after, 1.5);
    EXPECT_TRUE(opt->headless);
    EXPECT_FALSE(opt->script);

    auto defaults = ParseOptions({}, error);
    ASSERT_TRUE(defaults);
    EXPECT_FALSE(defaults->headless);
    EXPECT_EQ(defaults->width, 1280);
    EXPECT_EQ(defaults->height, 720);
    EXPECT_FALSE(defaults->seed);

    auto script = ParseOptions({"--script", "a.play"}, error);
    ASSERT_TRUE(script);
    EXPECT_TRUE(script->headless);  // a script never opens a window

    struct Bad {
        std::vector<std::string> args;
        const char* says;
    } bads[] = {
        {{"--seed"}, "needs a value"},       {{"--seed", "-1"}, "--seed"},
        {{"--seed", "12abc"}, "--seed"},     {{"--window", "800"}, "--window"},
        {{"--window", "0x600"}, "--window"}, {{"--window", "800x99999"}, "--window"},
        {{"--after", "-1"}, "--after"},      {{"--after", "nan"}, "--after"},
        {{"--data-dir", ""}, "--data-dir"},  {{"--mute=yes"}, "takes no value"},
        {{"game.sav"}, "unknown option"},    {{"--Headless"}, "unknown option"},
    };
    for (const Bad& b : bads) {
        error.clear();
        EXPECT_FALSE(ParseOptions(b.args, error)) << b.args[0];
        EXPECT_NE(error.find(b.says), std::string::npos) << b.args[0] << ": " << error;
    }
}

}  // namespace
