/*
 * Supplies the lamp menu's fixed settings to the shared equipment view and registers its fields
 * and methods by name.
 */
#include "growroom/LampsMenuItemsElmnts.h"

const EquipmentMenuView::ViewTraits& LampsMenuItemsElmnts::Traits() const {
    // Built once and shared by all instances, so the returned reference stays valid after the
    // call.
    static const ViewTraits traits{0, false, CloseStops::None, true, true};
    return traits;
}

void LampsMenuItemsElmnts::Register() {
    using V = LampsMenuItemsElmnts;
    using engine::Bindings;
    // The shared registration takes the lamp menu's own names for two fields; the columns that
    // only lamps have are added below.
    RegisterMenuView<V>("lampMenuItemsGOArr", "lampItemNameArr");
    Bindings::Field<&V::growSpeedTextGOArr>("growSpeedTextGOArr");
    Bindings::Field<&V::iconGrowSpeedGOArr>("iconGrowSpeedGOArr");
    Bindings::Field<&V::temperatureTextGOArr>("temperatureTextGOArr");
    Bindings::Field<&V::iconTemperatureGOArr>("iconTemperatureGOArr");
    Bindings::Method<&V::SetLampLvlWeedProgress>("SetLampLvlWeedProgress");
    Bindings::Method<&V::SetLampUpgrLvlWeedTweener>("SetLampUpgrLvlWeedTweener");
    Bindings::Method<&V::HideLampUpgrLvlWeedTweener>("HideLampUpgrLvlWeedTweener");
    Bindings::Method<&V::CloseAllBtnsInLampUIItem>("CloseAllBtnsInLampUIItem");
    Bindings::Method<&V::GetLampTypeMenuBtns>("GetLampTypeMenuBtns");
}
