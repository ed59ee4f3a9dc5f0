#pragma once
// The room's ventilation and smell. This form holds the ventilation's broken flag, the
// room's smell excess and the ventilation model of the stored level.
#include <string>

#include "platform/core/object.h"

class InfoClickManager;

class SmellManager : public engine::Behaviour {
    KV_CLASS(SmellManager)
public:
    engine::Ref<InfoClickManager> infoClickManager;
    bool needRepair = false;
    // The room's smell minus the ventilation's capacity.
    int deltaSmell = 0;

    // The stored ventilation level ("VentilationLvl" + district); a missing key is written 0.
    int GetCurVentLvl();
    // The ventilation model of the stored level: 0 for none, 1 to 5 for levels 1 to 30.
    int GetVentIntType();
    // The model of a ventilation level: 0 at or below 0 and above 30.
    static int VentModelOfLevel(int level);

    static void Register();

private:
    // The level key of the scene's district, built on first use.
    std::string levelKey_;
};
