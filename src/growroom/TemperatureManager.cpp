#include "growroom/TemperatureManager.h"

#include "platform/core/bindings.h"

void TemperatureManager::Register() {
    engine::Bindings::Field<&TemperatureManager::infoClickManager>("infoClickManager");
    engine::Bindings::Field<&TemperatureManager::totalTemperatureLvl>("totalTemperatureLvl");
}
