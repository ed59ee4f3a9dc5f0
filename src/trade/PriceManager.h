#pragma once
// The older price widget, on the engine's own UI texts: the unit price, the sell button's
// total and the amount. A tap on its own object moves the price when the object is named
// "minus" or "plus".
#include "platform/core/object.h"
#include "platform/input/input.h"

namespace engine {
class Text;
}

class PriceManager : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(PriceManager)
public:
    engine::Ref<engine::Text> PriceText;
    engine::Ref<engine::Text> yesBtnText;
    engine::Ref<engine::Text> weedNeededNumText;
    int weedNeededNum = 0;
    int price = 8;

    void OnFixedStep() override;
    void OnClick() override;
    void Refresh();
    // One down, never below 0.
    void Lower();

    static void Register();
};
