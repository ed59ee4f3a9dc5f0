#include "platform/backend/sdl/sdl_render.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/backend/sdl/png_writer.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/draw.h"
#include "platform/ui/widget.h"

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

// ---- a reader for the PNGs the writer makes (fixed Huffman and stored blocks) ----

struct BitReader {
    const std::vector<std::uint8_t>& d;
    std::size_t pos = 0;
    int bit = 0;
    unsigned Bit() {
        if (pos >= d.size()) throw std::runtime_error("deflate data ends early");
        unsigned b = (d[pos] >> bit) & 1u;
        if (++bit == 8) bit = 0, ++pos;
        return b;
    }
    unsigned Bits(int n) {
        unsigned v = 0;
        for (int i = 0; i < n; ++i) v |= Bit() << i;
        return v;
    }
};

std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& z) {
    static const int lenBase[] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int lenExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                   2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static const int distBase[] = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                   33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                   1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static const int distExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    EXPECT_EQ((z.at(0) * 256 + z.at(1)) % 31, 0);
    std::vector<std::uint8_t> body(z.begin() + 2, z.end() - 4);
    BitReader br{body};
    std::vector<std::uint8_t> out;
    bool last = false;
    while (!last) {
        last = br.Bits(1);
        unsigned type = br.Bits(2);
        if (type == 0) {
            if (br.bit) br.bit = 0, ++br.pos;
            unsigned len = body.at(br.pos) | (body.at(br.pos + 1) << 8);
            br.pos += 4;
            out.insert(out.end(), body.begin() + br.pos, body.begin() + br.pos + len);
            br.pos += len;
            continue;
        }
        if (type != 1) throw std::runtime_error("unexpected block type");
        while (true) {
            unsigned code = 0;
            int sym = -1;
            for (int n = 1; n <= 9 && sym < 0; ++n) {
                code = (code << 1) | br.Bit();
                if (n == 7 && code <= 0x17) sym = 256 + code;
                if (n == 8 && code >= 0x30 && code <= 0xbf) sym = code - 0x30;
                if (n == 8 && code >= 0xc0 && code <= 0xc7) sym = 280 + code - 0xc0;
                if (n == 9 && code >= 0x190) sym = 144 + code - 0x190;
            }
            if (sym < 256) {
                out.push_back(static_cast<std::uint8_t>(sym));
                continue;
            }
            if (sym == 256) break;
            int li = sym - 257;
            int len = lenBase[li] + static_cast<int>(br.Bits(lenExtra[li]));
            unsigned dcode = 0;
            for (int n = 0; n < 5; ++n) dcode = (dcode << 1) | br.Bit();
            int dist = distBase[dcode] + static_cast<int>(br.Bits(distExtra[dcode]));
            for (int i = 0; i < len; ++i) out.push_back(out.at(out.size() - dist));
        }
    }
    std::uint32_t a = 1, b = 0;
    for (auto c : out) a = (a + c) % 65521, b = (b + a) % 65521;
    std::size_t n = z.size();
    std::uint32_t adler = (std::uint32_t(z[n - 4]) << 24) | (z[n - 3] << 16) | (z[n - 2] << 8) | z[n - 1];
    EXPECT_EQ(adler, (b << 16) | a);
    return out;
}

struct Png {
    int w = 0, h = 0, channels = 0;
    std::vector<std::uint8_t> pixels;  // unfiltered rows
};

std::uint32_t Be(const std::vector<std::uint8_t>& d, std::size_t i) {
    return (std::uint32_t(d.at(i)) << 24) | (d.at(i + 1) << 16) | (d.at(i + 2) << 8) | d.at(i + 3);
}

Png ReadPng(const std::vector<std::uint8_t>& f) {
    static const std::uint8_t sig[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    Png png;
    EXPECT_TRUE(f.size() > 8 && std::equal(sig, sig + 8, f.begin()));
    std::vector<std::uint8_t> idat;
    for (std::size_t i = 8; i + 12 <= f.size();) {
        std::uint32_t len = Be(f, i);
        std::string type(f.begin() + i + 4, f.begin() + i + 8);
        EXPECT_EQ(sdl::Crc32(&f[i + 4], len + 4), Be(f, i + 8 + len)) << type;
        if (type == "IHDR") {
            png.w = static_cast<int>(Be(f, i + 8));
            png.h = static_cast<int>(Be(f, i + 12));
            png.channels = f[i + 17] == 6 ? 4 : 3;
        }
        if (type == "IDAT") idat.insert(idat.end(), f.begin() + i + 8, f.begin() + i + 8 + len);
        i += 12 + len;
    }
    std::vector<std::uint8_t> raw = Inflate(idat);
    std::size_t row = static_cast<std::size_t>(png.w) * png.channels;
    EXPECT_EQ(raw.size(), (row + 1) * png.h);
    png.pixels.resize(row * png.h);
    for (int y = 0; y < png.h; ++y) {
        std::uint8_t filter = raw[y * (row + 1)];
        const std::uint8_t* in = &raw[y * (row + 1) + 1];
        std::uint8_t* out = &png.pixels[y * row];
        for (std::size_t x = 0; x < row; ++x) {
            std::uint8_t left = x >= static_cast<std::size_t>(png.channels) ? out[x - png.channels] : 0;
            out[x] = static_cast<std::uint8_t>(in[x] + (filter == 1 ? left : 0));
        }
        EXPECT_LE(filter, 1);
    }
    return png;
}

class SdlRender : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Clear();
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

    // "Oven3" carries the caption "Oven 3" in white on its body.
    list.commands.clear();
    list.commands.push_back(Sprite("Oven3", {100, 100, 400, 400}));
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
