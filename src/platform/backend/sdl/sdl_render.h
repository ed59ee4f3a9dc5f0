#pragma once
// Draws a DrawList, letterboxing the 1920x1080 canvas into the output: on a window through
// an SDL renderer (textures, usually on the GPU), or into a pixel buffer with our own
// compositor (offscreen screenshots, tests, benchmarks), which skips the transparent parts
// of every picture and copies the opaque ones whole. Both draw the same pictures: sprite
// looks and texts are turned into images once and kept while they are drawn, so a frame
// of hundreds of widgets costs copies only.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/math.h"
#include "platform/media/draw_list.h"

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

private:
    std::map<std::pair<int, bool>, TTF_Font*> open_;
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
    std::uint64_t lastUsed = 0;
    // From straight-alpha ARGB rows.
    void Build(const std::uint32_t* argb, int width, int height, int pitchPixels);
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

private:
    void Fill(const SDL_Rect& r, Color c);
    void Put(Image& img, const SDL_Rect& src, const SDL_Rect& out, Color tint, bool flipY);
    void DrawSprite(const DrawCommand& c, const SDL_Rect& dst);
    void DrawText(const DrawCommand& c, const SDL_Rect& dst, float scale);
    Image* SpriteImage(const std::string& name, int w, int h);
    Image* TextImage(const DrawCommand& c, int pixelSize);
    SDL_Surface* RenderText(const DrawCommand& c, int pixelSize);
    void Evict();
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
};

}  // namespace engine::sdl
