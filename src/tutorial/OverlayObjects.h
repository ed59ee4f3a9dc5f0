#pragma once
// The older tutorial overlay in its test scene, in place of the guided tutorial's
// controller.
struct RoomContext;

// Builds the overlay when ctx is its test scene; true then, so that the caller builds no
// guided-tutorial controller.
bool AddOverlayObjects(RoomContext& ctx);
