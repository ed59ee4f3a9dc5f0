/*
 * Turns the command line into an Options value and carries out one run from it: a scenario script,
 * a stretch of headless game time, or a window. Main parses, answers --help and --version itself,
 * and hands the rest to Run. Run settles the data folder and the seed first, then starts the
 * session, installs the platform and lets the game register, in that order, because the first
 * scene can only come from what was registered. The exit status is built up along the way: refused
 * options, an unreadable script or an unusable folder give 2, and a failed picture or closing save
 * turns a 0 into 1.
 */
#include "app/app.h"

#include <stdlib.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iostream>
#include <random>
#include <system_error>

#include "app/platform_install.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"
#include "platform/script/script_driver.h"
#include "platform/script/script_registry.h"
#include "platform/script/session.h"
#include "platform/services/services.h"
#include "scenes/Scenes.h"

namespace engine::app {
namespace {

namespace fs = std::filesystem;

// Inclusive limit for each side of --window. The refusal text in ParseOptions spells the number
// out, so both change together.
constexpr int kMaxWindowSide = 16384;

// The whole text must be digits: "12x" stops early and is refused, and so are "-1", an empty text
// and a number beyond 64 bits.
bool ParseUint64(std::string_view s, std::uint64_t& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size();
}

// The number is written to `out` before its range is checked, so a refused "0" still lands there.
// ParseOptions drops its half-filled options on any refusal.
bool ParseSide(std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return !s.empty() && ec == std::errc() && p == s.data() + s.size() && out > 0 && out <= kMaxWindowSide;
}

// Splits at the first 'x': "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3" for the
// height, which ParseSide refuses.
bool ParseWindow(std::string_view s, int& w, int& h) {
    auto x = s.find('x');
    return x != std::string_view::npos && ParseSide(s.substr(0, x), w) && ParseSide(s.substr(x + 1), h);
}

// A scratch data folder for a script run that names none, so that a scenario never
// touches the player's own saves. Empty when none could be made.
fs::path MakeScratchFolder() {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / "kelvaroth-script-XXXXXX").string();
    // mkdtemp replaces the X's in place, so it needs this writable copy, which then holds the name
    // of the folder it made.
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

// Lets a parsing branch store its reason and refuse in one return statement.
std::nullopt_t Reject(std::string& error, std::string reason) {
    error = std::move(reason);
    return std::nullopt;
}

// random_device yields 32 bits a call, so two calls fill the two halves. The cast comes before the
// shift, as shifting a 32-bit value by 32 is undefined.
std::uint64_t FreshSeed() {
    std::random_device rd;
    return (static_cast<std::uint64_t>(rd()) << 32) ^ rd();
}

// Loads the scene that was registered first, so the order of registration decides where the game
// starts.
void StartFirstScene() {
    const auto& scenes = World::SceneNames();
    if (scenes.empty()) {
        Log::Info("No scene is registered; running an empty world");
        return;
    }
    World::LoadSceneNow(scenes.front());
}

// Why a script file cannot be read, or "" when it can.
std::string UnreadableScript(const fs::path& file) {
    std::error_code ec;
    // Opening a folder for reading can succeed on Linux, so the stream test below would not catch
    // one.
    if (fs::is_directory(file, ec)) return "it is a folder";
    std::ifstream in(file);
    // errno is read straight after the failed open, before another call can change it.
    if (!in) return std::strerror(errno);
    return "";
}

// Returns an exit status, not a success flag: 0 when written, 1 when not.
int WriteScreenshot(const std::string& path) {
    if (sdl::RenderToPng(path)) return 0;
    std::cerr << "kelvaroth: cannot write the screenshot " << path << "\n";
    return 1;
}

int RunHeadless(const Options& opt) {
    // A screenshot needs at least one drawn frame.
    double seconds = opt.screenshot && opt.after <= 0 ? Session::kFrameDelta : opt.after;
    // A run that stops early is only logged; the picture is still taken and alone decides the
    // status.
    if (!Session::RunSeconds(seconds)) Log::Error("Headless run stopped: game time hardly moves");
    return opt.screenshot ? WriteScreenshot(*opt.screenshot) : 0;
}

int RunWindowed(const Options& opt) {
    sdl::WindowOptions w;
    w.width = opt.width;
    w.height = opt.height;
    w.mute = opt.mute;
    if (opt.screenshot) {
        w.screenshotPath = *opt.screenshot;
        w.screenshotAfter = opt.after;
    }
    // The last save before the window goes; when the store refuses it, the player reads
    // why before the window closes.
    w.beforeClose = [] {
        // False means there is nothing to hold the window for; true means a notice was put up that
        // the player should read first.
        if (Prefs::SaveRetrying(Prefs::kCloseRetrySeconds)) return false;
        AlertRequest notice;
        notice.title = "Your game could not be saved";
        notice.message = "The changes of this session could not be saved in " + DataFolder::Path().string() +
                         ": " +
                         (Prefs::TroubleReason().empty() ? std::string("the store refuses them")
                                                         : Prefs::TroubleReason()) +
                         ". The last save is kept.";
        notice.actions.push_back({"Close", nullptr});
        Services::Alerts().Show(std::move(notice));
        return true;
    };
    // Asks for the current state at each call, so the answer changes once the notice is gone.
    w.keepOpen = [] { return Services::Alerts().IsShowing(); };
    return sdl::RunWindow(w, [] { return QuitRequested(); });
}

// Early returns are confined to the steps before the session starts. After that, both branches
// meet at Session::End, so the check for unsaved changes and the removal of the scratch folder are
// reached whatever the status.
int Run(const Options& opt) {
    // Nothing starts without a display to show it on.
    if (!opt.headless && !sdl::CheckDisplay()) return sdl::kExitNoDisplay;
    Log::SetEcho(true);
    std::optional<fs::path> dataDir = opt.dataDir;
    // Filled only when this run made the folder itself. The removal at the end relies on that, so
    // a folder named with --data-dir is not deleted.
    fs::path scratch;
    if (opt.script && !dataDir) {
        scratch = MakeScratchFolder();
        if (scratch.empty()) {
            std::cerr << "kelvaroth: cannot make a scratch data folder; give one with --data-dir\n";
            return 2;
        }
        dataDir = scratch;
        Log::Info("Script run without --data-dir: using the scratch folder " + scratch.string());
    }
    std::string folderError;
    // Settled before the session starts, because the start brings up the store.
    if (!DataFolder::Resolve(dataDir, folderError)) {
        std::cerr << "kelvaroth: " << folderError << "\n";
        return 2;
    }
    // Without --window the options hold 1280x720, which would replace the larger default size for
    // screenshots.
    if (opt.windowGiven) sdl::SetScreenshotSize(opt.width, opt.height);
    // Scripts are repeatable: without --seed they all start from the same seed.
    std::uint64_t seed = opt.seed ? *opt.seed : (opt.script ? 1 : FreshSeed());

    int status = 0;
    if (opt.script) {
        // The driver starts the run itself (store, seed), so that everything the start
        // logs counts as logged since the run began.
        script::Driver driver({seed, &std::cout});
        // InstallPlatform acts once per process, so the options of the first call are the ones
        // that count.
        InstallPlatform({.testForms = true});
        RegisterGame();
        status = driver.RunFile(*opt.script);
        // The picture is tried even after a failed script, and its own failure changes the status
        // only from 0, so the script's status is kept.
        if (opt.screenshot && WriteScreenshot(*opt.screenshot) != 0 && status == 0) status = 1;
    } else {
        Session::Begin(seed);
        InstallPlatform({.testForms = false});
        RegisterGame();
        StartFirstScene();
        status = opt.headless ? RunHeadless(opt) : RunWindowed(opt);
    }
    Session::End();
    // Asked after Session::End, so that the answer covers the closing of the session too.
    if (Prefs::ClosedUnsaved()) {
        std::cerr << "kelvaroth: the changes of this session could not be saved in "
                  << DataFolder::Path().string() << "\n";
        if (status == 0) status = 1;
    }
    if (!scratch.empty()) {
        std::error_code ec;
        // The error code keeps a failed removal from throwing; the status stays as it is.
        fs::remove_all(scratch, ec);
    }
    return status;
}

constexpr const char* kShortUsage = "Usage: kelvaroth [OPTION...]  (kelvaroth --help lists the options)\n";

}  // namespace

// Names, defaults and limits are written by hand here, so a change to Options or ParseOptions
// needs the same change in this text.
std::string UsageText() {
    return "Usage: kelvaroth [OPTION...]\n"
           "A management game set in the city of Kelvaroth.\n"
           "\n"
           "Options:\n"
           "  --data-dir DIR      keep the store (prefs.db) and the save files in DIR\n"
           "                      (default $XDG_DATA_HOME/kelvaroth, else ~/.local/share/kelvaroth)\n"
           "  --seed N            seed the random generator (scripts start from 1 without it)\n"
           "  --mute              no sound\n"
           "  --window WxH        window size in pixels (default 1280x720); also the size of\n"
           "                      headless and script screenshots (default 1920x1080)\n"
           "  --headless          run without a window, at 60 frames a second of game time,\n"
           "                      for --after seconds\n"
           "  --script FILE       run a scenario script headless; the exit status is 0 only\n"
           "                      when every check held (a scratch data folder without --data-dir)\n"
           "  --screenshot FILE   save a PNG picture of the game after --after seconds\n"
           "  --after SECONDS     seconds of game time before the screenshot (default 0)\n"
           "  --version           print the version and exit\n"
           "  --help              print this text and exit\n";
}

// Stops at the first refusal. When an option is repeated, the last value wins.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error) {
    Options opt;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::optional<std::string> inlineValue;
        // Only the first '=' splits, so "--data-dir=/a=b" gives the folder "/a=b".
        if (auto eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = name.substr(eq + 1);
            name = name.substr(0, eq);
        }
        // Takes the text after '=' or else the next argument, moving `i` on so that the loop does
        // not read the value as an option. An empty text after '=' counts as given; the branches
        // that need more refuse it themselves.
        auto value = [&](std::string& out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                error = name + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto flag = [&] {
            if (!inlineValue) return true;
            error = name + " takes no value";
            return false;
        };
        std::string v;
        if (name == "--data-dir") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) return Reject(error, "--data-dir needs a folder");
            opt.dataDir = v;
        } else if (name == "--seed") {
            std::uint64_t n = 0;
            if (!value(v)) return std::nullopt;
            if (!ParseUint64(v, n))
                return Reject(error, "--seed needs a whole number >= 0, not \"" + v + "\"");
            opt.seed = n;
        } else if (name == "--window") {
            if (!value(v)) return std::nullopt;
            if (!ParseWindow(v, opt.width, opt.height))
                return Reject(error, "--window needs WIDTHxHEIGHT (1 to 16384 each), not \"" + v + "\"");
            opt.windowGiven = true;
        } else if (name == "--script") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) return Reject(error, "--script needs a file");
            opt.script = v;
            opt.headless = true;  // a script always runs without a window
        } else if (name == "--screenshot") {
            if (!value(v)) return std::nullopt;
            if (v.empty()) return Reject(error, "--screenshot needs a file");
            opt.screenshot = v;
        } else if (name == "--after") {
            double s = 0;
            if (!value(v)) return std::nullopt;
            // The test for finite numbers is needed for NaN, which would pass both comparisons.
            if (!script::ParseNumber(v, s) || !std::isfinite(s) || s < 0 || s > 1e6)
                return Reject(error, "--after needs seconds >= 0, not \"" + v + "\"");
            opt.after = s;
        } else if (name == "--mute") {
            if (!flag()) return std::nullopt;
            opt.mute = true;
        } else if (name == "--headless") {
            if (!flag()) return std::nullopt;
            opt.headless = true;
        } else if (name == "--version") {
            if (!flag()) return std::nullopt;
            opt.version = true;
        } else if (name == "--help" || name == "-h") {
            if (!flag()) return std::nullopt;
            opt.help = true;
        } else {
            // Quotes the argument as typed, including a "=value" part already cut from `name`.
            error = "unknown option \"" + args[i] + "\"";
            return std::nullopt;
        }
    }
    return opt;
}

int Main(int argc, char** argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    std::string error;
    auto opt = ParseOptions(args, error);
    if (!opt) {
        // The reason last, where the eye lands.
        std::cerr << kShortUsage << "kelvaroth: " << error << "\n";
        return 2;
    }
    // Checked before Run, so a bad path is reported before a folder is made. With --help or
    // --version the script is not going to run, so its file does not matter.
    if (opt->script && !opt->help && !opt->version) {
        if (std::string why = UnreadableScript(*opt->script); !why.empty()) {
            std::cerr << "kelvaroth: cannot read the script " << opt->script->string() << ": " << why << "\n";
            return 2;
        }
    }
    // Tested before --version, so the help text wins when both are given.
    if (opt->help) {
        std::cout << UsageText();
        return 0;
    }
    if (opt->version) {
        std::cout << "kelvaroth " << KELVAROTH_VERSION << "\n";
        return 0;
    }
    return Run(*opt);
}

}  // namespace engine::app
