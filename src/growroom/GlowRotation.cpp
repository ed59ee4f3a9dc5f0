/*
 * Binds by name the two fields that steer the fixed-step rotation.
 */
#include "growroom/GlowRotation.h"

#include "platform/core/bindings.h"

void GlowRotation::Register() {
    engine::Bindings::Field<&GlowRotation::speed>("speed");
    engine::Bindings::Field<&GlowRotation::allowRotate>("allowRotate");
}
