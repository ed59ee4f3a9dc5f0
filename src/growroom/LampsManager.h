#pragma once
// The room's five lamp slots above the pots: their levels, room pictures and lights, and
// the lamp menu.
#include <array>
#include <string>

#include "platform/core/object.h"

class InfoClickManager;

class LampsManager : public engine::Behaviour {
    KV_CLASS(LampsManager)
public:
    engine::Ref<InfoClickManager> infoClickManager;
    // The lamp objects "Lamp0".."Lamp4" and their light objects.
    std::array<engine::Ref<engine::Object>, 5> lampsGOArr;
    std::array<engine::Ref<engine::Object>, 5> lightsGOArr;
    // Slot broken.
    std::array<bool, 5> needRepairArr{};

    // Level key of lamp slot n in the current district ("LampLvl_" + n + district).
    static std::string LampKey(int slot);
    // The room sprite of a lamp level: 1000 is an empty slot.
    static std::string LampSpriteByLvl(int level);

    // The slot's level; a missing key is written as 1000 (no lamp) and read so.
    int GetCurLampLvl(int LAMP_GO_NUM);
    // The grow-speed bonus in per cent: the model of the slot's level, the leaves of LAMP_LVL.
    float GetLampGrowSpeed(int LAMP_GO_NUM, int LAMP_LVL);
    // Leaves of a level: level mod 6 for 0..29, else 0.
    static int GetProgressLampLvl(int LAMP_LVL);
    // Model of the slot's level: 0..4, 0 for any level outside 0..29.
    int GetLampIntType(int LAMP_GO_NUM);

    // Installs the first lamp model at level 0 in slot 0 for free and lights it.
    void UnlockLampFromSkipTutorBtn();

    static void Register();
};
