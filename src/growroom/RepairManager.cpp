#include "growroom/RepairManager.h"

#include <string>

#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "shell/Globals.h"

using engine::Prefs;

namespace {
std::string SlotKey(const char* base, int slot) {
    return base + std::to_string(slot) + "_work" + Globals::D();
}
std::string PotKey(int n) {
    return "ItemPot" + std::to_string(n) + Globals::D();
}
}  // namespace

void RepairManager::OnStart() {
    shield_work = Prefs::GetFloat(Globals::DKey("shield_work"), 0);
    con_work = Prefs::GetFloat(Globals::DKey("con_work"), 0);
    vent_work = Prefs::GetFloat(Globals::DKey("vent_work"), 0);
    for (std::size_t i = 0; i < lamp_work.size(); ++i)
        lamp_work[i] = Prefs::GetFloat(SlotKey("lamp", static_cast<int>(i)), 0);
    for (std::size_t i = 0; i < pomp_work.size(); ++i)
        pomp_work[i] = Prefs::GetFloat(SlotKey("pomp", static_cast<int>(i)), 0);
    float* pots[] = {&pot1_work, &pot2_work, &pot3_work, &pot4_work, &pot5_work};
    for (int n = 1; n <= 5; ++n) *pots[n - 1] = Prefs::GetFloat(PotKey(n), 0);
}

void RepairManager::Save() {
    Prefs::SetFloat(Globals::DKey("shield_work"), shield_work);
    Prefs::SetFloat(Globals::DKey("con_work"), con_work);
    Prefs::SetFloat(Globals::DKey("vent_work"), vent_work);
    for (std::size_t i = 0; i < lamp_work.size(); ++i)
        Prefs::SetFloat(SlotKey("lamp", static_cast<int>(i)), lamp_work[i]);
    for (std::size_t i = 0; i < pomp_work.size(); ++i)
        Prefs::SetFloat(SlotKey("pomp", static_cast<int>(i)), pomp_work[i]);
    const float pots[] = {pot1_work, pot2_work, pot3_work, pot4_work, pot5_work};
    for (int n = 1; n <= 5; ++n) Prefs::SetFloat(PotKey(n), pots[n - 1]);
}

void RepairManager::Register() {
    engine::Bindings::Method<&RepairManager::Save>("Save");
}
