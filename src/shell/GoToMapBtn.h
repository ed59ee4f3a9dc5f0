#pragma once
// The room's button back to the city map: saves the wear timers and the rating timer,
// then loads the map half a second later. Refused while a panel is open.
#include "platform/core/object.h"
#include "platform/input/input.h"

class GoToMapBtn : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(GoToMapBtn)
    static void Register();

public:
    // yes: a button of the UI toolkit calls GoToMapSceneBtn; no: a tap on the object's
    // collider acts.
    enum class IsThisPlaxBtn { yes = 0, no = 1 };
    IsThisPlaxBtn isThisPlaxBtn = IsThisPlaxBtn::no;

    void GoToMapSceneBtn();
    void OnClick() override;

private:
    void Act();
    engine::Routine GoToMap();
    bool leaving = false;
};
