#include "growroom/MaxFontSizeChange.h"

#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "platform/ui/widget.h"

void MaxFontSizeChange::OnStart() {
    if (engine::UILabel* t = infinity.Get()) t->gameObject()->SetActive(false);
}

void MaxFontSizeChange::OnFrame() {
    // Without unlimited water nothing is done, until the store changes. The serial is read
    // before the key, so a write made after the read moves it on.
    const unsigned long long serial = engine::Prefs::ChangeSerial();
    if (serial == notUnlimitedSerial_) {
        Rest();  // a store change wakes it
        return;
    }
    static const engine::PrefKey kUnlimitedBottles("UnlimitedBottles");
    if (engine::Prefs::GetInt(kUnlimitedBottles, 0) != 1) {
        notUnlimitedSerial_ = serial;
        Rest();
        return;
    }
    if (engine::UILabel* t = infinity.Get()) t->gameObject()->SetActive(true);
    if (engine::Prefs::GetInt("Bottles", 0) < kBottlesFloor) engine::Prefs::SetInt("Bottles", kBottlesTopUp);
}

void MaxFontSizeChange::Register() {
    engine::Bindings::Field<&MaxFontSizeChange::infinity>("infinity");
}
