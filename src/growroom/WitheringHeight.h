#pragma once
// A pot's withering bar. Only the tutorial shows it: at stages 11 and 12 it starts at 0.7
// and drains to 0.2; no rule of play raises the pot's "isWithering" key, so no plant dies.
#include <string>

#include "platform/core/object.h"
#include "platform/save/prefs.h"

class PotInfo;

class WitheringHeight : public engine::Behaviour {
    KV_CLASS(WitheringHeight)
public:
    // The bar: its vertical scale is the withering level.
    engine::Ref<engine::Object> WitheringLevel;
    int Withering = 0;
    float ShowMeWithering = 0;
    engine::Ref<engine::Object> ThePot;
    // The tutorial demonstration has started.
    bool isTutorial = false;
    float withering = 0;

    void OnStart() override;
    void OnFrame() override;
    void OnAppQuit() override;

    // The named repeating call that drains the bar.
    void DrainDown();
    // The tutorial demonstration: the bar at 0.7, draining, for 3 s.
    engine::Routine Tutorial();

    static void Register();

private:
    PotInfo* Pot() const;
    void StartDrainDown();
    // The pot's "isWithering" value, read again only when the store has changed.
    int WitheringFlag();
    // The frame of the bar in use at tutorial stage s.
    void FrameInUse(int s);
    // The pot's "isWithering" key (built once at scene start) and its value as last read,
    // with the store's change serial of that read.
    engine::PrefKey witheringFlagKey_;
    int flag_ = 0;
    unsigned long long flagSerial_ = 0;
    // ThePot's PotInfo, looked up again only when ThePot points elsewhere or it is gone.
    mutable engine::Ref<engine::Object> potObject_;
    mutable engine::Ref<PotInfo> potInfo_;
};
