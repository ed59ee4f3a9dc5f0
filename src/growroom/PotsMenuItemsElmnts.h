#pragma once
// The menu of one pot slot (its pot types, unlock, upgrade and repair). This form opens and
// closes the menu and keeps the room's UI flags.
#include "platform/core/object.h"

class PotsMenuItemsElmnts : public engine::Behaviour {
    KV_CLASS(PotsMenuItemsElmnts)
public:
    // The panel and its dark background, shown while the menu is open.
    engine::Ref<engine::Object> curMenu_PT;
    engine::Ref<engine::Object> bgBlackSprite_PT;
    bool isInited = false;

    // Raises the panel flag and shows the menu.
    void OpenMenu();
    // Clears the panel, dialog and camera flags and hides the menu.
    void CloseMenu();

    static void Register();
};
