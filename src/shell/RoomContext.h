#pragma once
// What a district scene has built so far. The scene builder fills it in order, and each
// game folder's Add<Folder>Objects(RoomContext&) adds its objects to it and takes the
// handles it needs from it, so no builder scans the world for what another built.
#include "platform/core/handle.h"

namespace engine {
class Object;
}
class ScreenMessageCtrl;
class ReputationController;
class Review;
class RepairManager;
class ChoosePanel;
class TopBarCounters;
class InfoClickManager;
class UIAtlasesHolder;

struct RoomContext {
    int district = 1;
    engine::Object* uiRoot = nullptr;   // the room's UI root (1920x1080 canvas)
    engine::Object* camera = nullptr;   // the room camera
    engine::Object* room = nullptr;     // the world objects of the room
    engine::Object* hub = nullptr;      // "InfoClickManager" (grow districts; null elsewhere)
    engine::Object* atlases = nullptr;  // "UIAtlasesHolder"

    // Components the folders reach each other through, set by the folder that builds them
    // (null until then).
    InfoClickManager* infoClickManager = nullptr;
    UIAtlasesHolder* uiAtlasesHolder = nullptr;
    ScreenMessageCtrl* screenMessageCtrl = nullptr;
    ReputationController* reputationController = nullptr;
    Review* review = nullptr;
    RepairManager* repairManager = nullptr;
    ChoosePanel* shopWindow = nullptr;
    TopBarCounters* topBar = nullptr;
};
