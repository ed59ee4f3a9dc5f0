#pragma once
// A notice that fades in every time it is shown.
#include "platform/core/object.h"

namespace engine {
class TweenAlpha;
}

class FreeBoostObject : public engine::Behaviour {
    KV_CLASS(FreeBoostObject)
public:
    engine::Ref<engine::TweenAlpha> myTA;

    void OnEnable() override;

    static void Register();
};
