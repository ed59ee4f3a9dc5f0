#include "extras/RoomPanelManager.h"

#include "platform/core/bindings.h"
#include "platform/save/prefs.h"

std::string RoomPanelManager::PurchasedKey(std::string_view name) {
    return std::string(name) + "Purchased";
}

void RoomPanelManager::DeleteUnselectItemKeys() const {
    for (const std::string& name : unselectItemNamesArr)
        if (engine::Prefs::HasKey(PurchasedKey(name))) engine::Prefs::DeleteKey(PurchasedKey(name));
}

void RoomPanelManager::Register() {
    engine::Bindings::Field<&RoomPanelManager::unselectItemNamesArr>("unselectItemNamesArr");
}
