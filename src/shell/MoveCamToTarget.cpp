#include "shell/MoveCamToTarget.h"

#include <cmath>

#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"

void MoveCamToTarget::MoveCamToPos(engine::Vec3 toGlobPos) {
    xToPos = toGlobPos.x;
    allowMove = true;
}

void MoveCamToTarget::OnFixedStep() {
    if (!allowMove) {
        Rest();  // a glide begins with the flag set, which wakes it
        return;
    }
    float& x = object().localPosition.x;
    const float dist = std::fabs(xToPos - x);
    // The share of the way that 30 units a second covers in this step; the last one lands.
    const float t = dist > 0 ? engine::Clamp01(engine::Time::fixedDeltaTime() / dist * kSpeed) : 1.0f;
    x += (xToPos - x) * t;
    if (std::fabs(xToPos - x) <= 0.1f || engine::Input::GetMouseButtonDown(0)) allowMove = false;
}

void MoveCamToTarget::OnFrame() {
    if (allowMove && engine::Input::GetMouseButtonDown(0)) allowMove = false;
}

void ScreenNavBtn::MoveToTarget() {
    MoveCamToTarget::xToPos = targPos.x;
    MoveCamToTarget::allowMove = true;
}

void MoveCamToTarget::Register() {
    using engine::Bindings;
    Bindings::StaticValue("MoveCamToTarget.xToPos", &MoveCamToTarget::xToPos);
    Bindings::StaticValue("MoveCamToTarget.allowMove", MoveCamToTarget::allowMove.Raw());
    // The target position as three numbers.
    Bindings::StaticMethod("MoveCamToTarget.MoveCamToPos", [](float x, float y, float z) {
        MoveCamToPos({x, y, z});
    });
}

void ScreenNavBtn::Register() {
    using engine::Bindings;
    Bindings::Field<&ScreenNavBtn::targPos>("targPos");
    Bindings::Method<&ScreenNavBtn::MoveToTarget>("MoveToTarget");
}
