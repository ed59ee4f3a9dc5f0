#pragma once
// The ventilation menu's view: the shared equipment view with the smell-capacity column and
// a reference back to the room's smell model. Its leaf operations take the 1-based model (0
// or below: nothing happens); its close stops the blinking leaves of the installed model only.
#include "growroom/EquipmentMenuView.h"

class SmellManager;

class VentMenuItemsElmnts : public EquipmentMenuView {
    KV_SUBCLASS(VentMenuItemsElmnts, EquipmentMenuView)
public:
    engine::Ref<SmellManager> smellManager;
    Row smellTextGOArr;
    Row iconSmellGOArr;

    const ViewTraits& Traits() const override;

    void SetVentLvlWeedProgress(int weedLeavesNum, int ventType) {
        SetLvlWeedProgress(weedLeavesNum, ventType);
    }
    void SetVentUpgrLvlWeedTweener(int weedLeavesNum, int ventType) {
        SetUpgrLvlWeedTweener(weedLeavesNum, ventType);
    }
    void HideVentUpgrLvlWeedTweener(int weedLeavesNum, int ventType) {
        HideUpgrLvlWeedTweener(weedLeavesNum, ventType);
    }
    void CloseAllBtnsInVentUIItem(int ventTypeNum) { CloseAllBtnsInUIItem(ventTypeNum); }
    std::vector<engine::Object*> GetVentTypeMenuBtns(int ventTypeNum) const {
        return GetTypeMenuBtns(ventTypeNum);
    }

    static void Register();
};
