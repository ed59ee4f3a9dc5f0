#pragma once
// Draws a DrawList, letterboxing the 1920x1080 canvas into the output: on a window through
// an SDL renderer (textures, usually on the GPU), or into a pixel buffer with our own
// compositor (offscreen screenshots, tests, benchmarks), which skips the transparent parts
// of every picture and copies the opaque ones whole, in bands of equal work on a pool of
// threads kept for the run. Both draw the same pictures: sprite looks and texts are turned
// into images at the size they are seen and kept while they are drawn, so a frame of
// hundreds of widgets costs copies only. A picture larger than kTileFrom on a side is made
// in tiles, only those in view. The kept images are bounded by bytes (the least recently
// drawn go first), hold a few sizes per picture at most (a growing or shrinking widget
// does not leave every size behind), and what a new scene does not draw goes after its
// first frame.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/media/draw_list.h"

namespace engine {
struct SpriteLook;
}

namespace engine::sdl {

// The canvas placed in an output of w x h pixels: scale and offset of its top-left corner.
struct Letterbox {
    float scale = 1;
    float offsetX = 0, offsetY = 0;
    static Letterbox For(int outputW, int outputH);
    // Output pixel -> virtual pixel (y up).
    Vec2 ToVirtual(float px, float py) const;
    SDL_Rect ToOutput(const Rect& r) const;
    SDL_Rect Canvas() const;
};

class Fonts {
public:
    Fonts() = default;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();
    // Opens (and keeps) the font at a pixel size; null when no font file exists.
    TTF_Font* Get(int pixelSize, bool bold);
    // Closes the fonts not asked for since `frame` once more than `keep` are open.
    void Trim(std::size_t keep, std::uint64_t frame);
    void SetFrame(std::uint64_t frame) { frame_ = frame; }
    std::size_t Open() const { return open_.size(); }

private:
    struct Face {
        TTF_Font* font = nullptr;
        std::uint64_t lastUsed = 0;
    };
    std::map<std::pair<int, bool>, Face> open_;
    std::uint64_t frame_ = 0;
};

// A picture ready to draw: premultiplied ARGB pixels, and per row the spans that are not
// transparent (opaque ones are copied, the rest blended).
struct Image {
    struct Span {
        std::uint16_t x = 0, length = 0;
        bool opaque = false;
    };
    int w = 0, h = 0;
    std::vector<std::uint32_t> pixels;
    std::vector<Span> spans;
    std::vector<std::uint32_t> rowStart;  // h + 1 entries into spans
    SDL_Texture* texture = nullptr;       // made on first use when drawing to a window
    // In a window, a picture of one colour (the inside of a large panel, most often) is
    // drawn as a filled rectangle and keeps no texture: straight-alpha ARGB.
    bool solid = false;
    std::uint32_t solidArgb = 0;
    std::uint64_t lastUsed = 0;
    // The picture it belongs to and the size it was made for (the tiles of one picture at
    // one size share both).
    std::string group;
    int sizeW = 0, sizeH = 0;
    // From straight-alpha ARGB rows.
    void Build(const std::uint32_t* argb, int width, int height, int pitchPixels);
    // Memory held: pixels, spans and the texture.
    std::size_t Bytes() const;
};

// Premultiplied "over" of an image (a part of it, possibly stretched, flipped vertically,
// tinted) onto ARGB pixels, clipped to `clip`.
void Composite(std::uint32_t* dst, int dstPitchPixels, const SDL_Rect& clip, const Image& img,
               const SDL_Rect& src, const SDL_Rect& out, Color tint, bool flipY);
void FillRect(std::uint32_t* dst, int dstPitchPixels, const SDL_Rect& clip, const SDL_Rect& r, Color c);

class Renderer {
public:
    // Draws through a window's renderer.
    explicit Renderer(SDL_Renderer* r) : r_(r) {}
    // Draws into ARGB8888 pixels (opaque results).
    Renderer(std::uint32_t* pixels, int width, int height, int pitchPixels)
        : px_(pixels), pw_(width), ph_(height), pitch_(pitchPixels) {}
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // outputW x outputH: the window's drawable size (ignored for pixel buffers).
    void Draw(const DrawList& list, int outputW = 0, int outputH = 0);
    std::size_t CachedImages() const { return text_.size() + sprites_.size(); }
    std::size_t CachedBytes() const;
    // Sizes of one sprite name kept at once.
    std::size_t CachedSizes(std::string_view sprite) const;
    std::size_t OpenFonts() const { return fonts_.Open(); }

    static constexpr int kTileFrom = 512;  // pictures larger than this on a side are tiled
    static constexpr int kTile = 256;
    static constexpr std::size_t kCacheBytes = std::size_t(16) << 20;
    // Pictures not drawn for this many frames go once the cache holds half its budget or
    // many entries.
    static constexpr std::uint64_t kKeepFrames = 120;
    static constexpr std::size_t kSizesPerPicture = 3;
    static constexpr std::size_t kFontsKept = 4;

private:
    void Fill(const SDL_Rect& r, Color c);
    void Store(Image& img, const std::uint32_t* argb, int w, int h, int pitchPixels);
    void Put(Image& img, const SDL_Rect& src, const SDL_Rect& out, Color tint, bool flipY);
    void DrawSprite(const DrawCommand& c, const SDL_Rect& dst);
    void DrawText(const DrawCommand& c, const SDL_Rect& dst, float scale);
    Image* SpriteImage(const std::string& name, int w, int h);
    // Tile (tx, ty) of the picture at w x h (the last column and row may be smaller).
    Image* SpriteTile(const std::string& name, int w, int h, int tx, int ty);
    void DrawTiled(const DrawCommand& c, const SDL_Rect& dst, float fill);
    Image& NewEntry(std::unordered_map<std::string, Image>& cache, const std::string& group, int w, int h);
    void Caption(const SpriteLook& look, int w, int h, int x0, int y0, std::uint32_t* argb, int tw, int th);
    Image* TextImage(const DrawCommand& c, int pixelSize);
    SDL_Surface* RenderText(const DrawCommand& c, int pixelSize);
    void Evict();
    void Erase(std::unordered_map<std::string, Image>& cache,
               std::unordered_map<std::string, Image>::iterator it);
    void RunOps();

    // Pixel-buffer drawing is recorded first, then run over the buffer.
    struct Op {
        const Image* img;  // null: a fill
        SDL_Rect src, out;
        Color color;
        bool flipY;
        SDL_Rect clip;
    };
    std::vector<Op> ops_;
    SDL_Renderer* r_ = nullptr;
    std::uint32_t* px_ = nullptr;
    int pw_ = 0, ph_ = 0, pitch_ = 0;
    SDL_Rect clip_{};
    Fonts fonts_;
    std::unordered_map<std::string, Image> text_;
    std::unordered_map<std::string, Image> sprites_;
    std::string key_;
    std::uint64_t frame_ = 0;
    std::string scene_;             // the scene last drawn
    std::uint64_t sceneFrame_ = 0;  // the first frame drawn in it
    bool sceneDrop_ = false;        // drop what it did not draw after that frame
    std::size_t freed_ = 0;         // bytes of pictures dropped since the pages last went back
    std::size_t freedLast_ = 0;     // and in the last frame
    static constexpr std::size_t kTrimFrom = std::size_t(1) << 20;
    std::vector<std::int64_t> rowWork_;
    std::vector<std::uint8_t> rgba_;  // scratch of the picture being made
    std::vector<std::uint32_t> argb_;
};

}  // namespace engine::sdl
