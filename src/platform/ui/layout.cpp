/*
 * Places grid children in cells and moves scroll content under a drag. Both scroll types work in
 * canvas pixels: they measure the content's bounds and the view, limit the pointer's movement with
 * ClampShift, and let MoveByCanvas turn the rest into an object position. UIScrollView moves its
 * own object, so it has to remember where it started to keep the view still. ScrollRect moves a
 * separate content object while the view stays with its own. DragScrollAbove chooses which of them
 * receives a drag.
 */
#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/input/camera.h"
#include "platform/ui/widget.h"

namespace engine {

// ---- UIGrid ------------------------------------------------------------------------

std::vector<Object*> UIGrid::GetChildList() const {
    // Children being destroyed are left out even when hideInactive is off, so they take up no
    // cell.
    std::vector<Object*> out;
    if (!gameObject()) return out;
    for (Object* c : gameObject()->children())
        if (!c->IsDestroying() && (!hideInactive || c->activeSelf())) out.push_back(c);
    if (sortByName)
        std::stable_sort(out.begin(), out.end(), [](Object* a, Object* b) { return a->name < b->name; });
    return out;
}

void UIGrid::Reposition() {
    int i = 0;
    for (Object* c : GetChildList()) {
        int along = maxPerLine > 0 ? i % maxPerLine : i;
        int line = maxPerLine > 0 ? i / maxPerLine : 0;
        float x, y;
        if (arrangement == Arrangement::Horizontal) {
            x = along * cellWidth, y = -line * cellHeight;
        } else {
            x = line * cellWidth, y = -along * cellHeight;
        }
        // Only x and y belong to the grid; a child's z is kept.
        c->localPosition = {x, y, c->localPosition.z};
        ++i;
    }
    // Runs after every child is placed, and also when there are none.
    onReposition.Dispatch();
}

void UIGrid::OnFrame() {
    if (!repositionNow) return;
    // Cleared before the layout, so a handler of onReposition that sets the flag again gets
    // another pass on the next frame.
    repositionNow = false;
    Reposition();
}

// ---- shared scroll arithmetic --------------------------------------------------------

Rect WidgetBoundsCanvas(const Object& root, bool includeSelf) {
    // Marks whether a first rect has been taken. Starting the union from the zero rect would
    // wrongly stretch the bounds to the canvas origin.
    bool any = false;
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (UIWidget* w : root.GetComponentsInChildren<UIWidget>()) {
        if (!w->enabled || (!includeSelf && w->gameObject() == &root)) continue;
        Rect r = w->CanvasRect();
        if (!any) {
            x0 = r.x, y0 = r.y, x1 = r.x + r.w, y1 = r.y + r.h;
            any = true;
        } else {
            x0 = std::min(x0, r.x), y0 = std::min(y0, r.y);
            x1 = std::max(x1, r.x + r.w), y1 = std::max(y1, r.y + r.h);
        }
    }
    return any ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

namespace {

// The shift along one axis (canvas pixels) that keeps [lo, hi] of the content placed
// against the view [vlo, vhi]: covering it when larger, inside it when smaller.
float ClampShift(float want, float lo, float hi, float vlo, float vhi) {
    // a and b bound the allowed shift. Content [0, 500] in view [100, 300] is larger and may shift
    // from -200 to 100; content [120, 180] fits and may shift from -20 to 120. If the range
    // excludes 0, even a drag of no length pulls the content back into place.
    float a, b;
    if (hi - lo > vhi - vlo) {
        a = vhi - hi, b = vlo - lo;  // top may not come below the view's top, bottom above its bottom
    } else {
        a = vlo - lo, b = vhi - hi;
    }
    // std::clamp needs its low bound not above its high one. Both branches give that order
    // arithmetically, so only rounding could reverse it.
    if (a > b) std::swap(a, b);
    return std::clamp(want, a, b);
}

// Moves `obj` by a canvas shift, converted into its parent's space.
void MoveByCanvas(Object& obj, Vec2 shift) {
    // Adding the shift on the canvas and converting back makes the object follow the pointer pixel
    // for pixel at any scale. The current z is passed through.
    Vec2 at = ObjectPointToCanvas(obj, obj.position());
    Vec3 to = CanvasToObjectSpace(obj, at + shift, obj.position().z);
    obj.SetPosition(to);
}

Rect ViewRect(const Object& obj, Vec3 centreWorld, Vec2 viewSize) {
    // The view lies in the parent's space, centred on a point of that space.
    const Object* parent = obj.parent();
    // Undoes the caller's LocalToWorld, because viewSize is measured in the parent's units.
    Vec3 local = parent ? parent->WorldToLocal(centreWorld) : centreWorld;
    Rect r{local.x - viewSize.x / 2, local.y - viewSize.y / 2, viewSize.x, viewSize.y};
    if (parent) return LocalRectToCanvas(*parent, r);
    Vec2 a = ObjectPointToCanvas(obj, {r.x, r.y, 0});
    Vec2 b = ObjectPointToCanvas(obj, {r.x + r.w, r.y + r.h, 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

// ---- UIScrollView ----------------------------------------------------------------

void UIScrollView::KeepStart() {
    // Only the first call records anything; later ones must not, or the view would wander along
    // with the content.
    if (hasStart_ || !gameObject()) return;
    start_ = gameObject()->localPosition;
    hasStart_ = true;
}

Rect UIScrollView::ViewCanvasRect() const {
    if (!gameObject()) return {};
    const Object& o = *gameObject();
    // Until a start is recorded the view is centred on the object's present position.
    Vec3 startLocal = hasStart_ ? start_ : o.localPosition;
    Vec3 centre = o.parent() ? o.parent()->LocalToWorld(startLocal) : startLocal;
    return ViewRect(o, centre, viewSize);
}

Rect UIScrollView::ContentCanvasRect() const {
    return gameObject() ? WidgetBoundsCanvas(*gameObject(), false) : Rect{};
}

bool UIScrollView::shouldMove() const {
    // The half pixel of slack keeps rounding from making content that fits exactly count as
    // larger: 400.3 against 400 does not move.
    Rect c = ContentCanvasRect(), v = ViewCanvasRect();
    if (movement == Movement::Vertical) return c.h > v.h + 0.5f;
    return c.w > v.w + 0.5f;
}

void UIScrollView::ResetPosition() {
    // If nothing was recorded yet, this stores the current position and the next line leaves the
    // object where it is.
    KeepStart();
    if (gameObject()) gameObject()->localPosition = start_;
}

void UIScrollView::Drag(Vec2 from, Vec2 to) {
    // Has to run before the object moves, and before the view is measured from the start position.
    KeepStart();
    if (!CanDrag() || !gameObject()) return;
    Rect c = ContentCanvasRect(), v = ViewCanvasRect();
    // Without visible content there are no bounds to clamp against.
    if (c.w <= 0 && c.h <= 0) return;
    Vec2 shift{0, 0};
    if (movement == Movement::Vertical)
        shift.y = ClampShift(to.y - from.y, c.y, c.y + c.h, v.y, v.y + v.h);
    else
        shift.x = ClampShift(to.x - from.x, c.x, c.x + c.w, v.x, v.x + v.w);
    if (shift.x != 0 || shift.y != 0) MoveByCanvas(*gameObject(), shift);
}

// ---- ScrollRect ---------------------------------------------------------------------

Rect ScrollRect::ViewCanvasRect() const {
    if (!gameObject()) return {};
    const Object& o = *gameObject();
    // The corners are in this object's own local space, unlike UIScrollView, whose view size is in
    // its parent's units. min and abs below keep the rect upright if the transform flips an axis.
    Vec2 a = ObjectPointToCanvas(o, o.LocalToWorld({-viewSize.x / 2, -viewSize.y / 2, 0}));
    Vec2 b = ObjectPointToCanvas(o, o.LocalToWorld({viewSize.x / 2, viewSize.y / 2, 0}));
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

Rect ScrollRect::ContentCanvasRect() const {
    Object* c = content.Get();
    return c ? WidgetBoundsCanvas(*c) : Rect{};
}

float ScrollRect::verticalNormalizedPosition() const {
    Rect c = ContentCanvasRect(), v = ViewCanvasRect();
    float room = c.h - v.h;
    // Content that fits counts as scrolled to the top, which also avoids dividing by zero.
    // Otherwise, with content 1000 high, a view of 400 and a top 150 above the view's, the result
    // is 1 - 150 / 600 = 0.75.
    if (room <= 0) return 1;
    float scrolled = (c.y + c.h) - (v.y + v.h);  // how far the content's top has moved up past the view's
    return Clamp01(1 - scrolled / room);
}

void ScrollRect::Drag(Vec2 from, Vec2 to) {
    Object* c = content.Get();
    if (!enabled || !c) return;
    Rect cr = ContentCanvasRect(), v = ViewCanvasRect();
    Vec2 shift{0, 0};
    if (vertical) shift.y = ClampShift(to.y - from.y, cr.y, cr.y + cr.h, v.y, v.y + v.h);
    if (horizontal) shift.x = ClampShift(to.x - from.x, cr.x, cr.x + cr.w, v.x, v.x + v.w);
    if (shift.x != 0 || shift.y != 0) MoveByCanvas(*c, shift);
    // Comes after the move because verticalNormalizedPosition measures the content again. It also
    // runs when nothing moved.
    if (Scrollbar* bar = verticalScrollbar.Get()) bar->SetValue(verticalNormalizedPosition());
}

void DragScrollAbove(Object* pressed, Vec2 from, Vec2 to) {
    for (Object* o = pressed; o; o = o->parent()) {
        // On one object a UIScrollView is preferred to a ScrollRect. The search ends at the first
        // one found, even if that one refuses the drag, so outer scroll areas do not move in its
        // place.
        if (auto* sv = o->GetComponent<UIScrollView>()) {
            sv->Drag(from, to);
            return;
        }
        if (auto* sr = o->GetComponent<ScrollRect>()) {
            sr->Drag(from, to);
            return;
        }
    }
}

}  // namespace engine
