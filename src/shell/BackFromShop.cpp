#include "shell/BackFromShop.h"

#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "shell/Globals.h"
#include "shell/MapController.h"

void BackFromShop::ReturnFromShop() {
    if (engine::World::SceneChangePending()) return;
    engine::World::LoadScene(MapController::GetDistrictByNum(Globals::curDistrictNum));
}

void BackFromShop::RegisterStatics() {
    engine::Bindings::Method<&BackFromShop::ReturnFromShop>("ReturnFromShop");
}
