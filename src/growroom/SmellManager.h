#pragma once
// The room's ventilation and smell. This form holds the ventilation's broken flag, the
// room's smell excess and the ventilation model of the stored level.
#include <array>
#include <string>

#include "platform/core/object.h"

class InfoClickManager;
class PotInfo;
class TutorialController;
namespace engine {
class UISprite;
}

class SmellManager : public engine::Behaviour {
    KV_CLASS(SmellManager)
public:
    engine::Ref<InfoClickManager> infoClickManager;
    bool needRepair = false;
    // The room's smell minus the ventilation's capacity.
    int deltaSmell = 0;
    // The room's smell from the last check.
    int smellLvl = 0;
    // Per pot slot: the plant object (its smell counts while shown) and the smoke over it.
    std::array<engine::Ref<engine::Object>, 5> plantsGO;
    std::array<engine::Ref<engine::Object>, 5> plantsSmellSmokeGO;
    engine::Ref<TutorialController> tutorialController;
    // The gauge: a filled sprite whose alpha tween blinks it.
    engine::Ref<engine::UISprite> smellScaleSpr;
    engine::Color orangeColor{1, 0.55f, 0, 1};
    float delay = 1.1f;
    float nextCalcTime = 0;

    void OnFixedStep() override;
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
    // Whether the next knock brings the police, from the excess of the last check: never
    // below 3 (no draw), always at 3, for a draw of 70 or more of 1..100 at 4, of 50 or
    // more from 5 on.
    bool GetCopsAppearanceAbility();
    // The model of a ventilation level: 0 at or below 0 and above 30.
    static int VentModelOfLevel(int level);

    static void Register();

private:
    bool checked_ = false;
    // The level key of the scene's district, built on first use.
    std::string levelKey_;
};
