#include "scenes/Scenes.h"

#include "bakery/Bakery.h"
#include "extras/Extras.h"
#include "growroom/Growroom.h"
#include "platform/core/world.h"
#include "shell/RoomContext.h"
#include "shell/Shell.h"
#include "trade/Trade.h"
#include "tutorial/Tutorial.h"

namespace {

// The loader or the map: the shell's objects, then the room extras' services.
void BuildShellScene(RoomContext::Scene scene) {
    RoomContext ctx;
    ctx.scene = scene;
    ctx.district = 0;
    AddShellObjects(ctx);
    AddExtrasObjects(ctx);
}

// A district: the shell's frame, each folder's objects, then the shell's screens, menus
// and room start, which take the handles the folders left in the context.
void BuildDistrict(int district, bool legacyOverlay = false) {
    RoomContext ctx;
    ctx.district = district;
    ctx.legacyOverlay = legacyOverlay;
    ctx.pass = RoomContext::Pass::Frame;
    AddShellObjects(ctx);
    AddGrowroomObjects(ctx);
    // The bakery before the trade: district 3's reputation holds its customers.
    AddBakeryObjects(ctx);
    AddTradeObjects(ctx);
    AddTutorialObjects(ctx);
    AddExtrasObjects(ctx);
    ctx.pass = RoomContext::Pass::Screens;
    AddShellObjects(ctx);
}

}  // namespace

void RegisterGame() {
    RegisterShell();
    RegisterGrowroom();
    RegisterTrade();
    RegisterBakery();
    RegisterTutorial();
    RegisterExtras();

    using engine::World;
    World::RegisterScene("Loader", [] { BuildShellScene(RoomContext::Scene::Loader); });
    World::RegisterScene("Map", [] { BuildShellScene(RoomContext::Scene::Map); });
    for (int d = 1; d <= 5; ++d)
        World::RegisterScene("District" + std::to_string(d), [d] { BuildDistrict(d); });
    // A test scene of the older tutorial overlay, reached from no card or button.
    World::RegisterScene("LegacyOverlayTest", [] { BuildDistrict(1, true); });
}
