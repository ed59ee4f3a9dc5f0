#pragma once
// The grow room's climate: the conditioner's room images with their fans and broken images,
// and the temperature gauge at the top right.
struct RoomContext;

void AddClimateObjects(RoomContext& ctx);
