#pragma once
// The conditioner menu's view, also driven by district 3's conditioner: the shared equipment
// view with the cooling column. Its leaf operations take the 1-based model (0 or below:
// nothing happens) and its close stops the blinking leaves of every list.
#include "growroom/EquipmentMenuView.h"

class CondMenuItemsElmnts : public EquipmentMenuView {
    KV_SUBCLASS(CondMenuItemsElmnts, EquipmentMenuView)
public:
    Row coolTextGOArr;
    Row iconCoolGOArr;

    const ViewTraits& Traits() const override;

    void SetCondLvlWeedProgress(int weedLeavesNum, int condType) {
        SetLvlWeedProgress(weedLeavesNum, condType);
    }
    void SetCondUpgrLvlWeedTweener(int weedLeavesNum, int condType) {
        SetUpgrLvlWeedTweener(weedLeavesNum, condType);
    }
    // Stops, rewinds and whitens every leaf of the five lists.
    void HideCondUpgrLvlWeedTweener() { StopAllBlinks(); }
    void CloseAllBtnsInCondUIItem(int condTypeNum) { CloseAllBtnsInUIItem(condTypeNum); }
    std::vector<engine::Object*> GetCondTypeMenuBtns(int condTypeNum) const {
        return GetTypeMenuBtns(condTypeNum);
    }

    static void Register();
};
