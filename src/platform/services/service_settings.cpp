/*
 * Keeps the service settings in one table for the whole process, built in layers: the built-in
 * defaults, then the values of settings.json, then overrides made with Set. The table is filled at
 * the first read or Set, and Invalidate empties it so that the next use starts again from the
 * defaults and the file. The defaults fix which keys exist and the type of each; neither the file
 * nor Set can add a key or change a type. Reads go through one lookup that logs unknown names, and
 * the typed getters turn a miss into an empty value.
 */
#include "platform/services/service_settings.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <system_error>
#include <variant>

#include "platform/core/log.h"
#include "platform/save/atomic_file.h"
#include "platform/save/data_folder.h"
#include "platform/services/service_internal.h"

namespace engine {
namespace {

using services_internal::JsonInt32;

using Value = std::variant<std::string, int, bool>;

// The built-in values. The addresses are placeholders of the reserved example domain
// until the release configuration fills them in settings.json.
const std::map<std::string, Value, std::less<>>& Defaults() {
    // A new setting needs an entry here, or the file, Set and the getters treat it as unknown. The
    // alternative stored here is also the only type accepted for the key later, so a number
    // belongs here as an int and not as a string.
    static const std::map<std::string, Value, std::less<>> defaults = {
        {std::string(setting::kAdsAndroidGameId), std::string("1000001")},
        {std::string(setting::kAdsIosGameId), std::string("1000002")},
        {std::string(setting::kAdsRewardedPlacement), std::string("Android_Rewarded")},
        {std::string(setting::kAdsInterstitialPlacement), std::string("Android_Interstitial")},
        {std::string(setting::kAdsDesktopSeconds), 5},
        {std::string(setting::kBoardBestGrower), std::string("board.best_grower")},
        {std::string(setting::kBoardBestSeller), std::string("board.best_seller")},
        {std::string(setting::kBoardWeedMarvek), std::string("board.weed_marvek")},
        {std::string(setting::kLinkMoreApps), std::string("https://example.com/kelvaroth/apps")},
        {std::string(setting::kLinkSocialPage), std::string("https://example.com/kelvaroth/community")},
        {std::string(setting::kLinkPrivacy), std::string("https://example.com/kelvaroth/privacy")},
        {std::string(setting::kLinkTerms), std::string("https://example.com/kelvaroth/privacy")},
        {std::string(setting::kLinkRateAndroid), std::string("https://example.com/kelvaroth/store")},
        {std::string(setting::kLinkRateIos), std::string("https://example.com/kelvaroth/store-ios")},
        {std::string(setting::kFeedbackEmail), std::string("feedback@example.com")},
        {std::string(setting::kWebProbeUrl), std::string()},
        {std::string(setting::kDevCheatButtons), false},
    };
    return defaults;
}

struct State {
    // Kept apart from `values` so that a load which ended early, with no file or a damaged one,
    // still counts as done.
    bool loaded = false;
    std::map<std::string, Value, std::less<>> values;
    // Invalidate leaves this set alone, so an unknown key is logged once per process and not once
    // per run.
    std::set<std::string, std::less<>> unknownLogged;
};

State& S() {
    static State s;
    return s;
}

constexpr const char* kFileName = "settings.json";

void Load() {
    State& s = S();
    // Set before the file is read, so a missing or damaged file is tried, and logged, once and not
    // again at every read.
    s.loaded = true;
    s.values.clear();
    // The defaults go in first; each early return below then leaves a complete table.
    for (const auto& [key, value] : Defaults()) s.values.emplace(key, value);

    const std::filesystem::path file = DataFolder::File(kFileName);
    // 1u << 20 is 1,048,576, the size limit given to ReadFile.
    std::optional<std::string> text = ReadFile(file, 1u << 20);
    if (!text) {
        // No file: the built-in values. One that is there but cannot be read (a folder,
        // a device, too large, not ours to read) is said once.
        std::error_code ec;
        // symlink_status looks at the link itself, so a link whose target is gone counts as
        // present and is logged. The error_code form reports failures without throwing, and a file
        // that is not there stays silent.
        if (std::filesystem::exists(std::filesystem::symlink_status(file, ec)))
            Log::Error("settings.json could not be read; the built-in settings stay");
        return;
    }
    // The last argument turns exceptions off: text that does not parse comes back as a discarded
    // value, tested on the next line.
    nlohmann::json doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error("settings.json is not a JSON object; the built-in settings stay");
        return;
    }
    std::string ignored;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        auto slot = s.values.find(it.key());
        bool taken = false;
        // The default's type decides what is accepted. For "ads.desktopSeconds", whose default is
        // the int 5, an 8 in the file is taken, while "8" in quotes and 8.5 are left out and the 5
        // stays.
        if (slot != s.values.end()) {
            const nlohmann::json& v = it.value();
            if (std::holds_alternative<std::string>(slot->second) && v.is_string()) {
                slot->second = v.get<std::string>();
                taken = true;
            } else if (std::holds_alternative<int>(slot->second)) {
                if (std::optional<int> n = JsonInt32(v)) {
                    slot->second = *n;
                    taken = true;
                }
            } else if (std::holds_alternative<bool>(slot->second) && v.is_boolean()) {
                slot->second = v.get<bool>();
                taken = true;
            }
        }
        // Unknown keys and wrong types are gathered into one list, so a file with several mistakes
        // still logs one line.
        if (!taken) ignored += (ignored.empty() ? "" : ", ") + it.key();
    }
    if (!ignored.empty())
        Log::Error("settings.json: unknown keys or values of the wrong type left out: " + ignored);
}

// The pointer leads into the table and is invalid once the table is cleared, so the getters copy
// the value out at once.
const Value* Find(std::string_view key) {
    State& s = S();
    if (!s.loaded) Load();
    auto it = s.values.find(key);
    if (it != s.values.end()) return &it->second;
    // insert reports true only the first time a name is added, which limits the log to one line
    // per name.
    if (s.unknownLogged.insert(std::string(key)).second)
        Log::Error("No service setting named " + std::string(key));
    return nullptr;
}

// T must be exactly string, int or bool, the types the table can hold. An unknown key returns
// false without a log line, unlike a read.
template <class T>
bool SetValue(std::string_view key, T value) {
    State& s = S();
    if (!s.loaded) Load();
    auto it = s.values.find(key);
    if (it == s.values.end() || !std::holds_alternative<T>(it->second)) return false;
    it->second = std::move(value);
    return true;
}

}  // namespace

// A known key of another type also gives the empty string, but without a log line, since Find logs
// only names it does not know. The int and bool getters work the same way with 0 and false.
std::string ServiceSettings::GetString(std::string_view key) {
    const Value* v = Find(key);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : std::string();
}

int ServiceSettings::GetInt(std::string_view key) {
    const Value* v = Find(key);
    return v && std::holds_alternative<int>(*v) ? std::get<int>(*v) : 0;
}

bool ServiceSettings::GetBool(std::string_view key) {
    const Value* v = Find(key);
    return v && std::holds_alternative<bool>(*v) ? std::get<bool>(*v) : false;
}

bool ServiceSettings::Set(std::string_view key, std::string_view value) {
    // The copy to std::string makes T the type the table stores; a string_view is not one of its
    // alternatives.
    return SetValue(key, std::string(value));
}
bool ServiceSettings::Set(std::string_view key, int value) {
    return SetValue(key, value);
}
bool ServiceSettings::Set(std::string_view key, bool value) {
    return SetValue(key, value);
}

// Taken from the defaults, so it needs no load and lists the keys in sorted order.
std::vector<std::string> ServiceSettings::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Defaults()) keys.push_back(key);
    return keys;
}

// Does not read the file itself; the next getter or Set does. Overrides made with Set are lost
// here.
void ServiceSettings::Invalidate() {
    S().loaded = false;
    S().values.clear();
}

}  // namespace engine
