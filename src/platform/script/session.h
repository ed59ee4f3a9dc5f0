#pragma once
// The start and end of one run of the game on the current data folder, shared by the
// program and the script driver (whose `quit` ends a run and whose next scene starts
// another on the same folder).
#include <cstdint>
#include <functional>
#include <string_view>

namespace engine {

class Session {
public:
    // The preference store's file in the data folder.
    static constexpr std::string_view kStoreFile = "prefs.db";
    static constexpr double kFrameDelta = 1.0 / 60.0;
    // The most frames one timed run may take before it gives up (a time scale near 0).
    static constexpr long long kMaxFrames = 5'000'000;

    // Opens the store in the data folder (unless it is open there already) and seeds
    // the generator.
    static void Begin(std::uint64_t seed);
    // The app quit callbacks, then every object destroyed (its disabled and destroyed
    // callbacks may still write the store), then the store saved and closed.
    static void End();

    // Fixed steps run since time zero.
    static long long FixedSteps();

    // Frames of 1/60 s until `seconds` of game time have passed; at time scale 0 each
    // frame counts its unscaled 1/60 s instead. `perFrame` runs before each frame with
    // the seconds elapsed so far. False when it gave up after kMaxFrames.
    static bool RunSeconds(double seconds, const std::function<void(double elapsed)>& perFrame = {});
};

}  // namespace engine
