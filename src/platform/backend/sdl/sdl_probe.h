#pragma once
// Measurements of the SDL front end itself, for the tests and benchmarks that compare the
// game against it: the font as SDL_ttf lays it out, and a bare window's cost.
#include <functional>

namespace engine::sdl {

// A font as SDL_ttf opens it at a pixel size; empty when the file can't be opened.
class TtfProbe {
public:
    TtfProbe(const char* fontPath, int px);
    ~TtfProbe();
    TtfProbe(const TtfProbe&) = delete;
    TtfProbe& operator=(const TtfProbe&) = delete;
    bool ok() const { return font_ != nullptr; }
    int LineSkip() const;
    // The width SDL_ttf gives the UTF-8 text in one line.
    int Width(const char* text) const;

private:
    void* font_ = nullptr;
};

// A window of w x h that only clears and presents, about 60 times a second, for
// `seconds`; `atEnd` runs before it closes (where the caller samples its memory).
// Returns 0, or 2 when no window or renderer can be made.
int RunBareWindow(int w, int h, double seconds, const std::function<void()>& atEnd);

}  // namespace engine::sdl
