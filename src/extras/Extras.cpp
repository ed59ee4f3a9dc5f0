#include "extras/Extras.h"

#include "extras/Review.h"
#include "shell/RoomContext.h"

void RegisterExtras() {
    Review::Register();
}

void AddExtrasObjects(RoomContext& /*ctx*/) {}
