// Script commands of the UI and input: taps, presses, releases and drags through real hit
// testing, and the checks of texts and widget properties.
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/script/script_registry.h"
#include "platform/ui/ui.h"

namespace engine {
namespace {

using script::Args;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kDragFrames = 10;

bool Fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

// The object, which must be active, or a reason.
Object* ActiveObject(const std::string& objName, std::string& error) {
    Object* o = script::ResolveObject(objName, error);
    if (!o) return nullptr;
    if (!o->activeInHierarchy() || o->IsDestroying()) {
        Fail(error, "\"" + objName + "\" is not active");
        return nullptr;
    }
    return o;
}

// Where a tap on the object lands: its collider's centre, else its widget's, else its
// position, on the canvas.
Vec2 CentreOf(const Object& o) {
    Rect r;
    if (auto* c = o.GetComponent<BoxCollider>())
        r = c->CanvasRect();
    else if (auto* w = o.GetComponent<UIWidget>())
        r = w->CanvasRect();
    else
        return ObjectPointToCanvas(o, o.position());
    return {r.x + r.w / 2, r.y + r.h / 2};
}

void PointerFrame(Vec2 at, bool down) {
    Input::SetPointer(at, down);
    World::Frame(kFrame);
}

// Says in the log why a tap on the object will not reach it.
void NoteBlocked(const std::string& what, const Object& target, Vec2 at) {
    if (at.x < 0 || at.y < 0 || at.x > kVirtualWidth || at.y > kVirtualHeight)
        Log::Info(what + ": off the screen at (" + script::FormatFloat(at.x) + ", " +
                  script::FormatFloat(at.y) + ")");
    Object* hit = Input::HitTest(at);
    if (hit == &target) return;
    auto* own = target.GetComponent<BoxCollider>();
    if (own && !own->IsHittable()) {
        Log::Info(what + ": it takes no taps now (collider or button disabled)");
        return;
    }
    Log::Info(what + ": " +
              (hit ? hit->PathName() + " lies over it" : std::string("nothing there takes taps")));
}

bool Tap(const Args& a, std::string& error) {
    if (a.size() != 1) return Fail(error, "usage: tap OBJECT");
    Object* o = ActiveObject(a[0], error);
    if (!o) return false;
    Vec2 at = CentreOf(*o);
    NoteBlocked("tap " + a[0], *o, at);
    PointerFrame(at, true);
    PointerFrame(at, false);
    return true;
}

bool PressOrRelease(const Args& a, std::string& error, bool down) {
    if (a.size() != 1) return Fail(error, down ? "usage: press OBJECT" : "usage: release OBJECT");
    Object* o = ActiveObject(a[0], error);
    if (!o) return false;
    if (!down && !Input::PointerHeld()) return Fail(error, "the pointer is not pressed");
    Vec2 at = CentreOf(*o);
    if (down) NoteBlocked("press " + a[0], *o, at);
    PointerFrame(at, down);
    return true;
}

bool ParseCoord(const std::string& s, float& out) {
    double v = 0;
    if (!script::ParseNumber(s, v) || !std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

bool Drag(const Args& a, std::string& error) {
    float c[4];
    if (a.size() != 4 || !ParseCoord(a[0], c[0]) || !ParseCoord(a[1], c[1]) || !ParseCoord(a[2], c[2]) ||
        !ParseCoord(a[3], c[3]))
        return Fail(error, "usage: drag X1 Y1 X2 Y2 (canvas pixels, origin lower-left)");
    Vec2 from{c[0], c[1]}, to{c[2], c[3]};
    PointerFrame(from, true);
    for (int i = 1; i <= kDragFrames; ++i) {
        float t = static_cast<float>(i) / kDragFrames;
        PointerFrame(from + (to - from) * t, true);
    }
    PointerFrame(to, false);
    return true;
}

// ---- checks ------------------------------------------------------------------------

TextWidget* TextOn(Object& o) {
    if (auto* t = o.GetComponent<TextWidget>()) return t;
    return o.GetComponentInChildren<TextWidget>();
}

std::string Bool(bool b) {
    return b ? "true" : "false";
}

bool ExpectText(const Args& a, std::string& found, std::string& error) {
    if (a.size() != 3 || !script::IsCompareOp(a[1])) {
        error = "usage: expect text OBJECT OP \"TEXT\"";
        return false;
    }
    Object* o = script::ResolveObject(a[0], error);
    if (!o) return false;
    TextWidget* t = TextOn(*o);
    if (!t) {
        error = "\"" + a[0] + "\" has no label or text";
        return false;
    }
    found = t->text;
    return script::Compare(found, a[1], a[2]);
}

using Getter = bool (*)(Object& o, std::string& value, std::string& error);

void Prop(const char* name, Getter get) {
    script::RegisterProp(name, get);
}

bool PropText(Object& o, std::string& v, std::string& e) {
    TextWidget* t = TextOn(o);
    if (!t) return Fail(e, o.name + " has no label or text");
    v = t->text;
    return true;
}

bool PropSprite(Object& o, std::string& v, std::string& e) {
    if (auto* s = o.GetComponent<SpriteWidget>()) {
        v = s->spriteName;
        return true;
    }
    if (auto* b = o.GetComponent<UIButton>()) {
        v = b->normalSprite();
        return true;
    }
    return Fail(e, o.name + " has no sprite");
}

bool PropFill(Object& o, std::string& v, std::string& e) {
    auto* s = o.GetComponent<SpriteWidget>();
    if (!s) return Fail(e, o.name + " has no sprite");
    v = script::FormatFloat(s->fillAmount());
    return true;
}

bool PropAlpha(Object& o, std::string& v, std::string& e) {
    if (auto* p = o.GetComponent<UIPanel>()) {
        v = script::FormatFloat(p->alpha);
        return true;
    }
    auto* w = o.GetComponent<UIWidget>();
    if (!w) return Fail(e, o.name + " has no widget");
    v = script::FormatFloat(w->alpha());
    return true;
}

bool PropColor(Object& o, std::string& v, std::string& e) {
    auto* w = o.GetComponent<UIWidget>();
    if (!w) return Fail(e, o.name + " has no widget");
    v = ColorToHex(w->color);
    return true;
}

bool PropEnabled(Object& o, std::string& v, std::string& e) {
    if (auto* b = o.GetComponent<UIButton>()) {
        v = Bool(b->IsClickable());
        return true;
    }
    if (auto* w = o.GetComponent<UIWidget>()) {
        v = Bool(w->enabled);
        return true;
    }
    for (auto& c : o.components())
        if (!c->IsDead()) {
            v = Bool(c->enabled);
            return true;
        }
    return Fail(e, o.name + " has no component");
}

bool PropInteractable(Object& o, std::string& v, std::string& e) {
    if (auto* b = o.GetComponent<Button>()) {
        v = Bool(b->IsInteractable());
        return true;
    }
    if (auto* b = o.GetComponent<UIButton>()) {
        v = Bool(b->IsClickable());
        return true;
    }
    return Fail(e, o.name + " has no button");
}

bool PropCollider(Object& o, std::string& v, std::string& e) {
    auto* c = o.GetComponent<BoxCollider>();
    if (!c) return Fail(e, o.name + " has no collider");
    v = Bool(c->enabled);
    return true;
}

bool PropDepth(Object& o, std::string& v, std::string& e) {
    auto* w = o.GetComponent<UIWidget>();
    if (!w) return Fail(e, o.name + " has no widget");
    v = std::to_string(w->depth);
    return true;
}

bool PropFontSize(Object& o, std::string& v, std::string& e) {
    TextWidget* t = TextOn(o);
    if (!t) return Fail(e, o.name + " has no label or text");
    v = std::to_string(t->fontSize);
    return true;
}

}  // namespace

void InstallUiScriptCommands() {
    script::RegisterCommand("tap", Tap);
    script::RegisterCommand("press",
                            [](const Args& a, std::string& e) { return PressOrRelease(a, e, true); });
    script::RegisterCommand("release",
                            [](const Args& a, std::string& e) { return PressOrRelease(a, e, false); });
    script::RegisterCommand("drag", Drag);
    script::RegisterExpect("text", ExpectText);
    Prop("text", PropText);
    Prop("sprite", PropSprite);
    Prop("fill", PropFill);
    Prop("alpha", PropAlpha);
    Prop("color", PropColor);
    Prop("enabled", PropEnabled);
    Prop("interactable", PropInteractable);
    Prop("collider", PropCollider);
    Prop("depth", PropDepth);
    Prop("fontsize", PropFontSize);
}

}  // namespace engine
