/*
 * Gives the pump menu its fixed view settings and registers its names for bindings, the shared
 * ones through RegisterMenuView and the pump's own one by one.
 */
#include "growroom/PompsMenuItemsElmnts.h"

#include "growroom/WaterPompsManager.h"

const EquipmentMenuView::ViewTraits& PompsMenuItemsElmnts::Traits() const {
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // and all pump menus share it.
    static const ViewTraits traits{0, false, CloseStops::None, true, false};
    return traits;
}

void PompsMenuItemsElmnts::Register() {
    using V = PompsMenuItemsElmnts;
    using engine::Bindings;
    RegisterMenuView<V>("pompMenuItemsGOArr", "pompItemNameArr");
    Bindings::Field<&V::capacityTextGOArr>("capacityTextGOArr");
    Bindings::Field<&V::iconCapacityGOArr>("iconCapacityGOArr");
    Bindings::Field<&V::pompsManager>("pompsManager");
    Bindings::Method<&V::SetPompLvlWeedProgress>("SetPompLvlWeedProgress");
    Bindings::Method<&V::SetPompUpgrLvlWeedTweener>("SetPompUpgrLvlWeedTweener");
    Bindings::Method<&V::HidePompUpgrLvlWeedTweener>("HidePompUpgrLvlWeedTweener");
    Bindings::Method<&V::CloseAllBtnsInPompUIItem>("CloseAllBtnsInPompUIItem");
    Bindings::Method<&V::GetPompTypeMenuBtns>("GetPompTypeMenuBtns");
}
