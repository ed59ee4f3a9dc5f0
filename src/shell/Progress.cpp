/*
 * Drives the level bar from three stored numbers: LevelFill in percent, Level, and LevelAmount,
 * which counts the steps. AddLvlProgr moves the bar and saves the result, or moves just the saved
 * value while no bar is registered. OnStart registers the sprite and restores the saved fill;
 * OnFixedStep watches that fill and hands a full bar to LevelUp, which empties it, raises Level
 * and opens the popup.
 */
#include "shell/Progress.h"

#include <cmath>
#include <string>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"
#include "platform/ui/widget.h"
#include "shell/CongratulationText.h"

using engine::Prefs;

namespace {
// The stored bar value; a damaged one reads as an empty bar.
float StoredFill() {
    float fill = Prefs::GetFloat("LevelFill", 0.0f);
    if (!std::isfinite(fill)) {
        engine::Log::Info("Progress: LevelFill was damaged, read as 0");
        return 0.0f;
    }
    return fill;
}
}  // namespace

Progress::ValueProperty::operator float() const {
    engine::UISprite* bar = foregroundImage.Get();
    return bar ? bar->fillAmount() * 100.0f : 0.0f;
}

Progress::ValueProperty& Progress::ValueProperty::operator=(float percent) {
    if (engine::UISprite* bar = foregroundImage.Get()) bar->SetFillAmount(percent / 100.0f);
    return *this;
}

Progress::ValueProperty& Progress::ValueProperty::operator+=(float percent) {
    return *this = static_cast<float>(*this) + percent;
}

Progress::Progress()
    : trackLvlTockens{"",       "q3m8va", "k1x7rd", "w9c2pe", "t5n0hb", "z4j6ul", "m2r9sy",
                      "b8e3qo", "f6v1ki", "p0y5ga", "h7d4xn", "c3u8wl", "r1o6te", "n9s2fm",
                      "j5a0zc", "v4g7ib", "e2k9qh", "y8w1ud", "g6p3rx", "s0l5mj", "d7i2ov"} {}

float Progress::StepForLevel(int level) {
    if (level == 1) return 35.0f;
    // Level 1 would give a divisor of 0 here, hence its own case above. Level 2 gives 10 and a
    // step of 10, level 6 gives 50 and a step of 2.
    const int divisor = 10 * level - 10;
    // A stored level of 0 or below would divide by zero or go backwards; step as level 2.
    if (divisor <= 0) return 10.0f;
    return 100.0f / static_cast<float>(divisor);
}

void Progress::OnStart() {
    // The bar is registered first because Value writes through foregroundImage; with no bar there
    // the restored fill would go nowhere.
    foregroundImage = foregroundSprite;
    Value = StoredFill();
}

void Progress::OnDestroy() {
    // Another Progress may have registered its own sprite since; that one must stay.
    if (foregroundImage == foregroundSprite.Get()) foregroundImage.Reset();
}

void Progress::AddLvlProgr() {
    Prefs::SetInt("LevelAmount", Prefs::GetInt("LevelAmount", 0) + 1);
    const float step = StepForLevel(Prefs::GetInt("Level", 0));
    if (foregroundImage) {
        Value += step;
        // Reading Value back saves the clamped fill: 70 plus a step of 35 stores 100, not 105.
        Prefs::SetFloat("LevelFill", Value);
        return;
    }
    float fill = StoredFill() + step;
    // No widget clamps here, so the range is kept by hand. A saved 100 turns into a level-up once
    // a bar has started and a fixed step sees it.
    if (fill > 100.0f) fill = 100.0f;
    if (fill < 0.0f) fill = 0.0f;
    Prefs::SetFloat("LevelFill", fill);
}

void Progress::OnFixedStep() {
    // Value, read through one look-up of the bar.
    const engine::UISprite* bar = foregroundImage.Get();
    if (bar && !(bar->fillAmount() * 100.0f < 99.0f)) LevelUp();
}

void Progress::LevelUp() {
    // Saved and shown fill both return to 0, or the next fixed step would level up again; nothing
    // above the threshold is carried over.
    Prefs::SetFloat("LevelFill", 0.0f);
    Value = 0;
    Prefs::SetInt("Level", Prefs::GetInt("Level", 0) + 1);
    engine::Object* popup = CongratulationsPopup.Get();
    CongratulationText* congrat = popup ? popup->GetComponent<CongratulationText>() : nullptr;
    if (congrat)
        congrat->ShowCongratulationPopup();
    else
        engine::Log::Error("Progress: no level-up popup in the scene");
}

void Progress::Register() {
    using engine::Bindings;
    engine::Bindings::Static(
        "Progress.Value", [] { return std::to_string(static_cast<float>(Value)); },
        [](std::string_view s) {
            try {
                Value = std::stof(std::string(s));
            } catch (...) {
                return false;
            }
            return true;
        },
        [] { Value = 0; });
    Bindings::StaticMethod("Progress.AddLvlProgr", &AddLvlProgr);
    Bindings::StaticValue("Progress.foregroundImage", &foregroundImage);
    Bindings::Field<&Progress::foregroundSprite>("foregroundSprite");
    Bindings::Field<&Progress::CongratulationsPopup>("CongratulationsPopup");
    Bindings::Field<&Progress::trackLvlTockens>("trackLvlTockens");
}
