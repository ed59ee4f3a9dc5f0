#pragma once
// The bakery's ingredient tab of the shop window. It refreshes whenever the window opens
// and whenever its tab is chosen (the shop window's static event OnIngrShopPanSelected).
#include "platform/core/object.h"

class ShopIngrPanelCtrl : public engine::Behaviour {
    KV_CLASS(ShopIngrPanelCtrl)
    static void Register();

public:
    void OnStart() override;
    void OnDestroy() override;
    // Refreshes the tab's buy buttons.
    void OnIngrShopPanSelected();
};
