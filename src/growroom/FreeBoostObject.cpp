/*
 * Restarts the alpha tween from its beginning on each enable; without a tween it does nothing.
 */
#include "growroom/FreeBoostObject.h"

#include "platform/core/bindings.h"
#include "platform/ui/tween.h"

void FreeBoostObject::OnEnable() {
    if (engine::TweenAlpha* t = myTA.Get()) {
        t->ResetToBeginning();
        t->PlayForward();
    }
}

void FreeBoostObject::Register() {
    engine::Bindings::Field<&FreeBoostObject::myTA>("myTA");
}
