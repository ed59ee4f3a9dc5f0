#pragma once
// Builders of the room props: the wall posters and the pull chain of the grow rooms, and the
// record player, TV set, their panels, the table and the mirror ball of districts 4 and 5.
struct RoomContext;
class RecordManager;
namespace engine {
class Object;
}

namespace extras {

// The posters on the wall and the pull chain (districts 1 and 2).
void AddWallProps(RoomContext& ctx);

// The record player and the TV set, both hidden until bought, with their panels.
struct RecordRoom {
    engine::Object* recordDeck = nullptr;
    engine::Object* tvSet = nullptr;
    RecordManager* recordManager = nullptr;
};
RecordRoom AddRecordRoom(RoomContext& ctx);

}  // namespace extras
