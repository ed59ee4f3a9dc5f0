/*
 * Supplies the conditioner menu view's fixed traits and publishes its fields and methods by name
 * to the engine's bindings.
 */
#include "growroom/CondMenuItemsElmnts.h"

// The traits are a function-local static, so the returned reference stays valid after the call and
// all callers share one copy.
const EquipmentMenuView::ViewTraits& CondMenuItemsElmnts::Traits() const {
    static const ViewTraits traits{-1, true, CloseStops::Every, false, false};
    return traits;
}

void CondMenuItemsElmnts::Register() {
    using V = CondMenuItemsElmnts;
    using engine::Bindings;
    RegisterMenuView<V>("condMenuItemsGOArr", "condItemName");
    Bindings::Field<&V::coolTextGOArr>("coolTextGOArr");
    Bindings::Field<&V::iconCoolGOArr>("iconCoolGOArr");
    Bindings::Method<&V::SetCondLvlWeedProgress>("SetCondLvlWeedProgress");
    Bindings::Method<&V::SetCondUpgrLvlWeedTweener>("SetCondUpgrLvlWeedTweener");
    Bindings::Method<&V::HideCondUpgrLvlWeedTweener>("HideCondUpgrLvlWeedTweener");
    Bindings::Method<&V::CloseAllBtnsInCondUIItem>("CloseAllBtnsInCondUIItem");
    Bindings::Method<&V::GetCondTypeMenuBtns>("GetCondTypeMenuBtns");
}
