#pragma once
// The older price widget's plus button (a tap on its object): up to the asked strain's
// selling price + 2. The door's strain comes from the stored order, the phone's from the
// call's strain label as shown.
#include <array>
#include <string>

#include "platform/core/object.h"
#include "platform/input/input.h"

class PriceManager;
class PhoneDialogs;

enum class BtnType { DoorMenu = 0, PhoneChatMenu = 1 };

class PricePlus : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(PricePlus)
public:
    engine::Ref<PriceManager> priceManager;
    // The phone whose strain label a PhoneChatMenu button reads.
    engine::Ref<PhoneDialogs> phoneDialogs;
    std::array<std::string, 5> weedTypeList;
    std::array<std::string, 5> weedShortTypeList;
    BtnType btnType = BtnType::DoorMenu;

    void OnStart() override;
    void OnClick() override;
    void Plus();

    static void Register();
};
