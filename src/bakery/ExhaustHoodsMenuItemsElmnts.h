#pragma once
// The exhaust-hood menu's view: the stations' shared view with the hoods' columns (vent
// power, cold, power draw) and the leaf and row operations under the hood's names.
#include <vector>

#include "bakery/StationMenuView.h"

class ExhaustHoodsMenuItemsElmnts : public StationMenuView {
    KV_SUBCLASS(ExhaustHoodsMenuItemsElmnts, StationMenuView)
public:
    Row smellTextGOArr;
    Row iconSmellGOArr;
    Row coldTextGOArr;
    Row iconColdGOArr;

    void SetExHoodLvlWeedProgress(int n, int model) { SetLvlWeedProgress(n, model); }
    void SetExHoodUpgrLvlWeedTweener(int n, int model) { SetUpgrLvlWeedTweener(n, model); }
    void CloseAllBtnsInExHoodUIItem(int row) { CloseAllBtnsInUIItem(row); }
    std::vector<engine::Object*> GetExHoodTypeMenuBtns(int row) const { return GetTypeMenuBtns(row); }

    static void Register();
};
