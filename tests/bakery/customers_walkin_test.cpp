// The bakery's orders, sales and walk-in visits on a continued game's District3.
#include <gtest/gtest.h>

#include "bakery/CookieShelfCtrl.h"
#include "bakery/CustomersCtrl.h"
#include "bakery/FridgeController.h"
#include "bakery_fixture.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "shell/RemoteValues.h"
#include "trade/ReputationCtrlD3.h"

namespace {

// Takes a walk-in visit through its stages: an order is drawn, the person knocks after a delay,
// the police may step in, and the deal is made or refused in the speech bubble. Each test enters
// at the stage it needs by filling curSellOrder and hasOrder itself, and forces the draws that
// decide the outcome. Stock is kept in preferences, but the customers choose and offer goods by
// the mirrors of shelf and fridge, so those are refreshed after the keys change. Reputation, cash
// and licences are read back as the result.
class WalkInTest : public BakeryTest {
protected:
    void SetUp() override {
        BakeryTest::SetUp();
        EnterKitchen(5, 1000);
        pers = engine::World::FindObjectOfType<CustomersPersCtrl>();
        ASSERT_NE(pers, nullptr);
        // Cancels the arrival scheduled on scene entry, so the visits are those a test starts
        // itself.
        pers->CancelCalls("AllowArriveCust");
        engine::Random::ClearForced();
    }
    void TearDown() override {
        engine::Random::ClearForced();
        BakeryTest::TearDown();
    }
    // Covers all 16 products, ten cookies and six chocolates. The keys are deleted rather than set
    // to 0, the same state a raid leaves behind.
    static void ClearStock() {
        for (int id = 0; id < 10; ++id) engine::Prefs::DeleteKey("Cookie_" + std::to_string(id));
        for (int id = 0; id < 6; ++id) engine::Prefs::DeleteKey("Chocolate_" + std::to_string(id));
    }
    // The customers read the stock through the shelf's and the fridge's mirrors.
    static void Mirrors() {
        // Calls the checks directly instead of waiting for their next turn, so no game time
        // passes.
        if (auto* shelf = engine::World::FindObjectOfType<CookieShelfCtrl>()) shelf->CheckForBakedCookie();
        if (auto* fridge = engine::World::FindObjectOfType<FridgeController>()) fridge->CheckForReadyProds();
    }
    engine::Object* Door(const char* child) const { return pers->inDoorPopupGO->FindChild(child); }
    engine::Object* Bubble(const char* child) const { return pers->persSpeechPopupGO->FindChild(child); }
    engine::Object* CopBtn(const char* child) const { return pers->copsSpeechPopupT->FindChild(child); }
    // An order of 4 units of cookie 2 at 140, the person let in past the police.
    void LetInWithOrder(int stock) {
        engine::Prefs::SetInt("Cookie_2", stock);
        // Must come before the person is let in, because the bubble picks its buttons by the
        // mirrored stock at that moment.
        Mirrors();
        pers->curSellOrder = {0, 2, 4, 140, 0, 0, false};
        pers->hasOrder = true;
        pers->AllowComeInCustomer();
    }
    CustomersPersCtrl* pers = nullptr;
};

TEST_F(WalkInTest, RandomOrdersFollowTheStockAndArePricedByTheTuning) {
    struct Case {
        std::vector<int> cookies;  // cookie ids in stock
        // Draws in order: the roll between stocked and all products, the product type with 1 for
        // chocolate, and the index in the resulting list. With cookies 2 and 7 in stock, index 1
        // means cookie 7.
        std::vector<double> draws;
        int type, id;
    };
    const Case cases[] = {
        {{}, {50, 1, 5}, 1, 5},  // nothing in stock: any of the 16 products
        {{}, {50, 0, 9}, 0, 9},
        {{2, 7}, {95, 1, 1}, 0, 7},  // only cookies: a chocolate wish falls back to a cookie
        {{2, 7}, {95, 0, 0}, 0, 2},  // two cookies of equal stock are both listed
        {{2, 7}, {96, 1, 3}, 1, 3},  // 96 and up: drawn over all products
    };
    // Changes the tuning value while the scene runs; the 123 checked below shows that ListPrice
    // reads it at the call and keeps no copy.
    RemoteValuesHolder::cookieSellingPrice_7 = 123;
    for (const Case& c : cases) {
        // Stock from the previous case would otherwise widen the choice of the next one.
        ClearStock();
        for (int id : c.cookies) engine::Prefs::SetInt("Cookie_" + std::to_string(id), 3);
        Mirrors();
        engine::Random::Force(c.draws);
        const CustomersCtrl::Order o = pers->CreateRanOrder();
        EXPECT_EQ(o.prodType, c.type);
        EXPECT_EQ(o.prodID, c.id);
        EXPECT_EQ(o.price, CustomersCtrl::ListPrice(c.type, c.id));
        // CreateRanOrder settles only product and price. Amount, customer and hash are still 0
        // afterwards.
        EXPECT_EQ(o.amount + o.customerID + o.hash, 0);
    }
    EXPECT_EQ(CustomersCtrl::ListPrice(0, 7), 123);
    EXPECT_EQ(CustomersCtrl::ListPrice(2, 0), 0);
}

TEST_F(WalkInTest, SalesFloorStockAndCashAndRaiseTheEventOnce) {
    int raised = 0;
    const auto id = CustomersCtrl::OnSellProduct.Add([&] { ++raised; });
    engine::Prefs::SetInt("Cookie_1", 5);
    // Asks for 12 of 5 cookies; the stock stops at 0 instead of going to -7.
    pers->SellProduct(0, 1, 12, 80);
    EXPECT_EQ(engine::Prefs::GetInt("Cookie_1", -1), 0);
    // Cash is floored after the income is added: -100 + 80 is -20, stored as 0.
    SetCash(-100);
    pers->SellProduct(1, 0, 1, 80);
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(raised, 2);
    // The handler refers to a local counter, so it has to be removed before the test returns, or a
    // later sale would write to a dead variable.
    CustomersCtrl::OnSellProduct.Remove(id);
}

TEST_F(WalkInTest, StepperFrom95StaysOnItsGrid) {
    pers->curSellOrder = {0, 0, 3, 95, 0, 0, false};
    pers->hasOrder = true;
    pers->sellPrice = 95;
    // Steps are 10 wide: nine of them lead from 95 to 5 and the other three do nothing. Upwards it
    // stops at 115 in the same way, so the price keeps its last digit and never snaps to a bound.
    for (int i = 0; i < 12; ++i) pers->Minus();
    EXPECT_EQ(pers->sellPrice, 5);
    for (int i = 0; i < 20; ++i) pers->Plus();
    EXPECT_EQ(pers->sellPrice, 115);
    EXPECT_EQ(pers->priceText->text, "115");
    EXPECT_EQ(pers->totalPriceTexts[0]->text, "345");
    // Without an order the stepper ignores presses.
    pers->hasOrder = false;
    pers->Minus();
    EXPECT_EQ(pers->sellPrice, 115);
}

TEST_F(WalkInTest, BribeAtFiftyIsTakenAboveItRaids) {
    engine::Prefs::SetInt("Cookie_3", 4);
    SetCash(100);
    engine::Random::Force({50.0});
    // The bribe takes what cash there is, so 150 out of 100 leaves 0. A draw of exactly 50 is
    // still accepted and the stock stays; 50.5 brings the raid that deletes it.
    pers->GiveBribe(150);
    EXPECT_EQ(Cash(), 0);
    EXPECT_TRUE(engine::Prefs::HasKey("Cookie_3"));
    engine::Random::Force({50.5});
    pers->GiveBribe(150);
    EXPECT_FALSE(engine::Prefs::HasKey("Cookie_3"));
}

TEST_F(WalkInTest, FirstWalkInKnocksAfter25sAndPersonNineCannotBeSentAway) {
    pers->AllowArriveCustomer();
    pers->AllowArriveCustomer();  // a restart, not a second arrival
    Seconds(24);
    EXPECT_FALSE(On(pers->inDoorPopupGO.Get()));
    Seconds(1.1);
    ASSERT_TRUE(On(pers->inDoorPopupGO.Get()));
    const int person = pers->curSellOrder.customerID;
    // In a new game only these three persons can be drawn for the first visit.
    EXPECT_TRUE(person == 0 || person == 3 || person == 6) << person;
    EXPECT_TRUE(On(Door("ComeInBtn")) && On(Door("GetOffBtn")));
    EXPECT_FALSE(On(Door("ComeInBtnDeath")));

    // With every other person at -1 the draw has no choice but person 9, so no forced value is
    // needed.
    pers->customerArr[9].SetReput(10);
    for (auto& p : pers->customerArr)
        if (p.ID != 9) p.reput = -1;
    pers->AllowArriveCustomer();
    Seconds(25.1);
    EXPECT_EQ(pers->curSellOrder.customerID, 9);
    EXPECT_TRUE(On(Door("ComeInBtnDeath")));
    EXPECT_FALSE(On(Door("ComeInBtn")) || On(Door("GetOffBtn")));
}

TEST_F(WalkInTest, PoliceAtTheDoorByLicencesAndSmell) {
    struct Case {
        int licences, smell;
        std::vector<double> draws;
        bool cop, lack;
        int licencesAfter;
    };
    // With a licence left and a smell of 1 the police check is not even started. A smell of 4 has
    // its bar at 60, so 60 brings a cop and 59 does not. At -7 licences even a draw of 0 brings
    // one.
    const Case cases[] = {
        {3, 1, {}, false, false, 3},
        {3, 4, {60}, true, false, 3},
        {3, 4, {59}, false, false, 3},
        {0, 0, {95}, true, true, 0},
        {-2, 6, {50}, true, false, -2},  // no licence cop (bar 85), then a smell
                                         // cop (bar 10)
        {-7, 0, {0}, true, true, 0},
    };
    for (const Case& c : cases) {
        engine::Log::Clear();
        engine::Prefs::SetInt("License", c.licences);
        pers->exHoodCtrl->deltaSmell = c.smell;
        engine::Random::Force(c.draws);
        pers->curSellOrder = {0, 0, 1, 90, 0, 0, false};
        pers->ComeInBtn();
        EXPECT_EQ(On(pers->copContainerGO.Get()), c.cop) << c.licences << "/" << c.smell;
        EXPECT_EQ(On(pers->persContainerGO.Get()), !c.cop);
        EXPECT_EQ(engine::Log::Contains("(1) Cop comes step1"), c.licences <= 0 || c.smell >= 2);
        if (c.cop) {
            EXPECT_EQ(pers->isLackLicense, c.lack);
            // The cause sets the price: 150 for a missing licence, 50 for the smell.
            EXPECT_EQ(pers->bribeAmount, c.lack ? 150 : 50);
            // HideCop ends the police visit and leaves the licence count alone, unlike
            // DoNothingBtn, which puts -7 back to 0.
            pers->HideCop();
        } else {
            pers->GetOffBtn();
        }
        EXPECT_EQ(engine::Prefs::GetInt("License", 99), c.licencesAfter);
        EXPECT_FALSE(On(pers->copContainerGO.Get()));
    }
}

TEST_F(WalkInTest, CashBelowBothAmountsLeavesOnlyDoingNothing) {
    SetCash(120);
    // At -7 the cop comes whatever is drawn, so this test forces nothing.
    engine::Prefs::SetInt("License", -7);
    engine::Prefs::SetInt("Chocolate_2", 8);
    pers->ComeInBtn();
    EXPECT_FALSE(Enabled(CopBtn("BribeBtn")));
    EXPECT_FALSE(Enabled(CopBtn("PenaltyBtn")));
    // The handlers are called past their disabled buttons and must check the cash themselves: 120
    // covers neither amount.
    pers->BribeBtn();
    pers->PenaltyBtn();
    EXPECT_EQ(Cash(), 120);
    EXPECT_TRUE(On(pers->copContainerGO.Get()));
    // Doing nothing costs the stock instead of cash, and the licence debt is wiped.
    pers->DoNothingBtn();
    EXPECT_FALSE(On(pers->copContainerGO.Get()));
    EXPECT_FALSE(engine::Prefs::HasKey("Chocolate_2"));
    EXPECT_EQ(engine::Prefs::GetInt("License", 99), 0);
    pers->HideCop();  // no visit: nothing happens
}

TEST_F(WalkInTest, DealsAtAndAboveTheListPrice) {
    SetCash(0);
    LetInWithOrder(4);
    EXPECT_TRUE(On(Bubble("Price")));
    EXPECT_FALSE(On(Bubble("NoProdBtn")));
    const int before = pers->customerArr[0].reput;
    pers->SellProdBtn();
    // 4 x 140 at the list price, with no draw involved.
    EXPECT_EQ(Cash(), 560);
    EXPECT_EQ(engine::Prefs::GetInt("Cookie_2", -1), 0);
    EXPECT_EQ(pers->customerArr[0].reput, before + RemoteValuesHolder::p_customer_standart_price);
    EXPECT_FALSE(On(pers->persContainerGO.Get()));

    // Too high: a second chance once, then the person leaves without buying.
    LetInWithOrder(4);
    pers->sellPrice = 160;
    // At 20 above the price the 31 refuses and the 0 grants the second chance, so the person
    // stays. The next 31 is final and the 4 cookies remain.
    engine::Random::Force({31, 0});
    pers->SellProdBtn();
    EXPECT_TRUE(On(pers->persContainerGO.Get()));
    engine::Random::Force({31});
    pers->SellProdBtn();
    EXPECT_FALSE(On(pers->persContainerGO.Get()));
    EXPECT_EQ(engine::Prefs::GetInt("Cookie_2", -1), 4);

    // Bought anyway at 30.
    LetInWithOrder(4);
    pers->sellPrice = 160;
    engine::Random::Force({30});
    pers->SellProdBtn();
    EXPECT_EQ(engine::Prefs::GetInt("Cookie_2", -1), 0);
}

TEST_F(WalkInTest, ShortStockShowsOnlyRefusalAndSellsNothing) {
    LetInWithOrder(3);
    EXPECT_FALSE(On(Bubble("Price")));
    EXPECT_TRUE(On(Bubble("NoProdBtn")));
    // Called past the hidden sell button: 3 in stock cannot fill an order of 4, and no part of it
    // is sold.
    pers->SellProdBtn();
    EXPECT_EQ(engine::Prefs::GetInt("Cookie_2", -1), 3);
    const int before = pers->customerArr[0].reput;
    pers->GetOffBtn();
    // Sending someone off for lack of goods counts as p_customer_leave_weed. With enough stock the
    // same button counts as p_customer_leave_user, with the result floored at 0.
    EXPECT_EQ(pers->customerArr[0].reput, before + RemoteValuesHolder::p_customer_leave_weed);
    LetInWithOrder(4);
    pers->GetOffBtn();
    EXPECT_EQ(pers->customerArr[0].reput, std::max(0, before + RemoteValuesHolder::p_customer_leave_user));
}

TEST_F(WalkInTest, AmountsByPersonAndReputationBand) {
    struct Case {
        int person, reput;
        double draw;
        int amount;
    };
    // The drawn value comes back unchanged as the amount, with rows on either side of the band
    // limits 70 and 300. Persons 10 and -1 do not exist and give 0.
    const Case cases[] = {{0, -1, 5, 5},    {3, 70, 7, 7},    {6, 300, 35, 35}, {1, 69, 12, 12},
                          {5, 299, 26, 26}, {9, 300, 81, 81}, {10, 0, 0, 0},    {-1, 0, 0, 0}};
    for (const Case& c : cases) {
        // The last two cases lie outside the array, so the reputation is written for real persons
        // only.
        if (c.person >= 0 && c.person < 10)
            pers->customerArr[static_cast<std::size_t>(c.person)].reput = c.reput;
        engine::Random::Force({c.draw});
        EXPECT_EQ(pers->GetReputSurcharge(c.person), c.amount) << c.person;
        engine::Random::ClearForced();
    }
}

TEST_F(WalkInTest, RecordsRoundTripAsCompactJson) {
    pers->customerArr[1].SetReput(42);
    pers->SaveCustomersInfo();
    const std::string json = engine::Prefs::GetString("CustomPersData");
    EXPECT_EQ(json.rfind(R"({"Items":[{"ID":0,"reput":15,"spriteName":"person03"},{"ID":1,"reput":42,)", 0),
              0u)
        << json;
    // Spoils the value in memory, so the 42 can only come from the saved record.
    pers->customerArr[1].reput = -1;
    pers->LoadCustomersInfo();
    EXPECT_EQ(pers->customerArr[1].reput, 42);
}

}  // namespace
