#include "tutorial/Tutorial.h"

#include "shell/RoomContext.h"

void RegisterTutorial() {}

void AddTutorialObjects(RoomContext& /*ctx*/) {}
