#include "growroom/MaxFontSizeChange.h"

#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "platform/ui/widget.h"

void MaxFontSizeChange::OnStart() {
    if (engine::UILabel* t = infinity.Get()) t->gameObject()->SetActive(false);
}

void MaxFontSizeChange::OnFrame() {
    if (engine::Prefs::GetInt("UnlimitedBottles", 0) != 1) return;
    if (engine::UILabel* t = infinity.Get()) t->gameObject()->SetActive(true);
    if (engine::Prefs::GetInt("Bottles", 0) < kBottlesFloor) engine::Prefs::SetInt("Bottles", kBottlesTopUp);
}

void MaxFontSizeChange::Register() {
    engine::Bindings::Field<&MaxFontSizeChange::infinity>("infinity");
}
