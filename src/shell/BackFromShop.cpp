/*
 * Turns the district number in Globals into the scene to load, and drops the call when a scene
 * change is already pending.
 */
#include "shell/BackFromShop.h"

#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "shell/MapController.h"

void BackFromShop::ReturnFromShop() {
    if (engine::World::SceneChangePending()) return;
    engine::World::LoadScene(MapController::GetDistrictByNum(Globals::curDistrictNum));
}

void BackFromShop::Register() {
    using engine::Bindings;
    Bindings::Method<&BackFromShop::ReturnFromShop>("ReturnFromShop");
}
