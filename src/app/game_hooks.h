#pragma once
// The game's way into the program. RegisterGame registers the game's scenes in build
// order (0 "Loader", 1 "Map", 2 to 6 "District1" to "District5"), its templates, its
// bindings, its static fields and its events; the program calls it once at start,
// after the platform modules are installed and before the first scene loads.
//
// The game defines it; until it does, the empty default of game_default.cpp runs. That
// default sits in a library of its own, last on the link line, so that the linker takes
// the game's definition whenever the game has one.
void RegisterGame();
