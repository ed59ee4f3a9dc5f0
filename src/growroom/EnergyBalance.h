#pragma once
// The level readers of the room's conditioner and ventilation, as the energy balance reads
// them: each reads its district key and writes 0 ("none") when the key is missing.
#include <string>

#include "platform/save/prefs.h"

namespace energy {

// "ConditionerLvl" + district and "VentilationLvl" + district.
const engine::PrefKey& CondKey();
const engine::PrefKey& VentKey();

int GetCurCondLvl();
// Leaves of a conditioner level: (L - 1) mod 6 for 1..30, else 0.
int GetProgressCondLvl(int COND_LVL);
// Model 0 (none) or 1..5; above 30 counts as model 5.
int GetCondIntType();

int GetCurVentLvl();
int GetProgressVentLvl(int VENT_LVL);
// Model 0 (none) or 1..5; above 30 counts as none.
int GetVentIntType();

}  // namespace energy
