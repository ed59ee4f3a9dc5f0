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
#include <variant>

namespace engine {

enum class PrefType { Int, Float, String };

// Index order matches PrefType.
using PrefValue = std::variant<int, float, std::string>;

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
    static std::optional<PrefType> TypeOf(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static std::size_t Count();

    // Every key with its value, in key order (debug dumps); fn must not change the store.
    static void ForEach(const std::function<void(std::string_view key, const PrefValue& value)>& fn);

    // Opens (or creates) the store file and loads every key, replacing what memory
    // held. A file that cannot be opened or read is kept aside as
    // "<name>.damaged-<unix time>" (with its -wal and -shm files), logged, and a fresh
    // store is created in its place. Returns false only when no store file could be
    // used at all; the store then runs in memory only.
    static bool Open(const std::filesystem::path& dbFile);

    // Saves, closes the database and empties memory.
    static void Close();
    static bool IsOpen();
    static const std::filesystem::path& File();

    // Writes the changes since the last save in one transaction. True when they are
    // stored (or there was nothing to store, or no database is open). A failed save
    // keeps the changes for the next one.
    static bool Save();
    static bool HasUnsavedChanges();

    // Autosave: call once a frame with unscaled time; saves when there are changes
    // and the interval has passed since the last save.
    static void Tick(double unscaledDelta);
    static void SetAutosaveInterval(double seconds);
    static constexpr double kDefaultAutosaveInterval = 3.0;

    // Tests: forget every key and detach from the database without saving.
    static void ResetForTests();
};

}  // namespace engine
