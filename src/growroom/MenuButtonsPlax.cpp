/*
 * Backs the close buttons of the equipment menus: each close method hands CloseView the class name
 * of a view, which is looked up by reflection on one holder object and closed through its bound
 * "CloseMenu" method. Going by name keeps this code free of the view headers. CloseView then
 * resets the shared UI flags in Globals.
 */
#include "growroom/MenuButtonsPlax.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/reflect.h"
#include "shell/Globals.h"

void MenuButtonsPlax::CloseView(std::string_view viewClass) {
    engine::Object* holder = menuItemsElmntsGO.Get();
    engine::Behaviour* view = holder ? engine::reflect::ComponentOn(holder, viewClass) : nullptr;
    // An unset holder, an absent view and a failed call all end in this log line. The flags below
    // are cleared even then, so PlaxOpened does not stay set and hold back PotClicks::Tap.
    if (!view || !engine::Bindings::Invoke(*view, "CloseMenu"))
        engine::Log::Info("MenuButtonsPlax: no " + std::string(viewClass) + " to close");
    Globals::PlaxOpened = false;
    Globals::FreezeCam = 0;
    Globals::whaitForTalk = false;
}

void MenuButtonsPlax::CloseCondMenu() {
    // Returns before CloseView, so in the tutorial the UI flags keep their values too.
    if (Globals::isTutorial) return;
    CloseView("CondMenuItemsElmnts");
}

void MenuButtonsPlax::SetGlobalsPlaxOpenedTrue() {
    Globals::PlaxOpened = true;
}

void MenuButtonsPlax::SetGlobalsPlaxOpenedFalse() {
    Globals::PlaxOpened = false;
}

void MenuButtonsPlax::Register() {
    using engine::Bindings;
    using M = MenuButtonsPlax;
    Bindings::Field<&M::menuItemsElmntsGO>("menuItemsElmntsGO");
    Bindings::Method<&M::ClosePotsMenu>("ClosePotsMenu");
    Bindings::Method<&M::CloseVentMenu>("CloseVentMenu");
    Bindings::Method<&M::CloseLampMenu>("CloseLampMenu");
    Bindings::Method<&M::CloseCondMenu>("CloseCondMenu");
    Bindings::Method<&M::CloseElShieldMenu>("CloseElShieldMenu");
    Bindings::Method<&M::ClosePompMenu>("ClosePompMenu");
    Bindings::Method<&M::CloseOvenMenu>("CloseOvenMenu");
    Bindings::Method<&M::ClosePanMenu>("ClosePanMenu");
    Bindings::Method<&M::CloseExHoodMenu>("CloseExHoodMenu");
    Bindings::Method<&M::SetGlobalsPlaxOpenedTrue>("SetGlobalsPlaxOpenedTrue");
    Bindings::Method<&M::SetGlobalsPlaxOpenedFalse>("SetGlobalsPlaxOpenedFalse");
}
