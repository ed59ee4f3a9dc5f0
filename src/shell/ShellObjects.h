#pragma once
// The shell's scene builders, called only from its front door (Shell.cpp) in build order.
#include "shell/RoomContext.h"

namespace engine {
class Object;
}

namespace shell {

// The loader scene and the city map (whose UI root it gives back).
void BuildLoader();
engine::Object* BuildMap();
// The consent canvas the loader's consent object instantiates ("QeltGDPR/Agreement").
engine::Object* BuildConsentTemplate();

// A room camera, tagged "MainCamera".
engine::Object* MakeRoomCamera(engine::Object* parent = nullptr);
// A district's frame: the sprite look-up, the camera, the UI root and the room with its
// background (and, in the grow districts, the door).
void AddRoomFrame(RoomContext& ctx);

// The room's common screens: the top bar, floating messages, the level bar and its popup ...
void AddTopBarAndMessages(RoomContext& ctx);
// ... the shop window with its tabs, the room camera's navigation and the small UI
// behaviours ...
void AddShopAndCamera(RoomContext& ctx);
// ... and the menus of the scene flow: fake loading screen, settings panel, map button.
void AddRoomMenus(RoomContext& ctx);
// The room start: the save files' serializer and the components that start the room.
void AddRoomStart(RoomContext& ctx);

}  // namespace shell
