#pragma once
// The oven menu's view of the bakery; its close is the stations' shared one.
#include "bakery/StationMenuView.h"

class OvensMenuItemsElmnts : public StationMenuView {
    KV_SUBCLASS(OvensMenuItemsElmnts, StationMenuView)
public:
    static void Register();
};
