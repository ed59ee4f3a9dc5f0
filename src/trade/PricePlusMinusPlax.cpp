/*
 * Moves the price of a sale dialog's widget by one per press and holds the strain tables and the
 * cap rule that PricePlus uses too. Plus asks AskedStrain for the strain, PriceCap for its limit,
 * and then changes the price on the PriceManagerPlax; Minus needs no strain. Names, codes and
 * price getters are tied together by index alone.
 */
#include "trade/PricePlusMinusPlax.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"
#include "shell/RemoteValues.h"
#include "trade/PhoneDialogs.h"
#include "trade/PriceManagerPlax.h"
#include "trade/WhoIsInManager.h"

const std::array<std::string, 5>& PricePlusMinusPlax::StrainNames() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid.
    // The order has to match StrainCodes and the getters in PriceCap.
    static const std::array<std::string, 5> names{"Sour Diesel", "Lemon Skunk", "Bubble Gum", "Sensi Star",
                                                  "Purple Haze"};
    return names;
}

const std::array<std::string, 5>& PricePlusMinusPlax::StrainCodes() {
    static const std::array<std::string, 5> codes{"SD", "LS", "BG", "SEN", "PH"};
    return codes;
}

void PricePlusMinusPlax::OnStart() {
    weedTypeList = StrainNames();
    weedShortTypeList = StrainCodes();
}

int PricePlusMinusPlax::PriceCap(const std::string& strain, bool logElse) {
    using R = RemoteValuesHolder;
    // Getters, not values, so that only the matching strain's price is read. "LS" matches at k = 1
    // and reads WeedType2: a selling price of 14 gives a cap of 16.
    int (*const prices[5])() = {&R::WeedSellingPrice_WeedType1, &R::WeedSellingPrice_WeedType2,
                                &R::WeedSellingPrice_WeedType3, &R::WeedSellingPrice_WeedType4,
                                &R::WeedSellingPrice_WeedType5};
    for (std::size_t k = 0; k < 5; ++k)
        if (strain == StrainNames()[k] || strain == StrainCodes()[k]) return prices[k]() + 2;
    const int cap = R::WeedSellingPrice_WeedType5() + 2;
    if (logElse) engine::Log::Info("Else: " + std::to_string(cap));
    return cap;
}

// The visitor's strain is taken as it stands, while the phone's label text first goes through
// GetTrueShortWeedTypeName. A missing link on either way gives an empty string, which PriceCap
// answers with its fallback.
std::string PricePlusMinusPlax::AskedStrain() const {
    PriceManagerPlax* widget = priceManager.Get();
    switch (priceBubbleType) {
        case PriceBubbleType::personsBubble: {
            WhoIsInManager* visit = widget ? widget->whoIsInManager.Get() : nullptr;
            return visit ? visit->weedTypeToBuy : std::string();
        }
        case PriceBubbleType::phoneChatBubble: {
            PhoneDialogs* phone = widget ? widget->phoneDialogs.Get() : nullptr;
            engine::UILabel* label = phone ? phone->needTextPhoneChatJar.Get() : nullptr;
            return label ? phone->GetTrueShortWeedTypeName(label->text) : std::string();
        }
    }
    return {};
}

void PricePlusMinusPlax::Plus() {
    PriceManagerPlax* widget = priceManager.Get();
    if (!widget) {
        engine::Log::Info("PricePlusMinusPlax: no price widget");
        return;
    }
    const std::string strain = AskedStrain();
    engine::Log::Info("curWeedTypeToBuy: " + strain);
    const int cap = PriceCap(strain, true);
    engine::Log::Info("!!!curWeedTypeToBuy: " + strain);
    engine::Log::Info("!!!After, " + strain + ": " + std::to_string(cap));
    if (widget->price < cap) widget->price += 1;
    engine::Log::Info("priceManager.price: " + std::to_string(widget->price));
}

// The test comes before the step, so a price of 1 can drop to 0 but 0 never turns negative.
void PricePlusMinusPlax::Minus() {
    PriceManagerPlax* widget = priceManager.Get();
    if (widget && widget->price > 0) widget->price -= 1;
}

void PricePlusMinusPlax::Register() {
    using C = PricePlusMinusPlax;
    using engine::Bindings;
    engine::reflect::EnumNames<PriceBubbleType>({{PriceBubbleType::phoneChatBubble, "phoneChatBubble"},
                                                 {PriceBubbleType::personsBubble, "personsBubble"}});
    Bindings::Field<&C::priceManager>("priceManager");
    Bindings::Field<&C::weedTypeList>("weedTypeList");
    Bindings::Field<&C::weedShortTypeList>("weedShortTypeList");
    Bindings::Field<&C::priceBubbleType>("priceBubbleType");
    Bindings::Method<&C::Plus>("Plus");
    Bindings::Method<&C::Minus>("Minus");
}
