/*
 * Plugs the pumps into the shared tiered-equipment flows: the base class asks, and the overrides
 * answer with pump data. The slot comes from pressedPompNum, which Level, WriteLevel, the short
 * GetCurPompGO and ItemNum read, so it has to name the right slot before a flow starts. Levels are
 * read and written through GetCurPompLvl and SetNewPompLvl, while RowOf and LeavesOf convert a
 * level handed to them and use no state of this object.
 */
#pragma once
// The room's five water pumps, one per pot slot, and the pump menu they share (the
// tiered-equipment flows with the pump's capacity figures and pictures).
#include <array>
#include <string>
#include <vector>

#include "growroom/TieredEquipmentManager.h"
#include "platform/save/prefs.h"

class PompsMenuItemsElmnts;

class WaterPompsManager : public TieredEquipmentManager {
    KV_SUBCLASS(WaterPompsManager, TieredEquipmentManager)
public:
    static constexpr bool kHasOverloadLock = true;

    engine::Ref<PompsMenuItemsElmnts> pompsMenuItemsElmnts;
    // The pump objects "PompePots1".."PompePots5" (children of their pots) and their images.
    std::array<engine::Ref<engine::Object>, 5> pompsGOArr;
    std::array<engine::Ref<engine::Object>, 5> pompsSpritesGOArr;
    std::array<bool, 5> needRepairArr{};
    // Indexed by menu row, not by slot: the first two rows start as available, and
    // NoteRowAvailable overwrites one entry at a time.
    std::array<bool, 5> scrollItemUnlockableArray{true, true, false, false, false};
    // Counts from 0 while the pump keys and object names count from 1, so slot 0 goes with
    // "PompePots1".
    int pressedPompNum = 0;
    // Extra parts of each slot's pump picture.
    std::vector<engine::Ref<engine::Object>> pomp0AdditEltsArr, pomp1AdditEltsArr, pomp2AdditEltsArr,
        pomp3AdditEltsArr, pomp4AdditEltsArr;
    // Holds its vectors by value, so a later change to one of the five vectors above does not show
    // up here.
    std::vector<std::vector<engine::Ref<engine::Object>>> pompsAdditEltsArrList;
    // Where the pot's green and red lights stand for each pump model.
    std::array<engine::Vec2, 5> greenLampsPosesArr{};
    std::array<engine::Vec2, 5> redLampsPosesArr{};

    // "PompePots" + (slot + 1) + district.
    static const engine::PrefKey& PompKey(int slot);

    void OnStart() override;
    void OnFixedStep() override;
    void Init();
    void SetStartPompParams();

    int GetCurPompLvl(int POMP_GO_NUM);
    void SetNewPompLvl(int POMP_GO_NUM, int NEW_POMP_LVL);
    static int GetProgressPompLvl(int POMP_LVL);
    int GetPompIntType(int POMP_GO_NUM);
    // Takes a level where GetCurPompLvl and GetPompIntType take a slot; both are plain ints, so
    // the compiler does not catch a mix-up.
    int GetPompCapacity(int CUR_POMP_LVL);
    void SetPompImage(int POMP_GO_NUM, int POMP_TYPE);
    void CloseAllPompsAddElmnts(int POMP_GO_NUM);
    void StopPomp(int POMP_GO_NUM);
    void StartPomp(int POMP_GO_NUM);
    engine::Object* GetCurPompGO() { return GetCurPompGO(pressedPompNum); }
    engine::Object* GetCurPompGO(int POMP_GO_NUM);
    engine::Object* GetCurBrokenPompImage();
    engine::Object* BrokenImageOf(int POMP_GO_NUM);
    void UnlockPompForOldUsersBtn(int pompNum, int pompType);
    int GetUnlockPompPriceByName(std::string pompName) { return GetUnlockPriceByName(std::move(pompName)); }

    // Tiered-equipment answers.
    const tiered::KindTraits& Kind() const override { return tiered::PompKind(); }
    EquipmentMenuView* View() const override;
    int Level() override { return GetCurPompLvl(pressedPompNum); }
    void WriteLevel(int level) override { SetNewPompLvl(pressedPompNum, level); }
    bool Broken() override;
    void SetBroken(bool broken) override;
    int RowOf(int level) const override { return tiered::Decode0(level).model; }
    int LeavesOf(int level) const override { return GetProgressPompLvl(level); }
    int ViewModelOfRow(int row) const override { return row; }
    void NoteRowAvailable(int row, bool available) override {
        // The array's operator[] checks no bounds, so row must be 0 to 4.
        scrollItemUnlockableArray[static_cast<std::size_t>(row)] = available;
    }
    void SelectItem(engine::Object* item) override;
    void SetParmsLblsToStartVals() override;
    void FillInstalledFigures(int row) override;
    void FillUpgradeFigures(int level, bool afterUpgrade) override;
    // Climbs by one and stops at 29: 27 gives 28, 28 gives 29, and 29 stays 29.
    int UpgradedLevel(int level) const override { return level >= 28 ? 29 : level + 1; }
    void AfterUnlock(int row) override;
    void MarkRepaired() override;
    void PlayOpenSound() override;
    engine::Object* CurBrokenImage() override { return GetCurBrokenPompImage(); }
    int ItemDraw(int num) override;
    int ItemDrawStep(int num) override;
    int ItemNum() const override { return pressedPompNum; }

    static void Register();
};
