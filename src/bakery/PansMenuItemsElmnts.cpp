#include "bakery/PansMenuItemsElmnts.h"

void PansMenuItemsElmnts::Register() {
    RegisterStationMenuView<PansMenuItemsElmnts>("pansMenuItemsGOArr", "panItemNameArr");
}
