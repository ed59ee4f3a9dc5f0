#pragma once
// The room's five lamp slots above the pots.
#include <array>

#include "platform/core/object.h"

class InfoClickManager;

class LampsManager : public engine::Behaviour {
    KV_CLASS(LampsManager)
public:
    // The lamp objects "Lamp0".."Lamp4" and their light objects.
    std::array<engine::Ref<engine::Object>, 5> lampsGOArr;
    std::array<engine::Ref<engine::Object>, 5> lightsGOArr;
    engine::Ref<InfoClickManager> infoClickManager;

    // Level key of lamp slot n in the current district ("LampLvl_" + n + district).
    static std::string LampKey(int slot);
    // The room sprite of a lamp level: 1000 is an empty slot.
    static std::string LampSpriteByLvl(int level);
    // Installs the first lamp model at level 0 in slot 0 for free and lights it.
    void UnlockLampFromSkipTutorBtn();
};
