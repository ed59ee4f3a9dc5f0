#include "growroom/LampsManager.h"

#include "growroom/InfoClickManager.h"
#include "growroom/TieredEquipment.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/UIAtlasesHolder.h"

using engine::Prefs;

namespace {
bool SlotOk(int slot) {
    return slot >= 0 && slot < 5;
}
}  // namespace

std::string LampsManager::LampKey(int slot) {
    return Globals::DKey("LampLvl_", slot);
}

std::string LampsManager::LampSpriteByLvl(int level) {
    if (level < 0 || level >= 1000) return "Lamp0";
    // Six levels per model; model sprites "Lamp1".."Lamp5".
    return "Lamp" + std::to_string(std::min(level / 6, 4) + 1);
}

int LampsManager::GetCurLampLvl(int LAMP_GO_NUM) {
    if (!SlotOk(LAMP_GO_NUM)) {
        engine::Log::Info("LampsManager: no lamp slot " + std::to_string(LAMP_GO_NUM));
        return tiered::kNoLampLvl;
    }
    const std::string key = LampKey(LAMP_GO_NUM);
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, tiered::kNoLampLvl);
    return Prefs::GetInt(key, tiered::kNoLampLvl);
}

int LampsManager::GetProgressLampLvl(int LAMP_LVL) {
    return tiered::Decode0(LAMP_LVL).leaves;
}

int LampsManager::GetLampIntType(int LAMP_GO_NUM) {
    return tiered::Decode0(GetCurLampLvl(LAMP_GO_NUM)).model;
}

float LampsManager::GetLampGrowSpeed(int LAMP_GO_NUM, int LAMP_LVL) {
    return static_cast<float>(
        tiered::LampGrowBonus(GetLampIntType(LAMP_GO_NUM), GetProgressLampLvl(LAMP_LVL)));
}

void LampsManager::UnlockLampFromSkipTutorBtn() {
    Prefs::SetInt(LampKey(0), 0);
    if (engine::Object* lamp = lampsGOArr[0].Get()) {
        lamp->SetActive(true);
        if (auto* sprite = lamp->GetComponent<engine::SpriteWidget>()) {
            std::string name = LampSpriteByLvl(0);
            InfoClickManager* hub = infoClickManager.Get();
            UIAtlasesHolder* atlas = hub ? hub->uiAtlasesHolder.Get() : nullptr;
            sprite->spriteName = atlas ? atlas->RoomItem(name) : name;
        }
    }
    if (engine::Object* light = lightsGOArr[0].Get()) light->SetActive(true);
}

void LampsManager::Register() {
    using engine::Bindings;
    Bindings::Field<&LampsManager::infoClickManager>("infoClickManager");
    Bindings::Field<&LampsManager::lampsGOArr>("lampsGOArr");
    Bindings::Field<&LampsManager::lightsGOArr>("lightsGOArr");
    Bindings::Field<&LampsManager::needRepairArr>("needRepairArr");
    Bindings::Method<&LampsManager::GetCurLampLvl>("GetCurLampLvl");
    Bindings::Method<&LampsManager::GetLampGrowSpeed>("GetLampGrowSpeed");
    Bindings::Method<&LampsManager::GetLampIntType>("GetLampIntType");
    Bindings::Method<&LampsManager::UnlockLampFromSkipTutorBtn>("UnlockLampFromSkipTutorBtn");
}
