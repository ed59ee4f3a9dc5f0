/*
 * Declares the lamp side of the shared equipment menu. The base class drives the flows through the
 * overrides here, which mostly translate "the current item" into pressedLampNum and pass on to
 * methods that take a slot. Levels live in the saved prefs, while the repair flags, the selection
 * and the running flickers are held in the object. The arrays of five are all indexed by slot,
 * except scrollItemUnlockableArray, which goes by menu row.
 */
#pragma once
// The room's five lamp slots above the pots: their levels, room pictures and lights, and
// the lamp menu (the tiered-equipment flows, with the lamp's figures and light flicker).
#include <array>
#include <string>

#include "growroom/TieredEquipmentManager.h"
#include "platform/core/object.h"
#include "platform/save/prefs.h"

class LampsMenuItemsElmnts;

class LampsManager : public TieredEquipmentManager {
    KV_SUBCLASS(LampsManager, TieredEquipmentManager)
public:
    static constexpr bool kHasOverloadLock = true;

    engine::Ref<LampsMenuItemsElmnts> lampsMenuItemsElmnts;
    // The lamp objects "Lamp0".."Lamp4", the lamp sprites under them (each with its tap
    // handler and broken image) and their lights.
    std::array<engine::Ref<engine::Object>, 5> lampsGOArr;
    std::array<engine::Ref<engine::Object>, 5> lampSpritesGOArr;
    std::array<engine::Ref<engine::Object>, 5> lightSpritesGOArr;
    // True while the lamp in that slot awaits repair. Such a lamp gives no heat, and its light
    // ends up off.
    std::array<bool, 5> needRepairArr{};
    // Only the first row starts out available; NoteRowAvailable updates the others.
    std::array<bool, 5> scrollItemUnlockableArray{true, false, false, false, false};
    // The row is used as an index without a check, so it must be 0 to 4.
    void NoteRowAvailable(int row, bool available) override {
        scrollItemUnlockableArray[static_cast<std::size_t>(row)] = available;
    }
    // The slot the menu acts on. It starts at 0, so hooks that run before any selection work on
    // the first lamp.
    int pressedLampNum = 0;
    // The light a delayed close flickers on.
    engine::Ref<engine::Object> lampLightNumForBlink;

    // "LampLvl_" + slot + district.
    static const engine::PrefKey& LampKey(int slot);

    void OnFixedStep() override;
    void Init();

    int GetCurLampLvl(int LAMP_GO_NUM);
    void SetNewLampLvl(int LAMP_GO_NUM, int NEW_LAMP_LVL);
    static int GetProgressLampLvl(int LAMP_LVL);
    int GetLampIntType(int LAMP_GO_NUM);
    float GetLampGrowSpeed(int LAMP_GO_NUM, int LAMP_LVL);
    // Heat of the working lamps whose objects are on.
    int totalLampsHeat();
    int GetHeatFromLampGONum(int LAMP_GO_NUM);
    int GetHeatFromLampLvl(int LAMP_LVL);

    void SetLampImage(int LAMP_GO_NUM, int LAMP_TYPE);
    void SetEmptyLampImage(int LAMP_GO_NUM);
    void ActivateLampImage(int LAMP_GO_NUM, bool activate);
    void SetLightSprite(int LAMP_GO_NUM);
    void SetOnLampLight(int LAMP_GO_NUM);
    void SetOffLampLight(int LAMP_GO_NUM);
    void StartLightBlinkSetOn();
    // The forms without an argument serve the pressed lamp and share the slot checks of the
    // others.
    engine::Object* GetCurBrokenLampImage() { return GetCurBrokenLampImage(pressedLampNum); }
    engine::Object* GetCurBrokenLampImage(int LAMP_GO_NUM);
    engine::Object* GetCurLampGO() { return GetCurLampGO(pressedLampNum); }
    engine::Object* GetCurLampGO(int LAMP_GO_NUM);

    void UnlockLampFromSkipTutorBtn();
    void UnlockLampForOldUsers(int LAMP_LVL, int lampNum);
    int GetUnlockLampPriceByName(std::string lampName) { return GetUnlockPriceByName(std::move(lampName)); }
    void CloseLampMenu(float delay) { CloseKindMenu(delay); }

    // Tiered-equipment answers.
    const tiered::KindTraits& Kind() const override { return tiered::LampKind(); }
    EquipmentMenuView* View() const override;
    int Level() override { return GetCurLampLvl(pressedLampNum); }
    // Goes through SetNewLampLvl, so a write with an invalid selection is dropped.
    void WriteLevel(int level) override { SetNewLampLvl(pressedLampNum, level); }
    bool Broken() override;
    void SetBroken(bool broken) override;
    int RowOf(int level) const override;
    int LeavesOf(int level) const override { return GetProgressLampLvl(level); }
    // Lamp rows and models share one numbering, so nothing is converted.
    int ViewModelOfRow(int row) const override { return row; }
    void SelectItem(engine::Object* item) override;
    void SetParmsLblsToStartVals() override;
    void FillInstalledFigures(int row) override;
    void FillUpgradeFigures(int level, bool afterUpgrade) override;
    // Stops at 29: level 5 gives 6, 28 gives 29, and 29 stays 29.
    int UpgradedLevel(int level) const override { return level >= 28 ? 29 : level + 1; }
    void AfterUnlock(int row) override;
    void AfterToolUpgrade() override;
    void AfterRepair() override;
    void AfterDelayedClose() override;
    void PlayOpenSound() override;
    void MarkRepaired() override;
    engine::Object* CurBrokenImage() override { return GetCurBrokenLampImage(); }
    int ItemDraw(int num) override;
    int ItemDrawStep(int num) override;
    int ItemNum() const override { return pressedLampNum; }

    static void Register();

private:
    void LightUp(int slot);
    engine::Routine LightBlink(engine::Ref<engine::Object> light, bool setOn);
    // The latest flicker started for each slot, kept so that a new one can stop it first.
    std::array<engine::RoutineId, 5> blinks_{};
};
