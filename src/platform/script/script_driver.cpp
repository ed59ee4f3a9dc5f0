/*
 * Plays a script against the running game and keeps score. Run hands each parsed line to Execute,
 * which opens a run if the line needs one, sends an expect line to Expect and other lines to
 * Command, and turns the outcome into the passed and failed totals. Commands report trouble by
 * returning false with an error text, checks by a Check that carries what was found. The log
 * marker, the raise counts and the forced draws belong to one run, between BeginRun and EndRun,
 * while written_ and madeDirs_ tell Fresh which files the script itself put into the data folder.
 */
#include "platform/script/script_driver.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <system_error>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/media/draw_list.h"
#include "platform/save/atomic_file.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"
#include "platform/script/event_registry.h"
#include "platform/script/script_names.h"
#include "platform/script/session.h"

namespace engine::script {
namespace {

namespace fs = std::filesystem;

using Check = Driver::Check;

// The error stays empty, which tells Execute that the check did run; held then decides the line,
// and found is printed only when it failed.
Check Held(bool held, std::string found) {
    return Check{held, std::move(found), {}};
}
// A check with an error fails its line whatever it was meant to show, so a misspelt object cannot
// satisfy "expect inactive".
Check CannotRun(std::string error) {
    return Check{false, {}, std::move(error)};
}

Check Compared(std::string found, std::string_view op, std::string_view want) {
    // The comparison has to finish before found is moved away; as two arguments of one call they
    // could be evaluated in either order.
    bool held = Compare(found, op, want);
    return Held(held, std::move(found));
}

// A colour found as RRGGBBAA against RRGGBB (the colour alone) or RRGGBBAA, any case.
Check ComparedColor(std::string found, std::string_view op, std::string_view want) {
    // Only the wanted side is brought to capitals and loses its "#". "#ff8800" becomes "FF8800",
    // so a found "FF880080" is cut to "FF8800" and the two are equal whatever the alpha;
    // "FF8800FF" is compared on all eight digits and differs.
    std::string w(want);
    if (!w.empty() && w[0] == '#') w.erase(0, 1);
    for (char& c : w) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string f = w.size() == 6 && found.size() == 8 ? found.substr(0, 6) : found;
    // The cut copy is compared, but the failure line shows the colour with its alpha.
    return Held(Compare(f, op, w), std::move(found));
}

// from_chars takes no plus sign, so "+5" loses it first. The check of p refuses "5x", and
// 2147483648 fails because it does not fit an int.
bool ParseInt32(std::string_view s, int& out) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// from_chars reads no minus sign into an unsigned type, so "-1" is refused instead of wrapping to
// a huge number.
bool ParseUint64(std::string_view s, std::uint64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

// A finite number that is not negative (seconds, a time scale).
bool ParseAmount(std::string_view s, double& out) {
    // A refused number such as -1 is already in out by the time the range test fails, so callers
    // must look at the result before they use it.
    return ParseNumber(s, out) && std::isfinite(out) && out >= 0;
}

bool ParseFloat32(std::string_view s, float& out) {
    double d = 0;
    if (!ParseNumber(s, d)) return false;
    // Written as a negated <= so that NaN, for which every comparison is false, is refused too.
    // Without the test, 1e39 would reach a cast to float that cannot represent it.
    if (!(std::fabs(d) <= std::numeric_limits<float>::max())) return false;
    out = static_cast<float>(d);
    return true;
}

// Text shown in a failure line: line breaks and tabs made visible, long texts cut.
std::string Shown(std::string_view s, std::size_t max = 200) {
    std::string out;
    // max counts characters of the source, not of the result: a text of 200 line breaks is shown
    // whole and comes out 400 characters long.
    for (char c : s.substr(0, max)) {
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    if (s.size() > max) out += "...";
    return out;
}

std::string PrefText(const PrefValue& v) {
    if (auto* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (auto* f = std::get_if<float>(&v)) return FormatFloat(*f);
    return std::get<std::string>(v);
}

const char* PrefTypeName(PrefType t) {
    switch (t) {
        case PrefType::Int:
            return "int";
        case PrefType::Float:
            return "float";
        default:
            return "string";
    }
}

// The value a key holds as text, or nullopt when it is absent.
std::optional<std::string> PrefValueText(std::string_view key) {
    // The type is asked for first, so that an absent key can be told from one that holds 0.
    auto type = Prefs::TypeOf(key);
    if (!type) return std::nullopt;
    switch (*type) {
        case PrefType::Int:
            return std::to_string(Prefs::GetInt(key));
        case PrefType::Float:
            return FormatFloat(Prefs::GetFloat(key));
        default:
            return Prefs::GetString(key);
    }
}

bool WantOp(const std::string& op, std::string& error) {
    if (IsCompareOp(op)) return true;
    error = "\"" + op + "\" is not a comparison (== != < <= > >=)";
    return false;
}

// Returns false so that a command can set its error and leave in one statement.
bool Err(std::string& error, std::string reason) {
    error = std::move(reason);
    return false;
}

std::string Usage(std::string_view form) {
    return "usage: " + std::string(form);
}

// Declared ahead because IsScratchFolder calls it before its definition.
fs::path Canonical(const fs::path& p);

// The longest a script may let the game run in one command: a game week.
constexpr double kMaxSeconds = 7 * 24 * 3600.0;
// 604800 seconds at 0.02 s a step make 30240000 steps, which fits an int with room to spare.
constexpr int kMaxSteps = static_cast<int>(kMaxSeconds / 0.02);

std::string TooLong(const std::string& seconds) {
    return seconds + " seconds is more than a game week (" +
           std::to_string(static_cast<long long>(kMaxSeconds)) + " seconds)";
}

// What the game itself keeps in its data folder: the store with its journal files, the
// XML save files, the local boards, kept-aside copies and the save layer's temporary files.
bool IsGameFile(const std::string& name) {
    std::string store(Session::kStoreFile);
    if (name == store || name == store + "-journal" || name == store + "-wal" || name == store + "-shm")
        return true;
    // The size test keeps a file named just ".xml" from counting as a save file.
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".xml") == 0) return true;
    if (name == "leaderboards.json") return true;
    if (name.find(".damaged-") != std::string::npos) return true;
    // Both marks are needed: a leading dot and ".tmp-" somewhere in the name. A plain
    // "notes.tmp-1" is not taken for one of the save layer's files.
    return name.size() > 1 && name[0] == '.' && name.find(".tmp-") != std::string::npos;
}

// The folder a script run made for itself when given none ("kelvaroth-script-XXXXXX" in
// the temporary folder): everything in it is the run's own.
bool IsScratchFolder(const fs::path& folder) {
    std::error_code ec;
    // The temporary folder may itself be reached through a link, so it is resolved here; folder
    // has to arrive resolved as well, or its parent would not compare equal.
    fs::path temp = Canonical(fs::temp_directory_path(ec));
    std::string name = folder.filename().string();
    return name.rfind("kelvaroth-script-", 0) == 0 && (ec || folder.parent_path() == temp);
}

// Compares whole path components, not characters, so /a/bc is not under /a/b. For outer /a/b and
// inner /a/b/c the walk uses up outer first, which means inside; equal paths count as inside too.
// Both paths must be in the same form, which is why callers pass them through Canonical.
bool IsOrUnder(const fs::path& inner, const fs::path& outer) {
    auto [a, b] = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    return a == outer.end();
}

// weakly_canonical resolves the links in the part of the path that exists and accepts a tail that
// does not, so a file still to be written can be checked. If it fails, the path is only tidied as
// text.
fs::path Canonical(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : c;
}

// The open store's database or one of its companion files (-wal, -shm, -journal):
// writing under SQLite's feet would damage it.
bool TouchesOpenStore(const fs::path& file) {
    if (!Prefs::IsOpen()) return false;
    std::string store = Canonical(Prefs::File()).string();
    std::string target = Canonical(file).string();
    // The hyphen belongs to the prefix: for a store at /d/s.db it matches /d/s.db-wal but leaves
    // /d/s.dbx alone.
    return target == store || target.rfind(store + "-", 0) == 0;
}

// Prints one line per object, two spaces per level, and then its children. An object with two live
// components reads like "Shop (off) {Image, Button}".
void DumpTree(std::ostream& out, const Object& o, int depth) {
    out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << o.name;
    if (!o.activeSelf()) out << " (off)";
    // Shown on roots alone, the top of each printed tree.
    if (depth == 0 && o.IsKept()) out << " [kept]";
    bool first = true;
    for (const auto& c : o.components()) {
        if (c->IsDead()) continue;
        out << (first ? " {" : ", ") << c->ClassName();
        // first also tells whether a brace was opened: when no live component was printed, it is
        // still true and no closing brace is written.
        first = false;
    }
    if (!first) out << "}";
    out << "\n";
    for (const Object* child : o.children())
        if (!child->IsDestroying()) DumpTree(out, *child, depth + 1);
}

}  // namespace

// Turns a name from a script into a path in the data folder, or refuses it. The name is judged
// twice, first as written and then with links resolved, since a harmless-looking name can lead out
// through a link.
bool DataFilePath(std::string_view name, fs::path& out, std::string& error) {
    if (name.empty()) {
        error = "no file name given";
        return false;
    }
    fs::path rel(name);
    // Joining an absolute path to the folder with / would drop the folder and keep the absolute
    // path, so such names are refused before the join.
    if (rel.is_absolute() || rel.has_root_name() || rel.has_root_directory()) {
        error = "\"" + std::string(name) + "\" is not a path inside the data folder";
        return false;
    }
    // Any ".." is refused, even in "a/../b", which would stay inside.
    for (const fs::path& part : rel)
        if (part == "..") {
            error = "\"" + std::string(name) + "\" leaves the data folder";
            return false;
        }
    fs::path folder = Canonical(DataFolder::Path());
    fs::path full = folder / rel.lexically_normal();
    // Resolving follows links that exist, so a link in the folder that leads elsewhere is caught
    // here. The folder itself, named as ".", is refused as well: rm would otherwise remove all of
    // it.
    if (!IsOrUnder(Canonical(full), folder) || Canonical(full) == folder) {
        error = "\"" + std::string(name) + "\" leaves the data folder";
        return false;
    }
    // The caller gets the path as named, not the resolved one, so rm on a link removes the link
    // and not what it leads to.
    out = full;
    return true;
}

// The stream given in the options is used by reference and must outlive the driver.
Driver::Driver(DriverOptions options)
    : out_(options.out ? *options.out : std::cout), seed_(options.seed), scratch_(options.scratchFolder) {
    // Call arguments that name objects are read the way scripts name them.
    Bindings::SetObjectLookup([](std::string_view name) { return ResolveObject(name); });
    // A run is open from the start, so the first line already finds a game and RunLog has a marker
    // to search from.
    BeginRun();
}

// Returns 2 for a script that cannot be read, which keeps it apart from the 1 that Run returns for
// failed lines.
int Driver::RunFile(const fs::path& file) {
    auto text = ReadFile(file);
    if (!text) {
        out_ << "cannot read the script " << file.string() << "\n";
        out_.flush();
        return 2;
    }
    return Run(*text);
}

// A failed line does not stop the script. The totals are not reset here, so a second Run on the
// same driver adds to them and returns 1 if the first one had failures.
int Driver::Run(std::string_view text) {
    for (const ScriptLine& line : ParseScript(text)) Execute(line);
    out_ << passed_ << " passed, " << failed_ << " failed" << std::endl;
    return failed_ == 0 ? 0 : 1;
}

// std::endl flushes, so the failures so far are already out if a later line brings the program
// down.
void Driver::Fail(const ScriptLine& line, std::string_view what) {
    ++failed_;
    out_ << "line " << line.number << ": " << line.text << " -- " << what << std::endl;
}

void Driver::Execute(const ScriptLine& line) {
    // A command may set any field or static, or call any method: nothing may stay resting.
    World::WakeResting();
    // Lines the parser could not read come here with their error and count as failures, so a
    // typing mistake cannot pass unnoticed.
    if (!line.error.empty()) {
        Fail(line, "cannot run: " + line.error);
        return;
    }
    // A line without words does nothing and counts neither as passed nor as failed.
    if (line.words.empty()) return;
    const std::string& word = line.words[0];
    Args args(line.words.begin() + 1, line.words.end());
    std::string failure;
    bool counted = false;
    // An exception from the game or from a command fails this one line, and the script goes on
    // with the next. EnsureRun stands inside the try so that trouble in opening a run is reported
    // the same way.
    try {
        if (NeedsRun(line.words)) EnsureRun();
        if (word == "expect") {
            Check c = Expect(args);
            // The error comes before held, because a check that could not run has no meaningful
            // result.
            if (!c.error.empty())
                failure = "cannot run: " + c.error;
            else if (!c.held)
                failure = "found: " + Shown(c.found);
            counted = true;
        } else {
            std::string error;
            if (!Command(word, args, error, counted))
                failure = "cannot run: " + (error.empty() ? "failed" : error);
        }
    } catch (const std::exception& e) {
        failure = std::string("cannot run: ") + e.what();
    }
    // A forced draw outside the range the game asked for fails the line that drew it.
    std::vector<std::string> faults = Random::TakeForcedFaults();
    // A line that has already failed keeps its own reason; otherwise the faults are joined with ";
    // " into one failure.
    if (failure.empty() && !faults.empty()) {
        failure = faults.front();
        for (std::size_t i = 1; i < faults.size(); ++i) failure += "; " + faults[i];
    }
    // A plain command that succeeds adds to neither total; expect and monkey set counted and so
    // can pass.
    if (!failure.empty())
        Fail(line, failure);
    else if (counted)
        ++passed_;
}

// ---- runs ---------------------------------------------------------------------------

void Driver::BeginRun() {
    // The marker first: what opening the store logs belongs to the new run.
    runMarker_ = "script: run " + std::to_string(++runs_) + " began";
    Log::Debug(runMarker_);
    Session::Begin(seed_);
    // Reset after Session::Begin, so events raised while the session opens are not in the counts a
    // script sees.
    Events::ResetCounts();
    // Set last: if opening the session throws, the run stays closed and the next line that needs
    // the game tries again.
    runOpen_ = true;
}

// The session ends while the statics still hold the run's values; they are put back only
// afterwards. The log marker stays, so log checks after quit still search the run that has just
// ended.
void Driver::EndRun() {
    Session::End();
    Random::ClearForced();
    Bindings::ResetStatics();
    runOpen_ = false;
}

// This is how a script restarts the game after quit: the next line that needs it opens a new run.
void Driver::EnsureRun() {
    if (!runOpen_) BeginRun();
}

// Words missing from these lists, such as write, rm, seed, "expect file" and "expect log", leave
// the game closed after quit, which lets a script change or inspect files between two runs. A new
// command or check that touches the game needs its word here, or it would run with no session
// open. words must not be empty; Execute has returned by then.
bool Driver::NeedsRun(const Args& words) const {
    static const std::vector<std::string_view> kGame = {
        "scene",  "steps", "wait",    "monkey", "time-scale", "set",     "del",  "global",
        "static", "field", "call",    "raise",  "pause",      "resume",  "dump", "draws",
        "show",   "hide",  "destroy", "tap",    "press",      "release", "drag"};
    static const std::vector<std::string_view> kGameChecks = {
        "pref",  "prefs-count", "global", "static",     "field", "call",   "active",  "inactive",
        "count", "prop",        "text",   "time-scale", "scene", "raised", "selected"};
    const std::string& w = words[0];
    if (w == "expect")
        return words.size() > 1 &&
               std::find(kGameChecks.begin(), kGameChecks.end(), words[1]) != kGameChecks.end();
    return std::find(kGame.begin(), kGame.end(), w) != kGame.end();
}

std::vector<std::string_view> Driver::RunLog() const {
    const auto& lines = Log::Lines();
    std::size_t from = 0;
    // The marker may have been trimmed away in a long soak; then every kept line counts.
    for (std::size_t i = lines.size(); i-- > 0;)
        if (lines[i].text == runMarker_) {
            // Starts one past the marker, so that "expect log" cannot match the marker's own text.
            from = i + 1;
            break;
        }
    // The views point at the log's own lines, so callers must be done with them before anything
    // more is logged.
    std::vector<std::string_view> out;
    out.reserve(lines.size() - from);
    for (std::size_t i = from; i < lines.size(); ++i) out.push_back(lines[i].text);
    return out;
}

// ---- commands -----------------------------------------------------------------------

bool Driver::Command(const std::string& word, const Args& a, std::string& error, bool& counted) {
    if (word == "fresh") return Fresh(error);
    if (word == "seed") return Seed(a, error);
    if (word == "scene") return Scene(a, error);
    if (word == "steps") return Steps(a, error);
    if (word == "wait") return Wait(a, error);
    if (word == "time-scale") return TimeScale(a, error);
    if (word == "set") return Set(a, error);
    if (word == "del") return Del(a, error);
    // "global coins 5" looks up "Globals.coins", while the words are passed on unchanged, so the
    // value is still the second one. With no words the name is empty, and SetStatic answers with
    // its usage text before using it.
    if (word == "global") return SetStatic(a.empty() ? "" : "Globals." + a[0], a, error);
    if (word == "static") return SetStatic(a.empty() ? "" : a[0], a, error);
    if (word == "field") return SetField(a, error);
    if (word == "draws") return Draws(a, error);
    if (word == "destroy") return DestroyObject(a, error);
    if (word == "write") return Write(a, error);
    if (word == "rm") return Remove(a, error);
    if (word == "call") return Call(a, error);
    if (word == "raise") return Raise(a, error);
    if (word == "dump") return Dump(a, error);
    if (word == "pause" || word == "resume") {
        if (!a.empty()) return Err(error, Usage(word));
        World::SendAppPause(word == "pause");
        // Saved after the objects have been told of the pause, so what they store in response is
        // saved too.
        if (word == "pause") Prefs::Save();
        return true;
    }
    if (word == "quit") {
        if (!a.empty()) return Err(error, Usage("quit"));
        // A quit with no run open is not an error.
        if (runOpen_) EndRun();
        return true;
    }
    if (word == "monkey") {
        // Set before the monkey runs, so that one that gets through counts as a passed check.
        counted = true;
        return Monkey(a, error);
    }
    // Registered commands are tried last, so one that shares its name with a built-in command is
    // not reached.
    if (const CommandFn* fn = FindCommand(word)) return (*fn)(a, error);
    error = "unknown command \"" + word + "\"";
    return false;
}

// The first entry under `dir` that neither the game keeps nor this script wrote, or "".
std::string Driver::ForeignEntry(const fs::path& dir) const {
    std::error_code ec;
    for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::path& p = it->path();
        fs::path canon = Canonical(p);
        std::error_code typeError;
        // A link to a folder is not entered but judged like a file; the walk thus stays inside the
        // folder and cannot go round in circles.
        if (it->is_directory(typeError) && !it->is_symlink(typeError)) {
            // A subfolder that the script did not make is foreign even when empty. One that it did
            // make is still searched, since something else may have put files there.
            if (!madeDirs_.count(canon)) return p.string();
            if (std::string inner = ForeignEntry(p); !inner.empty()) return inner;
            continue;
        }
        if (written_.count(canon)) continue;
        // The game's own names count only at the top of the data folder: a save.xml in a subfolder
        // is foreign unless the script wrote it.
        if (dir == Canonical(DataFolder::Path()) && IsGameFile(p.filename().string())) continue;
        return p.string();
    }
    // A folder that cannot be listed is reported like a foreign entry, so Fresh refuses instead of
    // removing what it could not see.
    if (ec) return dir.string() + " (cannot be listed: " + ec.message() + ")";
    return {};
}

bool Driver::Fresh(std::string& error) {
    // Resolved first, because every comparison below, and the sets of written files and made
    // folders, work on resolved paths.
    fs::path folder = Canonical(DataFolder::Path());
    // Emptying the folder is only sound for a folder of the game's own: never the root,
    // the home folder or the folder the program runs in (nor one holding them).
    std::error_code ec;
    std::vector<fs::path> guarded = {folder.root_path(), Canonical(fs::current_path(ec))};
    if (const char* home = std::getenv("HOME"); home && *home) guarded.push_back(Canonical(home));
    // The question is whether the guarded path lies in the data folder, not the other way round.
    // With a home of /home/u, a data folder of /home/u or /home is refused, while /home/u/game is
    // fine.
    for (const fs::path& g : guarded)
        if (!g.empty() && IsOrUnder(g, folder)) {
            error = "refusing to empty " + folder.string() + ": it holds " + g.string();
            return false;
        }
    // Only what the game keeps, and what this script wrote, goes; anything else in the
    // folder may be the player's, so nothing is removed then.
    if (!scratch_ && !IsScratchFolder(folder)) {
        if (std::string foreign = ForeignEntry(folder); !foreign.empty()) {
            error = "refusing to empty " + folder.string() + ": it holds " + foreign +
                    ", which is not the game's (fresh removes only the store, the save files, kept-aside "
                    "copies and temporary files)";
            return false;
        }
    }

    // The refusals all lie above this point, so a refused fresh leaves the running game as it was.
    // From here the order counts: the objects go first, then the store is detached, and only then
    // are the files removed.
    World::Reset();
    Prefs::ResetForTests();  // detach without saving: everything goes
    Random::ClearForced();
    fs::create_directories(folder, ec);
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
         it.increment(ec)) {
        std::error_code rm;
        fs::remove_all(it->path(), rm);
        // One entry that cannot be removed does not end the loop; the last such error is the one
        // reported.
        if (rm) error = "cannot remove " + it->path().string() + " (" + rm.message() + ")";
    }
    if (ec) error = "cannot list " + folder.string() + " (" + ec.message() + ")";
    // The files and folders these sets named have been removed, so a file that turns up later
    // under an old name must not pass as the script's.
    written_.clear();
    madeDirs_.clear();
    Bindings::ResetStatics();
    // A new run begins even after a removal error, so the following lines have a game to work on
    // although this one fails.
    BeginRun();
    return error.empty();
}

bool Driver::Seed(const Args& a, std::string& error) {
    std::uint64_t n = 0;
    if (a.size() != 1 || !ParseUint64(a[0], n)) return Err(error, Usage("seed N (N a whole number >= 0)"));
    // Kept for later runs and for the monkey's own generator, while Random::Seed changes the draws
    // of the current run at once.
    seed_ = n;
    Random::Seed(n);
    return true;
}

bool Driver::Scene(const Args& a, std::string& error) {
    if (a.size() != 1) return Err(error, Usage("scene NAME"));
    const auto& names = World::SceneNames();
    // Looked up before loading, so a misspelt name fails the line and leaves the current scene in
    // place.
    if (std::find(names.begin(), names.end(), a[0]) == names.end()) {
        error = "no scene named \"" + a[0] + "\"";
        return false;
    }
    World::LoadSceneNow(a[0]);
    // At time scale 0 no fixed step comes; one frame still runs the starts.
    if (Time::timeScale() == 0)
        World::Frame(Session::kFrameDelta);
    else
        World::RunToFixedStep(60);
    return true;
}

bool Driver::Steps(const Args& a, std::string& error) {
    int n = 0;
    if (a.size() != 1 || !ParseInt32(a[0], n) || n < 0) return Err(error, Usage("steps N (N >= 0)"));
    if (n > kMaxSteps)
        return Err(error, std::to_string(n) + " steps is more than a game week (" +
                              std::to_string(kMaxSteps) + " steps of 0.02 s)");
    // The goal is an absolute count of steps: from 100, "steps 3" runs until 103. Frames and steps
    // need not match, since at a low time scale several frames pass before a step is due.
    long long target = Session::FixedSteps() + n;
    for (long long frames = 0; Session::FixedSteps() < target; ++frames) {
        // Tested on each round, because the game may set the time scale to 0 in one of these
        // frames, and then the target would never come nearer.
        if (Time::timeScale() == 0) return Err(error, "no fixed step runs at time scale 0");
        // Catches time scales just above 0, at which steps do come but far too slowly.
        if (frames >= Session::kMaxFrames)
            return Err(error, "gave up after " + std::to_string(frames) + " frames");
        World::Frame(Session::kFrameDelta);
    }
    return true;
}

bool Driver::Wait(const Args& a, std::string& error) {
    double seconds = 0;
    if (a.size() != 1 || !ParseAmount(a[0], seconds)) return Err(error, Usage("wait SECONDS (>= 0)"));
    // A very long wait is refused before it starts, with the number as the script wrote it in the
    // message.
    if (seconds > kMaxSeconds) return Err(error, TooLong(a[0]));
    if (!Session::RunSeconds(seconds))
        return Err(error, "gave up: game time hardly moves at this time scale");
    return true;
}

bool Driver::TimeScale(const Args& a, std::string& error) {
    double x = 0;
    if (a.size() != 1 || !ParseAmount(a[0], x) || x > 100)
        return Err(error, Usage("time-scale X (0 to 100)"));
    Time::SetTimeScale(static_cast<float>(x));
    return true;
}

bool Driver::Set(const Args& a, std::string& error) {
    if (a.size() != 3) return Err(error, Usage("set int|float|string KEY VALUE"));
    const std::string &type = a[0], &key = a[1], &value = a[2];
    if (type == "int") {
        // The text is converted before the store is touched, so a value that does not fit leaves
        // the key as it was.
        int v = 0;
        if (!ParseInt32(value, v)) return Err(error, "\"" + value + "\" is not a 32-bit integer");
        Prefs::SetInt(key, v);
    } else if (type == "float") {
        float v = 0;
        if (!ParseFloat32(value, v)) return Err(error, "\"" + value + "\" is not a float");
        Prefs::SetFloat(key, v);
    } else if (type == "string") {
        Prefs::SetString(key, value);
    } else {
        return Err(error, "\"" + type + "\" is not a type (int, float or string)");
    }
    return true;
}

bool Driver::Del(const Args& a, std::string& error) {
    if (a.size() != 1) return Err(error, Usage("del KEY"));
    Prefs::DeleteKey(a[0]);
    return true;
}

// name arrives complete, with its class, and only the value is taken from the words, as a[1]. The
// count of words is checked first, since Command passes an empty name when there are none.
bool Driver::SetStatic(const std::string& name, const Args& a, std::string& error) {
    if (a.size() != 2) return Err(error, Usage("global FIELD VALUE | static Class.field VALUE"));
    Target t;
    if (!LookupStatic(name, t, error)) return false;
    return WriteTarget(t, a[1], error);
}

// field [OBJECT] Class.field VALUE
bool Driver::SetField(const Args& a, std::string& error) {
    if (a.size() != 2 && a.size() != 3) return Err(error, Usage("field [OBJECT] Class.field VALUE"));
    Target t;
    // With two words the object is left out: "field Shop.price 5" has the path first, "field
    // Counter Shop.price 5" the object first. The value is the last word in both forms.
    if (!FieldTarget(a.size() == 3 ? a[0] : std::string(), a.size() == 3 ? a[1] : a[0], t, error))
        return false;
    return WriteTarget(t, a.back(), error);
}

bool Driver::FieldTarget(const std::string& object, const std::string& path, Target& t, std::string& error) {
    Object* on = nullptr;
    // A whole @-chain ("@RepairManager.brokens[3]@RoomItemsClicks.brokenImage") ends on a field.
    if (object.empty() && path.find_first_of("@/") != std::string::npos) return Lookup(path, t, error);
    // With no object named, on stays null and LookupField has just the class in the path to go by.
    if (!object.empty()) {
        on = ResolveObject(object, error);
        if (!on) return false;
    }
    return LookupField(on, path, t, error);
}

bool Driver::Write(const Args& a, std::string& error) {
    if (a.size() != 2) return Err(error, Usage("write FILE \"TEXT\""));
    fs::path file;
    if (!DataFilePath(a[0], file, error)) return false;
    if (TouchesOpenStore(file)) return Err(error, "the store is open on " + a[0] + "; quit first");
    std::error_code ec;
    fs::path folder = Canonical(DataFolder::Path());
    // Climbs from the file's folder to the data folder and notes what is not there yet: for
    // "a/b/c.txt" in an empty folder, a/b and then a. This has to happen before the folders are
    // created, or they would all exist and Fresh would later take them for someone else's.
    for (fs::path dir = file.parent_path(); IsOrUnder(dir, folder) && dir != folder; dir = dir.parent_path())
        if (!fs::exists(dir, ec)) madeDirs_.insert(Canonical(dir));
    // The error is not looked at here, because a folder that could not be made shows as a failed
    // write on the next line.
    fs::create_directories(file.parent_path(), ec);
    if (!WriteFileAtomic(file, a[1])) return Err(error, "cannot write " + file.string());
    // Noted only after the write has succeeded. Fresh may then remove the file as the script's
    // own.
    written_.insert(Canonical(file));
    return true;
}

bool Driver::Remove(const Args& a, std::string& error) {
    if (a.size() != 1) return Err(error, Usage("rm FILE"));
    fs::path file;
    if (!DataFilePath(a[0], file, error)) return false;
    if (TouchesOpenStore(file)) return Err(error, "the store is open on " + a[0] + "; quit first");
    std::error_code ec;
    // remove_all takes a folder with its contents and reports no error for a path that does not
    // exist, so rm can be used to make sure that a file is gone.
    fs::remove_all(file, ec);
    if (ec) return Err(error, "cannot remove " + file.string() + " (" + ec.message() + ")");
    return true;
}

// The method a call names and what it runs on: "Class.Method ARG..." on the first active
// component of the class (none for a static method), "OBJECT Class.Method ARG..." on that
// object's. A class answers for its subclasses, and a subclass's name finds the methods
// registered on its bases.
bool Driver::PrepareCall(const Args& a, PreparedCall& call, std::string& error) {
    if (a.empty()) return Err(error, Usage("call [OBJECT] Class.Method [ARG...]"));
    // Finds the binding for one qualified name and, unless the method is static, the component to
    // run it on. A null result with an empty why means that the word does not have the form
    // Class.Method; when it has the form but something is missing, why says what.
    auto methodOf = [](const std::string& qualified, Object* on, Behaviour*& target,
                       std::string& why) -> const Binding* {
        auto dot = qualified.find('.');
        // Refuses a word without a dot, and one with nothing before or after it, such as ".Buy" or
        // "Shop.".
        if (dot == std::string::npos || dot == 0 || dot + 1 == qualified.size()) return nullptr;
        std::string cls = qualified.substr(0, dot), method = qualified.substr(dot + 1);
        const Binding* b = Bindings::Find(qualified);
        // A static method needs no component: target stays null, and an object named in front of
        // it plays no part.
        if (b && b->isStatic) return b;
        target = on ? reflect::ComponentOn(on, cls) : FindComponentByClass(cls);
        if (!target) {
            // When neither the method nor a component of the class is known and no object was
            // named, the method is reported, as the name itself is the likelier mistake.
            if (!b && !on) {
                why = "no method " + qualified + " is registered";
                return nullptr;
            }
            why = on ? on->name + " has no " + cls + " component"
                     : "no active object has a " + cls + " component";
            return nullptr;
        }
        // The exact name was not registered, so the method is searched for by way of the component
        // just found; this is where inherited methods come in.
        if (!b) b = Bindings::FindFor(*target, method);
        if (!b) why = "no method " + qualified + " is registered";
        return b;
    };
    // Index of the first argument: 1 after "Class.Method", 2 after "OBJECT Class.Method".
    std::size_t first = 1;
    std::string why;
    call = {};
    // Object names may hold dots too, so a word with "@" or "/" in it, or one that starts with
    // "tag:", is not tried as a method.
    bool looksLikeMethod = a[0].find('.') != std::string::npos &&
                           a[0].find_first_of("@/") == std::string::npos && a[0].rfind("tag:", 0) != 0;
    if (looksLikeMethod) call.binding = methodOf(a[0], nullptr, call.target, why);
    // The first word is read as an object only while why is empty. If it had the full form of a
    // method and the lookup failed, that message stands and no object is guessed at.
    if (!call.binding && why.empty() && a.size() >= 2) {
        // OBJECT Class.Method
        Object* o = ResolveObject(a[0], why);
        if (!o) {
            if (looksLikeMethod) why = "no method " + a[0] + " is registered";
            return Err(error, why);
        }
        call.binding = methodOf(a[1], o, call.target, why);
        first = 2;
    }
    if (!call.binding) return Err(error, why.empty() ? "no method " + a[0] + " is registered" : why);
    std::size_t given = a.size() - first;
    // The count must match exactly, so ask gets one word for each parameter and there are no
    // default values.
    if (given != static_cast<std::size_t>(call.binding->arity))
        return Err(error, call.binding->cls + "." + call.binding->method + " takes " +
                              std::to_string(call.binding->arity) + " argument(s), " + std::to_string(given) +
                              " given");
    // Each word must fit its parameter: a number, a name, an object where it takes one.
    const auto& checks = call.binding->checks;
    // The list of checks may be shorter than the list of arguments and may have empty places,
    // hence both bounds and the test of the entry. All arguments are checked before the method
    // runs, and the message counts them from 1.
    for (std::size_t i = 0; i < checks.size() && first + i < a.size(); ++i)
        if (checks[i])
            if (std::string why = checks[i](a[first + i]); !why.empty())
                return Err(error, "argument " + std::to_string(i + 1) + " of " + call.binding->cls + "." +
                                      call.binding->method + ": " + why);
    // An argument that names an object is looked up where the method takes one.
    for (std::size_t i = first; i < a.size(); ++i) call.args.emplace_back(a[i]);
    return true;
}

bool Driver::Call(const Args& a, std::string& error) {
    PreparedCall call;
    if (!PrepareCall(a, call, error)) return false;
    // Arguments go as written: the binding converts each to its parameter's type.
    call.binding->ask(call.target, call.args);
    return true;
}

bool Driver::Draws(const Args& a, std::string& error) {
    if (a.empty()) return Err(error, Usage("draws V1 V2 ..."));
    // The words are all converted before Random::Force is called, so one bad word leaves no part
    // of the list queued.
    std::vector<double> values;
    for (const std::string& w : a) {
        double v = 0;
        if (!ParseNumber(w, v)) return Err(error, "\"" + w + "\" is not a number");
        values.push_back(v);
    }
    Random::Force(values);
    return true;
}

bool Driver::DestroyObject(const Args& a, std::string& error) {
    if (a.size() != 1) return Err(error, Usage("destroy OBJECT"));
    Object* o = ResolveObject(a[0], error);
    if (!o) return false;
    World::Destroy(o);
    return true;
}

bool Driver::Raise(const Args& a, std::string& error) {
    if (a.size() != 1) return Err(error, Usage("raise Class.Event"));
    Event* ev = Events::Find(a[0]);
    if (!ev) return Err(error, "no event " + a[0] + " is registered");
    // This also runs the counting handler that the registry added, so a raise from a script shows
    // in "expect raised" like one from the game.
    ev->Raise();
    return true;
}

bool Driver::Dump(const Args& a, std::string& error) {
    if (a.size() != 1) return Err(error, Usage("dump prefs|globals|tree"));
    if (a[0] == "prefs") {
        out_ << "-- prefs (" << Prefs::Count() << ")\n";
        Prefs::ForEach([&](std::string_view key, const PrefValue& v) {
            // The variant's index is used as the PrefType, so the two must list int, float and
            // string in the same order. Strings, at index 2, are quoted and cut after 400
            // characters.
            out_ << "\"" << Shown(key) << "\" " << PrefTypeName(static_cast<PrefType>(v.index())) << " = "
                 << (v.index() == 2 ? "\"" + Shown(PrefText(v), 400) + "\"" : PrefText(v)) << "\n";
        });
    } else if (a[0] == "globals") {
        out_ << "-- statics\n";
        // Lists and records say what they hold instead of a value.
        for (const std::string& name : Bindings::StaticNames()) {
            // Declared inside the loop, so that the reason one static could not be read does not
            // show up beside the next.
            Target t;
            std::string text, why;
            if (LookupStatic(name, t, why) && ReadTarget(t, text, why))
                out_ << name << " = " << Shown(text) << "\n";
            else
                out_ << name << " (" << Shown(why.empty() ? "unreadable" : why) << ")\n";
        }
    } else if (a[0] == "tree") {
        out_ << "-- tree of scene \"" << World::ActiveSceneName() << "\"\n";
        for (const Object* root : World::Roots())
            if (!root->IsDestroying()) DumpTree(out_, *root, 0);
    } else {
        return Err(error, Usage("dump prefs|globals|tree"));
    }
    out_.flush();
    return true;
}

bool Driver::Monkey(const Args& a, std::string& error) {
    double seconds = 0;
    if (a.size() != 1 || !ParseAmount(a[0], seconds)) return Err(error, Usage("monkey SECONDS"));
    if (seconds > kMaxSeconds) return Err(error, TooLong(a[0]));
    // Its own generator: the game's draws stay what they would be without the monkey.
    std::mt19937_64 rng(seed_ * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(++monkeys_));
    // Each call advances the generator, so adding, dropping or reordering calls changes all the
    // gestures that follow for a given seed.
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); };
    const Rect canvas{0, 0, static_cast<float>(kVirtualWidth), static_cast<float>(kVirtualHeight)};
    auto clampToCanvas = [&](Vec2 p) {
        return Vec2{std::clamp(p.x, 0.0f, canvas.w), std::clamp(p.y, 0.0f, canvas.h)};
    };

    // The pointer moves as a gesture, one pointer state a frame: a tap is down then up on
    // one point; a drag goes down, slides over a few frames and comes up.
    std::vector<std::pair<Vec2, bool>> gesture;
    // Index of the next pointer state to send. While it is below the size a gesture is under way;
    // when it equals the size the monkey is idle.
    std::size_t next = 0;
    double nextAction = uniform(0.3f, 1.0f);
    int taps = 0, drags = 0;
    bool ok = Session::RunSeconds(seconds, [&](double elapsed) {
        // A gesture is played to its end before a new one is chosen, even when the time for the
        // next action has already come.
        if (next < gesture.size()) {
            Input::SetPointer(gesture[next].first, gesture[next].second);
            ++next;
            return;
        }
        if (elapsed < nextAction) return;
        nextAction = elapsed + uniform(0.3f, 1.0f);  // a player's pace: one to three actions a second
        gesture.clear();
        next = 0;
        std::vector<Rect> targets;
        for (Object* o : World::Objects()) {
            if (!o->activeInHierarchy() || o->IsDestroying()) continue;
            for (BoxCollider* c : o->GetComponents<BoxCollider>()) {
                Rect r = c->CanvasRect();
                // Any overlap with the canvas is enough, edges included: a box at x = -50 that is
                // 60 wide reaches to 10 and counts.
                bool onCanvas = r.x <= canvas.w && r.y <= canvas.h && r.x + r.w >= 0 && r.y + r.h >= 0;
                if (c->IsHittable() && onCanvas) targets.push_back(r);
            }
        }
        // The fallback when there is nothing to hit. It is drawn in any case, and the braces fix
        // the order, x before y, which keeps the sequence repeatable.
        Vec2 start{uniform(0, canvas.w), uniform(0, canvas.h)};
        if (!targets.empty()) {
            // Both bounds of the distribution are included, hence size() - 1; on an empty list
            // that would wrap around, which the test above prevents.
            const Rect& r = targets[std::uniform_int_distribution<std::size_t>(0, targets.size() - 1)(rng)];
            // A point in the box may still lie off the canvas. For a box at x = -50 that is 100
            // wide, a draw of 0.25 gives -25, which is moved to 0.
            start = clampToCanvas({r.x + uniform(0, 1) * r.w, r.y + uniform(0, 1) * r.h});
        }
        // With no target the action is always a drag, and nothing is drawn for the choice;
        // otherwise about one action in five is a drag.
        if (targets.empty() || uniform(0, 1) < 0.2f) {
            Vec2 end = clampToCanvas(start + Vec2{uniform(-400, 400), uniform(-400, 400)});
            constexpr int kSlide = 8;
            // A drag has ten states: down at the start, eight slides and the release. From x = 100
            // to x = 300 the fourth slide is at 200, and the eighth is at the end, so the release
            // does not move the pointer.
            gesture.push_back({start, true});
            for (int i = 1; i <= kSlide; ++i)
                gesture.push_back({start + (end - start) * (static_cast<float>(i) / kSlide), true});
            gesture.push_back({end, false});
            ++drags;
        } else {
            gesture = {{start, true}, {start, false}};
            ++taps;
        }
        // The first state goes out in this same frame, so the following frame continues with index
        // 1.
        Input::SetPointer(gesture[0].first, gesture[0].second);
        next = 1;
    });
    // A gesture cut short by the end of the time lets go of the pointer.
    if (next < gesture.size()) Input::SetPointer(gesture.back().first, false);
    Log::Info("monkey: " + std::to_string(taps) + " taps, " + std::to_string(drags) + " drags");
    if (!ok) return Err(error, "gave up: game time hardly moves at this time scale");
    // Still answering: the frame loop goes on and, unless time is stopped, steps run.
    long long frame = Time::frameCount(), steps = Session::FixedSteps();
    if (Time::timeScale() > 0)
        World::RunToFixedStep(60);
    else
        World::Frame(Session::kFrameDelta);
    // Both counters were read before the extra frames. At time scale 0 only the frame count has to
    // move, since no fixed step can come.
    if (Time::frameCount() == frame || (Time::timeScale() > 0 && Session::FixedSteps() == steps))
        return Err(error, "the game stopped answering after the monkey");
    return true;
}

// ---- checks -------------------------------------------------------------------------

Check Driver::Expect(const Args& a) {
    if (a.empty()) return CannotRun(Usage("expect KIND ..."));
    const std::string& kind = a[0];
    // The kind is cut off, so in the functions below a[0] is the first word after it.
    Args rest(a.begin() + 1, a.end());
    if (kind == "pref") return ExpectPref(rest);
    if (kind == "prefs-count") return ExpectPrefsCount(rest);
    // The field name is joined to "Globals." but also stays in rest, so ExpectStatic sees three
    // words for a global as for a static.
    if (kind == "global") return ExpectStatic(rest.empty() ? "" : "Globals." + rest[0], rest);
    if (kind == "static") return ExpectStatic(rest.empty() ? "" : rest[0], rest);
    if (kind == "field") return ExpectField(rest);
    if (kind == "raised") return ExpectRaised(rest);
    if (kind == "call") return ExpectCall(rest);
    if (kind == "active" || kind == "inactive") return ExpectActive(kind == "active", rest);
    if (kind == "count") return ExpectCount(rest);
    if (kind == "prop") return ExpectProp(rest);
    if (kind == "time-scale") return ExpectTimeScale(rest);
    if (kind == "scene") return ExpectScene(rest);
    if (kind == "log") return ExpectLog(rest, true);
    if (kind == "nolog") return ExpectLog(rest, false);
    if (kind == "log-count") return ExpectLogCount(rest);
    if (kind == "file") return ExpectFile(rest);
    // Registered checks come last, so the built-in kinds above win over one of the same name.
    if (const ExpectFn* fn = FindExpect(kind)) {
        Check c;
        // The check fills found and error itself, and Execute treats the result like that of a
        // built-in one.
        c.held = (*fn)(rest, c.found, c.error);
        return c;
    }
    return CannotRun("unknown check \"expect " + kind + "\"");
}

Check Driver::ExpectPref(const Args& a) {
    if (a.size() == 2 && (a[1] == "absent" || a[1] == "present")) {
        // PrefValueText is dereferenced only when the type is known, which means that the key
        // exists.
        auto type = Prefs::TypeOf(a[0]);
        std::string found =
            type ? "present (" + std::string(PrefTypeName(*type)) + " " + *PrefValueText(a[0]) + ")"
                 : "absent";
        return Held(type.has_value() == (a[1] == "present"), found);
    }
    // Handled before the operator is checked, because "contains" is not one of the comparisons
    // WantOp accepts.
    if (a.size() == 3 && a[1] == "contains") {
        auto value = PrefValueText(a[0]);
        if (!value) return Held(false, "absent");
        return Held(value->find(a[2]) != std::string::npos, *value);
    }
    if (a.size() != 3)
        return CannotRun(
            Usage("expect pref KEY OP VALUE | expect pref KEY absent|present | "
                  "expect pref KEY contains \"TEXT\""));
    std::string error;
    if (!WantOp(a[1], error)) return CannotRun(error);
    auto value = PrefValueText(a[0]);
    // An absent key fails every comparison, "!=" included: "expect pref coins != 5" does not pass
    // just because coins was never set.
    if (!value) return Held(false, "absent");
    return Compared(*value, a[1], a[2]);
}

Check Driver::ExpectRaised(const Args& a) {
    if (a.size() != 3) return CannotRun(Usage("expect raised Class.Event OP N"));
    std::string error;
    if (!WantOp(a[1], error)) return CannotRun(error);
    // RaiseCount gives 0 for an unknown name, so without this test "expect raised" with a misspelt
    // event and "== 0" would pass.
    if (!Events::Find(a[0])) return CannotRun("no event " + a[0] + " is registered");
    return Compared(std::to_string(Events::RaiseCount(a[0])), a[1], a[2]);
}

Check Driver::ExpectPrefsCount(const Args& a) {
    std::string error;
    if (a.size() != 2) return CannotRun(Usage("expect prefs-count OP N"));
    if (!WantOp(a[0], error)) return CannotRun(error);
    return Compared(std::to_string(Prefs::Count()), a[0], a[1]);
}

Check Driver::ExpectStatic(const std::string& name, const Args& a) {
    if (a.size() != 3)
        return CannotRun(Usage("expect global FIELD OP VALUE | expect static Class.field OP VALUE"));
    std::string error, found;
    if (!WantOp(a[1], error)) return CannotRun(error);
    Target t;
    // A static that cannot be found or read makes the check one that could not run, so "!=" does
    // not pass on it either.
    if (!LookupStatic(name, t, error) || !ReadTarget(t, found, error)) return CannotRun(error);
    return Compared(found, a[1], a[2]);
}

// expect field [OBJECT] Class.field OP VALUE
Check Driver::ExpectField(const Args& a) {
    if (a.size() != 3 && a.size() != 4) return CannotRun(Usage("expect field [OBJECT] Class.field OP VALUE"));
    std::string error, found;
    // The operator and the value are counted from the end, as the object in front may be left out.
    const std::string& op = a[a.size() - 2];
    if (!WantOp(op, error)) return CannotRun(error);
    Target t;
    if (!FieldTarget(a.size() == 4 ? a[0] : std::string(), a.size() == 4 ? a[1] : a[0], t, error) ||
        !ReadTarget(t, found, error))
        return CannotRun(error);
    // A colour field is compared like the color property, so six digits leave the alpha out. The
    // tests of place and length come first, because Deref needs a place to look at.
    if (t.place && !t.length && reflect::Deref(t.place).type == reflect::TypeOf<Color>())
        return ComparedColor(found, op, a.back());
    return Compared(found, op, a.back());
}

// expect call [OBJECT] Class.Method [ARG...] OP VALUE
Check Driver::ExpectCall(const Args& a) {
    if (a.size() < 3) return CannotRun(Usage("expect call [OBJECT] Class.Method [ARG...] OP VALUE"));
    std::string error;
    // The number of arguments varies, so the operator is found from the end: in "expect call
    // Shop.Price 3 == 40" the call is "Shop.Price 3". The size test above leaves at least the
    // method's name.
    const std::string& op = a[a.size() - 2];
    if (!WantOp(op, error)) return CannotRun(error);
    PreparedCall call;
    if (!PrepareCall(Args(a.begin(), a.end() - 2), call, error)) return CannotRun(error);
    // The method really runs, with whatever it changes in the game; this holds even if the line
    // then fails because nothing comes back to compare.
    CallResult r = call.binding->ask(call.target, call.args);
    if (!r.returns)
        return CannotRun(call.binding->cls + "." + call.binding->method +
                         " returns nothing a script can compare");
    return Compared(r.text, op, a.back());
}

Check Driver::ExpectActive(bool wantActive, const Args& a) {
    if (a.size() != 1) return CannotRun(Usage("expect active|inactive OBJECT"));
    std::string why;
    Object* o = ResolveObject(a[0], why);
    // An object that cannot be found is an error for both forms, so "expect inactive" means that
    // the object is there and off.
    if (!o) return CannotRun(why);
    bool active = o->activeInHierarchy();
    // Tells an object switched off itself from one that is on but has a parent that is off.
    std::string found = active ? "active" : (o->activeSelf() ? "inactive (a parent is off)" : "inactive");
    return Held(active == wantActive, found);
}

Check Driver::ExpectCount(const Args& a) {
    if (a.size() != 3) return CannotRun(Usage("expect count NAME OP N"));
    std::string error;
    if (!WantOp(a[1], error)) return CannotRun(error);
    std::size_t n = 0;
    // "tag:Enemy" counts by the tag "Enemy"; other words are object names. Objects being destroyed
    // are left out, so a count right after destroy does not include them. No match gives 0 and not
    // an error, so "== 0" can show that they are gone.
    if (a[0].rfind("tag:", 0) == 0) {
        for (Object* o : World::FindAllWithTag(std::string_view(a[0]).substr(4)))
            if (!o->IsDestroying()) ++n;
    } else {
        for (Object* o : World::FindAllNamed(a[0]))
            if (!o->IsDestroying()) ++n;
    }
    return Compared(std::to_string(n), a[1], a[2]);
}

Check Driver::ExpectProp(const Args& a) {
    if (a.size() != 4) return CannotRun(Usage("expect prop OBJECT PROPERTY OP VALUE"));
    std::string error;
    if (!WantOp(a[2], error)) return CannotRun(error);
    std::string why;
    Object* o = ResolveObject(a[0], why);
    if (!o) return CannotRun(why);
    const std::string& prop = a[1];
    std::string value;
    // x, y, z: the world position (lx, ly: the local one).
    if (prop == "x")
        value = FormatFloat(o->position().x);
    else if (prop == "y")
        value = FormatFloat(o->position().y);
    else if (prop == "z")
        value = FormatFloat(o->position().z);
    else if (prop == "scale") {
        // A scale of (2, 2, 0) gives "2", and (2, 3, 1) gives "2,3".
        Vec3 s = o->localScale;
        // A 2D object scales x and y together (z is often 0 on UI): one number then.
        value = s.x == s.y ? FormatFloat(s.x) : FormatFloat(s.x) + "," + FormatFloat(s.y);
    } else if (const PropFn* fn = FindProp(prop)) {
        // The property may give its own reason; when it leaves error empty, the object is said not
        // to have it.
        if (!(*fn)(*o, value, error)) return CannotRun(error.empty() ? a[0] + " has no " + prop : error);
    } else {
        return CannotRun("no property \"" + prop + "\" is known");
    }
    // A color read through a property compares by the colour rules, where six wanted digits ignore
    // the alpha.
    if (prop == "color") return ComparedColor(value, a[2], a[3]);
    return Compared(value, a[2], a[3]);
}

Check Driver::ExpectTimeScale(const Args& a) {
    if (a.size() != 2) return CannotRun(Usage("expect time-scale OP X"));
    std::string error;
    if (!WantOp(a[0], error)) return CannotRun(error);
    return Compared(FormatFloat(Time::timeScale()), a[0], a[1]);
}

Check Driver::ExpectScene(const Args& a) {
    if (a.size() != 1) return CannotRun(Usage("expect scene NAME"));
    const std::string& name = World::ActiveSceneName();
    return Held(name == a[0], name.empty() ? "(no scene)" : name);
}

Check Driver::ExpectLog(const Args& a, bool wantPresent) {
    if (a.size() != 1) return CannotRun(Usage(wantPresent ? "expect log \"TEXT\"" : "expect nolog \"TEXT\""));
    // One loop serves both forms: the first matching line settles the check, as a success for log
    // and a failure for nolog, and reaching the end means the reverse.
    for (std::string_view line : RunLog())
        if (line.find(a[0]) != std::string_view::npos)
            return Held(wantPresent,
                        wantPresent ? std::string(line) : "the line \"" + std::string(line) + "\"");
    return Held(!wantPresent, "no such line since the run began");
}

Check Driver::ExpectLogCount(const Args& a) {
    if (a.size() != 3) return CannotRun(Usage("expect log-count \"TEXT\" OP N"));
    std::string error;
    if (!WantOp(a[1], error)) return CannotRun(error);
    // Counts lines, not occurrences: a line that holds the text twice adds one.
    std::size_t n = 0;
    for (std::string_view line : RunLog())
        if (line.find(a[0]) != std::string_view::npos) ++n;
    return Compared(std::to_string(n), a[1], a[2]);
}

Check Driver::ExpectFile(const Args& a) {
    std::string error;
    fs::path file;
    if (a.size() == 2 && (a[1] == "exists" || a[1] == "absent")) {
        // A name that leads out of the data folder is an error, so "absent" cannot pass on it.
        if (!DataFilePath(a[0], file, error)) return CannotRun(error);
        std::error_code ec;
        bool exists = fs::exists(file, ec);
        return Held(exists == (a[1] == "exists"), exists ? "exists" : "absent");
    }
    if (a.size() != 3 || a[1] != "contains")
        return CannotRun(Usage("expect file NAME exists|absent|contains \"TEXT\""));
    if (!DataFilePath(a[0], file, error)) return CannotRun(error);
    auto text = ReadFile(file);
    // A file that cannot be read fails the check as a normal finding and not as a script error.
    if (!text) return Held(false, "no readable file " + a[0]);
    // The whole text is handed over as found; Execute shortens it to 200 characters if it has to
    // print it.
    return Held(text->find(a[2]) != std::string::npos, "\"" + *text + "\"");
}

}  // namespace engine::script
