#pragma once
// The gas bag menu's view: per model row its row object, name label, capacity label and
// icon and its one button, and the panel's and the dark background's play-tweens. Opening
// (whenever its object is shown) sets the UI flags and plays both tweens forward; the close
// clears the flags, plays them backwards and switches the menu off once they have run.
#include <array>
#include <vector>

#include "platform/core/object.h"

class GasbagController;
namespace engine {
class UILabel;
class UIPlayTween;
}  // namespace engine

class GasbagMenuItemsElmnts : public engine::Behaviour {
    KV_CLASS(GasbagMenuItemsElmnts)
public:
    using Row = std::array<engine::Ref<engine::Object>, 5>;

    engine::Ref<GasbagController> gasbagCtrl;
    Row gasbagMenuItemsGOArr;
    std::array<engine::Ref<engine::UILabel>, 5> gasbagItemNameArr;
    Row capacityTextGOArr;
    Row iconCapacityGOArr;
    Row unlockBtnGOArr;
    engine::Ref<engine::UIPlayTween> curMenu_PT;
    engine::Ref<engine::UIPlayTween> bgBlackSprite_PT;
    float tweenScaleDuration = 0.25f;

    void OnEnable() override { OpenMenu(); }

    void OpenMenu();
    void CloseMenu();
    // Hides the row's button; nothing for a row outside 0..4.
    void CloseAllBtnsInGasbagUIItem(int gasbagTypeNum);
    // A new list holding the row's button (empty for a row outside 0..4).
    std::vector<engine::Object*> GetGasbagTypeMenuBtns(int gasbagTypeNum) const;

    // The row's object in a column, or null outside 0..4.
    static engine::Object* At(const Row& column, int row);

    static void Register();
};
