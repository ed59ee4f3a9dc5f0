// Phone deals: the company's acceptance, the second chance, reputation, licences and
// police interest, the totals and the entry leaving the list.
#include "phone_fixture.h"
#include "platform/core/random.h"
#include "platform/media/animation.h"
#include "platform/services/services.h"
#include "shell/RemoteValues.h"
#include "trade/PriceManagerPlax.h"
#include "trade/ReputationController.h"

namespace {

using engine::Prefs;

// Plays phone deals from the notebook's call button to their after-effects. StartCall gives the
// tests a common start, and Ask sets a price, forces the company's draw and presses Yes. Cash,
// stash, licences, police interest and reputation change at once, while the message and the list
// follow within about a second. PriceTry remembers a first price that was too high: the talk then
// moves to its second step, and another such price ends the call. Reputation is measured as the
// change since the call began.
constexpr int kJenkins = 2;  // "Dr. Jenkins"

class PhoneDealsTest : public PhoneTest {
protected:
    // A call to Dr. Jenkins for 10 units of Sour Diesel (offer 10 in district 1).
    void StartCall(int district = 1, const char* strain = "Sour Diesel") {
        Enter(district);
        // The second entry keeps the list from running empty, which would close the notebook after
        // the deal.
        SetList({"Dr. Jenkins", "10", strain, "Hope Dispensary", "10", strain});
        Prefs::SetInt(Globals::DKey(strain), 100);
        // Enough licences that a sale draws no police interest unless a test lowers them.
        Prefs::SetInt("License", 5);
        Prefs::SetInt("CopsInterest", 0);
        Prefs::SetInt("PriceTry", 0);
        Prefs::SetInt("Cash", 0);
        OpenNotebook();
        PressEntry(0, "CallBtn");
        ASSERT_TRUE(phone->isPhoneChatPAnelActive);
        // Taken before any price is asked, so that ReputDelta counts only what the deal does.
        startReput = Find<ReputationController>()->GetBusinnesReputation(kJenkins);
    }
    void Ask(int price, int r) {
        phone->thePrice->price = price;
        // Forced just before Yes, which uses it as the company's margin above its offer.
        engine::Random::Force({static_cast<double>(r)});
        phone->Yes();
    }
    int ReputDelta() { return Find<ReputationController>()->GetBusinnesReputation(kJenkins) - startReput; }
    bool TalkStep2() { return phone->phoneCallAnimator->GetBool("TalkStep2"); }
    int startReput = 0;
};

TEST_F(PhoneDealsTest, TheCallShowsTheOrderAndTheOffer) {
    StartCall();
    EXPECT_EQ(phone->CashOffered, 10);
    EXPECT_EQ(phone->thePrice->price, 10);
    // The labels show the short code SD, while this keeps the full name that the stash key is
    // built from.
    EXPECT_EQ(phone->weedTypeToBuy, "Sour Diesel");
    EXPECT_EQ(phone->phoneCallPopup1Text->text, "Hi, you call Dr. Jenkins . How can I help you?");
    EXPECT_EQ(phone->phoneCallPopup2Text->text,
              "[FECA00FF]I am calling you regarding the contract on [FFF800FF]10 SD[-]");
    EXPECT_EQ(phone->needTextPhoneChatJar->text, "SD");
    EXPECT_EQ(phone->weedHeaderTextPhoneChatJar->text, "Dr. Jenkins");
    EXPECT_TRUE(Globals::whaitForTalk);
}

TEST_F(PhoneDealsTest, TheCompanyAcceptsUpToItsOfferPlusTheDraw) {
    struct Case {
        int price;
        int r;
        bool accepted;
        // The highest price accepted is the offer of 10 plus the draw: with a draw of 2, 12 passes
        // and 13 fails. Asking the offer or less earns 1 reputation; selling above it earns
        // nothing.
        int reput;
    } cases[] = {{12, 0, false, 0}, {12, 1, false, 0}, {12, 2, true, 0}, {13, 2, false, 0},
                 {10, 0, true, 1},  {9, 0, true, 1},   {11, 1, true, 0}};
    for (const Case& c : cases) {
        StartCall();
        Ask(c.price, c.r);
        EXPECT_EQ(phone->isPhoneChatPAnelActive, !c.accepted) << c.price << " r " << c.r;
        // The price is per unit, so 12 for 10 units brings 120.
        EXPECT_EQ(Pref("Cash"), c.accepted ? c.price * 10 : 0);
        EXPECT_EQ(Pref("Sour Diesel1"), c.accepted ? 90 : 100);
        EXPECT_EQ(TalkStep2(), !c.accepted);
        EXPECT_EQ(ReputDelta(), c.reput);
        // A refused price leaves the second-chance mark set; a sale clears it.
        EXPECT_EQ(Pref("PriceTry"), c.accepted ? 0 : 1);
    }
}

TEST_F(PhoneDealsTest, ASaleBelowTheOfferShowsPlusOneAndTheEntryLeaves) {
    StartCall();
    Ask(9, 0);
    Seconds(1.2);
    EXPECT_TRUE(HasMessage("+1"));
    EXPECT_EQ(List(), (std::vector<std::string>{"Hope Dispensary", "10", "Sour Diesel"}));
    EXPECT_TRUE(phone->NotebookPanel->activeSelf());
    EXPECT_EQ(phone->headerLblsInNotebookArr[0]->text, "Hope Dispensary");
    // The default of -1 tells a 0 that was written from a key that is not there.
    EXPECT_EQ(Pref("AmountNeeded", -1), 0);
    EXPECT_EQ(Pref("CashOffered", -1), 0);
    EXPECT_EQ(Prefs::GetString("weedTypeToBuy", "x"), "");
}

TEST_F(PhoneDealsTest, TwoTooHighPricesLoseTheCompanyOnce) {
    StartCall();
    // One above the limit of 12. The first time this costs nothing and the call goes on.
    Ask(13, 2);
    EXPECT_TRUE(TalkStep2());
    EXPECT_EQ(ReputDelta(), 0);
    EXPECT_EQ(List().size(), 6u);
    Ask(13, 2);
    EXPECT_FALSE(phone->isPhoneChatPAnelActive);
    EXPECT_FALSE(TalkStep2());
    EXPECT_EQ(ReputDelta(), -2);
    EXPECT_EQ(Pref("PriceTry"), 0);
    EXPECT_TRUE(phone->wentWithoutDeal);
    Seconds(1.2);
    EXPECT_TRUE(HasMessage("-2"));
    // The loss is charged once as 2, so there must be no message for a loss of 1.
    EXPECT_FALSE(HasMessage("-1"));
    EXPECT_EQ(List().size(), 3u);
    EXPECT_EQ(Pref("Cash"), 0);
}

TEST_F(PhoneDealsTest, ARefusalCostsOneAndKeepsTheSecondChanceFlag) {
    StartCall();
    Ask(13, 0);
    phone->No();
    EXPECT_EQ(ReputDelta(), -1);
    // No ends the call without clearing the mark, unlike a sale or a second price that is too
    // high.
    EXPECT_EQ(Pref("PriceTry"), 1);
    Seconds(1.2);
    EXPECT_TRUE(HasMessage("-1"));
    EXPECT_EQ(List(), (std::vector<std::string>{"Hope Dispensary", "10", "Sour Diesel"}));
}

TEST_F(PhoneDealsTest, TheLastLicenceAlreadyDrawsInterest) {
    struct Case {
        int licences;
        int interest;
        int licencesAfter;
        // Interest rises by 7 when the sale leaves no licence: 1 falls to 0 and already counts,
        // while 5 falls to 4 and does not. A count of -3 falls no further but still draws
        // interest. From 18 it goes to 25, but at 20 nothing more is added.
        int interestAfter;
    } cases[] = {{1, 0, 0, 7}, {0, 0, -1, 7}, {-3, 0, -3, 7}, {5, 0, 4, 0}, {1, 18, 0, 25}, {1, 20, 0, 20}};
    for (const Case& c : cases) {
        StartCall();
        Prefs::SetInt("License", c.licences);
        Prefs::SetInt("CopsInterest", c.interest);
        Ask(10, 0);
        EXPECT_EQ(Pref("License"), c.licencesAfter) << c.licences << " " << c.interest;
        EXPECT_EQ(Pref("CopsInterest"), c.interestAfter) << c.licences << " " << c.interest;
    }
}

TEST_F(PhoneDealsTest, TotalsGoToTheBoards) {
    StartCall();
    Prefs::SetInt("WeedMarvek", 2900);
    Prefs::SetInt("BestSeller", 40);
    Ask(10, 0);
    // The sale earns 10 times 10, so 2900 becomes 3000; the other total counts units and grows by
    // 10.
    EXPECT_EQ(Pref("WeedMarvek"), 3000);
    EXPECT_EQ(Pref("BestSeller"), 50);
    const auto& given = engine::Services::Test().lastReported;
    ASSERT_TRUE(given.count(phone->leader_weedMarvek));
    // The board gets the cash total times a million, which does not fit a signed 32-bit number.
    EXPECT_EQ(given.at(phone->leader_weedMarvek), 3000000000LL);
    EXPECT_EQ(given.at(phone->leader_bestSeller), 50);
    Frames(3);
    EXPECT_TRUE(engine::Log::Contains("--GPSERV: Add result for Weed Marvek table: 3000 "));
    EXPECT_TRUE(engine::Log::Contains("--GPSERV: Add result for Best Seller table: 50 "));
}

TEST_F(PhoneDealsTest, DistrictTwoOffersItsOwnPriceForItsCodes) {
    StartCall(2, "Lemon Skunk");
    // The stored name stays Lemon Skunk, but district 2 shows it under its own code.
    EXPECT_EQ(phone->needTextPhoneChatJar->text, "GDP");
    EXPECT_EQ(phone->CashOffered, RemoteValuesHolder::WeedSellingPrice_WeedType2(2));
    EXPECT_EQ(phone->weedTypeToBuy, "Lemon Skunk");
    Ask(phone->CashOffered, 0);
    // The stash key ends in the district's number, so the 10 units leave district 2's stock.
    EXPECT_EQ(Pref("Lemon Skunk2"), 90);
}

TEST_F(PhoneDealsTest, AFinishedCallEndsTheTutorialsWait) {
    StartCall();
    Globals::isTutorial = true;
    Ask(10, 0);
    EXPECT_FALSE(Globals::isTutorial);
    EXPECT_FALSE(Globals::whaitForTalk);
}

TEST_F(PhoneDealsTest, AStaleOrBrokenEntryCannotBeCalled) {
    struct Case {
        const char* count;
        const char* strain;
        // In turn: one unit too few in the stash, a count of zero, a negative count, a strain not
        // in the game and a count that is no number.
        int stash;
    } cases[] = {{"10", "Sour Diesel", 9},
                 {"0", "Sour Diesel", 100},
                 {"-4", "Sour Diesel", 100},
                 {"10", "Maple", 100},
                 {"ten", "Sour Diesel", 100}};
    for (const Case& c : cases) {
        Enter();
        SetList({"Dr. Jenkins", c.count, c.strain});
        Prefs::SetInt("Sour Diesel1", 100);
        // Stocked, so that the unknown strain cannot be refused for lack of units.
        Prefs::SetInt("Maple1", 100);
        OpenNotebook();
        // The stash changes after the list was shown.
        Prefs::SetInt(Globals::DKey(c.strain), c.stash);
        // Switched on by force, so that the call's own check has to refuse and not the disabled
        // button.
        phone->callBtnsInNotebookArr[0]->isEnabled = true;
        PressEntry(0, "CallBtn");
        EXPECT_FALSE(phone->isPhoneChatPAnelActive) << c.count << " " << c.strain;
    }
}

TEST_F(PhoneDealsTest, TheRemainingEntriesOutliveTheScene) {
    StartCall();
    Ask(10, 0);
    // Gives the sold entry time to leave before the scene is entered again and the list is read
    // back.
    Seconds(1);
    Enter();
    EXPECT_EQ(List(), (std::vector<std::string>{"Hope Dispensary", "10", "Sour Diesel"}));
}

}  // namespace
