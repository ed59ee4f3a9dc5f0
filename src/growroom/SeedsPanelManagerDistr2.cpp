/*
 * Sets a dearer price list, 200 to 400, on the shared seed tab and copies nine texts from
 * TextsHolder into its labels. The prices go into fields inherited from SeedsPanelManager, whose
 * own code does the buying.
 */
#include "growroom/SeedsPanelManagerDistr2.h"

#include <string>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"
#include "shell/TextsHolder.h"

// Until this runs the fields hold the base class defaults, 60 to 250.
void SeedsPanelManagerDistr2::OnStart() {
    Seed1Price = 200;
    Seed2Price = 250;
    Seed3Price = 300;
    Seed4Price = 350;
    Seed5Price = 400;
    engine::Log::Info("Test - test -" + std::to_string(Seed5Price));
}

void SeedsPanelManagerDistr2::WriteNames() {
    engine::Log::Info("Test - test - test");
    // Each entry pairs a label with its text by address, so the order of the rows has no effect.
    // Strain 1 has a name but no requirement entry.
    const std::pair<engine::Ref<engine::UILabel>*, const std::string*> names[] = {
        {&BD_SeedsShopLbl, &TextsHolder::BD_SeedsShopText},
        {&GDP_SeedsShopLbl, &TextsHolder::GDP_SeedsShopText},
        {&OGK_SeedsShopLbl, &TextsHolder::OGK_SeedsShopText},
        {&GC_SeedsShopLbl, &TextsHolder::GC_SeedsShopText},
        {&GSC_SeedsShopLbl, &TextsHolder::GSC_SeedsShopText},
        {&clayPotReqShopLbl, &TextsHolder::clayPotReqText},
        {&ultraPlastPotReqShopLbl, &TextsHolder::ultraPlastPotReqText},
        {&woodenPotReqShopLbl, &TextsHolder::woodenPotReqText},
        {&metalPotReqShopLbl, &TextsHolder::metalPotReqText}};
    // The inner test is on the Ref itself, so a label left unwired is passed over.
    for (const auto& [label, text] : names)
        if (*label) (*label)->text = *text;
}

void SeedsPanelManagerDistr2::Register() {
    using engine::Bindings;
    using S = SeedsPanelManagerDistr2;
    Bindings::Field<&S::BD_SeedsShopLbl>("BD_SeedsShopLbl");
    Bindings::Field<&S::GDP_SeedsShopLbl>("GDP_SeedsShopLbl");
    Bindings::Field<&S::OGK_SeedsShopLbl>("OGK_SeedsShopLbl");
    Bindings::Field<&S::GC_SeedsShopLbl>("GC_SeedsShopLbl");
    Bindings::Field<&S::GSC_SeedsShopLbl>("GSC_SeedsShopLbl");
    Bindings::Field<&S::clayPotReqShopLbl>("clayPotReqShopLbl");
    Bindings::Field<&S::ultraPlastPotReqShopLbl>("ultraPlastPotReqShopLbl");
    Bindings::Field<&S::woodenPotReqShopLbl>("woodenPotReqShopLbl");
    Bindings::Field<&S::metalPotReqShopLbl>("metalPotReqShopLbl");
}
