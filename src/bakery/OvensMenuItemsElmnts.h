#pragma once
// The oven menu's view: the stations' shared view (its own columns come with the ovens' menu).
#include "bakery/StationMenuView.h"

class OvensMenuItemsElmnts : public StationMenuView {
    KV_SUBCLASS(OvensMenuItemsElmnts, StationMenuView)
public:
    static void Register();
};
