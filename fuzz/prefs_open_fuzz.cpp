// Fuzzes the preference store opening a damaged database file, engine::Prefs::Open: the
// bytes are written as "prefs.db" in a scratch folder (with no -wal or -shm beside it)
// and opened. Whatever the bytes, opening must not crash, hang, leak or hit undefined
// behaviour, and in a writable folder it must end with a store that saves: the file as
// it was, or a fresh one after the damaged file was kept aside.
//   corpus: fuzz/corpus/prefs_open (small stores made with the sqlite3 shell using
//   page_size=512: a good store, bad rows, a foreign table, a newer version, WAL mode,
//   and files that are not databases)
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/save/prefs.h"

namespace {

namespace fs = std::filesystem;

// The scratch folder of this process; each input leaves it removed (libFuzzer ends the
// process without running destructors).
const fs::path& Folder() {
    static const fs::path folder =
        fs::temp_directory_path() / ("kv-fuzz-prefs-" + std::to_string(::getpid()));
    return folder;
}

// Stops the run with the store's log lines, which say what went wrong.
[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "prefs_open: %s\n", what);
    for (const engine::LogLine& line : engine::Log::Lines())
        std::fprintf(stderr, "  %s\n", line.text.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = Folder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path file = folder / "prefs.db";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }

    if (!engine::Prefs::Open(file)) Fail("no store at all, in a folder we can write");
    std::size_t seen = 0;
    engine::Prefs::ForEach([&](std::string_view, const engine::PrefValue&) { ++seen; });
    if (seen != engine::Prefs::Count()) Fail("ForEach and Count disagree");
    engine::Prefs::SetInt("fuzz.opened", static_cast<int>(seen));
    if (!engine::Prefs::Save()) Fail("an open store that cannot save");
    engine::Prefs::Close();
    engine::Prefs::ResetForTests();
    engine::Log::Clear();
    fs::remove_all(folder, ec);
    return 0;
}
