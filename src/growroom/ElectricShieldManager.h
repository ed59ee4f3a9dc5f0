#pragma once
// The room's electric shield: its capacity is the power the room's equipment may draw.
#include <array>
#include <string>

#include "platform/core/object.h"

class InfoClickManager;

class ElectricShieldManager : public engine::Behaviour {
    KV_CLASS(ElectricShieldManager)
public:
    engine::Ref<InfoClickManager> infoClickManager;
    // The shield is broken.
    bool needRepair = false;

    // "ElShieldLvl" + district.
    static std::string ElShieldKey();
    // The stored level; a missing key is written as 0.
    int GetCurElShieldLvl();
    // The model of the stored level (0 with no key, level 0 counts as model 1).
    int GetElShieldIntType();
    static int GetProgressElShieldLvl(int elShieldLv);
    // The capacity at a level; 0 while broken or with no model stored.
    int GetMaxElectricLvl(int EL_SHIELD_LVL);
    void StopElShields();

    static void Register();
};
