#pragma once
// The bakery's gas tab of the shop window. It refreshes whenever the window opens
// and whenever its tab is chosen (the shop window's static event OnGasShopPanSelected).
#include "platform/core/object.h"

class ShopGasPanelCtrl : public engine::Behaviour {
    KV_CLASS(ShopGasPanelCtrl)
    static void Register();

public:
    void OnStart() override;
    void OnDestroy() override;
    // Refreshes the tab's buy buttons.
    void OnGasShopPanSelected();
};
