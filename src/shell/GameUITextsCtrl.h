#pragma once
// The top bar of the bakery district: player level, cash, strongbox level and a gauge of
// the trade licences, which pulses after a sale made without a licence.
#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine

class GameUITextsCtrl : public engine::Behaviour {
    KV_CLASS(GameUITextsCtrl)
    static void Register();

public:
    engine::Ref<engine::Object> policeUIIconGO, safeUIIconGO, fillSliderPoliceGO;
    engine::Ref<engine::UISprite> fillSliderPoliceSpr;
    engine::Ref<engine::UILabel> cashLbl, levelLbl, safeLevelLbl;

    void OnStart() override;
    void OnFixedStep() override;
    void OnDestroy() override;
    // After every bakery sale: swells the gauge while the licences are used up.
    void AnimateCopSlider();

    // The gauge's fill at a licence count: min(|(L + 1) / 3|, 1).
    static float LicenseFill(int license);
    static engine::Color LicenseColor(int license);
};
