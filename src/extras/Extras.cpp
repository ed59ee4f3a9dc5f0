#include "extras/Extras.h"

#include "shell/RoomContext.h"

void RegisterExtras() {}

void AddExtrasObjects(RoomContext& /*ctx*/) {}
