#include "platform/save/prefs.h"

#include <sqlite3.h>
#include <sys/statvfs.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/save/atomic_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Heterogeneous: a read hashes the caller's string_view, no std::string is built.
// Deliberately not noexcept: libstdc++ then keeps each node's hash, so a lookup does
// not rehash the keys it walks past (as with std::hash<std::string>).
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Entry {
    PrefValue value;
    bool dirty = false;  // changed since the last save; its key is then in State::changed
};

using KeyMap = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

// One row per key. The value column has no declared type, so each value keeps its own
// storage class: INTEGER for an int, REAL for a float (NULL for NaN, which SQLite turns
// into NULL anyway), TEXT for a string.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)";
constexpr const char* kDeleteOne = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";
constexpr int kSchemaVersion = 1;
// How long one statement waits for another connection's lock before it fails busy.
constexpr int kBusyTimeoutMs = 200;

enum class OpenResult { Ok, Damaged, Unavailable };

class Database {
public:
    Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { Close(); }

    void Close() {
        for (sqlite3_stmt** s : {&upsert, &deleteOne, &deleteAll, &begin, &commit, &rollback}) {
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db != nullptr) sqlite3_close(db);
        db = nullptr;
    }

    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* deleteOne = nullptr;
    sqlite3_stmt* deleteAll = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
};

struct State {
    KeyMap map;
    // Keys set since the last save, each once per save (guarded by Entry::dirty); a key
    // deleted and set again may appear twice, which costs one extra lookup.
    std::vector<std::string> changed;
    KeySet deleted;     // keys deleted since the last save
    bool wipe = false;  // DeleteAll since the last save: empty the table first
    bool dirty = false;

    Database db;
    fs::path file;
    double sinceSave = 0.0;
    double interval = Prefs::kDefaultAutosaveInterval;

    // Set while the store cannot be opened or written; every file write in its folder
    // is held meanwhile.
    std::string trouble;
    std::string troubleReason;
    int troubleSerial = 0;
    int lastCode = SQLITE_OK;  // of the last failed open or save
    // The store could not be attached at open but what memory holds was read from it:
    // a later save may attach it and write the changes since.
    bool canRetry = false;
    bool closedUnsaved = false;
    Prefs::Fault fault;
};

State& S() {
    static State state;
    return state;
}

// Reads find their entry through a small cache of the keys looked up last, found or not,
// placed by where the caller's key text lives: a hot read from a key the caller keeps built
// skips the hash and the bucket walk. A slot holds a copy of its key and answers only for
// that same text, so it answers exactly as the map does; whatever adds or erases entries (or
// replaces the map) empties the cache first.
struct FoundSlot {
    static constexpr std::size_t kMaxKey = 47;
    KeyMap::value_type* entry = nullptr;  // null: the key is not in the map
    std::uint8_t size = 0;
    bool used = false;
    char text[kMaxKey];
};
constexpr std::size_t kFoundSlots = 64;
std::array<FoundSlot, kFoundSlots> g_found;

// Counts the changes of which keys exist (adds, erases, a new map); a PrefKey's remembered
// entry holds while this has not moved. Starts at 1: a PrefKey's 0 means never looked up.
unsigned long long& g_shape = detail::prefsShape;
// Counts every change of what the store holds: a value written, a key added or erased, a
// new map. Whoever derives figures from stored values recomputes them when this moves.
unsigned long long& g_changes = detail::prefsChanges;

void ForgetFound() {
    for (FoundSlot& slot : g_found) slot.used = false;
    ++g_shape;
    ++g_changes;
    World::WakeResting();
}

KeyMap::value_type* FindEntry(std::string_view key) {
    const auto place = (reinterpret_cast<std::uintptr_t>(key.data()) >> 3) ^ key.size();
    FoundSlot& slot = g_found[place % kFoundSlots];
    if (slot.used && std::string_view(slot.text, slot.size) == key) return slot.entry;
    KeyMap& map = S().map;
    auto it = map.find(key);
    KeyMap::value_type* entry = it == map.end() ? nullptr : &*it;
    if (key.size() <= FoundSlot::kMaxKey) {
        slot.entry = entry;
        slot.size = static_cast<std::uint8_t>(key.size());
        slot.used = true;
        std::copy_n(key.data(), key.size(), slot.text);
    }
    return entry;
}

void ForgetChanges(State& s) {
    for (const std::string& key : s.changed) {
        auto it = s.map.find(key);
        if (it != s.map.end()) it->second.dirty = false;
    }
    s.changed.clear();
    s.deleted.clear();
    s.wipe = false;
    s.dirty = false;
}

void MarkChanged(State& s, KeyMap::value_type& entry) {
    ++g_changes;
    World::WakeResting();
    if (!entry.second.dirty) {
        entry.second.dirty = true;
        s.changed.push_back(entry.first);
    }
    s.dirty = true;
}

// Floats compare by bits, so NaN, -0 and +0 are told apart like any other value.
bool SameValue(const PrefValue& a, int v) {
    return std::holds_alternative<int>(a) && std::get<int>(a) == v;
}
bool SameValue(const PrefValue& a, float v) {
    return std::holds_alternative<float>(a) &&
           std::bit_cast<std::uint32_t>(std::get<float>(a)) == std::bit_cast<std::uint32_t>(v);
}
bool SameValue(const PrefValue& a, std::string_view v) {
    return std::holds_alternative<std::string>(a) && std::get<std::string>(a) == v;
}

template <class V>
void Put(std::string_view key, V value) {
    State& s = S();
    auto it = s.map.find(key);
    if (it == s.map.end()) {
        ForgetFound();
        if constexpr (std::is_same_v<V, std::string_view>) {
            it = s.map.emplace(std::string(key), Entry{PrefValue(std::in_place_type<std::string>, value)})
                     .first;
        } else {
            it = s.map.emplace(std::string(key), Entry{PrefValue(value)}).first;
        }
    } else {
        if (SameValue(it->second.value, value)) return;
        if constexpr (std::is_same_v<V, std::string_view>) {
            if (auto* str = std::get_if<std::string>(&it->second.value)) {
                str->assign(value);  // keeps the string's buffer
            } else {
                it->second.value.template emplace<std::string>(value);
            }
        } else {
            it->second.value = value;
        }
    }
    MarkChanged(s, *it);
}

// ---- SQLite helpers -------------------------------------------------------------

std::string ErrorText(sqlite3* db, int rc) {
    if (db != nullptr && sqlite3_extended_errcode(db) == rc) return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

// True when SQLite cannot even make a fresh store in memory.
bool MemoryShort() {
    sqlite3* db = nullptr;
    int rc = sqlite3_open(":memory:", &db);
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, kCreateTable, nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return rc != SQLITE_OK;
}

// Only a file SQLite calls not a database or corrupt is damaged. Anything else (a full
// disk, an I/O error, a read-only file, a lock) says nothing about the file: it is never
// moved aside.
OpenResult Classify(int rc, bool fileExisted) {
    if (!fileExisted) return OpenResult::Unavailable;
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return OpenResult::Damaged;
        case SQLITE_NOMEM:
            // SQLite reports records that claim absurd lengths as out of memory; memory
            // is short only when a fresh store cannot be made in memory either.
            return MemoryShort() ? OpenResult::Unavailable : OpenResult::Damaged;
        default:
            return OpenResult::Unavailable;
    }
}

// What the disk holding `folder` says of itself: read-only, full, or nothing.
int DiskErrno(const fs::path& folder) {
    struct statvfs st {};
    if (::statvfs(folder.empty() ? "." : folder.c_str(), &st) != 0) return 0;
    if (st.f_flag & ST_RDONLY) return EROFS;
    if (st.f_bavail == 0) return ENOSPC;
    return 0;
}

// Why a store cannot be used, in the player's words.
std::string PlainReason(int rc, int sysErrno) {
    switch (sysErrno) {
        case ENOSPC:
        case EDQUOT:
            return "the disk is full";
        case EROFS:
            return "the disk is read-only";
        case EACCES:
        case EPERM:
            return "the game is not allowed to write there";
        case EIO:
            return "the disk reports a read or write error";
        default:
            break;
    }
    switch (rc & 0xff) {
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_READONLY:
            return "the file is read-only";
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return "another program (perhaps another copy of the game) is using it";
        case SQLITE_NOMEM:
            return "the computer is short of memory";
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "the game is not allowed to use it";
        case SQLITE_IOERR:
            return "the disk reports a read or write error";
        case SQLITE_CANTOPEN:
            return "the file cannot be opened";
        default:
            return sqlite3_errstr(rc);
    }
}

// One failed open, with what SQLite and the system said.
struct Outcome {
    OpenResult result = OpenResult::Ok;
    int code = SQLITE_OK;
    int sysErrno = 0;
    std::string why;
};

// Runs one statement, calling onRow for each row it returns. Returns the SQLite code
// of the failure, or SQLITE_OK.
template <class OnRow>
int Run(sqlite3* db, const char* sql, OnRow&& onRow) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        if (!onRow(stmt)) {
            rc = SQLITE_CORRUPT;
            break;
        }
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int Run(sqlite3* db, const char* sql) {
    return Run(db, sql, [](sqlite3_stmt*) { return true; });
}

std::string_view ColumnText(sqlite3_stmt* stmt, int col) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
    if (text == nullptr) return {};
    return {text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col))};
}

// Reads one row into the map; false when the row is not a value this store writes.
bool LoadRow(sqlite3_stmt* stmt, KeyMap& map) {
    if (sqlite3_column_type(stmt, 0) != SQLITE_TEXT) return false;
    std::string key(ColumnText(stmt, 0));
    const int valueType = sqlite3_column_type(stmt, 2);
    switch (sqlite3_column_int64(stmt, 1)) {
        case static_cast<int>(PrefType::Int): {
            if (valueType != SQLITE_INTEGER) return false;
            sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
            map.insert_or_assign(std::move(key), Entry{PrefValue(static_cast<int>(v))});
            return true;
        }
        case static_cast<int>(PrefType::Float): {
            float v;
            if (valueType == SQLITE_NULL) {
                v = std::numeric_limits<float>::quiet_NaN();
            } else if (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER) {
                v = static_cast<float>(sqlite3_column_double(stmt, 2));
            } else {
                return false;
            }
            map.insert_or_assign(std::move(key), Entry{PrefValue(v)});
            return true;
        }
        case static_cast<int>(PrefType::String): {
            if (valueType != SQLITE_TEXT) return false;
            map.insert_or_assign(std::move(key),
                                 Entry{PrefValue(std::in_place_type<std::string>, ColumnText(stmt, 2))});
            return true;
        }
        default:
            return false;
    }
}

// Checks that an existing "prefs" table has the columns this store uses.
bool HasOurColumns(sqlite3* db) {
    bool key = false, type = false, value = false;
    int columns = 0;
    int rc = Run(db, "PRAGMA table_info(prefs)", [&](sqlite3_stmt* st) {
        std::string_view name = ColumnText(st, 1);
        ++columns;
        if (name == "key") key = sqlite3_column_int(st, 5) == 1;
        if (name == "type") type = true;
        if (name == "value") value = true;
        return true;
    });
    return rc == SQLITE_OK && columns == 3 && key && type && value;
}

bool Prepare(sqlite3* db, const char* sql, sqlite3_stmt** out, int& rc) {
    rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, out, nullptr);
    return rc == SQLITE_OK;
}

// Opens the file, checks it and loads every row into `map` (when given: a store that
// is attached again after a failed open keeps what memory holds).
Outcome TryOpen(const fs::path& file, Database& out, KeyMap* map, const Prefs::Fault& fault) {
    std::error_code ec;
    const bool existed = fs::exists(fs::symlink_status(file, ec));
    Outcome outcome;
    auto fail = [&](int rc) {
        outcome.code = rc;
        outcome.why = ErrorText(out.db, rc);
        outcome.sysErrno = fault.sysErrno != 0 ? fault.sysErrno : (out.db ? sqlite3_system_errno(out.db) : 0);
        if (fault.sysErrno == 0 && fault.open == 0 && outcome.sysErrno != ENOSPC && outcome.sysErrno != EIO) {
            if (int disk = DiskErrno(file.parent_path())) outcome.sysErrno = disk;
        }
        outcome.result = Classify(rc, existed);
        out.Close();
        if (map) {
            ForgetFound();
            map->clear();
        }
        return outcome;
    };
    auto damaged = [&](const char* reason) {
        outcome.code = SQLITE_CORRUPT;
        outcome.why = reason;
        outcome.result = OpenResult::Damaged;
        out.Close();
        if (map) {
            ForgetFound();
            map->clear();
        }
        return outcome;
    };

    int rc = sqlite3_open_v2(file.c_str(), &out.db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK && fault.open != 0) rc = fault.open;
    if (rc != SQLITE_OK) return fail(rc);
    sqlite3_extended_result_codes(out.db, 1);
    sqlite3_busy_timeout(out.db, kBusyTimeoutMs);
    // Read-only already: a file we may not write, which is not a damaged one.
    const bool readOnlyFile = sqlite3_db_readonly(out.db, "main") == 1;
    // Until the file has passed its checks, closing must not delete its -wal file: a
    // damaged store is kept aside whole.
    int persistWal = 1;
    sqlite3_file_control(out.db, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);

    // Checks first, so a file that is not our store is kept aside unchanged.
    bool intact = false;
    rc = Run(out.db, "PRAGMA quick_check", [&](sqlite3_stmt* st) {
        intact = intact || ColumnText(st, 0) == "ok";
        return true;
    });
    if (rc != SQLITE_OK) return fail(rc);
    if (!intact) return damaged("the database fails its integrity check");
    // A header SQLite can read but not write (an unknown write version) would leave the
    // store read-only at every start.
    if (!readOnlyFile && sqlite3_db_readonly(out.db, "main") == 1)
        return damaged("its file format cannot be written");

    int tables = 0;
    bool hasPrefs = false;
    rc = Run(out.db, "SELECT name FROM sqlite_master WHERE type = 'table'", [&](sqlite3_stmt* st) {
        ++tables;
        hasPrefs = hasPrefs || ColumnText(st, 0) == "prefs";
        return true;
    });
    if (rc != SQLITE_OK) return fail(rc);
    int version = 0;
    rc = Run(out.db, "PRAGMA user_version", [&](sqlite3_stmt* st) {
        version = sqlite3_column_int(st, 0);
        return true;
    });
    if (rc != SQLITE_OK) return fail(rc);
    if (hasPrefs && !HasOurColumns(out.db)) return damaged("its table is not a preference table");
    if (hasPrefs && version > kSchemaVersion) return damaged("it was written by a newer version");
    if (!hasPrefs && tables > 0) return damaged("it is not a preference store");
    if (readOnlyFile) return fail(SQLITE_READONLY);

    // WAL with synchronous=NORMAL: a commit is atomic and survives a crash of the app;
    // only a power cut can roll back the last commits, never corrupt the file.
    if ((rc = Run(out.db, "PRAGMA journal_mode=WAL")) != SQLITE_OK) return fail(rc);
    if ((rc = Run(out.db, "PRAGMA synchronous=NORMAL")) != SQLITE_OK) return fail(rc);
    if (!hasPrefs) {
        if ((rc = Run(out.db, kCreateTable)) != SQLITE_OK) return fail(rc);
        if ((rc = Run(out.db, "PRAGMA user_version=1")) != SQLITE_OK) return fail(rc);
    }

    if (map) {
        ForgetFound();
        map->clear();
        std::size_t skipped = 0;
        rc = Run(out.db, kSelectAll, [&](sqlite3_stmt* st) {
            if (!LoadRow(st, *map)) ++skipped;
            return true;
        });
        if (rc != SQLITE_OK) return fail(rc);
        if (skipped > 0) {
            Log::Error("Preference store " + file.string() + ": " + std::to_string(skipped) +
                       " unreadable value(s) skipped; those keys read as their defaults");
        }
    }

    if (!Prepare(out.db, kUpsert, &out.upsert, rc) || !Prepare(out.db, kDeleteOne, &out.deleteOne, rc) ||
        !Prepare(out.db, kDeleteAll, &out.deleteAll, rc) ||
        !Prepare(out.db, "BEGIN IMMEDIATE", &out.begin, rc) || !Prepare(out.db, "COMMIT", &out.commit, rc) ||
        !Prepare(out.db, "ROLLBACK", &out.rollback, rc)) {
        return fail(rc);
    }
    persistWal = 0;
    sqlite3_file_control(out.db, "main", SQLITE_FCNTL_PERSIST_WAL, &persistWal);
    return outcome;
}

// "file:" URI of a path, for the read-only opens below.
std::string FileUri(const fs::path& file, const char* query) {
    std::string uri = "file:";
    std::error_code ec;
    fs::path full = fs::absolute(file, ec);
    if (ec) full = file;
    for (char c : full.string()) {
        if (c == '%' || c == '?' || c == '#') {
            static const char* kHex = "0123456789abcdef";
            uri += '%';
            uri += kHex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += kHex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?" + query;
}

// Reads what can be read of a store that cannot be opened for writing: read-only, and
// failing that (a full disk leaves no room for the shared-memory file) as an immutable
// file, which skips journal content not yet copied into it. True when rows were read.
bool ReadWhatCan(const fs::path& file, KeyMap& map) {
    std::error_code ec;
    if (!fs::is_regular_file(file, ec)) return false;
    for (const char* query : {"mode=ro", "immutable=1"}) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(FileUri(file, query).c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc == SQLITE_OK) {
            sqlite3_busy_timeout(db, kBusyTimeoutMs);
            KeyMap read;
            rc = Run(db, kSelectAll, [&](sqlite3_stmt* st) {
                LoadRow(st, read);
                return true;
            });
            if (rc == SQLITE_OK) {
                sqlite3_close(db);
                ForgetFound();
                map = std::move(read);
                return true;
            }
        }
        sqlite3_close(db);
    }
    return false;
}

// Keeps a damaged store and its journal files under one new name, so it can still be
// opened by hand, and makes sure no stale journal is left beside the fresh store.
std::optional<fs::path> MoveStoreAside(const fs::path& file) {
    auto aside = MoveAside(file, "damaged");
    if (!aside) return std::nullopt;
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path journal = file;
        journal += suffix;
        fs::path target = *aside;
        target += suffix;
        std::error_code ec;
        if (!fs::exists(fs::symlink_status(journal, ec))) continue;
        fs::rename(journal, target, ec);
        if (ec) fs::remove(journal, ec);
    }
    return aside;
}

int Exec(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

int BindKey(sqlite3_stmt* stmt, std::string_view key) {
    return sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

int WriteRow(Database& db, std::string_view key, const PrefValue& value) {
    sqlite3_stmt* st = db.upsert;
    int rc = BindKey(st, key);
    if (rc == SQLITE_OK) rc = sqlite3_bind_int(st, 2, static_cast<int>(value.index()));
    if (rc == SQLITE_OK) {
        if (const int* i = std::get_if<int>(&value)) {
            rc = sqlite3_bind_int(st, 3, *i);
        } else if (const float* f = std::get_if<float>(&value)) {
            rc = std::isnan(*f) ? sqlite3_bind_null(st, 3) : sqlite3_bind_double(st, 3, *f);
        } else {
            const std::string& str = std::get<std::string>(value);
            rc = sqlite3_bind_text(st, 3, str.data(), static_cast<int>(str.size()), SQLITE_STATIC);
        }
    }
    return rc == SQLITE_OK ? Exec(st) : rc;
}

// The body of one save transaction.
int WriteChanges(State& s) {
    Database& db = s.db;
    int rc = SQLITE_OK;
    if (s.wipe && (rc = Exec(db.deleteAll)) != SQLITE_OK) return rc;
    for (const std::string& key : s.deleted) {
        if (s.map.contains(key)) continue;  // set again after the delete: written below
        if ((rc = BindKey(db.deleteOne, key)) != SQLITE_OK || (rc = Exec(db.deleteOne)) != SQLITE_OK)
            return rc;
    }
    for (const std::string& key : s.changed) {
        auto it = s.map.find(key);
        if (it == s.map.end() || !it->second.dirty) continue;
        if ((rc = WriteRow(db, key, it->second.value)) != SQLITE_OK) return rc;
        it->second.dirty = false;
    }
    return SQLITE_OK;
}

// Closes the database without saving and empties memory; the autosave interval stays.
void Detach(State& s) {
    ForgetFound();
    s.db.Close();
    s.file.clear();
    s.map.clear();
    s.changed.clear();
    s.deleted.clear();
    s.wipe = false;
    s.dirty = false;
    s.sinceSave = 0.0;
    s.trouble.clear();
    s.troubleReason.clear();
    s.lastCode = SQLITE_OK;
    s.canRetry = false;
    ReleaseWrites(false);
}

std::string FolderText(const fs::path& file) {
    fs::path folder = file.parent_path();
    return folder.empty() ? std::string(".") : folder.string();
}

// A trouble begins: one notice's worth of text, and no file written in the folder.
void BeginTrouble(State& s, std::string reason, std::string text) {
    if (!s.trouble.empty()) return;
    s.trouble = std::move(text);
    s.troubleReason = std::move(reason);
    ++s.troubleSerial;
    HoldWrites(s.file.parent_path());
}

// The store saved: the files held meanwhile are written.
void EndTrouble(State& s) {
    if (s.trouble.empty()) return;
    s.trouble.clear();
    s.troubleReason.clear();
    ReleaseWrites(true);
}

// Attaches the store again after a failed open; memory keeps what it holds.
bool Reattach(State& s) {
    Outcome o = TryOpen(s.file, s.db, nullptr, s.fault);
    if (o.result == OpenResult::Ok) return true;
    s.lastCode = o.code;
    return false;
}

KeyMap::value_type* FindKept(const PrefKey& key, void*& entry, const PrefValue*& value,
                             unsigned long long& shape) {
    if (shape != g_shape) {
        auto it = S().map.find(std::string_view(key));
        KeyMap::value_type* found = it == S().map.end() ? nullptr : &*it;
        entry = found;
        value = found ? &found->second.value : nullptr;
        shape = g_shape;
    }
    return static_cast<KeyMap::value_type*>(entry);
}

}  // namespace

const PrefValue* Prefs::FindKeptAgain(const PrefKey& key) {
    FindKept(key, key.entry_, key.value_, key.shape_);
    return key.value_;
}

std::string Prefs::GetString(const PrefKey& key, std::string_view def) {
    const KeyMap::value_type* e = FindKept(key, key.entry_, key.value_, key.shape_);
    if (e != nullptr) {
        if (const std::string* v = std::get_if<std::string>(&e->second.value)) return *v;
    }
    return std::string(def);
}

// A write through a kept key that changes an existing int or float in place skips the
// lookup; anything else (a new key, a change of type) goes the usual way.
void Prefs::SetInt(const PrefKey& key, int value) {
    KeyMap::value_type* e = FindKept(key, key.entry_, key.value_, key.shape_);
    if (e != nullptr && std::holds_alternative<int>(e->second.value)) {
        if (std::get<int>(e->second.value) == value) return;
        e->second.value = value;
        MarkChanged(S(), *e);
        return;
    }
    SetInt(std::string_view(key), value);
}

void Prefs::SetFloat(const PrefKey& key, float value) {
    KeyMap::value_type* e = FindKept(key, key.entry_, key.value_, key.shape_);
    if (e != nullptr && std::holds_alternative<float>(e->second.value)) {
        if (SameValue(e->second.value, value)) return;
        e->second.value = value;
        MarkChanged(S(), *e);
        return;
    }
    SetFloat(std::string_view(key), value);
}

int Prefs::GetInt(std::string_view key, int def) {
    const KeyMap::value_type* e = FindEntry(key);
    if (e == nullptr) return def;
    const int* v = std::get_if<int>(&e->second.value);
    return v != nullptr ? *v : def;
}

float Prefs::GetFloat(std::string_view key, float def) {
    const KeyMap::value_type* e = FindEntry(key);
    if (e == nullptr) return def;
    const float* v = std::get_if<float>(&e->second.value);
    return v != nullptr ? *v : def;
}

std::string Prefs::GetString(std::string_view key, std::string_view def) {
    const KeyMap& map = S().map;
    auto it = map.find(key);
    if (it != map.end()) {
        if (const std::string* v = std::get_if<std::string>(&it->second.value)) return *v;
    }
    return std::string(def);
}

void Prefs::SetInt(std::string_view key, int value) {
    Put(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Put(key, value);
}
void Prefs::SetString(std::string_view key, std::string_view value) {
    Put(key, value);
}

bool Prefs::HasKey(std::string_view key) {
    return FindEntry(key) != nullptr;
}

std::optional<PrefType> Prefs::TypeOf(std::string_view key) {
    auto it = S().map.find(key);
    if (it == S().map.end()) return std::nullopt;
    return static_cast<PrefType>(it->second.value.index());
}

void Prefs::DeleteKey(std::string_view key) {
    State& s = S();
    auto it = s.map.find(key);
    if (it == s.map.end()) return;
    ForgetFound();
    s.map.erase(it);
    if (!s.wipe) s.deleted.emplace(key);  // after a wipe the row is gone anyway
    s.dirty = true;
}

void Prefs::DeleteAll() {
    State& s = S();
    ForgetFound();
    s.map.clear();
    s.changed.clear();
    s.deleted.clear();
    s.wipe = true;
    s.dirty = true;
}

std::size_t Prefs::Count() {
    return S().map.size();
}

void Prefs::ForEach(const std::function<void(std::string_view, const PrefValue&)>& fn) {
    std::vector<const KeyMap::value_type*> sorted;
    sorted.reserve(S().map.size());
    for (const auto& kv : S().map) sorted.push_back(&kv);
    std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    for (const auto* kv : sorted) fn(kv->first, kv->second.value);
}

bool Prefs::Open(const fs::path& dbFile) {
    if (IsOpen()) Close();
    State& s = S();
    Detach(s);
    s.closedUnsaved = false;

    std::error_code ec;
    if (dbFile.has_parent_path()) fs::create_directories(dbFile.parent_path(), ec);
    const bool emptyFile = fs::is_regular_file(dbFile, ec) && fs::file_size(dbFile, ec) == 0 && !ec;

    Outcome o = TryOpen(dbFile, s.db, &s.map, s.fault);
    if (o.result == OpenResult::Damaged) {
        auto aside = MoveStoreAside(dbFile);
        if (!aside) {
            Log::Error("Preference store " + dbFile.string() + " cannot be read (" + o.why +
                       ") nor moved aside; playing without saving");
            s.file = dbFile;
            s.lastCode = o.code;
            BeginTrouble(s, "it is damaged",
                         "The saved game in " + FolderText(dbFile) +
                             " is damaged and cannot be moved aside, so nothing of this session is saved.");
            return false;
        }
        Log::Error("Preference store " + dbFile.string() + " cannot be read (" + o.why + "); kept as " +
                   aside->filename().string() + ", starting a fresh store");
        o = TryOpen(dbFile, s.db, &s.map, s.fault);
    }
    s.file = dbFile;
    if (o.result == OpenResult::Ok) {
        if (emptyFile) Log::Info("Preference store " + dbFile.string() + " is empty; starting a fresh store");
        return true;
    }

    // Not damaged, only out of reach: left as it is, read as far as it can be, and not
    // written over by this session.
    s.lastCode = o.code;
    s.canRetry = ReadWhatCan(dbFile, s.map);
    const std::string reason = PlainReason(o.code, o.sysErrno);
    Log::Error("Preference store " + dbFile.string() + " cannot be opened (" + reason + ": " + o.why +
               "); it is left as it is, " +
               (s.canRetry ? std::to_string(s.map.size()) + " keys read" : std::string("nothing read")) +
               ", and nothing is saved until it can be written");
    BeginTrouble(s, reason,
                 "The saved game in " + FolderText(dbFile) + " cannot be opened: " + reason + ". " +
                     (s.canRetry ? "It was read and is left as it is; nothing is saved until it can be "
                                   "written again."
                                 : "It is left untouched, and this session is played without saving."));
    return false;
}

bool Prefs::Close() {
    State& s = S();
    bool saved = true;
    if (!s.file.empty()) {
        saved = s.dirty ? SaveRetrying(kCloseRetrySeconds) : s.trouble.empty() || RefusedWrites() == 0;
        if (!saved) {
            Log::Error("Preference store " + s.file.string() +
                       ": the changes of this session could not be saved (" +
                       (!s.troubleReason.empty() ? s.troubleReason : PlainReason(s.lastCode, 0)) + ")");
        }
    }
    Detach(s);
    s.closedUnsaved = !saved;
    return saved;
}

bool Prefs::ClosedUnsaved() {
    return S().closedUnsaved;
}

bool Prefs::IsOpen() {
    return S().db.db != nullptr;
}

const fs::path& Prefs::File() {
    return S().file;
}

bool Prefs::Save() {
    State& s = S();
    s.sinceSave = 0.0;
    if (!s.dirty) return true;
    if (s.file.empty()) {  // in memory only
        ForgetChanges(s);
        return true;
    }
    if (!IsOpen() && !(s.canRetry && Reattach(s))) return false;

    Database& db = s.db;
    int rc = s.fault.write != 0 ? s.fault.write : Exec(db.begin);
    if (rc == SQLITE_OK) rc = WriteChanges(s);
    if (rc == SQLITE_OK) rc = Exec(db.commit);
    if (rc != SQLITE_OK) {
        int sysErrno = s.fault.sysErrno != 0 ? s.fault.sysErrno : sqlite3_system_errno(db.db);
        if (s.fault.write == 0 && sysErrno != ENOSPC && sysErrno != EIO) {
            if (int disk = DiskErrno(s.file.parent_path())) sysErrno = disk;
        }
        if (!sqlite3_get_autocommit(db.db)) Exec(db.rollback);
        // Nothing was stored: every key of this save is written again next time.
        for (const std::string& key : s.changed) {
            auto it = s.map.find(key);
            if (it != s.map.end()) it->second.dirty = true;
        }
        s.lastCode = rc;
        if (s.trouble.empty()) {
            const std::string reason = PlainReason(rc, sysErrno);
            Log::Error("Preference store " + s.file.string() + " could not be saved (" + reason + ": " +
                       ErrorText(db.db, rc) + "); retrying at the next save");
            BeginTrouble(s, reason,
                         "Your game cannot be saved in " + FolderText(s.file) + ": " + reason +
                             ". The last save is kept; saving goes on as soon as it can.");
        }
        return false;
    }
    if (!s.trouble.empty()) Log::Info("Preference store " + s.file.string() + " saved again");
    s.changed.clear();
    s.deleted.clear();
    s.wipe = false;
    s.dirty = false;
    EndTrouble(s);
    return true;
}

bool Prefs::SaveRetrying(double seconds) {
    State& s = S();
    const auto start = std::chrono::steady_clock::now();
    for (;;) {
        if (Save()) return true;
        const int base = s.lastCode & 0xff;
        const bool locked = base == SQLITE_BUSY || base == SQLITE_LOCKED;
        const bool attachable = IsOpen() || s.canRetry;
        const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
        if (!locked || !attachable || spent.count() >= seconds) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

const std::string& Prefs::Trouble() {
    return S().trouble;
}

int Prefs::TroubleSerial() {
    return S().troubleSerial;
}

const std::string& Prefs::TroubleReason() {
    return S().troubleReason;
}

void Prefs::InjectFaultForTests(const Fault& fault) {
    S().fault = fault;
}

bool Prefs::HasUnsavedChanges() {
    return S().dirty;
}

void Prefs::Tick(double unscaledDelta) {
    State& s = S();
    if (!(unscaledDelta > 0.0) || !std::isfinite(unscaledDelta)) return;
    s.sinceSave += unscaledDelta;
    if (s.dirty && s.sinceSave >= s.interval) Save();
}

void Prefs::SetAutosaveInterval(double seconds) {
    if (seconds >= 0.0 && std::isfinite(seconds)) S().interval = seconds;
}

void Prefs::ResetForTests() {
    Detach(S());
    S().interval = kDefaultAutosaveInterval;
    S().fault = {};
    S().closedUnsaved = false;
}

}  // namespace engine
