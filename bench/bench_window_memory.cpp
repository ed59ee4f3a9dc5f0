// Resident memory of a District1 room in a real window against a bare SDL window of the
// same size (target: the room holds at most 48 MB more). Both run under xvfb through
// bench/window_memory.sh, which calls this program as
//   bench_window_memory --bare WxH SECONDS    a window that only clears and presents
//   bench_window_memory --room WxH SECONDS    the game's window loop: the map, then District1
// each printing "rss_kb N" (its resident set after SECONDS). Without arguments the
// benchmark runs the script and reports both figures.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/platform_install.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/sdl/sdl_probe.h"
#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"
#include "scenes/Scenes.h"
#include "shell/Globals.h"

namespace {

constexpr long long kAllowanceKb = 48 * 1024;
constexpr double kMapSeconds = 4;

long long ResidentKb() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atoll(line.c_str() + 6);
    return -1;
}

bool ParseSize(const char* text, int& w, int& h) {
    return std::sscanf(text, "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

int RunBare(int w, int h, double seconds) {
    return engine::sdl::RunBareWindow(w, h, seconds,
                                      [] { std::cout << "rss_kb " << ResidentKb() << std::endl; });
}

int RunRoom(int w, int h, double seconds) {
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kv_bench_memory_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::DataFolder::Set(folder);
    engine::app::InstallPlatform({true});
    RegisterGame();
    engine::Prefs::ResetForTests();
    engine::Prefs::SetInt("FirstPlay", 1);
    engine::Prefs::SetInt("PolicyAgreement", 1);
    engine::Prefs::SetInt("Level", 3);
    engine::Prefs::SetInt("Cash", 5000);
    for (int n = 1; n <= 5; ++n) engine::Prefs::SetInt("Pots" + std::to_string(n) + "Type1", 1);
    Globals::curDistrictNum = 1;
    // The way a player comes in: the city map with its intro, then the room.
    engine::World::LoadSceneNow("Map");
    engine::sdl::WindowOptions opt;
    opt.width = w;
    opt.height = h;
    opt.mute = true;
    auto start = std::chrono::steady_clock::now();
    long long rss = -1;
    bool inRoom = false;
    int status = engine::sdl::RunWindow(opt, [&] {
        double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!inRoom && t >= kMapSeconds) {
            inRoom = true;
            engine::World::LoadScene("District1");
        }
        if (t < kMapSeconds + seconds) return false;
        rss = ResidentKb();
        return true;
    });
    engine::World::Reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    if (status != engine::sdl::kExitOk) return status;
    std::cout << "rss_kb " << rss << std::endl;
    return 0;
}

std::string Self() {
    char buf[4096];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    return n > 0 ? std::string(buf, static_cast<std::size_t>(n)) : std::string();
}

void BM_WindowMemoryRoomVsBare_Target48MB(benchmark::State& state) {
    std::string script = (std::filesystem::path(__FILE__).parent_path() / "window_memory.sh").string();
    long long bare = -1, room = -1;
    for (auto _ : state) {
        std::string cmd = "'" + script + "' '" + Self() + "' 1920x1080 2>/dev/null";
        FILE* p = ::popen(cmd.c_str(), "r");
        if (!p) break;
        char line[256];
        while (std::fgets(line, sizeof line, p)) {
            long long v = 0;
            if (std::sscanf(line, "bare_kb %lld", &v) == 1) bare = v;
            if (std::sscanf(line, "room_kb %lld", &v) == 1) room = v;
        }
        ::pclose(p);
    }
    if (bare <= 0 || room <= 0) {
        state.SkipWithError("could not run both windows under xvfb (is xvfb-run installed?)");
        return;
    }
    state.counters["bare_MB"] = static_cast<double>(bare) / 1024.0;
    state.counters["room_MB"] = static_cast<double>(room) / 1024.0;
    state.counters["over_bare_MB"] = static_cast<double>(room - bare) / 1024.0;
    state.counters["target_max_over_MB"] = static_cast<double>(kAllowanceKb) / 1024.0;
    if (room - bare > kAllowanceKb) state.SetLabel("ABOVE TARGET");
}
BENCHMARK(BM_WindowMemoryRoomVsBare_Target48MB)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && (std::string(argv[1]) == "--bare" || std::string(argv[1]) == "--room")) {
        int w = 0, h = 0;
        if (!ParseSize(argv[2], w, h)) return 2;
        double seconds = std::atof(argv[3]);
        return std::string(argv[1]) == "--bare" ? RunBare(w, h, seconds) : RunRoom(w, h, seconds);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
