#pragma once
// The bakery's switchboard: its level ("ElShieldLvl3", always installed) sets district 3's
// power capacity, and every half second it counts the power the hoods, the pans, the
// conditioner and the fridge draw and shows both on the power label. The other menus ask
// it whether the power is short. It breaks ("ElShNeedRepair") and is repaired in its menu,
// which has no power lock of its own.
#include <array>
#include <string>

#include "bakery/ApplianceCtrl.h"

class ElShieldMenuItemsElmnts;
class ExhaustHoodController;
class PansController;
class ConditionerControllerDistr3;
class ChoosePanel;
namespace engine {
class UILabel;
}

class ElectricShieldMngrDistr3 : public ApplianceCtrl {
    KV_SUBCLASS(ElectricShieldMngrDistr3, ApplianceCtrl)
public:
    // The keys carry district 3 themselves: a grow room's shield keeps its own.
    static constexpr std::string_view kLvlKey = "ElShieldLvl3";
    static constexpr std::string_view kNeedRepairKey = "ElShNeedRepair";
    static constexpr std::string_view kWorkTimeKey = "ElShWorkTime";

    engine::Ref<ExhaustHoodController> exHoodCtrl;
    engine::Ref<PansController> pansCtrl;
    engine::Ref<ConditionerControllerDistr3> condCtrl;
    engine::Ref<ChoosePanel> chooseShopPan;
    engine::Ref<engine::Object> elShieldGO;
    engine::Ref<engine::Object> brokenGO;
    engine::Ref<ElShieldMenuItemsElmnts> elShieldMenuItemsElmnts;
    std::array<bool, 5> scrollItemUnlockableArray{true, false, false, false, false};
    int usedEnergy = 0;
    engine::Ref<engine::UILabel> energyMenuText;
    std::array<int, 5> initialByTypeEnergyArr{50, 100, 225, 475, 850};
    float countDelay = 0.5f;
    float nextCalcTime = 0;

    ElectricShieldMngrDistr3() {
        itemNamesArr = {"Switchboard I", "Switchboard II", "Switchboard III", "Switchboard IV",
                        "Switchboard V"};
        unlockPrices = {200, 500, 1300, 2600, 4400};
    }

    void OnStart() override;
    void OnFixedStep() override;

    // Fills the unlock prices once.
    void Init();
    void OnElShieldBtn();
    // The stored level; a missing key is written 0.
    int GetCurElShieldLvl();
    // Writes the level, at most 30.
    void SetElShieldLvl(int newLvlNum);
    int GetElShieldIntType();
    int GetProgressElShieldLvl(int ITEM_LVL);
    // The capacity with the stored model and the leaves of a level; 0 while broken.
    int GetMaxElectricLvl(int EL_SHIELD_LVL);
    int GetUnlockElShieldPriceByType(int ITEM_TYPE);
    int TotalEnergy() { return GetMaxElectricLvl(GetCurElShieldLvl()); }
    bool IsLowEnergy() override { return TotalEnergy() - usedEnergy < 0; }
    // Counts the used power and shows it against the capacity.
    void CountEnergy();
    void NeedRepair();
    // The room picture "ElectShield" + model.
    void SetElShieldImage();

    static const bakery::ApplianceKind& KindOf() { return bakery::ElShieldKind(); }
    const bakery::ApplianceKind& Kind() const override { return KindOf(); }
    EquipmentMenuView* View() const override;
    int Level() override { return GetCurElShieldLvl(); }
    void WriteLevel(int level) override { SetElShieldLvl(level); }
    bool Broken() override;
    void MarkRepaired() override;
    engine::Object* ItemObject() override { return elShieldGO.Get(); }
    void FillOwnedRow(int row) override;
    void FillUpgradeLabels(int level, bool afterUpgrade) override;
    void AfterUnlock(int row) override;
    void PlayOpenSound() override;
    bool RepositionAfterRepair() const override { return false; }
    void NoteRowAvailable(int row, bool available) override {
        scrollItemUnlockableArray[static_cast<std::size_t>(row)] = available;
    }

    static void Register();

private:
    // The capacity of a level with the stored model, and the label "cap" or "cap+gain".
    std::string CapacityText(int level);
};
