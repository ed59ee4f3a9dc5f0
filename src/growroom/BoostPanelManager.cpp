/*
 * Keeps the boost tab in step with the saved cash and sells its items. While the shop is shown,
 * each fixed step writes the prices, then enables the buttons by cash and pot type; hidden, it
 * rests. The buy methods share no state with that refresh except Prefs and the price fields, so
 * they read the cash again, and the next step shows the result.
 */
#include "growroom/BoostPanelManager.h"

#include <string>

#include "growroom/InfoClickManager.h"
#include "growroom/ShopTabObjects.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/ScreenMessageCtrl.h"

using engine::Prefs;
namespace key = growroom::shoptab;

void BoostPanelManager::OnFixedStep() {
    if (!ShopShown()) {
        Rest();  // nothing to do until the shop is shown
        return;
    }
    if (power1PriceText) power1PriceText->text = "$" + std::to_string(power1Price);
    for (std::size_t i = 0; i < fertilizerPricesLblArr.size(); ++i)
        if (fertilizerPricesLblArr[i])
            fertilizerPricesLblArr[i]->text = "$" + std::to_string(fertilizerPricesArr[i]);

    const int cash = Prefs::GetInt(key::kCashKey, 0);
    // Enabled at the exact price too, matching the buy methods, which refuse only when the cash is
    // below it.
    if (power1Button) power1Button->isEnabled = cash >= power1Price;
    if (fertilizerButtons[0]) fertilizerButtons[0]->isEnabled = cash >= fertilizerPricesArr[0];

    // Without a hub the type is 0, so strains 2 to 5 stay disabled and all four locks show.
    const int maxType = infoClickManager ? infoClickManager->GetMaxPotsType() : 0;
    const engine::Ref<engine::Object>* locks[] = {&Lock1, &Lock2, &Lock3, &Lock4};
    // Strain 1 has no lock and was handled above. For k = 3 the button and price are at index 2
    // and the lock is Lock2, at locks[1]; it opens once the highest pot type is 3.
    for (int k = 2; k <= 5; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        if (fertilizerButtons[i])
            fertilizerButtons[i]->isEnabled = maxType >= k && cash >= fertilizerPricesArr[i];
        if (auto* lock = locks[k - 2]->Get()) lock->SetActive(maxType < k);
    }
}

void BoostPanelManager::Power1() {
    const int cash = Prefs::GetInt(key::kCashKey, 0);
    if (cash < power1Price) return;
    // The unit is added before the cash is written back. With 120 cash and the default price of
    // 50, one unit is added and 70 cash is stored.
    Prefs::SetInt(key::kCommonFertilizerKey, Prefs::GetInt(key::kCommonFertilizerKey, 0) + 1);
    Prefs::SetInt(key::kCashKey, cash - power1Price);
    key::ShopBtnMessage(screenMessageCtrl.Get(), power1PriceText.Get());
}

// The range check comes first because powerId indexes both the price and the label array.
void BoostPanelManager::FertilizerBuy(int powerId) {
    if (powerId < 0 || powerId >= static_cast<int>(fertilizerPricesArr.size())) return;
    const auto i = static_cast<std::size_t>(powerId);
    const int cash = Prefs::GetInt(key::kCashKey, 0);
    if (cash < fertilizerPricesArr[i]) return;
    // Ids count from 0 but strains from 1, so id 0 asks for the key of strain 1.
    const std::string units = key::StrainFertilizerKey(powerId + 1);
    Prefs::SetInt(units, Prefs::GetInt(units, 0) + 1);
    Prefs::SetInt(key::kCashKey, cash - fertilizerPricesArr[i]);
    key::ShopBtnMessage(screenMessageCtrl.Get(), fertilizerPricesLblArr[i].Get());
}

void BoostPanelManager::Register() {
    using engine::Bindings;
    using B = BoostPanelManager;
    Bindings::Field<&B::power1Button>("power1Button");
    Bindings::Field<&B::power1PriceText>("power1PriceText");
    Bindings::Field<&B::power1Price>("power1Price");
    Bindings::Field<&B::fertilizerButtons>("fertilizerButtons");
    Bindings::Field<&B::fertilizerPricesLblArr>("fertilizerPricesLblArr");
    Bindings::Field<&B::fertilizerPricesArr>("fertilizerPricesArr");
    Bindings::Field<&B::Lock1>("Lock1");
    Bindings::Field<&B::Lock2>("Lock2");
    Bindings::Field<&B::Lock3>("Lock3");
    Bindings::Field<&B::Lock4>("Lock4");
    Bindings::Field<&B::shop>("shop");
    Bindings::Field<&B::infoClickManager>("infoClickManager");
    Bindings::Field<&B::screenMessageCtrl>("screenMessageCtrl");
    Bindings::Method<&B::Power1>("Power1");
    Bindings::Method<&B::FertilizerBuy>("FertilizerBuy");
    Bindings::Method<&B::Fertilizer1Buy>("Fertilizer1Buy");
    Bindings::Method<&B::Fertilizer2Buy>("Fertilizer2Buy");
    Bindings::Method<&B::Fertilizer3Buy>("Fertilizer3Buy");
    Bindings::Method<&B::Fertilizer4Buy>("Fertilizer4Buy");
    Bindings::Method<&B::Fertilizer5Buy>("Fertilizer5Buy");
}
