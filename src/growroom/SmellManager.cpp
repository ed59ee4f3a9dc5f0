#include "growroom/SmellManager.h"

#include "growroom/GrowroomRecords.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"

int SmellManager::GetCurVentLvl() {
    if (levelKey_.empty()) levelKey_ = growroom::VentilationLevelKey();
    if (!engine::Prefs::HasKey(levelKey_)) engine::Prefs::SetInt(levelKey_, 0);
    return engine::Prefs::GetInt(levelKey_, 0);
}

int SmellManager::VentModelOfLevel(int level) {
    if (level <= 0 || level > 30) return 0;
    return (level - 1) / 6 + 1;
}

int SmellManager::GetVentIntType() {
    return VentModelOfLevel(GetCurVentLvl());
}

void SmellManager::Register() {
    using engine::Bindings;
    Bindings::Field<&SmellManager::infoClickManager>("infoClickManager");
    Bindings::Field<&SmellManager::needRepair>("needRepair");
    Bindings::Field<&SmellManager::deltaSmell>("deltaSmell");
    Bindings::Method<&SmellManager::GetCurVentLvl>("GetCurVentLvl");
    Bindings::Method<&SmellManager::GetVentIntType>("GetVentIntType");
}
