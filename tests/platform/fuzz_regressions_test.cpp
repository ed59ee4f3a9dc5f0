// Inputs the fuzzers (fuzz/) found faults with, kept under tests/fixtures/fuzz/<target>/:
// each file goes to the reader of its target, which must take it without a crash or a
// sanitizer report and give the result its fuzzer asks for.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>

#include "../../fuzz/all_kinds_record.h"
#include "platform/core/log.h"
#include "platform/save/data_folder.h"
#include "platform/save/json_record.h"
#include "platform/save/prefs.h"
#include "platform/save/xml_record.h"
#include "platform/script/script_parser.h"
#include "platform/services/remote_settings.h"
#include "platform/services/service_settings.h"
#include "save_test_support.h"
#include "shell/SaveRecords.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempDir;

// The comma fold parses the same bytes once for each type in T, left to right. The results are
// dropped: what matters is that parsing returns.
template <class... T>
void ReadXml(const std::string& bytes) {
    (xml::FromText<T>(bytes, "fixture"), ...);
}

template <class... T>
void ReadJson(const std::string& bytes) {
    (json::FromJsonItems<T>(bytes, "fixture"), ...);
}

// The temporary stream closes at the end of the statement, so the bytes are on disk before a
// reader opens the file. Binary mode keeps them unchanged.
void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

using Reader = std::function<void(const std::string& bytes, const TempDir& dir)>;

// Keyed by the folder name under fixtures/fuzz, so a new fixture folder needs an entry here with
// the same name.
const std::map<std::string, Reader>& Readers() {
    static const std::map<std::string, Reader> readers = {
        {"xml_record", [](const std::string& bytes,
                          const TempDir&) { ReadXml<UserData, GottenQuests, QuestData1, AllKinds>(bytes); }},
        {"json_record",
         [](const std::string& bytes, const TempDir&) {
             ReadJson<UserData, GottenQuests, QuestData1, AllKinds>(bytes);
         }},
        {"remote_settings",
         [](const std::string& bytes, const TempDir&) {
             ParseRemoteValues(bytes);
             RemoteValueFromWord(bytes);
         }},
        {"service_settings",
         [](const std::string& bytes, const TempDir& dir) {
             WriteBytes(dir / "settings.json", bytes);
             DataFolder::Set(dir.Path());
             // Invalidating after the folder is set makes the lookups below read this input
             // instead of values kept from before.
             ServiceSettings::Invalidate();
             for (const std::string& key : ServiceSettings::Keys()) ServiceSettings::GetString(key);
             // The settings and the data folder are static state, so both are put back before dir
             // goes away and the next input runs.
             ServiceSettings::Invalidate();
             DataFolder::Set(".");
         }},
        {"script_parser", [](const std::string& bytes, const TempDir&) { script::ParseScript(bytes); }},
        {"prefs_open",
         [](const std::string& bytes, const TempDir& dir) {
             // A damaged store is kept aside and a fresh one takes its place: the game
             // can save again.
             const fs::path file = dir / "prefs.db";
             WriteBytes(file, bytes);
             EXPECT_TRUE(Prefs::Open(file));
             EXPECT_TRUE(Prefs::IsOpen());
             // Opening is not enough: a write and a save show that the replacement store works.
             Prefs::SetInt("after", 1);
             EXPECT_TRUE(Prefs::Save());
             Prefs::ResetForTests();
         }},
    };
    return readers;
}

TEST(FuzzRegressionsTest, EveryFoundInputReadsSafely) {
    const fs::path root = fs::path(KELVAROTH_TEST_DIR) / "fixtures" / "fuzz";
    int files = 0;
    for (const auto& folder : fs::directory_iterator(root)) {
        const std::string target = folder.path().filename().string();
        auto reader = Readers().find(target);
        // ASSERT leaves the test here, because calling through end() below would be undefined.
        ASSERT_NE(reader, Readers().end()) << "no reader for fixtures/fuzz/" << target;
        for (const auto& entry : fs::directory_iterator(folder.path())) {
            SCOPED_TRACE(entry.path().string());
            std::ostringstream bytes;
            // An empty fixture sets the fail bit on bytes, yet str() still gives the empty string.
            // The stream is new for each file, so the bit does not carry over.
            bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
            // A new folder for each input, so a settings.json or prefs.db left by one cannot
            // affect the next.
            TempDir dir;
            Log::Clear();
            reader->second(bytes.str(), dir);
            ++files;
        }
    }
    // Without this, a fixture tree with no files in it would pass without reading anything.
    EXPECT_GT(files, 0);
}

}  // namespace
}  // namespace engine
