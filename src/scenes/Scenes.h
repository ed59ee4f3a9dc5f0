#pragma once
// The game as the program sees it: its scenes in build order (0 "Loader", 1 "Map", 2 to 6
// "District1" to "District5"), each built by calling the game folders' front doors in
// order, and every folder's registrations.

// Registers every folder's classes (methods, statics, fields, events, templates) and the
// scenes. The program calls it once at start, after the platform modules are installed
// and before the first scene loads.
void RegisterGame();
