#pragma once
// The plus and minus buttons of a sale dialog's price widget: plus raises the price up to
// the asked strain's selling price + 2, minus lowers it down to 0.
#include <array>
#include <string>

#include "platform/core/object.h"

class PriceManagerPlax;

// Which dialog the button serves.
enum class PriceBubbleType { phoneChatBubble = 0, personsBubble = 1 };

class PricePlusMinusPlax : public engine::Behaviour {
    KV_CLASS(PricePlusMinusPlax)
public:
    engine::Ref<PriceManagerPlax> priceManager;
    // The internal strain names and their district-1 codes, set at the scene start.
    std::array<std::string, 5> weedTypeList;
    std::array<std::string, 5> weedShortTypeList;
    PriceBubbleType priceBubbleType = PriceBubbleType::phoneChatBubble;

    void OnStart() override;
    void Plus();
    void Minus();

    // The highest price plus may reach for a strain (internal name or district-1 code):
    // its selling price in the current district + 2; strain 5's for anything else.
    static int PriceCap(const std::string& strain, bool logElse = false);
    static const std::array<std::string, 5>& StrainNames();
    static const std::array<std::string, 5>& StrainCodes();

    static void Register();

private:
    std::string AskedStrain() const;
};
