#pragma once
// The room temperature. This form holds the temperature level the water drain reads; it
// stays 0 until the room's heat and cooling are counted.
#include "platform/core/object.h"

class InfoClickManager;

class TemperatureManager : public engine::Behaviour {
    KV_CLASS(TemperatureManager)
public:
    engine::Ref<InfoClickManager> infoClickManager;
    int totalTemperatureLvl = 0;

    static void Register();
};
