// The door visit of a customer: the order (amount, strain, offer), the price answers, the
// sale's licence, interest, totals, cash and stock, the refusals and the first visit.
#include <string>

#include "growroom/InfoClickManager.h"
#include "growroom/SmellManager.h"
#include "platform/core/log.h"
#include "platform/services/services.h"
#include "shell/RemoteValues.h"
#include "shell/TextsHolder.h"
#include "visit_fixture.h"

namespace {

using engine::Prefs;

// Plays customer visits in district 1 from the moment the visitor is let in to the sale, refusal
// or send-off. Orders come either from stored preferences or from forced random draws, so amounts,
// strains and prices are exact. The visit's buttons are called as methods, and the results are
// read back from the preferences, the labels and the shared Globals. What a test stores before
// Admit decides what the visit asks, while a draw meant for the price answer is forced after it.
class VisitSaleTest : public VisitTest {
protected:
    void SetUp() override {
        VisitTest::SetUp();
        Open(1);
    }
    // A stored order of `units` of `strain` with the stock to sell it, let in.
    void Order(const std::string& strain, int units, int person = 0) {
        // Amount and strain are stored before Admit, so the visit asks this order and draws
        // nothing, which leaves forced values for the price answer.
        Prefs::SetInt("AmountNeeded", units);
        Prefs::SetString("weedTypeToBuy", strain);
        Stock(strain, 100);
        Admit(person);
        // CycleOnce at 1 shows that the visit has taken up the visitor; it is 0 again once a
        // visitor is cleared.
        ASSERT_EQ(visit->CycleOnce, 1);
    }
};

// In these rows persons 0, 3 and 6 share one set of ranges, 1, 4 and 7 a second, 2, 5 and 8 a
// third, and person 9 has its own. The bands change at 70 and 300: person 9 asks 51 to 56 at 69
// but 57 to 64 at 70. A reputation of -1 falls in the lowest band.
TEST_F(VisitSaleTest, AmountRangesByGroupAndBand) {
    struct Case {
        int person, reput, lo, hi;
    } cases[] = {{0, -1, 1, 5},    {3, 69, 1, 5},    {6, 70, 7, 12},  {0, 300, 31, 35}, {4, 150, 14, 19},
                 {1, 299, 14, 19}, {7, 300, 37, 42}, {2, 0, 14, 19},  {5, 70, 21, 26},  {8, 300, 44, 49},
                 {9, 69, 51, 56},  {9, 70, 57, 64},  {9, 300, 81, 86}};
    for (const Case& c : cases) {
        const auto [lo, hi] = WhoIsInManager::AmountRange(c.person, c.reput);
        EXPECT_EQ(lo, c.lo) << c.person << " at " << c.reput;
        EXPECT_EQ(hi, c.hi) << c.person << " at " << c.reput;
    }
}

// With nothing stored, the visit draws the amount first and the strain second, so the forced
// values must stand in that order. The base of 19 and the surcharge of 15 make 34, and that sum,
// not the base, is stored and shown.
TEST_F(VisitSaleTest, OrderOfPersonFourAtReputation150AddsTheSurchargeAndIsStored) {
    const int index = Available(4, 150);
    Prefs::SetInt("Pots11", 0);
    engine::Random::Force({19, 50});  // base at the top of 14..19; the common strain
    Admit(index);
    EXPECT_TRUE(engine::Random::TakeForcedFaults().empty());
    EXPECT_EQ(visit->AmountNeeded, 19 + 15);
    EXPECT_EQ(Prefs::GetInt("AmountNeeded"), 34);
    EXPECT_EQ(visit->weedTypeToBuy, "Sour Diesel");
    EXPECT_EQ(Prefs::GetString("weedTypeToBuy", "?"), "Sour Diesel");
    EXPECT_EQ(visit->CashOffered, 10);
    // The price widget starts at the customer's offer.
    EXPECT_EQ(visit->thePrice->price, 10);
    EXPECT_EQ(visit->CountText->text, "34");
    EXPECT_EQ(visit->WeedTypeText->text, "SD");
    EXPECT_EQ(visit->curPersonName, "person41");
    EXPECT_TRUE(engine::Log::Contains("Amount needed before: 19 + Reputation Surcharge added: 15"));
}

TEST_F(VisitSaleTest, AStoredOrderIsAskedAgainWithoutDraws) {
    Prefs::SetInt("AmountNeeded", 7);
    Prefs::SetString("weedTypeToBuy", "Bubble Gum");
    Stock("Bubble Gum", 7);
    Admit(1);
    // Nothing was forced, so the stored amount and strain alone must give the order.
    EXPECT_EQ(engine::Random::ForcedLeft(), 0u);
    EXPECT_EQ(visit->AmountNeeded, 7);
    EXPECT_EQ(visit->weedTypeToBuy, "Bubble Gum");
    EXPECT_EQ(visit->CashOffered, 12);
    EXPECT_EQ(visit->WeedTypeText->text, "BG");
    // Exactly enough stock: the sale is offered.
    EXPECT_TRUE(Active(visit->yesButtonGO));
    EXPECT_TRUE(Active(visit->pricePanelGO));
    EXPECT_FALSE(Active(visit->noWeedButtonGO));
}

// The first draw can give a rarer strain at once: at level 12, r 5 yields Sensi Star with no
// second draw. With r 6 the pick falls to the common strains, and a second draw of 2 yields Bubble
// Gum. Level 0 has one common strain, so no second draw follows.
TEST_F(VisitSaleTest, StrainByTheBestPotLevel) {
    struct Case {
        int level;
        std::vector<double> draws;  // r, then the common pick when there is a choice
        const char* strain;
    } cases[] = {
        {0, {6}, "Sour Diesel"},     {4, {5}, "Lemon Skunk"},    {5, {100, 1}, "Lemon Skunk"},
        {9, {0}, "Bubble Gum"},      {12, {6, 2}, "Bubble Gum"}, {12, {5}, "Sensi Star"},
        {15, {50, 3}, "Sensi Star"}, {25, {3}, "Purple Haze"},
    };
    for (const Case& c : cases) {
        // Clears this slot key for all five pots, so that pot 3, set next, holds the best level.
        for (int slot = 1; slot <= 5; ++slot) Prefs::SetInt("Pots" + std::to_string(slot) + "1", 0);
        Prefs::SetInt("Pots31", c.level);
        Prefs::SetInt("AmountNeeded", 3);  // no amount draw
        Prefs::SetString("weedTypeToBuy", "");
        engine::Random::Force(c.draws);
        Admit(0);
        EXPECT_EQ(visit->weedTypeToBuy, c.strain) << "level " << c.level << " r " << c.draws[0];
        // A value left over would mean that the visit drew less often than the row expects.
        EXPECT_EQ(engine::Random::ForcedLeft(), 0u) << "level " << c.level;
        // Ends the visit without a sale, so the next row can let in its own visitor.
        visit->AllowNextCustomerArrive();
    }
}

// The offer for Sour Diesel is 10, and a price sells when it is at most 10 + r. So 12 sells at r 2
// (limit 12) but not at r 1 (limit 11), and 13 fails even at r 2. A price at the offer earns 1
// reputation, one below it 2, and one above it nothing.
TEST_F(VisitSaleTest, PriceAgainstTheOfferAndTheDraw) {
    struct Case {
        int price;
        int r;
        bool sold;
        int reput;  // the change of a sale
        const char* shown;
    } cases[] = {{12, 2, true, 0, "0"},
                 {12, 1, false, 0, ""},
                 {13, 2, false, 0, ""},
                 {10, 0, true, 1, "+1"},
                 {9, 0, true, 2, "+2"}};
    for (const Case& c : cases) {
        // A refusal leaves PriceTry at 1, and a second one would send the customer away, so each
        // row starts from 0.
        Prefs::SetInt("PriceTry", 0);
        Prefs::SetInt("Cash", 0);
        Order("Sour Diesel", 2);
        const int before = rep->GetPeopleReputation(0);
        visit->thePrice->price = c.price;
        // Forced only after Order, so the value goes to the price answer.
        engine::Random::Force({static_cast<double>(c.r)});
        visit->YesToThat();
        if (c.sold) {
            EXPECT_EQ(Prefs::GetInt("Cash"), 2 * c.price) << c.price << " r " << c.r;
            EXPECT_EQ(rep->GetPeopleReputation(0), before + c.reput) << c.price;
            EXPECT_EQ(Globals::ShowCharacter, 0);
            // The floating messages appear about a second after the sale, not at once.
            Seconds(1.1);
            EXPECT_TRUE(MessageShown(c.shown)) << c.shown;
            EXPECT_TRUE(MessageShown("+ " + std::to_string(2 * c.price)));
        } else {
            EXPECT_EQ(Prefs::GetInt("Cash"), 0) << c.price << " r " << c.r;
            EXPECT_EQ(OneLine(visit->LargeText->text), TextsHolder::customerYourPriceTooHighText);
            EXPECT_EQ(Prefs::GetInt("PriceTry"), 1);
            EXPECT_EQ(Globals::ShowCharacter, 1);  // the customer waits for a new price
            visit->AllowNextCustomerArrive();
        }
        Seconds(3);
    }
}

// The draw is not forced, so the price must fail whatever comes: 13 is above 10 + 2. The first
// refusal only counts the try; the second resets the count, costs 2 reputation and ends the visit.
TEST_F(VisitSaleTest, TheSecondTooHighPriceSendsTheCustomerAway) {
    Order("Sour Diesel", 2);
    const int before = rep->GetPeopleReputation(0);
    visit->thePrice->price = 13;
    visit->YesToThat();
    EXPECT_EQ(Prefs::GetInt("PriceTry"), 1);
    visit->YesToThat();
    EXPECT_EQ(Prefs::GetInt("PriceTry"), 0);
    EXPECT_EQ(rep->GetPeopleReputation(0), before - 2);
    EXPECT_TRUE(Active(visit->Finger));
    EXPECT_FALSE(Active(visit->yesButtonGO));
    EXPECT_FALSE(Active(visit->CharacterContainer));
    EXPECT_EQ(Globals::DoorKnocking, 0);
    // The default of -1 tells a stored 0 from a missing key, so this proves that the order was
    // cleared by a write.
    EXPECT_EQ(Prefs::GetInt("AmountNeeded", -1), 0);
    // The message is still absent at 0.9 s and is there at 1.1 s, and the finger is gone by 1.3 s.
    Seconds(0.9);
    EXPECT_FALSE(MessageShown("-2"));
    Seconds(0.2);
    EXPECT_TRUE(MessageShown("-2"));
    Seconds(0.2);
    EXPECT_FALSE(Active(visit->Finger));
}

// A sale with a licence uses one up and leaves the interest alone: 1 becomes 0. Without one,
// interest below 20 grows by 7, so 19 becomes 26 with no cap on the sum, while 20 or more is set
// to 20, so 22 falls back. The licence count drops from 0 to -1, but a negative count stays as it
// is.
TEST_F(VisitSaleTest, LicenceAndInterestOfASale) {
    struct Case {
        int licence, interest, licenceAfter, interestAfter;
    } cases[] = {{1, 5, 0, 5}, {0, 5, -1, 12}, {-3, 19, -3, 26}, {0, 22, -1, 20}, {-1, 20, -1, 20}};
    for (const Case& c : cases) {
        Prefs::SetInt("License", c.licence);
        Prefs::SetInt("CopsInterest", c.interest);
        Order("Sour Diesel", 1);
        // A price at the offer sells at any draw, so none is forced.
        visit->thePrice->price = 10;
        visit->YesToThat();
        EXPECT_EQ(Prefs::GetInt("License"), c.licenceAfter) << c.licence << "/" << c.interest;
        EXPECT_EQ(Prefs::GetInt("CopsInterest"), c.interestAfter) << c.licence << "/" << c.interest;
    }
}

// Two units at 10 bring 20: WeedMarvek and the cash grow by that sum, BestSeller by the 2 units.
TEST_F(VisitSaleTest, TotalsCashAndStockOfASale) {
    engine::Services::Test().signedIn = true;
    engine::Services::ApplyTestDevice();
    Prefs::SetInt("WeedMarvek", 2980);
    Prefs::SetInt("BestSeller", 40);
    Prefs::SetInt("Cash", 5);
    Order("Lemon Skunk", 2);
    // Replaces the 100 units that Order stocked, so 9 - 2 leaves 7.
    Stock("Lemon Skunk", 9);
    visit->thePrice->price = 10;
    visit->YesToThat();
    EXPECT_EQ(Prefs::GetInt("WeedMarvek"), 3000);
    EXPECT_EQ(Prefs::GetInt("BestSeller"), 42);
    EXPECT_EQ(Prefs::GetInt("Cash"), 25);
    EXPECT_EQ(StockOf("Lemon Skunk"), 7);
    auto& reported = engine::Services::Test().lastReported;
    // The reported total is the stored one times a million. 3000 becomes 3000000000, which no
    // longer fits a 32-bit int, so the product has to be formed in 64 bits.
    EXPECT_EQ(reported[visit->leader_weedMarvek], 3000000000LL);
    EXPECT_EQ(reported[visit->leader_bestSeller], 42);
    EXPECT_EQ(Prefs::GetInt("AmountNeeded", -1), 0);
    EXPECT_EQ(Prefs::GetString("weedTypeToBuy", "?"), "");
    EXPECT_EQ(Prefs::GetInt("WhichPerson"), 10);
}

// One unit too few, 4 against 5, is enough to hide the price and both usual answers. Order is not
// used here because it would stock 100.
TEST_F(VisitSaleTest, ShortStockOffersOnlyTheShortButton) {
    const int leaveWeed = RemoteValuesHolder::p_customer_leave_weed;
    // A static value outlives the test, so the old one is kept and put back at the end.
    RemoteValuesHolder::p_customer_leave_weed = -3;
    Prefs::SetInt("AmountNeeded", 5);
    Prefs::SetString("weedTypeToBuy", "Sour Diesel");
    Stock("Sour Diesel", 4);
    Admit(0);
    EXPECT_TRUE(Active(visit->noWeedButtonGO));
    EXPECT_FALSE(Active(visit->yesButtonGO));
    EXPECT_FALSE(Active(visit->noButtonGO));
    EXPECT_FALSE(Active(visit->pricePanelGO));
    const int before = rep->GetPeopleReputation(0);
    visit->NoToThat_False();
    EXPECT_EQ(rep->GetPeopleReputation(0), before - 3);
    // This send-off shows no finger, unlike the one made with enough stock.
    EXPECT_FALSE(Active(visit->Finger));
    EXPECT_EQ(StockOf("Sour Diesel"), 4);
    EXPECT_EQ(Globals::ShowCharacter, 0);
    EXPECT_EQ(Globals::DoorKnocking, 0);
    RemoteValuesHolder::p_customer_leave_weed = leaveWeed;
}

// Refusing an order that could have been filled costs 1 reputation.
TEST_F(VisitSaleTest, SendingTheCustomerOffCostsAndShowsTheFinger) {
    Order("Sour Diesel", 2);
    const int before = rep->GetPeopleReputation(0);
    visit->NoToThat_True();
    EXPECT_EQ(rep->GetPeopleReputation(0), before - 1);
    EXPECT_TRUE(Active(visit->Finger));
    EXPECT_FALSE(Active(visit->CharacterContainer));
    EXPECT_FALSE(Globals::whaitForTalk);
    EXPECT_EQ(Globals::DoorKnocking, 0);
}

// Person 1 would otherwise ask for at least 14 units, but the first visit fixes 2 of Sour Diesel
// at 10.
TEST_F(VisitSaleTest, TheFirstVisitAsksAFixedOrderWithTheSendOffDisabled) {
    Prefs::SetInt("FirstPlay", 0);
    Stock("Sour Diesel", 5);
    Admit(1);
    EXPECT_EQ(visit->AmountNeeded, 2);
    EXPECT_EQ(visit->CashOffered, 10);
    EXPECT_EQ(visit->weedTypeToBuy, "Sour Diesel");
    EXPECT_EQ(visit->WeedTypeText->text, "SD");
    // The fixed order is only held by the visit and not stored as a pending one.
    EXPECT_FALSE(Prefs::HasKey("weedTypeToBuy") && Prefs::GetString("weedTypeToBuy", "") != "");
    auto* no = visit->noButtonGO->GetComponent<engine::UIButton>();
    EXPECT_FALSE(no->isEnabled);
    // At r 0 the limit is the offer itself, and the untouched price of 10 still sells.
    engine::Random::Force({0});
    visit->YesToThat();
    EXPECT_EQ(Prefs::GetInt("FirstPlay"), 1);
    EXPECT_EQ(Globals::brokenPotAndPoliceStage, 4);
    EXPECT_TRUE(no->isEnabled);
}

TEST_F(VisitSaleTest, District2OffersItsOwnPricesAndCodes) {
    // SetUp has already opened district 1; opening the second room also looks up visit, door and
    // rep again, since the old pointers belong to the old room.
    Open(2);
    Prefs::SetInt("AmountNeeded", 1);
    Prefs::SetString("weedTypeToBuy", "Lemon Skunk");
    Admit(0);
    EXPECT_EQ(visit->CashOffered, 18);
    EXPECT_EQ(visit->WeedTypeText->text, "GDP");
    EXPECT_EQ(visit->WeedName("PH"), "GSC");
    // A code that the district does not know gives an empty name.
    EXPECT_EQ(visit->WeedName("XX"), "");
}

TEST_F(VisitSaleTest, AVisitorThatCannotBeShownIsClearedAndFreesTheDoor) {
    // The list's size is one past its last index, so no person matches. The visit must then undo
    // what Admit set, or the door would stay taken by a visitor nobody can see.
    Admit(static_cast<int>(rep->availablePersonsList.size()));
    EXPECT_EQ(Globals::ShowCharacter, 0);
    EXPECT_EQ(Globals::DoorKnocking, 0);
    EXPECT_FALSE(Globals::whaitForTalk);
    EXPECT_EQ(visit->CycleOnce, 0);
    EXPECT_FALSE(Active(visit->CharacterContainer));
    EXPECT_FALSE(Active(visit->yesButtonGO));
}

TEST_F(VisitSaleTest, SendingAwayAtTheDoorLeavesNoPopupFlag) {
    const int leaveDoor = RemoteValuesHolder::p_customer_leave_door;
    RemoteValuesHolder::p_customer_leave_door = -6;  // 15 -> 9: the tier falls
    Globals::DoorKnocking = 1;
    Frames(2);
    // The bubble needs about two seconds after the knock, and the visitor is sent off while it
    // shows.
    Seconds(2.1);
    ASSERT_TRUE(door->knockingDoorBubble_GO->activeSelf());
    door->GetLost();
    // The fall in tier must not leave a reputation popup waiting.
    EXPECT_EQ(rep->showReputPopup, 0);
    RemoteValuesHolder::p_customer_leave_door = leaveDoor;
}

}  // namespace
