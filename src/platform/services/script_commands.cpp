// The services' script commands and checks:
//   remote KEY VALUE, remote-del KEY, remote-update       the test remote settings
//   remote-config KEY VALUE                               the test remote configuration
//   device KEY VALUE                                      a fact or answer of the test device
//   expect link|clipboard|alert "TEXT", expect quit
// The words passed in are those after the command word (after "expect KIND" for checks).
#include <charconv>
#include <cmath>
#include <string>

#include "platform/script/script_registry.h"
#include "platform/services/service_internal.h"
#include "platform/services/services.h"

namespace engine::services_internal {
namespace {

using script::Args;

// The whole word must be a number: from_chars reads "12x" as 12 and stops at the x, so the end
// check refuses it. An empty word, a leading space and a leading plus sign are refused as well.
// After such a partial read `out` already holds the 12, so a caller must not rely on `out` when
// this returns false.
template <class T>
bool ParseNumber(std::string_view word, T& out) {
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
}

// A word other than "true" or "false" leaves `out` as it was, so a caller may pass a live field
// and a mistyped word does not change it.
bool ParseBool(std::string_view word, bool& out) {
    if (word == "true")
        out = true;
    else if (word == "false")
        out = false;
    else
        return false;
    return true;
}

// Returns false so that a command can set its error and fail in one return statement.
bool Usage(std::string& error, std::string text) {
    error = "usage: " + std::move(text);
    return false;
}

// Asking TestForms() installs the test services when none are installed yet, so this refuses only
// after an install of the desktop forms.
bool TestFormsOnly(std::string& error) {
    if (Services::TestForms()) return true;
    error = "the test device exists only with the test services";
    return false;
}

// device KEY VALUE
bool DeviceCommand(const Args& args, std::string& error) {
    if (!TestFormsOnly(error)) return false;
    if (args.size() < 2) return Usage(error, "device KEY VALUE");
    TestDevice& d = Services::Test();
    const std::string& key = args[0];
    const std::string& value = args[1];
    // Cleared only by the keys that take true or false; they share the usage message after the
    // chain. The other keys return their own message at once.
    bool ok = true;
    // The one key with three words, so it is handled before the check for exactly two. It returns
    // without ApplyTestDevice, which passes on just the facts and the advertising id.
    if (key == "score") {
        // The text the service returns as the player's score; a whole number is also the
        // score itself, anything else stands beside a score of 0 (the game parses the text).
        if (args.size() != 3) return Usage(error, "device score BOARD TEXT");
        long long n = 0;
        // ParseNumber may have left a leading number in n, as with "12abc", so n is set back to 0.
        // "1500" stores the score 1500 and the text "1500"; "12abc" stores 0 and "12abc".
        if (!ParseNumber(args[2], n)) n = 0;
        d.boardScores[value] = n;
        d.boardTexts[value] = args[2];
        return true;
    }
    // From here on `value` is the last word, and the error names the key that was typed.
    if (args.size() != 2) return Usage(error, "device " + key + " VALUE");
    if (key == "orientation") {
        auto o = ParseOrientation(value);
        if (!o)
            return Usage(error,
                         "device orientation portrait|landscape-left|landscape-right|portrait-upside-down");
        d.facts.orientation = *o;
    } else if (key == "platform") {
        auto p = ParsePlatformKind(value);
        if (!p) return Usage(error, "device platform android|ios|desktop");
        d.facts.platform = *p;
    } else if (key == "screen") {
        // For "1080x1920" the x is at 4, which gives 1080 and 1920. "1080x" fails on its empty
        // second part and "1080x1920x2" on the text after 1920. Both numbers are parsed into
        // locals first, so a bad size leaves both old facts in place.
        std::size_t x = value.find('x');
        int w = 0, h = 0;
        if (x == std::string::npos || !ParseNumber(std::string_view(value).substr(0, x), w) ||
            !ParseNumber(std::string_view(value).substr(x + 1), h) || w <= 0 || h <= 0)
            return Usage(error, "device screen WxH");
        d.facts.screenWidth = w;
        d.facts.screenHeight = h;
    } else if (key == "dpi") {
        float dpi = 0;
        // from_chars accepts "inf" and "nan" for a float, and a NaN passes the `dpi <= 0` test
        // because comparisons with it are false. Hence the isfinite check.
        if (!ParseNumber(value, dpi) || !std::isfinite(dpi) || dpi <= 0) return Usage(error, "device dpi N");
        d.facts.dpi = dpi;
    } else if (key == "memory") {
        int mb = 0;
        if (!ParseNumber(value, mb) || mb < 0) return Usage(error, "device memory MB");
        d.facts.systemMemoryMB = mb;
    } else if (key == "ad-id") {
        d.adId = value;
    } else if (key == "signed-in") {
        ok = ParseBool(value, d.signedIn);
    } else if (key == "auth" || key == "sign-in") {
        // Two spellings of one key; both decide whether signing in succeeds. "signed-in" above
        // sets a separate flag.
        if (value != "ok" && value != "fail") return Usage(error, "device sign-in ok|fail");
        d.authSucceeds = value == "ok";
    } else if (key == "ads") {
        if (value != "supported" && value != "unsupported")
            return Usage(error, "device ads supported|unsupported");
        d.adsSupported = value == "supported";
    } else if (key == "ad") {
        if (value == "finished")
            d.adOutcome = AdShowState::Finished;
        else if (value == "skipped")
            d.adOutcome = AdShowState::Skipped;
        else if (value == "failed")
            d.adOutcome = AdShowState::Failed;
        else
            return Usage(error, "device ad finished|skipped|failed");
    } else if (key == "ad-load") {
        if (value != "ok" && value != "fail") return Usage(error, "device ad-load ok|fail");
        // The field is the reverse of the word: "ok" stores false and "fail" stores true.
        d.adLoadFails = value == "fail";
    } else if (key == "ads-supported") {
        // Sets the same field as "ads", but with true or false as its words.
        ok = ParseBool(value, d.adsSupported);
    } else if (key == "alert") {
        d.alertAnswer = value;
    } else {
        error = "unknown device fact \"" + key + "\"";
        return false;
    }
    if (!ok) return Usage(error, "device " + key + " true|false");
    // The device and advertising id services were given their values by an earlier call, so a
    // changed fact or id has to be handed over again. It is done for each key that gets here,
    // whether or not that key needs it.
    Services::ApplyTestDevice();
    if (key == "orientation") Services::Device().ApplyCanvas();  // the scenes lay out for it
    return true;
}

// On a match `found` is the first text that contains `want`. On a miss it lists what was there for
// the failure message: texts "a" and "b" with `want` "c" give "a | b", and an empty list gives
// `none`. An empty `want` matches as soon as there is one text.
bool AnyContains(const std::vector<std::string>& texts, const std::string& want, std::string& found,
                 const char* none) {
    found.clear();
    for (const auto& t : texts) {
        if (t.find(want) != std::string::npos) {
            found = t;
            return true;
        }
        found += (found.empty() ? "" : " | ") + t;
    }
    if (found.empty()) found = none;
    return false;
}

// answer "ACTION": picks that action of the alert on screen now.
bool AnswerCommand(const Args& args, std::string& error) {
    if (args.size() != 1) return Usage(error, "answer \"ACTION\"");
    AlertService& alerts = Services::Alerts();
    // Null when no alert is open, which is an error of the script and not a silent success.
    const AlertRequest* open = alerts.Current();
    if (!open) {
        error = "no alert is on screen";
        return false;
    }
    std::string titles;
    for (std::size_t i = 0; i < open->actions.size(); ++i) {
        // With equal titles the first action is picked. Choose gets the action's index, and its
        // result is the command's result. Nothing reads `open` after that call, so it does not
        // matter here if answering ends the alert.
        if (open->actions[i].title == args[0]) return alerts.Choose(static_cast<int>(i));
        titles += (titles.empty() ? "" : ", ") + ("\"" + open->actions[i].title + "\"");
    }
    // The titles gathered in the loop make the message complete, for example: the alert "Rate" has
    // no action "Later" (it has "Yes", "No").
    error = "the alert \"" + open->title + "\" has no action \"" + args[0] + "\" (it has " +
            (titles.empty() ? std::string("none") : titles) + ")";
    return false;
}

// expect score BOARD OP VALUE: the last score the test game service was given for the board.
bool ExpectScore(const Args& args, std::string& found, std::string& error) {
    // The operator is checked here, before any score is looked up, so a mistyped one is reported
    // as a usage error and not as a failed comparison.
    if (args.size() != 3 || !script::IsCompareOp(args[1])) return Usage(error, "expect score BOARD OP VALUE");
    if (!TestFormsOnly(error)) return false;
    const auto& given = Services::Test().lastReported;
    auto it = given.find(args[0]);
    // A board without a score fails the check through `found` and leaves `error` alone, because
    // the command itself was well formed.
    if (it == given.end()) {
        found = "no score given to " + args[0];
        return false;
    }
    // The score is turned into text since Compare takes both sides as words; the same text then
    // serves as the found value in a failure.
    found = std::to_string(it->second);
    return script::Compare(found, args[1], args[2]);
}

}  // namespace

// InstallServices calls this once per process, even if it installs again. The handlers therefore
// keep no service and fetch the current one through Services each time they run.
void RegisterScriptCommands() {
    script::RegisterCommand("answer", AnswerCommand);
    script::RegisterExpect("score", ExpectScore);
    script::RegisterCommand("remote", [](const Args& args, std::string& error) {
        if (args.size() != 2) return Usage(error, "remote KEY VALUE");
        // Only stages the value; readers see it after `remote-update`. The word decides the type:
        // 5 becomes an int, true a bool, abc a string. Staging a key again replaces its value.
        Services::Test().remoteStaged[args[0]] = RemoteValueFromWord(args[1]);
        return true;
    });
    script::RegisterCommand("remote-del", [](const Args& args, std::string& error) {
        if (args.size() != 1) return Usage(error, "remote-del KEY");
        auto& staged = Services::Test().remoteStaged;
        // Removing a key that is not staged counts as success.
        if (auto it = staged.find(args[0]); it != staged.end()) staged.erase(it);
        return true;
    });
    script::RegisterCommand("remote-update", [](const Args& args, std::string& error) {
        if (!args.empty()) return Usage(error, "remote-update");
        // Delivers a copy, so the staged set stays. After staging A, updating, staging B and
        // updating again, the second delivery holds both A and B. A key leaves the settings only
        // through `remote-del` followed by another update.
        Services::RemoteSettings().Deliver(Services::Test().remoteStaged);
        return true;
    });
    script::RegisterCommand("remote-config", [](const Args& args, std::string& error) {
        if (args.size() != 2) return Usage(error, "remote-config KEY VALUE");
        // Staged apart from the remote settings, so `remote-update` does not deliver these; they
        // belong to a configuration fetch.
        Services::Test().configStaged[args[0]] = RemoteValueFromWord(args[1]);
        return true;
    });
    script::RegisterCommand("device", DeviceCommand);

    script::RegisterExpect("link", [](const Args& args, std::string& found, std::string& error) {
        if (args.size() != 1) return Usage(error, "expect link \"TEXT\"");
        return AnyContains(Services::Links().Opened(), args[0], found, "no link opened");
    });
    script::RegisterExpect("clipboard", [](const Args& args, std::string& found, std::string& error) {
        if (args.size() != 1) return Usage(error, "expect clipboard \"TEXT\"");
        found = Services::Clipboard().GetText();
        // A substring test, so an empty TEXT passes even when the clipboard is empty.
        return found.find(args[0]) != std::string::npos;
    });
    script::RegisterExpect("alert", [](const Args& args, std::string& found, std::string& error) {
        if (args.size() != 1) return Usage(error, "expect alert \"TEXT\"");
        return AnyContains(Services::Alerts().Shown(), args[0], found, "no alert shown");
    });
    script::RegisterExpect("quit", [](const Args& args, std::string& found, std::string& error) {
        if (!args.empty()) return Usage(error, "expect quit");
        found = Services::Device().QuitRequested() ? "quit asked" : "no quit asked";
        return Services::Device().QuitRequested();
    });
}

}  // namespace engine::services_internal
