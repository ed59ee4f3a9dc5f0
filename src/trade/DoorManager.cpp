#include "trade/DoorManager.h"

#include "platform/core/bindings.h"
#include "platform/ui/ui.h"

void DoorManager::Register() {
    using C = DoorManager;
    engine::Bindings::Field<&C::iconsList>("iconsList");
    engine::Bindings::Field<&C::Words>("Words");
    engine::Bindings::Field<&C::CycleOnce>("CycleOnce");
    engine::Bindings::Field<&C::WhichPerson>("WhichPerson");
}
