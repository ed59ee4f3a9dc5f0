/*
 * Gives the shared seed tab one price list and fills its nine labels from TextsHolder. OnStart
 * replaces the five prices inherited from SeedsPanelManager, and WriteNames copies the texts into
 * whichever labels have been wired. Buying and locking stay in the base class.
 */
#include "growroom/SeedsPanelManagerDistr1.h"

#include "platform/core/bindings.h"
#include "platform/ui/ui.h"
#include "shell/TextsHolder.h"

// Prices put into these fields before this runs are overwritten.
void SeedsPanelManagerDistr1::OnStart() {
    Seed1Price = 60;
    Seed2Price = 100;
    Seed3Price = 130;
    Seed4Price = 180;
    Seed5Price = 250;
}

// The table holds pointers, so each call copies the texts TextsHolder has at that moment. An
// unwired label is skipped and the others are still written.
void SeedsPanelManagerDistr1::WriteNames() {
    const std::pair<engine::Ref<engine::UILabel>*, const std::string*> names[] = {
        {&SD_SeedsShopLbl, &TextsHolder::SD_SeedsShopText},
        {&LS_SeedsShopLbl, &TextsHolder::LS_SeedsShopText},
        {&BG_SeedsShopLbl, &TextsHolder::BG_SeedsShopText},
        {&Sen_SeedsShopLbl, &TextsHolder::Sen_SeedsShopText},
        {&PH_SeedsShopLbl, &TextsHolder::PH_SeedsShopText},
        {&ceramicPotReqShopLbl, &TextsHolder::ceramicPotReqText},
        {&smartPotReqShopLbl, &TextsHolder::smartPotReqText},
        {&airPotReqShopLbl, &TextsHolder::airPotReqText},
        {&ultraPotReqShopLbl, &TextsHolder::ultraPotReqText}};
    for (const auto& [label, text] : names)
        if (*label) (*label)->text = *text;
}

void SeedsPanelManagerDistr1::Register() {
    using engine::Bindings;
    using S = SeedsPanelManagerDistr1;
    Bindings::Field<&S::SD_SeedsShopLbl>("SD_SeedsShopLbl");
    Bindings::Field<&S::LS_SeedsShopLbl>("LS_SeedsShopLbl");
    Bindings::Field<&S::BG_SeedsShopLbl>("BG_SeedsShopLbl");
    Bindings::Field<&S::Sen_SeedsShopLbl>("Sen_SeedsShopLbl");
    Bindings::Field<&S::PH_SeedsShopLbl>("PH_SeedsShopLbl");
    Bindings::Field<&S::ceramicPotReqShopLbl>("ceramicPotReqShopLbl");
    Bindings::Field<&S::smartPotReqShopLbl>("smartPotReqShopLbl");
    Bindings::Field<&S::airPotReqShopLbl>("airPotReqShopLbl");
    Bindings::Field<&S::ultraPotReqShopLbl>("ultraPotReqShopLbl");
}
