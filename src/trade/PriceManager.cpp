/*
 * Keeps a unit price and, on each fixed step, rewrites the price text and the sell button's total
 * from it and the amount text. Taps and PriceMinus only change the number, so their effect shows
 * at the next Refresh.
 */
#include "trade/PriceManager.h"

#include <charconv>
#include <string>

#include "platform/core/bindings.h"
#include "platform/ui/widget.h"

namespace {
// Reads the whole text as an integer, or gives 0: " 12 " is 12, "+5" is 5, while "12a", blanks
// alone and a number too large for int all give 0.
int ParseAmount(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos) return 0;
    const auto last = text.find_last_not_of(" \t\n");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    if (*begin == '+') ++begin;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    return ec == std::errc() && ptr == end ? value : 0;
}
}  // namespace

void PriceManager::OnFixedStep() {
    Refresh();
}

void PriceManager::Refresh() {
    if (engine::Text* t = PriceText.Get()) t->text = "$" + std::to_string(price);
    engine::Text* amount = weedNeededNumText.Get();
    weedNeededNum = amount ? ParseAmount(amount->text) : 0;
    if (engine::Text* t = yesBtnText.Get())
        t->text = "$" + std::to_string(static_cast<long long>(weedNeededNum) * price);
}

void PriceManager::Lower() {
    // A price below 0 would pay the customer for the goods.
    if (price > 0) price -= 1;
}

// The object's name decides, so the same class serves both buttons; under another name a tap does
// nothing.
void PriceManager::OnClick() {
    const std::string& name = gameObject()->name;
    if (name == "minus") Lower();
    if (name == "plus") price += 1;
}

void PriceManager::Register() {
    using C = PriceManager;
    using engine::Bindings;
    Bindings::Field<&C::PriceText>("PriceText");
    Bindings::Field<&C::yesBtnText>("yesBtnText");
    Bindings::Field<&C::weedNeededNumText>("weedNeededNumText");
    Bindings::Field<&C::weedNeededNum>("weedNeededNum");
    Bindings::Field<&C::price>("price");
    Bindings::Method<&C::Refresh>("Refresh");
    Bindings::Method<&C::OnClick>("OnClick");
}
