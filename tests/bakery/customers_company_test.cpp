// The bakery's companies on a continued game's District3: the newspaper, the call list and
// its places, the phone chat's deal, and the records kept across scenes.
#include <gtest/gtest.h>

#include "bakery/CustomersCompCtrl.h"
#include "bakery/CustomersPersCtrl.h"
#include "bakery_fixture.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/media/animation.h"
#include "shell/RemoteValues.h"
#include "trade/ReputationCtrlD3.h"

namespace {

using Order = CustomersCtrl::Order;
using engine::Prefs;

// Follows a company order from newspaper ad to call list to phone chat, and the records that carry
// it between scenes. Taking an ad copies it to the call list, calling takes it off the list into
// curSellOrder, and the chat then ends in a sale, a refusal or a second chance. Stock, cash and
// the records live in preferences, while the controllers hold their own copies, so tests change
// one side and check when the other catches up. Forced random draws decide the chance steps and
// must be cleared before other code draws.
class CompanyTest : public BakeryTest {
protected:
    void SetUp() override {
        BakeryTest::SetUp();
        Enter();
    }
    void TearDown() override {
        // Cleared before the base class tears the scene down, so no forced draw is left for that
        // or for the next test.
        engine::Random::ClearForced();
        BakeryTest::TearDown();
    }
    // Also used in mid-test as a scene reload. It replaces comp and pers, so pointers or
    // references taken from the old ones must not be used afterwards.
    void Enter() {
        EnterKitchen(5, 1000);
        comp = engine::World::FindObjectOfType<CustomersCompCtrl>();
        pers = engine::World::FindObjectOfType<CustomersPersCtrl>();
        ASSERT_TRUE(comp && pers);
        // Stops the arrival scheduled on scene entry; a walk-in turning up in the middle of a test
        // could take stock or open a panel.
        pers->CancelCalls("AllowArriveCust");
        engine::Random::ClearForced();
    }
    // The stock key and, after the shelf's next read, its mirror.
    static void Stock(const std::string& key, int n) {
        Prefs::SetInt(key, n);
        // A test that needs the controllers to work from an outdated stock count writes the key
        // directly and skips this wait.
        Seconds(0.6);
    }
    engine::Object* AdRow(int i, const char* child) const {
        return comp->newsPapOrdersTArr.at(static_cast<std::size_t>(i))->FindChild(child);
    }
    engine::Object* CallRow(int i) const {
        return comp->callListOrderTArr.at(static_cast<std::size_t>(i)).Get();
    }
    engine::Object* ChatBtn(const char* name) const {
        // The chat buttons are siblings of the price label, so they are found through its parent.
        return comp->priceText->gameObject()->parent()->FindChild(name);
    }
    bool TalkStep2() const {
        return comp->callChatPanelT->GetComponent<engine::Animator>()->GetBool("TalkStep2");
    }
    // Opens the newspaper and closes it again as its close button does.
    void OpenAndCloseNewspaper() {
        comp->OpenNewspaperBtn();
        Press(comp->newsPapPanelT->FindPath("NewspaperSprite/CloseBtn"));
    }
    // A call on a list holding one order of `amount` cookie 2 at 140 from company 4.
    void CallOne(int amount = 12) {
        // Order fields run product type, product id, amount, price, company, hash, in progress.
        // The whole list is replaced, so row 0 is the order called whatever was there before.
        comp->ordersCallListArr = {Order{0, 2, amount, 140, 4, 77, true}};
        comp->CallBtn(0);
        // The assertion leaves only this helper; the calling test carries on after a failure.
        ASSERT_TRUE(On(comp->callChatPanelT.Get()));
    }
    int Reput(int company) { return comp->customerArr.at(static_cast<std::size_t>(company)).reput; }

    CustomersCompCtrl* comp = nullptr;
    CustomersPersCtrl* pers = nullptr;
};

// The list starts with 3 places and each unlocked block adds 3 more. The label takes the new limit
// when the newspaper is opened, which is why it is reopened after each key change.
TEST_F(CompanyTest, PlacesFollowTheBlockKeysAndAFullListRefuses) {
    EXPECT_EQ(Prefs::GetInt("CallListOrdersLength", 0), 3);
    const auto label = [&] { return comp->newspBotNumOfOrdLbl->text; };
    OpenAndCloseNewspaper();
    EXPECT_EQ(label(), "0/3");
    Prefs::SetInt("CallListBlock2unlocked", 1);
    OpenAndCloseNewspaper();
    EXPECT_EQ(label(), "0/6");
    Prefs::SetInt("CallListBlock3unlocked", 1);
    OpenAndCloseNewspaper();
    EXPECT_EQ(label(), "0/9");

    // Without the keys the limit is back at 3, so three taken ads fill the list.
    Prefs::DeleteKey("CallListBlock2unlocked");
    Prefs::DeleteKey("CallListBlock3unlocked");
    comp->OpenNewspaperBtn();
    for (int i = 0; i < 3; ++i) Press(AdRow(i, "GetButton"));
    EXPECT_EQ(label(), "3/3");
    EXPECT_FALSE(Enabled(AdRow(2, "GetButton")));
    engine::Log::Clear();
    // A refused ad must stay available: the list keeps its size, the button stays enabled and the
    // ad is not marked in progress.
    Press(AdRow(3, "GetButton"));
    EXPECT_EQ(comp->ordersCallListArr.size(), 3u);
    EXPECT_TRUE(Enabled(AdRow(3, "GetButton")));
    EXPECT_FALSE(comp->ordersNewspArr[3].inProgress);
    bool green = false;
    // The notice is found by its exact text among all labels in the world. If none matches, green
    // stays false and the test fails.
    for (engine::Object* o : engine::World::Objects())
        if (auto* l = o->GetComponent<engine::UILabel>();
            l && l->text == "Sorry, your quest list is full (3/3)")
            green = engine::ColorToHex(l->color).rfind("00FF00", 0) == 0;
    EXPECT_TRUE(green);
}

// Either flag alone, PlaxOpened or whaitForTalk, blocks the newspaper, while player level 1 does
// not.
TEST_F(CompanyTest, NewspaperIsRefusedOverOpenPanelsAndHasNoLevelGate) {
    Prefs::SetInt("Level", 1);
    Globals::PlaxOpened = true;
    comp->OpenNewspaperBtn();
    EXPECT_FALSE(On(comp->newsPapPanelT->FindChild("NewspaperSprite")));
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = true;
    comp->OpenNewspaperBtn();
    EXPECT_FALSE(On(comp->newsPapPanelT->FindChild("NewspaperSprite")));
    Globals::whaitForTalk = false;
    comp->OpenNewspaperBtn();
    EXPECT_TRUE(On(comp->newsPapPanelT->FindChild("NewspaperSprite")));
    EXPECT_TRUE(On(comp->newsPapPanelT->FindChild("DarkPanel")));
    EXPECT_TRUE(Globals::PlaxOpened);
    Press(comp->newsPapPanelT->FindPath("NewspaperSprite/CloseBtn"));
    EXPECT_FALSE(Globals::PlaxOpened);
    for (const char* part : {"NewspaperSprite", "DarkPanel", "BottomPhoneIcon"})
        EXPECT_FALSE(On(comp->newsPapPanelT->FindChild(part))) << part;
}

TEST_F(CompanyTest, AdsAmountByReputationAndTakenAdsKeptByHash) {
    ReputationCtrlD3* rep = comp->reputCtrl.Get();
    ASSERT_NE(rep, nullptr);
    // The amount follows the ordering company's reputation: 45 gives 16 units and 15 gives 10.
    comp->customerArr[3].reput = 45;
    comp->customerArr[5].reput = 15;
    // Slot 0: product draws, then company 3 and its hash; slot 1: company 5.
    engine::Random::Force({50, 0, 1, 3, 1234, 50, 0, 1, 5, 99});
    comp->CreateNewsPapOrders();
    engine::Random::ClearForced();
    EXPECT_EQ(comp->ordersNewspArr[0].customerID, 3);
    EXPECT_EQ(comp->ordersNewspArr[0].amount, 16);
    EXPECT_EQ(comp->ordersNewspArr[0].hash, 1234);
    EXPECT_EQ(comp->ordersNewspArr[1].amount, 10);

    comp->PushOrderToCallList(0);
    // Copied by value, because opening the newspaper rewrites the ads in place.
    const Order taken = comp->ordersNewspArr[0];
    const int untakenHash = comp->ordersNewspArr[1].hash;
    OpenAndCloseNewspaper();
    // Opening the newspaper draws new ads except where an ad's order is on the call list, so the
    // taken slot keeps its hash and the free one changes.
    EXPECT_EQ(comp->ordersNewspArr[0].hash, taken.hash);
    EXPECT_NE(comp->ordersNewspArr[1].hash, untakenHash);
    EXPECT_FALSE(Enabled(AdRow(0, "GetButton")));

    // A scene reload keeps the list and puts the taken ad back in the newspaper.
    Enter();
    ASSERT_EQ(comp->ordersCallListArr.size(), 1u);
    EXPECT_EQ(comp->ordersCallListArr[0].hash, taken.hash);
    comp->OpenNewspaperBtn();
    // The list is the only lasting trace of a taken ad. After the reload it puts the ad back with
    // the same hash and amount and a disabled button, so it cannot be taken twice.
    EXPECT_EQ(comp->ordersNewspArr[0].hash, taken.hash);
    EXPECT_EQ(comp->ordersNewspArr[0].amount, 16);
    EXPECT_FALSE(Enabled(AdRow(0, "GetButton")));
    EXPECT_TRUE(Enabled(AdRow(1, "GetButton")));
}

TEST_F(CompanyTest, CallButtonsFollowTheStockAndACallLeavesTheList) {
    comp->ordersCallListArr = {Order{0, 2, 12, 140, 4, 77, true}, Order{1, 3, 10, 90, 1, 78, true}};
    // One short of the 12 ordered, which is enough to disable the call button.
    Stock("Cookie_2", 11);
    comp->OpenCallList();
    EXPECT_TRUE(On(CallRow(0)) && On(CallRow(1)));
    EXPECT_FALSE(On(CallRow(2)));
    EXPECT_FALSE(Enabled(CallRow(0)->FindChild("CallBtn")));
    EXPECT_EQ(TextOf("callListPanelT/orderListPanelT/CallRow0/CompName"), "Northpole Nursing Home");
    // The buttons are judged when the list opens, so it is closed and opened again after the stock
    // changes.
    comp->OnCloseCallList();
    Stock("Cookie_2", 12);
    comp->OpenCallList();
    EXPECT_TRUE(Enabled(CallRow(0)->FindChild("CallBtn")));
    EXPECT_TRUE(Globals::PlaxOpened && Globals::whaitForTalk && Globals::FreezeCam == 1);

    comp->CallBtn(5);  // no such row
    EXPECT_FALSE(On(comp->callChatPanelT.Get()));
    Press(CallRow(0)->FindChild("CallBtn"));
    ASSERT_TRUE(On(comp->callChatPanelT.Get()));
    // The order leaves the list as soon as the call starts, not when the deal is made. The second
    // order moves up to row 0 and row 1 is hidden.
    EXPECT_EQ(comp->ordersCallListArr.size(), 1u);
    EXPECT_EQ(comp->ordersCallListArr[0].hash, 78);
    EXPECT_FALSE(On(CallRow(1)));
    // The asking price starts at the order's own price, and the total is 12 x 140 = 1680.
    EXPECT_EQ(comp->sellPrice, 140);
    EXPECT_EQ(comp->totalPriceTexts[0]->text, "1680");
    EXPECT_EQ(comp->phoneCallPopup1Text->text, "Hi, you call Northpole Nursing Home . How can I help you?");
    EXPECT_EQ(comp->phoneCallPopup2Text->text,
              "[FECA00FF]I am calling you regarding the contract on [FFF800FF]12 " +
                  comp->ovensCtrl->prodNamesArr[2] + "[-]");
    EXPECT_EQ(TextOf("callChatPanelT/OrderCard/prodImgChatPanT/Amount"), "12");
    // By now row 0 holds the order with hash 78; accepting this call would overwrite the order
    // being negotiated.
    comp->CallBtn(0);  // refused while the chat is shown
    EXPECT_EQ(comp->curSellOrder.hash, 77);

    // Refusing loses the order and the company's good will.
    const int before = Reput(4);
    Press(ChatBtn("NoBtn"));
    EXPECT_FALSE(On(comp->callChatPanelT.Get()));
    EXPECT_FALSE(On(comp->orderListPanelT.Get()));
    // Refusing adds the remote value for a customer sent away and also closes the call list. The
    // order does not return to it.
    EXPECT_EQ(Reput(4), before + RemoteValuesHolder::c_customer_leave_user);
    EXPECT_EQ(comp->ordersCallListArr.size(), 1u);
    EXPECT_FALSE(Globals::PlaxOpened || Globals::whaitForTalk);

    comp->RemoveOrderFromCallList(3);  // no such row: nothing
    comp->RemoveOrderFromCallList(0);
    EXPECT_TRUE(comp->ordersCallListArr.empty());
    comp->RemoveOrderFromCallList(0);  // empty: nothing
}

TEST_F(CompanyTest, DealAtAndAboveThePriceAndOneSecondChanceAScene) {
    Stock("Cookie_2", 100);
    SetCash(0);
    CallOne();
    // One step takes 10 off, so the deal is at 130. That is below the order's price, sells without
    // any forced draw and earns the low price change on top of the starting reputation of 15.
    comp->Minus();
    Press(ChatBtn("YesBtn"));
    EXPECT_EQ(Cash(), 12 * 130);
    EXPECT_EQ(Prefs::GetInt("Cookie_2", -1), 88);
    EXPECT_EQ(Reput(4), 15 + RemoteValuesHolder::c_customer_low_price);
    EXPECT_FALSE(On(comp->callChatPanelT.Get()));

    // 20 above: bought anyway at a draw of 30.
    CallOne();
    comp->Plus();
    comp->Plus();
    // Above the price a draw decides, and 30 is the highest one that still buys.
    engine::Random::Force({30});
    Press(ChatBtn("YesBtn"));
    EXPECT_EQ(Prefs::GetInt("Cookie_2", -1), 76);
    EXPECT_FALSE(On(comp->callChatPanelT.Get()));

    // 31 and a second chance: the chat moves to its fourth line and waits.
    CallOne();
    comp->Plus();
    // The 31 refuses the price and the 0 then grants the second chance. No stock moves yet.
    engine::Random::Force({31, 0});
    Press(ChatBtn("YesBtn"));
    EXPECT_TRUE(On(comp->callChatPanelT.Get()));
    EXPECT_TRUE(TalkStep2());
    // The fourth line appears through the animator, which needs frames to run after the TalkStep2
    // flag is set.
    Frames(2);
    EXPECT_TRUE(On(comp->phoneCallPopup4Text->gameObject()->parent()));
    EXPECT_EQ(comp->sellChoicesNum, 1);
    // With sellChoicesNum already at 1 a second refusal is final: the chat closes, the high price
    // change is applied and the stock stays at 76.
    engine::Random::Force({31});
    const int before = Reput(4);
    Press(ChatBtn("YesBtn"));
    EXPECT_FALSE(On(comp->callChatPanelT.Get()));
    EXPECT_FALSE(TalkStep2());
    EXPECT_EQ(Reput(4), before + RemoteValuesHolder::c_customer_high_price);
    EXPECT_EQ(Prefs::GetInt("Cookie_2", -1), 76);

    // The next company of the scene gets no second chance.
    CallOne();
    comp->Plus();
    // A single 31 settles it, because sellChoicesNum belongs to the scene and not to the company.
    engine::Random::Force({31});
    Press(ChatBtn("YesBtn"));
    EXPECT_FALSE(On(comp->callChatPanelT.Get()));
}

TEST_F(CompanyTest, SaleNeedsTheStockAtThePress) {
    Stock("Cookie_2", 12);
    SetCash(0);
    CallOne(12);
    EXPECT_TRUE(Enabled(ChatBtn("YesBtn")));
    // Written past the Stock helper, so the shelf's mirror may still say 12 when the button is
    // pressed. The sale must therefore check the key itself.
    Prefs::SetInt("Cookie_2", 11);  // a walk-in bought meanwhile
    Press(ChatBtn("YesBtn"));
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(Prefs::GetInt("Cookie_2", -1), 11);
    // The failed sale keeps the chat open and disables the yes button, which leaves the refusal as
    // the way out.
    EXPECT_FALSE(Enabled(ChatBtn("YesBtn")));
    EXPECT_TRUE(On(comp->callChatPanelT.Get()));
    Press(ChatBtn("NoBtn"));
    // Five units fit into the 11 in stock, so the button disabled by the previous call must be
    // enabled again.
    CallOne(5);
    EXPECT_TRUE(Enabled(ChatBtn("YesBtn")));
}

// Closing the list brings the popup back only if it was shown when the list opened. The second
// round starts with it hidden, so a note left over from the first round would show it wrongly.
TEST_F(CompanyTest, CallListHidesTheDoorPopupAndShowsItAgain) {
    engine::UiShow(pers->inDoorPopupGO.Get());
    comp->OpenCallList();
    EXPECT_FALSE(On(pers->inDoorPopupGO.Get()));
    comp->OnCloseCallList();
    EXPECT_TRUE(On(pers->inDoorPopupGO.Get()));
    engine::UiHide(pers->inDoorPopupGO.Get());
    comp->OpenCallList();
    comp->OnCloseCallList();
    EXPECT_FALSE(On(pers->inDoorPopupGO.Get()));
}

TEST_F(CompanyTest, RecordsJsonAndDamagedKeys) {
    // Company 14 is the last valid one, and the hash lies one below the largest 32-bit integer, so
    // it must be written in full.
    comp->ordersCallListArr = {Order{1, 5, 16, 300, 14, 2147483646, true}};
    comp->SaveCallListOrdersInf();
    EXPECT_EQ(
        Prefs::GetString("OrdersCallListData", ""),
        R"({"Items":[{"prodType":1,"prodID":5,"amount":16,"price":300,"customerID":14,"hash":2147483646,"inProgress":true}]})");
    EXPECT_TRUE(engine::Log::Contains("ordersToJson: {\"Items\""));
    comp->SaveCustomersInfo();
    EXPECT_EQ(Prefs::GetString("CustomCompData", "")
                  .rfind(R"({"Items":[{"ID":0,"reput":15,"name":"Manson Pharmacy"},)", 0),
              0u);
    comp->ordersCallListArr.clear();
    // Saving an empty list removes the key rather than storing an empty array.
    comp->SaveCallListOrdersInf();
    EXPECT_FALSE(Prefs::HasKey("OrdersCallListData"));

    // Out-of-range orders are dropped, a malformed list reads as empty, a short company
    // list keeps the new records; each logged.
    Prefs::SetString(
        "OrdersCallListData",
        R"({"Items":[{"prodType":0,"prodID":9,"amount":10,"price":1,"customerID":0,"hash":5,"inProgress":true},)"
        R"({"prodType":1,"prodID":6,"amount":10,"price":1,"customerID":0,"hash":6,"inProgress":true},)"
        R"({"prodType":2,"prodID":0,"amount":10,"price":1,"customerID":0,"hash":7,"inProgress":true},)"
        R"({"prodType":0,"prodID":0,"amount":10,"price":1,"customerID":15,"hash":8,"inProgress":true}]})");
    // Clearing the log makes the count of dropped orders cover this load alone.
    engine::Log::Clear();
    comp->LoadCallListOrdersInf();
    ASSERT_EQ(comp->ordersCallListArr.size(), 1u);
    EXPECT_EQ(comp->ordersCallListArr[0].hash, 5);
    EXPECT_EQ(engine::Log::Count("dropped"), 3u);
    Prefs::SetString("OrdersCallListData", "{\"Items\":[{");
    comp->LoadCallListOrdersInf();
    EXPECT_TRUE(comp->ordersCallListArr.empty());
    Prefs::SetString("CustomCompData", R"({"Items":[{"ID":0,"reput":99,"name":"Manson Pharmacy"}]})");
    comp->LoadCustomersInfo();
    EXPECT_EQ(comp->customerArr.size(), 15u);
    // A list of the wrong length is ignored as a whole, so even its one readable record, 99 for
    // company 0, is not applied.
    EXPECT_EQ(Reput(0), 15);
    EXPECT_TRUE(engine::Log::Contains("holds 1 companies of 15"));
}

TEST_F(CompanyTest, RecordsOfBothKindsSurviveTheSceneAndAPause) {
    comp->customerArr[7].reput = 80;
    comp->ordersCallListArr = {Order{0, 1, 10, 50, 7, 42, true}};
    pers->customerArr[1].reput = 70;
    Enter();  // the old scene saves as it goes
    EXPECT_EQ(pers->customerArr[1].reput, 70);
    EXPECT_EQ(Reput(7), 80);
    ASSERT_EQ(comp->ordersCallListArr.size(), 1u);
    // The order on the saved list is already back in the first ad slot on scene entry, before the
    // newspaper is opened.
    EXPECT_EQ(comp->ordersNewspArr[0].hash, 42);
    // Pausing saves and resuming loads, so what changes in memory between the two calls is
    // overwritten by the saved records.
    comp->OnAppPause(true);
    comp->customerArr[7].reput = 1;
    comp->ordersCallListArr.clear();
    comp->OnAppPause(false);
    EXPECT_EQ(Reput(7), 80);
    EXPECT_EQ(comp->ordersCallListArr.size(), 1u);
}

}  // namespace
