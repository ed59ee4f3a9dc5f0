#pragma once
// Turns a fan or glow image clockwise while its item works.
#include "platform/core/object.h"

class GlowRotation : public engine::Behaviour {
    KV_CLASS(GlowRotation)
public:
    // Degrees per fixed step.
    float speed = 1;
    bool allowRotate = true;

    void OnFixedStep() override {
        if (allowRotate) gameObject()->localEulerAngles.z -= speed;
    }

    static void Register();
};
