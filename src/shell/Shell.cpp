#include "shell/Shell.h"

#include "shell/RoomContext.h"

void RegisterShell() {}

void AddShellObjects(RoomContext& /*ctx*/) {}
