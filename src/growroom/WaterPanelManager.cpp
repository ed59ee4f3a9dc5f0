/*
 * Sells water bottles for the player's cash and keeps the shop's labels and buttons in line with
 * what can be bought. Cash, bottle count and the unlimited flag live in the saved preferences and
 * are read afresh, so the fixed step and the purchase methods share no cached amounts. A purchase
 * first goes through Pay, then raises the stored count; the next refresh picks up the new cash.
 * Buying ten bottles at the matching tutorial stage also moves the tutorial on and closes the
 * shop.
 */
#include "growroom/WaterPanelManager.h"

#include <string>

#include "growroom/ShopTabObjects.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/TextsHolder.h"
#include "tutorial/TutorialManager.h"

using engine::Prefs;
namespace key = growroom::shoptab;

namespace {

// Added to the ordinary count, so 30 bottles become 100000030. The separate saved flag is what
// marks the supply as bought in this tab.
constexpr int kUnlimitedBottles = 100000000;
// The legacy tutorial stage that has the player buy ten bottles, and the one after it.
constexpr int kBuyBottlesStage = 7;

void SetText(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}
void SetEnabled(const engine::Ref<engine::UIButton>& button, bool on) {
    if (button) button->isEnabled = on;
}
int Cash() {
    return Prefs::GetInt(key::kCashKey, 0);
}
bool Unlimited() {
    return Prefs::GetInt(key::kUnlimitedBottlesKey, 0) == 1;
}

}  // namespace

// Checks and deducts in one place: a price of 80 with cash 80 leaves 0 and succeeds, while cash 79
// is left untouched and fails. Callers must grant goods only after true.
bool WaterPanelManager::Pay(int price) {
    const int cash = Cash();
    if (cash < price) return false;
    Prefs::SetInt(key::kCashKey, cash - price);
    return true;
}

void WaterPanelManager::Message(const engine::Ref<engine::UILabel>& priceLabel) {
    key::ShopBtnMessage(screenMessageCtrl.Get(), priceLabel.Get());
}

void WaterPanelManager::OnFixedStep() {
    // A missing shop counts as hidden. Clearing the flag makes the next opening write the pack
    // names again, so texts changed in the meantime are picked up.
    if (engine::Object* shop = Shop.Get(); !shop || !shop->activeInHierarchy()) {
        isLblsUpdated = false;
        Rest();  // nothing to do until the shop is shown
        return;
    }
    if (!isLblsUpdated) {
        SetText(_10BottlesShopLbl, TextsHolder::_10BottlesShopText);
        SetText(_50BottlesShopLbl, TextsHolder::_50BottlesShopText);
        SetText(_100BottlesShopLbl, TextsHolder::_100BottlesShopText);
        SetText(unlimBottlesShopLbl, TextsHolder::unlimBottlesShopText);
        isLblsUpdated = true;
    }
    // During the tutorial, prices and button states are left as they are; just the pack names
    // above are written.
    if (Globals::isTutorial) return;

    SetText(BottlesText10, "$" + std::to_string(BottlePricefor10));
    SetText(BottlesText50, "$" + std::to_string(BottlePricefor50));
    SetText(BottlesText100, "$" + std::to_string(BottlePricefor100));

    const int cash = Cash();
    const bool unlimited = Unlimited();
    if (unlimited) {
        // Owners of the unlimited supply normally cannot buy packs, but the ten-bottle button
        // stays on at the buying stage, since that purchase is what completes it.
        SetEnabled(BottlesButton10, Globals::TutorialStage == kBuyBottlesStage);
        SetEnabled(BottlesButton50, false);
        SetEnabled(BottlesButton100, false);
        for (auto& label : unlimBottlesBtnsLblArr) SetText(label, TextsHolder::alreadyPurchasedText);
    } else {
        const std::string price = "$" + std::to_string(BottlePriceforUnlimited);
        for (auto& label : unlimBottlesBtnsLblArr) SetText(label, price);
    }
    for (auto& button : unlimBottlesBtnsArr)
        SetEnabled(button, !unlimited && cash >= BottlePriceforUnlimited);

    const std::pair<engine::Ref<engine::UIButton>*, int> packs[] = {{&BottlesButton10, BottlePricefor10},
                                                                    {&BottlesButton50, BottlePricefor50},
                                                                    {&BottlesButton100, BottlePricefor100}};
    // Runs last so that a lack of cash overrides the states set above. With cash 300 and the
    // default prices, the 10 and 50 packs are enabled and the 100 pack is not. For an unlimited
    // owner this loop can only switch buttons off, which keeps the choice made in the branch
    // above.
    for (const auto& [button, price] : packs) {
        if (cash < price)
            SetEnabled(*button, false);
        else if (!unlimited)
            SetEnabled(*button, true);
    }
}

void WaterPanelManager::PurchaseBottles10() {
    if (!Pay(BottlePricefor10)) return;
    Prefs::SetInt(key::kBottlesKey, Prefs::GetInt(key::kBottlesKey, 0) + 10);
    // At the buying stage the stage number moves from 7 to 8 and the guide flag is raised, then
    // the shop and pot panels close. The return skips the purchase message, which belongs to an
    // ordinary buy.
    if (Globals::TutorialStage == kBuyBottlesStage) {
        Globals::TutorialStage = kBuyBottlesStage + 1;
        TutorialManager::guideStageChange = true;
        if (Shop) Shop->SetActive(false);
        if (potPanelsGO) potPanelsGO->SetActive(false);
        return;
    }
    Message(BottlesText10);
}

void WaterPanelManager::PurchaseBottles50() {
    if (!Pay(BottlePricefor50)) return;
    Prefs::SetInt(key::kBottlesKey, Prefs::GetInt(key::kBottlesKey, 0) + 50);
    Message(BottlesText50);
}

void WaterPanelManager::PurchaseBottles100() {
    if (!Pay(BottlePricefor100)) return;
    Prefs::SetInt(key::kBottlesKey, Prefs::GetInt(key::kBottlesKey, 0) + 100);
    Message(BottlesText100);
}

// The ownership test must stand before Pay, because Pay takes the cash as a side effect; in this
// order a second press costs nothing. No message is sent, and the unlimited labels change at the
// next refresh.
void WaterPanelManager::PurchaseBottlesUnlimited() {
    if (Unlimited() || !Pay(BottlePriceforUnlimited)) return;
    Prefs::SetInt(key::kBottlesKey, Prefs::GetInt(key::kBottlesKey, 0) + kUnlimitedBottles);
    Prefs::SetInt(key::kUnlimitedBottlesKey, 1);
}

void WaterPanelManager::Register() {
    using engine::Bindings;
    using W = WaterPanelManager;
    Bindings::Field<&W::BottlesButton10>("BottlesButton10");
    Bindings::Field<&W::BottlesButton50>("BottlesButton50");
    Bindings::Field<&W::BottlesButton100>("BottlesButton100");
    Bindings::Field<&W::BottlesText10>("BottlesText10");
    Bindings::Field<&W::BottlesText50>("BottlesText50");
    Bindings::Field<&W::BottlesText100>("BottlesText100");
    Bindings::Field<&W::_10BottlesShopLbl>("_10BottlesShopLbl");
    Bindings::Field<&W::_50BottlesShopLbl>("_50BottlesShopLbl");
    Bindings::Field<&W::_100BottlesShopLbl>("_100BottlesShopLbl");
    Bindings::Field<&W::unlimBottlesShopLbl>("unlimBottlesShopLbl");
    Bindings::Field<&W::unlimBottlesBtnsArr>("unlimBottlesBtnsArr");
    Bindings::Field<&W::unlimBottlesBtnsLblArr>("unlimBottlesBtnsLblArr");
    // Prices are read again at each refresh and purchase, so a value changed through these
    // bindings applies without further set-up.
    Bindings::Field<&W::BottlePricefor10>("BottlePricefor10");
    Bindings::Field<&W::BottlePricefor50>("BottlePricefor50");
    Bindings::Field<&W::BottlePricefor100>("BottlePricefor100");
    Bindings::Field<&W::BottlePriceforUnlimited>("BottlePriceforUnlimited");
    Bindings::Field<&W::Shop>("Shop");
    Bindings::Field<&W::potPanelsGO>("potPanelsGO");
    Bindings::Field<&W::screenMessageCtrl>("screenMessageCtrl");
    Bindings::Field<&W::isLblsUpdated>("isLblsUpdated");
    Bindings::Method<&W::PurchaseBottles10>("PurchaseBottles10");
    Bindings::Method<&W::PurchaseBottles50>("PurchaseBottles50");
    Bindings::Method<&W::PurchaseBottles100>("PurchaseBottles100");
    Bindings::Method<&W::PurchaseBottlesUnlimited>("PurchaseBottlesUnlimited");
}
