// The room's common screens, in build order.
#include "scenes/Scenes.h"

namespace scenes {

void AddRoomScreens(RoomContext& ctx) {
    AddTopBarAndMessages(ctx);
    AddShopAndCamera(ctx);
}

}  // namespace scenes
