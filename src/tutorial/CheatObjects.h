#pragma once
// The developer cheat buttons in a corner of a district room, built only while the
// developer setting "dev.cheatButtons" (settings.json, built-in false) is on.
struct RoomContext;

void AddCheatObjects(RoomContext& ctx);
