/*
 * Extends the shared seed tab with nine labels of its own and calls the base class's UpdateNames
 * on every frame.
 */
#pragma once
// District 1's seed tab: its prices and item names.
#include "growroom/SeedsPanelManager.h"

class SeedsPanelManagerDistr1 : public SeedsPanelManager {
    KV_SUBCLASS(SeedsPanelManagerDistr1, SeedsPanelManager)
public:
    engine::Ref<engine::UILabel> SD_SeedsShopLbl, LS_SeedsShopLbl, BG_SeedsShopLbl, Sen_SeedsShopLbl,
        PH_SeedsShopLbl;
    // Requirement labels of strains 2 to 5, in that order.
    engine::Ref<engine::UILabel> ceramicPotReqShopLbl, smartPotReqShopLbl, airPotReqShopLbl,
        ultraPotReqShopLbl;

    void OnStart() override;
    void OnFrame() override { UpdateNames(); }

    static void Register();

protected:
    void WriteNames() override;
};
