#pragma once
// Builds a district's decor: the decor manager (the object the reset sends "ResetAllItems"
// to), the items standing in the room once bought, the music players and props, and the
// room tab of the shop window, filled once the window stands.
struct RoomContext;

namespace extras {

void AddDecorObjects(RoomContext& ctx);

}  // namespace extras
