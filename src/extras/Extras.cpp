/*
 * Connects the extras to the game in two ways: one function registers the classes and the decor
 * sprites, the other chooses which objects a scene receives. The choice depends only on ctx.scene,
 * and the objects themselves are built by the functions called from here.
 */
#include "extras/Extras.h"

#include <string>
#include <vector>

#include "extras/CalcAdShowingTime.h"
#include "extras/ChainScript.h"
#include "extras/DecorObjects.h"
#include "extras/DecorSprites.h"
#include "extras/EqualizerCtrl.h"
#include "extras/LeaderBoardController.h"
#include "extras/MusicLooper.h"
#include "extras/MusicObjects.h"
#include "extras/PosterManager.h"
#include "extras/RecordDeckMenuCtrl.h"
#include "extras/RecordManager.h"
#include "extras/Review.h"
#include "extras/RoomPanelManager.h"
#include "extras/RoomPanelManagerDistr1.h"
#include "extras/RoomPanelManagerDistr2.h"
#include "extras/RoomPanelManagerDistr3.h"
#include "extras/RoomPanelManagerDistr4.h"
#include "extras/RoomPanelManagerDistr5.h"
#include "extras/Rotate.h"
#include "extras/SendAnalyticsEvent.h"
#include "extras/ServiceObjects.h"
#include "extras/TableManager.h"
#include "extras/TvClick.h"
#include "extras/VorneAds.h"
#include "platform/core/world.h"
#include "shell/RoomContext.h"

using engine::Object;
using engine::World;

// A class with its own Register has to be listed here for its bindings to be made by this call.
// The last line differs: it adds pictures to the sprite library, not a class.
void RegisterExtras() {
    CalcAdShowingTime::Register();
    SendAnalyticsEvent::Register();
    VorneAds::Register();
    LeaderBoardController::Register();
    Review::Register();
    RoomPanelManager::Register();
    RoomPanelManagerDistr1::Register();
    RoomPanelManagerDistr2::Register();
    RoomPanelManagerDistr3::Register();
    RoomPanelManagerDistr4::Register();
    RoomPanelManagerDistr5::Register();
    RecordDeckMenuCtrl::Register();
    EqualizerCtrl::Register();
    MusicLooper::Register();
    RecordManager::Register();
    TvClick::Register();
    TableManager::Register();
    PosterManager::Register();
    ChainScript::Register();
    Rotate::Register();
    RegisterDecorSprites();
}

void AddExtrasObjects(RoomContext& ctx) {
    // Loader and map each return early, so neither gets the room's services or decor. Every other
    // scene value falls through and is built as a district room.
    if (ctx.scene == RoomContext::Scene::Loader) {
        extras::AddLoaderServices();
        extras::AddMusicKeeper(ctx);
        return;
    }
    if (ctx.scene == RoomContext::Scene::Map) {
        extras::AddMapServices(ctx);
        return;
    }
    // The ads wrapper, and the rating prompt that the map button saves before the map loads.
    extras::AddRoomServices(ctx);
    // The decor, the music and the props; the decor manager receives the reset's message.
    extras::AddDecorObjects(ctx);
}
