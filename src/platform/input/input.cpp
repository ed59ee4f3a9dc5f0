/*
 * Turns queued pointer reports into one state a frame and into calls on the objects under the
 * pointer. SetPointer only queues; ReadFrame drains the queue into the single PointerState behind
 * P(), and DispatchFrame reads that state, hit tests the colliders and calls their PointerHandler
 * components. ReadFrame has to run first in a frame, because it sets the wentDown and wentUp edges
 * and the prevPos that DispatchFrame branches on.
 */
#include "platform/input/input.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <tuple>

#include "platform/core/world.h"
#include "platform/input/registry.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/widget.h"

namespace engine {
namespace {

struct PointerEvent {
    Vec2 pos;
    bool down;
};

struct PointerState {
    std::deque<PointerEvent> pending;
    Vec2 pos, prevPos;
    bool held = false, wentDown = false, wentUp = false;
    // Press bookkeeping for the dispatch.
    Ref<Object> pressed, selected, hovered;
    Vec2 pressPos;
    float travel = 0;
    bool overUi = false;
};

PointerState& P() {
    static auto* p = new PointerState();
    return *p;
}

// Higher sorts later (on top).
using HitKey = std::tuple<int, int, std::uint64_t>;

HitKey UiKey(const Object& o) {
    PanelInfo panel = PanelOf(&o);
    int depth = 0;
    if (auto* w = o.GetComponent<UIWidget>()) {
        depth = w->depth;
    } else {
        // A container: the lowest widget depth under it (its background).
        bool any = false;
        for (UIWidget* w2 : o.GetComponentsInChildren<UIWidget>()) {
            depth = any ? std::min(depth, w2->depth) : w2->depth;
            any = true;
        }
    }
    // Tuples compare left to right: panel depth 2 with widget depth 0 beats panel depth 1 with
    // widget depth 50, and Seq only settles a tie in both.
    return {panel.depth, depth, o.Seq()};
}

HitKey WorldKey(const Object& o) {
    if (auto* w = o.GetComponent<UIWidget>()) return {w->SortLayer(), w->SortOrder(), o.Seq()};
    return {0, 0, o.Seq()};
}

Object* Pick(Vec2 p, Layer layer) {
    Object* best = nullptr;
    HitKey bestKey{};
    for (BoxCollider* c : Registry<BoxCollider>::List()) {
        if (!c->IsHittable()) continue;
        Object* o = c->gameObject();
        if (o->layer != layer || !c->CanvasRect().Contains(p)) continue;
        HitKey k = layer == Layer::UI ? UiKey(*o) : WorldKey(*o);
        // The test for no best yet is needed because bestKey starts as zeros, which a first hit
        // with a negative depth would never exceed.
        if (!best || k > bestKey) best = o, bestKey = k;
    }
    return best;
}

// The component pointers are copied first, so one that a handler adds is not called in this round.
// A dead component, or the object going away or turning inactive, ends the whole delivery rather
// than skipping one call.
template <class Fn>
void SendTo(Object* o, Fn fn) {
    if (!o) return;
    std::vector<Behaviour*> comps;
    for (auto& c : o->components()) comps.push_back(c.get());
    Ref<Object> keep(o);
    for (Behaviour* c : comps) {
        if (!keep || c->IsDead() || !o->activeInHierarchy()) return;
        if (auto* h = dynamic_cast<PointerHandler*>(c)) fn(*h);
    }
}

float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}

}  // namespace

// ---- BoxCollider ----------------------------------------------------------------

BoxCollider::BoxCollider() {
    Registry<BoxCollider>::Add(this);
}
BoxCollider::~BoxCollider() {
    Registry<BoxCollider>::Remove(this);
}

namespace {
Rect LocalBox(const BoxCollider& c) {
    Vec3 size = c.size;
    Vec3 center = c.center;
    // Both x and y must be zero to take the widget's rect; center then shifts that rect. Otherwise
    // center is the middle: center 10 and width 40 span -10 to 30.
    if (size.x == 0 && size.y == 0 && c.gameObject())
        if (auto* w = c.gameObject()->GetComponent<UIWidget>()) {
            Rect r = w->LocalRect();
            return {r.x + center.x, r.y + center.y, r.w, r.h};
        }
    return {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y};
}
}  // namespace

Bounds BoxCollider::bounds() const {
    if (!gameObject()) return {};
    Rect r = LocalBox(*this);
    const Object& o = *gameObject();
    // All four corners are needed once the object is rotated: for a square of side 2 turned by 45
    // degrees, a and b share one x, and only c1 and c2 give the width of about 2.83.
    Vec3 a = o.LocalToWorld({r.x, r.y, center.z - size.z / 2});
    Vec3 b = o.LocalToWorld({r.x + r.w, r.y + r.h, center.z + size.z / 2});
    Vec3 c1 = o.LocalToWorld({r.x + r.w, r.y, 0});
    Vec3 c2 = o.LocalToWorld({r.x, r.y + r.h, 0});
    Vec3 mn{std::min({a.x, b.x, c1.x, c2.x}), std::min({a.y, b.y, c1.y, c2.y}), std::min(a.z, b.z)};
    Vec3 mx{std::max({a.x, b.x, c1.x, c2.x}), std::max({a.y, b.y, c1.y, c2.y}), std::max(a.z, b.z)};
    return {(mn + mx) * 0.5f, mx - mn};
}

Rect BoxCollider::CanvasRect() const {
    if (!gameObject()) return {};
    return LocalRectToCanvas(*gameObject(), LocalBox(*this));
}

bool BoxCollider::IsHittable() const {
    const Object* o = gameObject();
    if (!enabled || IsDead() || !o || !o->activeInHierarchy() || o->IsDestroying()) return false;
    // A disabled toolkit button takes no part, like its collider were off.
    if (auto* b = o->GetComponent<UIButton>(); b && !b->isEnabled) return false;
    return true;
}

// ---- Input ------------------------------------------------------------------------

float Input::tapSlop = 40;

void Input::SetPointer(Vec2 pos, bool down) {
    // A report with a NaN or infinite position is dropped whole, its button state included, so it
    // cannot spread into the deltas and the travel.
    if (!std::isfinite(pos.x) || !std::isfinite(pos.y)) return;
    auto& q = P().pending;
    if (q.size() >= 1024) q.pop_front();  // nobody runs frames: keep the latest
    q.push_back({pos, down});
}

Vec2 Input::pointerPosition() {
    return P().pos;
}
bool Input::PointerDown() {
    return P().wentDown;
}
bool Input::PointerHeld() {
    return P().held;
}
bool Input::PointerUp() {
    return P().wentUp;
}
Vec2 Input::pointerDelta() {
    return P().pos - P().prevPos;
}

Object* Input::HitTestUi(Vec2 p) {
    return Pick(p, Layer::UI);
}
Object* Input::HitTestWorld(Vec2 p) {
    return Pick(p, Layer::World);
}
Object* Input::HitTest(Vec2 p) {
    if (Object* o = HitTestUi(p)) return o;
    return HitTestWorld(p);
}

void Input::ReadFrame() {
    auto& s = P();
    s.prevPos = s.pos;
    s.wentDown = s.wentUp = false;
    bool changed = false;
    // Moves add up until a second button change. With the button up and down, move, up queued,
    // this frame takes the down and the move and ends held; the up stays queued, position
    // included, for the next frame.
    while (!s.pending.empty()) {
        PointerEvent e = s.pending.front();
        if (e.down != s.held) {
            if (changed) break;  // one change of the button per frame
            changed = true;
            s.held = e.down;
            (e.down ? s.wentDown : s.wentUp) = true;
        }
        s.pos = e.pos;
        s.pending.pop_front();
    }
}

void Input::DispatchFrame() {
    auto& s = P();
    // A press, drag or release runs handlers that may change what resting steps read.
    if (s.wentDown || s.wentUp || (s.held && s.pos != s.prevPos)) World::WakeResting();
    if (s.wentDown) {
        Object* hit = HitTest(s.pos);
        s.overUi = hit && hit->layer == Layer::UI;
        s.pressed = Ref<Object>(hit);
        s.selected = Ref<Object>(hit);
        s.hovered = Ref<Object>(hit);
        s.pressPos = s.pos;
        s.travel = 0;
        SendTo(hit, [](PointerHandler& h) { h.OnPress(true); });
        return;
    }
    if (s.held) {
        Vec2 d = s.pos - s.prevPos;
        if (d.x == 0 && d.y == 0) return;
        // Travel is the greatest distance from the press point, not the path length. Going 50
        // pixels out and back leaves 50, so with a tapSlop of 40 the release is no tap.
        s.travel = std::max(s.travel, Length(s.pos - s.pressPos));
        Object* o = s.pressed.Get();
        if (!o || !o->activeInHierarchy()) return;
        SendTo(o, [d](PointerHandler& h) { h.OnDrag(d); });
        DragScrollAbove(o, s.prevPos, s.pos);
        return;
    }
    if (s.wentUp) {
        Object* o = s.pressed.Get();
        // Cleared before the handlers run, so pressedObject() is already null inside
        // OnPress(false) and OnClick.
        s.pressed.Reset();
        s.travel = std::max(s.travel, Length(s.pos - s.pressPos));
        Object* hit = HitTest(s.pos);
        s.hovered = Ref<Object>(hit);
        s.overUi = hit && hit->layer == Layer::UI;
        if (!o || !o->activeInHierarchy()) return;
        // OnPress(false) may destroy the object; the click is then dropped. The hit was taken
        // before it ran, so a handler that moves colliders does not alter the tap.
        Ref<Object> keep(o);
        SendTo(o, [](PointerHandler& h) { h.OnPress(false); });
        if (keep && hit == o && s.travel <= tapSlop) SendTo(o, [](PointerHandler& h) { h.OnClick(); });
    }
}

void Input::ResetState() {
    auto& s = P();
    s = PointerState();
    tapSlop = 40;
}

Object* UICamera::selectedObject() {
    return P().selected.Get();
}
Object* UICamera::pressedObject() {
    return P().pressed.Get();
}
Object* UICamera::hoveredObject() {
    return P().hovered.Get();
}
bool UICamera::IsOverUI() {
    return P().overUi;
}

void InstallInput() {
    // A second registration would run ReadFrame twice a frame, and the second run would clear the
    // edges before the dispatch saw them.
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::AddSystem(Phase::InputRead, [] { Input::ReadFrame(); });
    World::AddSystem(Phase::InputDispatch, [] { Input::DispatchFrame(); });
    World::AddSystem(Phase::Reset, [] { Input::ResetState(); });
}

}  // namespace engine
