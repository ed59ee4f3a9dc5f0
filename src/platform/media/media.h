#pragma once
// The media module's place in the frame: animation components advance in the animation
// phase, sound voices move on by the frame's real time, and a world reset stops every
// sound and puts the listener volume back to 1. It also answers the script check
// `expect volume OP X` (the listener's volume).
namespace engine {

// Idempotent; the program and the tests call it once before running frames.
void InstallMedia();

}  // namespace engine
