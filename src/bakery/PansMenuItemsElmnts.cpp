/*
 * Publishes the pan menu view's columns and row operations to the engine's bindings under fixed
 * string names. The shared station rows go first, then the pans' own columns, then the methods.
 */
#include "bakery/PansMenuItemsElmnts.h"

void PansMenuItemsElmnts::Register() {
    using V = PansMenuItemsElmnts;
    using engine::Bindings;
    RegisterStationMenuView<V>("pansMenuItemsGOArr", "panItemNameArr");
    Bindings::Field<&V::productivityTextGOArr>("productivityTextGOArr");
    Bindings::Field<&V::iconProductivityGOArr>("iconProductivityGOArr");
    Bindings::Field<&V::temperatureTextGOArr>("temperatureTextGOArr");
    Bindings::Field<&V::iconTemperatureGOArr>("iconTemperatureGOArr");
    // The energy rows are declared in EquipmentMenuView, so FieldOf names V explicitly and binds
    // them here as the electricity column.
    Bindings::FieldOf<V, &EquipmentMenuView::energyTextGOArr>("electrTextGOArr");
    Bindings::FieldOf<V, &EquipmentMenuView::iconEnergyGOArr>("iconElectrGOArr");
    Bindings::Method<&V::SetPanLvlWeedProgress>("SetPanLvlWeedProgress");
    Bindings::Method<&V::SetPanUpgrLvlWeedTweener>("SetPanUpgrLvlWeedTweener");
    Bindings::Method<&V::HidePanUpgrLvlWeedTweener>("HidePanUpgrLvlWeedTweener");
    Bindings::Method<&V::CloseAllBtnsInPanUIItem>("CloseAllBtnsInPanUIItem");
    Bindings::Method<&V::GetPanTypeMenuBtns>("GetPanTypeMenuBtns");
}
