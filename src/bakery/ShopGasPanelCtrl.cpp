/*
 * Sells gas packs for cash and holds the helpers both supply tabs use. A button's index ties
 * together its units, price and label, yet a click carries only the units, so BuyGas finds the
 * index again through PackOf. Cash is kept in Prefs and read afresh for each purchase and each
 * button refresh. Opening the tab arrives through a static event, which this object joins at start
 * and leaves when destroyed.
 */
#include "bakery/ShopGasPanelCtrl.h"

#include <string>

#include "bakery/GasbagController.h"
#include "growroom/TieredEquipment.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/ChoosePanel.h"
#include "shell/ScreenMessageCtrl.h"

using engine::Prefs;
using namespace bakery::shoptab;

namespace bakery::shoptab {
// Gives null for a missing button, a missing path or an object without a label; the two message
// helpers below accept that null.
engine::UILabel* PriceLabel(const engine::UIButton* button) {
    engine::Object* o = button ? button->gameObject()->FindPath("Background/Label") : nullptr;
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// The first match wins, so the units of a tab's packs must differ from each other. With 100, 300
// and 500, an amount of 300 gives 1 and 250 gives -1.
int PackOf(const std::array<int, 3>& units, int amount) {
    for (std::size_t i = 0; i < units.size(); ++i)
        if (units[i] == amount) return static_cast<int>(i);
    return -1;
}

// The message is created on the price label's own object, which is where RemoveShopMessages
// searches.
void ShopBtnMessage(ScreenMessageCtrl* messages, engine::UILabel* priceLabel, int price) {
    if (messages && priceLabel)
        messages->CreateShopBtnMessage(std::to_string(price), priceLabel->gameObject(), {1, 1, 1, 1},
                                       priceLabel->depth + 1);
}

void RemoveShopMessages(engine::UILabel* priceLabel) {
    // The loop ends only when the search finds nothing, so it relies on Destroy taking the message
    // out from under the label at once.
    if (!priceLabel) return;
    // Two quick buys leave two messages: each goes.
    while (engine::Object* msg = priceLabel->gameObject()->FindChild("ShopMessageLabel"))
        engine::UITools::Destroy(msg);
}
}  // namespace bakery::shoptab

void ShopGasPanelCtrl::OnStart() {
    // The constants replace whatever the bound fields held before start, so the prices shown and
    // the prices charged come from the same values.
    gasValToBuyArr = kGasValToBuy;
    gasPricesArr = kGasPrices;
    for (std::size_t i = 0; i < shopGasBtnArr.size(); ++i) {
        engine::UIButton* button = shopGasBtnArr[i].Get();
        if (!button) continue;
        if (engine::UILabel* price = PriceLabel(button)) price->text = "$" + std::to_string(gasPricesArr[i]);
        engine::Object* parent = button->gameObject()->parent();
        engine::Object* units = parent ? parent->FindPath("GasbagIcon/Label") : nullptr;
        if (auto* l = units ? units->GetComponent<engine::UILabel>() : nullptr)
            l->text = "x" + std::to_string(gasValToBuyArr[i]);
        // The argument is the number of units, not the index, and has to be one PackOf can find.
        button->onClick.Add(this, "BuyGas", {gasValToBuyArr[i]});
    }
    ChoosePanel::OnGasShopPanSelected.Add(this, &ShopGasPanelCtrl::OnGasShopPanSelected);
}

// The event is static and outlives this object, so a subscription left behind would point at a
// destroyed panel.
void ShopGasPanelCtrl::OnDestroy() {
    ChoosePanel::OnGasShopPanSelected.Remove(this, &ShopGasPanelCtrl::OnGasShopPanSelected);
}

void ShopGasPanelCtrl::BuyGas(int addVal) {
    const int pack = PackOf(gasValToBuyArr, addVal);
    if (pack < 0) {
        engine::Log::Info("ShopGasPanelCtrl.BuyGas: no pack of " + std::to_string(addVal) +
                          " gas; nothing bought");
        return;
    }
    const auto i = static_cast<std::size_t>(pack);
    const int price = gasPricesArr[i];
    const int cash = Prefs::GetInt(tiered::kCashKey, 0);
    // The button's state guards the buy only until the next check: the cash is tested here.
    if (cash < price) {
        CheckBuyBtnsState();
        return;
    }
    // With 700 in cash, the pack of 300 costs 600 and leaves 100.
    GasbagController::AddGasBagVal(addVal);
    Prefs::SetInt(tiered::kCashKey, cash - price);
    // Has to follow the cash write, because the check reads Prefs again. With 100 left, all three
    // buttons go off, the cheapest pack being 200.
    CheckBuyBtnsState();
    ShopBtnMessage(scrMsgCtrl.Get(), PriceLabel(shopGasBtnArr[i].Get()), price);
}

void ShopGasPanelCtrl::CheckBuyBtnsState() {
    const int cash = Prefs::GetInt(tiered::kCashKey, 0);
    // Cash equal to the price is enough, which agrees with the test in BuyGas.
    for (std::size_t i = 0; i < shopGasBtnArr.size(); ++i)
        if (engine::UIButton* b = shopGasBtnArr[i].Get()) b->isEnabled = cash >= gasPricesArr[i];
}

void ShopGasPanelCtrl::OnGasShopPanSelected() {
    engine::Log::Debug("ShopGasPanelCtrl: gas tab refreshed");
    CheckBuyBtnsState();
    for (auto& ref : shopGasBtnArr) RemoveShopMessages(PriceLabel(ref.Get()));
}

void ShopGasPanelCtrl::Register() {
    using C = ShopGasPanelCtrl;
    using engine::Bindings;
    Bindings::Field<&C::shopGasBtnArr>("shopGasBtnArr");
    Bindings::Field<&C::gasValToBuyArr>("gasValToBuyArr");
    Bindings::Field<&C::gasPricesArr>("gasPricesArr");
    Bindings::Field<&C::scrMsgCtrl>("scrMsgCtrl");
    Bindings::Method<&C::BuyGas>("BuyGas");
    Bindings::Method<&C::CheckBuyBtnsState>("CheckBuyBtnsState");
    Bindings::Method<&C::OnGasShopPanSelected>("OnGasShopPanSelected");
}
