#pragma once
// The room's air conditioner. This form holds its broken flag, which the breakdown handler
// sets and the repair clears.
#include "platform/core/object.h"

class InfoClickManager;

class ConditionerManager : public engine::Behaviour {
    KV_CLASS(ConditionerManager)
public:
    engine::Ref<InfoClickManager> infoClickManager;
    bool needRepair = false;

    static void Register();
};
