#pragma once
// The room hub of a grow district: holds the references the room's components reach each
// other through, opens a pot slot's menu for a tapped item (InfoClick), and answers the
// pot-slot queries of the pot menus.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/hot.h"
#include "platform/core/object.h"
#include "shell/SaveRecords.h"

class LampsManager;
class UIAtlasesHolder;
class PotInfo;
class ScreenMessageCtrl;
class ConditionerManager;
class SmellManager;
class TemperatureManager;
class RepairManager;
class InGameButtons;
class MenuForPotsController;
class DoorManager;
class WhoIsInManager;
class ReputationController;
class WaterPompsManager;
class ElectricShieldManager;
class PotTypeScrollElmnts;
class PotsMenuItemsElmnts;
namespace engine {
class UILabel;
}

class InfoClickManager : public engine::Behaviour {
    KV_CLASS(InfoClickManager)
public:
    engine::Ref<LampsManager> lampsManager;
    engine::Ref<ConditionerManager> conditionerManager;
    engine::Ref<SmellManager> smellManager;
    engine::Ref<TemperatureManager> temperatureManager;
    engine::Ref<RepairManager> repairManager;
    engine::Ref<InGameButtons> inGameButtons;
    engine::Ref<UIAtlasesHolder> uiAtlasesHolder;
    engine::Ref<ScreenMessageCtrl> screenMessageCtrl;
    engine::Ref<MenuForPotsController> menuForPotsController;
    engine::Ref<DoorManager> doorManager;
    engine::Ref<WhoIsInManager> whoIsInManager;
    engine::Ref<ReputationController> reputationController;
    // The pot objects "Pots1".."Pots5", their empty places and their pictures, in slot order.
    std::array<engine::Ref<engine::Object>, 5> potsGOArray;
    std::array<engine::Ref<engine::Object>, 5> potsPlacesGOArr;
    std::array<engine::Ref<engine::Object>, 5> potsSpritesGOArr;
    // The pot action panels, hidden when a pot menu opens; the shop window's root, which
    // refuses InfoClick while shown; the record player's options.
    engine::Ref<engine::Object> potPanels;
    engine::Ref<engine::Object> Shop;
    engine::Ref<engine::Object> recordOptionsGO;
    engine::Ref<engine::Object> ventilation;
    std::string itemName;
    // The pot's upgrade price and half of it, computed when a menu opens.
    int upgradePrice = 0;
    int repairPrice = 0;
    // The open slot's menu object.
    engine::Ref<engine::Object> curPotMenuGO;
    int maxAchievedPotsLvl = 1;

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
    // Exactly one of "Pots1".."Pots5".
    static bool IsPotSlotName(std::string_view name);

    void OnStart() override;
    // Opens the pot menu of a slot for a tapped item; see the .cpp for the order.
    void InfoClick(const std::string& itemName);
    // InfoClick again for the last item.
    void InfoClickLastItem();
    void OpenInfoPanel();
    // Does nothing: the pot tap calls it after InfoClick for a broken pot.
    void OpenRepairPanel();
    // Closes the current pot menu when a panel is open; frees the dialog and camera flags.
    void CloseInfoPanel();
    // Closes the current pot menu after delay seconds.
    void ClosePotMenu(float delay);
    // An upgrade of the item named by itemName, for cash (0) or one upgrade tool (1).
    void BuyUpdate(int forCash);
    // The pot upgrade price at the level of itemName's slot: base + 20 per level.
    int GetPotUpgradePrice() const;
    // The menu object of "Pots1".."Pots5"; null for other names.
    engine::Object* GetCurPotMenu(const std::string& name) const;
    // Raises maxAchievedPotsLvl to the highest pot level of the active pots.
    void CalcMaxPotType();
    int GetMaxPotsLevel();

    // ---- The pot types menu of the slot named by itemName (PotTypesMenu.cpp) ----
    // The row of the slot's current type in curPotMenuGO (null for type 0).
    engine::Ref<engine::Object> curPotMenuType;
    // Per band k, the player levels [from, to) that open the rows of types 1..k + 1; and the
    // unlock prices of the five types, both for the room's district (built at the start).
    std::array<std::array<int, 2>, 5> unlockPotsLvlRange{};
    std::array<int, 5> unlockPotsRemotePrices{};
    // Where a cash button at the top of its type moves.
    engine::Vec2 btnCentrPos{268, -1};
    // The buttons the repair view disabled, and the repair button it showed.
    std::vector<engine::Ref<engine::Object>> tempBtnsStateList;
    engine::Ref<engine::Object> tempRepairBtn;

    // "Pots1" + "Type" + district.
    static std::string PotTypeKey(std::string_view potName);
    void BuildPotMenuRanges();
    engine::Object* GetCurPotType() const;
    int GetUnlockPotPriceByName(const std::string& potName) const;
    bool IsOpenRepairButton() const;
    void RefreshPotTypeMenuInfo();
    void ShowLvlProgrWeedIcons(int _potLvl);
    void RecalculatePotsMenuGreed(int _potLvl);
    void SetPotsMenuGreed(PotsMenuItemsElmnts* pmiElmnts, bool setOnPlastic, bool setOnCeramic,
                          bool setOnSmart, bool setOnAir);
    void SetPotMenuView(PotTypeScrollElmnts* POT_TYPE, int _potLvl, int potUpgrLvl);
    void SetUpgradePotMenuView(PotTypeScrollElmnts* potTypeScrollElmnts);
    void SetMaxLvlPotMenuView(PotTypeScrollElmnts* potTypeScrollElmnts);
    void OpenUnlockMenuView(PotTypeScrollElmnts* nextPotTypeScrEl, int unlNextPotTypePrice);
    void SetProductTextInPotMenu(PotTypeScrollElmnts* potTypeScrollElmnts, int potLVL);
    void SetUpgrBtnPrice(PotTypeScrollElmnts* potTypeScrEl);
    void SetStateForUnlockPotBtns(PotsMenuItemsElmnts* potsMenuItemsElms, int curCashAmount);
    void RefreshPotMenuInfoAfterUpgrade();
    void UnlockPotBtn();
    void OpenUpgradeBlockPlastBtn() { OpenUpgradeBlockOfType(1); }
    void OpenUpgradeBlockCerBtn() { OpenUpgradeBlockOfType(2); }
    void OpenUpgradeBlockSmartBtn() { OpenUpgradeBlockOfType(3); }
    void OpenUpgradeBlockAirBtn() { OpenUpgradeBlockOfType(4); }
    void OpenUpgradeBlockUltraBtn() { OpenUpgradeBlockOfType(5); }
    void OpenUpgradeBlock(PotTypeScrollElmnts* curPotTypeScrElms);
    void BuyUpdatePotForCash();
    void BuyUpdatePotUpgrTool();
    void BuyRepair();
    void _UpgradePot(int _potLvl);
    void SetRepairMenuView();
    void RecoverRepairMenuView();
    void UnlockPotForOldUsers(const std::string& potName, int potLvl, int potType);
    // The pot-menu fields and operations, for scripts; called from the folder's front door.
    static void RegisterPotMenu();

private:
    PotsMenuItemsElmnts* CurPotMenu() const;
    PotTypeScrollElmnts* RowOfType(int type) const;
    void OpenUpgradeBlockOfType(int type);
    // Shows the slot's pot and picture, the next empty place and, when off, its lamp.
    void ShowBoughtPot(int slot, int type, bool emptyLampImage);

public:
    // ---- end of the pot types menu ----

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
    KV_HOT void EnergyCounter();
    void CountLampEnergy(int LAMP_GO_NUM);
    void CountPompEnergy(int POMP_GO_NUM);
    // A pump slot's draw and next-step addition as last counted (no part in the balance).
    int whatPompeEnergy(int POMP_GO_NUM) const;
    int whatPompeDecreceEnergy(int POMP_GO_NUM) const;
    // The energy fields and operations, for scripts; called from Register().
    static void RegisterEnergy();

private:
    // What the balance reads that no serial follows, and what it wrote, as the last count
    // left them: stored values and objects' activity (and the freeing of anything a handle
    // names) are followed by their serials; the handles are compared as kept, so an
    // unchanged handle names the same thing while the activity serial holds.
    struct EnergyFigureSet {
        // total, used, conditioner and its step, ventilation and its step
        std::array<int, 6> scalars{};
        std::array<int, 5> lamp{}, lampStep{}, pomp{}, pompStep{};
    };
    struct EnergyWatch {
        unsigned long long prefs = 0;
        unsigned long long activity = 0;
        int district = 0;
        engine::Ref<ElectricShieldManager> shield;
        engine::Ref<LampsManager> lamps;
        engine::Ref<WaterPompsManager> pomps;
        engine::Ref<ConditionerManager> cond;
        engine::Ref<SmellManager> smell;
        engine::Ref<engine::UILabel> label;
        std::array<engine::Ref<engine::Object>, 5> lampSlots{};
        std::array<engine::Ref<engine::Object>, 5> pompSlots{};
        std::array<bool, 5> lampBroken{};
        std::array<bool, 5> pompBroken{};
        std::array<bool, 3> broken{};  // shield, conditioner, ventilation
        EnergyFigureSet figures;
    };
    // True when no input and no figure has moved since the last count.
    KV_HOT bool EnergyUnchanged() const;
    void KeepEnergyWatch();
    bool energyCounted_ = false;
    EnergyWatch energyWatch_;
    std::string energyShown_;

public:
    // ---- end of the energy balance ----

    static void Register();
};
