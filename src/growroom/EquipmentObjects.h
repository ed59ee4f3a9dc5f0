#pragma once
// The grow room's tiered equipment in a district scene: the lamps' pictures and lights,
// the pumps, the electric shield, their menus, the energy display and the equipment
// sounds, wired to the room hub.
struct RoomContext;

void AddEquipmentObjects(RoomContext& ctx);
