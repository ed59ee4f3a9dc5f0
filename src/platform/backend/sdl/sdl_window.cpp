// The desktop window: real-time frames, the pointer from mouse and touch, letterboxed
// drawing, sound.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/sdl/sdl_render.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/save/prefs.h"
#include "platform/ui/draw.h"

namespace engine::sdl {
namespace {

constexpr int kUnknownRefreshRate = 60;
// How long a hidden or minimised window sleeps between looks at its events.
constexpr int kHiddenWaitMs = 250;

struct Pointer {
    bool down = false;
    Vec2 at;
};

// Reports a window point (in window coordinates) to the input module in canvas pixels.
void Report(SDL_Window* window, SDL_Renderer* renderer, Pointer& p, float wx, float wy, bool down) {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    // Window coordinates and renderer pixels differ on high-density displays.
    float px = wx * static_cast<float>(ow) / static_cast<float>(std::max(ww, 1));
    float py = wy * static_cast<float>(oh) / static_cast<float>(std::max(wh, 1));
    p.at = Letterbox::For(ow, oh).ToVirtual(px, py);
    p.down = down;
    Input::SetPointer(p.at, p.down);
}

bool EnvSet(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0';
}

// Video drivers that draw nowhere a player can see: chosen by SDL only when no display
// answered, so without SDL_VIDEODRIVER asking for them they mean there is no display.
bool DrawsNowhere(const char* driver) {
    if (driver == nullptr) return true;
    for (const char* name : {"offscreen", "dummy", "evdev"})
        if (std::strcmp(driver, name) == 0) return true;
    return false;
}

int NoDisplay(const std::string& detail) {
    std::fprintf(stderr, "%s\n", kNoDisplayLine);
    Log::Debug("No display: " + detail);
    return kExitNoDisplay;
}

// Frames a second of the display the window is on; 60 when it does not say.
int RefreshRate(SDL_Window* window) {
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0)
        return std::clamp(mode.refresh_rate, 24, 360);
    int index = SDL_GetWindowDisplayIndex(window);
    if (index >= 0 && SDL_GetDesktopDisplayMode(index, &mode) == 0 && mode.refresh_rate > 0)
        return std::clamp(mode.refresh_rate, 24, 360);
    return kUnknownRefreshRate;
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool SameRuns(const std::vector<TextRun>& a, const std::vector<TextRun>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].text != b[i].text || !(a[i].color == b[i].color) || a[i].bold != b[i].bold) return false;
    return true;
}

// Whether two frames would draw the same pixels.
bool SameList(const DrawList& a, const DrawList& b) {
    if (!(a.clear == b.clear) || a.commands.size() != b.commands.size()) return false;
    for (std::size_t i = 0; i < a.commands.size(); ++i) {
        const DrawCommand& x = a.commands[i];
        const DrawCommand& y = b.commands[i];
        if (x.kind != y.kind || !SameRect(x.rect, y.rect) || !(x.color == y.color) || x.sprite != y.sprite ||
            x.fill != y.fill || x.flipY != y.flipY || x.fontSize != y.fontSize || x.align != y.align ||
            !SameRuns(x.runs, y.runs))
            return false;
    }
    return true;
}

double Seconds(Uint64 from, Uint64 to) {
    return static_cast<double>(to - from) / static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

bool CheckDisplay() {
    const bool driverAsked = EnvSet("SDL_VIDEODRIVER");
    if (!driverAsked && !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY")) {
        NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        NoDisplay(SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool nowhere = !driverAsked && DrawsNowhere(driver);
    const std::string name = driver ? driver : "none";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (nowhere) NoDisplay("only the " + name + " video driver answered");
    return !nowhere;
}

int RunWindow(const WindowOptions& opt, const std::function<bool()>& quitRequested) {
    if (FontPath(false).empty()) {
        Log::Error(
            "No font: DejaVuSans.ttf was not found in the usual font folders (install fonts-dejavu-core, "
            "or set KELVAROTH_FONT to a .ttf file)");
        return kExitNoFont;
    }
    // Touch and mouse are read apart; neither is copied into the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Without a display SDL would fall back to a driver that draws nowhere, and the game
    // would run unseen.
    const bool driverAsked = EnvSet("SDL_VIDEODRIVER");
    if (!driverAsked && !EnvSet("DISPLAY") && !EnvSet("WAYLAND_DISPLAY"))
        return NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return NoDisplay(SDL_GetError());
    if (!driverAsked && DrawsNowhere(SDL_GetCurrentVideoDriver())) {
        std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none";
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return NoDisplay("only the " + driver + " video driver answered");
    }
    SDL_Window* window = SDL_CreateWindow("Kelvaroth", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(opt.width, 160), std::max(opt.height, 90),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window) {
        std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return NoDisplay(why);
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::Error(std::string("Cannot draw in the window: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return kExitNoDisplay;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    const int refreshRate = RefreshRate(window);
    Log::Info(std::string("Window: ") + SDL_GetCurrentVideoDriver() + ", renderer " +
              (info.name ? info.name : "?") + (vsync ? " with vsync" : "") + ", " +
              std::to_string(refreshRate) + " frames a second");
    StartAudio(opt.mute);
    bool drawWas = DrawWanted();
    bool screenshotFailed = false;
    SetDrawWanted(true);

    {
        Renderer draw(renderer);
        Pointer pointer;
        bool quit = false, paused = false, hidden = false, shot = false, closing = false;
        // A still screen is drawn once: a frame whose draw list is the last one's, on
        // an unchanged output, is not drawn again (what is on screen stays).
        DrawList shown;
        bool redraw = true;
        int shownW = 0, shownH = 0;
        // Each frame takes at least one refresh period: a vsync that does not block (or
        // none) never turns the loop into a spin.
        const double period = 1.0 / refreshRate;
        Uint64 start = SDL_GetPerformanceCounter(), last = start;
        auto handle = [&](const SDL_Event& e) {
            switch (e.type) {
                case SDL_QUIT:
                    quit = true;
                    break;
                case SDL_WINDOWEVENT:
                    if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) redraw = true;
                    if (e.window.event == SDL_WINDOWEVENT_MINIMIZED ||
                        e.window.event == SDL_WINDOWEVENT_HIDDEN) {
                        hidden = true;
                        if (!paused) {
                            paused = true;
                            World::SendAppPause(true);
                            Prefs::Save();  // a minimised game may be killed without notice
                        }
                    } else if (e.window.event == SDL_WINDOWEVENT_RESTORED ||
                               e.window.event == SDL_WINDOWEVENT_SHOWN ||
                               e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                        hidden = false;
                        redraw = true;
                        if (paused) {
                            paused = false;
                            World::SendAppPause(false);
                        }
                    }
                    break;
                case SDL_MOUSEBUTTONDOWN:
                case SDL_MOUSEBUTTONUP:
                    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
                    Report(window, renderer, pointer, static_cast<float>(e.button.x),
                           static_cast<float>(e.button.y), e.type == SDL_MOUSEBUTTONDOWN);
                    break;
                case SDL_MOUSEMOTION:
                    if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                    Report(window, renderer, pointer, static_cast<float>(e.motion.x),
                           static_cast<float>(e.motion.y), pointer.down);
                    break;
                case SDL_FINGERDOWN:
                case SDL_FINGERUP:
                case SDL_FINGERMOTION: {
                    // Touch comes in 0..1 of the window.
                    int ww = 1, wh = 1;
                    SDL_GetWindowSize(window, &ww, &wh);
                    bool down =
                        e.type == SDL_FINGERUP ? false : (e.type == SDL_FINGERDOWN ? true : pointer.down);
                    Report(window, renderer, pointer, e.tfinger.x * ww, e.tfinger.y * wh, down);
                    break;
                }
                default:
                    break;
            }
        };
        for (;;) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) handle(e);
            // A hidden or minimised window sleeps until something happens to it.
            while (hidden && !quit) {
                if (SDL_WaitEventTimeout(&e, kHiddenWaitMs)) handle(e);
                if (quitRequested && quitRequested()) break;
                last = SDL_GetPerformanceCounter();  // the time asleep is not game time
            }
            if (quitRequested && quitRequested()) quit = true;
            if (quit) {
                // Asked once: the caller may keep the window open to say something.
                if (closing || !opt.beforeClose || !opt.beforeClose()) break;
                closing = true;
                quit = false;
            }
            if (closing && opt.keepOpen && !opt.keepOpen()) break;

            Uint64 now = SDL_GetPerformanceCounter();
            double dt = Seconds(last, now);
            last = now;
            World::Frame(dt);

            int ow = 1, oh = 1;
            SDL_GetRendererOutputSize(renderer, &ow, &oh);
            const DrawList& list = CurrentDrawList();
            const bool changed = redraw || ow != shownW || oh != shownH || !SameList(list, shown);
            if (changed) {
                draw.Draw(list, ow, oh);
                shown = list;
                shownW = ow;
                shownH = oh;
                redraw = false;
            }
            if (!shot && !opt.screenshotPath.empty() && opt.screenshotAfter >= 0 &&
                Seconds(start, now) >= opt.screenshotAfter) {
                shot = true;
                if (!RenderToPng(opt.screenshotPath)) screenshotFailed = true;
                // A screenshot run ends once it is written, as a headless one does; no one
                // is there to read a notice, so the caller's last save reports on its own.
                quit = true;
                closing = true;
            }
            SyncAudio();
            if (changed) SDL_RenderPresent(renderer);
            double spent = Seconds(now, SDL_GetPerformanceCounter());
            if (spent < period) std::this_thread::sleep_for(std::chrono::duration<double>(period - spent));
        }
    }
    SetDrawWanted(drawWas);
    StopAudio();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Quit();
    return screenshotFailed ? kExitScreenshotFailed : kExitOk;
}

}  // namespace engine::sdl
