#pragma once
// The interstitial ads' clock: one object for the whole run, kept across scene loads, that
// opens the gate for one interstitial ad every 360 seconds of game time. A second one (the
// loader built again) destroys itself, so one clock runs per run.
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/watched.h"

class CalcAdShowingTime : public engine::Behaviour {
    KV_CLASS(CalcAdShowingTime)
public:
    static constexpr double kInterval = 360;

    // An interstitial ad may be shown: set by the clock, cleared by VorneAds.ShowInterstitial.
    // Watched: the ads' step rests until it opens.
    static inline engine::Watched<bool> allowToShowNonRewAd = false;
    static bool AllowToShowNonRewAd() { return allowToShowNonRewAd; }
    static void SetAllowToShowNonRewAd(bool value) { allowToShowNonRewAd = value; }

    // The clock of this run; empty until the first one is created.
    static inline engine::Ref<CalcAdShowingTime> instance;

    void OnCreate() override;
    void OnStart() override;

    static void Register();

private:
    engine::Routine Clock();
};
