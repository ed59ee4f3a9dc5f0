#pragma once
// An equalizer display: five bars that cycle five fixed patterns, one change every delay
// seconds of fixed time, whether or not music plays.
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace engine {
class SpriteRenderer;
}

class EqualizerCtrl : public engine::Behaviour {
    KV_CLASS(EqualizerCtrl)
public:
    static void Register();

    std::vector<engine::Ref<engine::SpriteRenderer>> eqSpriteRenderers;
    std::vector<std::string> eqSprites;
    // Pattern k gives, for each bar, the index of its picture in eqSprites.
    std::vector<std::vector<int>> eqStates;
    float delay = 0.2f;
    float nextCalc = 0;
    int eqStateNum = 0;

    void OnStart() override;
    void OnFixedStep() override;
};
