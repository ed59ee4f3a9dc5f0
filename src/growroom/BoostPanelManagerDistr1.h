#pragma once
// District 1's boost tab: its item names.
#include "growroom/BoostPanelManager.h"

class BoostPanelManagerDistr1 : public BoostPanelManager {
    KV_SUBCLASS(BoostPanelManagerDistr1, BoostPanelManager)
public:
    engine::Ref<engine::UILabel> _1DefaultFertShopLbl;
    engine::Ref<engine::UILabel> _1SDFertShopLbl;
    engine::Ref<engine::UILabel> _1LSFertShopLbl;
    engine::Ref<engine::UILabel> _1BGFertShopLbl;
    engine::Ref<engine::UILabel> _1SenFertShopLbl;
    engine::Ref<engine::UILabel> _1PHFertShopLbl;
    engine::Ref<engine::UILabel> ceramicPotReqFertShopLbl;
    engine::Ref<engine::UILabel> smartPotReqFertShopLbl;
    engine::Ref<engine::UILabel> airPotReqFertShopLbl;
    engine::Ref<engine::UILabel> ultraPotReqFertShopLbl;
    // The names have been written since the window was last shown.
    bool isLblsUpdated = false;

    void OnFrame() override;

    static void Register();
};
