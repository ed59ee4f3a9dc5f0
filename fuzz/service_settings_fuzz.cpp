// Fuzzes the reading of settings.json, the service settings file in the data folder:
// the bytes are written as that file in a scratch data folder and every setting is read,
// which loads the file afresh. Any bytes must be taken (or left out, logged) without a
// crash, hang, leak or undefined behaviour.
//   corpus: fuzz/corpus/service_settings
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/save/data_folder.h"
#include "platform/services/service_settings.h"

namespace {

namespace fs = std::filesystem;

// The scratch data folder of this process; each input leaves it removed (libFuzzer ends
// the process without running destructors).
const fs::path& Folder() {
    static const fs::path folder = [] {
        fs::path p = fs::temp_directory_path() / ("kv-fuzz-settings-" + std::to_string(::getpid()));
        engine::DataFolder::Set(p);
        return p;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fs::path& folder = Folder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    {
        std::ofstream out(folder / "settings.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    engine::ServiceSettings::Invalidate();
    for (const std::string& key : engine::ServiceSettings::Keys()) {
        (void)engine::ServiceSettings::GetString(key);
        (void)engine::ServiceSettings::GetInt(key);
        (void)engine::ServiceSettings::GetBool(key);
    }
    engine::Log::Clear();
    fs::remove_all(folder, ec);
    return 0;
}
