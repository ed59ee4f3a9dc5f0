#include "growroom/MaxFontSizeChange.h"

#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "platform/ui/widget.h"

void MaxFontSizeChange::OnStart() {
    if (engine::UILabel* t = infinity.Get()) t->gameObject()->SetActive(false);
}

void MaxFontSizeChange::OnFrame() {
    // Read every frame: a kept key skips the lookup.
    static const engine::PrefKey kUnlimitedBottles("UnlimitedBottles");
    if (engine::Prefs::GetInt(kUnlimitedBottles, 0) != 1) return;
    if (engine::UILabel* t = infinity.Get()) t->gameObject()->SetActive(true);
    if (engine::Prefs::GetInt("Bottles", 0) < kBottlesFloor) engine::Prefs::SetInt("Bottles", kBottlesTopUp);
}

void MaxFontSizeChange::Register() {
    engine::Bindings::Field<&MaxFontSizeChange::infinity>("infinity");
}
