#pragma once
// District 3's customers object: the walk-in persons and the companies on one object,
// with the persons' pictures inside the bakery and at its door.
struct RoomContext;

void AddCustomersObjects(RoomContext& ctx);
