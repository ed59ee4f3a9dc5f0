/*
 * Gives the ventilation menu its fixed view traits and publishes its smell columns and vent-named
 * leaf operations to the bindings by string name.
 */
#include "growroom/VentMenuItemsElmnts.h"

#include "growroom/SmellManager.h"

const EquipmentMenuView::ViewTraits& VentMenuItemsElmnts::Traits() const {
    // Built on the first call and shared by later ones, so the returned reference stays valid for
    // the rest of the run.
    static const ViewTraits traits{-1, true, CloseStops::Current, true, true};
    return traits;
}

void VentMenuItemsElmnts::Register() {
    using V = VentMenuItemsElmnts;
    using engine::Bindings;
    RegisterMenuView<V>("ventMenuItemsGOArr", "ventItemName");
    Bindings::Field<&V::smellManager>("smellManager");
    Bindings::Field<&V::smellTextGOArr>("smellTextGOArr");
    Bindings::Field<&V::iconSmellGOArr>("iconSmellGOArr");
    Bindings::Method<&V::SetVentLvlWeedProgress>("SetVentLvlWeedProgress");
    Bindings::Method<&V::SetVentUpgrLvlWeedTweener>("SetVentUpgrLvlWeedTweener");
    Bindings::Method<&V::HideVentUpgrLvlWeedTweener>("HideVentUpgrLvlWeedTweener");
    Bindings::Method<&V::CloseAllBtnsInVentUIItem>("CloseAllBtnsInVentUIItem");
    Bindings::Method<&V::GetVentTypeMenuBtns>("GetVentTypeMenuBtns");
}
