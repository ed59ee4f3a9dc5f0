#pragma once
// Remote settings and remote configuration: values the operator changes without a new
// build.
//
// Remote settings hold ints, bools and strings by key. The values change only when an
// update is delivered, and every update replaces the whole set: a key the update lacks is
// gone afterwards. `Updated` is raised on the main thread after each delivery.
//   desktop form: the file remote-settings.json in the data folder, a flat JSON object;
//                 one update shortly after start when the file is there, another each
//                 time it changes; no file or a damaged one keeps the values as they are
//                 and logs one line.
//   test form:    the script's `remote KEY VALUE` and `remote-del KEY` stage values,
//                 `remote-update` delivers them.
//
// Remote configuration holds the application values of one asynchronous fetch; until a
// fetch completes every read gives its default.
//   desktop form: the file remote-config.json in the data folder (a flat JSON object).
//   test form:    the values staged by `remote-config KEY VALUE`.
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/event.h"

namespace engine {

using RemoteValue = std::variant<int, bool, std::string>;
using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

// A flat JSON object of ints, bools and strings. Members of other kinds (floats, null,
// arrays, objects, integers beyond 32 bits) are left out and named in `skipped`.
// nullopt when the text is not a JSON object at all.
struct ParsedRemoteValues {
    RemoteValues values;
    std::vector<std::string> skipped;
};
std::optional<ParsedRemoteValues> ParseRemoteValues(std::string_view text);

// A script word as a value: an integer that fits 32 bits is an int, "true" and "false"
// are bools, anything else is a string.
RemoteValue RemoteValueFromWord(std::string_view word);

// Read access shared by both services. A missing key, or a key that holds another type,
// reads as the default.
class RemoteValueReader {
public:
    int GetInt(std::string_view key, int def = 0) const;
    bool GetBool(std::string_view key, bool def = false) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;
    bool HasKey(std::string_view key) const;
    // The value when the key holds that type, else nullopt.
    std::optional<int> FindInt(std::string_view key) const;
    std::optional<bool> FindBool(std::string_view key) const;
    std::optional<std::string> FindString(std::string_view key) const;
    std::vector<std::string> Keys() const;
    std::size_t Count() const { return values_.size(); }
    const RemoteValues& Values() const { return values_; }

protected:
    RemoteValues values_;
};

class RemoteSettingsService : public RemoteValueReader {
public:
    // Raised after each delivered update, on the main thread.
    Event Updated;
    // Number of updates delivered since the run began.
    int UpdateCount() const { return updates_; }

    // Replaces every value with `values` and raises Updated (the forms call this).
    void Deliver(RemoteValues values);
    // Back to program start: no values, no handlers, no updates.
    void ResetRun();

private:
    int updates_ = 0;
};

class RemoteConfigService : public RemoteValueReader {
public:
    using FetchDone = std::function<void(bool ok)>;
    virtual ~RemoteConfigService() = default;

    // Starts a fetch; its values (and `done`, when given) arrive on a later frame. A
    // failed fetch keeps the values of an earlier one. A callback that touches a
    // component should be wrapped with BindTo (services.h).
    virtual void FetchAsync(FetchDone done = {}) = 0;
    // A fetch has completed with values since the run began.
    bool Fetched() const { return fetched_; }

    virtual void ResetRun();

protected:
    void Complete(bool ok, RemoteValues values, const FetchDone& done);

private:
    bool fetched_ = false;
};

}  // namespace engine
