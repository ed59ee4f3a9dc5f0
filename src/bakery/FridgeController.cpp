/*
 * Keeps a static mirror of the chocolate stock in step with the pictures and their count labels.
 * Creation sizes the mirror, the start collects the labels and refreshes once, and from then on
 * the fixed step refreshes only while the door object is active. Amount, Lower and Clear are
 * static and work on the mirror, so a caller needs no fridge instance for them.
 */
#include "bakery/FridgeController.h"

#include <algorithm>

#include "bakery/CookieShelfCtrl.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/ui/widget.h"

void FridgeController::OnCreate() {
    // The mirror is static and outlives the scene, so it is sized and zeroed again for this
    // fridge's pictures.
    productsAmountArr.assign(productsInFridgeArr.size(), 0);
}

void FridgeController::OnStart() {
    // The labels have to be collected before the refresh, which is handed them.
    prodNumTextLblArr = bakery::CountTexts(productsInFridgeArr);
    CheckForReadyProds();
    // The door is shut at every scene start. The pictures stay under their own flags (no
    // show rule), so the open view never shows a picture the refresh hid.
    if (engine::Object* door = fridgeDoorGO.Get()) door->SetActive(false);
}

void FridgeController::OnFixedStep() {
    if (!IsOpen() || engine::Time::fixedTime() < nextCalcTime) return;
    CheckForReadyProds();
    nextCalcTime = engine::Time::fixedTime() + delay;
}

bool FridgeController::IsOpen() const {
    const engine::Object* door = fridgeDoorGO.Get();
    // Without a door object the fridge counts as shut, and the fixed step does not refresh.
    return door && door->activeSelf();
}

void FridgeController::CheckForReadyProds() {
    bakery::RefreshStock(1, productsInFridgeArr, prodNumTextLblArr, productsAmountArr);
}

void FridgeController::OpenFridgeDoor() {
    if (engine::Object* door = fridgeDoorGO.Get()) door->SetActive(true);
    // The counts follow at the next fixed step, however soon the door was shut before.
    nextCalcTime = 0;
    if (ItemsSoundsCtrl* sounds = itemsSoundsCtrl.Get()) sounds->PlayFridgeOpenSound();
}

void FridgeController::CloseFridgeDoor() {
    if (engine::Object* door = fridgeDoorGO.Get()) door->SetActive(false);
    if (ItemsSoundsCtrl* sounds = itemsSoundsCtrl.Get()) sounds->PlayFridgeCloseSound();
}

int FridgeController::Amount(int id) {
    return bakery::MirrorAt(productsAmountArr, id);
}

void FridgeController::Lower(int id, int amount) {
    bakery::LowerMirror(productsAmountArr, id, amount);
}

void FridgeController::Clear() {
    // The entries are zeroed in place and the length stays, so the ids keep their places.
    std::fill(productsAmountArr.begin(), productsAmountArr.end(), 0);
}

void FridgeController::Register() {
    using C = FridgeController;
    using engine::Bindings;
    Bindings::Field<&C::fridgeDoorGO>("fridgeDoorGO");
    Bindings::Field<&C::productsInFridgeArr>("productsInFridgeArr");
    Bindings::Field<&C::prodNumTextLblArr>("prodNumTextLblArr");
    // The mirror and the power draw belong to the class, so they are bound by their full names and
    // not as fields of an object.
    Bindings::StaticValue("FridgeController.productsAmountArr", &C::productsAmountArr);
    Bindings::StaticValue("FridgeController.energyExp", &C::energyExp);
    Bindings::Field<&C::itemsSoundsCtrl>("itemsSoundsCtrl");
    Bindings::Field<&C::delay>("delay");
    Bindings::Field<&C::nextCalcTime>("nextCalcTime");
    Bindings::Method<&C::CheckForReadyProds>("CheckForReadyProds");
    Bindings::Method<&C::OpenFridgeDoor>("OpenFridgeDoor");
    Bindings::Method<&C::CloseFridgeDoor>("CloseFridgeDoor");
}
