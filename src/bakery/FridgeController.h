#pragma once
// The bakery's fridge: its constant power draw, counted by the switchboard. Its door and
// the stock it shows grow on this component.
#include "platform/core/object.h"

class FridgeController : public engine::Behaviour {
    KV_CLASS(FridgeController)
public:
    static inline int energyExp = 10;

    static void Register();
};
