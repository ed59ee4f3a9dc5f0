/*
 * Keeps a shop tab's buttons and captions in step with saved cash and ownership, and carries out
 * its purchases. OnStart gathers labels and prices into parallel lists; while the scroll panel is
 * active, the fixed step calls Refresh at intervals. The Buy methods do not rely on the button
 * state: they read the saved values again, refuse or charge, and leave the buttons and owned
 * captions to the next Refresh. Cash and ownership live in the saved preferences, which link the
 * two halves.
 */
#include "extras/RoomPanelManagerDistr4.h"

#include "extras/DecorKeys.h"
#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/TextsHolder.h"

using engine::Prefs;
namespace key = extras::keys;

namespace {
void Enable(const engine::Ref<engine::UIButton>& b, bool on) {
    if (b) b->isEnabled = on;
}
void Caption(const engine::Ref<engine::UILabel>& l, const std::string& text) {
    if (l) l->text = text;
}
int Cash() {
    return Prefs::GetInt(key::kCash, 0);
}
}  // namespace

void RoomPanelManagerDistr4::OnStart() {
    DollarBtnList = {RecordPlayerBuyButton, Record1BuyButton, Record2BuyButton, Record3BuyButton};
    // Entry i here belongs to entry i of PriceList, so an item must be added at the same place in
    // both. The prices are copied, so the captions show the values the fields had at OnStart.
    PriceTextList = {RecordDecksPriceText, Record1PriceText, Record2PriceText, Record3PriceText, TVPriceText};
    PriceList = {RecordDecksPrice, Record1Price, Record2Price, Record3Price, TVPrice};
}

void RoomPanelManagerDistr4::OnFixedStep() {
    if (!shopScrollPanel || !shopScrollPanel->activeInHierarchy()) return;
    const float now = engine::Time::fixedTime();
    // After a refresh at 10.0 with the default delay of 0.2, the next one waits until the time has
    // passed 10.2. The mark does not move while the panel is hidden, so a panel reopened after a
    // longer pause is refreshed on its first step.
    if (now <= nextCountTime) return;
    Refresh();
    nextCountTime = now + delayTime;
}

void RoomPanelManagerDistr4::Refresh() {
    // Stops at the shorter list, so a missing price or label is never read out of range.
    for (std::size_t i = 0; i < PriceTextList.size() && i < PriceList.size(); ++i)
        Caption(PriceTextList[i], "$" + std::to_string(PriceList[i]));
    ShowMeDecks = Prefs::GetInt(key::kDecks, 0);
    const int cash = Cash();
    const engine::Ref<engine::UIButton>* records[] = {&Record1BuyButton, &Record2BuyButton,
                                                      &Record3BuyButton};
    const engine::Ref<engine::UILabel>* captions[] = {&Record1Text, &Record2Text, &Record3Text};
    const int prices[] = {Record1Price, Record2Price, Record3Price};
    // Record numbers run from 1 because they go into the saved key, while the arrays start at 0.
    // With the default prices, an owned player and 600 cash, an unowned record is enabled; buying
    // it leaves 100, and the next pass disables all three.
    for (int n = 1; n <= 3; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        const int owned = Prefs::GetInt(key::RecordKey(n), 0);
        // With enough cash but no record player neither branch applies: the button keeps its
        // current state, and BuyRecord refuses the sale.
        if (cash < prices[i])
            Enable(*records[i], false);
        else if (ShowMeDecks == 1 && owned == 0)
            Enable(*records[i], true);
        // Comes after the cash test so that an owned record ends up disabled and captioned
        // whatever the cash.
        if (owned == 1) {
            Enable(*records[i], false);
            Caption(*captions[i], TextsHolder::alreadyPurchasedText);
        }
    }
    if (cash < RecordDecksPrice)
        Enable(RecordPlayerBuyButton, false);
    else if (ShowMeDecks == 0)
        Enable(RecordPlayerBuyButton, true);
    // Has the last word over the cash test above, so an owned player cannot be bought again
    // however much cash there is.
    if (ShowMeDecks == 1) {
        Enable(RecordPlayerBuyButton, false);
        Caption(RecordPlayerText, TextsHolder::alreadyPurchasedText);
    }
    // The TV's caption keeps its scene text.
    if (cash < TVPrice)
        Enable(TVBtn, false);
    else
        Enable(TVBtn, !Prefs::HasKey(key::kTvUnlocked));
}

// Shows the price label's current text as a message under that label's parent, one depth above the
// label. Without the controller or the label nothing is shown, and the purchase itself is
// unaffected.
void RoomPanelManagerDistr4::Message(const engine::Ref<engine::UILabel>& priceText) {
    if (!screenMessageCtrl || !priceText) return;
    screenMessageCtrl->CreateShopBtnMessage(priceText->text, priceText->gameObject()->parent(), {1, 1, 1, 1},
                                            priceText->depth + 1);
}

void RoomPanelManagerDistr4::BuyRecordDecks() {
    const int cash = Cash();
    // Having exactly the price is enough. Ownership is read from the saved key and not from
    // ShowMeDecks, which is only as recent as the last Refresh.
    if (cash < RecordDecksPrice || Prefs::GetInt(key::kDecks, 0) == 1) return;
    Prefs::SetInt(key::kDecks, 1);
    Prefs::SetInt(key::kCash, cash - RecordDecksPrice);
    if (recordDeck_GO) recordDeck_GO->SetActive(true);
    Message(RecordDecksPriceText);
}

// Shared path of the three records; n selects the saved key, and price and label must belong to
// the same record. All three refusals come before the first write, so a refused call changes
// nothing.
void RoomPanelManagerDistr4::BuyRecord(int n, int price, const engine::Ref<engine::UILabel>& priceText) {
    const int cash = Cash();
    if (cash < price || Prefs::GetInt(key::kDecks, 0) != 1 || Prefs::GetInt(key::RecordKey(n), 0) == 1)
        return;
    Prefs::SetInt(key::RecordKey(n), 1);
    Prefs::SetInt(key::kCash, cash - price);
    Message(priceText);
}

void RoomPanelManagerDistr4::BuyRecord1() {
    BuyRecord(1, Record1Price, Record1PriceText);
}
void RoomPanelManagerDistr4::BuyRecord2() {
    BuyRecord(2, Record2Price, Record2PriceText);
}
void RoomPanelManagerDistr4::BuyRecord3() {
    BuyRecord(3, Record3Price, Record3PriceText);
}

void RoomPanelManagerDistr4::BuyTV() {
    const int cash = Cash();
    // The TV counts as owned as soon as its key exists, whatever the value, unlike the player and
    // the records, which are compared with 1. Refresh uses the same test.
    if (cash < TVPrice || Prefs::HasKey(key::kTvUnlocked)) return;
    Message(TVPriceText);
    Prefs::SetInt(key::kCash, cash - TVPrice);
    Prefs::SetInt(key::kTvUnlocked, 1);
    if (tvSet_GO) tvSet_GO->SetActive(true);
}

void RoomPanelManagerDistr4::BuySofa() {
    BuyTV();
}

// The strings are the names under which members are looked up, so renaming a C++ member must leave
// its string as it is.
void RoomPanelManagerDistr4::Register() {
    using engine::Bindings;
    using R = RoomPanelManagerDistr4;
    Bindings::Field<&R::RecordPlayerBuyButton>("RecordPlayerBuyButton");
    Bindings::Field<&R::Record1BuyButton>("Record1BuyButton");
    Bindings::Field<&R::Record2BuyButton>("Record2BuyButton");
    Bindings::Field<&R::Record3BuyButton>("Record3BuyButton");
    Bindings::Field<&R::TVBtn>("TVBtn");
    Bindings::Field<&R::RecordPlayerText>("RecordPlayerText");
    Bindings::Field<&R::Record1Text>("Record1Text");
    Bindings::Field<&R::Record2Text>("Record2Text");
    Bindings::Field<&R::Record3Text>("Record3Text");
    Bindings::Field<&R::RecordDecksPriceText>("RecordDecksPriceText");
    Bindings::Field<&R::Record1PriceText>("Record1PriceText");
    Bindings::Field<&R::Record2PriceText>("Record2PriceText");
    Bindings::Field<&R::Record3PriceText>("Record3PriceText");
    Bindings::Field<&R::TVPriceText>("TVPriceText");
    Bindings::Field<&R::ShowMeDecks>("ShowMeDecks");
    Bindings::Field<&R::RecordDecksPrice>("RecordDecksPrice");
    Bindings::Field<&R::Record1Price>("Record1Price");
    Bindings::Field<&R::Record2Price>("Record2Price");
    Bindings::Field<&R::Record3Price>("Record3Price");
    Bindings::Field<&R::TVPrice>("TVPrice");
    Bindings::Field<&R::DollarBtnList>("DollarBtnList");
    Bindings::Field<&R::PriceTextList>("PriceTextList");
    Bindings::Field<&R::PriceList>("PriceList");
    Bindings::Field<&R::RepairManager>("RepairManager");
    Bindings::Field<&R::Shop>("Shop");
    Bindings::Field<&R::shopScrollPanel>("shopScrollPanel");
    Bindings::Field<&R::screenMessageCtrl>("screenMessageCtrl");
    Bindings::Field<&R::tvSet_GO>("tvSet_GO");
    Bindings::Field<&R::recordDeck_GO>("recordDeck_GO");
    Bindings::Field<&R::delayTime>("delayTime");
    Bindings::Field<&R::nextCountTime>("nextCountTime");
    Bindings::Method<&R::BuyRecordDecks>("BuyRecordDecks");
    Bindings::Method<&R::BuyRecord1>("BuyRecord1");
    Bindings::Method<&R::BuyRecord2>("BuyRecord2");
    Bindings::Method<&R::BuyRecord3>("BuyRecord3");
    Bindings::Method<&R::BuyTV>("BuyTV");
    Bindings::Method<&R::BuySofa>("BuySofa");
}
