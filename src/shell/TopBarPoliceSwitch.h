#pragma once
// The police-interest bar of the grow-room top bar belongs to normal play: it shows once the
// guided tutorial is over ("TutorComplete" present).
#include "platform/core/handle.h"
#include "platform/core/object.h"

class TopBarPoliceSwitch : public engine::Behaviour {
    KV_CLASS(TopBarPoliceSwitch)
public:
    static void Register();
    engine::Ref<engine::Object> Police;
    void OnFixedStep() override;

private:
    // "TutorComplete" present, as the store held it at change serial storeSerial_.
    unsigned long long storeSerial_ = 0;
    bool tutorComplete_ = false;
};
