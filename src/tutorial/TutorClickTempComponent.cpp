/*
 * Turns a tap into a message named after the tutorial step, and is used up by that tap even when
 * no controller is there to receive it.
 */
#include "tutorial/TutorClickTempComponent.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "tutorial/TutorialController.h"

std::string TutorClickTempComponent::StepMessage() const {
    // Step 3 with "Newspap" gives "TutorStep3Newspap"; with no suffix it gives "TutorStep3".
    return "TutorStep" + std::to_string(tutorStepNum) + additTutorStepName;
}

void TutorClickTempComponent::OnClick() {
    if (IsDead()) return;
    // Controller and message are copied to locals because the fields must not be touched once the
    // component is removed.
    TutorialController* ctrl = tutorCtrl.Get();
    const std::string message = StepMessage();
    // Removed first: whatever the step does, this trigger never runs again.
    if (engine::Object* self = gameObject()) self->RemoveComponent(this);
    if (ctrl && ctrl->gameObject())
        ctrl->gameObject()->SendMessage(message);
    else
        engine::Log::Error("TutorClickTempComponent: no tutorial controller for " + message);
}

void TutorClickTempComponent::Register() {
    using engine::Bindings;
    using C = TutorClickTempComponent;
    Bindings::Field<&C::tutorCtrl>("tutorCtrl");
    Bindings::Field<&C::tutorStepNum>("tutorStepNum");
    Bindings::Field<&C::additTutorStepName>("additTutorStepName");
    Bindings::Method<&C::StepMessage>("StepMessage");
}
