#pragma once
// What the bakery's station menus (ovens, pans, exhaust hoods) share: the equipment menu
// view of the grow room with 0-based models (model t shows leaf list t). Opening (when its
// object is shown) sets the UI flags and plays the panel's and the dark background's
// tweens forward; the close clears the flags, plays both backwards and switches the menu
// off once they have run.
#include "growroom/EquipmentMenuView.h"

class StationMenuView : public EquipmentMenuView {
    KV_SUBCLASS(StationMenuView, EquipmentMenuView)
public:
    const ViewTraits& Traits() const override;
};

// Registers the shared members under the view class's own name, with the rows and their
// name labels under the kind's names ("exHoodsMenuItemsGOArr", "exHoodItemNameArr").
template <class View>
void RegisterStationMenuView(std::string_view rowsName, std::string_view namesName) {
    RegisterMenuView<View>(rowsName, namesName);
}
