/*
 * Keeps the electric shield's level, room images and broken flag, and answers the questions the
 * shared tiered-equipment code asks about them. The overrides turn a stored level into a menu row
 * and a leaf count, so the base class can drive this menu through the same calls as the other
 * kinds. The capacity from GetMaxElectricLvl is what the energy balance holds the room's draw
 * against.
 */
#pragma once
// The room's electric shield: its capacity is the power the room's equipment may draw.
// A tiered-equipment kind with 1-based models whose level 0 counts as the first model; its
// menu has no overload lock.
#include <array>
#include <string>

#include "growroom/TieredEquipmentManager.h"
#include "platform/save/prefs.h"

class ElShieldMenuItemsElmnts;

class ElectricShieldManager : public TieredEquipmentManager {
    KV_SUBCLASS(ElectricShieldManager, TieredEquipmentManager)
public:
    static constexpr bool kHasOverloadLock = false;

    engine::Ref<ElShieldMenuItemsElmnts> elShieldMenuItemsElmnts;
    // One flag for the whole shield, not one per model. The energy balance compares it on each
    // check, so a change here brings a recount.
    bool needRepair = false;
    // The six room images by model 0..5, "ElectricShield0".."ElectricShield5".
    std::array<engine::Ref<engine::Object>, 6> elShieldGOArr;
    // Row availability by model; entry 0 stands for no model.
    std::array<bool, 6> scrollItemUnlockableArray{true, true, false, false, false, false};
    std::string pressedElShieldName;

    // "ElShieldLvl" + district.
    static const engine::PrefKey& ElShieldKey();

    void OnStart() override;
    void Init();

    int GetCurElShieldLvl();
    void SetElShieldLvl(int newLvlNum);
    int GetElShieldIntType();
    static int GetProgressElShieldLvl(int elShieldLv);
    int GetMaxElectricLvl(int EL_SHIELD_LVL);
    int MaxElectricLvl() { return GetMaxElectricLvl(GetCurElShieldLvl()); }

    void SetElShieldImage(int EL_SHIELD_TYPE);
    void HideAllElShields();
    void StopElShields();
    void StartElShields();
    engine::Object* GetCurElShieldsGO();
    engine::Object* GetCurBrokenElShieldImage();
    void UnlockElShieldForOldUsersBtn(int elShieldType);
    int GetUnlockElShieldPriceByName(std::string elShieldName) {
        return GetUnlockPriceByName(std::move(elShieldName));
    }

    void InfoClick(engine::Object* item) override;

    // Tiered-equipment answers.
    const tiered::KindTraits& Kind() const override { return tiered::ElShieldKind(); }
    EquipmentMenuView* View() const override;
    int Level() override { return GetCurElShieldLvl(); }
    void WriteLevel(int level) override { SetElShieldLvl(level); }
    bool Broken() override { return needRepair; }
    void SetBroken(bool broken) override { needRepair = broken; }
    // Models count from 1 and rows from 0, so model 3 is row 2. Level 0 counts as the first model
    // and lands on row 0, not on -1.
    int RowOf(int level) const override { return tiered::DecodeShield(level).model - 1; }
    int LeavesOf(int level) const override { return GetProgressElShieldLvl(level); }
    int ViewModelOfRow(int row) const override { return row + 1; }
    // Rows 0..4 go to entries 1..5, so entry 0 keeps its initial value. The index is unchecked: a
    // row above 4 would write past the array.
    void NoteRowAvailable(int row, bool available) override {
        scrollItemUnlockableArray[static_cast<std::size_t>(row + 1)] = available;
    }
    void FillInstalledFigures(int row) override;
    void FillUpgradeFigures(int level, bool afterUpgrade) override;
    void AfterUnlock(int row) override;
    void AfterRepair() override { StartElShields(); }
    void MarkRepaired() override;
    void PlayOpenSound() override;
    engine::Object* CurBrokenImage() override { return GetCurBrokenElShieldImage(); }
    bool HasOverloadLock() const override { return false; }

    static void Register();
};
