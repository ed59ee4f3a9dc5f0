/*
 * Writes District 1's item names into the shop labels once per opening, beside the price and
 * button refresh that the base class does in its fixed step. The flag isLblsUpdated carries this
 * from frame to frame: hiding the shop clears it, and the first shown frame writes the texts and
 * sets it.
 */
#include "growroom/BoostPanelManagerDistr1.h"

#include "platform/core/bindings.h"
#include "platform/ui/ui.h"
#include "shell/TextsHolder.h"

void BoostPanelManagerDistr1::OnFrame() {
    if (!ShopShown()) {
        // Cleared on hiding, so the next opening takes the texts afresh and picks up any that
        // changed in TextsHolder meanwhile.
        isLblsUpdated = false;
        Rest();  // nothing to do until the shop is shown
        return;
    }
    if (isLblsUpdated) return;
    const std::pair<engine::Ref<engine::UILabel>*, const std::string*> names[] = {
        {&_1DefaultFertShopLbl, &TextsHolder::_1DefaultFertShopText},
        {&_1SDFertShopLbl, &TextsHolder::_1SDFertShopText},
        {&_1LSFertShopLbl, &TextsHolder::_1LSFertShopText},
        {&_1BGFertShopLbl, &TextsHolder::_1BGFertShopText},
        {&_1SenFertShopLbl, &TextsHolder::_1SenFertShopText},
        {&_1PHFertShopLbl, &TextsHolder::_1PHFertShopText},
        {&ceramicPotReqFertShopLbl, &TextsHolder::ceramicPotReqText},
        {&smartPotReqFertShopLbl, &TextsHolder::smartPotReqText},
        {&airPotReqFertShopLbl, &TextsHolder::airPotReqText},
        {&ultraPotReqFertShopLbl, &TextsHolder::ultraPotReqText},
    };
    // Labels not set in the scene are skipped, and the flag is set all the same.
    for (const auto& [label, text] : names)
        if (*label) (*label)->text = *text;
    isLblsUpdated = true;
}

// Binds this class's own fields only; the prices, buttons and locks are bound by the base class's
// Register.
void BoostPanelManagerDistr1::Register() {
    using engine::Bindings;
    using B = BoostPanelManagerDistr1;
    Bindings::Field<&B::_1DefaultFertShopLbl>("_1DefaultFertShopLbl");
    Bindings::Field<&B::_1SDFertShopLbl>("_1SDFertShopLbl");
    Bindings::Field<&B::_1LSFertShopLbl>("_1LSFertShopLbl");
    Bindings::Field<&B::_1BGFertShopLbl>("_1BGFertShopLbl");
    Bindings::Field<&B::_1SenFertShopLbl>("_1SenFertShopLbl");
    Bindings::Field<&B::_1PHFertShopLbl>("_1PHFertShopLbl");
    Bindings::Field<&B::ceramicPotReqFertShopLbl>("ceramicPotReqFertShopLbl");
    Bindings::Field<&B::smartPotReqFertShopLbl>("smartPotReqFertShopLbl");
    Bindings::Field<&B::airPotReqFertShopLbl>("airPotReqFertShopLbl");
    Bindings::Field<&B::ultraPotReqFertShopLbl>("ultraPotReqFertShopLbl");
    Bindings::Field<&B::isLblsUpdated>("isLblsUpdated");
}
