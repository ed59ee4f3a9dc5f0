/*
 * Adds grow-speed and temperature columns to the shared equipment view and gives its helpers lamp
 * names. The wrappers forward their arguments unchanged, so any change in behaviour belongs in the
 * base class.
 */
#pragma once
// The lamp menu's view: the shared equipment view with the grow-speed and heat columns.
#include "growroom/EquipmentMenuView.h"

class LampsMenuItemsElmnts : public EquipmentMenuView {
    KV_SUBCLASS(LampsMenuItemsElmnts, EquipmentMenuView)
public:
    // LampsManager indexes these four columns by menu row, which for lamps equals the model
    // number.
    Row growSpeedTextGOArr;
    Row iconGrowSpeedGOArr;
    Row temperatureTextGOArr;
    Row iconTemperatureGOArr;

    const ViewTraits& Traits() const override;

    void SetLampLvlWeedProgress(int weedLeavesNum, int lampType) {
        SetLvlWeedProgress(weedLeavesNum, lampType);
    }
    void SetLampUpgrLvlWeedTweener(int weedLeavesNum, int lampType) {
        SetUpgrLvlWeedTweener(weedLeavesNum, lampType);
    }
    void HideLampUpgrLvlWeedTweener(int weedLeavesNum, int lampType) {
        HideUpgrLvlWeedTweener(weedLeavesNum, lampType);
    }
    void CloseAllBtnsInLampUIItem(int lampTypeNum) { CloseAllBtnsInUIItem(lampTypeNum); }
    std::vector<engine::Object*> GetLampTypeMenuBtns(int lampTypeNum) const {
        return GetTypeMenuBtns(lampTypeNum);
    }

    static void Register();
};
