/*
 * Checks the key-value store Prefs, first in memory and then on an SQLite file. Prefs is one
 * static store, so the fixtures reset it before and after each test. Changes gather in memory
 * until Save, Tick or Close writes them, and a second raw connection looks at the file or locks it
 * from outside. The later groups open damaged files, inject faults, use a tiny real disk and kill
 * a saving child process. They tell apart a damaged store, which is set aside and replaced, from
 * one out of reach, which is left alone while writes in its folder are held.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <fstream>
#include <random>
#include <thread>

#include "platform/core/log.h"
#include "platform/save/atomic_file.h"
#include "platform/save/prefs.h"
#include "save_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempDir;

// Drops whatever is in memory without saving and reads the file again. It stands outside the
// fixtures because the small-disk tests do not derive from PrefsFileTest, which has its own
// version.
void CrashAndReopenOn(const fs::path& file) {
    Prefs::ResetForTests();
    ASSERT_TRUE(Prefs::Open(file));
}

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Prefs::ResetForTests();
        Log::Clear();
    }
    void TearDown() override { Prefs::ResetForTests(); }
};

// A second connection to the store file, as another process would see it.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &db_); }
    ~RawDb() { sqlite3_close(db_); }
    bool Exec(const char* sql) { return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    // The value column of a key as text, or "<none>".
    std::string Value(const std::string& key) {
        // The length of -1 lets SQLite read the statement up to its terminating NUL, and
        // SQLITE_TRANSIENT makes it copy the key.
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?", -1, &st, nullptr);
        sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::string out = "<none>";
        // The text belongs to the statement, so it is copied before finalize frees it. SQLite
        // converts numbers here, which is why tests compare with "42".
        if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return out;
    }
    int Rows() {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db_, "SELECT count(*) FROM prefs", -1, &st, nullptr);
        int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        return n;
    }

private:
    sqlite3* db_ = nullptr;
};

std::size_t ErrorLines() {
    std::size_t n = 0;
    for (const auto& l : Log::Lines()) n += l.level == LogLevel::Error;
    return n;
}

TEST_F(PrefsTest, TypesDefaultsAndMismatch) {
    EXPECT_EQ(Prefs::GetInt("Cash"), 0);
    EXPECT_EQ(Prefs::GetInt("Cash", 7), 7);
    EXPECT_EQ(Prefs::GetFloat("LevelFill", 1.5f), 1.5f);
    EXPECT_EQ(Prefs::GetString("Name", "none"), "none");
    // Reading with a default does not create the key: after the reads above it still has no type.
    EXPECT_FALSE(Prefs::TypeOf("Cash").has_value());

    Prefs::SetInt("Cash", 740);
    Prefs::SetFloat("LevelFill", 12.25f);
    Prefs::SetString("Name", "Sour Diesel");
    EXPECT_EQ(Prefs::GetInt("Cash"), 740);
    EXPECT_EQ(Prefs::GetFloat("LevelFill"), 12.25f);
    EXPECT_EQ(Prefs::GetString("Name"), "Sour Diesel");
    EXPECT_EQ(Prefs::TypeOf("Cash"), PrefType::Int);
    EXPECT_EQ(Prefs::TypeOf("LevelFill"), PrefType::Float);
    EXPECT_EQ(Prefs::TypeOf("Name"), PrefType::String);

    // Read as another type: the reader's default, whatever the stored value.
    EXPECT_EQ(Prefs::GetFloat("Cash", -1.0f), -1.0f);
    EXPECT_EQ(Prefs::GetString("Cash", "d"), "d");
    EXPECT_EQ(Prefs::GetInt("LevelFill", 3), 3);
    EXPECT_EQ(Prefs::GetInt("Name", 4), 4);
    EXPECT_EQ(Prefs::GetFloat("Name", 5.0f), 5.0f);

    // Setting another type replaces value and type.
    Prefs::SetString("Cash", "740");
    EXPECT_EQ(Prefs::TypeOf("Cash"), PrefType::String);
    EXPECT_EQ(Prefs::GetInt("Cash", -9), -9);
    Prefs::SetInt("Name", INT_MIN);
    EXPECT_EQ(Prefs::GetInt("Name"), INT_MIN);
    // Giving a key another type replaces its entry, so the three keys set above are still three.
    EXPECT_EQ(Prefs::Count(), 3u);
}

TEST_F(PrefsTest, EmptyKeyIsAKeyLikeAnyOther) {
    EXPECT_FALSE(Prefs::HasKey(""));
    Prefs::SetInt("", 5);
    EXPECT_TRUE(Prefs::HasKey(""));
    EXPECT_EQ(Prefs::GetInt(""), 5);
    EXPECT_FALSE(Prefs::HasKey(" "));
    Prefs::DeleteKey("");
    EXPECT_FALSE(Prefs::HasKey(""));
}

TEST_F(PrefsTest, DeleteKeyDeleteAllAndListing) {
    Prefs::SetInt("b", 2);
    Prefs::SetString("a", "x");
    Prefs::SetFloat("c", 0.5f);
    Prefs::DeleteKey("missing");  // no effect
    Prefs::DeleteKey("b");
    EXPECT_FALSE(Prefs::HasKey("b"));
    EXPECT_EQ(Prefs::GetInt("b", 9), 9);

    Prefs::SetInt("B", 1);
    std::vector<std::string> listed;
    Prefs::ForEach([&](std::string_view key, const PrefValue& v) {
        listed.push_back(std::string(key) + "=" + std::to_string(v.index()));
    });
    // Keys are listed in byte order, with upper case first, so "B" precedes "a". The number is the
    // index of the held type: 0 for int, 1 for float and 2 for string.
    EXPECT_EQ(listed, (std::vector<std::string>{"B=0", "a=2", "c=1"}));

    Prefs::DeleteAll();
    EXPECT_EQ(Prefs::Count(), 0u);
    EXPECT_FALSE(Prefs::HasKey("a"));
}

// A key held in one string (or kept as a PrefKey) and read every step answers every change
// of the store at once: set, retyped, deleted, set again, wiped, and a long key as well as a
// short one.
TEST_F(PrefsTest, AKeyReadAgainAndAgainSeesEveryChange) {
    // Takes a std::string or a PrefKey. It begins by expecting the key to be missing and ends with
    // DeleteAll, so the calls can follow one another on the same name.
    auto check = [](const auto& key) {
        EXPECT_FALSE(Prefs::HasKey(key));
        EXPECT_EQ(Prefs::GetInt(key, 7), 7);
        Prefs::SetInt(key, 3);
        EXPECT_TRUE(Prefs::HasKey(key));
        EXPECT_EQ(Prefs::GetInt(key, 7), 3);
        Prefs::SetFloat(key, 0.5f);
        EXPECT_EQ(Prefs::GetInt(key, 7), 7);
        EXPECT_EQ(Prefs::GetFloat(key, 0), 0.5f);
        // A hundred more entries may move or rehash what the store holds, so a place remembered
        // for the key from an earlier read must still lead to the right value.
        for (int i = 0; i < 100; ++i) Prefs::SetInt("other" + std::to_string(i), i);  // the map grows
        EXPECT_EQ(Prefs::GetFloat(key, 0), 0.5f);
        Prefs::SetFloat(key, 0.25f);  // in place
        // Reads through a plain string_view, so a value changed by way of one key form has to be
        // visible through another.
        EXPECT_EQ(Prefs::GetFloat(std::string_view(key), 0), 0.25f);
        Prefs::SetString(std::string_view(key), "x");
        EXPECT_EQ(Prefs::GetString(key), "x");
        EXPECT_EQ(Prefs::GetFloat(key, 2), 2.0f);
        Prefs::DeleteKey(key);
        EXPECT_FALSE(Prefs::HasKey(key));
        EXPECT_EQ(Prefs::GetFloat(key, 2), 2.0f);
        Prefs::SetInt(key, 4);
        EXPECT_EQ(Prefs::GetInt(key, 0), 4);
        Prefs::DeleteAll();
        EXPECT_FALSE(Prefs::HasKey(key));
        EXPECT_EQ(Prefs::GetInt(key, 1), 1);
    };
    for (const std::string& key : {std::string("LampLvl_31"), std::string(80, 'k')}) {
        check(key);
        check(PrefKey(key));
    }
}

class PrefsFileTest : public PrefsTest {
protected:
    TempDir dir;
    // Built from dir, which therefore has to be declared before it.
    std::filesystem::path file = dir / "prefs.db";

    // Close writes pending changes, so tests use this to persist without calling Save;
    // CrashAndReopen below loses them.
    void Reopen() {
        Prefs::Close();
        ASSERT_TRUE(Prefs::Open(file));
    }
    // A crash: memory and unsaved changes are gone, the file stays.
    void CrashAndReopen() {
        Prefs::ResetForTests();
        ASSERT_TRUE(Prefs::Open(file));
    }
};

TEST_F(PrefsFileTest, CloseThenOpenReadsTheSameStore) {
    ASSERT_TRUE(Prefs::Open(file));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The explicit length of 3 keeps the NUL and the "b"; built from the literal alone, the string
    // would end after "a".
    const std::string withNul("a\0b", 3);
    Prefs::SetInt("max", INT_MAX);
    Prefs::SetInt("min", INT_MIN);
    Prefs::SetFloat("tenth", 0.1f);
    Prefs::SetFloat("negzero", -0.0f);
    Prefs::SetFloat("nan", nan);
    Prefs::SetFloat("big", 3.4028235e38f);
    Prefs::SetFloat("tiny", 1e-45f);
    Prefs::SetString("", "empty key");
    Prefs::SetString("emptyvalue", "");
    Prefs::SetString("utf8", "Grüße \"quoted\" 'x'; DROP TABLE prefs;--");
    Prefs::SetString(withNul, withNul);
    Reopen();

    EXPECT_EQ(Prefs::Count(), 11u);
    EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Prefs::GetFloat("tenth")), std::bit_cast<std::uint32_t>(0.1f));
    // A plain comparison could not tell -0.0f from 0.0f, so the sign bit is checked.
    EXPECT_TRUE(std::signbit(Prefs::GetFloat("negzero")));
    EXPECT_TRUE(std::isnan(Prefs::GetFloat("nan")));
    EXPECT_EQ(Prefs::GetFloat("big"), 3.4028235e38f);
    EXPECT_EQ(Prefs::GetFloat("tiny"), 1e-45f);
    EXPECT_EQ(Prefs::GetString(""), "empty key");
    EXPECT_EQ(Prefs::TypeOf("emptyvalue"), PrefType::String);
    EXPECT_EQ(Prefs::GetString("emptyvalue", "d"), "");
    EXPECT_EQ(Prefs::GetString("utf8"), "Grüße \"quoted\" 'x'; DROP TABLE prefs;--");
    EXPECT_EQ(Prefs::GetString(withNul), withNul);
    EXPECT_EQ(Prefs::TypeOf("max"), PrefType::Int);
    EXPECT_EQ(Prefs::TypeOf("nan"), PrefType::Float);
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST_F(PrefsFileTest, SaveWritesOnlyTheChanges) {
    ASSERT_TRUE(Prefs::Open(file));
    Prefs::SetInt("kept", 1);
    Prefs::SetInt("changed", 1);
    Prefs::SetInt("deleted", 1);
    ASSERT_TRUE(Prefs::Save());

    // A row the store did not change since its last save is not rewritten.
    RawDb raw(file);
    // Changes the row behind the store's back while its memory still holds 1. If the next save
    // rewrote "kept", the 42 would be gone.
    ASSERT_TRUE(raw.Exec("UPDATE prefs SET value = 42 WHERE key = 'kept'"));
    Prefs::SetInt("changed", 2);
    Prefs::DeleteKey("deleted");
    Prefs::SetInt("added", 3);
    Prefs::SetInt("kept", 1);  // the same value: not a change
    ASSERT_TRUE(Prefs::Save());
    EXPECT_EQ(raw.Value("kept"), "42");
    EXPECT_EQ(raw.Value("changed"), "2");
    EXPECT_EQ(raw.Value("deleted"), "<none>");
    EXPECT_EQ(raw.Value("added"), "3");
    EXPECT_FALSE(Prefs::HasUnsavedChanges());
}

TEST_F(PrefsFileTest, DeletesWipesAndResetsReachTheFile) {
    ASSERT_TRUE(Prefs::Open(file));
    Prefs::SetInt("old1", 1);
    Prefs::SetInt("old2", 2);
    Prefs::SetInt("again", 1);
    ASSERT_TRUE(Prefs::Save());

    Prefs::DeleteKey("again");
    Prefs::SetString("again", "back");  // deleted then set before the save: present
    Prefs::SetInt("brief", 1);
    Prefs::DeleteKey("brief");  // set then deleted before the save: absent
    Reopen();
    EXPECT_EQ(Prefs::GetString("again"), "back");
    EXPECT_FALSE(Prefs::HasKey("brief"));
    // Three keys are left: old1, old2 and again.
    EXPECT_EQ(Prefs::Count(), 3u);

    // A wipe followed by new values: only the new values remain.
    Prefs::DeleteAll();
    // These values are set after the wipe in the same unsaved batch, so the save must apply the
    // wipe first or it would remove them too.
    Prefs::SetInt("FirstPlay", 0);
    Prefs::SetInt("Cash", 740);
    Reopen();
    EXPECT_EQ(Prefs::Count(), 2u);
    EXPECT_EQ(Prefs::GetInt("Cash"), 740);
    EXPECT_FALSE(Prefs::HasKey("old1"));

    // Unsaved changes are lost by a crash, the saved state is not.
    Prefs::SetInt("Cash", 1);
    CrashAndReopen();
    EXPECT_EQ(Prefs::GetInt("Cash"), 740);
}

TEST_F(PrefsFileTest, TickAutosavesAfterTheIntervalOnlyWhenChanged) {
    ASSERT_TRUE(Prefs::Open(file));
    RawDb raw(file);
    Prefs::SetInt("Cash", 5);
    Prefs::Tick(1.0);
    // 1.0 + 1.5 = 2.5 s is still short of the interval, and the 0.5 s below brings it to 3 s.
    Prefs::Tick(1.5);
    EXPECT_EQ(raw.Value("Cash"), "<none>");
    EXPECT_TRUE(Prefs::HasUnsavedChanges());
    Prefs::Tick(0.5);  // 3 s since the last save
    EXPECT_EQ(raw.Value("Cash"), "5");
    EXPECT_FALSE(Prefs::HasUnsavedChanges());

    // The interval counts from the last save; time passed without changes still counts.
    Prefs::SetAutosaveInterval(10.0);
    Prefs::Tick(20.0);
    Prefs::SetInt("Cash", 6);
    // Neither a step of zero nor NaN triggers the overdue save, and NaN must not spoil the time
    // counted so far: the 0.02 s step after them still saves.
    Prefs::Tick(0.0);
    Prefs::Tick(std::nan(""));
    EXPECT_EQ(raw.Value("Cash"), "5");
    Prefs::Tick(0.02);
    EXPECT_EQ(raw.Value("Cash"), "6");
}

TEST_F(PrefsFileTest, FailedSaveKeepsItsChangesForTheNextSave) {
    ASSERT_TRUE(Prefs::Open(file));
    Prefs::SetInt("a", 1);
    // The wipe is pending along with the new key. Both must survive the failed saves, which is why
    // the count at the end is 1.
    Prefs::DeleteAll();
    Prefs::SetInt("b", 2);
    {
        RawDb other(file);  // another writer holds the store
        // BEGIN IMMEDIATE takes SQLite's write lock, so the store's own save finds the database
        // busy.
        ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
        EXPECT_FALSE(Prefs::Save());
        EXPECT_TRUE(Prefs::HasUnsavedChanges());
        EXPECT_FALSE(Prefs::Save());
        EXPECT_EQ(Log::Count("could not be saved"), 1u);  // logged once, not per retry
        ASSERT_TRUE(other.Exec("ROLLBACK"));
    }
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(Log::Contains("saved again"));
    CrashAndReopen();
    EXPECT_EQ(Prefs::GetInt("b"), 2);
    EXPECT_EQ(Prefs::Count(), 1u);
}

TEST_F(PrefsTest, WithoutADatabaseTheStoreWorksInMemory) {
    Prefs::SetInt("Cash", 3);
    // With no database there is nothing to write, and that counts as success and not as a failed
    // save.
    EXPECT_TRUE(Prefs::Save());
    Prefs::Tick(100.0);
    EXPECT_EQ(Prefs::GetInt("Cash"), 3);
    EXPECT_FALSE(Prefs::IsOpen());
}

// Binary mode and an explicit length keep NUL and newline bytes as given. The stream is a
// temporary, so the file is closed when the statement ends.
void WriteBytes(const std::filesystem::path& p, std::string_view bytes) {
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string Slurp(const std::filesystem::path& p) {
    return ReadFile(p).value_or("<unreadable>");
}

// One way to spoil a store. The name becomes the test's suffix, and make is a plain function
// pointer, so the lambdas below cannot capture anything.
struct DamagedStore {
    const char* name;
    void (*make)(const std::filesystem::path& file);
};

const DamagedStore kDamagedStores[] = {
    {"garbage",
     [](const std::filesystem::path& f) { WriteBytes(f, std::string(5000, '\x9c') + "not a db"); }},
    {"header_then_garbage",
     [](const std::filesystem::path& f) {
         // The length of 16 includes the NUL that ends the SQLite header text. With 4080 filler
         // bytes the file is 4096 bytes long: the start looks right and the rest is junk.
         WriteBytes(f, std::string("SQLite format 3\0", 16) + std::string(4080, 'x'));
     }},
    {"other_schema",
     [](const std::filesystem::path& f) {
         // A sound SQLite database that has no prefs table, so it has to be recognised by its
         // schema and not by a read error.
         RawDb db(f);
         db.Exec("CREATE TABLE scores(id INTEGER PRIMARY KEY, points INTEGER)");
     }},
    {"prefs_table_wrong_columns",
     [](const std::filesystem::path& f) {
         RawDb db(f);
         db.Exec("CREATE TABLE prefs(name TEXT, data BLOB)");
     }},
    {"truncated_store",
     [](const std::filesystem::path& f) {
         {
             // The inner block closes the connection before the file is cut.
             RawDb db(f);
             // Without a write-ahead log the rows are in the main file itself, so halving that
             // file really loses pages.
             db.Exec("PRAGMA journal_mode=DELETE");
             db.Exec(
                 "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT "
                 "ROWID");
             // Inserts 3000 rows with 200-character values, about 600 KB, so the cut goes through
             // many pages of the table.
             db.Exec(
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 3000) "
                 "INSERT INTO prefs SELECT 'key' || i, 2, printf('%.200c', 'v') FROM n");
         }
         std::filesystem::resize_file(f, std::filesystem::file_size(f) / 2);
     }},
};

class PrefsDamagedTest : public PrefsFileTest, public ::testing::WithParamInterface<DamagedStore> {};

TEST_P(PrefsDamagedTest, IsKeptAsideLoggedOnceAndAFreshStoreStarts) {
    GetParam().make(file);
    // A leftover journal must move away with its store; beside the fresh database it would belong
    // to another file.
    WriteBytes(dir / "prefs.db-wal", "stale journal");
    const std::string before = Slurp(file);

    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::Count(), 0u);
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_TRUE(Log::Contains("kept as prefs.db.damaged-"));

    // The store and its journal files, kept under one name.
    auto kept = dir.Names("prefs.db.damaged-");
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(Slurp(dir / kept[0]), before);
    // kept[0] is the store itself. The other kept names must begin with it and add just their
    // journal suffix, so the set can be recognised as one.
    for (const auto& name : kept) EXPECT_EQ(name.rfind(kept[0], 0), 0u) << name;
    EXPECT_EQ(Slurp(dir / (kept[0] + "-wal")), "stale journal");

    Prefs::SetInt("Cash", 740);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Cash"), 740);
    // Still the one line from the first open: the fresh store reopens without a new error.
    EXPECT_EQ(ErrorLines(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Stores, PrefsDamagedTest, ::testing::ValuesIn(kDamagedStores),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFileTest, UnreadableRowsReadAsDefaultsAndTheRestLoads) {
    ASSERT_TRUE(Prefs::Open(file));
    Prefs::SetInt("good", 1);
    Prefs::Close();
    {
        RawDb raw(file);
        // Four bad rows: text under type 0 (int), a number above the int range, the unknown type
        // 7, and a blob under type 2 (string). They are skipped and share one log line, and the
        // store is not set aside because of them.
        raw.Exec(
            "INSERT INTO prefs VALUES('textInIntRow', 0, 'abc'), ('tooBig', 0, 9999999999), "
            "('unknownType', 7, 1), ('blobString', 2, x'00ff')");
    }
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::GetInt("good"), 1);
    EXPECT_EQ(Prefs::GetInt("tooBig", -1), -1);
    EXPECT_FALSE(Prefs::HasKey("textInIntRow"));
    EXPECT_EQ(Prefs::Count(), 1u);
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_TRUE(Log::Contains("4 unreadable value(s) skipped"));
    EXPECT_TRUE(dir.Names("prefs.db.damaged-").empty());
}

// A store out of reach for a reason that says nothing about the file.
struct OutOfReach {
    const char* name;
    // The SQLite result injected into the open; sysErrno goes with it as the system's error, and
    // says is a phrase the reported trouble must contain.
    int code;
    int sysErrno;
    const char* says;
};

// SQLITE_CANTOPEN appears twice with different expected texts, so the system error has to decide
// between them: EROFS means a read-only disk and EACCES means access not allowed.
const OutOfReach kOutOfReach[] = {
    {"disk_full", SQLITE_FULL, 0, "the disk is full"},
    {"no_room_for_the_journal", SQLITE_IOERR_SHMSIZE, ENOSPC, "the disk is full"},
    {"io_error", SQLITE_IOERR_READ, EIO, "read or write error"},
    {"read_only", SQLITE_READONLY, 0, "read-only"},
    {"read_only_disk", SQLITE_CANTOPEN, EROFS, "the disk is read-only"},
    {"busy", SQLITE_BUSY, 0, "another program"},
    {"not_allowed", SQLITE_CANTOPEN, EACCES, "not allowed"},
};

class PrefsOutOfReachTest : public PrefsFileTest, public ::testing::WithParamInterface<OutOfReach> {};

TEST_P(PrefsOutOfReachTest, IsNeverMovedNorTreatedAsNewAndHoldsEveryWrite) {
    ASSERT_TRUE(Prefs::Open(file));
    Prefs::SetInt("Cash", 740);
    Prefs::Close();
    WriteBytes(dir / "user.xml", "the player's game");
    // Taken before the failing open, so that the check below can show that one trouble raises the
    // number by exactly 1.
    const int serial = Prefs::TroubleSerial();

    Prefs::InjectFaultForTests({.open = GetParam().code, .write = 0, .sysErrno = GetParam().sysErrno});
    EXPECT_FALSE(Prefs::Open(file));
    // The prefix ends in a dot, so it finds a copy set aside as prefs.db.damaged-... but not
    // journals such as prefs.db-wal.
    EXPECT_TRUE(dir.Names("prefs.db.").empty());
    EXPECT_EQ(Prefs::GetInt("Cash"), 740);  // what could be read
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_TRUE(Log::Contains("left as it is")) << Log::Lines().back().text;
    EXPECT_NE(Prefs::Trouble().find(GetParam().says), std::string::npos) << Prefs::Trouble();
    EXPECT_EQ(Prefs::TroubleSerial(), serial + 1);

    // Nothing in the folder is written while the store is out of reach.
    EXPECT_FALSE(WriteFileAtomic(dir / "user.xml", "a new game"));
    EXPECT_EQ(Slurp(dir / "user.xml"), "the player's game");
    Prefs::SetInt("Cash", 1);
    EXPECT_FALSE(Prefs::Save());
    // Close reports failure because the change to Cash could not be written; after the fault is
    // lifted the file still holds 740.
    EXPECT_FALSE(Prefs::Close());
    EXPECT_TRUE(Prefs::ClosedUnsaved());

    Prefs::InjectFaultForTests({});
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::GetInt("Cash"), 740);
    EXPECT_TRUE(Prefs::Trouble().empty());
    EXPECT_TRUE(WriteFileAtomic(dir / "user.xml", "saved again"));
}

INSTANTIATE_TEST_SUITE_P(Faults, PrefsOutOfReachTest, ::testing::ValuesIn(kOutOfReach),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefsFileTest, AStoreThatStopsSavingHoldsTheSaveFilesUntilItSavesAgain) {
    ASSERT_TRUE(Prefs::Open(file));
    Prefs::SetInt("Cash", 5);
    ASSERT_TRUE(Prefs::Save());

    // Here the store is already open and just its writes fail, in contrast to the faults at
    // opening above.
    Prefs::InjectFaultForTests({.open = 0, .write = SQLITE_FULL, .sysErrno = 0});
    Prefs::SetInt("Cash", 6);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_NE(Prefs::Trouble().find("the disk is full"), std::string::npos) << Prefs::Trouble();
    EXPECT_FALSE(WriteFileAtomic(dir / "user.xml", "first"));
    EXPECT_FALSE(WriteFileAtomic(dir / "user.xml", "second"));
    EXPECT_FALSE(fs::exists(dir / "user.xml"));
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Log::Count("could not be saved"), 1u);

    Prefs::InjectFaultForTests({});
    // The save that succeeds also releases the folder. Of the two refused writes to user.xml the
    // later one, "second", is written.
    EXPECT_TRUE(Prefs::Save());
    EXPECT_TRUE(Prefs::Trouble().empty());
    EXPECT_EQ(Slurp(dir / "user.xml"), "second");  // the held file, as last asked
    CrashAndReopen();
    EXPECT_EQ(Prefs::GetInt("Cash"), 6);
}

TEST_F(PrefsFileTest, ALockedStoreIsRetriedAtCloseForAboutTwoSeconds) {
    ASSERT_TRUE(Prefs::Open(file));
    Prefs::SetInt("Cash", 1);
    ASSERT_TRUE(Prefs::Save());

    // Released after half a second: the close waits for it and saves.
    Prefs::SetInt("Cash", 2);
    {
        RawDb other(file);
        ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
        // The lock has to be released from another thread, because Close blocks this one while it
        // retries.
        std::thread release([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            other.Exec("ROLLBACK");
        });
        EXPECT_TRUE(Prefs::Close());
        // The thread uses other by reference, so it is joined before the block ends and the
        // connection is closed.
        release.join();
    }
    EXPECT_FALSE(Prefs::ClosedUnsaved());
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::GetInt("Cash"), 2);

    // Never released: the close gives up after about two seconds and says so.
    Prefs::SetInt("Cash", 3);
    RawDb other(file);
    ASSERT_TRUE(other.Exec("BEGIN IMMEDIATE"));
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Prefs::Close());
    std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    // The lower bound proves that Close kept trying for the whole retry time; the extra 2 s above
    // leave room for a slow machine.
    EXPECT_GE(spent.count(), Prefs::kCloseRetrySeconds);
    EXPECT_LT(spent.count(), Prefs::kCloseRetrySeconds + 2);
    EXPECT_TRUE(Prefs::ClosedUnsaved());
    EXPECT_TRUE(Log::Contains("the changes of this session could not be saved (another program"));
    other.Exec("ROLLBACK");
}

TEST_F(PrefsFileTest, AZeroLengthStoreStartsFreshAndSaysSo) {
    WriteBytes(file, "");
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_TRUE(Log::Contains("is empty; starting a fresh store"));
    // An empty file holds nothing to keep, so it is mentioned in the log but is neither an error
    // nor set aside.
    EXPECT_EQ(ErrorLines(), 0u);
    EXPECT_TRUE(dir.Names("prefs.db.").empty());
    Prefs::SetInt("Cash", 740);
    Reopen();
    EXPECT_EQ(Prefs::GetInt("Cash"), 740);
}

// The same faults on a real disk of a few hundred kilobytes.
class PrefsSmallDiskTest : public PrefsTest {
protected:
    void SetUp() override {
        PrefsTest::SetUp();
        // Where mounting is not possible the tests are skipped. TearDown still runs then, and so
        // checks Mounted as well.
        if (!disk.Mounted()) GTEST_SKIP() << "cannot mount a tmpfs here";
        ASSERT_TRUE(Prefs::Open(file));
        Prefs::SetInt("Cash", 740);
        Prefs::SetString("Name", "Sour Diesel");
        Prefs::Close();
        WriteBytes(disk / "user.xml", "the player's game");
    }
    void TearDown() override {
        Prefs::ResetForTests();
        // Makes the disk writable again after the read-only test, before the fixture's members are
        // destroyed.
        if (disk.Mounted()) disk.SetReadOnly(false);
    }
    std::vector<std::string> Entries() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(disk.Path()))
            names.push_back(e.path().filename().string());
        // The order of directory_iterator is unspecified, so sorting gives a stable list.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The player's game is where it was and whole.
    void ExpectUntouched() {
        for (const auto& name : Entries()) EXPECT_EQ(name.find("damaged"), std::string::npos) << name;
        EXPECT_EQ(Slurp(disk / "user.xml"), "the player's game");
    }
    engine::testing::SmallDisk disk{256};
    fs::path file = disk / "prefs.db";
};

TEST_F(PrefsSmallDiskTest, AFullDiskAtStartLeavesTheGameAsItWas) {
    disk.Fill();
    EXPECT_FALSE(Prefs::Open(file));
    // The open failed, yet the stored value can be read: a full disk prevents writing, not
    // reading.
    EXPECT_EQ(Prefs::GetInt("Cash"), 740);
    EXPECT_NE(Prefs::Trouble().find("the disk is full"), std::string::npos) << Prefs::Trouble();
    EXPECT_FALSE(WriteFileAtomic(disk / "user.xml", "a new game"));
    Prefs::SetInt("Cash", 0);
    EXPECT_FALSE(Prefs::Close());
    ExpectUntouched();

    disk.Free();
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::GetInt("Cash"), 740);
    EXPECT_EQ(Prefs::GetString("Name"), "Sour Diesel");
}

TEST_F(PrefsSmallDiskTest, AReadOnlyDiskIsReadAndLeftAsItWas) {
    ASSERT_TRUE(disk.SetReadOnly(true));
    EXPECT_FALSE(Prefs::Open(file));
    EXPECT_EQ(Prefs::GetInt("Cash"), 740);
    EXPECT_FALSE(Prefs::Trouble().empty());
    Prefs::SetInt("Cash", 0);
    EXPECT_FALSE(Prefs::Close());
    ExpectUntouched();
}

TEST_F(PrefsSmallDiskTest, ADiskThatFillsDuringPlayKeepsTheLastSaveAndSavesOnceFreed) {
    ASSERT_TRUE(Prefs::Open(file));
    disk.Fill();
    // 200 values of 500 characters are 100000 bytes, meant to exceed what is left after Fill, so
    // the save cannot fit.
    for (int i = 0; i < 200; ++i) Prefs::SetString("k" + std::to_string(i), std::string(500, 'v'));
    EXPECT_FALSE(Prefs::Save());
    EXPECT_NE(Prefs::Trouble().find("the disk is full"), std::string::npos) << Prefs::Trouble();
    EXPECT_FALSE(WriteFileAtomic(disk / "user.xml", "held"));
    ExpectUntouched();

    disk.Free();
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(Slurp(disk / "user.xml"), "held");
    CrashAndReopenOn(file);
    EXPECT_EQ(Prefs::GetInt("Cash"), 740);
    EXPECT_EQ(Prefs::GetString("k199"), std::string(500, 'v'));
}

// A child process saves in a loop and is killed at random moments. Every save sets all
// keys to one generation number (every fifth after a wipe), so a store that lost or
// tore a transaction shows mixed numbers.
TEST_F(PrefsFileTest, KilledWhileSavingLeavesACompleteEarlierState) {
    constexpr int kKeys = 200;
    // Seeded afresh on each run, so the kill lands at different moments from run to run.
    std::mt19937 rng(std::random_device{}());
    int lastGen = 0;
    for (int round = 0; round < 8; ++round) {
        Prefs::ResetForTests();  // the child owns the file while it runs
        // An open SQLite connection must not be carried across a fork, so the reset above has to
        // come first.
        pid_t pid = ::fork();
        ASSERT_NE(pid, -1);
        if (pid == 0) {
            Prefs::Open(file);
            // Continues from the last saved generation, so the numbers rise from round to round
            // and the parent can compare them.
            int gen = Prefs::GetInt("gen");
            auto start = std::chrono::steady_clock::now();
            // The limit is a fallback for a child that is never killed. The parent strikes after
            // 40 to 200 ms, and a child that ends by itself fails the check on its status.
            while (std::chrono::steady_clock::now() - start < std::chrono::seconds(20)) {
                ++gen;
                if (gen % 5 == 0) Prefs::DeleteAll();
                Prefs::SetInt("gen", gen);
                for (int i = 0; i < kKeys; ++i) Prefs::SetInt("k" + std::to_string(i), gen);
                Prefs::SetString("s", std::to_string(gen));
                Prefs::SetFloat("f", static_cast<float>(gen));
                Prefs::Save();
            }
            ::_exit(0);
        }
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(40, 200)(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended on its own";

        ASSERT_TRUE(Prefs::Open(file));
        const int gen = Prefs::GetInt("gen");
        SCOPED_TRACE("round " + std::to_string(round) + ", generation " + std::to_string(gen));
        // A finished save may not be lost, so the number never falls; it stays equal when the
        // child was killed before its first save of the round.
        EXPECT_GE(gen, lastGen);
        // Generation 0 means that no save was completed yet, so there are no keys to compare.
        if (gen > 0) {
            // 200 numbered keys plus gen, s and f make 203.
            EXPECT_EQ(Prefs::Count(), static_cast<std::size_t>(kKeys + 3));
            int mismatched = 0;
            // The default of -1 makes a missing key count as a mismatch, since generations are
            // never negative.
            for (int i = 0; i < kKeys; ++i) mismatched += Prefs::GetInt("k" + std::to_string(i), -1) != gen;
            EXPECT_EQ(mismatched, 0);
            EXPECT_EQ(Prefs::GetString("s"), std::to_string(gen));
            EXPECT_EQ(Prefs::GetFloat("f"), static_cast<float>(gen));
        }
        lastGen = gen;
    }
    EXPECT_GT(lastGen, 0);
    EXPECT_EQ(ErrorLines(), 0u);
    EXPECT_TRUE(dir.Names("prefs.db.damaged-").empty());
}

// A key read before the store is opened reads what the opened file holds, and a change
// made through a kept key is saved like any other.
TEST_F(PrefsFileTest, AKeyReadBeforeAnOpenReadsTheFilesValue) {
    const std::string key = "ElShieldLvl1";
    const PrefKey kept(key);
    ASSERT_TRUE(Prefs::Open(file));
    Prefs::SetInt(key, 5);
    ASSERT_TRUE(Prefs::Close());
    // Closing empties the memory, so both key forms now read "missing". Neither may hold on to
    // that answer once the file is opened again.
    EXPECT_FALSE(Prefs::HasKey(key));
    EXPECT_FALSE(Prefs::HasKey(kept));
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_TRUE(Prefs::HasKey(key));
    EXPECT_EQ(Prefs::GetInt(key, 0), 5);
    EXPECT_EQ(Prefs::GetInt(kept, 0), 5);
    // Writes through the kept PrefKey. The close and reopen that follow read 6 from the file, so
    // the change was recorded as unsaved and written.
    Prefs::SetInt(kept, 6);
    EXPECT_TRUE(Prefs::HasUnsavedChanges());
    ASSERT_TRUE(Prefs::Close());
    ASSERT_TRUE(Prefs::Open(file));
    EXPECT_EQ(Prefs::GetInt(kept, 0), 6);
}

}  // namespace
}  // namespace engine
