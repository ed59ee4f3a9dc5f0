/*
 * Makes the exhaust-hood menu's view known to the bindings: RegisterStationMenuView is given the
 * hoods' names for the rows and item names, then the hood columns and the hood-named forwarding
 * methods are added one by one.
 */
#include "bakery/ExhaustHoodsMenuItemsElmnts.h"

void ExhaustHoodsMenuItemsElmnts::Register() {
    using V = ExhaustHoodsMenuItemsElmnts;
    using engine::Bindings;
    RegisterStationMenuView<V>("exHoodsMenuItemsGOArr", "exHoodItemNameArr");
    Bindings::Field<&V::smellTextGOArr>("smellTextGOArr");
    Bindings::Field<&V::iconSmellGOArr>("iconSmellGOArr");
    Bindings::Field<&V::coldTextGOArr>("coldTextGOArr");
    Bindings::Field<&V::iconColdGOArr>("iconColdGOArr");
    Bindings::Method<&V::SetExHoodLvlWeedProgress>("SetExHoodLvlWeedProgress");
    Bindings::Method<&V::SetExHoodUpgrLvlWeedTweener>("SetExHoodUpgrLvlWeedTweener");
    Bindings::Method<&V::CloseAllBtnsInExHoodUIItem>("CloseAllBtnsInExHoodUIItem");
    Bindings::Method<&V::GetExHoodTypeMenuBtns>("GetExHoodTypeMenuBtns");
}
