// What the UI costs a frame: building the draw list of N widgets (sprites and labels with
// markup, under a panel, in a UI root) against the same frame with nothing to draw, and a
// frame of the same world when no renderer wants a picture (headless runs).
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/world.h"
#include "platform/ui/ui.h"

namespace {

void Populate(int widgets) {
    engine::InstallUi();
    engine::World::Reset();
    engine::UIRoot* root = engine::MakeUiRoot();
    engine::Object* menu = engine::World::CreateObject("Menu", root->gameObject());
    menu->AddComponent<engine::UIPanel>()->depth = 1;
    for (int i = 0; i < widgets; ++i) {
        engine::Vec2 at{static_cast<float>(i % 20 * 90 - 900), static_cast<float>(i / 20 % 12 * 85 - 500)};
        std::string name = "W" + std::to_string(i);
        if (i % 2)
            engine::MakeLabel(menu, name, "[F1FF00]+" + std::to_string(i) + "[-] units", at, {80, 30}, 20,
                              i % 7);
        else
            engine::MakeSprite(menu, name, "IconSeed1", at, {80, 80}, i % 7);
    }
    engine::World::Frame(1.0 / 60);
}

void BM_BuildDrawList(benchmark::State& state) {
    Populate(static_cast<int>(state.range(0)));
    engine::DrawList list;
    for (auto _ : state) {
        engine::BuildDrawList(list);
        benchmark::DoNotOptimize(list.commands.data());
    }
    state.counters["commands"] = static_cast<double>(list.commands.size());
    engine::World::Reset();
}
BENCHMARK(BM_BuildDrawList)->Arg(0)->Arg(500);

// A whole frame: with a renderer wanting frames (the draw list built) and without.
void BM_Frame(benchmark::State& state) {
    Populate(500);
    engine::SetDrawWanted(state.range(0) != 0);
    for (auto _ : state) engine::World::Frame(1.0 / 60);
    engine::SetDrawWanted(false);
    engine::World::Reset();
}
BENCHMARK(BM_Frame)->Arg(0)->Arg(1);

}  // namespace
