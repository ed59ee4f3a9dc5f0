#include "extras/Extras.h"

#include <string>
#include <vector>

#include "extras/CalcAdShowingTime.h"
#include "extras/LeaderBoardController.h"
#include "extras/Review.h"
#include "extras/RoomPanelManager.h"
#include "extras/RoomPanelManagerDistr1.h"
#include "extras/RoomPanelManagerDistr2.h"
#include "extras/SendAnalyticsEvent.h"
#include "extras/ServiceObjects.h"
#include "extras/VorneAds.h"
#include "platform/core/world.h"
#include "shell/RoomContext.h"

using engine::Object;
using engine::World;

namespace {

std::vector<std::string> Numbered(const std::string& base, int count) {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) names.push_back(base + std::to_string(i));
    return names;
}

// The grow districts' decor tab, on the object the reset sends "ResetAllItems" to.
Object* AddDecorPanel(int district) {
    Object* o = World::CreateObject("roomPanelManagerGO");
    if (district == 1) {
        auto* decor = o->AddComponent<RoomPanelManagerDistr1>();
        decor->unselectItemNamesArr = {"Sofa", "WeedBike", "GreenChair", "BoomBox", "Bong", "Flag"};
        decor->surfboardSpriteArr = Numbered("Surfboard", 11);
        decor->doormatSpriteArr = Numbered("Doormat", 6);
    } else {
        auto* decor = o->AddComponent<RoomPanelManagerDistr2>();
        decor->unselectItemNamesArr = {"MusicCenter", "Bong1", "Bong2", "Bong3", "Bong4", "Bong5", "Bong6"};
        decor->doormatSpriteArr = Numbered("Doormat", 6);
    }
    return o;
}

}  // namespace

void RegisterExtras() {
    CalcAdShowingTime::Register();
    SendAnalyticsEvent::Register();
    VorneAds::Register();
    LeaderBoardController::Register();
    Review::Register();
    RoomPanelManager::Register();
    RoomPanelManagerDistr1::Register();
    RoomPanelManagerDistr2::Register();
}

void AddExtrasObjects(RoomContext& ctx) {
    if (ctx.scene == RoomContext::Scene::Loader) {
        extras::AddLoaderServices();
        return;
    }
    if (ctx.scene == RoomContext::Scene::Map) {
        extras::AddMapServices(ctx);
        return;
    }
    // The ads wrapper, and the rating prompt that the map button saves before the map loads.
    extras::AddRoomServices(ctx);
    if (ctx.district == 1 || ctx.district == 2) ctx.roomPanelManager = AddDecorPanel(ctx.district);
}
