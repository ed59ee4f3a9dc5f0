#include "extras/Review.h"

#include "platform/core/bindings.h"
#include "platform/save/prefs.h"

void Review::OnStart() {
    timersecond = engine::Prefs::GetFloat("WaitForReview", 0);
}

void Review::SaveWaitForReviewTime() {
    engine::Prefs::SetFloat("WaitForReview", timersecond);
}

void Review::Register() {
    engine::Bindings::Field<&Review::timersecond>("timersecond");
    engine::Bindings::Method<&Review::SaveWaitForReviewTime>("SaveWaitForReviewTime");
}
