#pragma once
// The oven menu's view: the stations' shared view with the ovens' columns (productivity,
// temperature) and the leaf and row operations under the oven's names.
#include <vector>

#include "bakery/StationMenuView.h"

class OvensMenuItemsElmnts : public StationMenuView {
    KV_SUBCLASS(OvensMenuItemsElmnts, StationMenuView)
public:
    Row productivityTextGOArr;
    Row iconProductivityGOArr;
    Row temperatureTextGOArr;
    Row iconTemperatureGOArr;

    void SetOvenLvlWeedProgress(int n, int model) { SetLvlWeedProgress(n, model); }
    void SetOvenUpgrLvlWeedTweener(int n, int model) { SetUpgrLvlWeedTweener(n, model); }
    void CloseAllBtnsInOvenUIItem(int row) { CloseAllBtnsInUIItem(row); }
    std::vector<engine::Object*> GetOvenTypeMenuBtns(int row) const { return GetTypeMenuBtns(row); }

    static void Register();
};
