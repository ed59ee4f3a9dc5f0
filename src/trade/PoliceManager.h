#pragma once
// The licence counter by the room's top bar: the licence count, the licence icon while
// licences are held and the police icon while the count is below 0.
#include "platform/core/object.h"

namespace engine {
class UILabel;
}

class PoliceManager : public engine::Behaviour {
    KV_CLASS(PoliceManager)
public:
    engine::Ref<engine::Object> Police;
    engine::Ref<engine::Object> License;
    engine::Ref<engine::UILabel> licenseText;
    float updateDelay = 0.5f;
    // Fixed time of the next refresh.
    float nextUpdateTime = 0;

    void OnFixedStep() override;

    static void Register();
};
