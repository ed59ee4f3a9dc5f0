#pragma once
// The bakery's ingredient tab of the shop window: packs of 10, 50 and 100 flour, butter
// and cocoa beans bought for cash into the stocks "Flour", "Butter" and "CocaoBeans". Each
// buy button is enabled only while the cash covers its price; the tab refreshes whenever
// the window opens and whenever its tab is chosen (the shop window's static event
// OnIngrShopPanSelected). Its buttons' labels are the scene's texts.
#include <array>
#include <string_view>

#include "platform/core/object.h"

class ScreenMessageCtrl;
namespace engine {
class UIButton;
}  // namespace engine

class ShopIngrPanelCtrl : public engine::Behaviour {
    KV_CLASS(ShopIngrPanelCtrl)
    static void Register();

public:
    using Buttons = std::array<engine::Ref<engine::UIButton>, 3>;
    static constexpr std::array<int, 3> kItemValToBuy{10, 50, 100};
    static constexpr std::array<int, 3> kFlourPrices{100, 350, 600};
    static constexpr std::array<int, 3> kButterPrices{150, 500, 800};
    static constexpr std::array<int, 3> kCocaoBeansPrices{140, 600, 1000};

    // The buy buttons of each ingredient, in pack order.
    Buttons shopFlourBtnArr;
    Buttons shopButterBtnArr;
    Buttons shopCocaoBeansBtnArr;
    std::array<int, 3> itemValToBuyArr = kItemValToBuy;
    std::array<int, 3> flourPricesArr = kFlourPrices;
    std::array<int, 3> butterPricesArr = kButterPrices;
    std::array<int, 3> cocaoBeansPricesArr = kCocaoBeansPrices;
    engine::Ref<ScreenMessageCtrl> scrMsgCtrl;

    // Binds each button to its pack's buy and subscribes to the tab's event.
    void OnStart() override;
    void OnDestroy() override;
    // Buy the pack of that many units: refused (nothing changes) for units no pack holds
    // and when the cash does not cover the price.
    void BuyFlour(int addVal);
    void BuyButter(int addVal);
    void BuyCocaoBeans(int addVal);
    void CheckBuyBtnsState();
    // Refreshes the buttons and removes the price messages still rising from them.
    void OnIngrShopPanSelected();

private:
    void Buy(std::string_view what, std::string_view key, const Buttons& buttons,
             const std::array<int, 3>& prices, int addVal);
};
