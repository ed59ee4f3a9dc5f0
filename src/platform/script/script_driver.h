#pragma once
// The scenario script driver: runs a script line by line against the live game and
// prints one line per failure, then "N passed, M failed".
//
// The driver knows the core commands (state, prefs, statics, files, scenes, time,
// calls, events, logs, dumps, the monkey); any other command word, and any other
// "expect" kind, goes to what the platform modules registered in script_registry.h.
// The monkey plays through the pointer (Input::SetPointer): taps on random points of
// hittable colliders and drags across the canvas, one to three a second of game time,
// from its own generator seeded by the script's seed; it passes when the game still
// runs frames and fixed steps afterwards.
// A failed expect prints `line N: COMMAND -- found: X`; a command that cannot run
// prints `line N: COMMAND -- cannot run: REASON` and counts as a failure too. The run
// always goes on to the end of the script.
//
// Runs: the driver starts inside a run (the program opened the store). `quit` ends it:
// app quit callbacks, everything destroyed, store saved and closed, statics back to
// program start. The next command that needs the game (a scene, time, prefs, statics,
// calls, the object checks) starts a new run on the same data folder. `fresh` empties
// the data folder and starts a new run at once. "Since the run began" (the log
// checks) means since the current run started.
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bindings.h"
#include "platform/script/script_names.h"
#include "platform/script/script_parser.h"
#include "platform/script/script_registry.h"

namespace engine::script {

struct DriverOptions {
    std::uint64_t seed = 1;
    std::ostream* out = nullptr;  // results and dumps; standard output when null
    // The data folder is the run's own scratch folder: `fresh` may empty it whatever it holds.
    bool scratchFolder = false;
};

class Driver {
public:
    explicit Driver(DriverOptions options = {});

    // Runs the whole script; returns the exit status: 0 only when nothing failed.
    int Run(std::string_view text);
    // An unreadable file prints its reason and returns 2.
    int RunFile(const std::filesystem::path& file);

    int passed() const { return passed_; }
    int failed() const { return failed_; }

    // What a check found; `error` set means it could not run.
    struct Check {
        bool held = false;
        std::string found;
        std::string error;
    };

private:
    void Execute(const ScriptLine& line);
    bool Command(const std::string& word, const Args& args, std::string& error, bool& counted);
    Check Expect(const Args& args);

    struct PreparedCall {
        const Binding* binding = nullptr;
        Behaviour* target = nullptr;  // null for a static method
        BindArgs args;
    };
    bool PrepareCall(const Args& a, PreparedCall& call, std::string& error);
    bool FieldTarget(const std::string& object, const std::string& path, Target& t, std::string& error);
    void Fail(const ScriptLine& line, std::string_view what);

    // Runs.
    void BeginRun();
    void EndRun();
    void EnsureRun();
    bool NeedsRun(const Args& words) const;

    // Commands.
    bool Fresh(std::string& error);
    bool Seed(const Args& a, std::string& error);
    bool Scene(const Args& a, std::string& error);
    bool Steps(const Args& a, std::string& error);
    bool Wait(const Args& a, std::string& error);
    bool TimeScale(const Args& a, std::string& error);
    bool Set(const Args& a, std::string& error);
    bool Del(const Args& a, std::string& error);
    bool SetStatic(const std::string& name, const Args& a, std::string& error);
    bool SetField(const Args& a, std::string& error);
    bool Draws(const Args& a, std::string& error);
    bool DestroyObject(const Args& a, std::string& error);
    std::string ForeignEntry(const std::filesystem::path& dir) const;
    bool Write(const Args& a, std::string& error);
    bool Remove(const Args& a, std::string& error);
    bool Call(const Args& a, std::string& error);
    bool Raise(const Args& a, std::string& error);
    bool Dump(const Args& a, std::string& error);
    bool Monkey(const Args& a, std::string& error);

    // Checks.
    Check ExpectPref(const Args& a);
    Check ExpectPrefsCount(const Args& a);
    Check ExpectStatic(const std::string& name, const Args& a);
    Check ExpectField(const Args& a);
    Check ExpectRaised(const Args& a);
    Check ExpectCall(const Args& a);
    Check ExpectActive(bool wantActive, const Args& a);
    Check ExpectCount(const Args& a);
    Check ExpectProp(const Args& a);
    Check ExpectTimeScale(const Args& a);
    Check ExpectScene(const Args& a);
    Check ExpectLog(const Args& a, bool wantPresent);
    Check ExpectLogCount(const Args& a);
    Check ExpectFile(const Args& a);

    // The lines logged since the current run began.
    std::vector<std::string_view> RunLog() const;

    std::ostream& out_;
    std::uint64_t seed_;
    int passed_ = 0;
    int failed_ = 0;
    bool runOpen_ = false;
    int runs_ = 0;
    int monkeys_ = 0;
    std::string runMarker_;
    bool scratch_ = false;
    // What this script wrote into the data folder (files, and folders it made for them):
    // `fresh` may remove those too.
    std::set<std::filesystem::path> written_;
    std::set<std::filesystem::path> madeDirs_;
};

// A file named by a script, inside the data folder: a relative path that does not
// climb out of it (no "..", no absolute path, no symbolic link leading outside).
bool DataFilePath(std::string_view name, std::filesystem::path& out, std::string& error);

}  // namespace engine::script
