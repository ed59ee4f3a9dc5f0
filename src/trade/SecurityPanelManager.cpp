/*
 * Sells licence packs and strongbox levels for cash. Cash, licence count and strongbox level live
 * in Prefs, so a purchase writes them there, and the next fixed step with the shop shown brings
 * prices and buttons in line. The strongbox row is different: its texts and Box1Price change only
 * through ShowBoxRow, run on the first shown step after a hidden one and after each box purchase.
 * Licence purchases also go out as an event, which a static relay links with scripts.
 */
#include "trade/SecurityPanelManager.h"

#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "platform/script/event_registry.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/TextsHolder.h"
#include "trade/TradeKeys.h"

using engine::Prefs;
namespace key = trade::key;

namespace {
// Levels 0 to 3 each have a row in BoxRowFor, so a higher top needs a new case there too.
constexpr int kTopBoxLevel = 4;
constexpr int kTutorialDone = 100;

void SetText(engine::UILabel* label, const std::string& text) {
    if (label) label->text = text;
}
void SetEnabled(engine::UIButton* button, bool enabled) {
    if (button) button->isEnabled = enabled;
}
}  // namespace

void SecurityPanelManager::OnCreate() {
    if (!Instance) Instance = this;
}

namespace {
// The step of the shown tab, out of line so that the step of a hidden one stays a few loads.
[[gnu::noinline]] void RefreshShownTab(SecurityPanelManager& tab) {
    SetText(tab.Box1PriceText.Get(), "$" + std::to_string(tab.Box1Price));
    SetText(tab.License1PriceText.Get(), "$" + std::to_string(tab.License1Price));
    SetText(tab.License2PriceText.Get(), "$" + std::to_string(tab.License2Price));
    SetText(tab.License3PriceText.Get(), "$" + std::to_string(tab.License3Price));
    // Read once, so that all four buttons are judged by the same amount. With the default prices,
    // 600 enables the packs of 10 and 50 but not the one of 100.
    const int cash = Prefs::GetInt(key::kCash, 0);
    SetEnabled(tab.License1BuyButton.Get(), cash >= tab.License1Price);
    SetEnabled(tab.License2BuyButton.Get(), cash >= tab.License2Price);
    SetEnabled(tab.License3BuyButton.Get(), cash >= tab.License3Price);
    SetEnabled(tab.Box1BuyButton.Get(),
               Prefs::GetInt(key::kSafeLevel, 0) < kTopBoxLevel && cash >= tab.Box1Price);
    if (!tab.isLblsUpdated) {
        tab.InitItemsNamesTexts();
        tab.isLblsUpdated = true;
    }
}
}  // namespace

void SecurityPanelManager::OnFixedStep() {
    engine::Object* shop = Shop.Get();
    if (!shop || !shop->activeInHierarchy()) {
        // Cleared while hidden, so the next showing reads the strongbox level again and rewrites
        // the names. A missing Shop counts as hidden.
        isLblsUpdated = false;
        Rest();  // nothing to do until the shop is shown
        return;
    }
    RefreshShownTab(*this);
}

// The row describes the next box, not the held one: at level 1 it offers box II, with capacity
// 1000, for 1500. Level 4 falls to the default.
SecurityPanelManager::BoxRow SecurityPanelManager::BoxRowFor(int safeLevel) {
    const std::string& box = TextsHolder::strongboxText;
    const std::string& cap = TextsHolder::capacityText;
    switch (safeLevel) {
        case 0:
            return {box + " I", cap + ": 500 usd", 500};
        case 1:
            return {box + " II", cap + ": 1000 usd", 1500};
        case 2:
            return {box + " III", cap + ": 3000 usd", 3000};
        case 3:
            return {box + " IV", cap + ": 5000 usd", 5000};
        default:
            return {TextsHolder::maxLvlText, "", 0};
    }
}

// Texts and Box1Price change together, so that BuyBox1 charges for the box on offer. Call this
// after each change of the level.
void SecurityPanelManager::ShowBoxRow(int safeLevel) {
    const BoxRow row = BoxRowFor(safeLevel);
    SetText(Box1Text.Get(), row.name);
    SetText(BoxCapasityText.Get(), row.capacity);
    // At the top the price keeps the last level's, as its label is never shown enabled.
    Box1Price = row.price > 0 ? row.price : 5000;
}

void SecurityPanelManager::InitItemsNamesTexts() {
    ShowBoxRow(Prefs::GetInt(key::kSafeLevel, 0));
    SetText(_10LicensesShopLbl.Get(), TextsHolder::_10LicensesShopText);
    SetText(_50LicensesShopLbl.Get(), TextsHolder::_50LicensesShopText);
    SetText(_100LicensesShopLbl.Get(), TextsHolder::_100LicensesShopText);
}

// Shows the price text beside its label, one depth in front of it. Without a message controller or
// label it does nothing, and the purchase still stands.
void SecurityPanelManager::PriceMessage(engine::UILabel* priceLabel) {
    ScreenMessageCtrl* messages = screenMessageCtrl.Get();
    if (!messages || !priceLabel) return;
    messages->CreateShopBtnMessage(priceLabel->text, priceLabel->gameObject()->parent(), {1, 1, 1, 1},
                                   priceLabel->depth + 1);
}

// Cash, licences and cops interest are all written before the event goes out, so listeners read
// the finished state. With cash 600 and 3 licences, the pack of 50 for 500 leaves 100 and 53.
void SecurityPanelManager::BuyLicenses(int count, int price, engine::UILabel* priceLabel) {
    // The button's state may lag a frame behind the cash: a second press must not overspend.
    const int cash = Prefs::GetInt(key::kCash, 0);
    if (cash < price) return;
    // A negative count is lifted to 0 first, or a pack of 10 bought at -1 would give only 9.
    if (Prefs::GetInt(key::kLicense, 0) < 0) Prefs::SetInt(key::kLicense, 0);
    Prefs::SetInt(key::kCash, cash - price);
    Prefs::SetInt(key::kLicense, Prefs::GetInt(key::kLicense, 0) + count);
    Prefs::SetInt(key::kCopsInterest, 0);
    PriceMessage(priceLabel);
    if (OnBoughtLicenses.Count() > 0) RaiseBoughtLicenses();
}

// The relay's own listener raises Instance's event again; relaying_ makes it return early here, or
// the listeners of OnBoughtLicenses would run twice for one purchase.
void SecurityPanelManager::RaiseBoughtLicenses() {
    relaying_ = true;
    OnBoughtLicenses.Raise();
    boughtLicensesRelay_.Raise();
    relaying_ = false;
}

void SecurityPanelManager::BuyLicense1() {
    BuyLicenses(10, License1Price, License1PriceText.Get());
}
void SecurityPanelManager::BuyLicense2() {
    BuyLicenses(50, License2Price, License2PriceText.Get());
}
void SecurityPanelManager::BuyLicense3() {
    BuyLicenses(100, License3Price, License3PriceText.Get());
}

// Unlike the licences, the box is sold only once the tutorial is done. At level 1 with cash 2000
// it takes 1500, leaves 500, and the row moves on to box III at 3000.
void SecurityPanelManager::BuyBox1() {
    if (Globals::TutorialStage != kTutorialDone) return;
    const int level = Prefs::GetInt(key::kSafeLevel, 0);
    if (level >= kTopBoxLevel) return;
    const int cash = Prefs::GetInt(key::kCash, 0);
    if (cash < Box1Price) return;
    PriceMessage(Box1PriceText.Get());
    Prefs::SetInt(key::kCash, cash - Box1Price);
    // A negative level counts as no box, so the first purchase gives level 1.
    const int next = level < 0 ? 1 : level + 1;
    Prefs::SetInt(key::kSafeLevel, next);
    ShowBoxRow(next);
}

void SecurityPanelManager::Register() {
    using C = SecurityPanelManager;
    using engine::Bindings;
    Bindings::StaticValue("SecurityPanelManager.Instance", &C::Instance);
    Bindings::Field<&C::Box1BuyButton>("Box1BuyButton");
    Bindings::Field<&C::License1BuyButton>("License1BuyButton");
    Bindings::Field<&C::License2BuyButton>("License2BuyButton");
    Bindings::Field<&C::License3BuyButton>("License3BuyButton");
    Bindings::Field<&C::Box1Text>("Box1Text");
    Bindings::Field<&C::BoxCapasityText>("BoxCapasityText");
    Bindings::Field<&C::Box1PriceText>("Box1PriceText");
    Bindings::Field<&C::License1PriceText>("License1PriceText");
    Bindings::Field<&C::License2PriceText>("License2PriceText");
    Bindings::Field<&C::License3PriceText>("License3PriceText");
    Bindings::Field<&C::License1Price>("License1Price");
    Bindings::Field<&C::License2Price>("License2Price");
    Bindings::Field<&C::License3Price>("License3Price");
    Bindings::Field<&C::Box1Price>("Box1Price");
    Bindings::Field<&C::Shop>("Shop");
    Bindings::Field<&C::screenMessageCtrl>("screenMessageCtrl");
    Bindings::Field<&C::_10LicensesShopLbl>("_10LicensesShopLbl");
    Bindings::Field<&C::_50LicensesShopLbl>("_50LicensesShopLbl");
    Bindings::Field<&C::_100LicensesShopLbl>("_100LicensesShopLbl");
    Bindings::Field<&C::isLblsUpdated>("isLblsUpdated");
    Bindings::Method<&C::InitItemsNamesTexts>("InitItemsNamesTexts");
    Bindings::Method<&C::BuyLicense1>("BuyLicense1");
    Bindings::Method<&C::BuyLicense2>("BuyLicense2");
    Bindings::Method<&C::BuyLicense3>("BuyLicense3");
    Bindings::Method<&C::BuyBox1>("BuyBox1");
    engine::Events::Register("SecurityPanelManager.OnBoughtLicenses", &boughtLicensesRelay_);
    // The static initialiser runs once, so calling Register again adds no second listener, which
    // would double each script raise.
    static const bool relayed = [] {
        boughtLicensesRelay_.Add([] {
            if (relaying_) return;
            if (SecurityPanelManager* tab = Instance.Get()) tab->OnBoughtLicenses.Raise();
        });
        return true;
    }();
    (void)relayed;
}
