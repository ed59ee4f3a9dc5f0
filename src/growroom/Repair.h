#pragma once
// An older per-item repair component; no code calls it, a scene may bind its operations.
#include <string>

#include "platform/core/object.h"

class RepairManager;

class Repair : public engine::Behaviour {
    KV_CLASS(Repair)
public:
    engine::Ref<engine::Object> GreenLamp, RedLamp, ShieldBroken, VentWork, VentBroken, tvBroken, lampBroken,
        lampWorking, Prefab, itemName;
    engine::Ref<RepairManager> repairManager;
    bool isRepaired = false;
    int RepairPrice = 100;
    std::string clip = "ShieldBuzz";
    engine::Ref<engine::Object> video;
    bool isCurItemBroken = false;

    // Destroys the object named itemName + "icon" and marks the item broken.
    void NeedRepair(const std::string& itemName);
    void Repaired(const std::string& itemName, bool isRepaired);
    // Every 2 to 2.5 s, while the shield's broken image shows, plays the clip at the object.
    engine::Routine AudioLoop();

    static void Register();
};
