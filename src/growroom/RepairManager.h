#pragma once
// The room's wear timers (seconds each item has worked; 1000 marks a broken item). This
// part keeps the timers and writes them to their keys; the wear step, the breakdown rolls
// and the go-to-broken button belong to the grow room's own repair code.
#include <vector>

#include "platform/core/object.h"

class RepairManager : public engine::Behaviour {
    KV_CLASS(RepairManager)
public:
    float shield_work = 0;
    float con_work = 0;
    float vent_work = 0;
    float pot1_work = 0;
    float pot2_work = 0;
    float pot3_work = 0;
    float pot4_work = 0;
    float pot5_work = 0;
    // One entry per slot 0 to 4; the scene gives each list its five entries.
    std::vector<float> lamp_work;
    std::vector<float> pomp_work;

    // Reads the saved timers, so that a save before any wear keeps what was stored.
    void OnStart() override;
    void OnAppQuit() override { Save(); }

    // Writes every timer to its key: shield, conditioner, ventilation, the lamps and the
    // pumps in slot order, pots 1 to 5.
    void Save();

    static void Register();
};
