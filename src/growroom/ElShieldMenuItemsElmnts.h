#pragma once
// The electric-shield menu's view, also driven by district 3's switchboard: the shared
// equipment view whose energy column shows the capacity. Its leaf list of a model is model - 1
// in the grow districts and the model itself in district 3 (0-based models there).
#include "growroom/EquipmentMenuView.h"

class ElShieldMenuItemsElmnts : public EquipmentMenuView {
    KV_SUBCLASS(ElShieldMenuItemsElmnts, EquipmentMenuView)
public:
    const ViewTraits& Traits() const override;

    void SetElShieldLvlWeedProgress(int weedLeavesNum, int elShieldType) {
        SetLvlWeedProgress(weedLeavesNum, elShieldType);
    }
    void SetElShieldUpgrLvlWeedTweener(int weedLeavesNum, int elShieldType) {
        SetUpgrLvlWeedTweener(weedLeavesNum, elShieldType);
    }
    void HideElShieldUpgrLvlWeedTweener() { StopAllBlinks(); }
    void CloseAllBtnsInElShieldUIItem(int elShieldTypeNum) { CloseAllBtnsInUIItem(elShieldTypeNum); }
    std::vector<engine::Object*> GetElShieldTypeMenuBtns(int elShieldTypeNum) const {
        return GetTypeMenuBtns(elShieldTypeNum);
    }

    static void Register();
};
