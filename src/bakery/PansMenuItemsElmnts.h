#pragma once
// The pan menu's view: the stations' shared view (its own columns come with the ovens' menu).
#include "bakery/StationMenuView.h"

class PansMenuItemsElmnts : public StationMenuView {
    KV_SUBCLASS(PansMenuItemsElmnts, StationMenuView)
public:
    static void Register();
};
