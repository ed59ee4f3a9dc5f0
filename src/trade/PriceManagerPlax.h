#pragma once
// The unit-price widget of a sale dialog (the door visit or the phone call): holds the
// player's price and shows it, with the sell button's total for the dialog's amount.
#include "platform/core/object.h"

namespace engine {
class UILabel;
}
class PhoneDialogs;
class WhoIsInManager;

class PriceManagerPlax : public engine::Behaviour {
    KV_CLASS(PriceManagerPlax)
public:
    // The dialog that owns the widget; the plus and minus buttons say which one is used.
    engine::Ref<PhoneDialogs> phoneDialogs;
    engine::Ref<WhoIsInManager> whoIsInManager;
    // The unit price and the sell button's total.
    engine::Ref<engine::UILabel> priceText;
    engine::Ref<engine::UILabel> yesBtnText;
    // The dialog's amount label; its text is read as the amount.
    engine::Ref<engine::UILabel> weedNeededNumText;
    int weedNeededNum = 0;
    // The player's unit price; the dialogs set it to their offer and read it at a sale.
    int price = 10;

    void OnFixedStep() override;
    // "$" + price, the amount parsed from the amount label (0 when it is no number), and
    // "$" + amount x price on the sell button.
    void Refresh();

    static void Register();
};
