#pragma once
// The bakery's air conditioner: its level ("ConditionerLvl3", 0 for none, 1..30 with
// 1-based models), its cooling and power draw, its room picture, lamps and fan, its menu,
// and every 1.25 s the kitchen's temperature excess from the ovens' and pans' heat against
// its cooling and the hoods' cold, shown on the temperature gauge. Its broken state
// ("CondNeedRepair") survives scene loads.
#include <array>
#include <string>

#include "bakery/ApplianceCtrl.h"
#include "platform/core/math.h"

class CondMenuItemsElmnts;
class OvensController;
class PansController;
class ExhaustHoodController;
class ElectricShieldMngrDistr3;
namespace engine {
class UISprite;
}

class ConditionerControllerDistr3 : public ApplianceCtrl {
    KV_SUBCLASS(ConditionerControllerDistr3, ApplianceCtrl)
public:
    // The keys carry district 3 themselves: a grow room's conditioner keeps its own.
    static constexpr std::string_view kLvlKey = "ConditionerLvl3";
    static constexpr std::string_view kNeedRepairKey = "CondNeedRepair";
    static constexpr std::string_view kWorkTimeKey = "CondWorkTime";

    std::array<int, 5> initialByTypeColdArr{5, 10, 25, 50, 90};
    std::array<int, 5> initialByTypeEnergyArr{3, 8, 18, 33, 53};
    int deltaTemp = 0;
    float delayTempCalc = 1.25f;
    float nextTempCalcTime = 0;
    engine::Ref<engine::UISprite> temperatureScaleSpr;
    engine::Color greenColor{0, 1, 0, 1};
    engine::Color yellowColor{1, 235.0f / 255, 4.0f / 255, 1};
    engine::Color redColor{1, 0, 0, 1};
    engine::Color orangeColor{1, 0.55f, 0, 1};
    engine::Ref<engine::Object> conditionerGO;
    engine::Ref<engine::Object> ventRotGO;
    engine::Ref<engine::Object> brokenGO;
    engine::Ref<engine::Object> greenLampGO;
    engine::Ref<engine::Object> redLampGO;
    std::array<engine::Vec3, 6> greenLampPosArr;
    std::array<engine::Vec3, 6> redLampPosArr;
    engine::Ref<CondMenuItemsElmnts> condMenuItemsElmnts;
    // Entry 0 stands for no model, entry i for model i.
    std::array<bool, 6> scrollItemUnlockableArray{false, true, false, false, false, false};
    engine::Ref<OvensController> ovensCtrl;
    engine::Ref<PansController> pansCtrl;
    engine::Ref<ExhaustHoodController> exHoodsCtrl;
    engine::Ref<ElectricShieldMngrDistr3> elShieldCtrl;

    ConditionerControllerDistr3() {
        itemNamesArr = {"Small Air Conditioner", "Air Conditioner \"Snow\"", "Air Conditioner \"Winter\"",
                        "Air Zudoravuv v.1500", "Air Zudoravuv v.3000"};
        unlockPrices = {200, 500, 1300, 2600, 4400};
    }

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;

    // Fills the unlock prices once.
    void Init();
    // Opens the menu, unless a panel is open or the tutorial runs.
    void OnCondBtn();
    // The stored level; a missing key is written 0.
    int GetCondLvl();
    // Writes the level, at most 30.
    void SetConditionerLvl(int level);
    int GetCondIntType() { return GetCondIntType(GetCondLvl()); }
    int GetCondIntType(int level);
    int GetProgressCondLvl(int level);
    // The cooling of a level's leaves with the stored model: 0 without one or while broken.
    int GetCoolLvl(int level);
    int CoolLvl() { return GetCoolLvl(GetCondLvl()); }
    int DeltaTemp() const { return deltaTemp; }
    // The draw of a level; CountEnergyExp() is 0 while hidden, broken or absent.
    int CountEnergyExp(int level);
    int CountEnergyExp();
    // The temperature balance and the gauge.
    void CalcTemperature();
    // The room picture "Cond_" + model, the lamps and the fan (turning for model 5 only).
    void SetConditionerImage(int model);
    void SetCondLampsOn();
    void BreakLampsOff();
    void NeedRepair();

    static const bakery::ApplianceKind& KindOf() { return bakery::CondKind(); }
    const bakery::ApplianceKind& Kind() const override { return KindOf(); }
    EquipmentMenuView* View() const override;
    int Level() override { return GetCondLvl(); }
    void WriteLevel(int level) override { SetConditionerLvl(level); }
    bool Broken() override;
    void MarkRepaired() override;
    engine::Object* ItemObject() override { return conditionerGO.Get(); }
    bool IsLowEnergy() override;
    void SetParmsLblsToStartVals() override;
    void FillOwnedRow(int row) override;
    void FillUpgradeLabels(int level, bool afterUpgrade) override;
    void SetEnergyLabel(int row, bool withGain) override;
    void AfterUnlock(int row) override { SetConditionerImage(row + 1); }
    void AfterToolUpgrade() override;
    void PlayOpenSound() override;
    void NoteRowAvailable(int row, bool available) override {
        scrollItemUnlockableArray[static_cast<std::size_t>(row + 1)] = available;
    }

    static void Register();

private:
    void SetFan(bool turning);
};
