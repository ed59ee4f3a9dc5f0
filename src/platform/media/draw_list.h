#pragma once
// What one frame draws: the UI toolkit and the world sprites fill a draw list in the
// 1920x1080 virtual canvas, and a renderer (the SDL backend, on screen or offscreen)
// turns it into pixels. Coordinates: virtual pixels, origin at the lower-left corner,
// y up; commands are drawn in list order (back to front).
#include <string>
#include <vector>

#include "platform/core/math.h"

namespace engine {

constexpr int kVirtualWidth = 1920;
constexpr int kVirtualHeight = 1080;

// The canvas the scenes lay out for, in virtual pixels: kVirtualWidth x kVirtualHeight
// while the screen is landscape, turned (1080x1920) while it is portrait. The device
// service sets it from the screen's orientation.
int CanvasWidth();
int CanvasHeight();
void SetCanvasPortrait(bool portrait);
bool CanvasPortrait();

enum class TextAlign { Left, Center, Right };

// One run of text in one colour and weight, after markup has been parsed.
struct TextRun {
    std::string text;
    Color color;
    bool bold = false;
};

struct DrawCommand {
    enum class Kind { Fill, Sprite, Text };
    Kind kind = Kind::Fill;
    Rect rect;                  // where, in virtual pixels
    Color color;                // tint (sprites), fill colour, or base text colour
    std::string sprite;         // sprite name (Sprite)
    float fill = 1;             // drawn fraction from the left, 0..1 (Sprite)
    bool flipY = false;         // drawn upside down (Sprite)
    std::vector<TextRun> runs;  // (Text) lines break at '\n'
    int fontSize = 28;          // virtual pixels (Text)
    TextAlign align = TextAlign::Center;
};

struct DrawList {
    Color clear{0.08f, 0.08f, 0.1f, 1};
    std::vector<DrawCommand> commands;
    void Clear() { commands.clear(); }
};

// The draw list the current frame produced (filled in the draw phase).
DrawList& CurrentDrawList();

}  // namespace engine
