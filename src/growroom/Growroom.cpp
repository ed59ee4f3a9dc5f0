#include "growroom/Growroom.h"

#include <array>
#include <string>

#include "growroom/ElectricShieldManager.h"
#include "growroom/EquipmentObjects.h"
#include "growroom/InGameButtons.h"
#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "growroom/PotInfo.h"
#include "growroom/RepairManager.h"
#include "growroom/RoomItemsClicks.h"
#include "growroom/WaterPompsManager.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/RoomContext.h"
#include "shell/UIAtlasesHolder.h"

using engine::Object;
using engine::World;

namespace {
// Where the five pot slots stand on the table, and the lamps above them.
constexpr std::array<float, 5> kSlotX{-5.6f, -2.8f, 0.0f, 2.8f, 5.6f};
constexpr float kPotY = -2.2f;
constexpr float kLampY = 2.6f;
}  // namespace

void RegisterGrowroom() {
    InfoClickManager::Register();
    RepairManager::Register();
    InGameButtons::Register();
    InfoClickManager::RegisterEnergy();
    LampsManager::Register();
    WaterPompsManager::Register();
    ElectricShieldManager::Register();
    RoomItemsClicks::Register();
}

void AddGrowroomObjects(RoomContext& ctx) {
    if (ctx.scene != RoomContext::Scene::District || (ctx.district != 1 && ctx.district != 2)) return;
    Object* room = ctx.room;
    const int district = ctx.district;

    Object* hubObj = World::CreateObject("InfoClickManager");
    ctx.hub = hubObj;
    auto* hub = hubObj->AddComponent<InfoClickManager>();
    ctx.infoClickManager = hub;
    hub->uiAtlasesHolder = ctx.uiAtlasesHolder;

    Object* lampsObj = World::CreateObject("LampsManager");
    auto* lamps = lampsObj->AddComponent<LampsManager>();
    lamps->infoClickManager = hub;
    hub->lampsManager = lamps;

    Object* lampRow = World::CreateObject("Lamps", room);
    Object* potRow = World::CreateObject("Pots", room);
    for (int i = 0; i < 5; ++i) {
        const float x = kSlotX[static_cast<std::size_t>(i)];
        const std::string n = std::to_string(i + 1);

        auto* lamp = engine::MakeWorldSprite(lampRow, "Lamp" + std::to_string(i), "Lamp0", {x, kLampY, 0},
                                             {1.6f, 1.2f}, 5, true);
        lamp->gameObject()->SetActive(false);
        lamps->lampsGOArr[static_cast<std::size_t>(i)] = lamp->gameObject();
        auto* light =
            engine::MakeWorldSprite(lamp->gameObject(), "Light", "LampLight", {0, -1.2f, 0}, {1.4f, 1.4f}, 4);
        light->gameObject()->SetActive(false);
        lamps->lightsGOArr[static_cast<std::size_t>(i)] = light->gameObject();

        auto* place =
            engine::MakeWorldSprite(potRow, "PotPlace" + n, "PotPlace", {x, kPotY, 0}, {1.8f, 1.6f}, 1, true);
        place->gameObject()->SetActive(false);
        hub->potsPlacesGOArr[static_cast<std::size_t>(i)] = place->gameObject();

        Object* pot = World::CreateObject("Pots" + n, potRow);
        pot->localPosition = {x, kPotY, 0};
        auto* info = pot->AddComponent<PotInfo>();
        info->PotName = "PotNumber" + n;
        auto* picture = engine::MakeWorldSprite(pot, "PotSprite", "PotPlastic" + std::to_string(district),
                                                {0, 0, 0}, {1.8f, 1.6f}, 2, true);
        hub->potsSpritesGOArr[static_cast<std::size_t>(i)] = picture->gameObject();
        Object* icons = World::CreateObject("WeedIcons", pot);
        for (int k = 0; k < 5; ++k) {
            auto* leaf =
                engine::MakeWorldSprite(icons, "WeedIcon" + std::to_string(k + 1), "WeedLeafIcon",
                                        {-0.6f + 0.3f * static_cast<float>(k), -1.05f, 0}, {0.28f, 0.28f}, 3);
            leaf->gameObject()->SetActive(false);
            info->onPotsWeedIconsGOArr.push_back(leaf->gameObject());
        }
        pot->SetActive(false);
        hub->potsGOArray[static_cast<std::size_t>(i)] = pot;
    }
    AddEquipmentObjects(ctx);
}
