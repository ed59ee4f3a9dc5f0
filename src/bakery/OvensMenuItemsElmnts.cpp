#include "bakery/OvensMenuItemsElmnts.h"

void OvensMenuItemsElmnts::Register() {
    RegisterStationMenuView<OvensMenuItemsElmnts>("ovensMenuItemsGOArr", "ovenItemNameArr");
}
