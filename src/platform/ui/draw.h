#pragma once
// Fills the frame's draw list: world widgets first (sorting layer, order, creation) through
// the main camera, then UI widgets (panel depth, depth, creation) over them. The draw phase
// does it only while a renderer wants frames, so headless runs cost nothing.
#include "platform/media/draw_list.h"

namespace engine {

void SetDrawWanted(bool wanted);
bool DrawWanted();

// Builds the list now, whatever DrawWanted says (screenshots, tests, benchmarks).
void BuildDrawList(DrawList& out);

// While the list is built: canvas pixels per local y unit of the widget being drawn
// (texts size their font by it); 0 otherwise.
float DrawUnitScale();

}  // namespace engine
