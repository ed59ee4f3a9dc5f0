/*
 * Moves the camera's x toward a target by a fraction of the remaining gap per fixed step, while
 * the frame callback checks whether the glide has arrived or a touch ends it. Flags in Globals
 * start and stop a glide, so other code steers the camera without calling this component. A poster
 * point works beside the target and is cleared by a routine after half a second. With no flag and
 * no point set, both callbacks put the component to rest.
 */
#include "shell/SmoothFollow2D.h"

#include <cmath>
#include <string>

#include "platform/core/bindings.h"
#include "platform/input/input.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"

using engine::Input;

namespace {
// Compares the squared length, so a vector shorter than 0.00001 counts as no point.
bool IsZero(engine::Vec3 v) {
    return v.x * v.x + v.y * v.y + v.z * v.z < 1e-10f;
}
}  // namespace

void SmoothFollow2D::OnFrame() {
    // Both tests below need a glide running.
    if (!Globals::SmoothMove) {
        if (!Globals::moveToTarget && IsZero(moveToPoster)) Rest();
        return;
    }
    engine::Object* t = target.Get();
    engine::Object& self = object();
    // Closing a fraction of the gap per step may never quite reach the target, so within 0.1 the
    // camera snaps to it.
    if (Globals::SmoothMove && t && std::fabs(self.localPosition.x - t->position().x) < 0.1f) {
        Globals::SmoothMove = false;
        Globals::moveToTarget = false;
        self.localPosition.x = t->position().x;
        moveCameraToDoor = false;
        moveCameraToTable = false;
    }
    if (Globals::SmoothMove && target && (moveCameraToDoor || moveCameraToTable) &&
        Input::GetMouseButtonDown(0)) {
        moveCameraToDoor = false;
        moveCameraToTable = false;
        Globals::SmoothMove = false;
    }
}

void SmoothFollow2D::OnFixedStep() {
    // Every move below needs a glide, the tutorial's move or a poster point.
    if (Globals::SmoothMove || Globals::moveToTarget || !IsZero(moveToPoster))
        Glide();
    else
        Rest();  // a glide begins with a flag change, which wakes it
}

void SmoothFollow2D::Glide() {
    engine::Object& self = object();
    engine::Object* t = target.Get();
    const bool doorOrTable = moveCameraToDoor || moveCameraToTable;

    // A touch stops a glide to the door or the table.
    if (Globals::SmoothMove && t && doorOrTable && Input::GetMouseButtonDown(0)) {
        moveCameraToDoor = false;
        moveCameraToTable = false;
        Globals::SmoothMove = false;
        Globals::moveToTarget = false;
    }

    float& x = self.localPosition.x;
    if (Globals::SmoothMove && t && !moveCameraToDoor && !moveCameraToTable) {
        // With smoothTime at 0.3, a gap of 10 shrinks to 4 in one step for a pot and to 7 for
        // other targets.
        const float f = t->name.find("Pot") != std::string::npos ? 2 * smoothTime : smoothTime;
        x += (t->position().x - x) * engine::Clamp01(f);
    }
    if (Globals::SmoothMove && t && (moveCameraToDoor || moveCameraToTable))
        x += (t->position().x - x) * engine::Clamp01(2 * smoothTime);
    if (Globals::moveToTarget && Globals::isTutorial && t)
        x += (t->position().x - x) * engine::Clamp01(3 * smoothTime);

    if (!IsZero(moveToPoster)) {
        x += (moveToPoster.x - x) * engine::Clamp01(smoothTime);
        // Only x eases; y and z jump to the point at once.
        self.localPosition.y = moveToPoster.y;
        self.localPosition.z = moveToPoster.z;
        // One end timer per poster glide: later ones would cut a glide started after it.
        if (!IsRunning(posterEnd_)) posterEnd_ = StartRoutine(EndPosterGlide());
    }
}

engine::Routine SmoothFollow2D::EndPosterGlide() {
    co_await engine::WaitSeconds(0.5);
    // Clearing the point along with the flag lets OnFixedStep rest again.
    Globals::SmoothMove = false;
    moveToPoster = {};
}

void SmoothFollow2D::Register() {
    using engine::Bindings;
    Bindings::Field<&SmoothFollow2D::target>("target");
    Bindings::Field<&SmoothFollow2D::smoothTime>("smoothTime");
    Bindings::Field<&SmoothFollow2D::moveCameraToDoor>("moveCameraToDoor");
    Bindings::Field<&SmoothFollow2D::moveCameraToTable>("moveCameraToTable");
    Bindings::Field<&SmoothFollow2D::moveToPoster>("moveToPoster");
}
