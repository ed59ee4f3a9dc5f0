#pragma once
// Glides the room camera toward a target object while Globals.SmoothMove is set: pots
// and the door or table at 60 % of the remaining distance per fixed step, other targets
// at 30 %, and the tutorial's glide 90 % on top. A touch stops a door or table glide.
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

class SmoothFollow2D : public engine::Behaviour {
    KV_CLASS(SmoothFollow2D)
    static void Register();

public:
    engine::Ref<engine::Object> target;
    float smoothTime = 0.3f;
    // The glide runs to the door or the table (set by the HUD buttons).
    bool moveCameraToDoor = false;
    bool moveCameraToTable = false;
    // A point to glide to; the zero point means none.
    engine::Vec3 moveToPoster;

    void OnFrame() override;
    void OnFixedStep() override;

private:
    [[gnu::noinline]] void Glide();
    engine::Routine EndPosterGlide();
    engine::RoutineId posterEnd_;
};
