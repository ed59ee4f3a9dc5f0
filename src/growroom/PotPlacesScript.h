#pragma once
// An empty pot place: a tap offers a pot for its slot (the slot's pot types menu).
#include "platform/core/object.h"
#include "platform/input/input.h"

class InGameButtons;

class PotPlacesScript : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(PotPlacesScript)
public:
    // The slot of this place, 1..5.
    int potPlaceNum = 1;
    engine::Ref<InGameButtons> inGameButtons;

    void OnClick() override;

    static void Register();
};
