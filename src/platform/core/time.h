#pragma once
// Game time. Scaled time stops at time scale 0; unscaled time never stops.
// Inside a fixed step, DeltaTime() is the fixed delta and TimeNow() the fixed time.
namespace engine {

class Time {
public:
    static constexpr double kFixedDelta = 0.02;
    // A stalled frame advances game time by at most this much.
    static constexpr double kMaxDelta = 1.0 / 3.0;

    static float deltaTime();
    static float unscaledDeltaTime();
    static float fixedDeltaTime() { return static_cast<float>(kFixedDelta); }
    static float time();
    static float fixedTime();
    static float unscaledTime();
    static float timeScale();
    static void SetTimeScale(float scale);
    static long long frameCount();
    static bool InFixedStep();

    // Double-precision clocks for the scheduler.
    static double TimeD();
    static double UnscaledTimeD();
};

}  // namespace engine
