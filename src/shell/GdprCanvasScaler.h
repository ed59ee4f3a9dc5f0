#pragma once
// Scales the consent popups' canvas to the screen when it is enabled: the landscape
// layouts are drawn for a 3200-wide screen, the portrait ones for a 1080-wide screen.
#include "platform/core/object.h"
#include "platform/services/device.h"

class GdprCanvasScaler : public engine::Behaviour {
    KV_CLASS(GdprCanvasScaler)
    static void Register();

public:
    void OnEnable() override;

    // Canvas pixels per layout unit for a screen of that orientation and width.
    static float ScaleFactorFor(engine::ScreenOrientation orientation, int screenWidth);
};
