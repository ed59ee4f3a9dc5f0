#pragma once
// Turns its object about the vertical axis at 100 degrees a second of game time.
#include "platform/core/math.h"
#include "platform/core/object.h"

class Rotate : public engine::Behaviour {
    KV_CLASS(Rotate)
public:
    static void Register();
    static constexpr float kDegreesPerSecond = 100;

    engine::Vec3 angle;

    void OnStart() override;
    void OnFrame() override;
};
