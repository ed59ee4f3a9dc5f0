#include "shell/TopBarPoliceSwitch.h"

#include "platform/core/bindings.h"
#include "platform/save/prefs.h"

void TopBarPoliceSwitch::OnFixedStep() {
    engine::Object* bar = Police.Get();
    if (!bar) return;
    const bool show = engine::Prefs::HasKey("TutorComplete");
    if (show != bar->activeSelf()) bar->SetActive(show);
}

void TopBarPoliceSwitch::Register() {
    engine::Bindings::Field<&TopBarPoliceSwitch::Police>("Police");
}
