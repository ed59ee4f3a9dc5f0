#pragma once
// The pan menu's view: the stations' shared view with the pans' columns (productivity,
// temperature, and the shared energy column as the electricity one) and the leaf and row
// operations under the pan's names.
#include <vector>

#include "bakery/StationMenuView.h"

class PansMenuItemsElmnts : public StationMenuView {
    KV_SUBCLASS(PansMenuItemsElmnts, StationMenuView)
public:
    Row productivityTextGOArr;
    Row iconProductivityGOArr;
    Row temperatureTextGOArr;
    Row iconTemperatureGOArr;

    void SetPanLvlWeedProgress(int n, int model) { SetLvlWeedProgress(n, model); }
    void SetPanUpgrLvlWeedTweener(int n, int model) { SetUpgrLvlWeedTweener(n, model); }
    // Stops a model row's blinking leaves and whitens them.
    void HidePanUpgrLvlWeedTweener(int n, int model) { HideUpgrLvlWeedTweener(n, model); }
    void CloseAllBtnsInPanUIItem(int row) { CloseAllBtnsInUIItem(row); }
    std::vector<engine::Object*> GetPanTypeMenuBtns(int row) const { return GetTypeMenuBtns(row); }

    static void Register();
};
