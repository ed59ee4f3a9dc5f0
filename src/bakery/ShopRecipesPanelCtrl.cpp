#include "bakery/ShopRecipesPanelCtrl.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "shell/ChoosePanel.h"

void ShopRecipesPanelCtrl::OnStart() {
    ChoosePanel::OnRecipShopPanSelected.Add(this, &ShopRecipesPanelCtrl::OnRecipShopPanSelected);
}

void ShopRecipesPanelCtrl::OnDestroy() {
    ChoosePanel::OnRecipShopPanSelected.Remove(this, &ShopRecipesPanelCtrl::OnRecipShopPanSelected);
}

void ShopRecipesPanelCtrl::OnRecipShopPanSelected() {
    engine::Log::Debug("ShopRecipesPanelCtrl: recipe tab refreshed");
}

void ShopRecipesPanelCtrl::Register() {
    engine::Bindings::Method<&ShopRecipesPanelCtrl::OnRecipShopPanSelected>("OnRecipShopPanSelected");
}
