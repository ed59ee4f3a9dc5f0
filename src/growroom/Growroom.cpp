#include "growroom/Growroom.h"

#include "shell/RoomContext.h"

void RegisterGrowroom() {}

void AddGrowroomObjects(RoomContext& /*ctx*/) {}
