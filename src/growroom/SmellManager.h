#pragma once
// The room's ventilation and smell. The smell model: every planted pot gives off smell by
// its strain and the boosts it carries, the ventilation takes up smell to its capacity, and
// the excess drives the gauge, the smoke over the pots, a one-time tip and the police chance.
// The ventilation is a tiered-equipment kind ("VentilationLvl" + district, 0 for none, 1 to
// 30 installed, above 30 none) with six room images by model and their fans.
#include <array>
#include <string>
#include <vector>

#include "growroom/TieredEquipmentManager.h"

class PotInfo;
class TutorialController;
class VentMenuItemsElmnts;
namespace engine {
class UISprite;
}

class SmellManager : public TieredEquipmentManager {
    KV_SUBCLASS(SmellManager, TieredEquipmentManager)
public:
    static constexpr bool kHasOverloadLock = true;

    bool needRepair = false;
    // The room's smell minus the ventilation's capacity.
    int deltaSmell = 0;
    // The room's smell from the last check.
    int smellLvl = 0;
    // Per pot slot: the plant object (its smell counts while shown) and the smoke over it.
    std::array<engine::Ref<engine::Object>, 5> plantsGO;
    std::array<engine::Ref<engine::Object>, 5> plantsSmellSmokeGO;
    engine::Ref<TutorialController> tutorialController;
    // The six room images by model, "Ventilator0".."Ventilator5", and the room's fans.
    std::array<engine::Ref<engine::Object>, 6> ventilationGO;
    std::vector<engine::Ref<engine::Object>> ventilatorsGO;
    engine::Ref<VentMenuItemsElmnts> ventMenuItemsElmnts;
    // Row availability by model; entry 0 stands for no model.
    std::array<bool, 6> scrollItemUnlockableArray{true, false, false, false, false, false};
    // The gauge: a filled sprite whose alpha tween blinks it.
    engine::Ref<engine::UISprite> smellScaleSpr;
    engine::Color orangeColor{1, 0.55f, 0, 1};
    // Layout heights of the menu as laid out; only centerMenuTextsYpos is used.
    float topMenuVentNameYpos = 42.1f;
    float topMenuTextsYpos = 7.6f;
    float topMenuIconsYpos = 6.4f;
    float centerMenuVentNameYpos = 8.2f;
    float centerMenuIconsYpos = -4.9f;
    float delay = 1.1f;
    float nextCalcTime = 0;
    // The level read at scene start.
    int ventLvl = 0;

    void OnStart() override;
    void OnFixedStep() override;
    // Once per scene, after the first check: the unlock prices, and a broken ventilation's
    // fans stopped.
    void Init();
    // The scene-start step: the stored level and its room image.
    void SetStartVentParams();
    // Counts the room's smell against the ventilation's capacity and shows the smoke.
    void CheckSmellLvl();
    // The smell of one pot: its strain's base, plus the common and strain fertiliser smells
    // while their boost icons show; 0 for no known strain.
    int GetSmellFromWeedType(PotInfo* curPotInfo);
    // The capacity with the leaves of _ventLvl and the model of the stored level.
    int GetMaxAvailableSmell(int _ventLvl);
    void AddSmell(int smellNum);
    // Not below 0.
    void DecrSmell(int smellNum);

    // The stored ventilation level ("VentilationLvl" + district); a missing key is written 0.
    int GetCurVentLvl();
    // The ventilation model of the stored level: 0 for none, 1 to 5 for levels 1 to 30.
    int GetVentIntType();
    // (L - 1) mod 6 for L in 1..30, else 0.
    static int GetProgressVentLvl(int ventLv);
    // Writes the level as given (no cap).
    void SetNewVentLvl(int NEW_VENT_LVL);
    // One level up, at most 30.
    void AddVentilationLvl();
    // Whether the next knock brings the police, from the excess of the last check: never
    // below 3 (no draw), always at 3, for a draw of 70 or more of 1..100 at 4, of 50 or
    // more from 5 on.
    bool GetCopsAppearanceAbility();
    // The model of a ventilation level: 0 at or below 0 and above 30.
    static int VentModelOfLevel(int level);

    // The room image of the current model and its broken image (null when missing).
    engine::Object* GetCurVentGO();
    engine::Object* GetCurBrokenVentImage();
    // Stop or start the rotation of every shown fan.
    void StopVentilators();
    void StartVentilators();
    void HideAllVentilators();
    // Hides the six images, then shows the one of the level's model; none outside 0..30.
    void SetVentilationImage(int VENT_LVL);
    int GetUnlockVentPriceByName(std::string ventName) { return GetUnlockPriceByName(std::move(ventName)); }

    // Tiered-equipment answers.
    const tiered::KindTraits& Kind() const override { return tiered::VentKind(); }
    EquipmentMenuView* View() const override;
    int Level() override { return GetCurVentLvl(); }
    void WriteLevel(int level) override { SetNewVentLvl(level); }
    bool Broken() override { return needRepair; }
    void SetBroken(bool broken) override { needRepair = broken; }
    int RowOf(int level) const override { return VentModelOfLevel(level) - 1; }
    int LeavesOf(int level) const override { return GetProgressVentLvl(level); }
    int ViewModelOfRow(int row) const override { return row + 1; }
    void NoteRowAvailable(int row, bool available) override;
    std::array<engine::Ref<engine::Object>, 5>* FigureTexts() const override;
    std::array<engine::Ref<engine::Object>, 5>* FigureIcons() const override;
    void AfterUnlock(int row) override;
    void AfterRepair() override { StartVentilators(); }
    void MarkRepaired() override;
    void PlayOpenSound() override;
    engine::Object* CurBrokenImage() override { return GetCurBrokenVentImage(); }
    int ItemDraw(int num) override;
    int ItemDrawStep(int num) override;

    static void Register();

private:
    void SetFans(bool on);
    bool checked_ = false;
    // The level key of the scene's district, built on first use.
    std::string levelKey_;
};
