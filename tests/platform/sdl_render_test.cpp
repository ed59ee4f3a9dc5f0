#include "platform/backend/sdl/sdl_render.h"

#include <gtest/gtest.h>
#include <png.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backend/sdl/png_writer.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/media/sprite_library.h"
#include "platform/ui/draw.h"
#include "platform/ui/widget.h"
#include "shell/GameSprites.h"

using namespace engine;

namespace {

struct Px {
    int r, g, b;
};

Px At(int x, int y) {
    std::uint8_t p[4] = {};
    EXPECT_TRUE(sdl::OffscreenPixel(x, y, p));
    return {p[0], p[1], p[2]};
}

// A virtual point (y up) as an offscreen pixel row.
Px AtVirtual(float x, float y) {
    return At(static_cast<int>(x), kVirtualHeight - 1 - static_cast<int>(y));
}

bool Near(Px p, int r, int g, int b, int tol = 8) {
    return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
}

DrawCommand Fill(Rect r, Color c) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Fill;
    d.rect = r;
    d.color = c;
    return d;
}

DrawCommand Sprite(std::string name, Rect r, Color tint = {}, float fill = 1, bool flip = false) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Sprite;
    d.sprite = std::move(name);
    d.rect = r;
    d.color = tint;
    d.fill = fill;
    d.flipY = flip;
    return d;
}

DrawCommand Label(std::vector<TextRun> runs, Rect r, TextAlign align, int size = 60) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Text;
    d.runs = std::move(runs);
    d.rect = r;
    d.align = align;
    d.fontSize = size;
    return d;
}

// Columns [x0, x1) of a pixel row band in which some pixel passes `pred`.
template <class Pred>
std::vector<int> ColumnsWhere(int x0, int x1, int y0, int y1, Pred pred) {
    std::vector<int> cols;
    for (int x = x0; x < x1; ++x)
        for (int y = y0; y < y1; ++y)
            if (pred(At(x, y))) {
                cols.push_back(x);
                break;
            }
    return cols;
}

// ---- reading the PNGs back ----

struct Png {
    int w = 0, h = 0, channels = 0;
    std::vector<std::uint8_t> pixels;  // rows of w * channels bytes
};

std::uint32_t Be(const std::vector<std::uint8_t>& d, std::size_t i) {
    return (std::uint32_t(d.at(i)) << 24) | (d.at(i + 1) << 16) | (d.at(i + 2) << 8) | d.at(i + 3);
}

// Checks every chunk's CRC, then decodes the picture with libpng in its own channels.
Png ReadPng(const std::vector<std::uint8_t>& f) {
    static const std::uint8_t sig[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Png png;
    EXPECT_TRUE(f.size() > 8 && std::equal(sig, sig + 8, f.begin()));
    for (std::size_t i = 8; i + 12 <= f.size();) {
        std::uint32_t len = Be(f, i);
        std::string type(f.begin() + i + 4, f.begin() + i + 8);
        EXPECT_EQ(sdl::Crc32(&f[i + 4], len + 4), Be(f, i + 8 + len)) << type;
        i += 12 + len;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, f.data(), f.size())) {
        ADD_FAILURE() << "libpng cannot read the file: " << image.message;
        return png;
    }
    png.w = static_cast<int>(image.width);
    png.h = static_cast<int>(image.height);
    png.channels = (image.format & PNG_FORMAT_FLAG_ALPHA) ? 4 : 3;
    image.format = png.channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png.pixels.resize(PNG_IMAGE_SIZE(image));
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, png.pixels.data(), 0, nullptr)) << image.message;
    return png;
}

class SdlRender : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Clear();
        RegisterGameSprites();  // the game's pictures ("ButtonYellow", "Oven3", ...)
        list.clear = {0, 0, 0, 1};
    }
    void Render() { ASSERT_TRUE(sdl::RenderOffscreen(list)); }
    DrawList list;
};

}  // namespace

TEST_F(SdlRender, FillsLandAtTheirVirtualPixelsWithYUp) {
    list.clear = Color::FromRgba8(0x203040ff);
    list.commands.push_back(Fill({100, 100, 200, 100}, {1, 0, 0, 1}));
    list.commands.push_back(Fill({250, 150, 100, 100}, {0, 0, 1, 0.5f}));  // over the red, half see-through
    list.commands.push_back(Fill({1900, 1060, 20, 20}, {0, 1, 0, 1}));     // the top-right corner
    Render();
    EXPECT_TRUE(Near(AtVirtual(150, 120), 255, 0, 0));
    EXPECT_TRUE(Near(AtVirtual(275, 175), 128, 0, 128));
    EXPECT_TRUE(Near(AtVirtual(320, 220), 0x20 / 2, 0x30 / 2, (0x40 + 255) / 2));
    EXPECT_TRUE(Near(AtVirtual(50, 50), 0x20, 0x30, 0x40));
    EXPECT_TRUE(Near(At(1910, 5), 0, 255, 0));  // y up: high virtual y is the top row
    EXPECT_TRUE(Near(At(1910, 1075), 0x20, 0x30, 0x40));
}

TEST_F(SdlRender, BusyFramesAreDrawnWholeAcrossTheBands) {
    // A frame of few commands is drawn in one pass; a busy one in bands by several
    // threads. A tall sprite with a fill over it crosses every band border and must come
    // out the same either way.
    list.commands.push_back(Sprite("ButtonYellow", {100, 0, 200, 1080}));
    list.commands.push_back(Fill({150, 0, 50, 1080}, {1, 0, 0, 0.5f}));
    Render();
    std::vector<Px> alone;
    for (int y = 0; y < 1080; ++y) alone.push_back(At(175, y)), alone.push_back(At(250, y));
    for (int i = 0; i < 60; ++i) list.commands.push_back(Fill({400.0f + i * 20, 0, 10, 1080}, {0, 0, 1, 1}));
    Render();
    for (int y = 0; y < 1080; ++y) {
        Px a = At(175, y), b = At(250, y);
        ASSERT_TRUE(Near(a, alone[2 * y].r, alone[2 * y].g, alone[2 * y].b, 0)) << "row " << y;
        ASSERT_TRUE(Near(b, alone[2 * y + 1].r, alone[2 * y + 1].g, alone[2 * y + 1].b, 0)) << "row " << y;
        ASSERT_TRUE(Near(At(405, y), 0, 0, 255, 0)) << "row " << y;
        ASSERT_TRUE(Near(At(415, y), 0, 0, 0, 0)) << "row " << y;
    }
}

TEST_F(SdlRender, SpritesDrawTheirPictureTintedFilledAndFlipped) {
    // "ButtonYellow" is a yellow face; fill keeps the left part only.
    list.commands.push_back(Sprite("ButtonYellow", {100, 100, 400, 200}));
    list.commands.push_back(Sprite("ButtonYellow", {100, 400, 400, 200}, {1, 1, 1, 1}, 0.5f));
    list.commands.push_back(Sprite("ButtonYellow", {100, 700, 400, 200}, {0, 0, 1, 1}));  // tinted blue
    // An up arrow; flipped it points down: the tip's row swaps ends.
    list.commands.push_back(Sprite("PositiveIcon", {800, 100, 200, 200}));
    list.commands.push_back(Sprite("PositiveIcon", {1100, 100, 200, 200}, {}, 1, true));
    list.commands.push_back(Sprite("", {1400, 100, 100, 100}, {0, 1, 0, 1}));  // no picture: a plain quad
    Render();
    Px face = AtVirtual(300, 210);
    EXPECT_GT(face.r, 200);
    EXPECT_GT(face.g, 160);
    EXPECT_LT(face.b, 90);
    EXPECT_TRUE(Near(AtVirtual(200, 510), face.r, face.g, face.b, 12));
    EXPECT_TRUE(Near(AtVirtual(400, 510), 0, 0, 0));  // right of the fill line
    Px tinted = AtVirtual(300, 810);
    EXPECT_LT(tinted.r, 10);
    EXPECT_LT(tinted.g, 10);
    EXPECT_LT(tinted.b, 90);
    // The arrow head's wide base lies just above the middle; flipped, just below it.
    EXPECT_GT(AtVirtual(840, 206).g, 120);
    EXPECT_TRUE(Near(AtVirtual(840, 194), 0, 0, 0));
    EXPECT_TRUE(Near(AtVirtual(1140, 206), 0, 0, 0));
    EXPECT_GT(AtVirtual(1140, 194).g, 120);
    EXPECT_TRUE(Near(AtVirtual(1450, 150), 0, 255, 0));
}

TEST_F(SdlRender, TextKeepsColourRunsAlignmentAndLines) {
    Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, white{1, 1, 1, 1};
    // Two runs on one line: red first, then green, centred in a wide rect.
    list.commands.push_back(
        Label({{"RRRR", red, false}, {"GGGG", green, true}}, {0, 900, 1920, 100}, TextAlign::Center));
    list.commands.push_back(Label({{"Left", white, false}}, {200, 700, 1000, 100}, TextAlign::Left));
    list.commands.push_back(Label({{"Right", white, false}}, {200, 550, 1000, 100}, TextAlign::Right));
    list.commands.push_back(Label({{"one\ntwo", white, false}}, {200, 200, 600, 300}, TextAlign::Left));
    Render();
    auto isRed = [](Px p) { return p.r > 150 && p.g < 80; };
    auto isGreen = [](Px p) { return p.g > 150 && p.r < 80; };
    auto isLit = [](Px p) { return p.r > 120 && p.g > 120 && p.b > 120; };
    std::vector<int> reds = ColumnsWhere(0, 1920, 1080 - 1000, 1080 - 900, isRed);
    std::vector<int> greens = ColumnsWhere(0, 1920, 1080 - 1000, 1080 - 900, isGreen);
    ASSERT_FALSE(reds.empty());
    ASSERT_FALSE(greens.empty());
    EXPECT_LT(reds.back(), greens.front());
    EXPECT_LT(reds.front(), 960);
    EXPECT_GT(greens.back(), 960);
    EXPECT_NEAR((reds.front() + greens.back()) / 2.0, 960, 40);  // centred

    std::vector<int> left = ColumnsWhere(150, 1250, 1080 - 800, 1080 - 700, isLit);
    ASSERT_FALSE(left.empty());
    EXPECT_NEAR(left.front(), 200, 12);
    EXPECT_LT(left.back(), 400);
    std::vector<int> right = ColumnsWhere(150, 1250, 1080 - 650, 1080 - 550, isLit);
    ASSERT_FALSE(right.empty());
    EXPECT_NEAR(right.back(), 1200, 12);
    EXPECT_GT(right.front(), 1000);

    // Two lines: lit rows in two bands with a dark gap between.
    std::vector<bool> rowLit;
    for (int y = 1080 - 500; y < 1080 - 200; ++y) {
        bool lit = false;
        for (int x = 200; x < 500 && !lit; x += 2) lit = isLit(At(x, y));
        rowLit.push_back(lit);
    }
    int bands = 0;
    for (std::size_t i = 0; i < rowLit.size(); ++i)
        if (rowLit[i] && (i == 0 || !rowLit[i - 1])) ++bands;
    EXPECT_EQ(bands, 2);
}

TEST_F(SdlRender, FadingTextFadesAndSpriteCaptionsAreDrawn) {
    list.commands.push_back(
        Label({{"MMMM", {1, 1, 1, 1}, true}}, {100, 500, 800, 200}, TextAlign::Left, 150));
    Render();
    std::vector<int> cols = ColumnsWhere(100, 900, 1080 - 700, 1080 - 500, [](Px p) { return p.r > 250; });
    ASSERT_FALSE(cols.empty());
    // Half alpha on the runs: the same glyphs at about half brightness.
    list.commands[0].runs[0].color.a = 0.5f;
    Render();
    int brightest = 0;
    for (int x = 100; x < 900; x += 3)
        for (int y = 1080 - 700; y < 1080 - 500; y += 3) brightest = std::max(brightest, At(x, y).r);
    EXPECT_NEAR(brightest, 128, 10);

    // The sound button carries the word "Sound" in white on its green face.
    list.commands.clear();
    list.commands.push_back(Sprite("Sound_on", {100, 100, 400, 400}));
    Render();
    bool white = false;
    for (int x = 100; x < 500 && !white; ++x)
        for (int y = 1080 - 500; y < 1080 - 100 && !white; ++y) white = Near(At(x, y), 255, 255, 255, 20);
    EXPECT_TRUE(white);
}

TEST_F(SdlRender, PngHoldsTheFramesPixels) {
    list.clear = {0.1f, 0.2f, 0.3f, 1};
    list.commands.push_back(Fill({0, 0, 960, 540}, {1, 0.5f, 0, 1}));
    list.commands.push_back(Sprite("Cookie4", {1000, 600, 300, 300}));
    Render();
    auto path = std::filesystem::temp_directory_path() / "kv_sdl_render_test.png";
    ASSERT_TRUE(sdl::SaveOffscreenPng(path.string()));
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    Png png = ReadPng(file);
    ASSERT_EQ(png.w, 1920);
    ASSERT_EQ(png.h, 1080);
    ASSERT_EQ(png.channels, 3);
    // Flat areas shrink: far below the raw size.
    EXPECT_LT(file.size(), 1920u * 1080 * 3 / 4);
    for (auto [x, y] :
         std::vector<std::pair<int, int>>{{0, 0}, {10, 1070}, {1150, 330}, {1100, 400}, {1919, 1079}}) {
        Px p = At(x, y);
        const std::uint8_t* q = &png.pixels[(static_cast<std::size_t>(y) * 1920 + x) * 3];
        EXPECT_EQ(p.r, q[0]) << x << "," << y;
        EXPECT_EQ(p.g, q[1]) << x << "," << y;
        EXPECT_EQ(p.b, q[2]) << x << "," << y;
    }
    // An RGBA picture round trip, with a long run and a row that changes at every byte.
    std::vector<std::uint8_t> rgba(7 * 3 * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = i < 28 ? 9 : static_cast<std::uint8_t>(i * 37);
    Png small = ReadPng(sdl::EncodePng(7, 3, 4, rgba.data(), 28));
    EXPECT_EQ(small.channels, 4);
    EXPECT_EQ(small.pixels, rgba);
    EXPECT_TRUE(sdl::EncodePng(0, 3, 4, rgba.data(), 28).empty());
}

TEST(SdlLetterbox, CanvasFitsTheWindowAndPointsMapBack) {
    sdl::Letterbox wide = sdl::Letterbox::For(1280, 720);
    EXPECT_FLOAT_EQ(wide.scale, 1280.0f / 1920);
    EXPECT_FLOAT_EQ(wide.offsetX, 0);
    EXPECT_FLOAT_EQ(wide.offsetY, 0);
    // A square window: bars above and below.
    sdl::Letterbox square = sdl::Letterbox::For(1000, 1000);
    EXPECT_FLOAT_EQ(square.offsetY, (1000 - 1080 * (1000.0f / 1920)) / 2);
    SDL_Rect canvas = square.Canvas();
    EXPECT_EQ(canvas.x, 0);
    EXPECT_EQ(canvas.w, 1000);
    EXPECT_NEAR(canvas.y, square.offsetY, 1);
    // The window's top-left of the canvas is virtual (0, 1080); its centre is the centre.
    Vec2 tl = square.ToVirtual(0, square.offsetY);
    EXPECT_NEAR(tl.x, 0, 1e-3);
    EXPECT_NEAR(tl.y, 1080, 1e-3);
    Vec2 c = square.ToVirtual(500, 500);
    EXPECT_NEAR(c.x, 960, 1e-2);
    EXPECT_NEAR(c.y, 540, 1e-2);
    // Rects that touch in the canvas touch on screen.
    sdl::Letterbox odd = sdl::Letterbox::For(1366, 768);
    SDL_Rect a = odd.ToOutput({0, 0, 333.3f, 10}), b = odd.ToOutput({333.3f, 0, 333.3f, 10});
    EXPECT_EQ(a.x + a.w, b.x);
}

TEST(SdlScreenshot, HeadlessScreenshotDrawsTheWorldsWidgets) {
    RegisterGameSprites();
    World::Reset();
    SetDrawWanted(false);
    Object* o = World::CreateObject("Knock", nullptr, Layer::UI);
    auto* s = o->AddComponent<UISprite>();
    s->spriteName = "ButtonYellow";
    s->width = 400;
    s->height = 200;
    World::Frame(1.0 / 60);
    EXPECT_TRUE(CurrentDrawList().commands.empty());  // headless frames draw nothing
    auto path = std::filesystem::temp_directory_path() / "kv_sdl_screenshot_test.png";
    ASSERT_TRUE(sdl::RenderToPng(path.string()));
    EXPECT_TRUE(std::filesystem::exists(path));
    std::filesystem::remove(path);
    int yellow = 0;
    for (int y = 0; y < kVirtualHeight; y += 4)
        for (int x = 0; x < kVirtualWidth; x += 4) {
            Px p = At(x, y);
            if (p.r > 200 && p.g > 160 && p.b < 90) ++yellow;
        }
    EXPECT_GT(yellow, 1000);  // about 400 x 200 / 16 sampled pixels
    World::Reset();
}

namespace {
// A renderer on a canvas of its own, so that its caches can be asked about.
struct OwnCanvas {
    OwnCanvas() { RegisterGameSprites(); }
    std::vector<std::uint32_t> px = std::vector<std::uint32_t>(std::size_t(kVirtualWidth) * kVirtualHeight);
    sdl::Renderer r{px.data(), kVirtualWidth, kVirtualHeight, kVirtualWidth};
    std::uint32_t At(int x, int y) const { return px[static_cast<std::size_t>(y) * kVirtualWidth + x]; }
};
}  // namespace

TEST(SdlRenderCache, LargePicturesDrawInTilesExactlyAsTheWholePicture) {
    // 900 x 1000 is tiled; the same look rasterised whole, over black, gives the same pixels.
    RegisterGameSprites();
    const int w = 900, h = 1000, left = 100, top = kVirtualHeight - h;
    std::vector<std::uint8_t> whole;
    RasterizeLook(CachedLook("ButtonYellow"), w, h, whole);
    for (bool flip : {false, true}) {
        for (float fill : {1.0f, 0.55f}) {
            OwnCanvas canvas;
            DrawList list;
            list.clear = {0, 0, 0, 1};
            list.commands.push_back(
                Sprite("ButtonYellow", {static_cast<float>(left), 0, w, h}, {}, fill, flip));
            canvas.r.Draw(list);
            const int cut = static_cast<int>(std::lround(w * fill));
            for (int y = 0; y < h; y += 7)
                for (int x = 0; x < w; x += 5) {
                    int row = flip ? h - 1 - y : y;
                    const std::uint8_t* s = &whole[(static_cast<std::size_t>(row) * w + x) * 4];
                    std::uint32_t got = canvas.At(left + x, top + y);
                    int expectR = x < cut ? (s[0] * s[3] + 127) / 255 : 0;
                    ASSERT_NEAR(static_cast<int>((got >> 16) & 0xff), expectR, 2)
                        << "x " << x << " y " << y << " flip " << flip << " fill " << fill;
                }
        }
    }
}

TEST(SdlRenderCache, AWidgetThatChangesSizeKeepsAFewSizesAndTheBudgetHolds) {
    OwnCanvas canvas;
    DrawList list;
    // A growing picture, as an intro tween draws it: one size a frame.
    for (int i = 0; i < 40; ++i) {
        list.commands = {Sprite("ButtonYellow", {100, 100, 60.0f + 2 * i, 40.0f + i})};
        canvas.r.Draw(list);
    }
    EXPECT_LE(canvas.r.CachedSizes("ButtonYellow"), sdl::Renderer::kSizesPerPicture);
    // Many large pictures, one new a frame: the kept bytes stay within the budget (plus
    // what one frame draws).
    for (int i = 0; i < 16; ++i) {
        list.commands = {Sprite("Panel" + std::to_string(i), {0, 0, 900, 900})};
        canvas.r.Draw(list);
    }
    EXPECT_LE(canvas.r.CachedBytes(), sdl::Renderer::kCacheBytes + (std::size_t(4) << 20));
    EXPECT_EQ(canvas.r.CachedSizes("Panel15"), 1u);
}

TEST(SdlRenderCache, PicturesNotDrawnForAWhileGoOnceHalfTheBudgetIsHeld) {
    OwnCanvas canvas;
    DrawList list;
    // Large pictures drawn once each, as a scene's first frame draws what it then hides.
    for (int i = 0; i < 6; ++i)
        list.commands.push_back(Sprite("Panel" + std::to_string(i), {0, 0, 900, 900}));
    canvas.r.Draw(list);
    ASSERT_GT(canvas.r.CachedBytes(), sdl::Renderer::kCacheBytes / 2);
    list.commands = {Sprite("ButtonYellow", {100, 100, 200, 80})};
    for (std::uint64_t i = 0; i < sdl::Renderer::kKeepFrames; ++i) canvas.r.Draw(list);
    EXPECT_EQ(canvas.r.CachedSizes("Panel0"), 1u) << "kept while recently drawn";
    canvas.r.Draw(list);
    canvas.r.Draw(list);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(canvas.r.CachedSizes("Panel" + std::to_string(i)), 0u) << i;
    EXPECT_EQ(canvas.r.CachedSizes("ButtonYellow"), 1u);
    // Below half the budget, a picture not drawn for as long stays.
    list.commands = {Sprite("ButtonGrey", {300, 100, 200, 80})};
    for (std::uint64_t i = 0; i < 2 * sdl::Renderer::kKeepFrames; ++i) canvas.r.Draw(list);
    EXPECT_EQ(canvas.r.CachedSizes("ButtonYellow"), 1u);
}

TEST(SdlRenderCache, ANewSceneKeepsOnlyWhatItDraws) {
    World::Reset();
    World::RegisterScene("TestRenderA", [] {});
    World::RegisterScene("TestRenderB", [] {});
    OwnCanvas canvas;
    DrawList list;
    World::LoadSceneNow("TestRenderA");
    list.commands = {Sprite("ButtonYellow", {0, 0, 200, 100}), Sprite("ButtonGrey", {300, 0, 200, 100})};
    canvas.r.Draw(list);
    World::LoadSceneNow("TestRenderB");
    list.commands = {Sprite("ButtonGrey", {300, 0, 200, 100})};
    canvas.r.Draw(list);  // the new scene's first frame
    canvas.r.Draw(list);
    EXPECT_EQ(canvas.r.CachedSizes("ButtonYellow"), 0u);
    EXPECT_EQ(canvas.r.CachedSizes("ButtonGrey"), 1u);
    World::Reset();
}

namespace {
// The window's path (textures, large pictures at half size) through SDL's software renderer
// into a surface of the canvas's size.
struct SoftWindow {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, kVirtualWidth, kVirtualHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* soft = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    std::size_t cachedBytes = 0;
    ~SoftWindow() {
        if (soft) SDL_DestroyRenderer(soft);
        if (surface) SDL_FreeSurface(surface);
    }
    bool Draw(const DrawList& list) {
        if (!soft) return false;
        sdl::Renderer window(soft);
        window.Draw(list, kVirtualWidth, kVirtualHeight);
        SDL_RenderPresent(soft);
        cachedBytes = window.CachedBytes();
        return true;
    }
    std::uint32_t At(int x, int y) const {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface->pixels) +
                                                      y * surface->pitch)[x];
    }
};

int ChannelDiff(std::uint32_t a, std::uint32_t b, int shift) {
    return std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff));
}
}  // namespace

TEST(SdlRenderCache, TheWindowDrawsLargePicturesWhereThePixelBufferDoes) {
    RegisterGameSprites();
    DrawList list;
    list.clear = {0, 0, 0, 1};
    list.commands.push_back(Sprite("ButtonYellow", {100, 40, 900, 1000}));
    SoftWindow window;
    ASSERT_TRUE(window.Draw(list));
    OwnCanvas canvas;
    canvas.r.Draw(list);
    int far = 0, checked = 0;
    for (int y = 0; y < kVirtualHeight; y += 9)
        for (int x = 0; x < 1100; x += 7) {
            std::uint32_t a = window.At(x, y), b = canvas.At(x, y);
            ++checked;
            // Only along the picture's edges, softened by the stretch.
            if (ChannelDiff(a, b, 16) + ChannelDiff(a, b, 8) > 60) ++far;
        }
    EXPECT_LT(far, checked / 50) << far << " of " << checked << " samples differ";
}

TEST(SdlRenderCache, TheWindowDrawsAPictureOfOneColourAsAFill) {
    // A large panel whose inside tiles are all one colour keeps textures only for the
    // tiles along its edges, and looks as it does drawn as textures throughout.
    RegisterGameSprites();
    DrawList list;
    list.clear = {0.2f, 0.3f, 0.4f, 1};
    const Color tint{1, 0.8f, 0.6f, 0.9f};
    list.commands.push_back(Sprite("DarkPanel", {40, 40, 1800, 1000}, tint));
    SoftWindow window;
    ASSERT_TRUE(window.Draw(list));
    // At half size the panel is 900 x 500 in 4 x 2 tiles of 256: all textures would be
    // 900 * 500 * 4 bytes.
    EXPECT_LT(window.cachedBytes, std::size_t(900) * 500 * 4 * 3 / 4);
    OwnCanvas canvas;
    canvas.r.Draw(list);
    int far = 0, checked = 0;
    for (int y = 60; y < kVirtualHeight - 60; y += 11)
        for (int x = 60; x < kVirtualWidth - 60; x += 13) {
            std::uint32_t a = window.At(x, y), b = canvas.At(x, y);
            ++checked;
            if (std::max({ChannelDiff(a, b, 16), ChannelDiff(a, b, 8), ChannelDiff(a, b, 0)}) > 6) ++far;
        }
    EXPECT_LT(far, checked / 50) << far << " of " << checked << " samples differ";
}
