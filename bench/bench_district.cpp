// The costs a player of a district room feels, each against a baseline of the same run and
// with its target in the output:
//  - a District1 fixed step against an empty world's (target: at most 6 times as long),
//  - a District1 hour headless, as game seconds per wall second (target: 25,000 or more),
//  - a District1 frame rendered offscreen at 1920x1080 against clearing one (target: 2 ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "app/platform_install.h"
#include "bench_support.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/media/draw_list.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"
#include "platform/ui/draw.h"
#include "scenes/Scenes.h"
#include "shell/Globals.h"

using engine::World;
using Clock = std::chrono::steady_clock;

namespace {

void Prepare() {
    bench::PrepareGame("kv_bench_district_");
}

// A continued game at level 3 in District1 with every pot slot owned, past its loading screen.
void EnterDistrict1() {
    Prepare();
    engine::Prefs::SetInt("FirstPlay", 1);
    engine::Prefs::SetInt("PolicyAgreement", 1);
    engine::Prefs::SetInt("Level", 3);
    engine::Prefs::SetInt("Cash", 5000);
    for (int n = 1; n <= 5; ++n) engine::Prefs::SetInt("Pots" + std::to_string(n) + "Type1", 1);
    Globals::curDistrictNum = 1;
    World::LoadSceneNow("District1");
    for (int i = 0; i < 300; ++i) World::Frame(0.02);
}

// Seconds per frame of `frames` frames of one fixed step each.
double SecondsPerStep(int frames) {
    auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) World::Frame(0.02);
    return std::chrono::duration<double>(Clock::now() - t0).count() / frames;
}

// The machine's speed can change from one moment to the next (other work on it, its clock),
// so each round measures the room and then, a moment later, the empty world, and takes
// their ratio; the figures shown are the medians of the rounds. A run of 1,000 steps is 20
// game seconds, longer than any periodic check of the room.
void BM_District1StepVsEmpty_Target6x(benchmark::State& state) {
    constexpr int kSteps = 1000;
    std::vector<double> rooms, empties, ratios;
    for (auto _ : state) {
        EnterDistrict1();
        SecondsPerStep(200);
        const double room = SecondsPerStep(kSteps);
        Prepare();
        World::LoadSceneNow("BenchEmpty");
        World::RunToFixedStep();
        SecondsPerStep(200);
        const double empty = SecondsPerStep(kSteps);
        rooms.push_back(room);
        empties.push_back(empty);
        ratios.push_back(room / empty);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const double ratio = median(ratios);
    state.counters["empty_us"] = median(empties) * 1e6;
    state.counters["room_us"] = median(rooms) * 1e6;
    state.counters["ratio"] = ratio;
    state.counters["target_max"] = 6;
    if (ratio > 6) state.SetLabel("ABOVE TARGET");
}
BENCHMARK(BM_District1StepVsEmpty_Target6x)->Unit(benchmark::kMillisecond)->Iterations(10);

// An hour of play at 60 frames a second, headless.
void BM_District1Hour_Target25000xRealTime(benchmark::State& state) {
    double speed = 0;
    for (auto _ : state) {
        EnterDistrict1();
        constexpr int kFrames = 3600 * 60;
        auto t0 = Clock::now();
        for (int i = 0; i < kFrames; ++i) World::Frame(1.0 / 60);
        double wall = std::chrono::duration<double>(Clock::now() - t0).count();
        speed = 3600.0 / wall;
    }
    state.counters["x_real_time"] = speed;
    state.counters["target_min"] = 25000;
    if (speed < 25000) state.SetLabel("BELOW TARGET");
}
BENCHMARK(BM_District1Hour_Target25000xRealTime)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ClearFrame1920x1080(benchmark::State& state) {
    engine::DrawList empty;
    if (!engine::sdl::RenderOffscreen(empty)) state.SkipWithError("no font");
    for (auto _ : state) benchmark::DoNotOptimize(engine::sdl::RenderOffscreen(empty));
}
BENCHMARK(BM_ClearFrame1920x1080)->Unit(benchmark::kMillisecond);

// The room's own draw list, as the window draws it every frame (caches warm).
void BM_District1Frame1920x1080_Target2ms(benchmark::State& state) {
    EnterDistrict1();
    engine::DrawList list;
    engine::BuildDrawList(list);
    if (!engine::sdl::RenderOffscreen(list)) state.SkipWithError("no font");
    for (auto _ : state) benchmark::DoNotOptimize(engine::sdl::RenderOffscreen(list));
    state.counters["commands"] = static_cast<double>(list.commands.size());
    state.counters["target_max_ms"] = 2;
}
BENCHMARK(BM_District1Frame1920x1080_Target2ms)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
