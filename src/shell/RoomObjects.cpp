// A district's frame (sprite look-up, camera, UI root, the room) and its room start.
#include <string>

#include "growroom/InfoClickManager.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/ShellObjects.h"
#include "shell/StartSceneManager.h"
#include "shell/UIAtlasesHolder.h"
#include "shell/XMLSerializer.h"

using engine::Object;
using engine::World;

namespace shell {

namespace {
// The grow room spans the door (x -34) and the table with the pots (x 0).
constexpr float kRoomCentreX = -17.0f;
constexpr float kRoomWidth = 54.0f;

bool IsGrowRoom(const RoomContext& ctx) {
    return ctx.district == 1 || ctx.district == 2;
}

UIAtlasesHolder* MakeAtlases(int district) {
    Object* o = World::CreateObject("UIAtlasesHolder");
    auto* atlas = o->AddComponent<UIAtlasesHolder>();
    const std::string d = std::to_string(district);
    atlas->roomItemsAtlasList = {"PotPlace",   "PotPlastic" + d, "PotCeramic" + d, "PotSmart" + d,
                                 "PotAir" + d, "PotUltra" + d,   "Lamp0",          "Lamp1",
                                 "Lamp2",      "Lamp3",          "Lamp4",          "Lamp5"};
    atlas->UIAtlasList = {"seeds", "seedsGrey", "water", "waterGrey", "boost", "cash", "level"};
    // The pot panels' seed, strain and boost pictures, each with its grey form.
    for (std::string name : {"IconSeed1", "IconSeed2", "IconSeed3", "IconSeed4", "IconSeed5", "Sour Diesel",
                             "Lemon Skunk", "Bubble Gum", "Sensi Star", "Purple Haze", "Power1", "Power2"}) {
        atlas->UIAtlasList.push_back(name);
        atlas->UIAtlasList.push_back(name + "Grey");
    }
    atlas->backgroundAtlasList = {"Sun"};
    return atlas;
}
}  // namespace

Object* MakeRoomCamera(Object* parent) {
    Object* cam = World::CreateObject("Main Camera", parent);
    cam->tag = "MainCamera";
    cam->localPosition = {0, 0, -10};
    // A canvas narrower than the landscape one shows the same view, scaled with the UI
    // to its width (MakeUiRoot).
    const float fit = static_cast<float>(engine::CanvasWidth()) / engine::kVirtualWidth;
    cam->AddComponent<engine::Camera>()->orthographicSize =
        fit < 1 ? 5.0f * engine::CanvasHeight() / (engine::kVirtualHeight * fit) : 5.0f;
    return cam;
}

void AddRoomFrame(RoomContext& ctx) {
    UIAtlasesHolder* atlas = MakeAtlases(ctx.district);
    ctx.uiAtlasesHolder = atlas;
    ctx.atlases = atlas->gameObject();
    ctx.camera = MakeRoomCamera();
    ctx.uiRoot = engine::MakeUiRoot("UI Root")->gameObject();
    ctx.room = World::CreateObject("Room");
    const std::string background = "RoomBackground" + std::to_string(ctx.district);
    // The bakery's kitchen spans the same door-to-table width as a grow room; its stations
    // come through the bakery's door.
    if (!IsGrowRoom(ctx) && ctx.district != 3) {
        engine::MakeWorldSprite(ctx.room, "Background", background, {0, 0, 5}, {30, 10.5f}, -100);
        return;
    }
    engine::MakeWorldSprite(ctx.room, "Background", background, {kRoomCentreX, 0, 5}, {kRoomWidth, 10.5f},
                            -100);
    engine::MakeWorldSprite(ctx.room, "Door", "Door", {-34.0f, -0.5f, 1}, {2.4f, 5}, -10, true);
}

void AddRoomStart(RoomContext& ctx) {
    if (!IsGrowRoom(ctx)) return;
    InfoClickManager* hub = ctx.infoClickManager;
    if (hub) hub->screenMessageCtrl = ctx.screenMessageCtrl;

    Object* saves = World::CreateObject("XMLSerializer");
    auto* xml = saves->AddComponent<XMLSerializer>();
    xml->Quests = ctx.quests;
    xml->Phone = ctx.phone;

    Object* start = World::CreateObject("StartSceneManager");
    auto* ssm = start->AddComponent<StartSceneManager>();
    ssm->NewsPaper = ctx.newsPaper;
    ssm->Phone = ctx.phone;
    ssm->infoClickManager = hub;
}

}  // namespace shell
