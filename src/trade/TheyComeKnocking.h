#pragma once
// The knock timer of a grow room: once no tutorial runs and nobody is at the door, it waits
// 8 to 20 seconds and raises the knock.
#include "platform/core/object.h"

class TheyComeKnocking : public engine::Behaviour {
    KV_CLASS(TheyComeKnocking)
public:
    // A knock wait is running (0 or 1).
    int Started = 0;

    void OnFrame() override;
    // The timed step: after `wait` seconds the knock is raised.
    void CustomerCome(float wait);
    // Raises the knock at once.
    void DoorKnock();

    static void Register();
};
