#pragma once
// The pan menu's view of the bakery; its close is the stations' shared one.
#include "bakery/StationMenuView.h"

class PansMenuItemsElmnts : public StationMenuView {
    KV_SUBCLASS(PansMenuItemsElmnts, StationMenuView)
public:
    static void Register();
};
