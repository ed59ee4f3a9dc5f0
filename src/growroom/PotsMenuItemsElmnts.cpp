#include "growroom/PotsMenuItemsElmnts.h"

#include "platform/core/bindings.h"
#include "platform/ui/tools.h"
#include "shell/Globals.h"

namespace {
void SetShown(const engine::Ref<engine::Object>& o, bool show) {
    if (engine::Object* obj = o.Get()) engine::UITools::SetActive(obj, show);
}
}  // namespace

void PotsMenuItemsElmnts::OpenMenu() {
    Globals::PlaxOpened = true;
    SetShown(bgBlackSprite_PT, true);
    SetShown(curMenu_PT, true);
}

void PotsMenuItemsElmnts::CloseMenu() {
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
    SetShown(curMenu_PT, false);
    SetShown(bgBlackSprite_PT, false);
}

void PotsMenuItemsElmnts::Register() {
    using engine::Bindings;
    Bindings::Field<&PotsMenuItemsElmnts::curMenu_PT>("curMenu_PT");
    Bindings::Field<&PotsMenuItemsElmnts::bgBlackSprite_PT>("bgBlackSprite_PT");
    Bindings::Field<&PotsMenuItemsElmnts::isInited>("isInited");
    Bindings::Method<&PotsMenuItemsElmnts::OpenMenu>("OpenMenu");
    Bindings::Method<&PotsMenuItemsElmnts::CloseMenu>("CloseMenu");
}
