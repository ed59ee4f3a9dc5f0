#include "scenes/Scenes.h"

#include "app/game_hooks.h"
#include "growroom/InfoClickManager.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "scenes/ShellScenes.h"
#include "shell/Globals.h"
#include "shell/Progress.h"
#include "shell/RemoteConfig.h"
#include "shell/RemoteValues.h"
#include "tutorial/TutorialManager.h"

namespace scenes {

void RegisterScenes() {
    using engine::World;
    World::RegisterScene("Loader", [] { BuildLoader(); });
    World::RegisterScene("Map", [] { BuildMap(); });
    World::RegisterScene("District1", [] { BuildGrowDistrict(1); });
    World::RegisterScene("District2", [] { BuildGrowDistrict(2); });
    World::RegisterScene("District3", [] { BuildPlainDistrict(3); });
    World::RegisterScene("District4", [] { BuildPlainDistrict(4); });
    World::RegisterScene("District5", [] { BuildPlainDistrict(5); });
}

}  // namespace scenes

// The game's statics, bindings, templates and scenes, registered once at program start.
void RegisterGame() {
    Globals::RegisterStatics();
    RemoteValuesHolder::RegisterStatics();
    RemoteConfigController::RegisterStatics();
    RSManager::RegisterStatics();
    TutorialManager::RegisterStatics();
    Progress::RegisterStatics();
    InfoClickManager::RegisterStatics();
    scenes::RegisterShellBindings();
    scenes::RegisterTopBarAndMessages();
    scenes::RegisterShopAndCamera();
    scenes::RegisterScenes();
}
