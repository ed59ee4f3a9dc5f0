#include "growroom/EquipmentObjects.h"

#include "growroom/ElectricShieldManager.h"
#include "growroom/InfoClickManager.h"
#include "growroom/WaterPompsManager.h"
#include "platform/core/world.h"
#include "shell/RoomContext.h"

using engine::Object;
using engine::World;

void AddEquipmentObjects(RoomContext& ctx) {
    InfoClickManager* hub = ctx.infoClickManager;
    if (!hub) return;

    auto* pomps = World::CreateObject("WaterPompsManager")->AddComponent<WaterPompsManager>();
    pomps->infoClickManager = hub;
    hub->pompsManager = pomps;

    auto* shield = World::CreateObject("ElectricShieldManager")->AddComponent<ElectricShieldManager>();
    shield->infoClickManager = hub;
    hub->elShieldManager = shield;
}
