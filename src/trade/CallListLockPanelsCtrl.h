#pragma once
// The covers over the call list's places 4-6 and 7-9 and their buy buttons: block 2 for
// 3000 cash from level 5, block 3 for 5000 cash from level 10 once block 2 is bought.
#include "platform/core/object.h"
#include "platform/core/watched.h"

namespace engine {
class UIButton;
}

class CallListLockPanelsCtrl : public engine::Behaviour {
    KV_CLASS(CallListLockPanelsCtrl)
public:
    int unlockCallListBlock2Price = 3000;
    int unlockCallListBlock3Price = 5000;
    engine::Ref<engine::Object> lockPanel_2, lockPanel_3;
    engine::Ref<engine::UIButton> unlockPanel2Btn, unlockPanel3Btn;
    // Watched, as is all else the step reads, so it rests between changes.
    static inline engine::Watched<bool> callListBlock2IsUnlocked = false;
    static inline engine::Watched<bool> callListBlock3IsUnlocked = false;
    bool unlockPanel2BtnIsActive = false;
    bool unlockPanel3BtnIsActive = false;

    void OnStart() override;
    void OnFixedStep() override;
    void Unlock2ndCallListBlock();
    void Unlock3ndCallListBlock();

    static void Register();

private:
    void ReadFlags();
    // What the step reads from the store (the two unlock flags, cash and level), read again
    // only when the store's change serial has moved.
    unsigned long long readSerial_ = 0;
    bool storeBlock2_ = false, storeBlock3_ = false;
    int storeCash_ = 0, storeLevel_ = 0;
};
