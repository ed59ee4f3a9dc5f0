/*
 * Adapts the shared equipment menu view to pumps. The methods with pump names only pass their
 * arguments on to the EquipmentMenuView methods, so a change of behaviour belongs in the base
 * class, while the names here must stay in step with the strings bound in Register.
 */
#pragma once
// The pump menu's view: the shared equipment view with the capacity column.
#include "growroom/EquipmentMenuView.h"

class WaterPompsManager;

class PompsMenuItemsElmnts : public EquipmentMenuView {
    KV_SUBCLASS(PompsMenuItemsElmnts, EquipmentMenuView)
public:
    Row capacityTextGOArr;
    Row iconCapacityGOArr;
    engine::Ref<WaterPompsManager> pompsManager;

    const ViewTraits& Traits() const override;

    void SetPompLvlWeedProgress(int weedLeavesNum, int pompType) {
        SetLvlWeedProgress(weedLeavesNum, pompType);
    }
    void SetPompUpgrLvlWeedTweener(int weedLeavesNum, int pompType) {
        SetUpgrLvlWeedTweener(weedLeavesNum, pompType);
    }
    void HidePompUpgrLvlWeedTweener(int weedLeavesNum, int pompType) {
        HideUpgrLvlWeedTweener(weedLeavesNum, pompType);
    }
    void CloseAllBtnsInPompUIItem(int pompTypeNum) { CloseAllBtnsInUIItem(pompTypeNum); }
    std::vector<engine::Object*> GetPompTypeMenuBtns(int pompTypeNum) const {
        return GetTypeMenuBtns(pompTypeNum);
    }

    static void Register();
};
