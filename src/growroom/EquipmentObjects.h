#pragma once
// The grow room's tiered equipment in a district scene: the lamps' pictures and lights,
// the pumps, the electric shield, their menus, the energy display and the equipment
// sounds, wired to the room hub.
#include <array>
#include <string>
#include <vector>

#include "growroom/EquipmentMenuView.h"
#include "growroom/TieredEquipment.h"

struct RoomContext;
class TieredEquipmentManager;

void AddEquipmentObjects(RoomContext& ctx);

namespace equipment {
// One figure column of a menu row: a label and its icon.
struct Column {
    std::string icon;
    float x = 0;
    EquipmentMenuView::Row* texts = nullptr;
    EquipmentMenuView::Row* icons = nullptr;
};

struct MenuLayout {
    std::string rootName;  // the manager's menu field name
    std::string title;
    std::string word;  // "Lamp", "Pomp", "ElShield", "Cond", "Vent"
    const tiered::KindTraits* kind = nullptr;
    std::array<std::string, 5> displayNames;
    std::array<std::string, 5> pictures;
    std::vector<Column> columns;
    bool lowEnergyNotice = true;
};
}  // namespace equipment

// The menu panel of one kind on its view's object (dark background, panel, rows in a scroll
// view, close button), wired to its manager; the object is left switched off.
engine::Object* BuildEquipmentMenu(const equipment::MenuLayout& layout, TieredEquipmentManager* manager,
                                   EquipmentMenuView* view);
