#include "bakery/ShopGasPanelCtrl.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "shell/ChoosePanel.h"

void ShopGasPanelCtrl::OnStart() {
    ChoosePanel::OnGasShopPanSelected.Add(this, &ShopGasPanelCtrl::OnGasShopPanSelected);
}

void ShopGasPanelCtrl::OnDestroy() {
    ChoosePanel::OnGasShopPanSelected.Remove(this, &ShopGasPanelCtrl::OnGasShopPanSelected);
}

void ShopGasPanelCtrl::OnGasShopPanSelected() {
    engine::Log::Debug("ShopGasPanelCtrl: gas tab refreshed");
}

void ShopGasPanelCtrl::Register() {
    engine::Bindings::Method<&ShopGasPanelCtrl::OnGasShopPanSelected>("OnGasShopPanSelected");
}
