#include "shell/QeltGDPR.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "platform/ui/ui.h"

using engine::Object;
using engine::World;

void QeltGDPR::OnCreate() {
    if (QeltGDPR* first = instance.Get(); first && first != this) {
        // A second copy arriving with a scene does nothing more.
        World::Destroy(gameObject());
        return;
    }
    instance = this;
    World::Keep(gameObject());
    StartRoutine(Init());
}

Object* QeltGDPR::MakeCopy() {
    Object* copy = World::Instantiate(kTemplate, gameObject());
    if (!copy) engine::Log::Error("QeltGDPR: the consent template is missing");
    return copy;
}

engine::Routine QeltGDPR::Init() {
    if (!Reset && engine::Prefs::GetInt("PolicyAgreement", 0) == 1) co_return;
    // Unscaled: the wait must end whatever the time scale is.
    co_await engine::WaitUnscaled(0.01);
    Object* copy = MakeCopy();
    if (!copy) co_return;
    if (Object* agreement = copy->GetChild(0)) engine::UiShow(agreement);
}

void QeltGDPR::OpenDataSettings() {
    StartRoutine(ShowDataSettings());
}

engine::Routine QeltGDPR::ShowDataSettings() {
    engine::Ref<Object> copy = MakeCopy();
    if (!copy) co_return;
    // Unscaled, so that the popup appears even while the game is paused.
    co_await engine::WaitUnscaled(0.01);
    if (Object* c = copy.Get())
        if (Object* settings = c->GetChild(1)) engine::UiShow(settings);
}

void QeltGDPR::Register() {
    using engine::Bindings;
    // Reads "set" while an instance runs, "" otherwise.
    Bindings::Static(
        "QeltGDPR.instance", [] { return std::string(instance ? "set" : ""); },
        [](std::string_view) { return false; }, [] { instance.Reset(); });
    Bindings::Field<&QeltGDPR::Reset>("Reset");
    Bindings::Method<&QeltGDPR::OpenDataSettings>("OpenDataSettings");
}
