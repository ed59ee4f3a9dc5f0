/*
 * Drives small UI pieces from the engine's callbacks, each class on its own and sharing no state
 * with the others here. Most references are asked again with Get() at each use and checked, so an
 * unset or vanished object just skips its step. Start and enable callbacks take the starting
 * values, such as base scales, the content's position or the sprite's parent, and the frame
 * callbacks compare against them or write from them. The Register functions at the end bind fields
 * and methods under text names.
 */
#include "shell/UIBehaviours.h"

#include <algorithm>
#include <charconv>

#include "growroom/InfoClickManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/input/camera.h"
#include "platform/save/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/tools.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/RemoteValues.h"
#include "shell/SaveRecords.h"

namespace {
// Gives the shortest text that reads back as the same float, so 1.5 becomes "1.5". to_chars writes
// no terminating zero, which is why the string is built from the range up to p.
std::string FloatText(float f) {
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, f);
    return ec == std::errc() ? std::string(buf, p) : std::string("?");
}
}  // namespace

// ---- ResizeMenusDependToAspectRatio ---------------------------------------------------

float ResizeMenusDependToAspectRatio::ScaleFor(float aspect) {
    // A 4:3 view gives 1.333 / 1.6 = 0.833. A 16:9 view gives 1.111, which is cut to 1.05; the cap
    // takes over from an aspect of 1.68.
    return std::min(aspect / 1.6f, 1.05f);
}

void ResizeMenusDependToAspectRatio::OnEnable() {
    engine::Camera* cam = engine::Camera::main();
    // Without a main camera the aspect comes from the main view, so the menus are still scaled.
    const float aspect = cam ? cam->aspect() : engine::Camera::MainView().aspect;
    const float s = ScaleFor(aspect);
    engine::Log::Info("Camera.main.aspect: " + FloatText(aspect));

    // The bases have to be read before flat() writes the scales below. Read on a second enable,
    // they would already contain the factor, and the menus would shrink or grow each time.
    if (!baseTaken_) {
        baseTaken_ = true;
        if (auto* o = potPanelsMenu.Get()) potPanelsBase_ = o->localScale;
        if (auto* o = seedsUIMenu.Get()) seedsUIBase_ = o->localScale;
        if (auto* o = waterAndPowUIMenu.Get()) waterAndPowBase_ = o->localScale;
    }
    // These four take s as their whole scale, replacing what the scene set, so repeated enables
    // give the same result without a kept base.
    for (auto* ref : {&newShopSceneGO, &topLeftGameMenu, &topRightGameMenu, &reputationMenu})
        if (engine::Object* o = ref->Get()) o->localScale = {s, s, s};
    // Multiplies the base by s in x and y and sets z to 0: a base of 2 at s = 0.833 becomes about
    // 1.667.
    auto flat = [s](engine::Object* o, engine::Vec3 base) {
        if (o) o->localScale = {base.x * s, base.y * s, 0};
    };
    flat(potPanelsMenu.Get(), potPanelsBase_);
    flat(seedsUIMenu.Get(), seedsUIBase_);
    flat(waterAndPowUIMenu.Get(), waterAndPowBase_);
}

// ---- AutoHideUIScrollbar --------------------------------------------------------------

engine::ScrollRect* AutoHideUIScrollbar::Rect() const {
    // Searched for on each call and not kept; both callers check for null.
    return object().GetComponentInParent<engine::ScrollRect>();
}

void AutoHideUIScrollbar::OnStart() {
    // Starting from the present height makes the content count as still, so the bar is hidden
    // until the first movement.
    if (engine::Object* m = MoveRect.Get()) Position = m->position().y;
}

void AutoHideUIScrollbar::OnFrame() {
    engine::Object* m = MoveRect.Get();
    if (!m) return;
    // Exact comparison works here because Position is a copy of an earlier position().y. With
    // Position at 100 and the content at 140, the other branch shows the bar; the sample then
    // stores 140, and if the content is still there on the next frame, this branch hides the bar.
    if (m->position().y == Position) {
        if (engine::ScrollRect* r = Rect()) r->verticalScrollbar = nullptr;
        if (engine::Object* bar = scrollBarObject.Get()) engine::UiHide(bar);
    } else if (!one) {
        if (engine::ScrollRect* r = Rect()) r->verticalScrollbar = scrollBar;
        if (engine::Object* bar = scrollBarObject.Get()) engine::UiShow(bar);
        // Set before the sample starts, so the frames of the next half second do not start more of
        // them.
        one = true;
        StartRoutine(Sample());
    }
}

// Hiding the object ends the pending sample; the next movement starts a new one.
void AutoHideUIScrollbar::OnDisable() {
    // Sample() would have cleared the flag at its end. Left true after the routine was cut off, it
    // would block the branch in OnFrame that shows the bar.
    one = false;
}

engine::Routine AutoHideUIScrollbar::Sample() {
    co_await engine::WaitSeconds(0.5);
    // The reference is asked again after the wait, since the content may have gone meanwhile. If
    // the content is still moving, its height differs from this sample on a following frame and a
    // new sample starts.
    if (engine::Object* m = MoveRect.Get()) Position = m->position().y;
    one = false;
}

// ---- TextColorManager -----------------------------------------------------------------

void TextColorManager::OnFrame() {
    engine::Text* t = text.Get();
    if (!t) {
        // The text found here is coloured from the next frame on.
        text = object().GetComponentInChildren<engine::Text>();
        return;
    }
    auto* image = GetComponent<engine::Image>();
    imageSprite = image ? image->spriteName : std::string();
    if (auto* button = GetComponent<engine::Button>()) t->color = button->interactable ? kYellow : kGrey;
    // Comes after the button's colour so that a grey picture wins even on an interactable button.
    // The match is case-sensitive and may sit anywhere in the name. Without a button, this is the
    // only line that changes the colour.
    if (imageSprite.find("Grey") != std::string::npos) t->color = kGrey;
}

// ---- SpriteText -----------------------------------------------------------------------

void SpriteText::OnStart() {
    engine::Object* p = object().parent();
    parent = p;
    objectName = p ? p->name : std::string();
    parentSprite = p ? p->GetComponent<engine::SpriteRenderer>() : nullptr;
    // Taken once at start and shared, so the record stays alive as long as this object holds it.
    // OnFrame writes nothing while it is null.
    user = InfoClickManager::user;
    text = GetComponent<engine::WorldText>();
    engine::WorldText* t = text.Get();
    if (engine::SpriteRenderer* ps = parentSprite.Get(); t && ps) {
        t->sortingLayerName = ps->sortingLayerName;
        // One step above the parent in the same layer keeps the number from being covered by its
        // own sprite.
        t->sortingOrder = ps->sortingOrder + 1;
    }
}

void SpriteText::OnFrame() {
    engine::WorldText* t = text.Get();
    engine::Object* p = parent.Get();
    if (!user || !t || !p) return;
    // The pump and pot levels are per district: the object's name plus the district.
    auto levelKey = [](const engine::Object* o) {
        // A key that was never saved reads as 0, so the text shows "0".
        return o ? engine::Prefs::GetInt(o->name + Globals::D(), 0) : 0;
    };
    // The case is chosen by the parent's name as it was at start. Other names leave the text as it
    // is.
    if (objectName == "Lamp")
        t->text = std::to_string(user->Lamp);
    else if (objectName == "Conditioner")
        t->text = std::to_string(user->Conditioner);
    else if (objectName == "Ventilation")
        t->text = std::to_string(user->Ventilation);
    else if (objectName == "Shield")
        t->text = std::to_string(user->ElectricShield);
    else if (objectName == "PompeLevel") {
        // The level belongs to the grandparent: this text sits under "PompeLevel", which sits
        // under the pump whose name starts the key.
        if (engine::Object* pump = p->parent()) t->text = std::to_string(levelKey(pump));
    } else if (objectName == "PotLevel" && object().name == "TextLevel") {
        // The pot is one step further up than the pump, above the parent of "PotLevel". Only a
        // text object named "TextLevel" is written.
        engine::Object* pp = p->parent();
        if (engine::Object* pot = pp ? pp->parent() : nullptr) t->text = std::to_string(levelKey(pot));
    }
}

// ---- UIPosTweener ---------------------------------------------------------------------

void UIPosTweener::OnFrame() {
    engine::Object* t = target.Get();
    if (!allowMove || !t) return;
    engine::Object& self = object();
    engine::Vec3 p = self.position();
    const engine::Vec3 to = t->position();
    // Clamping to 0..1 keeps a step from passing the target. At 0.5, a way from 0 to 100 goes 50,
    // 75, 87.5; the share is per frame, not per second. z keeps its own value.
    const float f = engine::Clamp01(smoothTime);
    p.x += (to.x - p.x) * f;
    p.y += (to.y - p.y) * f;
    self.SetPosition(p);
    p = self.position();
    if (p.y == to.y || p.x == to.x) allowMove = false;
}

// ---- diagnostics ----------------------------------------------------------------------

void UITest_Plax::OnFixedStep() {
    if (isInited) return;
    // The price is read at the first fixed step, and later changes to it are not shown.
    if (engine::UILabel* l = testTextUILbl.Get())
        l->text = std::to_string(RemoteValuesHolder::weedSellingPrice_SD);
    isInited = true;
}

void IPhoneXLeftMoveBtnRepos::OnStart() {
    // The starting value stands for any orientation that matches none of the cases.
    const char* name = "LandscapeLeft";
    switch (engine::Services::Device().Orientation()) {
        case engine::ScreenOrientation::Portrait:
            name = "Portrait";
            break;
        case engine::ScreenOrientation::LandscapeLeft:
            name = "LandscapeLeft";
            break;
        case engine::ScreenOrientation::LandscapeRight:
            name = "LandscapeRight";
            break;
        case engine::ScreenOrientation::PortraitUpsideDown:
            name = "PortraitUpsideDown";
            break;
    }
    engine::Log::Info(std::string("Screen.orientation: ") + name);
}

// The bound names are separate strings, so renaming a member does not rename its binding. The base
// scales stay unbound, as they are only OnEnable's memory.
void ResizeMenusDependToAspectRatio::Register() {
    using engine::Bindings;
    Bindings::Field<&ResizeMenusDependToAspectRatio::newShopSceneGO>("newShopSceneGO");
    Bindings::Field<&ResizeMenusDependToAspectRatio::topLeftGameMenu>("topLeftGameMenu");
    Bindings::Field<&ResizeMenusDependToAspectRatio::topRightGameMenu>("topRightGameMenu");
    Bindings::Field<&ResizeMenusDependToAspectRatio::reputationMenu>("reputationMenu");
    Bindings::Field<&ResizeMenusDependToAspectRatio::potPanelsMenu>("potPanelsMenu");
    Bindings::Field<&ResizeMenusDependToAspectRatio::seedsUIMenu>("seedsUIMenu");
    Bindings::Field<&ResizeMenusDependToAspectRatio::waterAndPowUIMenu>("waterAndPowUIMenu");
}

void AutoHideUIScrollbar::Register() {
    using engine::Bindings;
    Bindings::Field<&AutoHideUIScrollbar::scrollBarObject>("scrollBarObject");
    Bindings::Field<&AutoHideUIScrollbar::scrollBar>("scrollBar");
    Bindings::Field<&AutoHideUIScrollbar::MoveRect>("MoveRect");
    Bindings::Field<&AutoHideUIScrollbar::Position>("Position");
    Bindings::Field<&AutoHideUIScrollbar::one>("one");
}

void TextColorManager::Register() {
    using engine::Bindings;
    Bindings::Field<&TextColorManager::text>("text");
    Bindings::Field<&TextColorManager::imageSprite>("imageSprite");
}

void SpriteText::Register() {
    using engine::Bindings;
    Bindings::Field<&SpriteText::parent>("parent");
    Bindings::Field<&SpriteText::objectName>("objectName");
    Bindings::Field<&SpriteText::user>("user");
    Bindings::Field<&SpriteText::text>("text");
    Bindings::Field<&SpriteText::parentSprite>("parentSprite");
}

void UIPosTweener::Register() {
    using engine::Bindings;
    Bindings::Field<&UIPosTweener::target>("target");
    Bindings::Field<&UIPosTweener::smoothTime>("smoothTime");
    Bindings::Field<&UIPosTweener::allowMove>("allowMove");
    // Bound so that a finished move can be started again by name.
    Bindings::Method<&UIPosTweener::Move>("Move");
}

void UITest_Plax::Register() {
    using engine::Bindings;
    Bindings::Field<&UITest_Plax::testTextUILbl>("testTextUILbl");
    Bindings::Field<&UITest_Plax::isInited>("isInited");
}

void IPhoneXLeftMoveBtnRepos::Register() {}
