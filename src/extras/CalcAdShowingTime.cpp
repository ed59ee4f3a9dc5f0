/*
 * Runs a repeating timer that opens the gate for interstitial ads, and publishes the gate and the
 * clock's instance by name through the bindings. OnCreate decides which object is the clock, and
 * OnStart relies on that choice.
 */
#include "extras/CalcAdShowingTime.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

void CalcAdShowingTime::OnCreate() {
    if (CalcAdShowingTime* first = instance.Get(); first && first != this && !first->IsDead()) {
        engine::World::Destroy(gameObject());
        return;
    }
    instance = this;
    engine::World::Keep(gameObject());
}

void CalcAdShowingTime::OnStart() {
    // A duplicate that still gets this far must not start a second timer.
    if (instance.Get() != this) return;
    StartRoutine(Clock());
}

// Scaled time: at time scale 0 the wait stands still. The gate opens again every interval
// whether or not an ad used it.
engine::Routine CalcAdShowingTime::Clock() {
    for (;;) {
        co_await engine::WaitSeconds(kInterval);
        allowToShowNonRewAd = true;
        engine::Log::Info(
            "????"
            "!!!!AdShowingTime");  // split: no trigraph
    }
}

void CalcAdShowingTime::Register() {
    using engine::Bindings;
    Bindings::StaticValue("CalcAdShowingTime.allowToShowNonRewAd", allowToShowNonRewAd.Raw());
    Bindings::Static(
        "CalcAdShowingTime.AllowToShowNonRewAd",
        [] { return std::string(allowToShowNonRewAd ? "true" : "false"); },
        [](std::string_view v) {
            // Other spellings, such as "True" or "1", are refused and leave the gate unchanged.
            if (v != "true" && v != "false") return false;
            SetAllowToShowNonRewAd(v == "true");
            return true;
        },
        [] {});
    Bindings::StaticValue("CalcAdShowingTime.instance", &instance);
}
