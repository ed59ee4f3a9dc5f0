#pragma once
// The door road's scene content in a grow district: the door with its knock bubble, the
// knock timer, the licence counter, and the visit with its speech bubble, answers, price
// widget, finger sign, cop bubble and officer.
struct RoomContext;
class InfoClickManager;

namespace trade {
void AddDoorRoad(RoomContext& ctx, InfoClickManager* hub);
}
