#pragma once
// The shop's boost tab: the common fertiliser ("Power1", game-wide) and the district's
// five strain fertilisers ("Power4" to "Power8" + district), one unit per press. Strain k's
// fertiliser is on offer only while the room has a pot of type k or higher; the district
// subclasses write the item names.
#include <array>

#include "platform/core/object.h"

class InfoClickManager;
class ScreenMessageCtrl;
namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

class BoostPanelManager : public engine::Behaviour {
    KV_CLASS(BoostPanelManager)
public:
    engine::Ref<engine::UIButton> power1Button;
    engine::Ref<engine::UILabel> power1PriceText;
    int power1Price = 50;
    // Strains 1 to 5 by index 0 to 4.
    std::array<engine::Ref<engine::UIButton>, 5> fertilizerButtons;
    std::array<engine::Ref<engine::UILabel>, 5> fertilizerPricesLblArr;
    std::array<int, 5> fertilizerPricesArr{};
    engine::Ref<engine::Object> Lock1, Lock2, Lock3, Lock4;
    engine::Ref<engine::Object> shop;
    engine::Ref<InfoClickManager> infoClickManager;
    engine::Ref<ScreenMessageCtrl> screenMessageCtrl;

    void OnFixedStep() override;

    // Each buy takes the cash only when the cash covers the price (the buttons refresh once
    // a fixed step, so a second press within it must not overspend).
    void Power1();
    // powerId 0..4 for strains 1..5; another id buys nothing.
    void FertilizerBuy(int powerId);
    void Fertilizer1Buy() { FertilizerBuy(0); }
    void Fertilizer2Buy() { FertilizerBuy(1); }
    void Fertilizer3Buy() { FertilizerBuy(2); }
    void Fertilizer4Buy() { FertilizerBuy(3); }
    void Fertilizer5Buy() { FertilizerBuy(4); }

    static void Register();

protected:
    bool ShopShown() const {
        engine::Object* o = shop.Get();
        return o && o->activeInHierarchy();
    }
};
