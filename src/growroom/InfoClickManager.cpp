#include "growroom/InfoClickManager.h"

#include "growroom/LampsManager.h"
#include "growroom/PotInfo.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/UIAtlasesHolder.h"

using engine::Prefs;

PotInfo* InfoClickManager::PotInfoOfSlot(int slot) const {
    if (slot < 0 || slot >= 5) return nullptr;
    engine::Object* pot = potsGOArray[static_cast<std::size_t>(slot)].Get();
    return pot ? pot->GetComponent<PotInfo>() : nullptr;
}

std::string InfoClickManager::GetPotTypeNameByNum(int potNum) {
    const std::string d = Globals::D();
    switch (potNum) {
        case 0:
            return "PotPlace";
        case 1:
            return "PotPlastic" + d;
        case 2:
            return "PotCeramic" + d;
        case 3:
            return "PotSmart" + d;
        case 4:
            return "PotAir" + d;
        case 5:
            return "PotUltra" + d;
        default:
            return "";
    }
}

int InfoClickManager::GetProgressPotLvl(std::string_view potName, int lvl) {
    int type = Prefs::GetInt(std::string(potName) + "Type" + Globals::D(), 0);
    if (type <= 0) return 0;
    if (lvl == 5 || lvl == 10 || lvl == 15 || lvl == 20) return lvl / 5 == type ? 5 : 0;
    return lvl - 5 * type + 5;
}

int InfoClickManager::GetMaxPotsType() const {
    int best = 0;
    for (auto& ref : potsGOArray) {
        engine::Object* pot = ref.Get();
        if (!pot || !pot->activeInHierarchy()) continue;
        std::string key = pot->name + "Type" + Globals::D();
        if (!Prefs::HasKey(key)) continue;
        best = std::max(best, Prefs::GetInt(key, 0));
    }
    return best;
}

int InfoClickManager::GetPotNumByName(std::string_view name) {
    if (name.size() == 5 && name.substr(0, 4) == "Pots" && name[4] >= '1' && name[4] <= '5')
        return name[4] - '1';
    return 0;
}

void InfoClickManager::UnlockPotFromSkipTutorBtn() {
    itemName = "Pots1";
    if (engine::Object* place = potsPlacesGOArr[0].Get()) engine::UiHide(place);
    engine::Object* picture = potsSpritesGOArr[0].Get();
    if (picture) engine::UiShow(picture);
    if (engine::Object* pot = potsGOArray[0].Get()) engine::UiShow(pot);
    engine::Object* pot2 = potsGOArray[1].Get();
    if (engine::Object* place2 = potsPlacesGOArr[1].Get(); place2 && !(pot2 && pot2->activeInHierarchy()))
        engine::UiShow(place2);
    if (LampsManager* lamps = lampsManager.Get()) {
        engine::Object* lamp = lamps->lampsGOArr[0].Get();
        if (lamp && !lamp->activeSelf()) {
            lamp->SetActive(true);
            if (auto* s = lamp->GetComponent<engine::SpriteWidget>()) s->spriteName = "Lamp0";
        }
    }
    if (picture)
        if (auto* s = picture->GetComponent<engine::SpriteWidget>()) {
            std::string name = GetPotTypeNameByNum(1);
            UIAtlasesHolder* atlas = uiAtlasesHolder.Get();
            s->spriteName = atlas ? atlas->RoomItem(name) : name;
        }
    Prefs::SetInt("Pots1Type" + Globals::D(), 1);
    Prefs::SetInt("Pots1" + Globals::D(), 1);
    if (PotInfo* info = PotInfoOfSlot(0)) info->SetOnPotWeedIcon(0);
}

void InfoClickManager::Register() {
    engine::Bindings::Static(
        "InfoClickManager.user", [] { return std::string(user ? "set" : ""); },
        [](std::string_view) { return false; }, [] { user.reset(); });
}
