#pragma once
// A one-shot tap trigger the tutorial puts on a world object: the first tap released over
// the object sends "TutorStep" + tutorStepNum + additTutorStepName to the controller's
// object, then the trigger removes itself, so it fires once. It is added after the
// object's own tap handlers, which therefore run first on the same tap.
#include <string>

#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/input/input.h"

class TutorialController;

class TutorClickTempComponent : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(TutorClickTempComponent)
public:
    engine::Ref<TutorialController> tutorCtrl;
    int tutorStepNum = 0;
    // "" unless the newspaper tour sets "Newspap".
    std::string additTutorStepName;

    void OnClick() override;
    // The message the next tap sends.
    std::string StepMessage() const;

    static void Register();
};
