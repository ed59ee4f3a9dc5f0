#pragma once
// The room's air conditioner: its stored level ("ConditionerLvl" + district, 0 for none,
// 1 to 30 installed), the model and leaves of that level, the cooling it gives, its six
// room images (index 0 for no conditioner) with their broken images and fans, and its menu
// (the tiered-equipment flows with the cooling figures).
#include <array>
#include <string>

#include "growroom/TieredEquipmentManager.h"

class CondMenuItemsElmnts;

class ConditionerManager : public TieredEquipmentManager {
    KV_SUBCLASS(ConditionerManager, TieredEquipmentManager)
public:
    static constexpr bool kHasOverloadLock = true;

    bool needRepair = false;
    // "Conditioner0" to "Conditioner5".
    std::array<engine::Ref<engine::Object>, 6> conditionerGOArr;
    engine::Ref<CondMenuItemsElmnts> condMenuItemsElmnts;
    // The tapped room image's name.
    std::string pressedCondName;
    // Row availability by model; entry 0 stands for no model.
    std::array<bool, 6> scrollItemUnlockableArray{true, false, false, false, false, false};
    // Layout heights of the menu as laid out; only centerMenuTextsYpos is used.
    float topMenuCondNameYpos = 42.1f;
    float topMenuTextsYpos = 7.6f;
    float topMenuIconsYpos = 6.4f;
    float centerMenuCondNameYpos = 8.2f;
    float centerMenuIconsYpos = -4.9f;

    void OnStart() override;
    // Fills the unlock prices and stops the fan of a broken conditioner, once per scene.
    void Init();

    // The cooling at the stored level: 0 without a model or while broken.
    int CoolLvl() { return GetCoolLvl(GetCurCondLvl()); }
    // The cooling with the leaves of COND_LVL and the model of the stored level.
    int GetCoolLvl(int COND_LVL);
    // The stored level; a missing key is written 0.
    int GetCurCondLvl();
    // The model of the stored level: 0 for none, 1 to 5.
    int GetCondIntType();
    // (L - 1) mod 6 for L in 1..30, else 0.
    int GetProgressCondLvl(int condLv);
    // Writes the level, at most 30.
    void SetConditionerLvl(int newLvlNum);

    // The room image of the current model and its broken image (null when missing).
    engine::Object* GetCurCondGO();
    engine::Object* GetCurBrokenCondImage();
    // Shows the current image's broken image and stops its fan; the restart hides it and
    // starts the fan.
    void StopConditioners();
    void StartConditioners();
    void HideAllConditioners();
    // Hides all six images, then shows the model's (0 for none).
    void SetConditionerImage(int COND_TYPE);
    int GetUnlockCondPriceByName(std::string condName) { return GetUnlockPriceByName(std::move(condName)); }

    // The cooling of a model at a number of leaves (0 for no model).
    static int CoolingOf(int model, int leaves);

    // Tiered-equipment answers.
    const tiered::KindTraits& Kind() const override { return tiered::CondKind(); }
    EquipmentMenuView* View() const override;
    int Level() override { return GetCurCondLvl(); }
    void WriteLevel(int level) override { SetConditionerLvl(level); }
    bool Broken() override { return needRepair; }
    void SetBroken(bool broken) override { needRepair = broken; }
    int RowOf(int level) const override { return tiered::Decode1(level, true).model - 1; }
    int LeavesOf(int level) const override { return tiered::Decode1(level, true).leaves; }
    int ViewModelOfRow(int row) const override { return row + 1; }
    void NoteRowAvailable(int row, bool available) override;
    void SelectItem(engine::Object* item) override;
    std::array<engine::Ref<engine::Object>, 5>* FigureTexts() const override;
    std::array<engine::Ref<engine::Object>, 5>* FigureIcons() const override;
    void AfterUnlock(int row) override;
    void AfterRepair() override { StartConditioners(); }
    void MarkRepaired() override;
    void PlayOpenSound() override;
    engine::Object* CurBrokenImage() override { return GetCurBrokenCondImage(); }
    int ItemDraw(int num) override;
    int ItemDrawStep(int num) override;

    static void Register();

private:
    void SetFan(bool on);
};
