#include "tutorial/Tutorial.h"

#include "shell/RoomContext.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialManager.h"

void RegisterTutorial() {
    TutorialManager::Register();
    TutorialController::Register();
}

void AddTutorialObjects(RoomContext& /*ctx*/) {}
