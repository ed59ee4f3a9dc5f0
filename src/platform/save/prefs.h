#pragma once
// The preference store: one flat space of keys, each holding a 32-bit int, a float or
// a string, read and written in memory and kept in an SQLite database.
//
// Every read and write touches memory only; Save() writes the changes made since the
// last save in one transaction. The app saves at pause, quit and scene change, and
// Tick() saves every few seconds while something changed, so a crash loses at most
// those seconds and never the store. With no database open the store lives in memory
// only (unit tests, or a store that could not be opened).
//
// All calls belong to the main thread.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace engine {

enum class PrefType { Int, Float, String };

// Index order matches PrefType.
using PrefValue = std::variant<int, float, std::string>;

namespace detail {
// Counts the changes of which keys exist in the store (adds, erases, a new map). A kept
// key's remembered entry holds while this has not moved; 0 is never its value.
inline constinit unsigned long long prefsShape = 1;
// Counts every change of what the store holds (see ChangeSerial).
inline constinit unsigned long long prefsChanges = 1;
}  // namespace detail

// A key kept built by a caller that reads it again and again (every fixed step, say). It
// remembers where its entry lives in the store and finds it again without hashing or
// comparing text, as long as no key has been added or removed since; otherwise the next
// read looks it up once more. A PrefKey answers exactly as its text does.
class PrefKey {
public:
    PrefKey() = default;
    explicit PrefKey(std::string key) : key_(std::move(key)) {}
    PrefKey(const PrefKey& o) : key_(o.key_) {}
    PrefKey& operator=(const PrefKey& o) {
        if (this != &o) Assign(o.key_);
        return *this;
    }
    PrefKey& operator=(std::string key) {
        key_ = std::move(key);
        shape_ = 0;
        return *this;
    }
    void Assign(std::string_view key) {
        key_.assign(key);
        shape_ = 0;
    }
    const std::string& str() const { return key_; }
    operator std::string_view() const { return key_; }
    bool empty() const { return key_.empty(); }
    friend bool operator==(const PrefKey& a, std::string_view b) { return a.key_ == b; }

private:
    friend class Prefs;
    std::string key_;
    mutable void* entry_ = nullptr;             // the store's entry (null: not in the store)
    mutable const PrefValue* value_ = nullptr;  // that entry's value
    mutable unsigned long long shape_ = 0;      // the store's shape when entry_ was found; 0: never
};

class Prefs {
public:
    // A missing key, or a key that holds another type, reads as `def`.
    static int GetInt(std::string_view key, int def = 0);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static std::string GetString(std::string_view key, std::string_view def = "");

    // Setting a key replaces its value and its type.
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    // The same reads and writes through a kept key.
    // The reads are inline: while no key has been added or removed, they cost a compare.
    static int GetInt(const PrefKey& key, int def = 0) {
        const int* v = std::get_if<int>(KeptValue(key));
        return v != nullptr ? *v : def;
    }
    static float GetFloat(const PrefKey& key, float def = 0.0f) {
        const float* v = std::get_if<float>(KeptValue(key));
        return v != nullptr ? *v : def;
    }
    static std::string GetString(const PrefKey& key, std::string_view def = "");
    static void SetInt(const PrefKey& key, int value);
    static void SetFloat(const PrefKey& key, float value);
    static bool HasKey(const PrefKey& key) { return KeptValue(key) != nullptr; }
    static std::optional<PrefType> TypeOf(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static std::size_t Count();
    // Moves on every change of the store's contents (a value written, a key added or
    // erased, a reload); a figure derived from stored values holds while it stays put.
    static unsigned long long ChangeSerial() { return detail::prefsChanges; }

    // Every key with its value, in key order (debug dumps); fn must not change the store.
    static void ForEach(const std::function<void(std::string_view key, const PrefValue& value)>& fn);

    // Opens (or creates) the store file and loads every key, replacing what memory
    // held. A file that SQLite reports as not a database or corrupt, or that is not a
    // preference store of ours, is kept aside as "<name>.damaged-<unix time>" (with its
    // -wal and -shm files), logged, and a fresh store is created in its place.
    //
    // A store that cannot be opened or written for any other reason (a full disk, an
    // I/O error, a read-only file or disk, a lock held too long) is never moved and
    // never treated as new: memory holds what could be read of it (possibly nothing),
    // Trouble() says why in plain words, one line is logged, and no file in its folder
    // is written (HoldWrites) until the store saves again. Returns true when the store
    // is open and can be written.
    static bool Open(const std::filesystem::path& dbFile);

    // Saves (retrying a locked store for about kCloseRetrySeconds), closes the database
    // and empties memory. False when changes of this session could not be saved: that
    // is logged as an error, and ClosedUnsaved() stays true until the next Open.
    static bool Close();
    static bool ClosedUnsaved();
    static constexpr double kCloseRetrySeconds = 2.0;
    static bool IsOpen();
    static const std::filesystem::path& File();

    // Writes the changes since the last save in one transaction. True when they are
    // stored (or there was nothing to store, or the store lives in memory only). A
    // failed save keeps the changes for the next one and starts a trouble (below); the
    // next save that succeeds ends it and writes the save files held meanwhile.
    static bool Save();
    static bool HasUnsavedChanges();
    // Save() again while the store is locked, until `seconds` have passed.
    static bool SaveRetrying(double seconds);

    // Why the store cannot be opened or written, in plain words for the player ("" when
    // it saves normally). TroubleSerial() counts the troubles begun since program
    // start, so whoever shows a notice shows one for each.
    static const std::string& Trouble();
    static int TroubleSerial();
    // The reason alone ("the disk is full"), set with Trouble().
    static const std::string& TroubleReason();

    // Autosave: call once a frame with unscaled time; saves when there are changes
    // and the interval has passed since the last save.
    static void Tick(double unscaledDelta);
    static void SetAutosaveInterval(double seconds);
    static constexpr double kDefaultAutosaveInterval = 3.0;

    // Tests: the store's opens and/or saves fail as SQLite would fail them with these
    // (extended) result codes and this errno, until the fault is set back to zeros.
    struct Fault {
        int open = 0;
        int write = 0;
        int sysErrno = 0;
    };
    static void InjectFaultForTests(const Fault& fault);

    // Tests: forget every key, the trouble and the fault, and detach from the database
    // without saving.
    static void ResetForTests();

private:
    // The value a kept key names (null: not in the store), found again after a change of
    // which keys exist.
    static const PrefValue* KeptValue(const PrefKey& key) {
        return key.shape_ == detail::prefsShape ? key.value_ : FindKeptAgain(key);
    }
    static const PrefValue* FindKeptAgain(const PrefKey& key);
};

}  // namespace engine
