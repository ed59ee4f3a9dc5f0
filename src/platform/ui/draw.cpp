/*
 * Turns the live widgets into a back-to-front list of draw commands. BuildDrawList filters the
 * widgets, asks Memo for the state each object inherits from its ancestors, sorts by layer and
 * order, then has Place compute a canvas rect and lets the widget append its own commands.
 * gUnitScale is a side channel into those Draw calls: Place sets it just before each one, and it
 * goes back to 0 when the list is done.
 */
#include "platform/ui/draw.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/input/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"

namespace engine {
namespace {

bool gDrawWanted = false;
float gUnitScale = 0;

// x' = a x + b y + tx, y' = c x + d y + ty
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(float x, float y) const { return {a * x + b * y + tx, c * x + d * y + ty}; }
    // The result applies l first, then this, so a parent calls Then with its child's transform.
    // With a parent of scale 2 and tx 10 and a child at tx 3, the combined tx is 2 * 3 + 10 = 16.
    Affine Then(const Affine& l) const {  // this * l
        return {a * l.a + b * l.c, a * l.b + b * l.d,        c * l.a + d * l.c,
                c * l.b + d * l.d, a * l.tx + b * l.ty + tx, c * l.tx + d * l.ty + ty};
    }
};

// The same composition as Object::LocalToWorld: scale, rotate about z, translate.
Affine Local(const Object& o) {
    float cs = 1, sn = 0;
    // Unrotated objects skip the trigonometry and keep exact zeros off the diagonal.
    if (o.localEulerAngles.z != 0) {
        float r = o.localEulerAngles.z * 3.14159265358979f / 180.0f;
        cs = std::cos(r), sn = std::sin(r);
    }
    const Vec3& s = o.localScale;
    return {cs * s.x, -sn * s.y, sn * s.x, cs * s.y, o.localPosition.x, o.localPosition.y};
}

// What every widget of one object shares: the transform into its root's space (UI) or the
// world, the canvas scale, the panel, the button tint.
struct NodeInfo {
    Affine m;
    float scale = 1;  // canvas pixels per root unit (UI)
    PanelInfo panel;
    Color tint{1, 1, 1, 1};
};

// Caches one NodeInfo per object for a single build. Items keep pointers into the map;
// unordered_map leaves references to its elements valid when it rehashes, but the Memo must
// outlive the items.
class Memo {
public:
    const NodeInfo& Of(const Object* o) {
        auto it = nodes_.find(o);
        if (it != nodes_.end()) return it->second;
        NodeInfo info;
        // A UIRoot ends the climb: its own position, rotation, scale and parents are ignored, so m
        // stays the identity and widgets below are measured from the root.
        if (o->GetComponent<UIRoot>()) {
            auto* s = o->GetComponent<CanvasScaler>();
            info.scale = s && s->scaleFactor > 0 ? s->scaleFactor : 1;  // points in the root's own space
        } else if (const Object* p = o->parent()) {
            // The recursion fills in all ancestors first, so siblings later find their parent
            // already cached.
            const NodeInfo& up = Of(p);
            info.m = up.m.Then(Local(*o));
            info.scale = up.scale;
            info.panel = up.panel;
        } else {
            info.m = Local(*o);
        }
        if (auto* panel = o->GetComponent<UIPanel>()) {
            // Depth replaces the inherited one while alpha multiplies: a 0.5 panel inside a 0.5
            // panel leaves 0.25.
            info.panel.depth = panel->depth;
            info.panel.alpha *= Clamp01(panel->alpha);
        }
        // The tint comes from this object's own button and is not inherited. A disabled UIButton
        // wins over a Button on the same object.
        if (auto* b = o->GetComponent<UIButton>(); b && !b->isEnabled)
            info.tint = b->disabledColor;
        else if (auto* eb = o->GetComponent<Button>(); eb && !eb->interactable)
            info.tint = {0.6f, 0.6f, 0.6f, 1};
        return nodes_.emplace(o, info).first->second;
    }

private:
    std::unordered_map<const Object*, NodeInfo> nodes_;
};

struct Item {
    // Tuples compare left to right, so the leading 0 or 1 puts all world widgets under the UI
    // whatever their other numbers are.
    std::tuple<int, int, int, std::uint64_t> key;  // layer (world 0, UI 1), then the widget's order
    const UIWidget* widget;
    const NodeInfo* node;
    float alpha;
};

bool OffCanvas(const Rect& r) {
    return r.x > CanvasWidth() || r.y > CanvasHeight() || r.x + r.w < 0 || r.y + r.h < 0;
}

// The widget's rect on the canvas, and the canvas pixels one local y unit spans.
Rect Place(const UIWidget& w, const NodeInfo& n, bool ui, const CameraView& view, float& unitScale) {
    Rect l = w.LocalRect();
    // All four corners are mapped because rotation can make any of them the extreme one; the
    // result is the axis-aligned box around the turned rect.
    Vec2 c[4] = {n.m.Apply(l.x, l.y), n.m.Apply(l.x + l.w, l.y), n.m.Apply(l.x, l.y + l.h),
                 n.m.Apply(l.x + l.w, l.y + l.h)};
    float kx, ky;
    Vec2 origin;
    if (ui) {
        kx = ky = n.scale;
        origin = {CanvasWidth() / 2.0f, CanvasHeight() / 2.0f};
    } else {
        float h = 2 * view.orthographicSize;
        // The orthographic size is half the visible height: a size of 5 on a canvas 1000 pixels
        // high gives 100 pixels per unit. A zero height or aspect gives a factor of 0 instead of a
        // division by zero.
        ky = h > 0 ? CanvasHeight() / h : 0;
        kx = h > 0 && view.aspect > 0 ? CanvasWidth() / (h * view.aspect) : 0;
        origin = WorldToCanvas(view, {0, 0, 0});
    }
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    // (b, d) is where the local y axis lands, so its length is the y scale even under rotation.
    unitScale = std::sqrt(n.m.b * n.m.b + n.m.d * n.m.d) * ky;
    return {origin.x + x0 * kx, origin.y + y0 * ky, (x1 - x0) * kx, (y1 - y0) * ky};
}

}  // namespace

void SetDrawWanted(bool wanted) {
    gDrawWanted = wanted;
}
bool DrawWanted() {
    return gDrawWanted;
}
float DrawUnitScale() {
    return gUnitScale;
}

void BuildDrawList(DrawList& out) {
    out.Clear();
    Memo memo;
    CameraView view = Camera::MainView();
    std::vector<Item> items;
    const auto& all = AllWidgets();
    items.reserve(all.size());
    for (const UIWidget* w : all) {
        if (!w->enabled || w->IsDead()) continue;
        const Object* o = w->gameObject();
        if (!o || !o->activeInHierarchy()) continue;
        const NodeInfo& n = memo.Of(o);
        // World widgets use just their own colour's alpha; panel alpha is multiplied in for the UI
        // layer alone.
        float alpha = Clamp01(w->color.a);
        if (o->layer == Layer::UI) {
            alpha *= n.panel.alpha;
            items.push_back({{1, n.panel.depth, w->depth, o->Seq()}, w, &n, alpha});
        } else {
            items.push_back({{0, w->SortLayer(), w->SortOrder(), o->Seq()}, w, &n, alpha});
        }
    }
    // Stable: widgets of one object draw in the order they were added.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
    for (const Item& it : items) {
        if (it.alpha <= 0) continue;
        bool ui = it.widget->gameObject()->layer == Layer::UI;
        // Must come directly before Draw, since it also sets the scale that DrawUnitScale reports
        // to the widget.
        Rect r = Place(*it.widget, *it.node, ui, view, gUnitScale);
        if (OffCanvas(r)) continue;
        Color c = it.widget->color;
        c.r *= it.node->tint.r, c.g *= it.node->tint.g, c.b *= it.node->tint.b;
        // it.alpha already holds the clamped colour alpha and the panel alpha; the tint affects
        // red, green and blue only.
        c.a = it.alpha;
        it.widget->Draw(out, r, c);
    }
    gUnitScale = 0;
}

}  // namespace engine
