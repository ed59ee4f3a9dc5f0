#include "bakery/Bakery.h"

#include "shell/RoomContext.h"

void RegisterBakery() {}

void AddBakeryObjects(RoomContext& /*ctx*/) {}
