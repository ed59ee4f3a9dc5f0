/*
 * Steps a price widget's price up by one for each tap until it reaches the cap for the strain
 * being asked for. OnClick and the bound Plus share one path: btnType decides where the strain is
 * read from, PricePlusMinusPlax::PriceCap turns it into a cap, and the widget's price is compared
 * with that.
 */
#include "trade/PricePlus.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "trade/PhoneDialogs.h"
#include "trade/PriceManager.h"
#include "trade/PricePlusMinusPlax.h"
#include "trade/WhoIsInManager.h"

void PricePlus::OnStart() {
    weedTypeList = PricePlusMinusPlax::StrainNames();
    weedShortTypeList = PricePlusMinusPlax::StrainCodes();
}

void PricePlus::OnClick() {
    Plus();
}

void PricePlus::Plus() {
    PriceManager* widget = priceManager.Get();
    if (!widget) {
        engine::Log::Info("PricePlus: no price widget");
        return;
    }
    // Stays empty when the phone or its label is missing; PriceCap then matches no strain and
    // answers with strain 5's price + 2.
    std::string strain;
    if (btnType == BtnType::DoorMenu) {
        strain = engine::Prefs::GetString(WhoIsInManager::kWeedTypeToBuyKey, "");
    } else if (btnType == BtnType::PhoneChatMenu) {
        PhoneDialogs* phone = phoneDialogs.Get();
        engine::UILabel* label = phone ? phone->needTextPhoneChatJar.Get() : nullptr;
        if (label) strain = label->text;
    }
    engine::Log::Info("curWeedTypeToBuy: " + strain);
    const int cap = PricePlusMinusPlax::PriceCap(strain, true);
    engine::Log::Info("!!!After, " + strain + ": " + std::to_string(cap));
    // A price already past the cap is not pulled down: with a cap of 12, 11 becomes 12 and 15
    // stays 15.
    if (widget->price < cap) widget->price += 1;
}

void PricePlus::Register() {
    using C = PricePlus;
    using engine::Bindings;
    engine::reflect::EnumNames<BtnType>(
        {{BtnType::DoorMenu, "DoorMenu"}, {BtnType::PhoneChatMenu, "PhoneChatMenu"}});
    Bindings::Field<&C::priceManager>("priceManager");
    Bindings::Field<&C::phoneDialogs>("phoneDialogs");
    Bindings::Field<&C::weedTypeList>("weedTypeList");
    Bindings::Field<&C::weedShortTypeList>("weedShortTypeList");
    Bindings::Field<&C::btnType>("btnType");
    Bindings::Method<&C::Plus>("Plus");
}
