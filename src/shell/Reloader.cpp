#include "shell/Reloader.h"

#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "shell/Globals.h"
#include "shell/MapController.h"

void Reloader::Reload() {
    if (engine::World::SceneChangePending()) return;
    Globals::isSkiped = true;
    engine::World::LoadScene(MapController::GetDistrictByNum(Globals::curDistrictNum));
}

void Reloader::RegisterStatics() {
    engine::Bindings::Method<&Reloader::Reload>("Reload");
}
