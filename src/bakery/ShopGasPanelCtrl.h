#pragma once
// The bakery's gas tab of the shop window: three packs of gas (100, 300, 500 for $200,
// $600, $1000) bought for cash into the gas stock "GasBank". Each buy button is enabled
// only while the cash covers its price; the tab refreshes whenever the window opens and
// whenever its tab is chosen (the shop window's static event OnGasShopPanSelected).
#include <array>

#include "platform/core/object.h"

class ScreenMessageCtrl;
namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

// What the bakery's supply tabs (gas, ingredients) share.
namespace bakery::shoptab {
// A buy button's price label: its "Background"/"Label".
engine::UILabel* PriceLabel(const engine::UIButton* button);
// The pack whose units are `units`, or -1 when no pack holds that many.
int PackOf(const std::array<int, 3>& units, int amount);
// The price that rises from a bought pack's price label: the plain number, white, one
// depth above the label.
void ShopBtnMessage(ScreenMessageCtrl* messages, engine::UILabel* priceLabel, int price);
// Destroys the price messages ("ShopMessageLabel") still under a price label.
void RemoveShopMessages(engine::UILabel* priceLabel);
}  // namespace bakery::shoptab

class ShopGasPanelCtrl : public engine::Behaviour {
    KV_CLASS(ShopGasPanelCtrl)
    static void Register();

public:
    static constexpr std::array<int, 3> kGasValToBuy{100, 300, 500};
    static constexpr std::array<int, 3> kGasPrices{200, 600, 1000};

    // The buy buttons, in pack order.
    std::array<engine::Ref<engine::UIButton>, 3> shopGasBtnArr;
    std::array<int, 3> gasValToBuyArr = kGasValToBuy;
    std::array<int, 3> gasPricesArr = kGasPrices;
    engine::Ref<ScreenMessageCtrl> scrMsgCtrl;

    // Writes the buttons' prices and units, binds each button to its pack's buy and
    // subscribes to the tab's event.
    void OnStart() override;
    void OnDestroy() override;
    // Buys the pack of that many units: refused (nothing changes) for units no pack holds
    // and when the cash does not cover the price.
    void BuyGas(int addVal);
    void CheckBuyBtnsState();
    // Refreshes the buttons and removes the price messages still rising from them.
    void OnGasShopPanSelected();
};
