// The settings file in the data folder: one that is there but cannot be read is said.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/save/data_folder.h"
#include "platform/services/service_settings.h"
#include "save_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Puts a folder, an oversized file and a device link in turn where settings.json belongs, and
// checks that lookups still give the built-in value. That value is read first, while the scratch
// folder is empty. Lookups share one load until Invalidate, so it has to follow each change on
// disk.
TEST(SettingsFileTest, AnUnreadableFileIsLoggedOnceAndTheBuiltInValuesStay) {
    engine::testing::TempDir dir;
    DataFolder::Set(dir.Path());
    const std::string builtIn = [] {
        ServiceSettings::Invalidate();
        return ServiceSettings::GetString(ServiceSettings::Keys().front());
    }();

    // 2u << 20 is 2,097,152 blanks ahead of a valid {}, so size and not content spoils that file;
    // /dev/zero has no end to read up to.
    struct Case {
        const char* name;
        void (*make)(const fs::path& file);
    } cases[] = {
        {"a folder", [](const fs::path& f) { fs::create_directory(f); }},
        {"too large", [](const fs::path& f) { std::ofstream(f) << std::string(2u << 20, ' ') << "{}"; }},
        {"a device", [](const fs::path& f) { fs::create_symlink("/dev/zero", f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::Clear();
        const fs::path file = dir / "settings.json";
        c.make(file);
        ServiceSettings::Invalidate();
        EXPECT_EQ(ServiceSettings::GetString(ServiceSettings::Keys().front()), builtIn);
        // No Invalidate between these lookups, so the count below covers them all.
        for (const std::string& key : ServiceSettings::Keys()) ServiceSettings::GetString(key);
        EXPECT_EQ(Log::Count("settings.json could not be read"), 1u);
        // Removes the link itself, not its target, and frees the path for the next case.
        fs::remove_all(file);
    }

    Log::Clear();
    ServiceSettings::Invalidate();
    ServiceSettings::GetString(ServiceSettings::Keys().front());
    EXPECT_TRUE(Log::Lines().empty());  // no file at all: nothing to say
    ServiceSettings::Invalidate();
    DataFolder::Set(".");
}

}  // namespace
}  // namespace engine
