#pragma once
// The close buttons of the equipment menus (the bakery's included): each closes the view of
// its kind found on menuItemsElmntsGO, then clears the UI flags.
#include <string_view>

#include "platform/core/object.h"

class MenuButtonsPlax : public engine::Behaviour {
    KV_CLASS(MenuButtonsPlax)
public:
    // The object that carries the menu view.
    engine::Ref<engine::Object> menuItemsElmntsGO;

    void ClosePotsMenu() { CloseView("PotsMenuItemsElmnts"); }
    void CloseVentMenu() { CloseView("VentMenuItemsElmnts"); }
    void CloseLampMenu() { CloseView("LampsMenuItemsElmnts"); }
    // Does nothing while the tutorial runs.
    void CloseCondMenu();
    void CloseElShieldMenu() { CloseView("ElShieldMenuItemsElmnts"); }
    void ClosePompMenu() { CloseView("PompsMenuItemsElmnts"); }
    void CloseOvenMenu() { CloseView("OvensMenuItemsElmnts"); }
    void ClosePanMenu() { CloseView("PansMenuItemsElmnts"); }
    void CloseExHoodMenu() { CloseView("ExhaustHoodsMenuItemsElmnts"); }
    void SetGlobalsPlaxOpenedTrue();
    void SetGlobalsPlaxOpenedFalse();

    static void Register();

private:
    void CloseView(std::string_view viewClass);
};
