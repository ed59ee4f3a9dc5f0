#pragma once
// Switches the five pot slots' menus: opens or closes the menu of one slot.
#include <array>

#include "platform/core/object.h"

class InfoClickManager;
class PotsMenuItemsElmnts;

class MenuForPotsController : public engine::Behaviour {
    KV_CLASS(MenuForPotsController)
public:
    engine::Ref<engine::Object> pot1Menu_GO, pot2Menu_GO, pot3Menu_GO, pot4Menu_GO, pot5Menu_GO;
    engine::Ref<InfoClickManager> infoClickManager;

    void OpenMenuPot1() { OpenMenuOfSlot(1); }
    void OpenMenuPot2() { OpenMenuOfSlot(2); }
    void OpenMenuPot3() { OpenMenuOfSlot(3); }
    void OpenMenuPot4() { OpenMenuOfSlot(4); }
    void OpenMenuPot5() { OpenMenuOfSlot(5); }
    void CloseMenuPot1() { CloseMenuOfSlot(1); }
    void CloseMenuPot2() { CloseMenuOfSlot(2); }
    void CloseMenuPot3() { CloseMenuOfSlot(3); }
    void CloseMenuPot4() { CloseMenuOfSlot(4); }
    void CloseMenuPot5() { CloseMenuOfSlot(5); }

    // The menu object of slot 1..5; null for any other.
    engine::Object* MenuOfSlot(int n) const;
    void OpenMenuOfSlot(int n);
    void CloseMenuOfSlot(int n);

    static void Register();

private:
    PotsMenuItemsElmnts* ViewOfSlot(int n) const;
};
