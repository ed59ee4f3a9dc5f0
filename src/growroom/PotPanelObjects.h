#pragma once
// The pot action panel, the seed panel and the water-and-boost panel of a grow room, and
// the tap handler on each pot.
struct RoomContext;

void AddPotPanelObjects(RoomContext& ctx);
