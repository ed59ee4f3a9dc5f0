/*
 * Sells flour, butter and cocoa beans for cash. The three rows share one list of pack sizes but
 * have their own prices, buttons and stock keys; the public buy methods only choose that set and
 * hand it to Buy. Buy adds to the stock that the recipes' ingredient keys name, so a purchase is
 * at once visible to IngrStock. As in the gas tab, a static event triggers the refresh.
 */
#include "bakery/ShopIngrPanelCtrl.h"

#include <string>

#include "bakery/RecipesCookie.h"
#include "bakery/ShopGasPanelCtrl.h"
#include "growroom/TieredEquipment.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/ChoosePanel.h"
#include "shell/ScreenMessageCtrl.h"

using engine::Prefs;
using namespace bakery::shoptab;

// Sizes and prices are reset to the constants before binding, since each click's argument is taken
// from itemValToBuyArr here. Unlike the gas tab, no label texts are written.
void ShopIngrPanelCtrl::OnStart() {
    itemValToBuyArr = kItemValToBuy;
    flourPricesArr = kFlourPrices;
    butterPricesArr = kButterPrices;
    cocaoBeansPricesArr = kCocaoBeansPrices;
    // An empty button slot is skipped, and the rest keep their index, so the button, size and
    // price of a pack stay in line.
    auto bind = [this](const Buttons& buttons, const char* method) {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (engine::UIButton* b = buttons[i].Get()) b->onClick.Add(this, method, {itemValToBuyArr[i]});
    };
    bind(shopFlourBtnArr, "BuyFlour");
    bind(shopButterBtnArr, "BuyButter");
    bind(shopCocaoBeansBtnArr, "BuyCocaoBeans");
    ChoosePanel::OnIngrShopPanSelected.Add(this, &ShopIngrPanelCtrl::OnIngrShopPanSelected);
}

void ShopIngrPanelCtrl::OnDestroy() {
    // Must name the same object and method as the subscription in OnStart, so that the static
    // event keeps no link to a destroyed panel.
    ChoosePanel::OnIngrShopPanSelected.Remove(this, &ShopIngrPanelCtrl::OnIngrShopPanSelected);
}

// The parameter `what` only completes the log text; `key` decides which stock grows. The caller
// must pass buttons and prices of the same row, as one index is used for both.
void ShopIngrPanelCtrl::Buy(std::string_view what, std::string_view key, const Buttons& buttons,
                            const std::array<int, 3>& prices, int addVal) {
    const int pack = PackOf(itemValToBuyArr, addVal);
    if (pack < 0) {
        engine::Log::Info("ShopIngrPanelCtrl.Buy" + std::string(what) + ": no pack of " +
                          std::to_string(addVal) + "; nothing bought");
        return;
    }
    const auto i = static_cast<std::size_t>(pack);
    const int price = prices[i];
    const int cash = Prefs::GetInt(tiered::kCashKey, 0);
    // The button's state guards the buy only until the next check: the cash is tested here.
    if (cash < price) {
        // A refused purchase still refreshes the buttons, so one left enabled after the cash fell
        // is switched off.
        CheckBuyBtnsState();
        return;
    }
    // Stock and cash change only after both refusals are passed, so a refused purchase leaves both
    // as they were. A key not saved yet counts as 0, so the first pack sets the stock to its own
    // size.
    Prefs::SetInt(key, Prefs::GetInt(key, 0) + addVal);
    Prefs::SetInt(tiered::kCashKey, cash - price);
    ShopBtnMessage(scrMsgCtrl.Get(), PriceLabel(buttons[i].Get()), price);
    // Runs after the new cash is saved and covers all three rows, since buying flour can also put
    // butter or cocoa out of reach.
    CheckBuyBtnsState();
}

void ShopIngrPanelCtrl::BuyFlour(int addVal) {
    Buy("Flour", bakery::kFlourKey, shopFlourBtnArr, flourPricesArr, addVal);
}

void ShopIngrPanelCtrl::BuyButter(int addVal) {
    Buy("Butter", bakery::kButterKey, shopButterBtnArr, butterPricesArr, addVal);
}

void ShopIngrPanelCtrl::BuyCocaoBeans(int addVal) {
    Buy("CocaoBeans", bakery::kCocaoBeansKey, shopCocaoBeansBtnArr, cocaoBeansPricesArr, addVal);
}

void ShopIngrPanelCtrl::CheckBuyBtnsState() {
    // The cash is read once, so the three rows are judged against the same amount.
    const int cash = Prefs::GetInt(tiered::kCashKey, 0);
    auto check = [cash](const Buttons& buttons, const std::array<int, 3>& prices) {
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (engine::UIButton* b = buttons[i].Get()) b->isEnabled = cash >= prices[i];
    };
    check(shopFlourBtnArr, flourPricesArr);
    check(shopButterBtnArr, butterPricesArr);
    check(shopCocaoBeansBtnArr, cocaoBeansPricesArr);
}

void ShopIngrPanelCtrl::OnIngrShopPanSelected() {
    engine::Log::Debug("ShopIngrPanelCtrl: ingredient tab refreshed");
    CheckBuyBtnsState();
    // The rows are listed by pointer, so the loop visits the panel's own arrays instead of copies.
    // Messages left from earlier purchases go whenever the tab is chosen.
    for (const Buttons* row : {&shopFlourBtnArr, &shopButterBtnArr, &shopCocaoBeansBtnArr})
        for (auto& ref : *row) RemoveShopMessages(PriceLabel(ref.Get()));
}

void ShopIngrPanelCtrl::Register() {
    using C = ShopIngrPanelCtrl;
    using engine::Bindings;
    Bindings::Field<&C::shopFlourBtnArr>("shopFlourBtnArr");
    Bindings::Field<&C::shopButterBtnArr>("shopButterBtnArr");
    Bindings::Field<&C::shopCocaoBeansBtnArr>("shopCocaoBeansBtnArr");
    Bindings::Field<&C::itemValToBuyArr>("itemValToBuyArr");
    Bindings::Field<&C::flourPricesArr>("flourPricesArr");
    Bindings::Field<&C::butterPricesArr>("butterPricesArr");
    Bindings::Field<&C::cocaoBeansPricesArr>("cocaoBeansPricesArr");
    Bindings::Field<&C::scrMsgCtrl>("scrMsgCtrl");
    // OnStart attaches the three buy methods by these names, so the strings in both places must
    // agree.
    Bindings::Method<&C::BuyFlour>("BuyFlour");
    Bindings::Method<&C::BuyButter>("BuyButter");
    Bindings::Method<&C::BuyCocaoBeans>("BuyCocaoBeans");
    Bindings::Method<&C::CheckBuyBtnsState>("CheckBuyBtnsState");
    Bindings::Method<&C::OnIngrShopPanSelected>("OnIngrShopPanSelected");
}
