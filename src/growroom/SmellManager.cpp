#include "growroom/SmellManager.h"

#include "growroom/GrowroomRecords.h"
#include "platform/core/bindings.h"
#include "platform/core/random.h"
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

bool SmellManager::GetCopsAppearanceAbility() {
    if (deltaSmell < 3) return false;
    const int draw = engine::Random::RangeInclusive(1, 100);
    if (deltaSmell == 3) return true;
    return deltaSmell == 4 ? draw >= 70 : draw >= 50;
}

void SmellManager::Register() {
    using engine::Bindings;
    Bindings::Field<&SmellManager::infoClickManager>("infoClickManager");
    Bindings::Field<&SmellManager::needRepair>("needRepair");
    Bindings::Field<&SmellManager::deltaSmell>("deltaSmell");
    Bindings::Method<&SmellManager::GetCurVentLvl>("GetCurVentLvl");
    Bindings::Method<&SmellManager::GetVentIntType>("GetVentIntType");
    Bindings::Method<&SmellManager::GetCopsAppearanceAbility>("GetCopsAppearanceAbility");
}
