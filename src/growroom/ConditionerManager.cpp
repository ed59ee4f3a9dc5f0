#include "growroom/ConditionerManager.h"

#include "platform/core/bindings.h"

void ConditionerManager::Register() {
    engine::Bindings::Field<&ConditionerManager::infoClickManager>("infoClickManager");
    engine::Bindings::Field<&ConditionerManager::needRepair>("needRepair");
}
