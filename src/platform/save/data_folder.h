#pragma once
// The folder that holds the preference store and the save files.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
public:
    // Picks the folder: `dataDir` (the --data-dir option) when given, else
    // $XDG_DATA_HOME/kelvaroth, else ~/.local/share/kelvaroth, else the current folder
    // (logged). Creates it, removes the temporary files an interrupted save left there,
    // makes it the current data folder and returns it. A folder that cannot be created,
    // or a name that is not a folder, gives nullopt with the reason in `error` and
    // changes nothing: the game never saves somewhere else than asked.
    static std::optional<std::filesystem::path> Resolve(std::optional<std::filesystem::path> dataDir,
                                                        std::string& error);

    // Uses `folder` as it is (tests, tools); creates nothing.
    static void Set(const std::filesystem::path& folder);

    // The current data folder; "." until Resolve or Set has run.
    static const std::filesystem::path& Path();

    // A file directly in the data folder.
    static std::filesystem::path File(std::string_view name);
};

}  // namespace engine
