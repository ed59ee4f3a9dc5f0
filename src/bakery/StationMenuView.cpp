/*
 * Hands the base view one constant set of traits, shared by all instances.
 */
#include "bakery/StationMenuView.h"

const EquipmentMenuView::ViewTraits& StationMenuView::Traits() const {
    static const ViewTraits station{0, false, CloseStops::None, false, false};
    return station;
}
