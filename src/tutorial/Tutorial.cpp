#include "tutorial/Tutorial.h"

#include "shell/RoomContext.h"
#include "tutorial/CheatObjects.h"
#include "tutorial/GiveMeTheMoney.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialManager.h"

void RegisterTutorial() {
    TutorialManager::Register();
    GiveMeTheMoney::Register();
    TutorialController::Register();
}

void AddTutorialObjects(RoomContext& ctx) {
    // The developer buttons.
    AddCheatObjects(ctx);
}
