/*
 * Turns the unit price and the text of the amount label into the two labels the player sees.
 * Refresh runs on each fixed step, so a price set by a dialog or a button needs no further call to
 * show.
 */
#include "trade/PriceManagerPlax.h"

#include <charconv>
#include <string>

#include "platform/core/bindings.h"
#include "platform/ui/ui.h"
#include "trade/PhoneDialogs.h"
#include "trade/WhoIsInManager.h"

namespace {
// The whole text as a decimal integer (blanks around it allowed), else 0.
int ParseAmount(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\n");
    if (first == std::string::npos) return 0;
    const auto last = text.find_last_not_of(" \t\n");
    const char* begin = text.data() + first;
    const char* end = text.data() + last + 1;
    // std::from_chars takes a minus sign but no plus, so a leading plus is stepped over first.
    if (*begin == '+') ++begin;
    int value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Reaching the end is required too: "3 kg" would otherwise pass as 3.
    return ec == std::errc() && ptr == end ? value : 0;
}
}  // namespace

void PriceManagerPlax::OnFixedStep() {
    Refresh();
}

void PriceManagerPlax::Refresh() {
    if (engine::UILabel* label = priceText.Get()) label->text = "$" + std::to_string(price);
    engine::UILabel* amount = weedNeededNumText.Get();
    weedNeededNum = amount ? ParseAmount(amount->text) : 0;
    // Widened before multiplying: 300000 at a price of 10000 is 3000000000, too much for a 32-bit
    // int.
    const long long total = static_cast<long long>(weedNeededNum) * price;
    if (engine::UILabel* label = yesBtnText.Get()) label->text = "$" + std::to_string(total);
}

void PriceManagerPlax::Register() {
    using C = PriceManagerPlax;
    using engine::Bindings;
    Bindings::Field<&C::phoneDialogs>("phoneDialogs");
    Bindings::Field<&C::whoIsInManager>("whoIsInManager");
    Bindings::Field<&C::priceText>("priceText");
    Bindings::Field<&C::yesBtnText>("yesBtnText");
    Bindings::Field<&C::weedNeededNumText>("weedNeededNumText");
    Bindings::Field<&C::weedNeededNum>("weedNeededNum");
    Bindings::Field<&C::price>("price");
    Bindings::Method<&C::Refresh>("Refresh");
}
