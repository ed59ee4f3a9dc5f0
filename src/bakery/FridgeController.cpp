#include "bakery/FridgeController.h"

#include "platform/core/bindings.h"

void FridgeController::Register() {
    engine::Bindings::StaticValue("FridgeController.energyExp", &FridgeController::energyExp);
}
