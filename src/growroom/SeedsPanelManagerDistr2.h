#pragma once
// District 2's seed tab: its prices and item names.
#include "growroom/SeedsPanelManager.h"

class SeedsPanelManagerDistr2 : public SeedsPanelManager {
    KV_SUBCLASS(SeedsPanelManagerDistr2, SeedsPanelManager)
public:
    engine::Ref<engine::UILabel> BD_SeedsShopLbl, GDP_SeedsShopLbl, OGK_SeedsShopLbl, GC_SeedsShopLbl,
        GSC_SeedsShopLbl;
    engine::Ref<engine::UILabel> clayPotReqShopLbl, ultraPlastPotReqShopLbl, woodenPotReqShopLbl,
        metalPotReqShopLbl;

    void OnStart() override;
    void OnFrame() override { UpdateNames(); }

    static void Register();

protected:
    void WriteNames() override;
};
