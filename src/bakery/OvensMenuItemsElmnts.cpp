/*
 * Publishes the oven menu's view to the engine's bindings: the shared station columns are
 * registered under the oven's own array names, followed by the four oven-only columns and the
 * wrappers that forward to the shared leaf and row operations.
 */
#include "bakery/OvensMenuItemsElmnts.h"

void OvensMenuItemsElmnts::Register() {
    using V = OvensMenuItemsElmnts;
    using engine::Bindings;
    RegisterStationMenuView<V>("ovensMenuItemsGOArr", "ovenItemNameArr");
    Bindings::Field<&V::productivityTextGOArr>("productivityTextGOArr");
    Bindings::Field<&V::iconProductivityGOArr>("iconProductivityGOArr");
    Bindings::Field<&V::temperatureTextGOArr>("temperatureTextGOArr");
    Bindings::Field<&V::iconTemperatureGOArr>("iconTemperatureGOArr");
    Bindings::Method<&V::SetOvenLvlWeedProgress>("SetOvenLvlWeedProgress");
    Bindings::Method<&V::SetOvenUpgrLvlWeedTweener>("SetOvenUpgrLvlWeedTweener");
    Bindings::Method<&V::CloseAllBtnsInOvenUIItem>("CloseAllBtnsInOvenUIItem");
    Bindings::Method<&V::GetOvenTypeMenuBtns>("GetOvenTypeMenuBtns");
}
