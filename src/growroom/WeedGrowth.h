#pragma once
// An older behaviour of the room's plants, kept without members.
#include "platform/core/object.h"

class WeedGrowth : public engine::Behaviour {
    KV_CLASS(WeedGrowth)
public:
    // Nothing of it is named to scripts.
    static void Register();
};
