#include "growroom/WaterPompsManager.h"

#include "growroom/InfoClickManager.h"
#include "growroom/TieredEquipment.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"
#include "shell/Globals.h"

using engine::Prefs;

std::string WaterPompsManager::PompKey(int slot) {
    return Globals::DKey("PompePots", slot + 1);
}

int WaterPompsManager::GetCurPompLvl(int POMP_GO_NUM) {
    if (POMP_GO_NUM < 0 || POMP_GO_NUM >= 5) {
        engine::Log::Info("WaterPompsManager: no pump slot " + std::to_string(POMP_GO_NUM));
        return 0;
    }
    const std::string key = PompKey(POMP_GO_NUM);
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, 0);
    return Prefs::GetInt(key, 0);
}

int WaterPompsManager::GetProgressPompLvl(int POMP_LVL) {
    return tiered::Decode0(POMP_LVL).leaves;
}

int WaterPompsManager::GetPompIntType(int POMP_GO_NUM) {
    return tiered::Decode0(GetCurPompLvl(POMP_GO_NUM)).model;
}

void WaterPompsManager::StopPomp(int /*POMP_GO_NUM*/) {}

void WaterPompsManager::Register() {
    using engine::Bindings;
    Bindings::Field<&WaterPompsManager::infoClickManager>("infoClickManager");
    Bindings::Field<&WaterPompsManager::pompsGOArr>("pompsGOArr");
    Bindings::Field<&WaterPompsManager::needRepairArr>("needRepairArr");
    Bindings::Method<&WaterPompsManager::GetCurPompLvl>("GetCurPompLvl");
    Bindings::Method<&WaterPompsManager::GetPompIntType>("GetPompIntType");
    Bindings::Method<&WaterPompsManager::StopPomp>("StopPomp");
}
