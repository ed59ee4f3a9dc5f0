// Heap allocations in a steady District1 frame (target: 0). This program replaces the
// global operator new with a counting one; nothing else is changed.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

#include "app/platform_install.h"
#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"
#include "scenes/Scenes.h"
#include "shell/Globals.h"

namespace {
// Running total for the whole process, never reset: the benchmark takes the difference between two
// readings, so allocations made during setup don't matter.
std::atomic<long long> gAllocations{0};
}

void* operator new(std::size_t n) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so a request for 0 bytes
    // asks for 1.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    // Forwarding counts an array allocation once, in the scalar form.
    return operator new(n);
}
void operator delete(void* p) noexcept {
    // The memory came from malloc, so each replaced delete must hand it to free.
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}

using engine::World;

namespace {

void BM_District1AllocationsPerSteadyFrame_Target0(benchmark::State& state) {
    // Static, so the path is built once per process; the process id keeps simultaneous runs apart.
    static std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("kv_bench_alloc_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    engine::DataFolder::Set(folder);
    engine::app::InstallPlatform({true});
    RegisterGame();
    World::Reset();
    engine::Bindings::ResetStatics();
    engine::Prefs::ResetForTests();
    engine::Prefs::SetInt("FirstPlay", 1);
    engine::Prefs::SetInt("PolicyAgreement", 1);
    engine::Prefs::SetInt("TutorCopComplete", 1);  // the police tip seen: normal play
    engine::Prefs::SetInt("Level", 3);
    engine::Prefs::SetInt("Cash", 5000);
    for (int n = 1; n <= 5; ++n) engine::Prefs::SetInt("Pots" + std::to_string(n) + "Type1", 1);
    Globals::curDistrictNum = 1;
    World::LoadSceneNow("District1");
    // 600 frames at 1/60 s give 10 s of game time before counting, which keeps the cost of loading
    // out of the result.
    for (int i = 0; i < 600; ++i) World::Frame(1.0 / 60);
    long long frames = 0, allocations = 0;
    for (auto _ : state) {
        // Read inside the loop, so only the 100 frames below are counted, not the benchmark
        // library's own work between iterations.
        long long before = gAllocations.load();
        for (int i = 0; i < 100; ++i) World::Frame(1.0 / 60);
        allocations += gAllocations.load() - before;
        frames += 100;
    }
    // With 20 iterations of 100 frames, one stray allocation shows as 1 / 2000 = 0.0005.
    state.counters["allocations_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
    state.counters["target"] = 0;
    World::Reset();
    std::error_code ec;
    // With the error code overload, a failed removal is ignored instead of throwing.
    std::filesystem::remove_all(folder, ec);
}
BENCHMARK(BM_District1AllocationsPerSteadyFrame_Target0)->Iterations(20);

}  // namespace
