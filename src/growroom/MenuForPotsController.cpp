/*
 * Maps a pot slot number to the menu object of that slot and opens or closes the view on it. The
 * numbered methods, which are bound by name for buttons and scripts, all end in OpenMenuOfSlot or
 * CloseMenuOfSlot, and those two go through ViewOfSlot and MenuOfSlot. The menu references are not
 * set here: AddPotMenus fills them.
 */
#include "growroom/MenuForPotsController.h"

#include "growroom/PotsMenuItemsElmnts.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"

// Slots count from 1 here, while AddMenu and PotInfo::potNumber count from 0, so a caller holding
// such an index must add 1.
engine::Object* MenuForPotsController::MenuOfSlot(int n) const {
    switch (n) {
        case 1:
            return pot1Menu_GO.Get();
        case 2:
            return pot2Menu_GO.Get();
        case 3:
            return pot3Menu_GO.Get();
        case 4:
            return pot4Menu_GO.Get();
        case 5:
            return pot5Menu_GO.Get();
        default:
            return nullptr;
    }
}

PotsMenuItemsElmnts* MenuForPotsController::ViewOfSlot(int n) const {
    engine::Object* menu = MenuOfSlot(n);
    auto* view = menu ? menu->GetComponent<PotsMenuItemsElmnts>() : nullptr;
    // Covers a slot number outside 1 to 5, an unset menu reference and a menu object without the
    // view. The caller gets null in each case and leaves the menus as they are.
    if (!view) engine::Log::Error("MenuForPotsController: pot slot " + std::to_string(n) + " has no menu");
    return view;
}

void MenuForPotsController::OpenMenuOfSlot(int n) {
    if (PotsMenuItemsElmnts* view = ViewOfSlot(n)) view->OpenMenu();
}

void MenuForPotsController::CloseMenuOfSlot(int n) {
    if (PotsMenuItemsElmnts* view = ViewOfSlot(n)) view->CloseMenu();
}

void MenuForPotsController::Register() {
    using engine::Bindings;
    Bindings::Field<&MenuForPotsController::pot1Menu_GO>("pot1Menu_GO");
    Bindings::Field<&MenuForPotsController::pot2Menu_GO>("pot2Menu_GO");
    Bindings::Field<&MenuForPotsController::pot3Menu_GO>("pot3Menu_GO");
    Bindings::Field<&MenuForPotsController::pot4Menu_GO>("pot4Menu_GO");
    Bindings::Field<&MenuForPotsController::pot5Menu_GO>("pot5Menu_GO");
    Bindings::Field<&MenuForPotsController::infoClickManager>("infoClickManager");
    Bindings::Method<&MenuForPotsController::OpenMenuPot1>("OpenMenuPot1");
    Bindings::Method<&MenuForPotsController::OpenMenuPot2>("OpenMenuPot2");
    Bindings::Method<&MenuForPotsController::OpenMenuPot3>("OpenMenuPot3");
    Bindings::Method<&MenuForPotsController::OpenMenuPot4>("OpenMenuPot4");
    Bindings::Method<&MenuForPotsController::OpenMenuPot5>("OpenMenuPot5");
    Bindings::Method<&MenuForPotsController::CloseMenuPot1>("CloseMenuPot1");
    Bindings::Method<&MenuForPotsController::CloseMenuPot2>("CloseMenuPot2");
    Bindings::Method<&MenuForPotsController::CloseMenuPot3>("CloseMenuPot3");
    Bindings::Method<&MenuForPotsController::CloseMenuPot4>("CloseMenuPot4");
    Bindings::Method<&MenuForPotsController::CloseMenuPot5>("CloseMenuPot5");
}
