#pragma once
// Builders of the music: a room's music player with its track menu and equalizer, and the
// loader's background music.
#include <string>

struct RoomContext;
class RecordDeckMenuCtrl;
namespace engine {
class Object;
}

namespace extras {

// Makes `player` (a room object with a collider) a music player: its audio source, its
// eight tracks, the track menu (named menuName, under the UI root) and an equalizer of five
// bars above it.
RecordDeckMenuCtrl* AddMusicPlayer(RoomContext& ctx, engine::Object* player, const std::string& menuName);

// The loader's background music, kept across scene loads.
void AddMusicKeeper(RoomContext& ctx);

}  // namespace extras
