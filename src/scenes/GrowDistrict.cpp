// The grow-room scenes of districts 1 and 2: the room with its five pot slots, the lamp
// slots above them, the newspaper and the phone, and the components that start the room.
#include <array>

#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "growroom/PotInfo.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "scenes/Scenes.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/StartSceneManager.h"
#include "shell/UIAtlasesHolder.h"
#include "shell/XMLSerializer.h"
#include "trade/PhoneDialogs.h"
#include "trade/QuestGenerator.h"

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using engine::World;

namespace scenes {

namespace {
// The camera pans between the door (x -34) and the table with the pots (x 0).
constexpr std::array<float, 5> kSlotX{-5.6f, -2.8f, 0.0f, 2.8f, 5.6f};
// Centre -17 and width 54 make the background run from x -44 to 10, which takes in the door at -34
// and the newspaper at 7.7.
constexpr float kRoomCentreX = -17.0f;
constexpr float kRoomWidth = 54.0f;
constexpr float kPotY = -2.2f;
constexpr float kLampY = 2.6f;

// Pot sprite names end in the district number, so district 2 lists "PotPlastic2" and so on; the
// place, lamp and interface names are the same in each district.
UIAtlasesHolder* MakeAtlases(int district) {
    Object* o = World::CreateObject("UIAtlasesHolder");
    auto* atlas = o->AddComponent<UIAtlasesHolder>();
    const std::string d = std::to_string(district);
    atlas->roomItemsAtlasList = {"PotPlace",   "PotPlastic" + d, "PotCeramic" + d, "PotSmart" + d,
                                 "PotAir" + d, "PotUltra" + d,   "Lamp0",          "Lamp1",
                                 "Lamp2",      "Lamp3",          "Lamp4",          "Lamp5"};
    atlas->UIAtlasList = {"seeds", "seedsGrey", "water", "waterGrey", "boost", "cash", "level"};
    atlas->backgroundAtlasList = {"Sun"};
    return atlas;
}
}  // namespace

Object* MakeRoomCamera(Object* parent) {
    Object* cam = World::CreateObject("Main Camera", parent);
    cam->tag = "MainCamera";
    // Pots and lamps stand at z 0 and the background at z 5, so the camera at z -10 has them all
    // on the same side.
    cam->localPosition = {0, 0, -10};
    cam->AddComponent<engine::Camera>()->orthographicSize = 5;
    return cam;
}

// Builds in order of need: the context's handles, the hub and the lamps manager, the five slots,
// the newspaper and phone, then the screens, and at the end the save and start components that are
// handed the finished objects.
void BuildGrowDistrict(int district) {
    RoomContext ctx;
    ctx.district = district;
    UIAtlasesHolder* atlas = MakeAtlases(district);
    ctx.atlases = atlas->gameObject();
    ctx.camera = MakeRoomCamera();
    ctx.uiRoot = engine::MakeUiRoot("UI Root")->gameObject();

    Object* room = World::CreateObject("Room");
    ctx.room = room;
    engine::MakeWorldSprite(room, "Background", "RoomBackground" + std::to_string(district),
                            {kRoomCentreX, 0, 5}, {kRoomWidth, 10.5f}, -100);
    engine::MakeWorldSprite(room, "Door", "Door", {-34.0f, -0.5f, 1}, {2.4f, 5}, -10, true);

    Object* hubObj = World::CreateObject("InfoClickManager");
    ctx.hub = hubObj;
    auto* hub = hubObj->AddComponent<InfoClickManager>();
    hub->uiAtlasesHolder = atlas;

    Object* lampsObj = World::CreateObject("LampsManager");
    auto* lamps = lampsObj->AddComponent<LampsManager>();
    lamps->infoClickManager = hub;
    // The two managers point at each other, so this link has to wait until both exist.
    hub->lampsManager = lamps;

    Object* lampRow = World::CreateObject("Lamps", room);
    Object* potRow = World::CreateObject("Pots", room);
    // One pass fills slot i in each of the hub's and lamps manager's arrays, so the same index
    // means the same place in all of them. Lamp names count from 0 and pot names from 1: at i = 2,
    // x is 0 and the names are "Lamp2", "PotPlace3", "Pots3" and "PotNumber3".
    for (int i = 0; i < 5; ++i) {
        const float x = kSlotX[static_cast<std::size_t>(i)];
        const std::string n = std::to_string(i + 1);

        // The number is in the object's name only; all five slots start with the sprite "Lamp0".
        auto* lamp = engine::MakeWorldSprite(lampRow, "Lamp" + std::to_string(i), "Lamp0", {x, kLampY, 0},
                                             {1.6f, 1.2f}, 5, true);
        lamp->gameObject()->SetActive(false);
        lamps->lampsGOArr[static_cast<std::size_t>(i)] = lamp->gameObject();
        // The light is a child of the lamp, so it shows only when both are active. Each is
        // switched off separately, and turning the lamp on does not light it.
        auto* light =
            engine::MakeWorldSprite(lamp->gameObject(), "Light", "LampLight", {0, -1.2f, 0}, {1.4f, 1.4f}, 4);
        light->gameObject()->SetActive(false);
        lamps->lightsGOArr[static_cast<std::size_t>(i)] = light->gameObject();

        auto* place =
            engine::MakeWorldSprite(potRow, "PotPlace" + n, "PotPlace", {x, kPotY, 0}, {1.8f, 1.6f}, 1, true);
        place->gameObject()->SetActive(false);
        hub->potsPlacesGOArr[static_cast<std::size_t>(i)] = place->gameObject();

        // The pot is an empty parent that holds PotInfo; its picture and leaf icons hang below it,
        // so one SetActive on the pot hides or shows them together.
        Object* pot = World::CreateObject("Pots" + n, potRow);
        pot->localPosition = {x, kPotY, 0};
        auto* info = pot->AddComponent<PotInfo>();
        // This name becomes part of saved keys: AmountsManager passes it to Globals::PotKey to
        // read "StashReward". Changing it would cut the pot off from its stored values.
        info->PotName = "PotNumber" + n;
        auto* picture = engine::MakeWorldSprite(pot, "PotSprite", "PotPlastic" + std::to_string(district),
                                                {0, 0, 0}, {1.8f, 1.6f}, 2, true);
        hub->potsSpritesGOArr[static_cast<std::size_t>(i)] = picture->gameObject();
        Object* icons = World::CreateObject("WeedIcons", pot);
        for (int k = 0; k < 5; ++k) {
            // The five icons sit at x -0.6, -0.3, 0, 0.3 and 0.6 around the pot's centre; at 0.28
            // wide they leave a gap of 0.02.
            auto* leaf =
                engine::MakeWorldSprite(icons, "WeedIcon" + std::to_string(k + 1), "WeedLeafIcon",
                                        {-0.6f + 0.3f * static_cast<float>(k), -1.05f, 0}, {0.28f, 0.28f}, 3);
            leaf->gameObject()->SetActive(false);
            // Pushed in order, so index k holds "WeedIcon" k + 1.
            info->onPotsWeedIconsGOArr.push_back(leaf->gameObject());
        }
        pot->SetActive(false);
        hub->potsGOArray[static_cast<std::size_t>(i)] = pot;
    }

    // The newspaper and the phone come at player level 3.
    Object* newsPaper =
        engine::MakeWorldSprite(room, "NewsPaper", "NewsPaper", {7.7f, -3.3f, 0}, {2, 1.4f}, 6, true)
            ->gameObject();
    newsPaper->SetActive(false);
    Object* phone = engine::MakeWorldSprite(room, "Phone", "Phone", {7.7f, -1.3f, 0}, {1.2f, 1.4f}, 6, true)
                        ->gameObject();
    phone->AddComponent<PhoneDialogs>();
    phone->SetActive(false);
    // The adds are children of the newspaper, so the quest objects stay inactive in the hierarchy
    // until the newspaper is shown.
    Object* ads = World::CreateObject("NewsPaperAds", newsPaper);
    std::array<engine::Ref<Object>, 8> quests;
    for (int i = 0; i < 8; ++i) {
        Object* q = World::CreateObject("Quest" + std::to_string(i + 1), ads);
        // Slots count from 1 to 8 while the array index runs from 0 to 7, so quests[0] holds slot
        // 1.
        q->AddComponent<QuestGenerator>()->slot = i + 1;
        quests[static_cast<std::size_t>(i)] = q;
    }

    // Both calls take the context by reference, so its camera, room, hub, atlas and UI root
    // handles must be filled in before this point.
    AddRoomScreens(ctx);
    AddRoomMenus(ctx);
    // The lookup comes after the screens are added, since it finds the message object by name; if
    // there is none, the hub's link is left as it was.
    if (Object* messages = World::FindPath("ScreenMessageCtrl"))
        hub->screenMessageCtrl = messages->GetComponent<ScreenMessageCtrl>();

    Object* saves = World::CreateObject("XMLSerializer");
    auto* xml = saves->AddComponent<XMLSerializer>();
    xml->Quests = quests;
    xml->Phone = phone;

    // Comes last, so the newspaper, phone and hub it receives are already built and linked.
    Object* start = World::CreateObject("StartSceneManager");
    auto* ssm = start->AddComponent<StartSceneManager>();
    ssm->NewsPaper = newsPaper;
    ssm->Phone = phone;
    ssm->infoClickManager = hub;
}

// The same frame of atlases, camera, UI root, screens and menus, but without pots, lamps,
// newspaper or phone. The context's hub is not set here, so code that receives this context cannot
// count on one. The background is centred on x 0 and runs from -15 to 15.
void BuildPlainDistrict(int district) {
    RoomContext ctx;
    ctx.district = district;
    ctx.atlases = MakeAtlases(district)->gameObject();
    ctx.camera = MakeRoomCamera();
    ctx.uiRoot = engine::MakeUiRoot("UI Root")->gameObject();
    ctx.room = World::CreateObject("Room");
    engine::MakeWorldSprite(ctx.room, "Background", "RoomBackground" + std::to_string(district), {0, 0, 5},
                            {30, 10.5f}, -100);
    AddRoomScreens(ctx);
    AddRoomMenus(ctx);
}

}  // namespace scenes
