#pragma once
// Layout widgets: the toolkit's grid and scroll view, the engine-style scroll rect with
// its scroll bar.
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/ui/click_list.h"

namespace engine {

// Lays out its children in cells, in sibling order (or by name), the first at (0, 0),
// further ones to the right (horizontal) or downward (vertical), starting a new line after
// maxPerLine (0: one line). Inactive children are skipped while hideInactive is set.
// Lays out at its start, on Reposition(), and at the next frame after repositionNow is set.
class UIGrid : public Behaviour {
    KV_CLASS(UIGrid)
public:
    enum class Arrangement { Horizontal, Vertical };
    Arrangement arrangement = Arrangement::Vertical;
    float cellWidth = 200;
    float cellHeight = 200;
    int maxPerLine = 0;
    bool hideInactive = true;
    bool sortByName = false;
    bool repositionNow = false;
    ClickList onReposition;

    void Reposition();
    std::vector<Object*> GetChildList() const;

    void OnStart() override { Reposition(); }
    void OnFrame() override;
};

// Content that the player drags inside a view: the widgets under the scroll view's object
// move with it. The view is viewSize (local units of the object's parent) centred on the
// object's position when it was first dragged or reset. A drag keeps content larger than
// the view covering it, and smaller content inside it; with disableDragIfFits, content that
// fits does not move at all.
class UIScrollView : public Behaviour {
    KV_CLASS(UIScrollView)
public:
    enum class Movement { Horizontal, Vertical };
    Movement movement = Movement::Vertical;
    bool disableDragIfFits = false;
    Vec2 viewSize{400, 400};

    // The content is larger than the view along the movement.
    bool shouldMove() const;
    bool CanDrag() const { return enabled && (!disableDragIfFits || shouldMove()); }
    // Back to the start position.
    void ResetPosition();
    // Moves by a pointer movement between two canvas points.
    void Drag(Vec2 fromCanvas, Vec2 toCanvas);

    Rect ViewCanvasRect() const;
    Rect ContentCanvasRect() const;

private:
    void KeepStart();
    Vec3 start_;
    bool hasStart_ = false;
};

class Scrollbar : public Behaviour {
    KV_CLASS(Scrollbar)
public:
    float value() const { return value_; }
    void SetValue(float v) { value_ = Clamp01(v); }
    float size = 0.2f;

private:
    float value_ = 1;
};

// The engine-style scroll area: `content` moves inside a view of viewSize centred on the
// scroll rect's object. The vertical scroll bar can be detached (set to null).
class ScrollRect : public Behaviour {
    KV_CLASS(ScrollRect)
public:
    Ref<Object> content;
    bool horizontal = false;
    bool vertical = true;
    Vec2 viewSize{400, 400};
    Ref<Scrollbar> verticalScrollbar;

    // 1: content top at the view's top; 0: content bottom at the view's bottom.
    float verticalNormalizedPosition() const;
    void Drag(Vec2 fromCanvas, Vec2 toCanvas);

    Rect ViewCanvasRect() const;
    Rect ContentCanvasRect() const;
};

// Drags the nearest scroll view or scroll rect above (or on) an object.
void DragScrollAbove(Object* pressed, Vec2 fromCanvas, Vec2 toCanvas);

// Canvas rect covering the visible widgets under an object (its own included); empty when
// there are none.
Rect WidgetBoundsCanvas(const Object& root, bool includeSelf = true);

}  // namespace engine
