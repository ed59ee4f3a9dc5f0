#pragma once
// The grow room's climate: the conditioner's and the ventilation's room images with their fans
// and broken images, their menus, the smoke over the pots and the temperature and smell
// gauges at the top right.
struct RoomContext;

void AddClimateObjects(RoomContext& ctx);
