#pragma once
// A tappable equipment image of the grow room: a tap opens its kind's menu, and the wear
// code puts an item into its broken state through NeedRepair.
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "platform/input/input.h"

class InfoClickManager;

class RoomItemsClicks : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(RoomItemsClicks)
public:
    enum class ItemTYPE { VENT = 0, LAMP = 1, COND = 2, EL_SHIELD = 3, POMP = 4 };

    engine::Ref<InfoClickManager> infoClickManager;
    ItemTYPE itemType = ItemTYPE::LAMP;
    // The item's broken marker, shown while it is broken.
    engine::Ref<engine::Object> brokenGO;

    void OnClick() override { SendItemInfoClick(); }
    // Opens the menu of this image's kind, unless a panel holds the room.
    void SendItemInfoClick();
    // Breaks the item of that name: "Ventilation", "Lamp0".."Lamp4", "ElectricShield",
    // "Conditioner", "Pomp0".."Pomp4". Nothing is saved here.
    void NeedRepair(std::string itemName);

    static void Register();
};
