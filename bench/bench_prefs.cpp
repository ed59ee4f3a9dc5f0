// Preference reads against a raw hash-map read, and a store save against a raw SQLite
// transaction writing the same rows, measured in the same run.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/save/prefs.h"

namespace {

namespace fs = std::filesystem;
using engine::Prefs;

constexpr int kReadKeys = 1024;  // a power of two: the index wraps with a mask
constexpr int kSaveKeys = 2000;

// Keys shaped like the game's: a base, a pot name and a district number.
std::vector<std::string> MakeKeys(int n) {
    std::vector<std::string> keys;
    keys.reserve(n);
    // The running index at the end keeps every key distinct, while the pot number cycles through 1
    // to 5: i = 7 gives "WeedTypePotNumber3_7".
    for (int i = 0; i < n; ++i)
        keys.push_back("WeedTypePotNumber" + std::to_string(i % 5 + 1) + "_" + std::to_string(i));
    return keys;
}

// Owns a directory named after the process id for as long as the object lives. The save benchmarks
// declare it first, so it is destroyed last, after they have let go of the database inside.
class ScratchFolder {
public:
    ScratchFolder() : path_(fs::temp_directory_path() / ("kv-bench-prefs-" + std::to_string(::getpid()))) {
        // Clears what an earlier process with the same id may have left, so the database starts
        // out new.
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        // The error_code overload keeps a failed removal from throwing, which inside a destructor
        // would end the program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    fs::path File(const char* name) const { return path_ / name; }

private:
    fs::path path_;
};

void BM_RawMapFind(benchmark::State& state) {
    const auto keys = MakeKeys(kReadKeys);
    std::unordered_map<std::string, int> map;
    for (int i = 0; i < kReadKeys; ++i) map.emplace(keys[i], i);
    unsigned i = 0;
    for (auto _ : state) {
        // Every key looked up was inserted above, so the iterator can be dereferenced without a
        // check against end().
        auto it = map.find(keys[i]);
        benchmark::DoNotOptimize(it->second);
        // At 1023 the sum is 1024, and 1024 & 1023 is 0, so the walk restarts without a division
        // in the timed loop.
        i = (i + 1) & (kReadKeys - 1);
    }
}
BENCHMARK(BM_RawMapFind);

void BM_PrefsGetInt(benchmark::State& state) {
    const auto keys = MakeKeys(kReadKeys);
    Prefs::ResetForTests();
    for (int i = 0; i < kReadKeys; ++i) Prefs::SetInt(keys[i], i);
    // The views are built before timing and point into keys, which must stay alive and unchanged
    // while they are read.
    std::vector<std::string_view> views(keys.begin(), keys.end());
    unsigned i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Prefs::GetInt(views[i]));
        i = (i + 1) & (kReadKeys - 1);
    }
    Prefs::ResetForTests();
}
BENCHMARK(BM_PrefsGetInt);

// The rows of one save: 70% ints, 20% floats, 10% strings, all changed each time.
struct Row {
    // 0 is an int, 1 a float and 2 a string. It selects which of the fields below is written, and
    // the raw benchmark also stores it in the type column.
    int type;
    int i;
    float f;
    std::string s;
};

// Fills all three value fields of each row, whatever its type. A new gen changes each of them: row
// 5 holds the int 5 at gen 0 and 36 at gen 1.
void FillRows(std::vector<Row>& rows, int gen) {
    rows.resize(kSaveKeys);
    for (int k = 0; k < kSaveKeys; ++k) {
        Row& r = rows[k];
        r.type = k % 10 < 7 ? 0 : (k % 10 < 9 ? 1 : 2);
        r.i = gen * 31 + k;
        r.f = static_cast<float>(gen) * 0.25f + static_cast<float>(k);
        r.s = "{\"Items\":[{\"ID\":" + std::to_string(k) + ",\"reput\":" + std::to_string(gen) + "}]}";
    }
}

void SetRows(const std::vector<std::string>& keys, const std::vector<Row>& rows) {
    for (int k = 0; k < kSaveKeys; ++k) {
        const Row& r = rows[k];
        if (r.type == 0) Prefs::SetInt(keys[k], r.i);
        if (r.type == 1) Prefs::SetFloat(keys[k], r.f);
        if (r.type == 2) Prefs::SetString(keys[k], r.s);
    }
}

void BM_PrefsSave2000Changed(benchmark::State& state) {
    ScratchFolder folder;
    const auto keys = MakeKeys(kSaveKeys);
    std::vector<Row> rows;
    Prefs::ResetForTests();
    if (!Prefs::Open(folder.File("prefs.db"))) {
        state.SkipWithError("cannot open the store");
        return;
    }
    int gen = 0;
    // Generation 0 is saved before timing, so the timed saves replace existing rows instead of
    // inserting into an empty table.
    FillRows(rows, gen);
    SetRows(keys, rows);
    Prefs::Save();
    for (auto _ : state) {
        // Building the strings and setting the values stay off the clock, leaving Save() as the
        // measured work.
        state.PauseTiming();
        FillRows(rows, ++gen);
        SetRows(keys, rows);
        state.ResumeTiming();
        if (!Prefs::Save()) state.SkipWithError("save failed");
    }
    // Runs before folder goes out of scope and deletes the directory holding prefs.db.
    Prefs::ResetForTests();
}
BENCHMARK(BM_PrefsSave2000Changed)->Unit(benchmark::kMicrosecond);

// The same rows, the same schema and settings, written by hand with one prepared statement.
void BM_RawSqliteTransaction2000(benchmark::State& state) {
    ScratchFolder folder;
    const auto keys = MakeKeys(kSaveKeys);
    std::vector<Row> rows;
    sqlite3* db = nullptr;
    sqlite3_open_v2(folder.File("raw.db").c_str(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    // In WAL mode, NORMAL syncs at checkpoints rather than on every commit, which weighs heavily
    // on the time measured here.
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(
        db, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
        nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    // Prepared once, so the timed loop does not pay for parsing the SQL.
    sqlite3_prepare_v3(db, "INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?1, ?2, ?3)", -1,
                       SQLITE_PREPARE_PERSISTENT, &upsert, nullptr);
    // Writes all the rows in one transaction. It captures by reference, so each call sees what
    // FillRows last put in rows.
    auto writeAll = [&] {
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        for (int k = 0; k < kSaveKeys; ++k) {
            const Row& r = rows[k];
            // SQLITE_STATIC makes SQLite use the caller's bytes without copying them; keys and
            // rows stay untouched until the step is done.
            sqlite3_bind_text(upsert, 1, keys[k].data(), static_cast<int>(keys[k].size()), SQLITE_STATIC);
            sqlite3_bind_int(upsert, 2, r.type);
            if (r.type == 0) sqlite3_bind_int(upsert, 3, r.i);
            if (r.type == 1) sqlite3_bind_double(upsert, 3, r.f);
            if (r.type == 2)
                sqlite3_bind_text(upsert, 3, r.s.data(), static_cast<int>(r.s.size()), SQLITE_STATIC);
            sqlite3_step(upsert);
            // A stepped statement must be reset before it can be bound again for the next row.
            sqlite3_reset(upsert);
        }
        return sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    };
    int gen = 0;
    FillRows(rows, gen);
    writeAll();
    for (auto _ : state) {
        state.PauseTiming();
        FillRows(rows, ++gen);
        state.ResumeTiming();
        if (!writeAll()) state.SkipWithError("commit failed");
    }
    // The statement goes first, because sqlite3_close refuses to close a connection that still has
    // one.
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BM_RawSqliteTransaction2000)->Unit(benchmark::kMicrosecond);

}  // namespace
