#pragma once
// The room hub of a grow district: holds the references the room's components reach each
// other through, and the pot-slot queries of the pot menus.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/object.h"
#include "shell/SaveRecords.h"

class LampsManager;
class UIAtlasesHolder;
class PotInfo;
class ScreenMessageCtrl;

class InfoClickManager : public engine::Behaviour {
    KV_CLASS(InfoClickManager)
public:
    engine::Ref<LampsManager> lampsManager;
    engine::Ref<UIAtlasesHolder> uiAtlasesHolder;
    engine::Ref<ScreenMessageCtrl> screenMessageCtrl;
    // The pot objects "Pots1".."Pots5", their empty places and their pictures, in slot order.
    std::array<engine::Ref<engine::Object>, 5> potsGOArray;
    std::array<engine::Ref<engine::Object>, 5> potsPlacesGOArr;
    std::array<engine::Ref<engine::Object>, 5> potsSpritesGOArr;
    std::string itemName;

    // The user record of "user.xml", handed over at the room start.
    static inline std::shared_ptr<UserData> user;

    // potsGOArray entries 0..4.
    engine::Object* pots1() const { return potsGOArray[0].Get(); }
    engine::Object* pots2() const { return potsGOArray[1].Get(); }
    engine::Object* pots3() const { return potsGOArray[2].Get(); }
    engine::Object* pots4() const { return potsGOArray[3].Get(); }
    engine::Object* pots5() const { return potsGOArray[4].Get(); }
    PotInfo* PotInfoOfSlot(int slot) const;

    // Type 0 "PotPlace", 1..5 the room sprite of that pot type, any other value "".
    static std::string GetPotTypeNameByNum(int potNum);
    // The leaves shown for pot level lvl of the slot named potName.
    static int GetProgressPotLvl(std::string_view potName, int lvl);
    int GetProgressPotLvl(int lvl) const { return GetProgressPotLvl(itemName, lvl); }
    // The highest pot type among the active pot objects; 0 when none.
    int GetMaxPotsType() const;
    // Gives pot slot 1 the first pot type for free.
    void UnlockPotFromSkipTutorBtn();
    // "Pots1".."Pots5" give 0..4; any other name 0.
    static int GetPotNumByName(std::string_view name);

    static void Register();
};
