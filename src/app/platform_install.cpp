#include "app/platform_install.h"

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/media/media.h"
#include "platform/save/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/ui.h"

namespace engine::app {

void InstallPlatform(const PlatformOptions& options) {
    static bool installed = false;
    if (installed) return;
    installed = true;

    // The store is written at every scene change and, through Tick, every few seconds
    // of play; pause and quit save it on their own paths.
    World::AddSystem(Phase::SceneChange, [] { Prefs::Save(); });
    World::AddSystem(Phase::Draw, [] { Prefs::Tick(Time::unscaledDeltaTime()); });

    InstallUi();  // input, tweens, the draw list and the UI script commands
    InstallMedia();
    ServicesOptions services;
    services.testForms = options.testForms;
    services.appVersion = KELVAROTH_VERSION;
    InstallServices(services);
    sdl::InstallScriptCommands();
}

bool QuitRequested() {
    return Services::Device().QuitRequested();
}

}  // namespace engine::app
