// Fonts on disk, the offscreen canvas and the script's screenshot command.
#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/backend/sdl/png_writer.h"
#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/sdl/sdl_render.h"
#include "platform/core/log.h"
#include "platform/script/script_driver.h"
#include "platform/script/script_registry.h"
#include "platform/services/services.h"
#include "platform/ui/draw.h"

namespace engine::sdl {
namespace {

// The first folder that has the file wins. With the error_code overload, a folder that is missing
// or unreadable counts as a miss instead of throwing.
std::string Locate(const char* file) {
    static const char* kDirs[] = {"/usr/share/fonts/truetype/dejavu",
                                  "/usr/share/fonts/dejavu",
                                  "/usr/share/fonts/TTF",
                                  "/usr/share/fonts/truetype",
                                  "/usr/local/share/fonts",
                                  "/usr/share/fonts/dejavu-sans-fonts",
                                  "/usr/share/fonts/truetype/ttf-dejavu"};
    std::error_code ec;
    for (const char* dir : kDirs) {
        std::filesystem::path p = std::filesystem::path(dir) / file;
        if (std::filesystem::is_regular_file(p, ec)) return p.string();
    }
    return "";
}

// The renderer draws straight into the surface's pixels, so it must never outlive the surface.
// Both are null until the first use and after a failed creation.
struct Offscreen {
    SDL_Surface* surface = nullptr;
    std::unique_ptr<Renderer> draw;
};

constexpr int kMinShotSide = 16;
constexpr int kMaxShotSide = 8192;
int gShotWidth = 0, gShotHeight = 0;  // 0: not set

// Made on first use and kept for the rest of the run, with its caches; made again only
// when a picture of another size is asked for (-1: the size it has).
Offscreen* GetOffscreen(int width = kVirtualWidth, int height = kVirtualHeight) {
    // Allocated once and never deleted, so no destructor touches SDL at program exit.
    static Offscreen* canvas = new Offscreen;
    Offscreen* o = canvas;
    // With no canvas yet, asking for the current one makes one of the default size.
    if (width < 0 || height < 0) {  // the canvas as it is
        if (o->surface) return o;
        width = kVirtualWidth, height = kVirtualHeight;
    }
    if (o->surface && o->surface->w == width && o->surface->h == height) return o;
    // The renderer goes first, as it holds a pointer into the pixels freed next.
    o->draw.reset();
    if (o->surface) SDL_FreeSurface(o->surface);
    o->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // The returned pointer is never null, even here; callers test surface or draw to learn of the
    // failure.
    if (!o->surface) {
        Log::Error(std::string("Offscreen canvas unavailable: ") + SDL_GetError());
        return o;
    }
    // SDL gives the pitch in bytes and the renderer gets it in 32-bit pixels: a pitch of 7680
    // bytes is 1920 pixels.
    o->draw = std::make_unique<Renderer>(static_cast<std::uint32_t*>(o->surface->pixels), o->surface->w,
                                         o->surface->h, o->surface->pitch / 4);
    return o;
}

// The size of a screenshot: the one set (--window), else in scripts the test device's
// screen, else the canvas.
void ShotSize(int& width, int& height) {
    width = kVirtualWidth, height = kVirtualHeight;
    // Both sides must be set; a single one is ignored.
    if (gShotWidth > 0 && gShotHeight > 0) {
        width = gShotWidth, height = gShotHeight;
    } else if (Services::TestForms()) {
        width = Services::Device().ScreenWidth(), height = Services::Device().ScreenHeight();
    }
    // Each side is limited by itself, so extreme sizes lose their proportions: 10 x 9000 becomes
    // 16 x 8192.
    width = std::clamp(width, kMinShotSide, kMaxShotSide);
    height = std::clamp(height, kMinShotSide, kMaxShotSide);
}

bool RenderAt(const DrawList& list, int width, int height) {
    // Tested before the canvas is touched, so a run without a font keeps its last picture.
    if (FontPath(false).empty()) {
        Log::Error(
            "No font: DejaVuSans.ttf was not found in the usual font folders (install fonts-dejavu-core, "
            "or set KELVAROTH_FONT to a .ttf file)");
        return false;
    }
    Offscreen* o = GetOffscreen(width, height);
    if (!o->draw) return false;
    o->draw->Draw(list);
    return true;
}

}  // namespace

// Each face is looked up once, on the first call, so later changes to KELVAROTH_FONT have no
// effect. An empty answer for bold is not a failure in itself: RenderAt tests the regular face
// only.
std::string FontPath(bool bold) {
    static const std::string regular = [] {
        // A variable that names no file is logged, and the usual folders are searched instead.
        if (const char* env = std::getenv("KELVAROTH_FONT")) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(env, ec)) return std::string(env);
            Log::Error(std::string("KELVAROTH_FONT names no file: ") + env);
        }
        return Locate("DejaVuSans.ttf");
    }();
    static const std::string boldFace = [] {
        if (std::getenv("KELVAROTH_FONT")) return std::string();  // the named font, made bold
        return Locate("DejaVuSans-Bold.ttf");
    }();
    return bold ? boldFace : regular;
}

bool RenderOffscreen(const DrawList& list) {
    // Uses the fixed canvas size whatever SetScreenshotSize was given, so pixel coordinates do not
    // shift with --window.
    return RenderAt(list, kVirtualWidth, kVirtualHeight);
}

void SetScreenshotSize(int width, int height) {
    // Negative values become 0, which ShotSize reads as not set.
    gShotWidth = std::max(0, width);
    gShotHeight = std::max(0, height);
}

bool OffscreenPixel(int x, int y, std::uint8_t rgba[4]) {
    Offscreen* o = GetOffscreen(-1, -1);
    // The bounds are those of the canvas as it stands, which after RenderToPng may be the
    // screenshot's size.
    if (!o->surface || x < 0 || y < 0 || x >= o->surface->w || y >= o->surface->h) return false;
    // The row offset is added to a byte pointer because the pitch counts bytes; only then is the
    // row read as 32-bit pixels.
    auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(o->surface->pixels) +
                                                       y * o->surface->pitch);
    std::uint32_t p = row[x];
    // A pixel is one ARGB word with alpha in the top byte: 0xFF336699 gives 0x33, 0x66, 0x99,
    // 0xFF.
    rgba[0] = static_cast<std::uint8_t>(p >> 16);
    rgba[1] = static_cast<std::uint8_t>(p >> 8);
    rgba[2] = static_cast<std::uint8_t>(p);
    rgba[3] = static_cast<std::uint8_t>(p >> 24);
    return true;
}

bool SaveOffscreenPng(const std::string& path) {
    Offscreen* o = GetOffscreen(-1, -1);
    if (!o->surface) return false;
    int w = o->surface->w, h = o->surface->h;
    // Packed without row padding, hence the stride of w * 3 given to WritePng; alpha is left out
    // of the picture.
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(
            static_cast<const std::uint8_t*>(o->surface->pixels) + y * o->surface->pitch);
        std::uint8_t* out = &rgb[static_cast<std::size_t>(y) * w * 3];
        for (int x = 0; x < w; ++x) {
            out[3 * x] = static_cast<std::uint8_t>(row[x] >> 16);
            out[3 * x + 1] = static_cast<std::uint8_t>(row[x] >> 8);
            out[3 * x + 2] = static_cast<std::uint8_t>(row[x]);
        }
    }
    return WritePng(path, w, h, 3, rgb.data(), w * 3);
}

bool RenderToPng(const std::string& path) {
    // Headless runs build no draw list in their frames; the screenshot builds this one.
    if (!DrawWanted()) BuildDrawList(CurrentDrawList());
    int width = 0, height = 0;
    ShotSize(width, height);
    // Drawing has to come first: it brings the canvas to the screenshot's size, and
    // SaveOffscreenPng then writes whatever the canvas holds. A later RenderOffscreen makes the
    // canvas anew if the sizes differ.
    if (!RenderAt(CurrentDrawList(), width, height)) return false;
    if (!SaveOffscreenPng(path)) return false;
    Log::Info("Screenshot written: " + path);
    return true;
}

void InstallScriptCommands() {
    // Repeated calls register the command only once.
    static bool installed = false;
    if (installed) return;
    installed = true;
    script::RegisterCommand("screenshot", [](const script::Args& args, std::string& error) {
        if (args.size() != 1) {
            error = "usage: screenshot FILE";
            return false;
        }
        // A bare name lands in the run's data folder, beside the files the script writes.
        std::filesystem::path file(args[0]);
        // DataFilePath puts the full path in file, or the reason in error; an absolute path is
        // used as given.
        if (file.is_relative() && !script::DataFilePath(args[0], file, error)) return false;
        if (!RenderToPng(file.string())) {
            error = "cannot write the screenshot " + args[0];
            return false;
        }
        return true;
    });
}

}  // namespace engine::sdl
