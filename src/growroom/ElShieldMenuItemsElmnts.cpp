/*
 * Chooses the shield menu view's traits by district and publishes its methods by name to the
 * engine's bindings.
 */
#include "growroom/ElShieldMenuItemsElmnts.h"

#include "shell/Globals.h"

const EquipmentMenuView::ViewTraits& ElShieldMenuItemsElmnts::Traits() const {
    static const ViewTraits growRooms{-1, false, CloseStops::Every, false, false};
    static const ViewTraits bakery{0, false, CloseStops::Every, false, false};
    // The district is read at each call, so the answer follows a change of district. With the
    // offset -1 model 1 uses leaf list 0; with the offset 0 in district 3, model 0 uses it.
    return Globals::curDistrictNum == 3 ? bakery : growRooms;
}

void ElShieldMenuItemsElmnts::Register() {
    using V = ElShieldMenuItemsElmnts;
    using engine::Bindings;
    RegisterMenuView<V>("elShieldMenuItemsGOArr", "elShieldItemName");
    Bindings::Method<&V::SetElShieldLvlWeedProgress>("SetElShieldLvlWeedProgress");
    Bindings::Method<&V::SetElShieldUpgrLvlWeedTweener>("SetElShieldUpgrLvlWeedTweener");
    Bindings::Method<&V::HideElShieldUpgrLvlWeedTweener>("HideElShieldUpgrLvlWeedTweener");
    Bindings::Method<&V::CloseAllBtnsInElShieldUIItem>("CloseAllBtnsInElShieldUIItem");
    Bindings::Method<&V::GetElShieldTypeMenuBtns>("GetElShieldTypeMenuBtns");
}
