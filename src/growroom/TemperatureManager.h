#pragma once
// The room temperature: the heat of the working lamps minus the conditioner's cooling
// minus 4, counted at the first fixed step of the scene and then every `delay` seconds. It
// colours and fills the temperature gauge, asks once for the high-temperature tip, and
// sets how fast the pots' water drains.
#include "platform/core/math.h"
#include "platform/core/object.h"

class InfoClickManager;
class TutorialController;
namespace engine {
class UISprite;
}

class TemperatureManager : public engine::Behaviour {
    KV_CLASS(TemperatureManager)
public:
    engine::Ref<InfoClickManager> infoClickManager;
    engine::Ref<TutorialController> tutorialController;
    int totalTemperatureLvl = 0;
    // The gauge: a filled sprite whose alpha tween blinks it.
    engine::Ref<engine::UISprite> temperatureScaleSpr;
    engine::Color greenColor{0, 1, 0, 1};
    engine::Color yellowColor{1, 235.0f / 255, 4.0f / 255, 1};
    engine::Color redColor{1, 0, 0, 1};
    engine::Color orangeColor{1, 0.55f, 0, 1};
    float delay = 1.25f;
    float nextCalcTime = 0;

    void OnFixedStep() override;
    void CheckTemperatureLvl();

    static void Register();

private:
    bool checked_ = false;
};
