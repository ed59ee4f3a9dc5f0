#pragma once
// What every game benchmark starts from: a scratch data folder of its own (removed at
// exit), the platform and the game installed once, and before each case the world, the
// statics and the store back to program start.
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "app/platform_install.h"
#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"
#include "scenes/Scenes.h"

namespace bench {

struct ScratchFolder {
    std::filesystem::path path;
    explicit ScratchFolder(const std::string& prefix)
        : path(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
        std::filesystem::create_directories(path);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// `prefix` names the benchmark's scratch folder ("kv_bench_game_").
inline void PrepareGame(const char* prefix) {
    static bool ready = false;
    static ScratchFolder folder(prefix);
    if (!ready) {
        engine::DataFolder::Set(folder.path);
        engine::app::InstallPlatform({true});
        RegisterGame();
        ready = true;
    }
    engine::World::Reset();
    engine::Bindings::ResetStatics();
    engine::Prefs::ResetForTests();
}

// A continued game a player has been through: the first play, the policy and the rating
// prompt behind them, and every one-time tip seen (a waiting tip would hold the room).
inline void SeenEverything() {
    engine::Prefs::SetInt("FirstPlay", 1);
    engine::Prefs::SetInt("PolicyAgreement", 1);
    engine::Prefs::SetInt("IsRateBtnPressed", 1);
    for (const char* tip : {"TutorCopComplete", "TutorBrokeItemComplete", "TutorSmellComplete",
                            "TutorHighTemperComplete", "TutorNewspaperComplete"})
        engine::Prefs::SetInt(tip, 1);
}

}  // namespace bench
