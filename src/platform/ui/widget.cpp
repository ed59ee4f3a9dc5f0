/*
 * Turns widgets into draw commands and works out what a renderer needs to know of them: the rect
 * on the canvas, the final alpha and the sorting layer. Construction and destruction keep the
 * widget registry in step with the live widgets. All text kinds share one Draw, which asks the
 * virtual Runs for styled pieces and the virtual PixelFontSize for the scale. The sorting layer
 * names are one list shared by the whole program, and looking up an unknown name adds it.
 */
#include "platform/ui/widget.h"

#include <algorithm>
#include <cmath>

#include "platform/input/camera.h"
#include "platform/input/registry.h"
#include "platform/ui/draw.h"
#include "platform/ui/markup.h"

namespace engine {
namespace {

// Allocated on the first call and never freed, so the list stays usable while other static objects
// are being destroyed.
std::vector<std::string>& SortingLayers() {
    static auto* layers = new std::vector<std::string>{"Default"};
    return *layers;
}

TextAlign Horizontal(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return TextAlign::Left;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return TextAlign::Right;
        default:
            return TextAlign::Center;
    }
}

int Vertical(TextAnchor a) {  // 1 top, 0 middle, -1 bottom
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return 1;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return -1;
        default:
            return 0;
    }
}

}  // namespace

// Runs before any derived constructor, so a virtual call made through the pointer at this moment
// reaches UIWidget's own version.
UIWidget::UIWidget() {
    Registry<UIWidget>::Add(this);
}
UIWidget::~UIWidget() {
    Registry<UIWidget>::Remove(this);
}

const std::vector<UIWidget*>& AllWidgets() {
    return Registry<UIWidget>::List();
}

// The pivot lands on the local origin: 100 by 100 with pivot 0.5, 0.5 gives x and y -50, and pivot
// 0, 0 gives a rect that starts at the origin.
Rect UIWidget::LocalRect() const {
    return {-pivot.x * width, -pivot.y * height, width, height};
}

Rect UIWidget::CanvasRect() const {
    if (!gameObject()) return {};
    return LocalRectToCanvas(*gameObject(), LocalRect());
}

// Walks from the object itself up to the root. The first panel met gives the depth, while every
// panel multiplies the alpha: 0.5 below 0.8 gives 0.4. With no panel, or a null object, depth is 0
// and alpha 1.
PanelInfo PanelOf(const Object* o) {
    PanelInfo info;
    bool found = false;
    for (; o; o = o->parent()) {
        if (auto* p = o->GetComponent<UIPanel>()) {
            if (!found) info.depth = p->depth, found = true;
            info.alpha *= Clamp01(p->alpha);
        }
    }
    return info;
}

float UIWidget::FinalAlpha() const {
    float a = Clamp01(color.a);
    // Panels fade only objects in the UI layer; a world widget placed under a panel keeps its own
    // alpha.
    if (gameObject() && gameObject()->layer == Layer::UI) a *= PanelOf(gameObject()).alpha;
    return a;
}

bool UIWidget::IsVisible() const {
    return enabled && !IsDead() && gameObject() && gameObject()->activeInHierarchy() && FinalAlpha() > 0;
}

void SpriteWidget::Draw(DrawList& out, const Rect& r, Color c) const {
    if (fill_ <= 0) return;
    DrawCommand cmd;
    if (spriteName.empty()) {
        if (!fillWhenEmpty_) return;
        cmd.kind = DrawCommand::Kind::Fill;
        // A plain box is cut here by narrowing it: 200 wide at fill 0.25 becomes 50. A sprite
        // keeps its full rect and carries the fill in the command instead.
        cmd.rect = {r.x, r.y, r.w * fill_, r.h};
        cmd.color = c;
        out.commands.push_back(std::move(cmd));
        return;
    }
    cmd.kind = DrawCommand::Kind::Sprite;
    cmd.rect = r;
    cmd.color = c;
    cmd.sprite = spriteName;
    cmd.fill = fill_;
    cmd.flipY = flipY;
    out.commands.push_back(std::move(cmd));
}

int SpriteRenderer::SortLayer() const {
    return SortingLayerIndex(sortingLayerName);
}
int WorldText::SortLayer() const {
    return SortingLayerIndex(sortingLayerName);
}

// Uses the same Runs as Draw, so the markup switches of each text kind apply here too.
std::string TextWidget::VisibleText() const {
    return PlainText(Runs(color));
}

namespace {
// Canvas pixels that `units` of the object's local y span.
float CanvasSpan(const Object& o, float units) {
    // Subtracting two mapped points cancels the object's position and leaves only the length.
    Vec2 a = ObjectPointToCanvas(o, o.LocalToWorld({0, 0, 0}));
    Vec2 b = ObjectPointToCanvas(o, o.LocalToWorld({0, units, 0}));
    return std::abs(b.y - a.y);
}
}  // namespace

float TextWidget::PixelFontSize() const {
    if (float k = DrawUnitScale(); k > 0) return fontSize * k;
    return gameObject() ? CanvasSpan(*gameObject(), static_cast<float>(fontSize))
                        : static_cast<float>(fontSize);
}

float WorldText::PixelFontSize() const {
    // Size 28 is 0.28 units, so a scale of 100 gives 28 pixels. With neither a scale nor an
    // object, the raw number is returned undivided.
    if (float k = DrawUnitScale(); k > 0) return fontSize / 100.0f * k;
    return gameObject() ? CanvasSpan(*gameObject(), fontSize / 100.0f) : static_cast<float>(fontSize);
}

void TextWidget::Draw(DrawList& out, const Rect& r, Color c) const {
    if (text.empty()) return;
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Text;
    cmd.runs = Runs(c);
    if (cmd.runs.empty()) return;
    float px = PixelFontSize();
    // Rounds to the nearest whole pixel and never below 1: 27.6 becomes 28, and 0.3 becomes 1.
    cmd.fontSize = std::max(1, static_cast<int>(px + 0.5f));
    cmd.align = Horizontal(alignment);
    cmd.color = c;
    // The renderer centres the lines in the rect; upper and lower anchors get a rect of the
    // lines' height at the top or the bottom.
    Rect rect = r;
    int v = Vertical(alignment);
    if (v != 0) {
        int lines = 1 + static_cast<int>(std::count(text.str().begin(), text.str().end(), '\n'));
        // Two lines at 28 pixels need 2 * 28 * 1.2 = 67.2. In a rect 100 high an upper anchor
        // moves y up by 32.8; a rect 60 high caps the height at 60.
        float h = std::min(r.h, lines * px * 1.2f);
        if (v > 0) rect.y = r.y + r.h - h;
        rect.h = h;
    }
    cmd.rect = rect;
    out.commands.push_back(std::move(cmd));
}

std::vector<TextRun> UILabel::Runs(Color base) const {
    if (!supportEncoding)
        return text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{text, base, false}};
    return ParseMarkup(text, base);
}

std::vector<TextRun> Text::Runs(Color base) const {
    if (!supportRichText)
        return text.empty() ? std::vector<TextRun>{} : std::vector<TextRun>{{text, base, false}};
    return ParseRichText(text, base);
}

std::vector<TextRun> WorldText::Runs(Color base) const {
    return ParseRichText(text, base);
}

// Replaces the whole list, including names added by lookups, so an index obtained earlier may no
// longer fit. {"Back", "Front"} becomes {"Default", "Back", "Front"}.
void SetSortingLayers(std::vector<std::string> names) {
    auto& l = SortingLayers();
    l = std::move(names);
    if (std::find(l.begin(), l.end(), "Default") == l.end()) l.insert(l.begin(), "Default");
}

int SortingLayerIndex(std::string_view name) {
    auto& l = SortingLayers();
    auto it = std::find(l.begin(), l.end(), name);
    if (it != l.end()) return static_cast<int>(it - l.begin());
    // Adding the name gives it a lasting place: with only "Default" listed, the first unknown name
    // gets 1 and the next one 2, and asking again returns the same number.
    l.emplace_back(name);
    return static_cast<int>(l.size() - 1);
}

}  // namespace engine
