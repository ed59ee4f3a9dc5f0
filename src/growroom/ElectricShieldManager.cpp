#include "growroom/ElectricShieldManager.h"

#include "growroom/InfoClickManager.h"
#include "growroom/TieredEquipment.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "shell/Globals.h"

using engine::Prefs;

std::string ElectricShieldManager::ElShieldKey() {
    return Globals::DKey("ElShieldLvl");
}

int ElectricShieldManager::GetCurElShieldLvl() {
    const std::string key = ElShieldKey();
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, 0);
    return Prefs::GetInt(key, 0);
}

int ElectricShieldManager::GetElShieldIntType() {
    if (!Prefs::HasKey(ElShieldKey())) {
        GetCurElShieldLvl();
        return 0;
    }
    return tiered::DecodeShield(GetCurElShieldLvl()).model;
}

int ElectricShieldManager::GetProgressElShieldLvl(int elShieldLv) {
    return tiered::DecodeShield(elShieldLv).leaves;
}

int ElectricShieldManager::GetMaxElectricLvl(int EL_SHIELD_LVL) {
    if (needRepair || GetElShieldIntType() <= 0) return 0;
    return tiered::ShieldCapacityAt(EL_SHIELD_LVL);
}

void ElectricShieldManager::StopElShields() {}

void ElectricShieldManager::Register() {
    using engine::Bindings;
    Bindings::Field<&ElectricShieldManager::infoClickManager>("infoClickManager");
    Bindings::Field<&ElectricShieldManager::needRepair>("needRepair");
    Bindings::Method<&ElectricShieldManager::GetCurElShieldLvl>("GetCurElShieldLvl");
    Bindings::Method<&ElectricShieldManager::GetElShieldIntType>("GetElShieldIntType");
    Bindings::Method<&ElectricShieldManager::GetMaxElectricLvl>("GetMaxElectricLvl");
    Bindings::Method<&ElectricShieldManager::StopElShields>("StopElShields");
}
