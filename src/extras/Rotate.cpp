#include "extras/Rotate.h"

#include <cmath>

#include "platform/core/bindings.h"
#include "platform/core/time.h"

void Rotate::OnStart() {
    angle = gameObject()->localEulerAngles;
}

void Rotate::OnFrame() {
    // Kept within a turn so that a long session does not lose float precision.
    angle.y = std::fmod(angle.y + kDegreesPerSecond * engine::Time::deltaTime(), 360.0f);
    gameObject()->localEulerAngles = angle;
}

void Rotate::Register() {
    engine::Bindings::Field<&Rotate::angle>("angle");
}
