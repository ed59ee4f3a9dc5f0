// Drawing a frame offscreen at 1920x1080 with the software renderer: a busy screen of 500
// widgets (sprites with captions, and labels) against the baseline of clearing an empty
// frame. Textures are cached after the first frame, as in play.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/media/draw_list.h"
#include "shell/GameSprites.h"

namespace {

using namespace engine;

// Builds the same list on every run: even indexes become sprites and odd ones labels, so 500
// widgets give 250 of each.
DrawList BusyFrame(int widgets) {
    RegisterGameSprites();
    static const char* kSprites[] = {
        "PotPlastic1",  "PotCeramic1", "Lamp2",       "Ventilator3", "Oven1",    "Cookie4",       "IconSeed2",
        "ButtonYellow", "ButtonGrey",  "water",       "Power1",      "person31", "LockSprite",    "Gasbag2",
        "ShopPanel",    "Sound_on",    "LicenseIcon", "Chocolate3",  "SD3",      "ProgressSlider"};
    DrawList list;
    for (int i = 0; i < widgets; ++i) {
        // The strides scatter the widgets with overlaps, and the limits keep sprites inside the
        // frame: at most 1799 + 110 = 1909 across and 999 + 80 = 1079 down.
        float x = static_cast<float>((i * 97) % 1800);
        float y = static_cast<float>((i * 61) % 1000);
        DrawCommand d;
        if (i % 2 == 0) {
            d.kind = DrawCommand::Kind::Sprite;
            // Halving i first reaches all 20 names, since i is even here; i = 42 picks index 1.
            d.sprite = kSprites[(i / 2) % 20];
            d.rect = {x, y, 110, 80};
            // Every fifth sprite is partly filled.
            d.fill = (i % 10 == 0) ? 0.6f : 1.0f;
        } else {
            d.kind = DrawCommand::Kind::Text;
            Color gold{1, 0.92f, 0.02f, 1};
            // Two differently coloured runs per label: i = 15 gives "Cash 195" and " x1".
            d.runs = {{"Cash " + std::to_string(i * 13), {1, 1, 1, 1}, false},
                      {" x" + std::to_string(i % 7), gold, true}};
            d.rect = {x, y, 220, 36};
            d.fontSize = 26;
            d.align = TextAlign::Left;
        }
        list.commands.push_back(std::move(d));
    }
    return list;
}

void BM_ClearEmptyFrame(benchmark::State& state) {
    DrawList empty;
    // One untimed call checks that drawing works and keeps first-call setup out of the figures.
    if (!sdl::RenderOffscreen(empty)) state.SkipWithError("no font");
    for (auto _ : state) benchmark::DoNotOptimize(sdl::RenderOffscreen(empty));
}
BENCHMARK(BM_ClearEmptyFrame)->Unit(benchmark::kMillisecond);

void BM_Frame500Widgets(benchmark::State& state) {
    DrawList list = BusyFrame(500);
    if (!sdl::RenderOffscreen(list)) state.SkipWithError("no font");  // fills the caches
    for (auto _ : state) benchmark::DoNotOptimize(sdl::RenderOffscreen(list));
    // Reports widgets per second; the 500 must match the count given to BusyFrame.
    state.SetItemsProcessed(state.iterations() * 500);
}
// Wall-clock time also covers work done on other threads, which the main thread's CPU time would
// miss.
BENCHMARK(BM_Frame500Widgets)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
