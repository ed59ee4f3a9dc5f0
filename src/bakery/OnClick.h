#pragma once
// A relay: Clicked() runs the component's onClick list, whose handlers the scene binds
// (the hoods' taps reach their menu this way).
#include "platform/core/object.h"
#include "platform/ui/click_list.h"

class OnClick : public engine::Behaviour {
    KV_CLASS(OnClick)
public:
    engine::ClickList onClick;

    void Clicked() { onClick.Dispatch(); }

    static void Register();
};
