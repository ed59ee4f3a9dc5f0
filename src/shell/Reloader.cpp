/*
 * Handles a reload request by setting the skip flag and loading the current district's scene,
 * unless a scene change is already pending.
 */
#include "shell/Reloader.h"

#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "shell/MapController.h"

void Reloader::Reload() {
    if (engine::World::SceneChangePending()) return;
    Globals::isSkiped = true;
    engine::World::LoadScene(MapController::GetDistrictByNum(Globals::curDistrictNum));
}

void Reloader::Register() {
    using engine::Bindings;
    Bindings::Method<&Reloader::Reload>("Reload");
}
