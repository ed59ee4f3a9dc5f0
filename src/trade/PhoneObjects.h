#pragma once
// The trade's desk in a district room: the security tab's rows, district 3's licence
// counter, the newspaper's panel with its ads, and the phone's notebook and call dialog.
struct RoomContext;

namespace trade {

// Adds a shop-page filler that builds them once the shell's top bar, messages and shop
// window stand (it runs in the district's screens pass).
void AddDeskObjects(RoomContext& ctx);

}  // namespace trade
