/*
 * With the tutorial done and no knock pending, draws a wait of 8 to 20 seconds and then sets
 * DoorKnocking, while Started keeps a second wait from being drawn meanwhile.
 */
#include "trade/TheyComeKnocking.h"

#include "platform/core/bindings.h"
#include "platform/core/random.h"
#include "shell/Globals.h"

void TheyComeKnocking::OnFrame() {
    if (Globals::TutorialStage != 100 || Started != 0 || Globals::DoorKnocking != 0) {
        Rest();  // the globals changing or its own call wakes it
        return;
    }
    const float wait = engine::Random::Range(8.0f, 20.0f);
    Started = 1;
    CustomerCome(wait);
}

void TheyComeKnocking::CustomerCome(float wait) {
    CallLater("CustomerCome", wait, [this] {
        Globals::DoorKnocking = 1;
        // From here DoorKnocking holds off the next wait, until it is 0 again.
        Started = 0;
    });
}

void TheyComeKnocking::DoorKnock() {
    Globals::DoorKnocking = 1;
}

void TheyComeKnocking::Register() {
    using C = TheyComeKnocking;
    engine::Bindings::Field<&C::Started>("Started");
    engine::Bindings::Method<&C::CustomerCome>("CustomerCome");
    engine::Bindings::Method<&C::DoorKnock>("DoorKnock");
}
