#pragma once
// The bakery's recipe tab of the shop window. It refreshes whenever the window opens
// and whenever its tab is chosen (the shop window's static event OnRecipShopPanSelected).
#include "platform/core/object.h"

class ShopRecipesPanelCtrl : public engine::Behaviour {
    KV_CLASS(ShopRecipesPanelCtrl)
    static void Register();

public:
    void OnStart() override;
    void OnDestroy() override;
    // Refreshes the tab's buy buttons.
    void OnRecipShopPanSelected();
};
