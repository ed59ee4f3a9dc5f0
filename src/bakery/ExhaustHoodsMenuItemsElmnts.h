#pragma once
// The exhaust-hood menu's view of the bakery; its close is the stations' shared one.
#include "bakery/StationMenuView.h"

class ExhaustHoodsMenuItemsElmnts : public StationMenuView {
    KV_SUBCLASS(ExhaustHoodsMenuItemsElmnts, StationMenuView)
public:
    static void Register();
};
