#pragma once
// Widgets: everything that draws. A widget is a component with a size (width, height in its
// object's local units), a pivot (0..1 in each axis: which point of the rect sits on the
// object's position), a colour with alpha, and a depth.
//
// UI widgets (objects in Layer::UI) draw in order of (panel depth, depth, creation);
// world widgets (Layer::World: sprite renderers, world texts) draw below all UI, through
// the main camera, in order of (sorting layer, sorting order, creation). A disabled widget,
// or one on an inactive object, is not drawn. Every UIPanel above a UI widget multiplies
// its alpha into the widget's.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/watched.h"
#include "platform/media/draw_list.h"

namespace engine {

// Groups the UI widgets under it: its depth orders them as one block against other
// panels, its alpha fades them together.
class UIPanel : public Behaviour {
    KV_CLASS(UIPanel)
public:
    int depth = 0;
    float alpha = 1;
};

class UIWidget : public Behaviour {
    KV_CLASS(UIWidget)
public:
    UIWidget();
    ~UIWidget() override;

    float width = 100;
    float height = 100;
    Vec2 pivot{0.5f, 0.5f};
    Color color;
    int depth = 0;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = Clamp01(a); }
    Vec2 size() const { return {width, height}; }
    void SetSize(Vec2 s) { width = s.x, height = s.y; }

    // The rect in the object's local space, and on the canvas.
    Rect LocalRect() const;
    Rect CanvasRect() const;
    // Alpha as drawn: own alpha times the panels' above.
    float FinalAlpha() const;
    bool IsVisible() const;

    // Order keys: UI (panel depth, depth); world (sorting layer index, sorting order).
    virtual int SortLayer() const { return 0; }
    virtual int SortOrder() const { return depth; }

    // Appends the widget's commands for a rect and colour already on the canvas.
    virtual void Draw(DrawList& /*out*/, const Rect& /*canvasRect*/, Color /*drawColor*/) const {}

    // The start step; UITools::RestartWidgets runs it again after a widget moved to
    // another part of the tree.
    void OnStart() override { ++starts_; }
    int StartCount() const { return starts_; }

private:
    int starts_ = 0;
};

// Shared by the toolkit sprite, the engine-style image and the world sprite renderer.
class SpriteWidget : public UIWidget {
public:
    std::string spriteName;
    bool flipY = false;  // drawn upside down
    float fillAmount() const { return fill_; }
    void SetFillAmount(float f) { fill_ = f != f ? 0.0f : Clamp01(f); }
    void Draw(DrawList& out, const Rect& r, Color c) const override;

protected:
    bool fillWhenEmpty_ = false;

private:
    float fill_ = 1;
};

class UISprite : public SpriteWidget {
    KV_CLASS(UISprite)
};

// The toolkit's 2D sprite; the same widget.
class UI2DSprite : public UISprite {
    KV_CLASS(UI2DSprite)
};

// Without a sprite it draws a plain box of its colour.
class Image : public SpriteWidget {
    KV_CLASS(Image)
public:
    Image() { fillWhenEmpty_ = true; }
};

// A sprite in the room, seen through the main camera.
class SpriteRenderer : public SpriteWidget {
    KV_CLASS(SpriteRenderer)
public:
    SpriteRenderer() { width = height = 1; }
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    int SortLayer() const override;
    int SortOrder() const override { return sortingOrder; }
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class TextWidget : public UIWidget {
public:
    TextWidget() { width = 300, height = 60; }
    // A change wakes the resting components (see Behaviour::Rest): steps that put back a
    // text written from outside rest while nothing changes.
    WatchedText text;
    int fontSize = 28;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    // The styled runs as drawn, in the given base colour.
    virtual std::vector<TextRun> Runs(Color base) const = 0;
    // What the player reads.
    std::string VisibleText() const;
    void Draw(DrawList& out, const Rect& r, Color c) const override;

protected:
    // Font size in canvas pixels.
    virtual float PixelFontSize() const;
};

// The toolkit's label: "[RRGGBB]" markup.
class UILabel : public TextWidget {
    KV_CLASS(UILabel)
public:
    bool supportEncoding = true;
    std::vector<TextRun> Runs(Color base) const override;
};

// The engine-style text: "<color=...>" markup.
class Text : public TextWidget {
    KV_CLASS(Text)
public:
    bool supportRichText = true;
    std::vector<TextRun> Runs(Color base) const override;
};

// A text in the room. fontSize is in hundredths of a world unit (28 = 0.28 units high).
class WorldText : public TextWidget {
    KV_CLASS(WorldText)
public:
    WorldText() { width = 3, height = 0.6f; }
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    int SortLayer() const override;
    int SortOrder() const override { return sortingOrder; }
    std::vector<TextRun> Runs(Color base) const override;

protected:
    float PixelFontSize() const override;
};

// Sorting layers by name, back to front. "Default" is first; a name not listed sorts
// after the listed ones, in the order first seen.
void SetSortingLayers(std::vector<std::string> namesBackToFront);
int SortingLayerIndex(std::string_view name);

// The nearest panel above (or on) an object, and the product of every panel alpha above.
struct PanelInfo {
    int depth = 0;
    float alpha = 1;
};
PanelInfo PanelOf(const Object* o);

// Every live widget in creation order (drawn or not).
const std::vector<UIWidget*>& AllWidgets();

}  // namespace engine
