#pragma once
// Scene content, built in code: the scenes in build order and the objects the game's
// components look up by name, tag and reference.
#include <string>

#include "shell/RoomContext.h"

namespace engine {
class Object;
}

namespace scenes {

void RegisterScenes();

// The grow districts' room (1 and 2) and the plain rooms of districts 3 to 5.
void BuildGrowDistrict(int district);
void BuildPlainDistrict(int district);

// Shared helpers of the builders.
engine::Object* MakeRoomCamera(engine::Object* parent = nullptr);

using ::RoomContext;

// The room's common screens (built before the room start components): the top bar,
// floating messages, the level bar and its popup ...
void AddTopBarAndMessages(RoomContext& ctx);
// ... and the shop window with its tabs, the room camera's navigation and the small UI
// behaviours.
void AddShopAndCamera(RoomContext& ctx);
// Both, in that order.
void AddRoomScreens(RoomContext& ctx);

// Statics, bindings and templates of each group of scene content.
void RegisterShellBindings();
void RegisterTopBarAndMessages();
void RegisterShopAndCamera();
// The room's menus of the scene flow: fake loading screen, settings panel, map button.
void AddRoomMenus(RoomContext& ctx);

}  // namespace scenes
