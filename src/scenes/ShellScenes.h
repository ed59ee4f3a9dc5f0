#pragma once
// The shell's scenes: the loader and the city map.
namespace scenes {
void BuildLoader();
void BuildMap();

}  // namespace scenes
