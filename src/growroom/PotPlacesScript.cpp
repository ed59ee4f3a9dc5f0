/*
 * Passes a tap on an empty place to the room's buttons with the place's slot number; without a
 * buttons reference the tap does nothing.
 */
#include "growroom/PotPlacesScript.h"

#include "growroom/InGameButtons.h"
#include "platform/core/bindings.h"

void PotPlacesScript::OnClick() {
    if (InGameButtons* buttons = inGameButtons.Get()) buttons->BuyPotConfirm(potPlaceNum);
}

void PotPlacesScript::Register() {
    using engine::Bindings;
    Bindings::Field<&PotPlacesScript::potPlaceNum>("potPlaceNum");
    Bindings::Field<&PotPlacesScript::inGameButtons>("inGameButtons");
}
