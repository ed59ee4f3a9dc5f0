#pragma once
// The older hand-pointer overlay of the grow room. Other components raise
// guideStageChange to make it refresh its pointer and text for the current stage.
#include "platform/core/object.h"

class TutorialManager : public engine::Behaviour {
    KV_CLASS(TutorialManager)
public:
    static inline bool guideStageChange = false;
    static void Register();
};
