#pragma once
// The bakery's exhaust hoods, one slot per station: their levels ("ExHoodLvl_<slot>", 1000
// for no hood; station 0 always holds one), vent power, cold and power draw, their menu,
// and once a second the kitchen's smell excess against the producing ovens and pans, shown
// on the smell gauge and by smoke over the producing stations. A broken flag lives only
// in memory: every hood works again at the next scene start.
#include <array>
#include <string>

#include "bakery/ApplianceCtrl.h"
#include "platform/core/math.h"

class ExhaustHoodsMenuItemsElmnts;
class OvensController;
class PansController;
class ElectricShieldMngrDistr3;
namespace engine {
class UISprite;
}

class ExhaustHoodController : public ApplianceCtrl {
    KV_SUBCLASS(ExhaustHoodController, ApplianceCtrl)
public:
    std::array<int, 5> initialByTypeSmellArr{3, 8, 13, 23, 33};
    std::array<int, 5> initialByTypeEnergyArr{3, 8, 18, 33, 53};
    std::array<float, 5> smellXScaleByPanType{1.23f, 2.5f, 2.7f, 3.34f, 2.8f};
    std::array<float, 5> smellYPosByPanType{0.689f, 0.567f, 0.525f, 0.609f, 0.706f};

    std::array<engine::Ref<engine::Object>, 3> exHoodsGOArr;
    std::array<bool, 3> needRepairArr{};
    std::array<engine::Ref<engine::Object>, 3> allBrokenIcons;
    std::array<engine::Ref<engine::Object>, 3> smellSmokePanArr;
    std::array<engine::Ref<engine::Object>, 3> smellSmokeOvenArr;
    int deltaSmell = 0;
    float delayCalcSmell = 1;
    float nextCalcSmellTime = 0;
    engine::Ref<engine::UISprite> smellScaleSpr;
    engine::Color orangeColor{1, 0.55f, 0, 1};
    engine::Ref<ExhaustHoodsMenuItemsElmnts> exHoodsMenuItemsElmnts;
    std::array<bool, 5> scrollItemUnlockableArray{true, false, false, false, false};
    int pressedExHoodNum = 0;
    engine::Ref<OvensController> ovensCtrl;
    engine::Ref<PansController> pansCtrl;
    engine::Ref<ElectricShieldMngrDistr3> electricShieldMngr;

    ExhaustHoodController() {
        itemNamesArr = {"Small Exhaust hood", "Medium Exhaust hood", "Medium Exhaust hood II",
                        "Big Exhaust hood", "Huge Exhaust hood"};
    }

    void OnStart() override;
    void OnFixedStep() override;

    static std::string LvlKey(int slot);
    static std::string WorkTimeKey(int slot);

    // Opens the hood menu of a slot, unless a panel is open.
    void OnExHoodBtn(int slot);
    // The slot's level; a missing key is written 1000 (as is asked of a slot outside 0..2).
    int GetExHoodLvlByID(int slot);
    void SetNewExHoodLvl(int slot, int level);
    int GetExHoodIntType(int slot);
    int GetExHoodIntTypeByLvl(int level);
    int GetProgressExHoodLvl(int level);
    // Vent power: an empty slot vents 3; a broken hood is left out of the total only.
    int GetVentPowByID(int slot);
    int GetVentPowByLvl(int level);
    // Cold: 0 without a hood or while broken.
    int GetColdByExHoodGONum(int slot);
    // The cold of a level's leaves with the open slot's model (0 for no hood).
    int GetColdByExHoodLvl(int level);
    int GetEnergyExpByID(int slot);
    int GetTotalVentPower();
    // The cold of the shown, working hoods.
    int totalExHoodCold();
    // The draw of the shown, working, installed hoods.
    int CountEnergyExp();
    void NeedRepair(int slot);
    // Shows the slot with its model's picture, or the empty one.
    void SetExHoodImage(int slot, int model);
    void SetEmptyExHoodImage(int slot);
    engine::Object* GetCurExHoodGO(int slot);
    engine::Object* GetCurExHoodGO() { return GetCurExHoodGO(pressedExHoodNum); }
    // The smell balance, its smoke and the gauge.
    void CalcSmell();

    static const bakery::ApplianceKind& KindOf() { return bakery::ExHoodKind(); }
    const bakery::ApplianceKind& Kind() const override { return KindOf(); }
    EquipmentMenuView* View() const override;
    int Level() override { return GetExHoodLvlByID(pressedExHoodNum); }
    void WriteLevel(int level) override { SetNewExHoodLvl(pressedExHoodNum, level); }
    bool Broken() override;
    void MarkRepaired() override;
    engine::Object* ItemObject() override { return GetCurExHoodGO(); }
    bool IsLowEnergy() override;
    void SetParmsLblsToStartVals() override;
    void FillOwnedRow(int row) override;
    void FillUpgradeLabels(int level, bool afterUpgrade) override;
    void SetEnergyLabel(int row, bool withGain) override;
    void AfterUnlock(int row) override { SetExHoodImage(pressedExHoodNum, row); }
    void PlayOpenSound() override;
    void NoteRowAvailable(int row, bool available) override {
        scrollItemUnlockableArray[static_cast<std::size_t>(row)] = available;
    }

    static void Register();

private:
    static bool SlotOk(int slot) { return slot >= 0 && slot < 3; }
};
