// The built program, run as a child process, and its command line.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/app.h"
#include "save_test_support.h"

namespace fs = std::filesystem;
using engine::app::Options;
using engine::app::ParseOptions;

namespace {

// What one run left behind. A status of -1 means that no exit code was obtained, and it cannot be
// mistaken for a real one, since those run from 0 to 255.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with `args` (already quoted for the shell) and an environment prefix.
Result RunProgram(const engine::testing::TempDir& dir, const std::string& args, const std::string& env = "") {
    // popen gives a single pipe, used here for standard output, so standard error goes through a
    // file. Each run in the same folder overwrites that file, which is why its text is copied into
    // the result before returning.
    fs::path errFile = dir / "stderr.txt";
    // The prefix stands directly before the program, so it can be either shell assignments such as
    // HOME='...' or an "env -u ..." command.
    std::string cmd = env + " '" + std::string(KELVAROTH_BIN) + "' " + args + " 2>'" + errFile.string() + "'";
    Result r;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return r;
    // The pipe is read to its end before pclose, so a program with much output is not blocked on a
    // full pipe or cut off. Appending by count also keeps any zero bytes.
    char buf[4096];
    std::size_t n;
    while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) r.out.append(buf, n);
    // pclose returns a wait status, not the exit code: on Linux an exit code of 2 arrives as 512,
    // and the macros take it apart.
    int rc = pclose(pipe);
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    return r;
}

// Takes its text by value because it strips the trailing line feeds first: "a\nb\n\n" gives "b".
// Text with no line feed left is returned whole, and empty text stays empty.
std::string LastLine(std::string s) {
    while (!s.empty() && s.back() == '\n') s.pop_back();
    auto nl = s.rfind('\n');
    return nl == std::string::npos ? s : s.substr(nl + 1);
}

std::string Fixture(const char* name) {
    return std::string(KELVAROTH_TEST_DIR) + "/fixtures/scripts/" + name;
}

// A final line feed adds no empty entry, so "a\nb\n" counts as two lines and the size checks can
// state exactly how many lines were printed.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A script written for one test; returns its quoted path.
std::string Script(const engine::testing::TempDir& dir, const std::string& name, const std::string& text) {
    fs::path file = dir / name;
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // the program is started on it.
    std::ofstream(file) << text;
    return "'" + file.string() + "'";
}

std::string Quoted(const fs::path& p) {
    return "'" + p.string() + "'";
}

// Reads raw bytes, as both the PNG header and the before-and-after comparison of the data folder
// need them unchanged. A file that cannot be opened gives an empty string.
std::string Slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// No display at all: the window's environment removed.
const char* kNoDisplayEnv = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER";

// Pins the exit codes scripts are judged by: 1 when a check failed and 0 when all passed. The
// tests below expect 2 when the program refuses to start.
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
    // Both variables point into the temporary folder, so even a failing test writes there and not
    // into the home of whoever runs it, and the usual place for saves can be looked at afterwards.
    std::string env = "HOME='" + dir.Path().string() + "' XDG_DATA_HOME='" + (dir / "xdg").string() + "'";
    Result r = RunProgram(dir, "--script '" + Fixture("all_pass.play") + "'", env);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_FALSE(fs::exists(dir / "xdg" / "kelvaroth" / "prefs.db"));
    EXPECT_NE(r.err.find("scratch folder"), std::string::npos) << r.err;
}

TEST(ScriptProgram, OptionsErrorsVersionAndAHeadlessRun) {
    engine::testing::TempDir dir;
    // A short usage line, then the reason, last, where the eye lands.
    Result bad = RunProgram(dir, "--frobnicate");
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    auto lines = Lines(bad.err);
    ASSERT_EQ(lines.size(), 2u) << bad.err;
    // rfind with position 0 can only match at the very start, so this is a prefix test. The same
    // form is used for the other messages below.
    EXPECT_EQ(lines[0].rfind("Usage: kelvaroth", 0), 0u) << bad.err;
    EXPECT_EQ(lines[1], "kelvaroth: unknown option \"--frobnicate\"");
    EXPECT_EQ(LastLine(RunProgram(dir, "--window 12").err),
              "kelvaroth: --window needs WIDTHxHEIGHT (1 to 16384 each), not \"12\"");

    Result version = RunProgram(dir, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("kelvaroth ") + KELVAROTH_VERSION + "\n");

    Result help = RunProgram(dir, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--script FILE"), std::string::npos);

    Result missing = RunProgram(
        dir, "--script '" + (dir / "none.play").string() + "' --data-dir '" + (dir / "data").string() + "'");
    // Status 2 keeps a script that could not be read apart from one that ran and had failing
    // checks, which gives 1.
    EXPECT_EQ(missing.status, 2) << missing.out;
    EXPECT_EQ(LastLine(missing.err), "kelvaroth: cannot read the script " + (dir / "none.play").string() +
                                         ": No such file or directory");
    // On POSIX systems a folder can often be opened for reading and fails only later, so this case
    // has a message of its own.
    Result folder = RunProgram(dir, "--script " + Quoted(dir.Path()));
    EXPECT_EQ(folder.status, 2);
    EXPECT_EQ(LastLine(folder.err),
              "kelvaroth: cannot read the script " + dir.Path().string() + ": it is a folder");

    // No game scenes: an empty world runs its seconds and the store lands in the folder.
    Result headless =
        RunProgram(dir, "--headless --mute --after 2 --data-dir '" + (dir / "run").string() + "'");
    EXPECT_EQ(headless.status, 0) << headless.err;
    EXPECT_TRUE(fs::exists(dir / "run" / "prefs.db"));
}

TEST(ScriptProgram, ADataFolderThatIsAFileOrCannotBeMadeStopsTheProgram) {
    engine::testing::TempDir dir;
    std::ofstream(dir / "file") << "x";
    // The first path exists but is a plain file. The second cannot be created, because its parent
    // is that file.
    for (const fs::path& bad : {dir / "file", dir / "file" / "sub"}) {
        SCOPED_TRACE(bad.string());
        Result r = RunProgram(dir, "--headless --mute --data-dir " + Quoted(bad));
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(LastLine(r.err).rfind("kelvaroth: ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(bad.string()), std::string::npos) << r.err;
        // No store may turn up next to the bad path or in the working folder, which the child
        // inherits from the test: the program must stop, not fall back to another place.
        EXPECT_FALSE(fs::exists(dir / "prefs.db"));
        EXPECT_FALSE(fs::exists(fs::current_path() / "prefs.db"));
    }
}

TEST(ScriptProgram, WithoutADisplayTheWindowStopsAtOnceWithOneLine) {
    engine::testing::TempDir dir;
    auto start = std::chrono::steady_clock::now();
    Result r = RunProgram(dir, "--mute --data-dir " + Quoted(dir / "data"), kNoDisplayEnv);
    // The time covers the whole child process, as RunProgram returns only after it has ended. The
    // steady clock is not moved by changes to the system time.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(r.status, 2);
    auto lines = Lines(r.err);
    // One line only: unlike a wrong option, a missing display prints no usage line. The checks
    // after this look for the cause and for the two ways round it.
    ASSERT_EQ(lines.size(), 1u) << r.err;
    EXPECT_NE(lines[0].find("no display"), std::string::npos);
    EXPECT_NE(lines[0].find("--headless"), std::string::npos);
    EXPECT_NE(lines[0].find("xvfb-run"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir / "data" / "prefs.db"));  // nothing started
}

TEST(ScriptProgram, ScreenshotsEndTheirRunAndAScriptsIsTakenAtItsEnd) {
    engine::testing::TempDir dir;
    // The window (on SDL's offscreen driver, asked for by name) closes once it is written.
    // The system's graphics libraries that SDL loads for it leak at exit: not ours to check.
    // With sound on, the sound libraries' search for a device is not passed on.
    Result window = RunProgram(
        dir, "--after 0.5 --screenshot " + Quoted(dir / "window.png") + " --data-dir " + Quoted(dir / "data"),
        "SDL_VIDEODRIVER=offscreen SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=alsa "
        "ASAN_OPTIONS=detect_leaks=0");
    EXPECT_EQ(window.status, 0) << window.err;
    EXPECT_TRUE(fs::exists(dir / "window.png"));
    EXPECT_EQ(window.err.find("ALSA lib"), std::string::npos) << window.err;

    // This run names no video driver, since a script implies headless, and gives no --after: the
    // end of the script ends the run.
    Result script = RunProgram(dir, "--script '" + Fixture("all_pass.play") + "' --screenshot " +
                                        Quoted(dir / "script.png") + " --data-dir " + Quoted(dir / "data"));
    EXPECT_EQ(script.status, 0) << script.err;
    EXPECT_TRUE(fs::exists(dir / "script.png"));
}

// "WxH" of a PNG file, from its header.
std::string PngSize(const fs::path& file) {
    std::string bytes = Slurp(file);
    // A PNG starts with an 8-byte signature whose bytes 1 to 3 are "PNG", then the first chunk's
    // 4-byte length and 4-byte type. Width follows at 16 and height at 20, so 24 bytes are needed
    // before either is read.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return "not a png";
    auto be32 = [&](std::size_t at) {
        std::uint32_t v = 0;
        // The numbers are stored high byte first: 0, 0, 2, 128 gives 2 * 256 + 128 = 640. Without
        // the cast, a byte of 128 or more could be a negative char and its sign would fill the
        // upper bits.
        for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return v;
    };
    return std::to_string(be32(16)) + "x" + std::to_string(be32(20));
}

TEST(ScriptProgram, ScreenshotsTakeTheWindowSizeOrTheScriptDevicesScreen) {
    engine::testing::TempDir dir;
    const std::string data = " --data-dir " + Quoted(dir / "data");
    ASSERT_EQ(
        RunProgram(dir, "--headless --mute --window 640x360 --screenshot " + Quoted(dir / "h.png") + data)
            .status,
        0);
    EXPECT_EQ(PngSize(dir / "h.png"), "640x360");
    ASSERT_EQ(RunProgram(dir, "--headless --mute --screenshot " + Quoted(dir / "default.png") + data).status,
              0);
    // Without --window a headless picture is 1920x1080, although ParseOptions reports 1280x720 by
    // default, so the program has to tell a size that was given from one that was not.
    EXPECT_EQ(PngSize(dir / "default.png"), "1920x1080");

    const std::string portrait = Script(dir, "portrait.play",
                                        "device orientation portrait\ndevice screen 1080x1920\nscreenshot " +
                                            (dir / "p.png").string() + "\n");
    Result r = RunProgram(dir, "--script " + portrait + data);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(PngSize(dir / "p.png"), "1080x1920");
    // An explicit --window wins over the script's own device screen. The picture goes to the same
    // file as before, so 800x600 can only come from this second run.
    r = RunProgram(dir, "--window 800x600 --script " + portrait + data);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(PngSize(dir / "p.png"), "800x600");
}

TEST(ScriptProgram, AStoreLockedAtTheEndIsRetriedThenTheRunFailsAndSaysSo) {
    engine::testing::TempDir dir;
    const fs::path data = dir / "data";
    // This run creates the data folder and its store, so that the connection opened below locks
    // the file the program will use.
    ASSERT_EQ(
        RunProgram(dir, "--script '" + Fixture("all_pass.play") + "' --data-dir " + Quoted(data)).status, 0);

    // Another program holds the store's write lock for the whole run.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((data / "prefs.db").c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for the first write and so
    // lock nothing here.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    auto start = std::chrono::steady_clock::now();
    Result r =
        RunProgram(dir, "--script " + Script(dir, "set.play", "set int Cash 5\nexpect pref Cash == 5\n") +
                            " --data-dir " + Quoted(data));
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // The lock is released only after the program has ended, or a late retry could succeed. It is
    // also done before the checks, so the connection is closed whatever they find.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // The script's one check passed, yet the status is 1: a session that could not be saved fails
    // the run by itself.
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_EQ(LastLine(r.out), "1 passed, 0 failed");
    // Giving up at the first refusal would end sooner, so the two seconds show that the program
    // kept trying.
    EXPECT_GE(spent.count(), 2.0);
    EXPECT_NE(r.err.find("could not be saved (another program"), std::string::npos) << r.err;
    EXPECT_EQ(LastLine(r.err).rfind("kelvaroth: the changes of this session could not be saved", 0), 0u)
        << r.err;
}

// The player's game on a disk that is full at start: nothing is moved, nothing is
// written, and once there is room again the game is there as it was.
TEST(ScriptProgram, AFullDiskAtStartNeverCostsThePlayersGame) {
    engine::testing::SmallDisk disk(2048);
    // Mounting needs rights that many machines do not give a test, so there the test is skipped
    // and not failed.
    if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
    // Scripts and stderr.txt live in this ordinary folder and only the data folder is on the small
    // disk. Otherwise filling the disk would also stop the test from writing its own files.
    engine::testing::TempDir dir;
    const fs::path data = disk / "data";
    Result first =
        RunProgram(dir, "--script " + Script(dir, "play.play", "scene District1\nset int Cash 12345\n") +
                            " --data-dir " + Quoted(data));
    ASSERT_EQ(first.status, 0) << first.out << first.err;
    // Makes sure that there is a saved game to lose. Without it the comparison below could pass on
    // a folder that never held one.
    ASSERT_TRUE(fs::exists(data / "user.xml"));
    std::vector<std::pair<std::string, std::string>> before;
    for (const auto& e : fs::directory_iterator(data))
        before.emplace_back(e.path().filename().string(), Slurp(e.path()));
    // A directory is listed in no fixed order, so both lists are sorted by name before they are
    // compared.
    std::sort(before.begin(), before.end());

    disk.Fill();
    Result full = RunProgram(
        dir,
        "--script " +
            Script(
                dir, "full.play",
                "expect pref Cash == 12345\nscene District1\nexpect alert \"the disk is full\"\nwait 5\n") +
            " --data-dir " + Quoted(data));
    // Both checks must hold on the full disk: the old value is still readable, and the player is
    // told about the disk.
    EXPECT_EQ(LastLine(full.out), "2 passed, 0 failed") << full.out << full.err;
    EXPECT_NE(full.status, 0);  // the session could not be saved
    std::vector<std::pair<std::string, std::string>> after;
    for (const auto& e : fs::directory_iterator(data)) {
        const std::string name = e.path().filename().string();
        if (name == "prefs.db-wal" || name == "prefs.db-shm") continue;  // SQLite's own, empty
        after.emplace_back(name, Slurp(e.path()));
    }
    std::sort(after.begin(), after.end());
    // Names and contents are compared together, so a renamed, shortened or newly added file fails
    // this as well as a changed one.
    EXPECT_EQ(after, before);

    disk.Free();
    // With room again, the value from the first run must load and the log must not call anything
    // damaged, which shows that the failed session left the store usable.
    Result again = RunProgram(
        dir, "--script " +
                 Script(dir, "again.play", "expect pref Cash == 12345\nexpect nolog \"damaged\"\n") +
                 " --data-dir " + Quoted(data));
    EXPECT_EQ(again.status, 0) << again.out << again.err;
}

TEST(AppOptions, ParsesEveryOptionAndRejectsBadValues) {
    std::string error;
    // Mixes the two ways to give a value, "--seed 42" as two arguments and "--after=1.5" as one.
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
    // An absent seed stays unset instead of becoming 0, so it can be told from "--seed 0".
    EXPECT_FALSE(defaults->seed);

    auto script = ParseOptions({"--script", "a.play"}, error);
    ASSERT_TRUE(script);
    EXPECT_TRUE(script->headless);  // a script never opens a window

    // Holds only a fragment that the message must contain, so the rest of the wording can change
    // without breaking the table.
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
    // In "0x600" the width is 0, below the minimum of 1, and 99999 is above the maximum of 16384.
    // "12abc" shows that the whole value must be a number, and "--Headless" that option names are
    // case-sensitive.
    for (const Bad& b : bads) {
        // Cleared for each row, so that a message left by the row before cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(ParseOptions(b.args, error)) << b.args[0];
        EXPECT_NE(error.find(b.says), std::string::npos) << b.args[0] << ": " << error;
    }
}

}  // namespace
