#pragma once
// The older price widget's minus button (a tap on its object): down to 0.
#include "platform/core/object.h"
#include "platform/input/input.h"

class PriceManager;

class PriceMinus : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(PriceMinus)
public:
    engine::Ref<PriceManager> priceManager;

    void OnClick() override;
    void Minus();

    static void Register();
};
