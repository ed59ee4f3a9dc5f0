/*
 * Turns lamp heat and conditioner cooling into one room temperature at a fixed interval. Each
 * check stores the result in totalTemperatureLvl, repaints the gauge and may ask the tutorial for
 * a tip. Between checks the behaviour rests until nextCalcTime. The lamps and the conditioner are
 * reached through the InfoClickManager hub, and a missing one counts as 0.
 */
#include "growroom/TemperatureManager.h"

#include <algorithm>

#include "growroom/ConditionerManager.h"
#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "tutorial/TutorialController.h"

namespace {
// The check only tests for this key, so the tip is asked for at each warm check until the key
// exists.
constexpr const char* kTipKey = "TutorHighTemperComplete";
// The room temperature the room is offset by: lamps and conditioner at 0 read -4.
constexpr int kBaseOffset = 4;
}  // namespace

void TemperatureManager::OnFixedStep() {
    const float now = engine::Time::fixedTime();
    // The first check runs at the scene's first fixed step even when the clock still reads
    // 0; a check time set from outside holds.
    const bool first = !checked_ && nextCalcTime == 0;
    // The comparison is strict: after a check at 10.0 with a delay of 1.25, the next one runs at
    // the first fixed step later than 11.25.
    if (!first && now <= nextCalcTime) {
        RestUntil(nextCalcTime);  // a script setting the time wakes it too
        return;
    }
    checked_ = true;
    CheckTemperatureLvl();
    // Counted from the current step and not from the old due time, so a long pause brings one
    // check and no burst of overdue ones.
    nextCalcTime = now + delay;
}

void TemperatureManager::CheckTemperatureLvl() {
    InfoClickManager* hub = infoClickManager.Get();
    LampsManager* lamps = hub ? hub->lampsManager.Get() : nullptr;
    ConditionerManager* cond = hub ? hub->conditionerManager.Get() : nullptr;
    const int heat = lamps ? lamps->totalLampsHeat() : 0;
    const int cooling = cond ? cond->CoolLvl() : 0;
    // For example, heat 10 and cooling 3 give 3. Without a hub the result is -4.
    const int t = heat - cooling - kBaseOffset;
    totalTemperatureLvl = t;

    if (auto* gauge = temperatureScaleSpr.Get()) {
        // Up to 1 is green, 2 yellow, 3 and 4 orange, 5 and above red.
        const engine::Color c = t <= 1 ? greenColor : t == 2 ? yellowColor : t <= 4 ? orangeColor : redColor;
        // The alpha is kept because the blink tween drives it.
        gauge->color = {c.r, c.g, c.b, gauge->color.a};
        if (auto* blink = gauge->GetComponent<engine::TweenAlpha>()) {
            blink->enabled = t >= 5;
            // A tween stopped halfway through a blink would otherwise leave the gauge partly
            // transparent.
            if (t < 5) gauge->color.a = 1;
        }
        // A reading of 3 fills 0.6 of the gauge. Readings of 1 or less stay at 0.2, so a cold room
        // still shows a sliver.
        gauge->SetFillAmount(std::clamp(static_cast<float>(t) / 5.0f, 0.2f, 1.0f));
    }

    // Independent of the gauge, and held back while a panel is open. The controller is searched
    // for only when the tip is due, then kept in the field.
    if (t >= 2 && !engine::Prefs::HasKey(kTipKey) && !Globals::PlaxOpened) {
        if (!tutorialController) tutorialController = engine::World::FindObjectOfType<TutorialController>();
        if (auto* tutor = tutorialController.Get()) tutor->TutorHighTemperStep();
    }
}

void TemperatureManager::Register() {
    using engine::Bindings;
    using T = TemperatureManager;
    Bindings::Field<&T::infoClickManager>("infoClickManager");
    Bindings::Field<&T::tutorialController>("tutorialController");
    Bindings::Field<&T::totalTemperatureLvl>("totalTemperatureLvl");
    Bindings::Field<&T::temperatureScaleSpr>("temperatureScaleSpr");
    Bindings::Field<&T::greenColor>("greenColor");
    Bindings::Field<&T::yellowColor>("yellowColor");
    Bindings::Field<&T::redColor>("redColor");
    Bindings::Field<&T::orangeColor>("orangeColor");
    Bindings::Field<&T::delay>("delay");
    Bindings::Field<&T::nextCalcTime>("nextCalcTime");
    Bindings::Method<&T::CheckTemperatureLvl>("CheckTemperatureLvl");
}
