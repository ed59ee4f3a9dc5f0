#include "tutorial/Tutorial.h"

#include "shell/RoomContext.h"
#include "tutorial/CheatObjects.h"
#include "tutorial/GiveMeTheMoney.h"
#include "tutorial/OverlayObjects.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialManager.h"

void RegisterTutorial() {
    TutorialManager::Register();
    GiveMeTheMoney::Register();
    TutorialController::Register();
}

void AddTutorialObjects(RoomContext& ctx) {
    // The developer buttons; in its test scene the older overlay instead of the controller.
    AddCheatObjects(ctx);
    if (AddOverlayObjects(ctx)) return;
}
