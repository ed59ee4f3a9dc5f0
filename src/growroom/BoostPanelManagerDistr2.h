#pragma once
// District 2's boost tab: its item names.
#include "growroom/BoostPanelManager.h"

class BoostPanelManagerDistr2 : public BoostPanelManager {
    KV_SUBCLASS(BoostPanelManagerDistr2, BoostPanelManager)
public:
    engine::Ref<engine::UILabel> _1DefaultFertShopLbl;
    engine::Ref<engine::UILabel> _1BDFertShopLbl;
    engine::Ref<engine::UILabel> _1GDPFertShopLbl;
    engine::Ref<engine::UILabel> _1OGKFertShopLbl;
    engine::Ref<engine::UILabel> _1GCFertShopLbl;
    engine::Ref<engine::UILabel> _1GSCFertShopLbl;
    engine::Ref<engine::UILabel> clayPotReqFertShopLbl;
    engine::Ref<engine::UILabel> ultraPlastPotReqFertShopLbl;
    engine::Ref<engine::UILabel> woodenPotReqFertShopLbl;
    engine::Ref<engine::UILabel> metalPotReqFertShopLbl;
    // The names have been written since the window was last shown.
    bool isLblsUpdated = false;

    void OnFrame() override;

    static void Register();
};
