#pragma once
// Glides the room camera at a constant 30 units per second toward a chosen x (the
// bakery's room and repair buttons, the navigation buttons) until it arrives or the
// player touches the screen.
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/watched.h"

class MoveCamToTarget : public engine::Behaviour {
    KV_CLASS(MoveCamToTarget)
    static void Register();

public:
    static constexpr float kSpeed = 30.0f;
    static inline float xToPos = 0;
    // Watched: the glide's step rests while there is none.
    static inline engine::Watched<bool> allowMove = false;

    // Starts a glide to the x of a world point.
    static void MoveCamToPos(engine::Vec3 toGlobPos);

    void OnFixedStep() override;
    // A touch in a frame without a fixed step stops the glide too.
    void OnFrame() override;
};

// A button that glides the camera to its own point.
class ScreenNavBtn : public engine::Behaviour {
    KV_CLASS(ScreenNavBtn)
    static void Register();

public:
    engine::Vec3 targPos;
    void MoveToTarget();
};
