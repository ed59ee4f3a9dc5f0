#pragma once
// What the bakery's station menus (ovens, pans, exhaust hoods) share: the panel's and the
// dark background's play-tweens, and the close that clears the UI flags, plays both tweens
// backwards and switches the menu off once they have run.
#include "platform/core/object.h"

namespace engine {
class UIPlayTween;
}

class StationMenuView : public engine::Behaviour {
    KV_CLASS(StationMenuView)
public:
    engine::Ref<engine::UIPlayTween> curMenu_PT;
    engine::Ref<engine::UIPlayTween> bgBlackSprite_PT;
    float tweenScaleDuration = 0.25f;

    void CloseMenu();
};

// Registers the shared members under the view class's own name.
template <class View>
void RegisterStationMenuView();

#include "platform/core/bindings.h"

template <class View>
void RegisterStationMenuView() {
    using engine::Bindings;
    Bindings::FieldOf<View, &StationMenuView::curMenu_PT>("curMenu_PT");
    Bindings::FieldOf<View, &StationMenuView::bgBlackSprite_PT>("bgBlackSprite_PT");
    Bindings::FieldOf<View, &StationMenuView::tweenScaleDuration>("tweenScaleDuration");
    Bindings::MethodOf<View, &StationMenuView::CloseMenu>("CloseMenu");
}
