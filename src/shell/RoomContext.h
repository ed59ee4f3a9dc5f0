#pragma once
// What a scene has built so far. The scene builder fills it in order, and each game
// folder's Add<Folder>Objects(RoomContext&) adds its objects to it and takes the handles it
// needs from it, so no builder scans the world for what another built.
#include <array>
#include <functional>
#include <vector>

#include "platform/core/handle.h"

namespace engine {
class Object;
}
class ScreenMessageCtrl;
class ReputationController;
class Review;
class RepairManager;
class ChoosePanel;
class InfoClickManager;
class UIAtlasesHolder;
class InGameButtons;
class ResetManager;
class CustomersPersCtrl;
class CustomersCompCtrl;
class TutorialController;
class ItemsSoundsCtrl;

struct RoomContext {
    // The scene being built: the loader, the city map or a district's room.
    enum class Scene { Loader, Map, District };
    // A district is built in two shell passes around the other folders: first the room's
    // frame (sprite look-up, camera, UI root, room), then the screens, the menus and the
    // room start, which take what the other folders built.
    enum class Pass { Frame, Screens };

    Scene scene = Scene::District;
    Pass pass = Pass::Frame;
    int district = 1;
    // The older tutorial overlay's test scene: District1's room with the overlay in place
    // of the guided tutorial.
    bool legacyOverlay = false;
    engine::Object* uiRoot = nullptr;   // the room's UI root (1920x1080 canvas)
    engine::Object* camera = nullptr;   // the room camera
    engine::Object* room = nullptr;     // the world objects of the room
    engine::Object* hub = nullptr;      // "InfoClickManager" (grow districts; null elsewhere)
    engine::Object* atlases = nullptr;  // "UIAtlasesHolder"
    engine::Object* topBar = nullptr;   // "TopBar", the panel of the room's counters

    // Room objects of the trade (grow districts; null elsewhere).
    engine::Object* newsPaper = nullptr;
    engine::Object* phone = nullptr;
    std::array<engine::Ref<engine::Object>, 8> quests;  // Quest1..Quest8
    // The district's decor panel, which answers "ResetAllItems" (null until one is built).
    engine::Object* roomPanelManager = nullptr;

    // Components the folders reach each other through, set by the folder that builds them
    // (null until then).
    InfoClickManager* infoClickManager = nullptr;
    UIAtlasesHolder* uiAtlasesHolder = nullptr;
    ScreenMessageCtrl* screenMessageCtrl = nullptr;
    ReputationController* reputationController = nullptr;
    Review* review = nullptr;
    RepairManager* repairManager = nullptr;
    ChoosePanel* shopWindow = nullptr;
    InGameButtons* inGameButtons = nullptr;
    // The grow room's one-shot equipment sounds (grow districts; null elsewhere).
    ItemsSoundsCtrl* itemsSoundsCtrl = nullptr;
    ResetManager* resetManager = nullptr;
    // District 3's walk-in persons and companies (null elsewhere).
    CustomersPersCtrl* customersPersCtrl = nullptr;
    CustomersCompCtrl* customersCompCtrl = nullptr;

    // Fillers of the shop window's tab pages, added by the folders that sell on them in the
    // frame pass and run by the shell once the window stands.
    std::vector<std::function<void(RoomContext&)>> shopPageFillers;
    // The grow rooms' tutorial controller, built by the tutorial folder (null elsewhere).
    TutorialController* tutorialController = nullptr;
    // Added by the folders in the frame pass, run by the shell at the end of the screens
    // pass: wiring that needs the shop window, the HUD and the menus.
    std::vector<std::function<void(RoomContext&)>> roomFinishers;
};
