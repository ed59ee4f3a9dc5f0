#pragma once
// The layout check: looks at what the current frame would draw, as the player sees it, and
// reports every visible text that runs outside the canvas or partly off the sprite it sits
// on, and every visible text that overlaps another text or an icon.
//
// Text bounds come from the same metrics the renderer lays glyphs out with: the advance of
// each glyph of the game's font at the drawn pixel size, lines one line skip apart, the
// block centred vertically in the text's rect and aligned left, centre or right. Headless
// runs answer from a glyph-advance table of that font; a renderer with the real font at
// hand can install its own measurement.
//
// What counts:
// - a widget is looked at when it would be drawn (enabled, active, alpha above zero, on
//   the canvas) and nothing opaque enough to hide it (alpha 0.5 or more, drawn later, in
//   another part of the tree) covers it whole;
// - a text and a sprite clash when they overlap and the sprite does not hold the whole
//   text: an icon over a word, or a word running past the edge of its panel or button;
// - two texts clash when their inked boxes overlap.
// Room (world) widgets are compared with room widgets, UI widgets with UI widgets.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/media/draw_list.h"

namespace engine {

class Object;
class UIWidget;

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    // Width in pixels of one line of UTF-8 text at a pixel size.
    virtual float Width(std::string_view utf8, bool bold, float px) const = 0;
    // Distance in pixels from one line's top to the next's.
    virtual float LineSkip(float px) const = 0;
};

// The glyph-advance table of the game's font (regular and bold).
const TextMetrics& FontTableMetrics();
// The measurement the check uses; null puts the table back.
void SetTextMetrics(const TextMetrics* metrics);
const TextMetrics& CurrentTextMetrics();

// The box the renderer inks for a text command, on the canvas (y up).
Rect TextInkBounds(const DrawCommand& text, const TextMetrics& metrics = CurrentTextMetrics());

// One widget as the check sees it.
struct LaidOutWidget {
    const UIWidget* widget = nullptr;
    Rect rect;            // drawn rect (inked box for texts), canvas pixels
    bool isText = false;  // a text; otherwise a sprite or a filled box
    bool ui = true;       // UI layer; otherwise the room
    float alpha = 1;      // as drawn
    int order = 0;        // draw order, back to front
    bool hidden = false;  // covered whole by something opaque drawn later
    std::string label;    // the object's path and, for texts, what it reads
};

struct LayoutCheckOptions {
    Rect canvas{0, 0, static_cast<float>(CanvasWidth()), static_cast<float>(CanvasHeight())};
    // Overlaps thinner than this (pixels) are taken as touching edges.
    float tolerance = 2;
};

// Every widget the current frame would draw, in draw order.
std::vector<LaidOutWidget> LayOutVisible(const LayoutCheckOptions& options = {});

// One line per fault, naming the objects, their rects and texts; empty when all is well.
std::vector<std::string> CheckLayout(const LayoutCheckOptions& options = {});

// The object's path from its root ("UI Root/Map/Card3/Price").
std::string ObjectPath(const Object* o);

}  // namespace engine
