/*
 * Decides where the game keeps its files and remembers that choice for the whole process. Resolve
 * tries the candidate folders in order, prepares the chosen one on disk and then stores it in the
 * one static path behind Current, while Set stores a folder without touching the disk. Path and
 * File read that same variable, so they follow the latest Resolve or Set.
 */
#include "platform/save/data_folder.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/log.h"
#include "platform/save/atomic_file.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path& Current() {
    static fs::path folder = ".";
    return folder;
}

// An environment value that names an absolute folder; empty or relative values are
// ignored, as the XDG rules ask.
std::optional<fs::path> AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    fs::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

fs::path CurrentFolder() {
    std::error_code ec;
    fs::path here = fs::current_path(ec);
    return ec ? fs::path(".") : here;
}

}  // namespace

std::optional<fs::path> DataFolder::Resolve(std::optional<fs::path> dataDir, std::string& error) {
    fs::path folder;
    if (dataDir && !dataDir->empty()) {
        std::error_code ec;
        // Made absolute so that a later change of working directory cannot move the saves: "saves"
        // given in /tmp/a stays /tmp/a/saves.
        folder = fs::absolute(*dataDir, ec);
        if (ec) folder = *dataDir;
    } else if (auto xdg = AbsoluteEnv("XDG_DATA_HOME")) {
        folder = *xdg / "kelvaroth";
    } else if (auto home = AbsoluteEnv("HOME")) {
        folder = *home / ".local" / "share" / "kelvaroth";
    } else {
        folder = CurrentFolder();
        Log::Info("No HOME folder is set; saving in the current folder " + folder.string());
    }

    std::error_code ec;
    // A failed lookup makes exists return false, so the error then surfaces from
    // create_directories, which sets ec afresh.
    if (fs::exists(folder, ec) && !fs::is_directory(folder, ec)) {
        error = folder.string() + " is not a folder";
        return std::nullopt;
    }
    fs::create_directories(folder, ec);
    if (!ec && !fs::is_directory(folder, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        error = "cannot create the data folder " + folder.string() + ": " + ec.message();
        return std::nullopt;
    }
    std::vector<std::string> removed = RemoveStaleTemporaries(folder);
    if (!removed.empty()) {
        std::string names;
        for (const std::string& n : removed) names += (names.empty() ? "" : ", ") + n;
        Log::Info("Removed " + std::to_string(removed.size()) +
                  " temporary file(s) left by an interrupted save: " + names);
    }
    // Reached only once the checks above have passed, so a failed Resolve leaves the earlier
    // folder in use.
    Current() = folder;
    return folder;
}

void DataFolder::Set(const fs::path& folder) {
    Current() = folder;
}

const fs::path& DataFolder::Path() {
    return Current();
}

// The name has to be relative: joining an absolute path replaces the folder instead of extending
// it.
fs::path DataFolder::File(std::string_view name) {
    return Current() / fs::path(name);
}

}  // namespace engine
