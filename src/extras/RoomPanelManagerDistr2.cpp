#include "extras/RoomPanelManagerDistr2.h"

#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "shell/Globals.h"

std::string RoomPanelManagerDistr2::DoorMatKey(int i) {
    return Globals::DKey("DoorMat" + std::to_string(i) + "Purchased");
}

void RoomPanelManagerDistr2::ResetAllItems() {
    DeleteUnselectItemKeys();
    for (std::size_t i = 0; i < doormatSpriteArr.size(); ++i) {
        const std::string key = DoorMatKey(static_cast<int>(i));
        if (engine::Prefs::HasKey(key)) engine::Prefs::DeleteKey(key);
    }
}

void RoomPanelManagerDistr2::Register() {
    using engine::Bindings;
    Bindings::Field<&RoomPanelManagerDistr2::doormatSpriteArr>("doormatSpriteArr");
    Bindings::Method<&RoomPanelManagerDistr2::ResetAllItems>("ResetAllItems");
}
