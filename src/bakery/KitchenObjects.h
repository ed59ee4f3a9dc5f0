#pragma once
// District 3's kitchen: the three stations (oven slot, pan, exhaust hood, broken icons and
// smoke), the conditioner and the switchboard in the room, the smell and temperature
// gauges, the power label and the go-to-broken-item button in the HUD, the hood,
// conditioner and switchboard menus, and the controllers that drive them.
#include <array>
#include <string>
#include <vector>

#include "growroom/EquipmentMenuView.h"

struct RoomContext;
class ApplianceCtrl;
class OvensController;
class PansController;
class ExhaustHoodController;
class ItemsSoundsCtrl;
class RepairItemsCtrl;

// The controllers the kitchen built, for the builders that add to its stations.
struct KitchenHandles {
    OvensController* ovens = nullptr;
    PansController* pans = nullptr;
    ExhaustHoodController* hoods = nullptr;
    ItemsSoundsCtrl* sounds = nullptr;
    RepairItemsCtrl* repairs = nullptr;
};

KitchenHandles AddKitchenObjects(RoomContext& ctx);

// One stat column of a kitchen menu's rows: its icon, x and the view's label and icon rows.
struct KitchenMenuColumn {
    std::string icon;
    float x = 0;
    EquipmentMenuView::Row* texts = nullptr;
    EquipmentMenuView::Row* icons = nullptr;
};
struct KitchenMenuLayout {
    std::string title;
    std::string word;     // the close method's kind word: "ExHood", "Cond", "ElShield"
    std::string rowName;  // rows are rowName + their unlock digit
    int firstDigit = 0;   // 0, or 1 for the conditioner's 1-based models
    std::string unlockName;
    std::array<std::string, 5> pictures;
    std::vector<KitchenMenuColumn> columns;
    bool lowEnergyNotice = true;
};
// One menu: dark background, panel, five model rows in a scroll view, close button.
void BuildKitchenMenu(const KitchenMenuLayout& layout, ApplianceCtrl* ctrl, EquipmentMenuView* view);
