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
    if (!bar) {
        Rest();
        return;
    }
    // The key's presence is asked again only when the store changed.
    if (const unsigned long long serial = engine::Prefs::ChangeSerial(); serial != storeSerial_) {
        storeSerial_ = serial;
        tutorComplete_ = engine::Prefs::HasKey(kTutorComplete);
    }
    if (tutorComplete_ != bar->activeSelf()) bar->SetActive(tutorComplete_);
    Rest();  // the bar's flag agrees with the store until either changes
}

void TopBarPoliceSwitch::Register() {
    engine::Bindings::Field<&TopBarPoliceSwitch::Police>("Police");
}
