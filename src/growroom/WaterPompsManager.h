#pragma once
// The room's five water pumps, one per pot slot, and the pump menu they share.
#include <array>
#include <string>

#include "platform/core/object.h"

class InfoClickManager;

class WaterPompsManager : public engine::Behaviour {
    KV_CLASS(WaterPompsManager)
public:
    engine::Ref<InfoClickManager> infoClickManager;
    // The pump objects "PompePots1".."PompePots5", each a child of its pot.
    std::array<engine::Ref<engine::Object>, 5> pompsGOArr;
    // Slot broken.
    std::array<bool, 5> needRepairArr{};

    // Level key of pump slot n (0..4): "PompePots" + (n + 1) + district.
    static std::string PompKey(int slot);
    // The slot's level; a missing key is written as 0.
    int GetCurPompLvl(int POMP_GO_NUM);
    static int GetProgressPompLvl(int POMP_LVL);
    int GetPompIntType(int POMP_GO_NUM);
    // Shows the broken image of the slot's pump.
    void StopPomp(int POMP_GO_NUM);

    static void Register();
};
