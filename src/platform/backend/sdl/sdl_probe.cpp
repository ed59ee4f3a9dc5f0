/*
 * Measures text straight through SDL_ttf, and times a bare SDL window that starts and shuts down
 * SDL within one call.
 */
#include "platform/backend/sdl/sdl_probe.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <chrono>

namespace engine::sdl {

TtfProbe::TtfProbe(const char* fontPath, int px) {
    // SDL_ttf is started only if nothing else has; on failure font_ stays null and both
    // measurements give 0.
    if (!TTF_WasInit() && TTF_Init() != 0) return;
    font_ = TTF_OpenFont(fontPath, px);
}

TtfProbe::~TtfProbe() {
    if (font_) TTF_CloseFont(static_cast<TTF_Font*>(font_));
}

int TtfProbe::LineSkip() const {
    return font_ ? TTF_FontLineSkip(static_cast<TTF_Font*>(font_)) : 0;
}

int TtfProbe::Width(const char* text) const {
    int w = 0, h = 0;
    if (font_) TTF_SizeUTF8(static_cast<TTF_Font*>(font_), text, &w, &h);
    return w;
}

int RunBareWindow(int w, int h, double seconds, const std::function<void()>& atEnd) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 2;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
    if (!window) {
        SDL_Quit();
        return 2;
    }
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the software one is tried; it is not asked for vsync, so the
    // delay below paces the loop.
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 2;
    }
    auto start = std::chrono::steady_clock::now();
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < seconds) {
        SDL_Event e;
        // Events are drained and dropped, so a close request does not end the run; only the
        // elapsed time does.
        while (SDL_PollEvent(&e)) {
        }
        SDL_SetRenderDrawColor(r, 20, 20, 26, 255);
        SDL_RenderClear(r);
        SDL_RenderPresent(r);
        SDL_Delay(16);
    }
    // Skipped on the early returns of 2; here window and renderer still exist.
    if (atEnd) atEnd();
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace engine::sdl
