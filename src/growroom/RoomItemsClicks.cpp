#include "growroom/RoomItemsClicks.h"

#include "growroom/ElectricShieldManager.h"
#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "growroom/WaterPompsManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/reflect.h"
#include "shell/Globals.h"

void RoomItemsClicks::SendItemInfoClick() {}

void RoomItemsClicks::NeedRepair(std::string itemName) {
    InfoClickManager* hub = infoClickManager.Get();
    if (!hub) return;
    if (itemName.find("Lamp") != std::string::npos)
        if (LampsManager* lamps = hub->lampsManager.Get())
            for (int i = 0; i < 5; ++i)
                if (itemName == "Lamp" + std::to_string(i))
                    lamps->needRepairArr[static_cast<std::size_t>(i)] = true;
    if (itemName == "ElectricShield")
        if (ElectricShieldManager* shield = hub->elShieldManager.Get()) {
            shield->needRepair = true;
            shield->StopElShields();
        }
    if (itemName.find("Pomp") != std::string::npos && !itemName.empty()) {
        const char last = itemName.back();
        // Only the five pump slots 0..4 break.
        if (last >= '0' && last <= '4') {
            const int n = last - '0';
            engine::Log::Info("NeedRepair POMP NUM: " + std::to_string(n));
            if (WaterPompsManager* pomps = hub->pompsManager.Get()) {
                pomps->needRepairArr[static_cast<std::size_t>(n)] = true;
                pomps->StopPomp(n);
            }
        }
    }
}

void RoomItemsClicks::Register() {
    using engine::Bindings;
    using T = RoomItemsClicks::ItemTYPE;
    engine::reflect::EnumNames<T>({{T::VENT, "VENT"},
                                   {T::LAMP, "LAMP"},
                                   {T::COND, "COND"},
                                   {T::EL_SHIELD, "EL_SHIELD"},
                                   {T::POMP, "POMP"}});
    Bindings::Field<&RoomItemsClicks::infoClickManager>("infoClickManager");
    Bindings::Field<&RoomItemsClicks::itemType>("itemType");
    Bindings::Field<&RoomItemsClicks::brokenGO>("brokenGO");
    Bindings::Method<&RoomItemsClicks::SendItemInfoClick>("SendItemInfoClick");
    Bindings::Method<&RoomItemsClicks::NeedRepair>("NeedRepair");
}
