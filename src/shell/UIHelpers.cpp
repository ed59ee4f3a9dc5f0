/*
 * Gives buttons and events small actions to call by name: show or hide an object, destroy one, or
 * set the shared flag Globals::PlaxOpened. The two classes with a target fill it with their own
 * object if the scene left it unset, both at start and again at each call. The flag is global, so
 * all instances of its setter write the same value.
 */
#include "shell/UIHelpers.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/reflect.h"
#include "platform/core/world.h"
#include "platform/ui/tools.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"

namespace {
// Only a target the scene never set falls back to the own object; one that was set and
// has since been destroyed stays empty.
bool NeverSet(const engine::Ref<engine::Object>& r) {
    // The key is tested and not Get(), which is also null for a destroyed target.
    return r.Key() == 0;
}

void LogPlaxOpened() {
    engine::Log::Info(std::string("PlaxOpened: ") + (Globals::PlaxOpened ? "True" : "False"));
}
}  // namespace

void SetOnOffObject::OnStart() {
    if (NeverSet(target)) target = gameObject();
}

engine::Object* SetOnOffObject::Target() {
    // Repeated from OnStart, because a bound method may be called before OnStart has run.
    if (NeverSet(target)) target = gameObject();
    return target.Get();
}

void SetOnOffObject::SetOnTarget() {
    if (engine::Object* t = Target()) engine::UiShow(t);
}

void SetOnOffObject::SetOffTarget() {
    if (engine::Object* t = Target()) engine::UiHide(t);
}

void DestroyPlaxObject::OnStart() {
    if (NeverSet(target)) target = gameObject();
}

void DestroyPlaxObject::DestroyTarget() {
    if (NeverSet(target)) target = gameObject();
    // A destroyed target keeps its nonzero key, so a second call finds null here and does nothing,
    // where a fallback would destroy the own object.
    if (engine::Object* t = target.Get()) engine::UITools::Destroy(t);
}

void DestroyMyself::DestroySelf() {
    engine::World::Destroy(gameObject());
}

void SetGlobalsPlaxOpened::OnClick() {
    // Any value other than SetFalse sets the flag to true.
    if (setTo == SetTo::SetFalse)
        SetGlobalsPlaxOpenedFalse();
    else
        SetGlobalsPlaxOpenedTrue();
    LogPlaxOpened();
}

void SetGlobalsPlaxOpened::SetGlobalsPlaxOpenedTrue() {
    Globals::PlaxOpened = true;
    LogPlaxOpened();
}

void SetGlobalsPlaxOpened::SetGlobalsPlaxOpenedFalse() {
    Globals::PlaxOpened = false;
    LogPlaxOpened();
}

void SetOnOffObject::Register() {
    using engine::Bindings;
    Bindings::Field<&SetOnOffObject::target>("target");
    Bindings::Method<&SetOnOffObject::SetOnTarget>("SetOnTarget");
    Bindings::Method<&SetOnOffObject::SetOffTarget>("SetOffTarget");
}

void DestroyPlaxObject::Register() {
    using engine::Bindings;
    Bindings::Field<&DestroyPlaxObject::target>("target");
    Bindings::Method<&DestroyPlaxObject::DestroyTarget>("DestroyTarget");
}

void DestroyMyself::Register() {
    using engine::Bindings;
    Bindings::Method<&DestroyMyself::DestroySelf>("DestroySelf");
}

void SetGlobalsPlaxOpened::Register() {
    using engine::Bindings;
    // Gives the enum's values their text names for the setTo field bound below.
    engine::reflect::EnumNames<SetTo>({{SetTo::SetTrue, "SetTrue"}, {SetTo::SetFalse, "SetFalse"}});
    Bindings::StaticValue("SetGlobalsPlaxOpened.instance", &SetGlobalsPlaxOpened::instance);
    Bindings::Field<&SetGlobalsPlaxOpened::setTo>("setTo");
    Bindings::Method<&SetGlobalsPlaxOpened::OnClick>("OnClick");
    Bindings::Method<&SetGlobalsPlaxOpened::SetGlobalsPlaxOpenedTrue>("SetGlobalsPlaxOpenedTrue");
    Bindings::Method<&SetGlobalsPlaxOpened::SetGlobalsPlaxOpenedFalse>("SetGlobalsPlaxOpenedFalse");
}
