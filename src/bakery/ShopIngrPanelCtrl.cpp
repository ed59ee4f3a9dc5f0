#include "bakery/ShopIngrPanelCtrl.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "shell/ChoosePanel.h"

void ShopIngrPanelCtrl::OnStart() {
    ChoosePanel::OnIngrShopPanSelected.Add(this, &ShopIngrPanelCtrl::OnIngrShopPanSelected);
}

void ShopIngrPanelCtrl::OnDestroy() {
    ChoosePanel::OnIngrShopPanSelected.Remove(this, &ShopIngrPanelCtrl::OnIngrShopPanSelected);
}

void ShopIngrPanelCtrl::OnIngrShopPanSelected() {
    engine::Log::Debug("ShopIngrPanelCtrl: ingredient tab refreshed");
}

void ShopIngrPanelCtrl::Register() {
    engine::Bindings::Method<&ShopIngrPanelCtrl::OnIngrShopPanSelected>("OnIngrShopPanSelected");
}
