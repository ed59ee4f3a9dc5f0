#pragma once
// Game time. Scaled time stops at time scale 0; unscaled time never stops.
// Inside a fixed step, DeltaTime() is the fixed delta and TimeNow() the fixed time.
namespace engine {

namespace detail {
// The clocks the world advances each frame. Read inline: game code asks for the time
// many times a step.
struct Clocks {
    double time = 0, unscaledTime = 0, delta = 0, unscaledDelta = 0;
    long long fixedSteps = 0;
    long long frame = 0;
    float timeScale = 1;
    bool inFixed = false;
};
inline constinit Clocks clocks{};
}  // namespace detail

class Time {
public:
    static constexpr double kFixedDelta = 0.02;
    // A stalled frame advances game time by at most this much.
    static constexpr double kMaxDelta = 1.0 / 3.0;

    static float deltaTime() {
        return detail::clocks.inFixed ? static_cast<float>(kFixedDelta)
                                      : static_cast<float>(detail::clocks.delta);
    }
    static float unscaledDeltaTime() { return static_cast<float>(detail::clocks.unscaledDelta); }
    static float fixedDeltaTime() { return static_cast<float>(kFixedDelta); }
    static float time() {
        return detail::clocks.inFixed ? fixedTime() : static_cast<float>(detail::clocks.time);
    }
    static float fixedTime() { return static_cast<float>(detail::clocks.fixedSteps * kFixedDelta); }
    static float unscaledTime() { return static_cast<float>(detail::clocks.unscaledTime); }
    static float timeScale() { return detail::clocks.timeScale; }
    static void SetTimeScale(float scale);
    static long long frameCount() { return detail::clocks.frame; }
    static bool InFixedStep() { return detail::clocks.inFixed; }

    // Double-precision clocks for the scheduler.
    static double TimeD() { return detail::clocks.time; }
    static double UnscaledTimeD() { return detail::clocks.unscaledTime; }
};

}  // namespace engine
