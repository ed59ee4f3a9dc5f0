// What players feel of the game itself: the fixed step of a full district room, loading a
// district, and the way from program start to the city map; each beside a baseline of
// the same run (an empty world's step, an empty scene's load).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/platform_install.h"
#include "bench_support.h"
#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"
#include "scenes/Scenes.h"
#include "shell/Globals.h"

using engine::World;

namespace {

// The rooms write their XML files here; removed when the program ends.
void Prepare() {
    bench::PrepareGame("kv_bench_game_");
}

// A continued game at level 3 in District1, with every pot slot owned.
void ContinuedRoom() {
    engine::Prefs::SetInt("FirstPlay", 1);
    engine::Prefs::SetInt("PolicyAgreement", 1);
    engine::Prefs::SetInt("Level", 3);
    engine::Prefs::SetInt("Cash", 5000);
    for (int n = 1; n <= 5; ++n) engine::Prefs::SetInt("Pots" + std::to_string(n) + "Type1", 1);
    Globals::curDistrictNum = 1;
}

void BM_FixedStepEmptyWorld(benchmark::State& state) {
    Prepare();
    World::LoadSceneNow("BenchEmpty");
    World::RunToFixedStep();
    for (auto _ : state) World::Frame(0.02);
}
BENCHMARK(BM_FixedStepEmptyWorld);

// One frame of one fixed step in District1, after its loading screen has gone.
void BM_FixedStepDistrict1(benchmark::State& state) {
    Prepare();
    ContinuedRoom();
    World::LoadSceneNow("District1");
    for (int i = 0; i < 300; ++i) World::Frame(0.02);
    for (auto _ : state) World::Frame(0.02);
    state.counters["objects"] = static_cast<double>(World::Objects().size());
}
BENCHMARK(BM_FixedStepDistrict1);

void BM_LoadEmptyScene(benchmark::State& state) {
    Prepare();
    for (auto _ : state) {
        World::LoadSceneNow("BenchEmpty");
        World::RunToFixedStep();
    }
}
BENCHMARK(BM_LoadEmptyScene)->Unit(benchmark::kMicrosecond);

// Building District1 and running it to its first fixed step (saves and room start included).
void BM_LoadDistrict1(benchmark::State& state) {
    Prepare();
    ContinuedRoom();
    for (auto _ : state) {
        World::LoadSceneNow("District1");
        World::RunToFixedStep();
    }
}
BENCHMARK(BM_LoadDistrict1)->Unit(benchmark::kMicrosecond);

// From an empty world to the city map, through the loader (consent already given).
void BM_StartToMap(benchmark::State& state) {
    for (auto _ : state) {
        Prepare();
        engine::Prefs::SetInt("PolicyAgreement", 1);
        World::LoadSceneNow("Loader");
        int frames = 0;
        while (World::ActiveSceneName() != "Map" && frames < 2000) {
            World::Frame(1.0 / 60);
            ++frames;
        }
        if (World::ActiveSceneName() != "Map") state.SkipWithError("the loader never reached the map");
        state.counters["frames"] = frames;
    }
}
BENCHMARK(BM_StartToMap)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
