/*
 * Gives the boost tab its District 2 names, on top of the selling and refreshing inherited from
 * BoostPanelManager. The work is done in the first frame in which the shop is shown; later frames
 * return early on isLblsUpdated until the shop is hidden and the flag drops.
 */
#include "growroom/BoostPanelManagerDistr2.h"

#include "platform/core/bindings.h"
#include "platform/ui/ui.h"
#include "shell/TextsHolder.h"

void BoostPanelManagerDistr2::OnFrame() {
    if (!ShopShown()) {
        isLblsUpdated = false;
        Rest();  // nothing to do until the shop is shown
        return;
    }
    // Without this return the ten texts would be assigned again in every frame the shop is open.
    if (isLblsUpdated) return;
    // Pairs each label with the address of its text, so a new item needs only a field, a row here
    // and its binding. The strings are read through the pointers when written, not copied into the
    // table.
    const std::pair<engine::Ref<engine::UILabel>*, const std::string*> names[] = {
        {&_1DefaultFertShopLbl, &TextsHolder::_1DefaultFertShopText},
        {&_1BDFertShopLbl, &TextsHolder::_1BDFertShopText},
        {&_1GDPFertShopLbl, &TextsHolder::_1GDPFertShopText},
        {&_1OGKFertShopLbl, &TextsHolder::_1OGKFertShopText},
        {&_1GCFertShopLbl, &TextsHolder::_1GCFertShopText},
        {&_1GSCFertShopLbl, &TextsHolder::_1GSCFertShopText},
        {&clayPotReqFertShopLbl, &TextsHolder::clayPotReqText},
        {&ultraPlastPotReqFertShopLbl, &TextsHolder::ultraPlastPotReqText},
        {&woodenPotReqFertShopLbl, &TextsHolder::woodenPotReqText},
        {&metalPotReqFertShopLbl, &TextsHolder::metalPotReqText},
    };
    for (const auto& [label, text] : names)
        if (*label) (*label)->text = *text;
    isLblsUpdated = true;
}

// The strings are the binding names of the fields added here; the inherited ones are left to the
// base class.
void BoostPanelManagerDistr2::Register() {
    using engine::Bindings;
    using B = BoostPanelManagerDistr2;
    Bindings::Field<&B::_1DefaultFertShopLbl>("_1DefaultFertShopLbl");
    Bindings::Field<&B::_1BDFertShopLbl>("_1BDFertShopLbl");
    Bindings::Field<&B::_1GDPFertShopLbl>("_1GDPFertShopLbl");
    Bindings::Field<&B::_1OGKFertShopLbl>("_1OGKFertShopLbl");
    Bindings::Field<&B::_1GCFertShopLbl>("_1GCFertShopLbl");
    Bindings::Field<&B::_1GSCFertShopLbl>("_1GSCFertShopLbl");
    Bindings::Field<&B::clayPotReqFertShopLbl>("clayPotReqFertShopLbl");
    Bindings::Field<&B::ultraPlastPotReqFertShopLbl>("ultraPlastPotReqFertShopLbl");
    Bindings::Field<&B::woodenPotReqFertShopLbl>("woodenPotReqFertShopLbl");
    Bindings::Field<&B::metalPotReqFertShopLbl>("metalPotReqFertShopLbl");
    Bindings::Field<&B::isLblsUpdated>("isLblsUpdated");
}
