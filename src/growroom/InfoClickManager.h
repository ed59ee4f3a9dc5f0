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
class DoorManager;
class WhoIsInManager;
class ReputationController;
class WaterPompsManager;
class ElectricShieldManager;
namespace engine {
class UILabel;
}

class InfoClickManager : public engine::Behaviour {
    KV_CLASS(InfoClickManager)
public:
    engine::Ref<LampsManager> lampsManager;
    engine::Ref<UIAtlasesHolder> uiAtlasesHolder;
    engine::Ref<ScreenMessageCtrl> screenMessageCtrl;
    engine::Ref<DoorManager> doorManager;
    engine::Ref<WhoIsInManager> whoIsInManager;
    engine::Ref<ReputationController> reputationController;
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

    // ---- The equipment managers and the room energy balance (EnergyBalance.cpp) ----
    engine::Ref<WaterPompsManager> pompsManager;
    engine::Ref<ElectricShieldManager> elShieldManager;
    // The room's lamp and electric-shield objects.
    engine::Ref<engine::Object> lamp;
    engine::Ref<engine::Object> electricShield;
    // The shield's capacity (0 while broken) and the draw of the lamps, pumps,
    // conditioner and ventilation, recomputed every fixed step.
    int totalEnergy = 0;
    int usedEnergy = 0;
    // Per slot: the draw and the draw the next upgrade step adds.
    std::array<int, 5> lampEnergyArr{};
    std::array<int, 5> lampDecreseEnergyArr{};
    std::array<int, 5> pompEnergyArr{};
    std::array<int, 5> pompDecreseEnergyArr{};
    int condEnergy = 0;
    int condDecreceEnergy = 0;
    int ventEnergy = 0;
    int ventDecreceEnergy = 0;
    // The energy display: used "/" total, red from one unit below the capacity.
    engine::Ref<engine::UILabel> energyText;

    void OnFixedStep() override { EnergyCounter(); }
    void EnergyCounter();
    void CountLampEnergy(int LAMP_GO_NUM);
    void CountPompEnergy(int POMP_GO_NUM);
    // A pump slot's draw and next-step addition as last counted (no part in the balance).
    int whatPompeEnergy(int POMP_GO_NUM) const;
    int whatPompeDecreceEnergy(int POMP_GO_NUM) const;
    // The energy fields and operations, for scripts; called from Register().
    static void RegisterEnergy();
    // ---- end of the energy balance ----

    static void Register();
};
