#include "shell/TopBarPoliceSwitch.h"

#include <string>

#include "platform/core/bindings.h"
#include "platform/save/prefs.h"

namespace {
// Read every fixed step: a kept key finds its entry without hashing the text.
const engine::PrefKey kTutorComplete{std::string("TutorComplete")};
}  // namespace

void TopBarPoliceSwitch::OnFixedStep() {
    engine::Object* bar = Police.Get();
    if (!bar) return;
    const bool show = engine::Prefs::HasKey(kTutorComplete);
    if (show != bar->activeSelf()) bar->SetActive(show);
}

void TopBarPoliceSwitch::Register() {
    engine::Bindings::Field<&TopBarPoliceSwitch::Police>("Police");
}
