/*
 * Turns flat JSON objects into typed values and serves them to the game through two services.
 * Settings are polled from a file: when its text changes, Deliver replaces the values and raises
 * Updated. Config is read only when FetchAsync is called, and its outcome goes through Complete in
 * a posted callback. In both, new values replace the whole set, so a key absent from the new file
 * falls back to the caller's default, while a failed read or parse leaves the old values in place.
 */
#include "platform/services/remote_settings.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/save/atomic_file.h"
#include "platform/save/data_folder.h"
#include "platform/services/service_internal.h"

namespace engine {

namespace services_internal {

// The unsigned test comes first because the JSON library also reports unsigned numbers as
// integers. 3000000000 does not fit and gives nullopt, and so does 2.0, which is stored as a
// floating-point number.
std::optional<int> JsonInt32(const nlohmann::json& v) {
    if (v.is_number_unsigned()) {
        auto n = v.get<std::uint64_t>();
        if (n <= static_cast<std::uint64_t>(INT32_MAX)) return static_cast<int>(n);
        return std::nullopt;
    }
    if (v.is_number_integer()) {
        auto n = v.get<std::int64_t>();
        if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<int>(n);
    }
    return std::nullopt;
}

}  // namespace services_internal

std::optional<ParsedRemoteValues> ParseRemoteValues(std::string_view text) {
    // The final false turns exceptions off: bad JSON comes back as a discarded value instead.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    ParsedRemoteValues out;
    // One unusable value does not spoil the rest: {"a": 1, "b": 2.5} gives a = 1 and lists b in
    // skipped. Nulls, arrays, nested objects and integers beyond 32 bits are skipped too.
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        const nlohmann::json& v = it.value();
        if (v.is_boolean()) {
            out.values[it.key()] = v.get<bool>();
        } else if (v.is_string()) {
            out.values[it.key()] = v.get<std::string>();
        } else if (std::optional<int> n = services_internal::JsonInt32(v)) {
            out.values[it.key()] = *n;
        } else {
            out.skipped.push_back(it.key());
        }
    }
    return out;
}

// Tries bool, then int, then keeps the word as a string. "+5" gives 5, while "5x", "True" and
// "99999999999" stay strings.
RemoteValue RemoteValueFromWord(std::string_view word) {
    if (word == "true") return true;
    if (word == "false") return false;
    int n = 0;
    const char* first = word.data();
    const char* last = word.data() + word.size();
    if (!word.empty() && word.front() == '+') ++first;  // from_chars takes no plus sign
    auto [end, ec] = std::from_chars(first, last, n);
    // The whole word must be used up by the number. The first test covers an empty word and a lone
    // "+", which have no digits to read.
    if (first != last && ec == std::errc() && end == last) return n;
    return std::string(word);
}

// ---- reading ----------------------------------------------------------------

namespace {

// The stored type must be exactly T, with no conversion: a value stored as the string "5" is not
// found as an int, and GetInt then returns its default.
template <class T>
std::optional<T> FindAs(const RemoteValues& values, std::string_view key) {
    auto it = values.find(key);
    if (it == values.end() || !std::holds_alternative<T>(it->second)) return std::nullopt;
    return std::get<T>(it->second);
}

}  // namespace

int RemoteValueReader::GetInt(std::string_view key, int def) const {
    return FindInt(key).value_or(def);
}

bool RemoteValueReader::GetBool(std::string_view key, bool def) const {
    return FindBool(key).value_or(def);
}

std::string RemoteValueReader::GetString(std::string_view key, std::string_view def) const {
    if (auto s = FindString(key)) return *s;
    return std::string(def);
}

// True for a value of any type, so GetInt can still return its default for a key that exists.
bool RemoteValueReader::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

std::optional<int> RemoteValueReader::FindInt(std::string_view key) const {
    return FindAs<int>(values_, key);
}

std::optional<bool> RemoteValueReader::FindBool(std::string_view key) const {
    return FindAs<bool>(values_, key);
}

std::optional<std::string> RemoteValueReader::FindString(std::string_view key) const {
    return FindAs<std::string>(values_, key);
}

std::vector<std::string> RemoteValueReader::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void RemoteSettingsService::Deliver(RemoteValues values) {
    // Values and count are set before the event is raised, so a listener that reads them sees the
    // new ones.
    values_ = std::move(values);
    ++updates_;
    Updated.Raise();
}

void RemoteSettingsService::ResetRun() {
    values_.clear();
    Updated.Clear();
    updates_ = 0;
}

void RemoteConfigService::ResetRun() {
    values_.clear();
    fetched_ = false;
}

// A failed fetch leaves the values and fetched_ from an earlier success as they are. `done` may be
// empty; otherwise it is told of both outcomes, after the values are in place.
void RemoteConfigService::Complete(bool ok, RemoteValues values, const FetchDone& done) {
    if (ok) {
        values_ = std::move(values);
        fetched_ = true;
    }
    if (done) done(ok);
}

// ---- the forms --------------------------------------------------------------

namespace services_internal {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSettingsFile = "remote-settings.json";
constexpr const char* kConfigFile = "remote-config.json";
// 1,048,576 bytes, the limit passed to ReadFile for both files.
constexpr std::size_t kMaxFileBytes = 1u << 20;
// The first look comes a moment after start, once the first scene's start callbacks
// (which subscribe to the update) have run; then once a second.
constexpr double kFirstPoll = 0.5;
constexpr double kPollInterval = 1.0;

std::string JoinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out;
}

// Watches the settings file in steps from cheap to costly: does it exist, has its stamp of time
// and size changed, has its text changed. Only new text is parsed and delivered. `target_` is a
// reference, so the service must outlive this object.
class DesktopRemoteSettings final : public Ticking {
public:
    explicit DesktopRemoteSettings(RemoteSettingsService& target) : target_(target) {}

    void Tick() override {
        double now = Time::UnscaledTimeD();
        if (now + 1e-9 < nextPoll_) return;
        // Counted from now and not from the missed due time, so a long stall is followed by one
        // poll rather than a burst. A poll due at 0.5 that runs at 0.52 puts the next at 1.52.
        nextPoll_ = now + kPollInterval;
        Poll();
    }

    // With the stamp and the last text forgotten, the next poll delivers the file again even if it
    // has not changed.
    void ResetRun() override {
        nextPoll_ = kFirstPoll;
        seen_ = Seen::Unknown;
        stamp_.reset();
        lastText_.reset();
        unreadable_ = false;
    }

private:
    // Unknown is kept apart from Missing so that a file that was never there and one that has gone
    // are logged differently, and each only once.
    enum class Seen { Unknown, Missing, Present };
    struct Stamp {
        fs::file_time_type mtime;
        std::uintmax_t size = 0;
        bool operator==(const Stamp&) const = default;
    };

    void Poll() {
        const fs::path file = DataFolder::File(kSettingsFile);
        std::error_code ec;
        if (!fs::exists(file, ec)) {
            if (seen_ != Seen::Missing) {
                Log::Info(seen_ == Seen::Unknown
                              ? "No remote-settings.json in the data folder; the built-in tuning values stay"
                              : "remote-settings.json is gone; the last remote values stay");
            }
            seen_ = Seen::Missing;
            // A file that returns is read again even with its old stamp. lastText_ is kept, so if
            // its text is the same there is no new update: those values are still in force.
            stamp_.reset();
            return;
        }
        seen_ = Seen::Present;
        Stamp stamp;
        stamp.mtime = fs::last_write_time(file, ec);
        if (!ec) stamp.size = fs::file_size(file, ec);
        // If the time or size could not be read, the check is skipped and the text comparison
        // below decides.
        if (!ec && stamp_ && *stamp_ == stamp) return;  // unchanged since the last look
        if (!ec) stamp_ = stamp;

        std::optional<std::string> text = ReadFile(file, kMaxFileBytes);
        if (!text) {
            if (!unreadable_) Log::Error("remote-settings.json could not be read; no update");
            // Set so that repeated failures log only once until a read succeeds.
            unreadable_ = true;
            lastText_.reset();
            return;
        }
        unreadable_ = false;
        if (lastText_ && *lastText_ == *text) return;  // touched, not changed
        // Stored before parsing, so a malformed file that is merely touched does not log its error
        // again.
        lastText_ = *text;

        std::optional<ParsedRemoteValues> parsed = ParseRemoteValues(*text);
        if (!parsed) {
            Log::Error("remote-settings.json is not a flat JSON object; no update");
            return;
        }
        if (!parsed->skipped.empty())
            Log::Error("remote-settings.json: values that are not ints, bools or strings left out: " +
                       JoinNames(parsed->skipped));
        Log::Info("Remote settings update from remote-settings.json: " +
                  std::to_string(parsed->values.size()) + " keys");
        target_.Deliver(std::move(parsed->values));
    }

    RemoteSettingsService& target_;
    double nextPoll_ = kFirstPoll;
    Seen seen_ = Seen::Unknown;
    std::optional<Stamp> stamp_;
    std::optional<std::string> lastText_;
    bool unreadable_ = false;
};

class DesktopRemoteConfig final : public RemoteConfigService {
public:
    // The file is read and parsed during this call, and only the outcome waits for the posted
    // callback. A missing file counts as a failed fetch, though it is logged as information and
    // not as an error.
    void FetchAsync(FetchDone done) override {
        const fs::path file = DataFolder::File(kConfigFile);
        std::error_code ec;
        bool ok = false;
        RemoteValues values;
        if (!fs::exists(file, ec)) {
            Log::Info("No remote-config.json in the data folder; the built-in application values stay");
        } else if (std::optional<std::string> text = ReadFile(file, kMaxFileBytes); !text) {
            Log::Error("remote-config.json could not be read; the fetch failed");
        } else if (std::optional<ParsedRemoteValues> parsed = ParseRemoteValues(*text); !parsed) {
            Log::Error("remote-config.json is not a flat JSON object; the fetch failed");
        } else {
            if (!parsed->skipped.empty())
                Log::Error("remote-config.json: values that are not ints, bools or strings left out: " +
                           JoinNames(parsed->skipped));
            values = std::move(parsed->values);
            ok = true;
        }
        // The lambda is mutable so that the captured values can be moved on into Complete. It
        // captures `this`, so the service must still exist when it runs.
        PostNextFrame([this, ok, values = std::move(values), done = std::move(done)]() mutable {
            Complete(ok, std::move(values), done);
        });
    }
};

class TestRemoteConfig final : public RemoteConfigService {
public:
    explicit TestRemoteConfig(const TestDevice& device) : device_(device) {}
    void FetchAsync(FetchDone done) override {
        // configStaged is read when the callback runs, not when the fetch is asked for, so values
        // staged in between are included. This form always reports success.
        PostNextFrame([this, done = std::move(done)] { Complete(true, device_.configStaged, done); });
    }

private:
    const TestDevice& device_;
};

}  // namespace

// Returns only the poller; the values end up in `target`, which callers read from.
std::unique_ptr<Ticking> MakeDesktopRemoteSettings(RemoteSettingsService& target) {
    return std::make_unique<DesktopRemoteSettings>(target);
}

std::unique_ptr<RemoteConfigService> MakeDesktopRemoteConfig() {
    return std::make_unique<DesktopRemoteConfig>();
}

std::unique_ptr<RemoteConfigService> MakeTestRemoteConfig(const TestDevice& device) {
    return std::make_unique<TestRemoteConfig>(device);
}

}  // namespace services_internal
}  // namespace engine
