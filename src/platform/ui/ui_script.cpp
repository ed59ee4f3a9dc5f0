// Script commands of the UI and input: taps, presses, releases and drags through real hit
// testing, show and hide by the toolkit's rule, the checks of texts, of the selected
// object and of widget properties, and the widgets' own fields for `field` and
// `expect field` ("UILabel.text", "UISprite.spriteName", "UIButton.isEnabled", ...).
#include <cmath>
#include <string>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/media/animation.h"
#include "platform/media/audio.h"
#include "platform/script/script_registry.h"
#include "platform/ui/markup.h"
#include "platform/ui/ui.h"

namespace engine {
namespace {

using script::Args;

// World time that passes per pointer step, in seconds. Scripted input advances the world by this
// fixed amount and does not read a clock.
constexpr double kFrame = 1.0 / 60.0;
// Held steps after the press of a drag. With the press and release frames a drag takes 1 + 10 + 1
// = 12 frames, or 0.2 seconds of world time.
constexpr int kDragFrames = 10;

// The result is false in every case, so a caller can set its reason and leave in one return
// statement.
bool Fail(std::string& error, std::string why) {
    error = std::move(why);
    return false;
}

// The object, which must be active, or a reason.
Object* ActiveObject(const std::string& objName, std::string& error) {
    // ResolveObject gets the same error string, so nothing is added to it here when no object
    // comes back.
    Object* o = script::ResolveObject(objName, error);
    if (!o) return nullptr;
    // An object that is being destroyed is refused with the same message, even if it still counts
    // as active in the hierarchy.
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
    // x and y are the corner of the rectangle, so one at (100, 40) that is 60 wide and 20 high
    // gives (130, 50).
    return {r.x + r.w / 2, r.y + r.h / 2};
}

// The pointer state is set before the frame so that this frame runs with it. Tap, press, release
// and drag all go through here, so each of their steps also moves the rest of the world on by
// kFrame.
void PointerFrame(Vec2 at, bool down) {
    Input::SetPointer(at, down);
    World::Frame(kFrame);
}

// The borders count as inside: a point with x equal to CanvasWidth() is still on the canvas.
bool OnCanvas(Vec2 at) {
    return at.x >= 0 && at.y >= 0 && at.x <= CanvasWidth() && at.y <= CanvasHeight();
}

// A player can only tap what lies on the screen.
bool OffScreen(const std::string& what, Vec2 at, std::string& error) {
    // The result is the reverse of a command's: true means that the point is unusable and error is
    // filled, and the caller then returns false.
    if (OnCanvas(at)) return false;
    error =
        what + " is off the screen at (" + script::FormatFloat(at.x) + ", " + script::FormatFloat(at.y) + ")";
    return true;
}

// Says in the log why a tap on the object will not reach it.
void NoteBlocked(const std::string& what, const Object& target, Vec2 at) {
    // This only writes to the log. The caller sends the pointer whatever is found here, and the
    // command still succeeds. The match is on the exact object, so a hit on a child of the target
    // is reported as something lying over it.
    Object* hit = Input::HitTest(at);
    if (hit == &target) return;
    auto* own = target.GetComponent<BoxCollider>();
    // The target's own collider is asked before the hit object is named, because a collider that
    // takes no taps explains the miss better than whatever the hit test found in its place.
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
    // The point is taken once, before the press frame, so the release lands on the same spot even
    // if the press makes the object move. The object is not used again after that first frame,
    // which may run code that destroys it.
    Vec2 at = CentreOf(*o);
    if (OffScreen(a[0], at, error)) return false;
    NoteBlocked("tap " + a[0], *o, at);
    PointerFrame(at, true);
    PointerFrame(at, false);
    return true;
}

// A press leaves the pointer held when the command returns, and later commands run with it held
// until a release. The release happens at the centre of the object it names, which need not be the
// one that was pressed.
bool PressOrRelease(const Args& a, std::string& error, bool down) {
    if (a.size() != 1) return Fail(error, down ? "usage: press OBJECT" : "usage: release OBJECT");
    Object* o = ActiveObject(a[0], error);
    if (!o) return false;
    // A release with nothing held is an error here, before any frame is run for it.
    if (!down && !Input::PointerHeld()) return Fail(error, "the pointer is not pressed");
    Vec2 at = CentreOf(*o);
    // A release skips the canvas check, so a held pointer can be let go at an object whose centre
    // lies outside the canvas.
    if (down && OffScreen(a[0], at, error)) return false;
    if (down) NoteBlocked("press " + a[0], *o, at);
    PointerFrame(at, down);
    return true;
}

// show OBJECT / hide OBJECT: the toolkit's show rule, as the game opens and closes panels.
bool ShowOrHide(const Args& a, std::string& error, bool show) {
    if (a.size() != 1) return Fail(error, show ? "usage: show OBJECT" : "usage: hide OBJECT");
    // The object is resolved without the active check that tap and press make, since show has to
    // accept an object that is hidden.
    Object* o = script::ResolveObject(a[0], error);
    if (!o) return false;
    UITools::SetActive(o, show);
    return true;
}

// out is written only on success. Infinite and NaN values are refused as well as text that is no
// number, since the steps of a drag are interpolated from these values.
bool ParseCoord(const std::string& s, float& out) {
    double v = 0;
    if (!script::ParseNumber(s, v) || !std::isfinite(v)) return false;
    out = static_cast<float>(v);
    return true;
}

bool Drag(const Args& a, std::string& error) {
    float c[4];
    // The count is tested first, so no missing argument is read, and once this condition is false
    // all four entries of c have been set.
    if (a.size() != 4 || !ParseCoord(a[0], c[0]) || !ParseCoord(a[1], c[1]) || !ParseCoord(a[2], c[2]) ||
        !ParseCoord(a[3], c[3]))
        return Fail(error, "usage: drag X1 Y1 X2 Y2 (canvas pixels, origin lower-left)");
    Vec2 from{c[0], c[1]}, to{c[2], c[3]};
    // The coordinates are used as given, without the canvas check that tap and press make, so a
    // drag may start or end outside the canvas.
    PointerFrame(from, true);
    // The press frame already stood at the start, so the steps begin at 1. From x 100 to x 300 the
    // pointer goes to 120, 140 and so on up to 300. The last step has t = 1, so the pointer is
    // held at the end point for one frame before it is released there.
    for (int i = 1; i <= kDragFrames; ++i) {
        float t = static_cast<float>(i) / kDragFrames;
        PointerFrame(from + (to - from) * t, true);
    }
    PointerFrame(to, false);
    return true;
}

// ---- checks ------------------------------------------------------------------------

TextWidget* TextOn(Object& o) {
    // A text on the object itself comes before one on its children. The fallback lets a script
    // name a button and read the label placed below it.
    if (auto* t = o.GetComponent<TextWidget>()) return t;
    return o.GetComponentInChildren<TextWidget>();
}

std::string Bool(bool b) {
    return b ? "true" : "false";
}

// False has two meanings, told apart by error: if it is set, the check could not be made; if not,
// the comparison failed and found holds the text that was there.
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
    // found is filled before the comparison, so the actual text is available when the check fails.
    found = t->text;
    return script::Compare(found, a[1], a[2]);
}

bool ExpectSelected(const Args& a, std::string& found, std::string& error) {
    if (a.size() != 1) return Fail(error, "usage: expect selected OBJECT");
    Object* want = script::ResolveObject(a[0], error);
    if (!want) return false;
    Object* selected = UICamera::selectedObject();
    found = selected ? selected->PathName() : "nothing selected";
    // Objects are compared by identity, so another object with the same path does not pass. The
    // path in found only tells the reader what was selected.
    return selected == want;
}

using Getter = bool (*)(Object& o, std::string& value, std::string& error);

// A getter either fills value and returns true, or puts a reason in error and returns false. Those
// that leave the error parameter unnamed succeed for every object.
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
    // A sprite widget on the object answers first. The button's normal sprite is read only when
    // there is none.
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
    // The panel comes before the widget, the same order that TweenAlpha uses, so on an object with
    // both this reads the alpha that a fade changes.
    if (auto* p = o.GetComponent<UIPanel>()) {
        v = script::FormatFloat(p->alpha);
        return true;
    }
    auto* w = o.GetComponent<UIWidget>();
    if (!w) return Fail(e, o.name + " has no widget");
    v = script::FormatFloat(w->alpha());
    return true;
}

// RRGGBBAA; `expect prop OBJECT color == RRGGBB` compares the colour alone (the
// driver's property check cuts the found text to the length written).
bool PropColor(Object& o, std::string& v, std::string& e) {
    UIWidget* w = nullptr;
    // The cast sets w back to null for each live component that is not a widget, so a non-null w
    // after the loop is the first live one. Dead components are skipped because they can still be
    // in the list.
    for (auto& c : o.components())
        if (!c->IsDead())
            if ((w = dynamic_cast<UIWidget*>(c.get()))) break;
    if (!w) return Fail(e, o.name + " has no widget");
    v = ColorToHex(w->color);
    return true;
}

// Gives the first live widget in component order, whatever its concrete class, or null. The object
// keeps ownership, so the pointer is meant for use at once and not for keeping across frames.
UIWidget* WidgetOn(Object& o) {
    for (auto& c : o.components())
        if (!c->IsDead())
            if (auto* w = dynamic_cast<UIWidget*>(c.get())) return w;
    return nullptr;
}

bool PropWidth(Object& o, std::string& v, std::string& e) {
    UIWidget* w = WidgetOn(o);
    if (!w) return Fail(e, o.name + " has no widget");
    v = script::FormatFloat(w->width);
    return true;
}

bool PropHeight(Object& o, std::string& v, std::string& e) {
    UIWidget* w = WidgetOn(o);
    if (!w) return Fail(e, o.name + " has no widget");
    v = script::FormatFloat(w->height);
    return true;
}

// This getter and the five after it read values local to the parent, unlike the canvas coordinates
// that tap and drag work with.
bool PropLx(Object& o, std::string& v, std::string&) {
    v = script::FormatFloat(o.localPosition.x);
    return true;
}
bool PropLy(Object& o, std::string& v, std::string&) {
    v = script::FormatFloat(o.localPosition.y);
    return true;
}
bool PropSx(Object& o, std::string& v, std::string&) {
    v = script::FormatFloat(o.localScale.x);
    return true;
}
bool PropSy(Object& o, std::string& v, std::string&) {
    v = script::FormatFloat(o.localScale.y);
    return true;
}
bool PropRy(Object& o, std::string& v, std::string&) {
    v = script::FormatFloat(o.localEulerAngles.y);
    return true;
}
bool PropRz(Object& o, std::string& v, std::string&) {
    v = script::FormatFloat(o.localEulerAngles.z);
    return true;
}

// Mirrored left to right: a negative x scale on the object or above it.
bool PropFlipX(Object& o, std::string& v, std::string&) {
    // lossyScale takes in the scales above the object, so a child whose own x scale is 1 reads
    // true under a parent mirrored with -1.
    v = Bool(o.lossyScale().x < 0);
    return true;
}

bool PropClip(Object& o, std::string& v, std::string& e) {
    auto* a = o.GetComponent<AudioSource>();
    if (!a) return Fail(e, o.name + " has no audio source");
    v = a->clip;
    return true;
}

// A tween, an animation or a sound of the object runs now.
bool PropPlaying(Object& o, std::string& v, std::string&) {
    bool playing = false;
    for (auto& c : o.components()) {
        if (c->IsDead()) continue;
        // An enabled tween on an inactive object does not advance, so enabled alone is not enough.
        // A tween still waiting out its delay counts as playing. Results are or-ed together, so
        // one running component is enough.
        if (auto* t = dynamic_cast<UITweener*>(c.get())) playing |= t->enabled && o.activeInHierarchy();
        if (auto* an = dynamic_cast<Animation*>(c.get())) playing |= an->IsPlaying();
        if (auto* s = dynamic_cast<AudioSource*>(c.get())) playing |= s->isPlaying();
    }
    v = Bool(playing);
    return true;
}

// What is read depends on what the object carries: for a UIButton whether it can be clicked, for a
// widget its enabled flag, and otherwise the flag of a plain component. A clickable state
// therefore hides the flag of a widget on the same object.
bool PropEnabled(Object& o, std::string& v, std::string& e) {
    if (auto* b = o.GetComponent<UIButton>()) {
        v = Bool(b->IsClickable());
        return true;
    }
    if (auto* w = o.GetComponent<UIWidget>()) {
        v = Bool(w->enabled);
        return true;
    }
    // With neither a button nor a widget, the first live component in list order answers for the
    // object, and the flags of later ones are not looked at.
    for (auto& c : o.components())
        if (!c->IsDead()) {
            v = Bool(c->enabled);
            return true;
        }
    return Fail(e, o.name + " has no component");
}

// Unlike the enabled property, this has no fallback to a widget or another component: an object
// without a button gives an error.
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
    // This is the collider's own flag and not IsHittable(), which NoteBlocked asks, so it can read
    // true while a disabled button keeps taps away.
    v = Bool(c->enabled);
    return true;
}

bool PropDepth(Object& o, std::string& v, std::string& e) {
    // An object with a panel but no widget fails here; a panel's depth is reached as a field
    // instead.
    auto* w = o.GetComponent<UIWidget>();
    if (!w) return Fail(e, o.name + " has no widget");
    v = std::to_string(w->depth);
    return true;
}

bool PropFontSize(Object& o, std::string& v, std::string& e) {
    // The text is looked up as for the text property, so the size may come from a label on a
    // child.
    TextWidget* t = TextOn(o);
    if (!t) return Fail(e, o.name + " has no label or text");
    v = std::to_string(t->fontSize);
    return true;
}

// The fields every widget class shows to scripts.
template <class W>
void WidgetFields() {
    // W supplies the class part of the field name while the member belongs to a base class. The
    // same members are therefore registered again for each W, as UISprite.width and UILabel.width
    // are.
    Bindings::FieldOf<W, &UIWidget::width>("width");
    Bindings::FieldOf<W, &UIWidget::height>("height");
    Bindings::FieldOf<W, &UIWidget::color>("color");
    Bindings::FieldOf<W, &UIWidget::depth>("depth");
    Bindings::FieldOf<W, &UIWidget::pivot>("pivot");
    Bindings::FieldOf<W, &Behaviour::enabled>("enabled");
    // Alpha is read and written through alpha() and SetAlpha(), so it is computed and not bound to
    // a member. The casts are unchecked: both functions must be given a component of class W.
    Bindings::ComputedField(
        std::string(W::kClassName) + ".alpha",
        [](Behaviour& b) { return script::FormatFloat(static_cast<W&>(b).alpha()); },
        [](Behaviour& b, std::string_view s) {
            // Text that is not a number is refused before the widget is touched.
            double v = 0;
            if (!script::ParseNumber(s, v)) return false;
            static_cast<W&>(b).SetAlpha(static_cast<float>(v));
            return true;
        });
}

// S must derive from SpriteWidget. The common widget fields are included, so a sprite class needs
// no WidgetFields call of its own.
template <class S>
void SpriteFields() {
    WidgetFields<S>();
    Bindings::FieldOf<S, &SpriteWidget::spriteName>("spriteName");
    Bindings::FieldOf<S, &SpriteWidget::flipY>("flipY");
    Bindings::ComputedField(
        std::string(S::kClassName) + ".fillAmount",
        [](Behaviour& b) { return script::FormatFloat(static_cast<S&>(b).fillAmount()); },
        [](Behaviour& b, std::string_view s) {
            double v = 0;
            if (!script::ParseNumber(s, v)) return false;
            static_cast<S&>(b).SetFillAmount(static_cast<float>(v));
            return true;
        });
}

// As with sprites, this call brings the common widget fields along, and T must derive from
// TextWidget.
template <class T>
void TextFields() {
    WidgetFields<T>();
    Bindings::FieldOf<T, &TextWidget::text>("text");
    Bindings::FieldOf<T, &TextWidget::fontSize>("fontSize");
    Bindings::FieldOf<T, &TextWidget::alignment>("alignment");
}

template <class T>
void TweenFields() {
    // from and to have the type of the tween's value: Vec3 for position, rotation and scale, float
    // for alpha and Color for colour. The fields below them are the same for every tween.
    Bindings::FieldOf<T, &T::from>("from");
    Bindings::FieldOf<T, &T::to>("to");
    Bindings::FieldOf<T, &UITweener::duration>("duration");
    Bindings::FieldOf<T, &UITweener::delay>("delay");
    Bindings::FieldOf<T, &UITweener::style>("style");
    Bindings::FieldOf<T, &UITweener::ignoreTimeScale>("ignoreTimeScale");
    Bindings::FieldOf<T, &UITweener::tweenGroup>("tweenGroup");
    Bindings::FieldOf<T, &Behaviour::enabled>("enabled");
    // Only a getter is given, so this registration offers scripts no way to set the factor.
    Bindings::ComputedField(std::string(T::kClassName) + ".tweenFactor", [](Behaviour& b) {
        return script::FormatFloat(static_cast<T&>(b).tweenFactor());
    });
}

void RegisterWidgetFields() {
    // These names belong to the values of the alignment and style fields registered below. A value
    // added to either enum needs an entry here as well to have a name.
    reflect::EnumNames<TextAnchor>({{TextAnchor::UpperLeft, "UpperLeft"},
                                    {TextAnchor::UpperCenter, "UpperCenter"},
                                    {TextAnchor::UpperRight, "UpperRight"},
                                    {TextAnchor::MiddleLeft, "MiddleLeft"},
                                    {TextAnchor::MiddleCenter, "MiddleCenter"},
                                    {TextAnchor::MiddleRight, "MiddleRight"},
                                    {TextAnchor::LowerLeft, "LowerLeft"},
                                    {TextAnchor::LowerCenter, "LowerCenter"},
                                    {TextAnchor::LowerRight, "LowerRight"}});
    reflect::EnumNames<UITweener::Style>({{UITweener::Style::Once, "Once"},
                                          {UITweener::Style::Loop, "Loop"},
                                          {UITweener::Style::PingPong, "PingPong"}});
    Bindings::Field<&UIPanel::depth>("depth");
    Bindings::Field<&UIPanel::alpha>("alpha");
    WidgetFields<UIWidget>();
    SpriteFields<UISprite>();
    SpriteFields<UI2DSprite>();
    SpriteFields<Image>();
    SpriteFields<SpriteRenderer>();
    // Sorting fields are bound class by class, here and for WorldText, because they are not part
    // of the shared sprite and text sets.
    Bindings::Field<&SpriteRenderer::sortingOrder>("sortingOrder");
    Bindings::Field<&SpriteRenderer::sortingLayerName>("sortingLayerName");
    TextFields<UILabel>();
    Bindings::Field<&UILabel::supportEncoding>("supportEncoding");
    TextFields<Text>();
    Bindings::Field<&Text::supportRichText>("supportRichText");
    TextFields<WorldText>();
    Bindings::Field<&WorldText::sortingOrder>("sortingOrder");
    Bindings::Field<&WorldText::sortingLayerName>("sortingLayerName");
    Bindings::Field<&UIButton::isEnabled>("isEnabled");
    Bindings::Field<&UIButton::disabledColor>("disabledColor");
    // In C++ a pointer to an inherited member has the base class in its type, here Behaviour, so
    // FieldOf is told the class whose name the field should carry.
    Bindings::FieldOf<UIButton, &Behaviour::enabled>("enabled");
    // Writing goes through SetNormalSprite and reports success for every text, so a sprite name
    // that does not exist is not refused at this point.
    Bindings::ComputedField(
        "UIButton.normalSprite", [](Behaviour& b) { return static_cast<UIButton&>(b).normalSprite(); },
        [](Behaviour& b, std::string_view s) {
            static_cast<UIButton&>(b).SetNormalSprite(s);
            return true;
        });
    Bindings::Field<&Button::interactable>("interactable");
    Bindings::FieldOf<Button, &Behaviour::enabled>("enabled");
    TweenFields<TweenPosition>();
    // Position is the one tween kind with this member, so it stays out of TweenFields, which must
    // compile for all five.
    Bindings::Field<&TweenPosition::worldSpace>("worldSpace");
    TweenFields<TweenRotation>();
    TweenFields<TweenScale>();
    TweenFields<TweenAlpha>();
    TweenFields<TweenColor>();
    Bindings::Field<&UIPlayTween::tweenTarget>("tweenTarget");
    Bindings::Field<&UIPlayTween::tweenGroup>("tweenGroup");
    Bindings::Field<&UIPlayTween::includeChildren>("includeChildren");
    Bindings::Field<&UIGrid::cellWidth>("cellWidth");
    Bindings::Field<&UIGrid::cellHeight>("cellHeight");
    Bindings::Field<&UIGrid::maxPerLine>("maxPerLine");
    Bindings::Field<&UIGrid::hideInactive>("hideInactive");
    Bindings::Field<&UIScrollView::viewSize>("viewSize");
    Bindings::Field<&UIScrollView::disableDragIfFits>("disableDragIfFits");
    Bindings::Field<&ScrollRect::content>("content");
    Bindings::Field<&ScrollRect::vertical>("vertical");
    Bindings::Field<&ScrollRect::horizontal>("horizontal");
    Bindings::Field<&BoxCollider::center>("center");
    Bindings::Field<&BoxCollider::size>("size");
    Bindings::FieldOf<BoxCollider, &Behaviour::enabled>("enabled");
    // center and size are declared in BoxCollider, so they are registered a second time to be
    // reachable under the BoxCollider2D name.
    Bindings::FieldOf<BoxCollider2D, &BoxCollider::center>("center");
    Bindings::FieldOf<BoxCollider2D, &BoxCollider::size>("size");
    Bindings::FieldOf<BoxCollider2D, &Behaviour::enabled>("enabled");
    Bindings::Field<&Animation::clips>("clips");
    Bindings::Field<&Animation::playAutomatically>("playAutomatically");
    Bindings::Field<&AudioSource::clip>("clip");
    Bindings::Field<&AudioSource::volume>("volume");
    Bindings::Field<&AudioSource::loop>("loop");
    Bindings::Field<&AudioSource::mute>("mute");
    Bindings::Field<&AudioSource::playOnAwake>("playOnAwake");
}

}  // namespace

// There is no once-only guard here; InstallUi's own flag covers the call it makes. Press and
// release share one function, as do show and hide, and the small lambdas fix its last argument
// because a command receives just the arguments and the error string.
void InstallUiScriptCommands() {
    script::RegisterCommand("tap", Tap);
    script::RegisterCommand("press",
                            [](const Args& a, std::string& e) { return PressOrRelease(a, e, true); });
    script::RegisterCommand("release",
                            [](const Args& a, std::string& e) { return PressOrRelease(a, e, false); });
    script::RegisterCommand("drag", Drag);
    script::RegisterCommand("show", [](const Args& a, std::string& e) { return ShowOrHide(a, e, true); });
    script::RegisterCommand("hide", [](const Args& a, std::string& e) { return ShowOrHide(a, e, false); });
    // Checks are registered apart from commands because they also report what they found.
    script::RegisterExpect("text", ExpectText);
    script::RegisterExpect("selected", ExpectSelected);
    // The names given from here on are what scripts write in `expect prop`, so renaming one breaks
    // the scripts that use it.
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
    Prop("width", PropWidth);
    Prop("height", PropHeight);
    Prop("lx", PropLx);
    Prop("ly", PropLy);
    Prop("sx", PropSx);
    Prop("sy", PropSy);
    Prop("ry", PropRy);
    Prop("rz", PropRz);
    Prop("flipx", PropFlipX);
    Prop("clip", PropClip);
    Prop("playing", PropPlaying);
    // The fields are registered along with the commands, so calling this function alone, without
    // InstallUi, makes them available too.
    RegisterWidgetFields();
}

}  // namespace engine
