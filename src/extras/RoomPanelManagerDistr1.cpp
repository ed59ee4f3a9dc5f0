#include "extras/RoomPanelManagerDistr1.h"

#include "platform/core/bindings.h"
#include "platform/save/prefs.h"

namespace {
void DeleteIfPresent(const std::string& key) {
    if (engine::Prefs::HasKey(key)) engine::Prefs::DeleteKey(key);
}
}  // namespace

std::string RoomPanelManagerDistr1::SurfBoardKey(int i) {
    return "SurfBoard" + std::to_string(i) + "Purchased";
}

std::string RoomPanelManagerDistr1::DoorMatKey(int i) {
    return "DoorMat" + std::to_string(i) + "Purchased";
}

void RoomPanelManagerDistr1::ResetAllItems() {
    DeleteUnselectItemKeys();
    for (std::size_t i = 0; i < surfboardSpriteArr.size(); ++i)
        DeleteIfPresent(SurfBoardKey(static_cast<int>(i)));
    for (std::size_t i = 0; i < doormatSpriteArr.size(); ++i)
        DeleteIfPresent(DoorMatKey(static_cast<int>(i)));
}

void RoomPanelManagerDistr1::Register() {
    using engine::Bindings;
    Bindings::Field<&RoomPanelManagerDistr1::surfboardSpriteArr>("surfboardSpriteArr");
    Bindings::Field<&RoomPanelManagerDistr1::doormatSpriteArr>("doormatSpriteArr");
    Bindings::Method<&RoomPanelManagerDistr1::ResetAllItems>("ResetAllItems");
}
