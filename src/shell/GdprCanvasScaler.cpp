#include "shell/GdprCanvasScaler.h"

#include "platform/core/bindings.h"
#include "platform/input/camera.h"
#include "platform/media/draw_list.h"
#include "platform/services/services.h"
#include "platform/ui/ui.h"

float GdprCanvasScaler::ScaleFactorFor(engine::ScreenOrientation orientation, int screenWidth) {
    // Both landscape orientations take the landscape rule, so a device turned the other
    // way round gets the same size.
    const bool landscape = orientation == engine::ScreenOrientation::LandscapeLeft ||
                           orientation == engine::ScreenOrientation::LandscapeRight;
    return static_cast<float>(screenWidth) / (landscape ? 3200.0f : 1080.0f);
}

void GdprCanvasScaler::OnEnable() {
    auto* scaler = GetComponent<engine::CanvasScaler>();
    if (!scaler) scaler = object().AddComponent<engine::CanvasScaler>();
    // Screen points are canvas points here: the 1920x1080 canvas, whose short side is the
    // width of a portrait screen.
    const auto orientation = engine::Services::Device().Orientation();
    const bool portrait = orientation == engine::ScreenOrientation::Portrait ||
                          orientation == engine::ScreenOrientation::PortraitUpsideDown;
    const float factor =
        ScaleFactorFor(orientation, portrait ? engine::kVirtualHeight : engine::kVirtualWidth);
    // A device reporting no width keeps the canvas unscaled rather than invisible.
    scaler->scaleFactor = factor > 0 ? factor : 1.0f;
}

void GdprCanvasScaler::Register() {}
