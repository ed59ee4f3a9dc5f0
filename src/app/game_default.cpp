// The program without a game: no scenes, so it runs an empty world.
#include "app/game_hooks.h"

[[gnu::weak]] void RegisterGame() {}
