#include "growroom/LampsManager.h"

#include "growroom/InfoClickManager.h"
#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/UIAtlasesHolder.h"

std::string LampsManager::LampKey(int slot) {
    return Globals::DKey("LampLvl_", slot);
}

std::string LampsManager::LampSpriteByLvl(int level) {
    if (level < 0 || level >= 1000) return "Lamp0";
    // Six levels per model; model sprites "Lamp1".."Lamp5".
    return "Lamp" + std::to_string(std::min(level / 6, 4) + 1);
}

void LampsManager::UnlockLampFromSkipTutorBtn() {
    engine::Prefs::SetInt(LampKey(0), 0);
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
