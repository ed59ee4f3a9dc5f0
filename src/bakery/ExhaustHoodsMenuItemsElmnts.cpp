#include "bakery/ExhaustHoodsMenuItemsElmnts.h"

void ExhaustHoodsMenuItemsElmnts::Register() {
    RegisterStationMenuView<ExhaustHoodsMenuItemsElmnts>();
}
