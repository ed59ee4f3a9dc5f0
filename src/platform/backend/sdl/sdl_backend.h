#pragma once
// The desktop front end: a window that runs the world in real time and shows its draw
// list, an offscreen renderer for screenshots, and sound through SDL2_mixer. This folder
// is the only part of the program that includes SDL; nothing here is needed to run the
// game headless.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/media/draw_list.h"

namespace engine::sdl {

struct WindowOptions {
    int width = 1280, height = 720;
    bool mute = false;
    // Written once the window has run this many seconds; the window then closes, as a
    // headless run does after its screenshot.
    std::string screenshotPath;
    double screenshotAfter = -1;  // < 0: no screenshot
    // Called once when the window is about to close (closed, or quit asked): the last
    // chance to save. True keeps the window open to show something the player must read;
    // it then closes when keepOpen() turns false or the player closes it again.
    std::function<bool()> beforeClose;
    std::function<bool()> keepOpen;
};

// Exit codes of RunWindow.
constexpr int kExitOk = 0;
constexpr int kExitNoDisplay = 2;
constexpr int kExitNoFont = 3;
constexpr int kExitScreenshotFailed = 1;

// The one line a player gets when there is no display to open a window on.
inline constexpr const char* kNoDisplayLine =
    "kelvaroth: no display to open a window on (run with --headless, or under xvfb-run)";

// Opens a resizable window, runs frames with real time (World::Frame) until quit is asked
// (window closed, or `quitRequested()` returns true), feeding mouse and touch as the
// pointer, and rendering CurrentDrawList() letterboxed. Minimising the window sends app
// pause, restoring it resume. The caller delivers the app-quit callbacks after it
// returns. Returns the exit code.
int RunWindow(const WindowOptions& opt, const std::function<bool()>& quitRequested);

// Whether a window can be opened here (a display answers). When not, prints
// kNoDisplayLine on standard error: the program stops before it starts the game.
bool CheckDisplay();

// Renders the current frame's draw list offscreen (our own compositor, no display
// needed) and writes a PNG. Used by --screenshot in headless runs and the
// script's `screenshot FILE`. When frames are not drawing (headless), the list is built
// for the screenshot.
bool RenderToPng(const std::string& path);
// The size of RenderToPng's pictures (the canvas letterboxed into it): the program's
// --window. Unset (0), scripts take the test device's screen ("device screen WxH") and
// other runs 1920x1080.
void SetScreenshotSize(int width, int height);

// Renders a draw list into the offscreen 1920x1080 canvas (kept for the next call, with
// its caches). False when no font can be found.
bool RenderOffscreen(const DrawList& list);
// A pixel of the last offscreen frame as RGBA; (0, 0) is the top-left corner.
bool OffscreenPixel(int x, int y, std::uint8_t rgba[4]);
// Writes the last offscreen frame as a PNG.
bool SaveOffscreenPng(const std::string& path);

// Sound output through SDL2_mixer for the media module's sources; no-op when muted or
// without audio device. SyncAudio mirrors the media module's voices onto the device.
bool StartAudio(bool mute);
void SyncAudio();
void StopAudio();
bool AudioActive();

// The font file in use ("" when none was found): DejaVu Sans, looked up in the usual
// font folders, or the file named by KELVAROTH_FONT.
std::string FontPath(bool bold = false);

// Registers the script command `screenshot FILE`.
void InstallScriptCommands();

}  // namespace engine::sdl
