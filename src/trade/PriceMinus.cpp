/*
 * Turns a tap on its object, or a bound call of Minus, into one Lower on the linked widget, if
 * any.
 */
#include "trade/PriceMinus.h"

#include "platform/core/bindings.h"
#include "trade/PriceManager.h"

void PriceMinus::OnClick() {
    Minus();
}

void PriceMinus::Minus() {
    if (PriceManager* widget = priceManager.Get()) widget->Lower();
}

void PriceMinus::Register() {
    using C = PriceMinus;
    using engine::Bindings;
    Bindings::Field<&C::priceManager>("priceManager");
    Bindings::Method<&C::Minus>("Minus");
}
