/*
 * Keeps the top bar in step with the saved game. Each fixed step refreshes the level, strongbox
 * and cash labels, then reads the "License" count and turns it into the gauge's length and colour.
 * Sales arrive separately through CustomersCtrl::OnSellProduct, subscribed in OnStart and dropped
 * in OnDestroy, and play an animation on the gauge. A zero time scale stops the refresh but not
 * the sale handler.
 */
#include "shell/GameUITextsCtrl.h"

#include <algorithm>
#include <cmath>

#include "bakery/CustomersCtrl.h"
#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/media/animation.h"
#include "platform/save/prefs.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "shell/TopBarCounters.h"

using engine::Prefs;

// The gauge is empty at -1 and grows again below it: 2 gives 1, 0 gives 1/3, -1 gives 0, -2 gives
// 1/3 and -4 gives 1. The cap holds it at full beyond either end.
float GameUITextsCtrl::LicenseFill(int license) {
    return std::min(std::fabs((static_cast<float>(license) + 1.0f) / 3.0f), 1.0f);
}

// Length alone cannot tell 1 from -3, which both fill 2/3, so the colour does: green for 1, yellow
// for -3, red from -4 down.
engine::Color GameUITextsCtrl::LicenseColor(int license) {
    if (license >= -2) return {0.24f, 0.70f, 0.15f, 1};
    if (license == -3) return {1, 235 / 255.0f, 4 / 255.0f, 1};
    return {1, 0, 0, 1};
}

void GameUITextsCtrl::OnStart() {
    if (engine::Object* fill = fillSliderPoliceGO.Get())
        fillSliderPoliceSpr = fill->GetComponent<engine::UISprite>();
    // Bound to this component, so the handler leaves the event with it.
    CustomersCtrl::OnSellProduct.Add(this, &GameUITextsCtrl::AnimateCopSlider);
}

void GameUITextsCtrl::OnDestroy() {
    CustomersCtrl::OnSellProduct.Remove(this, &GameUITextsCtrl::AnimateCopSlider);
}

void GameUITextsCtrl::OnFixedStep() {
    if (engine::Time::timeScale() == 0) return;
    topbar::ShowLevelSafeCash(levelLbl.Get(), safeUIIconGO.Get(), safeLevelLbl.Get(), cashLbl.Get());

    engine::Object* fillObj = fillSliderPoliceGO.Get();
    auto* pulse = fillObj ? fillObj->GetComponent<engine::TweenAlpha>() : nullptr;
    engine::Object* icon = policeUIIconGO.Get();
    if (!icon || !icon->activeInHierarchy()) {
        if (pulse) pulse->enabled = false;
        return;
    }
    const int license = Prefs::GetInt("License", 0);
    if (engine::UISprite* fill = fillSliderPoliceSpr.Get()) {
        fill->SetFillAmount(LicenseFill(license));
        const float alpha = fill->alpha();
        fill->color = LicenseColor(license);
        fill->SetAlpha(alpha);  // the pulse owns the alpha
    }
    // -4 is the count at which the negative side fills the gauge and its colour turns red.
    if (license <= -4 && pulse) pulse->enabled = true;
}

void GameUITextsCtrl::AnimateCopSlider() {
    if (Prefs::GetInt("License", 0) >= 0) return;
    engine::Object* icon = policeUIIconGO.Get();
    engine::Object* slider = icon ? icon->FindChild("PoliceSlider") : nullptr;
    if (!slider) return;
    if (auto* anim = slider->GetComponent<engine::Animation>()) anim->Play("SliderPolice");
}

void GameUITextsCtrl::Register() {
    using engine::Bindings;
    Bindings::Field<&GameUITextsCtrl::policeUIIconGO>("policeUIIconGO");
    Bindings::Field<&GameUITextsCtrl::safeUIIconGO>("safeUIIconGO");
    Bindings::Field<&GameUITextsCtrl::fillSliderPoliceGO>("fillSliderPoliceGO");
    Bindings::Field<&GameUITextsCtrl::fillSliderPoliceSpr>("fillSliderPoliceSpr");
    Bindings::Field<&GameUITextsCtrl::cashLbl>("cashLbl");
    Bindings::Field<&GameUITextsCtrl::levelLbl>("levelLbl");
    Bindings::Field<&GameUITextsCtrl::safeLevelLbl>("safeLevelLbl");
    Bindings::Method<&GameUITextsCtrl::AnimateCopSlider>("AnimateCopSlider");
}
