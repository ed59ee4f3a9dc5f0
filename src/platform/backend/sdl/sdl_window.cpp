// The desktop window: real-time frames, the pointer from mouse and touch, letterboxed
// drawing, sound.
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/backend/sdl/sdl_render.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/save/prefs.h"
#include "platform/ui/draw.h"

namespace engine::sdl {
namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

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

}  // namespace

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
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        return kExitNoDisplay;
    }
    SDL_Window* window = SDL_CreateWindow("Kelvaroth", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(opt.width, 160), std::max(opt.height, 90),
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window) {
        Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return kExitNoDisplay;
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
    bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    Log::Info(std::string("Window renderer: ") + (info.name ? info.name : "?") + (vsync ? ", vsync" : ""));
    StartAudio(opt.mute);
    bool drawWas = DrawWanted();
    SetDrawWanted(true);

    {
        Renderer draw(renderer);
        Pointer pointer;
        bool quit = false, paused = false, shot = false;
        Uint64 freq = SDL_GetPerformanceFrequency();
        Uint64 start = SDL_GetPerformanceCounter(), last = start;
        while (!quit) {
            SDL_Event e;
            while (SDL_PollEvent(&e)) {
                switch (e.type) {
                    case SDL_QUIT:
                        quit = true;
                        break;
                    case SDL_WINDOWEVENT:
                        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED && !paused) {
                            paused = true;
                            World::SendAppPause(true);
                            Prefs::Save();  // a minimised game may be killed without notice
                        } else if ((e.window.event == SDL_WINDOWEVENT_RESTORED ||
                                    e.window.event == SDL_WINDOWEVENT_SHOWN) &&
                                   paused) {
                            paused = false;
                            World::SendAppPause(false);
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
            }
            if (quit) break;

            Uint64 now = SDL_GetPerformanceCounter();
            double dt = static_cast<double>(now - last) / static_cast<double>(freq);
            last = now;
            World::Frame(dt);

            int ow = 1, oh = 1;
            SDL_GetRendererOutputSize(renderer, &ow, &oh);
            draw.Draw(CurrentDrawList(), ow, oh);
            double elapsed = static_cast<double>(now - start) / static_cast<double>(freq);
            if (!shot && !opt.screenshotPath.empty() && opt.screenshotAfter >= 0 &&
                elapsed >= opt.screenshotAfter) {
                shot = true;
                RenderToPng(opt.screenshotPath);
            }
            SyncAudio();
            SDL_RenderPresent(renderer);
            if (!vsync) {
                // Without vsync, keep to about 60 frames a second rather than spin.
                double spent =
                    static_cast<double>(SDL_GetPerformanceCounter() - now) / static_cast<double>(freq);
                if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000));
            }
            if (quitRequested && quitRequested()) quit = true;
        }
    }
    SetDrawWanted(drawWas);
    StopAudio();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Quit();
    return kExitOk;
}

}  // namespace engine::sdl
