#pragma once
// The strain-fertiliser button of the water-and-boost panel: shows the count of the current
// plant's own fertiliser and its strain code, and spends one on the plant (+100 % yield).
#include <string>

#include "platform/core/object.h"

namespace engine {
class UIButton;
class UILabel;
}  // namespace engine
class ScreenMessageCtrl;
class UIAtlasesHolder;

class FertilizerController : public engine::Behaviour {
    KV_CLASS(FertilizerController)
public:
    engine::Ref<engine::UIButton> button;
    engine::Ref<engine::UILabel> text;
    // The button's picture: the sprite its button shows.
    std::string image;
    engine::Ref<ScreenMessageCtrl> screenMessageCtrl;
    engine::Ref<UIAtlasesHolder> uiAtlasesHolder;
    engine::Ref<engine::UILabel> fertNameText;

    void OnEnable() override;

    // Shows the count; below 1 the grey picture and no count, else the strain's picture and
    // the button usable exactly when isActive and the crop has not taken this fertiliser.
    void BoostCount(int count, bool isActive);
    // The strain code shown on the button for an internal strain name, by district.
    static std::string WeedName(const std::string& name);
    // Spends one strain fertiliser on the current plant, or sends the player to the shop.
    void UseLocalFertilizer();
    // "Power" + (strain + 3) + district for the current plant's strain; empty for no strain.
    static std::string ItemKeyOfCurrentPlant();

    static void Register();
};
