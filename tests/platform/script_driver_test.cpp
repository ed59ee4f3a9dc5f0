// The script driver run in-process against a small test scene, on a scratch data folder.
#include "platform/script/script_driver.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"
#include "platform/script/event_registry.h"
#include "platform/script/script_registry.h"
#include "save_test_support.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The counters and label are static, so a script reads them as ScriptProbe.steps and so on without
// naming an object, and they outlive the scene that changed them. The fixture puts them back with
// Bindings::ResetStatics before and after each test, which is why scripts can expect exact totals.
class ScriptProbe : public Behaviour {
    KV_CLASS(ScriptProbe)
public:
    static inline int steps = 0;
    static inline int frames = 0;
    static inline int total = 0;
    static inline std::string label = "none";
    static inline Event changed;

    // Off by default, and ScriptTestRoom sets it on Pot's probe alone. The counters are shared by
    // the probes of the scene, so a second counting probe would add two per step and break checks
    // such as steps == 11 after one step and `steps 10`.
    bool counts = false;
    // Scripts reach this as @ScriptProbe.target. Being a Ref, it reads as null once the object is
    // destroyed, which ResolveObjectPrefersActiveObjects checks.
    Ref<Object> target;

    void OnFixedStep() override {
        if (counts) ++steps;
    }
    void OnFrame() override {
        if (counts) ++frames;
    }
    // The quit test looks for this line in the log of the run that `quit` ended, so the text must
    // keep the object's name after "on".
    void OnAppQuit() override { Log::Info("probe quit on " + object().name); }
    // total adds up while label is replaced, so calls with 2 and then 3 leave a total of 5 and the
    // last word. The logged object name shows which of several probes the driver picked.
    void Add(int n, std::string what) {
        total += n;
        label = what;
        Log::Info("probe add " + what + " on " + object().name);
    }
};

class FakeCollider : public Behaviour {
    KV_CLASS(FakeCollider)
};

class Clicker : public Behaviour, public PointerHandler {
    KV_CLASS(Clicker)
public:
    // Records the name of the object clicked, in click order. The monkey test empties it by hand
    // before each of its runs, since the second list is compared with the first.
    static inline std::vector<std::string> clicks;
    void OnClick() override { clicks.push_back(object().name); }
};

// Builds a square, flat collider with a Clicker beside it on the UI layer. The name given here is
// what later appears in Clicker::clicks. The object is returned so that the scene can switch it,
// or its collider, off.
Object* TapTarget(const char* name, Vec3 at, float side) {
    Object* o = World::CreateObject(name, nullptr, Layer::UI);
    o->localPosition = at;
    o->AddComponent<BoxCollider>()->size = {side, side, 0};
    o->AddComponent<Clicker>();
    return o;
}

// A static under Globals so that `global` and `expect global` have a field to reach.
int probeLevel = 4;

// SetUp calls this before each test, but the registrations last for the whole process. Without the
// guard the handler on ScriptProbe::changed would be added again for each test, one raise would
// log several lines, and the check that "changed raised" occurs once would fail.
void RegisterProbeOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    Bindings::Method<&ScriptProbe::Add>("Add");
    Bindings::Static("ScriptProbe.steps", &ScriptProbe::steps);
    Bindings::Static("ScriptProbe.frames", &ScriptProbe::frames);
    Bindings::Static("ScriptProbe.total", &ScriptProbe::total);
    Bindings::Static("ScriptProbe.label", &ScriptProbe::label);
    // The `global` command takes the part after "Globals.", so a script writes `global
    // scriptProbeLevel 9`, and the dump prints the full name.
    Bindings::Static("Globals.scriptProbeLevel", &probeLevel);
    Bindings::ObjectField("ScriptProbe.target",
                          [](Behaviour& b) { return static_cast<ScriptProbe&>(b).target.Get(); });
    Events::Register("ScriptProbe.Changed", &ScriptProbe::changed);
    ScriptProbe::changed.Add([] { Log::Info("changed raised"); });

    // Hidden comes first and is inactive, so a line that names just ScriptProbe must pass over it
    // and land on Pot. Pot2 also has a probe but comes after Pot. The order of creation is
    // therefore part of what the tests check.
    World::RegisterScene("ScriptTestRoom", [] {
        Object* hidden = World::CreateObject("Hidden");
        hidden->SetActive(false);
        hidden->AddComponent<ScriptProbe>();
        Object* room = World::CreateObject("Room");
        Object* shelf = World::CreateObject("Shelf", room);
        Object* pot = World::CreateObject("Pot", shelf);
        // The offsets make local and world positions differ: Pot is at (1, 1, 0) + (3, -2, 0.5) =
        // (4, -1, 0.5) in the world, and the `expect prop Pot` lines expect those sums, not the
        // local values.
        shelf->localPosition = {1, 1, 0};
        pot->localPosition = {3, -2, 0.5f};
        pot->localScale = {2, 2, 1};
        auto* probe = pot->AddComponent<ScriptProbe>();
        probe->counts = true;
        World::CreateObject("Pot2", shelf)->AddComponent<ScriptProbe>();
        World::CreateObject("Leaf", room)->AddComponent<FakeCollider>();
        // Three objects share the name Leaf: two active and one switched off, so `expect count
        // Leaf == 2` shows that inactive ones are left out. This second one stands at x = 7 and is
        // the probe's target, so reading 7 proves that the field was followed rather than the
        // first Leaf found by name.
        Object* second = World::CreateObject("Leaf", room);
        second->AddComponent<FakeCollider>();
        second->localPosition = {7, 0, 0};
        probe->target = second;
        Object* off = World::CreateObject("Leaf", room);
        off->AddComponent<FakeCollider>();
        off->SetActive(false);
        World::CreateObject("Blocked", room)->AddComponent<FakeCollider>()->enabled = false;
    });
    // UI objects without a root: local (0,0) is the canvas centre.
    World::RegisterScene("ScriptTapRoom", [] {
        // Two targets can be hit and two cannot: Off is an inactive object, Disabled is an active
        // one with its collider switched off. Both of those are as large as Panel, so a monkey
        // that ignored either state would soon leave their names in the click list.
        TapTarget("Panel", {0, 0, 0}, 300);
        TapTarget("Far", {600, 300, 0}, 150);
        TapTarget("Off", {-600, 300, 0}, 300)->SetActive(false);
        TapTarget("Disabled", {-600, -300, 0}, 300)->GetComponent<BoxCollider>()->enabled = false;
    });
}

// World, log, store, statics and data folder are process-wide, so the fixture resets them around
// each test and points the data folder at a scratch directory. Tests mostly pass a script to Run
// and compare the printed failure lines, the summary and the state left behind.
class ScriptDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterProbeOnce();
        World::Reset();
        Log::Clear();
        Prefs::ResetForTests();
        Bindings::ResetStatics();
        // The old path must be read before the scratch folder is set, or TearDown would leave the
        // process pointing at a directory that belongs to a finished test.
        previous_ = DataFolder::Path();
        DataFolder::Set(dir_.Path());
    }
    void TearDown() override {
        World::Reset();
        Prefs::ResetForTests();
        Bindings::ResetStatics();
        DataFolder::Set(previous_);
    }

    // Runs a script in a new driver; returns what it printed.
    std::string Run(const std::string& text, int* status = nullptr) {
        std::ostringstream out;
        // The 7 is the random seed. The draws test seeds Random with the same number to predict
        // rolls, and the monkey test relies on two drivers with equal seeds acting alike. Only the
        // driver is new on each call: the second Run of a test still finds the prefs the first one
        // set.
        script::Driver driver({7, &out});
        int st = driver.Run(text);
        if (status) *status = st;
        return out.str();
    }
    // Returns the summary, which the driver prints last. Trailing newlines are stripped first, or
    // the text after the last newline would be empty: "a\nb\n" gives "b". Output without a newline
    // comes back whole, and empty output stays empty.
    static std::string LastLine(const std::string& out) {
        std::string s = out;
        while (!s.empty() && s.back() == '\n') s.pop_back();
        return s.substr(s.rfind('\n') == std::string::npos ? 0 : s.rfind('\n') + 1);
    }

    // The fixture object is destroyed after TearDown, so this member is still alive when the store
    // is detached and the old data folder is put back.
    engine::testing::TempDir dir_;
    fs::path previous_;
};

TEST_F(ScriptDriverTest, PrefsAndStaticsWithFailureLinesAndTheSummary) {
    int status = -1;
    std::string out =
        Run("set int Coins 5\n"
            "set float Rate 0.25\n"
            "set string \"\" \"empty key\"\n"
            "expect pref Coins == 5\n"
            "expect pref Coins == 6\n"
            "expect pref Rate < 0.3\n"
            "expect pref \"\" == \"empty key\"\n"
            "expect pref Coins present\n"
            "expect pref Nothing absent\n"
            "expect pref Nothing == 0\n"
            "expect prefs-count == 3\n"
            "del Rate\n"
            "expect pref Rate absent\n"
            "set int Coins five\n"
            "set int Big 3000000000\n"
            "set bool Flag true\n"
            "global scriptProbeLevel 9\n"
            "expect global scriptProbeLevel == 9\n"
            "static ScriptProbe.label \"green pot\"\n"
            "expect static ScriptProbe.label == \"green pot\"\n"
            "global noSuchField 1\n"
            "expect static ScriptProbe.total ~ 1\n"
            "frobnicate\n",
            &status);
    EXPECT_NE(out.find("line 5: expect pref Coins == 6 -- found: 5\n"), std::string::npos) << out;
    EXPECT_NE(out.find("line 10: expect pref Nothing == 0 -- found: absent\n"), std::string::npos) << out;
    EXPECT_NE(out.find("line 14: set int Coins five -- cannot run: \"five\" is not a 32-bit integer\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("line 15: set int Big 3000000000 -- cannot run:"), std::string::npos) << out;
    EXPECT_NE(out.find("line 16: set bool Flag true -- cannot run:"), std::string::npos) << out;
    EXPECT_NE(out.find("line 21: global noSuchField 1 -- cannot run: no static field Globals.noSuchField"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("line 22: expect static ScriptProbe.total ~ 1 -- cannot run:"), std::string::npos)
        << out;
    EXPECT_NE(out.find("line 23: frobnicate -- cannot run: unknown command \"frobnicate\""),
              std::string::npos)
        << out;
    // Checks that hold count as passed; checks that do not, and lines that cannot run, both count
    // as failed. Set, del, global and static lines that succeed add to neither, so 23 lines give 9
    // + 8 = 17.
    EXPECT_EQ(LastLine(out), "9 passed, 8 failed") << out;
    // One failed line is enough for status 1; the clean run further down returns 0.
    EXPECT_EQ(status, 1);
    EXPECT_EQ(Prefs::GetInt("Coins"), 5);  // the bad set changed nothing
    EXPECT_EQ(probeLevel, 9);

    EXPECT_EQ(Run("expect pref Coins == 5\n", &status), "1 passed, 0 failed\n");
    EXPECT_EQ(status, 0);
}

// `quit` ends the game but not the script. Checks on the log and on files work without a game, so
// they still see the ended run. The first line that needs a game starts a new one, with statics
// reset, a new log and no scene, but with the prefs read again from the same folder.
TEST_F(ScriptDriverTest, QuitEndsTheRunAndTheNextOneReopensTheStoreOnTheSameFolder) {
    std::string out =
        Run("scene ScriptTestRoom\n"
            "set int Coins 12\n"
            "static ScriptProbe.total 40\n"
            "quit\n"
            // The ended run's log is still the one the log checks read...
            "expect log \"probe quit on Pot\"\n"
            "expect file prefs.db exists\n"
            // ...until something needs the game again: statics are back, the store reopened.
            "expect static ScriptProbe.total == 0\n"
            "expect pref Coins == 12\n"
            "expect nolog \"probe quit\"\n"
            "expect scene ScriptTestRoom\n"
            "scene ScriptTestRoom\n"
            "expect scene ScriptTestRoom\n");
    // The scene loaded before `quit` is not carried over, so the check fails until the script
    // loads it again two lines later.
    EXPECT_NE(out.find("line 10: expect scene ScriptTestRoom -- found: (no scene)"), std::string::npos)
        << out;
    EXPECT_EQ(LastLine(out), "6 passed, 1 failed") << out;
    // What was set reached the database file, not only memory.
    Prefs::ResetForTests();
    // ASSERT rather than EXPECT: if the file does not open, reading Coins from it would say
    // nothing useful.
    ASSERT_TRUE(Prefs::Open(dir_ / "prefs.db"));
    EXPECT_EQ(Prefs::GetInt("Coins"), 12);
}

TEST_F(ScriptDriverTest, PauseSavesTheStore) {
    Run("set int Coins 3\npause\nresume\n");
    // Detach without saving: only what pause wrote is in the file.
    Prefs::ResetForTests();
    ASSERT_TRUE(Prefs::Open(dir_ / "prefs.db"));
    EXPECT_EQ(Prefs::GetInt("Coins"), 3);
}

// `pause` comes before `fresh` so that Coins is already in the database file, not just in memory.
// The closing `quit` and check make the driver open the store once more from the folder, which
// would bring the 5 back if the file had survived.
TEST_F(ScriptDriverTest, FreshEmptiesTheFolderTheStoreAndTheStatics) {
    std::string out =
        Run("set int Coins 5\n"
            "static ScriptProbe.total 7\n"
            "write saves/slot.xml \"<x/>\"\n"
            "pause\n"
            "fresh\n"
            "expect prefs-count == 0\n"
            "expect file saves/slot.xml absent\n"
            "expect file saves absent\n"
            "expect static ScriptProbe.total == 0\n"
            "quit\n"
            "expect pref Coins absent\n");
    EXPECT_EQ(LastLine(out), "5 passed, 0 failed") << out;
}

// The working folder is placed one level below the data folder, so emptying the data folder would
// delete the directory the process is running in. keep.txt shows that the refusal comes before
// anything is removed.
TEST_F(ScriptDriverTest, FreshRefusesAFolderThatHoldsTheWorkingFolder) {
    fs::create_directories(dir_ / "work");
    std::ofstream(dir_ / "keep.txt") << "mine";
    fs::path cwd = fs::current_path();
    fs::current_path(dir_ / "work");
    std::string out = Run("fresh\n");
    // The old working folder is restored before the checks, and must be: it is process-wide, and
    // the scratch directory should not be the current one when it is cleaned up.
    fs::current_path(cwd);
    EXPECT_NE(out.find("cannot run: refusing to empty"), std::string::npos) << out;
    EXPECT_TRUE(fs::exists(dir_ / "keep.txt"));
}

// The data folder is a subfolder here so that `../escape.txt` would land in dir_, where the test
// can look for it. The symlink covers a path that has no ".." in it but still leads out of the
// folder.
TEST_F(ScriptDriverTest, FilesStayInsideTheDataFolder) {
    fs::path outside = dir_ / "outside";
    fs::create_directories(dir_ / "data");
    fs::create_directories(outside);
    fs::create_symlink(outside, dir_ / "data" / "link");
    DataFolder::Set(dir_ / "data");
    std::string out =
        Run("write notes.txt \"first line\\nsecond \\\"quoted\\\"\"\n"
            "expect file notes.txt contains \"second \\\"quoted\\\"\"\n"
            "expect file notes.txt contains \"third\"\n"
            "write deep/er/file.json \"{}\"\n"
            "expect file deep/er/file.json exists\n"
            "rm notes.txt\n"
            "expect file notes.txt absent\n"
            "rm notes.txt\n"
            "write ../escape.txt x\n"
            "write /tmp/escape.txt x\n"
            "write a/../../escape.txt x\n"
            "write link/escape.txt x\n"
            "rm .\n"
            "expect file ../data/notes.txt absent\n"
            "write prefs.db garbage\n"
            "rm prefs.db-wal\n");
    for (int line : {9, 10, 11, 12, 13, 14})
        EXPECT_NE(out.find("line " + std::to_string(line) + ": "), std::string::npos) << line << "\n" << out;
    EXPECT_NE(out.find("line 3: expect file notes.txt contains \"third\" -- found: \"first line\\nsecond"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("line 15: write prefs.db garbage -- cannot run: the store is open"), std::string::npos)
        << out;
    EXPECT_NE(out.find("line 16: rm prefs.db-wal -- cannot run: the store is open"), std::string::npos)
        << out;
    EXPECT_EQ(LastLine(out), "3 passed, 9 failed") << out;
    EXPECT_FALSE(fs::exists(dir_ / "escape.txt"));
    EXPECT_FALSE(fs::exists(outside / "escape.txt"));
    // `rm .` would have removed the data folder itself.
    EXPECT_TRUE(fs::exists(dir_ / "data"));
}

// The numbers come from 50 fixed steps and 60 frames a second. `wait` counts game time: at scale 1
// it adds 50 steps (11 to 61), and at scale 2 one game second takes half a real one, so 50 steps
// (61 to 111) run in 30 frames. At scale 0 game time stands still, so `wait` falls back to 60
// unscaled frames.
TEST_F(ScriptDriverTest, SceneStepsWaitAndTimeScale) {
    std::string out =
        Run("expect scene ScriptTestRoom\n"
            "scene Nowhere\n"
            "scene ScriptTestRoom\n"
            "expect scene ScriptTestRoom\n"
            "expect static ScriptProbe.steps == 1\n"  // run to the first fixed step
            "steps 10\n"
            "expect static ScriptProbe.steps == 11\n"
            "wait 1\n"
            "expect static ScriptProbe.steps == 61\n"
            "time-scale 0\n"
            "static ScriptProbe.frames 0\n"
            "wait 1\n"  // unscaled frames of the same count
            "expect static ScriptProbe.frames == 60\n"
            "expect static ScriptProbe.steps == 61\n"
            "steps 1\n"
            "time-scale 2\n"
            "expect time-scale == 2\n"
            "static ScriptProbe.frames 0\n"
            "wait 1\n"  // one second of game time: 50 steps in 30 frames
            "expect static ScriptProbe.steps == 111\n"
            "expect static ScriptProbe.frames == 30\n"
            "steps -1\n"
            "wait soon\n"
            "time-scale -1\n");
    EXPECT_NE(out.find("line 1: expect scene ScriptTestRoom -- found: (no scene)"), std::string::npos) << out;
    EXPECT_NE(out.find("line 2: scene Nowhere -- cannot run: no scene named \"Nowhere\""), std::string::npos)
        << out;
    // `steps` has no such fallback: at scale 0 no fixed step would come, so the line must fail at
    // once instead of waiting for one.
    EXPECT_NE(out.find("line 15: steps 1 -- cannot run: no fixed step runs at time scale 0"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("line 22: "), std::string::npos) << out;
    EXPECT_NE(out.find("line 23: "), std::string::npos) << out;
    EXPECT_NE(out.find("line 24: "), std::string::npos) << out;
    EXPECT_EQ(LastLine(out), "9 passed, 6 failed") << out;
}

// An object can be named by itself, by path or through a field, and a call may leave the object
// out. An inactive object that exists gives "found: inactive", while a name that matches nothing
// gives "cannot run", so a misspelt name cannot pass for an inactive object.
TEST_F(ScriptDriverTest, ObjectsByNamePathAndFieldCallsAndEvents) {
    std::string out =
        Run("scene ScriptTestRoom\n"
            "expect active Room/Shelf/Pot\n"
            "expect inactive Hidden\n"
            "expect active Hidden\n"
            "expect count Leaf == 2\n"
            "expect prop @ScriptProbe.target x == 7\n"
            "expect prop Pot x == 4\n"  // the world position
            "expect prop Pot y == -1\n"
            "expect prop Pot z == 0.5\n"
            "expect prop Pot scale == 2\n"
            "call ScriptProbe.Add 2 \"green pot\"\n"  // the first active one: Pot, not Hidden
            "expect log \"probe add green pot on Pot\"\n"
            "call Pot2 ScriptProbe.Add 3 red\n"
            "expect static ScriptProbe.total == 5\n"
            "expect static ScriptProbe.label == red\n"
            "raise ScriptProbe.Changed\n"
            "expect log-count \"changed raised\" == 1\n"
            "call ScriptProbe.Add 1\n"
            "call Leaf ScriptProbe.Add 1 x\n"
            "call Ghost ScriptProbe.Add 1 x\n"
            "call ScriptProbe.Remove\n"
            "raise ScriptProbe.Gone\n"
            "expect active Ghost\n"
            "expect prop Pot nosuch == 1\n"
            "expect prop Pot x\n");
    EXPECT_NE(out.find("line 4: expect active Hidden -- found: inactive\n"), std::string::npos) << out;
    EXPECT_NE(
        out.find(
            "line 18: call ScriptProbe.Add 1 -- cannot run: ScriptProbe.Add takes 2 argument(s), 1 given"),
        std::string::npos)
        << out;
    EXPECT_NE(
        out.find("line 19: call Leaf ScriptProbe.Add 1 x -- cannot run: Leaf has no ScriptProbe component"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("line 20: call Ghost ScriptProbe.Add 1 x -- cannot run: no object \"Ghost\""),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("line 21: call ScriptProbe.Remove -- cannot run: no method ScriptProbe.Remove"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("line 22: raise ScriptProbe.Gone -- cannot run: no event ScriptProbe.Gone"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("line 23: expect active Ghost -- cannot run: no object \"Ghost\""), std::string::npos)
        << out;
    EXPECT_NE(out.find("line 24: expect prop Pot nosuch == 1 -- cannot run:"), std::string::npos) << out;
    // The last script line, a prop check without a comparison, has no text check of its own. It is
    // the ninth failure, so this total is what shows that it was refused.
    EXPECT_EQ(LastLine(out), "12 passed, 9 failed") << out;
}

// Calls the resolver directly, without a driver. Names that lead nowhere, such as an unknown path,
// an unknown field, a component without a field or an empty string, give null rather than an
// error.
TEST_F(ScriptDriverTest, ResolveObjectPrefersActiveObjects) {
    World::LoadSceneNow("ScriptTestRoom");
    Object* active = script::ResolveObject("Leaf");
    ASSERT_NE(active, nullptr);
    EXPECT_TRUE(active->activeInHierarchy());
    EXPECT_EQ(script::ResolveObject("Room/Shelf/Pot2")->name, "Pot2");
    EXPECT_EQ(script::ResolveObject("Room/Nope"), nullptr);
    EXPECT_EQ(script::ResolveObject("@ScriptProbe.missing"), nullptr);
    EXPECT_EQ(script::ResolveObject("@ScriptProbe"), nullptr);
    EXPECT_EQ(script::ResolveObject(""), nullptr);
    // The held object is destroyed: the field reads empty, no dangling object.
    World::Destroy(script::ResolveObject("@ScriptProbe.target"));
    // The check is made after a frame has run, so the test does not claim that the object is gone
    // the moment Destroy returns.
    World::Frame(1.0 / 60);
    EXPECT_EQ(script::ResolveObject("@ScriptProbe.target"), nullptr);
}

// The log is process-wide, but the log checks start counting where the run began, so a line logged
// just before Run is out of their sight. `fresh` starts a new run in the same script, which hides
// the two beta lines from the last check.
TEST_F(ScriptDriverTest, LogChecksSeeOnlyTheCurrentRun) {
    Log::Info("before the run: alpha");
    std::string out =
        Run("expect nolog alpha\n"
            "expect log alpha\n"
            "scene ScriptTestRoom\n"
            "call ScriptProbe.Add 1 beta\n"
            "call ScriptProbe.Add 1 beta\n"
            "expect log-count \"add beta\" == 2\n"
            "expect log-count \"add beta\" > 2\n"
            "fresh\n"
            "expect nolog beta\n");
    EXPECT_NE(out.find("line 2: expect log alpha -- found: no such line since the run began"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("line 7: expect log-count \"add beta\" > 2 -- found: 2"), std::string::npos) << out;
    EXPECT_EQ(LastLine(out), "3 passed, 2 failed") << out;
}

TEST_F(ScriptDriverTest, DumpsPrefsStaticsAndTheTree) {
    std::string out =
        Run("scene ScriptTestRoom\n"
            "set int Coins 5\n"
            "set string Name \"a b\"\n"
            "dump prefs\n"
            "dump globals\n"
            "dump tree\n"
            "dump everything\n");
    EXPECT_NE(out.find("\"Coins\" int = 5\n"), std::string::npos) << out;
    EXPECT_NE(out.find("\"Name\" string = \"a b\"\n"), std::string::npos) << out;
    // This is the starting value although another test sets it to 9, because the fixture resets
    // the registered statics.
    EXPECT_NE(out.find("Globals.scriptProbeLevel = 4\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Hidden (off) {ScriptProbe}\n"), std::string::npos) << out;
    // The tree is indented two spaces a level, so Pot, two levels below Room, has four. The
    // newline at the front of the search text makes the indentation exact; without it a deeper Pot
    // would match as well.
    EXPECT_NE(out.find("\n    Pot {ScriptProbe}\n"), std::string::npos) << out;
    EXPECT_NE(out.find("line 7: dump everything -- cannot run:"), std::string::npos) << out;
}

TEST_F(ScriptDriverTest, RegisteredCommandsChecksAndPropsAreDispatched) {
    // The echo command captures this vector by reference and the registry outlives the test, so
    // the command must be unregistered before the function returns.
    std::vector<std::string> seen;
    // A command reports failure by returning false and putting the reason in error; the driver
    // prints that reason after "cannot run:".
    script::RegisterCommand("test-echo", [&](const script::Args& a, std::string& error) {
        if (a.empty()) {
            error = "nothing to echo";
            return false;
        }
        seen.insert(seen.end(), a.begin(), a.end());
        return true;
    });
    // An exception thrown by a command is caught by the driver, which prints its text as the
    // reason and goes on with the next line.
    script::RegisterCommand(
        "test-throw", [](const script::Args&, std::string&) -> bool { throw std::runtime_error("boom"); });
    // A check has three outcomes: true passes, false with an empty error prints the found value,
    // and false with an error prints "cannot run:". So 3 fails with "found: 3", since 3 % 2 is 1,
    // while a missing argument is reported as a line that cannot run.
    script::RegisterExpect("test-even", [](const script::Args& a, std::string& found, std::string& error) {
        if (a.size() != 1) {
            error = "one number";
            return false;
        }
        found = a[0];
        return std::stoi(a[0]) % 2 == 0;
    });
    // A prop just supplies its value as text; the comparison after it in the script line is done
    // by the driver. A false return means the object has no such value, which differs from a value
    // that does not match.
    script::RegisterProp("test-name", [](Object& o, std::string& value, std::string& error) {
        if (o.name == "Room") {
            error = "Room has no test-name";
            return false;
        }
        value = o.name;
        return true;
    });
    std::string out =
        Run("scene ScriptTestRoom\n"
            "test-echo a \"b c\"\n"
            "test-echo\n"
            "test-throw\n"
            "expect test-even 4\n"
            "expect test-even 3\n"
            "expect test-even\n"
            "expect prop Pot test-name == Pot\n"
            "expect prop Room test-name == Room\n"
            "expect test-unknown 1\n");
    script::UnregisterCommand("test-echo");
    script::UnregisterCommand("test-throw");
    script::UnregisterExpect("test-even");
    script::UnregisterProp("test-name");
    // Quotes keep "b c" together as one argument. The second echo, without arguments, added
    // nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b c"}));
    EXPECT_NE(out.find("line 3: test-echo -- cannot run: nothing to echo"), std::string::npos) << out;
    EXPECT_NE(out.find("line 4: test-throw -- cannot run: boom"), std::string::npos) << out;
    EXPECT_NE(out.find("line 6: expect test-even 3 -- found: 3"), std::string::npos) << out;
    EXPECT_NE(out.find("line 7: expect test-even -- cannot run: one number"), std::string::npos) << out;
    EXPECT_NE(out.find("line 9: expect prop Room test-name == Room -- cannot run: Room has no test-name"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("line 10: expect test-unknown 1 -- cannot run: unknown check"), std::string::npos)
        << out;
    EXPECT_EQ(LastLine(out), "2 passed, 6 failed") << out;
    EXPECT_EQ(script::FindCommand("test-echo"), nullptr);
}

// The two runs use the same seed and the second begins with `fresh`, so equal click lists show
// that the monkey's choices depend on the seed and the scene, not on what ran before.
TEST_F(ScriptDriverTest, MonkeyTapsOnlyWhatIsHittableAndRepeatsWithTheSeed) {
    InstallInput();
    std::vector<std::string>& clicks = Clicker::clicks;
    clicks.clear();
    int status = -1;
    std::string out = Run("scene ScriptTapRoom\nmonkey 30\nmonkey soon\n", &status);
    // This has to be a copy: clicks refers to the static vector, which is emptied on the next line
    // and filled again by the second run.
    std::vector<std::string> first = clicks;
    clicks.clear();
    Run("fresh\nscene ScriptTapRoom\nmonkey 30\n");

    // Unlike other commands, a `monkey` line that runs to its end counts as passed. `monkey soon`
    // fails because its argument is no number.
    EXPECT_EQ(LastLine(out), "1 passed, 1 failed") << out;
    // Thirty seconds at one to three actions a second make 30 to 90 actions. The lower bound
    // leaves room for actions that are not taps, and the upper one for a little slack.
    EXPECT_GE(first.size(), 20u);  // one to three actions a second, most of them taps
    EXPECT_LE(first.size(), 100u);
    std::size_t far = 0;
    for (const std::string& c : first) {
        EXPECT_TRUE(c == "Panel" || c == "Far") << c;  // never the hidden or the disabled one
        far += c == "Far";
    }
    // Far is small and away from the centre, so at least one hit shows that taps are not limited
    // to the large panel in the middle.
    EXPECT_GT(far, 0u);
    EXPECT_EQ(clicks, first);  // the same seed taps the same way
    EXPECT_TRUE(Log::Contains("monkey: "));
}

TEST_F(ScriptDriverTest, MonkeyWithNothingToTapStillRunsTheTime) {
    // Two seconds at 50 steps a second give 100, on top of the step that loading the scene runs,
    // hence >= and not ==. No object in this room has a Clicker.
    std::string out = Run("scene ScriptTestRoom\nmonkey 2\nexpect static ScriptProbe.steps >= 100\n");
    EXPECT_EQ(LastLine(out), "2 passed, 0 failed") << out;
}

// ---- names and fields ----------------------------------------------------------------

enum class Mood { Calm, Angry };

// A plain class, not a component. ReflectMembers names its members, which is what lets a path such
// as customerArr[3].Reput go on past the array element.
struct Customer {
    int Reput = 1;
    std::string name = "c";
    static void ReflectMembers(reflect::Type& t) {
        reflect::AddMember(t, "Reput", &Customer::Reput);
        reflect::AddMember(t, "name", &Customer::name);
    }
};

// FieldProbe holds one of these through a shared pointer and another as a static value. Scripts
// write both paths alike, user.Lamp and shared.Lamp, with no sign of the pointer.
struct UserRec {
    int Lamp = 2;
    std::vector<int> pots{1, 2, 3};
    static void ReflectMembers(reflect::Type& t) {
        reflect::AddMember(t, "Lamp", &UserRec::Lamp);
        reflect::AddMember(t, "pots", &UserRec::pots);
    }
};

// A second component to pass through, so that a name can chain from one component's field to
// another's, as in @FieldProbe.lamps[1]@HeldProbe.image.
class HeldProbe : public Behaviour {
    KV_CLASS(HeldProbe)
public:
    Ref<Object> image;
};

// Each field has a different kind of type and each method a different mix of parameters and
// results, so that the table test can cover the conversions between script words and C++ values.
class FieldProbe : public Behaviour {
    KV_CLASS(FieldProbe)
public:
    int level = 3;
    float speed = 1.5f;
    bool open = false;
    std::string title = "hi";
    Mood mood = Mood::Calm;
    Vec3 spot{1, 2, 3};
    std::vector<Ref<Object>> lamps;
    std::array<Customer, 4> customerArr;
    std::shared_ptr<UserRec> user = std::make_shared<UserRec>();
    Ref<Object> current;
    Ref<HeldProbe> held;
    static inline int count = 0;
    static inline UserRec shared;
    static inline Ref<Object> pick;

    // The product is cut to an int here, but arguments are not: 4 and 2.5 give 10, while 4.5 for n
    // stops the call instead of being rounded.
    int Price(int n, float k) const { return static_cast<int>(static_cast<float>(n) * k); }
    std::string Name() { return object().name; }
    // An index outside the list gives a null pointer, which a script sees as the word null;
    // `LampAt 9` relies on that.
    Object* LampAt(int i) { return i >= 0 && i < static_cast<int>(lamps.size()) ? lamps[i].Get() : nullptr; }
    // The test on o keeps a null argument from matching a lamp whose object is gone, since such a
    // Ref also reads as null. `Holds null` is therefore false, and null is still an accepted
    // argument.
    bool Holds(Object* o) {
        for (auto& l : lamps)
            if (o && l.Get() == o) return true;
        return false;
    }
    int Sum5(int a, int b, int c, int d, int e) { return a + b + c + d + e; }
    // The script names an object and the call receives that object's HeldProbe. Tagged has none,
    // so `call FieldProbe.Hold Tagged` cannot run.
    void Hold(HeldProbe* h) { held = h; }
    Mood GetMood() const { return mood; }
    static int Twice(int x) { return 2 * x; }
    // These three draw in different ways, which the draws test needs: Roll can give 1 to 6, Pick
    // gives 0 to 2 because its upper end is excluded, and Spin gives a float between 0.5 and 1.5.
    static int Roll() { return Random::RangeInclusive(1, 6); }
    static int Pick() { return Random::RangeExclusive(0, 3); }
    static float Spin() { return Random::Range(0.5f, 1.5f); }
};

// Shows how names work with inheritance: the inherited level can be reached through either class
// name, and extra through this one.
class FieldProbeSub : public FieldProbe {
    KV_SUBCLASS(FieldProbeSub, FieldProbe)
public:
    int extra = 9;
};

// The tests that need these names call this themselves; SetUp does not. As with the other
// registration function, the guard keeps repeated calls from registering everything again.
void RegisterFieldProbeOnce() {
    static bool done = false;
    if (done) return;
    done = true;
    // Scripts write and read enum values by these names, so a word that is not listed, such as
    // Sulky, is refused.
    reflect::EnumNames<Mood>({{Mood::Calm, "Calm"}, {Mood::Angry, "Angry"}});
    Bindings::Field<&FieldProbe::level>("level");
    Bindings::Field<&FieldProbe::speed>("speed");
    Bindings::Field<&FieldProbe::open>("open");
    Bindings::Field<&FieldProbe::title>("title");
    Bindings::Field<&FieldProbe::mood>("mood");
    Bindings::Field<&FieldProbe::spot>("spot");
    Bindings::Field<&FieldProbe::lamps>("lamps");
    Bindings::Field<&FieldProbe::customerArr>("customerArr");
    Bindings::Field<&FieldProbe::user>("user");
    Bindings::Field<&FieldProbe::current>("current");
    Bindings::Field<&FieldProbe::held>("held");
    Bindings::FieldOf<FieldProbeSub, &FieldProbeSub::extra>("extra");
    Bindings::Field<&HeldProbe::image>("image");
    // This gives the same object as the `current` field, but through a function, so it can be read
    // and not set: `field FieldProbe.currentObj Lamp1` must fail where `field FieldProbe.current
    // Lamp2` works.
    Bindings::ObjectField("FieldProbe.currentObj",
                          [](Behaviour& b) { return static_cast<FieldProbe&>(b).current.Get(); });
    // Worked out at each read, so it follows level: after the script sets level to 8 it reads 16.
    // There is nothing behind it to store into, so setting it fails.
    Bindings::ComputedField("FieldProbe.doubled", [](Behaviour& b) {
        return std::to_string(2 * static_cast<FieldProbe&>(b).level);
    });
    Bindings::StaticValue("FieldProbe.count", &FieldProbe::count);
    Bindings::StaticValue("FieldProbe.shared", &FieldProbe::shared);
    Bindings::StaticValue("FieldProbe.pick", &FieldProbe::pick);
    Bindings::Method<&FieldProbe::Price>("Price");
    Bindings::Method<&FieldProbe::Name>("Name");
    Bindings::Method<&FieldProbe::LampAt>("LampAt");
    Bindings::Method<&FieldProbe::Holds>("Holds");
    Bindings::Method<&FieldProbe::Sum5>("Sum5");
    Bindings::Method<&FieldProbe::Hold>("Hold");
    Bindings::Method<&FieldProbe::GetMood>("GetMood");
    Bindings::StaticMethod("FieldProbe.Twice", &FieldProbe::Twice);
    Bindings::StaticMethod("FieldProbe.Roll", &FieldProbe::Roll);
    Bindings::StaticMethod("FieldProbe.Pick", &FieldProbe::Pick);
    Bindings::StaticMethod("FieldProbe.Spin", &FieldProbe::Spin);
    Bindings::StaticMethod("FieldProbe.Greet",
                           [](std::string_view who) { return "hello " + std::string(who); });

    World::RegisterScene("ScriptFieldRoom", [] {
        // Created before Room and then switched off, with a level of 100 that stands out. A line
        // that names just FieldProbe must skip it and use Room's probe, while naming Sleeping
        // still reaches it.
        World::CreateObject("Sleeping")->AddComponent<FieldProbe>()->level = 100;
        World::Find("Sleeping");
        // The last object in the list is Sleeping because nothing else has been created since.
        // This line has to stay ahead of the creation of Room.
        World::Objects().back()->SetActive(false);
        Object* room = World::CreateObject("Room");
        auto* probe = room->AddComponent<FieldProbe>();
        // Builds Room/Lamp0/Img0/Glow and the same for 1 and 2, and links each lamp both by
        // parentage and by fields, so one object can be reached by path, by index or by chain:
        // Room/#2/#0 is Img2. Room has just these three children, so #7 leads nowhere.
        for (int i = 0; i < 3; ++i) {
            Object* lamp = World::CreateObject("Lamp" + std::to_string(i), room);
            Object* img = World::CreateObject("Img" + std::to_string(i), lamp);
            World::CreateObject("Glow", img);
            lamp->AddComponent<HeldProbe>()->image = img;
            probe->lamps.push_back(lamp);
        }
        // The last of four elements gets a value unlike the default 1, so reading 7 shows that the
        // index was used. Index 4 is the first one out of range.
        probe->customerArr[3].Reput = 7;
        Object* tagged = World::CreateObject("Tagged");
        tagged->tag = "Pickup";
        World::CreateObject("Sub")->AddComponent<FieldProbeSub>()->level = 5;
    });
}

// The table is one script in one scene, so order matters: doubled is 16 because level was set to 8
// above it, and GetMood gives Angry because the mood was set much earlier. A new row must go where
// the state it needs has been set up.
TEST_F(ScriptDriverTest, NamesFieldsAndCallsWalkEveryForm) {
    RegisterFieldProbeOnce();
    // {line, holds}: a line that should pass, or one that must fail (a wrong value, or a
    // name that leads nowhere).
    const std::vector<std::pair<std::string, bool>> table = {
        {"scene ScriptFieldRoom", true},
        // value fields: numbers, bools, strings, enums by name, the first active component
        {"expect field FieldProbe.level == 3", true},
        {"field FieldProbe.level 8", true},
        {"expect field Room FieldProbe.level == 8", true},
        {"expect field Sleeping FieldProbe.level == 100", true},
        {"field FieldProbe.level 3000000000", false},
        {"field FieldProbe.level lots", false},
        {"field FieldProbe.speed 2.25", true},
        {"expect field FieldProbe.speed == 2.25", true},
        {"field FieldProbe.open true", true},
        {"expect field FieldProbe.open == true", true},
        {"field FieldProbe.title \"a b\"", true},
        {"expect field FieldProbe.title == \"a b\"", true},
        {"expect field FieldProbe.title# == 3", true},
        {"field FieldProbe.mood Angry", true},
        {"expect field FieldProbe.mood == Angry", true},
        {"field FieldProbe.mood Sulky", false},
        {"expect field FieldProbe.nothing == 1", false},
        {"expect field FieldProbe.doubled == 16", true},
        {"field FieldProbe.doubled 4", false},
        // vectors, records, plain classes, shared pointers, lists
        {"expect field FieldProbe.spot.y == 2", true},
        {"field FieldProbe.spot.z 9", true},
        {"expect field FieldProbe.spot.z == 9", true},
        {"expect field FieldProbe.spot.w == 0", false},
        {"expect field FieldProbe.customerArr[3].Reput == 7", true},
        {"field FieldProbe.customerArr[3].Reput 2", true},
        {"expect field FieldProbe.customerArr[3].Reput == 2", true},
        {"expect field FieldProbe.customerArr[4].Reput == 2", false},
        {"expect field FieldProbe.customerArr# == 4", true},
        {"expect field FieldProbe.customerArr == 4", false},
        {"expect field FieldProbe.user.Lamp == 2", true},
        {"expect field FieldProbe.user.pots[2] == 3", true},
        {"expect field FieldProbe.user.pots# == 3", true},
        {"expect field FieldProbe.lamps# == 3", true},
        {"expect field FieldProbe.lamps[1] == Lamp1", true},
        // handles: set by naming the object, checked by its name
        {"expect field FieldProbe.current == null", true},
        {"expect field FieldProbe.currentObj == null", true},
        {"expect active @FieldProbe.currentObj", false},
        {"field FieldProbe.current Lamp2", true},
        {"expect field FieldProbe.current == Lamp2", true},
        {"expect field FieldProbe.currentObj == Lamp2", true},
        {"field FieldProbe.currentObj Lamp1", false},
        {"field FieldProbe.current Nowhere", false},
        {"field FieldProbe.held Tagged", false},
        {"field FieldProbe.held @FieldProbe.lamps[0]", true},
        {"expect field FieldProbe.held == Lamp0", true},
        {"field FieldProbe.current null", true},
        {"expect field FieldProbe.current == null", true},
        // object names: @-chains, paths under them, children by index, tags
        {"expect active @FieldProbe.lamps[2]", true},
        {"expect prop @FieldProbe.lamps[1]@HeldProbe.image x == 0", true},
        {"expect active @FieldProbe.lamps[1]@HeldProbe.image/Glow", true},
        {"expect active @FieldProbe.lamps[1]/Img1/Glow", true},
        {"expect active Room/#2/#0", true},
        {"expect active Room/#7", false},
        {"expect active tag:Pickup", true},
        {"expect active tag:Nothing", false},
        {"expect active @FieldProbe.lamps[3]", false},
        {"expect active @Nobody.lamps[0]", false},
        {"expect field @FieldProbe.lamps[0] HeldProbe.image == Img0", true},
        {"expect field Lamp1@HeldProbe.image == Img1", true},
        {"expect field @FieldProbe.lamps[2]@HeldProbe.image == Img2", true},
        // subclasses answer to their base's name; their own fields and methods by theirs
        {"expect field Sub FieldProbe.level == 5", true},
        {"expect field Sub FieldProbeSub.extra == 9", true},
        {"expect field Sub FieldProbeSub.level == 5", true},
        {"expect call Sub FieldProbeSub.Name == Sub", true},
        // statics with member paths, handles set by naming the object
        {"static FieldProbe.shared.Lamp 6", true},
        {"expect static FieldProbe.shared.Lamp == 6", true},
        {"expect static FieldProbe.shared.pots[0] == 1", true},
        {"expect static FieldProbe.shared.pots# == 3", true},
        {"static FieldProbe.pick Lamp1", true},
        {"expect static FieldProbe.pick == Lamp1", true},
        {"expect active @FieldProbe.pick", true},
        {"expect static FieldProbe.nothing == 1", false},
        // calls: return values, five arguments, objects and components as arguments
        {"expect call FieldProbe.Price 4 2.5 == 10", true},
        {"expect call Sleeping FieldProbe.Price 4 2 == 8", true},
        {"expect call FieldProbe.Name == Room", true},
        {"expect call FieldProbe.LampAt 1 == Lamp1", true},
        {"expect call FieldProbe.LampAt 9 == null", true},
        {"expect call FieldProbe.Holds Lamp2 == true", true},
        {"expect call FieldProbe.Holds @FieldProbe.lamps[2] == true", true},
        {"expect call FieldProbe.Holds Tagged == false", true},
        {"expect call FieldProbe.Sum5 1 2 3 4 5 == 15", true},
        {"call FieldProbe.Hold Lamp1", true},
        {"expect field FieldProbe.held == Lamp1", true},
        {"expect call FieldProbe.GetMood == Angry", true},
        {"expect call FieldProbe.Hold Lamp1 == 1", false},  // returns nothing
        {"expect call FieldProbe.Price 4 == 1", false},     // one argument short
        {"expect call FieldProbe.Twice 21 == 42", true},
        // a word that doesn't fit its parameter stops the call
        {"expect call FieldProbe.Price 4.5 2 == 9", false},
        {"expect call FieldProbe.Price x 2 == 0", false},
        {"expect call FieldProbe.Holds Lamp9 == false", false},
        {"expect call FieldProbe.Holds null == false", true},
        {"call FieldProbe.Hold Tagged", false},
        {"expect call FieldProbe.Twice 3000000000 == 0", false},
        {"expect call FieldProbe.Greet \"you\" == \"hello you\"", true},
    };
    std::string script;
    // One row becomes one script line, so row i is line i + 1 in the driver's output. A row that
    // contained a newline would shift the rows after it.
    for (auto& [line, holds] : table) script += line + "\n";
    std::string out = Run(script);
    for (std::size_t i = 0; i < table.size(); ++i) {
        bool failed = out.find("line " + std::to_string(i + 1) + ": ") != std::string::npos;
        EXPECT_EQ(!failed, table[i].second) << table[i].first << "\n" << out;
    }
}

// No scene is loaded, so there is no FieldProbe anywhere. Twice is static and runs all the same;
// Price needs a component and is refused.
TEST_F(ScriptDriverTest, StaticMethodsRunWithNoComponentInTheScene) {
    RegisterFieldProbeOnce();
    std::string out =
        Run("expect call FieldProbe.Twice 4 == 8\n"
            "call FieldProbe.Twice 1\n"
            "call FieldProbe.Price 1 1\n");
    EXPECT_NE(out.find("line 3: call FieldProbe.Price 1 1 -- cannot run: no active object has a FieldProbe"),
              std::string::npos)
        << out;
    EXPECT_EQ(LastLine(out), "1 passed, 1 failed") << out;
}

TEST_F(ScriptDriverTest, DrawsSetTheNextRandomValuesThenTheSeededStreamResumes) {
    RegisterFieldProbeOnce();
    // What the seeded stream gives without forced draws.
    Random::Seed(7);
    // The two are drawn from left to right, as declarators in one declaration are evaluated in
    // order, so first really is the earlier roll.
    int first = Random::RangeInclusive(1, 6), second = Random::RangeInclusive(1, 6);
    // Forced values are handed out in order, whatever kind of draw asks: 6 to Roll, 2 to Pick,
    // 1.25 to Spin. They take nothing from the seeded stream, so the next Roll gets its first
    // value. A forced value that does not suit the draw fails the line that drew it, not the
    // `draws` line.
    std::string out =
        Run("draws 6 2 1.25\n"
            "expect call FieldProbe.Roll == 6\n"
            "expect call FieldProbe.Pick == 2\n"
            "expect call FieldProbe.Spin == 1.25\n"
            "expect call FieldProbe.Roll == " +
            std::to_string(first) +
            "\n"  // the stream goes on where it was
            "expect call FieldProbe.Roll == " +
            std::to_string(second) +
            "\n"
            "draws 7\n"
            "call FieldProbe.Roll\n"  // outside 1..6: the line that drew it fails
            "draws 3\n"
            "call FieldProbe.Pick\n"  // 3 is the excluded upper end
            "draws 2.5\n"
            "call FieldProbe.Roll\n"
            "draws 0.25\n"
            "expect call FieldProbe.Spin == 0.5\n"  // moved into the range, and still a failure
            "draws x\n"
            "draws\n");
    EXPECT_NE(
        out.find("line 8: call FieldProbe.Roll -- a forced draw of 7 is outside the range asked, 1 to 6 "
                 "inclusive"),
        std::string::npos)
        << out;
    EXPECT_NE(
        out.find("line 10: call FieldProbe.Pick -- a forced draw of 3 is outside the range asked, 0 to 3 "
                 "excluded"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("line 12: call FieldProbe.Roll -- a forced draw of 2.5"), std::string::npos) << out;
    // 0.25 is raised to 0.5, the low end of Spin's range, so the comparison itself would hold. The
    // line fails all the same because the forced value was not usable as given.
    EXPECT_NE(out.find("line 14: expect call FieldProbe.Spin == 0.5 -- a forced draw of 0.25"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("line 15: draws x -- cannot run:"), std::string::npos) << out;
    EXPECT_NE(out.find("line 16: draws -- cannot run:"), std::string::npos) << out;
    EXPECT_EQ(LastLine(out), "5 passed, 6 failed") << out;
    // Values that were out of range have been used up too; one left in the queue would be handed
    // to the next draw.
    EXPECT_EQ(Random::ForcedLeft(), 0u);
}

// A week is 7 * 24 * 3600 = 604800 seconds, or 30240000 steps at 50 a second, so the first two
// lines ask for just one more than allowed. They are refused before any time runs. `wait 0.5` is
// within the limit and, being a plain command, adds nothing to the summary.
TEST_F(ScriptDriverTest, WaitStepsAndTheMonkeyAreBoundedByAGameWeek) {
    std::string out =
        Run("wait 604801\n"
            "steps 30240001\n"
            "monkey 1e9\n"
            "wait 0.5\n");
    EXPECT_NE(out.find("line 1: wait 604801 -- cannot run: 604801 seconds is more than a game week (604800 "
                       "seconds)"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("line 2: steps 30240001 -- cannot run: 30240001 steps is more than a game week"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("line 3: monkey 1e9 -- cannot run: 1e9 seconds is more than a game week"),
              std::string::npos)
        << out;
    EXPECT_EQ(LastLine(out), "0 passed, 3 failed") << out;
}

TEST_F(ScriptDriverTest, FreshEmptiesOnlyWhatTheGameKeepsOrTheScriptWrote) {
    // The game's own files and the script's go; the player's own file stops it.
    for (const char* name : {"user.xml", "prefs.db.damaged-1700000000", ".user.xml.tmp-999999-0"})
        std::ofstream(dir_ / name) << "x";
    // The script writes a file at the top level and one in a folder of its own; `fresh` takes
    // both, and the folder with them, as well as the files put there beforehand.
    std::string out =
        Run("set int Coins 5\n"
            "pause\n"
            "write remote-settings.json \"{}\"\n"
            "write notes/a.txt \"mine\"\n"
            "fresh\n"
            "expect prefs-count == 0\n");
    EXPECT_EQ(LastLine(out), "1 passed, 0 failed") << out;
    for (const char* gone : {"user.xml", "prefs.db.damaged-1700000000", ".user.xml.tmp-999999-0",
                             "remote-settings.json", "notes"})
        EXPECT_FALSE(fs::exists(dir_ / gone)) << gone;

    std::ofstream(dir_ / "photo.png") << "the player's";
    fs::create_directories(dir_ / "old");
    // The refusal must leave everything as it was: Coins still reads 5 afterwards, so the store
    // was not reset before the folder was looked at.
    out = Run("set int Coins 5\nfresh\nexpect pref Coins == 5\n");
    EXPECT_NE(out.find("line 2: fresh -- cannot run: refusing to empty " +
                       fs::canonical(dir_.Path()).string() + ": it holds "),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("which is not the game's"), std::string::npos) << out;
    EXPECT_EQ(LastLine(out), "1 passed, 1 failed") << out;
    EXPECT_TRUE(fs::exists(dir_ / "photo.png"));
    EXPECT_TRUE(fs::exists(dir_ / "old"));

    // A script run's scratch folder is the run's own: everything in it goes.
    std::ostringstream sink;
    // The third option marks the data folder as the run's own scratch space, which lifts the
    // refusal that the same photo.png caused above.
    script::DriverOptions options{7, &sink, true};
    script::Driver driver(options);
    EXPECT_EQ(driver.Run("fresh\n"), 0) << sink.str();
    EXPECT_FALSE(fs::exists(dir_ / "photo.png"));

    // So is a folder the program made for a script run that named none.
    fs::path scratch = fs::temp_directory_path() / ("kelvaroth-script-t" + std::to_string(::getpid()));
    fs::create_directories(scratch);
    std::ofstream(scratch / "photo.png") << "x";
    DataFolder::Set(scratch);
    out = Run("fresh\n");
    EXPECT_EQ(LastLine(out), "0 passed, 0 failed") << out;
    EXPECT_FALSE(fs::exists(scratch / "photo.png"));
    // The data folder is pointed back at dir_ before the scratch folder is deleted, so the process
    // does not go on using a path that is gone.
    DataFolder::Set(dir_.Path());
    fs::remove_all(scratch);
}

// A missing thing is treated in two ways. `expect count` takes a name or tag without objects as 0
// and can pass, while `destroy` on a missing object and `expect raised` on an unknown event cannot
// run, even when the latter compares with 0. Raises are counted per run, so after `quit` the count
// of 2 is back to 0.
TEST_F(ScriptDriverTest, SetUpCommandsAndTheirChecks) {
    RegisterFieldProbeOnce();
    std::string out =
        Run("scene ScriptTestRoom\n"
            "expect raised ScriptProbe.Changed == 0\n"
            "raise ScriptProbe.Changed\n"
            "raise ScriptProbe.Changed\n"
            "expect raised ScriptProbe.Changed == 2\n"
            "expect raised ScriptProbe.Gone == 0\n"
            "destroy Room/Shelf/Pot2\n"
            "expect count Pot2 == 0\n"
            "destroy Pot2\n"
            "set string Log \"sold 3 buds\"\n"
            "expect pref Log contains \"3 buds\"\n"
            "expect pref Log contains \"4 buds\"\n"
            "expect pref Nothing contains x\n"
            "scene ScriptFieldRoom\n"
            "expect count tag:Pickup == 1\n"
            "expect count tag:Nothing == 0\n"
            "quit\n"
            "expect raised ScriptProbe.Changed == 0\n");  // counted since the run began
    EXPECT_NE(out.find("line 6: expect raised ScriptProbe.Gone == 0 -- cannot run: no event"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("line 9: destroy Pot2 -- cannot run: no object \"Pot2\""), std::string::npos) << out;
    EXPECT_NE(out.find("line 12: expect pref Log contains \"4 buds\" -- found: sold 3 buds"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("line 13: expect pref Nothing contains x -- found: absent"), std::string::npos) << out;
    EXPECT_EQ(LastLine(out), "7 passed, 4 failed") << out;
}

}  // namespace
