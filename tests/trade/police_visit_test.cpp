// The police at the door: which cop comes in, the bubble's amounts and buttons, the bribe,
// the fine, doing nothing, the raid with the strongbox cap, the cop ad, and the end of the
// visit.
#include <string>

#include "growroom/InfoClickManager.h"
#include "growroom/PotInfo.h"
#include "growroom/SmellManager.h"
#include "platform/script/event_registry.h"
#include "shell/TextsHolder.h"
#include "visit_fixture.h"

namespace {

using engine::Prefs;

// Plays police visits at the grow room's door, from letting the cops in to the cleared state
// afterwards. CopsIn stores the licence count, cash, interest and smell excess, marks the visit as
// a police one and only then admits it, because the visit is decided from those values. The tests
// then press the bubble's buttons or raise the ad event, and read the outcome from Prefs, the
// stock, the labels and Globals. Chance is fixed with Random::Force before the press, and the
// delayed endings need Seconds before ExpectVisitCleared.
const char* const kStrains[5] = {"Sour Diesel", "Lemon Skunk", "Bubble Gum", "Sensi Star", "Purple Haze"};

// The cop ad's event as the ads register it; a stand-in while no ads class does.
engine::Event* CopAd() {
    // Static, because the registry is given its address and the event must outlive the test that
    // registered it.
    static engine::Event standIn;
    if (!engine::Events::Find("VorneAds.OnWatchCopRewAd"))
        engine::Events::Register("VorneAds.OnWatchCopRewAd", &standIn);
    return engine::Events::Find("VorneAds.OnWatchCopRewAd");
}

class PoliceVisitTest : public VisitTest {
protected:
    void SetUp() override {
        VisitTest::SetUp();
        // Done before the room opens, so the event is already registered when the visit comes into
        // being.
        CopAd();
        Open(1);
        smell = Find<SmellManager>();
        ASSERT_NE(smell, nullptr);
        smell->nextCalcTime = 1e9f;  // holds the excess a test sets
    }
    // The police let in, with this licence count, cash and smell excess.
    void CopsIn(int licence, int cash, int excess = 0) {
        Prefs::SetInt("License", licence);
        Prefs::SetInt("Cash", cash);
        // Starts above zero, so a later reading of 0 proves that the outcome cleared it.
        Prefs::SetInt("CopsInterest", 20);
        smell->deltaSmell = excess;
        // Only a request: when neither the licence nor the smell gives a reason, the visit drops
        // the flag and a customer comes in.
        Globals::cops = true;
        Admit(0);
    }
    // The null check matters for the test that takes the bubble away.
    bool BubbleShown() { return visit->CopBubblePlax_GO() && visit->CopBubblePlax_GO()->activeInHierarchy(); }
    bool Enabled(const engine::Ref<engine::UIButton>& b) { return b && b->isEnabled; }
    // Separate from Enabled: a button the player cannot afford is disabled, while the raid hides
    // buttons altogether.
    bool Visible(const engine::Ref<engine::UIButton>& b) { return b && b->gameObject()->activeInHierarchy(); }
    // The end state shared by the endings: globals released, the bubble and the policeman hidden.
    void ExpectVisitCleared() {
        EXPECT_FALSE(Globals::cops);
        EXPECT_EQ(Globals::ShowCharacter, 0);
        EXPECT_EQ(Globals::DoorKnocking, 0);
        EXPECT_FALSE(Globals::whaitForTalk);
        EXPECT_EQ(Globals::FreezeCam, 0);
        EXPECT_EQ(visit->CycleOnce, 0);
        EXPECT_EQ(Prefs::GetInt("WhichPerson"), 10);
        EXPECT_FALSE(BubbleShown());
        EXPECT_FALSE(visit->POLICE_MAN_GO()->activeInHierarchy());
    }
    SmellManager* smell = nullptr;
};

// No licence brings the cop with a bribe of 150 and a fine of 250. With a licence, an excess of 3
// brings the cheaper smell cop, 50 and 150, while 2 brings none.
TEST_F(PoliceVisitTest, TheLicenceCopAndTheSmellCop) {
    CopsIn(0, 1000);
    ASSERT_TRUE(BubbleShown());
    EXPECT_EQ(visit->CopBubblePlax_GO()->name, "CopBubble");
    EXPECT_EQ(visit->POLICE_MAN_GO()->name, "Police-man");
    EXPECT_TRUE(visit->POLICE_MAN_GO()->activeInHierarchy());
    EXPECT_EQ(visit->copsBubblePlax_Lbl->text, TextsHolder::copsTextSoldWithoutLicense);
    EXPECT_EQ(visit->copsBribeBtnLbl->text, "Bribe $150");
    EXPECT_EQ(visit->copsPenaltyBtnLbl->text, "Fine $250");
    EXPECT_FALSE(Visible(visit->copsWatchRewVideoPlax_Btn));
    EXPECT_TRUE(Visible(visit->doNothingPlax_Btn));
    EXPECT_FALSE(Active(visit->CharacterContainer));
    // Ends the visit at once, so that the next CopsIn starts from a cleared door.
    visit->AfterCopGo();

    CopsIn(5, 1000, 3);
    ASSERT_TRUE(BubbleShown());
    EXPECT_EQ(visit->bribeAmount, 50);
    EXPECT_EQ(visit->penaltyAmount, 150);
    EXPECT_EQ(visit->copsBubblePlax_Lbl->text, TextsHolder::copsTextNeighboursFeelSmell);
    visit->AfterCopGo();

    // A licence and a smell excess of 2: an ordinary customer.
    CopsIn(5, 1000, 2);
    EXPECT_FALSE(Globals::cops);
    EXPECT_FALSE(BubbleShown());
    EXPECT_TRUE(Active(visit->CharacterContainer));
}

TEST_F(PoliceVisitTest, CashBelowTheAmountsLeavesOnlyDoingNothing) {
    CopsIn(0, 100);
    EXPECT_FALSE(Enabled(visit->copsBribePlax_Btn));
    EXPECT_FALSE(Enabled(visit->copsPenaltyPlax_Btn));
    EXPECT_TRUE(Enabled(visit->doNothingPlax_Btn));
    visit->AfterCopGo();
    // Exactly the bribe's amount is enough for it, but still short of the 250 fine.
    CopsIn(0, 150);
    EXPECT_TRUE(Enabled(visit->copsBribePlax_Btn));
    EXPECT_FALSE(Enabled(visit->copsPenaltyPlax_Btn));
}

TEST_F(PoliceVisitTest, ARefusedBribeRaidsTheRoomDownToTheStrongboxCap) {
    Prefs::SetInt("Pots1Type1", 1);  // an owned pot slot, whose plant the raid takes
    Open(1);
    // The room was opened again for the new pot slot, so the pointer from SetUp is fetched anew
    // and the excess held again.
    smell = Find<SmellManager>();
    smell->nextCalcTime = 1e9f;
    Prefs::SetInt("SafeLevel", 2);
    for (const char* s : kStrains) Stock(s, 9);
    auto* hub = Find<InfoClickManager>();
    ASSERT_NE(hub, nullptr);
    PotInfo* pot = hub->PotInfoOfSlot(0);
    ASSERT_NE(pot, nullptr);
    pot->WeedType = "Sour Diesel";
    pot->WeedGrowth = 50;
    CopsIn(0, 4000);
    // Just past the accepted range: a draw of 50 is accepted in the outcomes test below, 50.5 is
    // refused.
    engine::Random::Force({50.5});
    visit->GiveBribeBtn();
    // Strongbox level 2 keeps 1000 of the 4000.
    EXPECT_EQ(Prefs::GetInt("Cash"), 1000);
    for (const char* s : kStrains) EXPECT_EQ(StockOf(s), 0) << s;
    EXPECT_EQ(Prefs::GetInt("CopsInterest"), 0);
    EXPECT_EQ(visit->copsBubblePlax_Lbl->text, TextsHolder::copsTextDontGotBribe);
    EXPECT_FALSE(Visible(visit->copsBribePlax_Btn));
    EXPECT_FALSE(Visible(visit->doNothingPlax_Btn));
    EXPECT_TRUE(Globals::takeAllWeeds);
    // The plants are swept after the press, not during it. The sweep flag is gone by 1.1 s, while
    // the bubble stays up until about 3 s.
    Seconds(0.5);
    EXPECT_EQ(pot->WeedType, "None");
    EXPECT_EQ(pot->WeedGrowth, 0);
    Seconds(0.6);
    EXPECT_FALSE(Globals::takeAllWeeds);
    EXPECT_TRUE(BubbleShown());
    Seconds(2);
    ExpectVisitCleared();
}

// Level 0 keeps nothing and also lifts a debt of 20 to 0. Level 1 keeps up to 500, level 3 up to
// 3000 and level 4 up to 5000; at 5 and 7 the 9000 stays whole.
TEST_F(PoliceVisitTest, StrongboxCaps) {
    struct Case {
        int level, cash, after;
    } cases[] = {{0, -20, 0},     {0, 700, 0},     {1, 499, 499},   {1, 500, 500},
                 {3, 9000, 3000}, {4, 6000, 5000}, {5, 9000, 9000}, {7, 9000, 9000}};
    for (const Case& c : cases) {
        Prefs::SetInt("SafeLevel", c.level);
        CopsIn(0, c.cash);
        visit->DoNothingBtn();
        EXPECT_EQ(Prefs::GetInt("Cash"), c.after) << "level " << c.level << " cash " << c.cash;
        ExpectVisitCleared();
        // Lets the sweep begun by the press run out before the next case.
        Seconds(1.1);
    }
    // Outside a police visit the cap does nothing.
    Prefs::SetInt("SafeLevel", 0);
    Prefs::SetInt("Cash", 700);
    // The last visit has cleared Globals::cops, so the 700 stays although level 0 would take it
    // all.
    visit->SafeCheck();
    EXPECT_EQ(Prefs::GetInt("Cash"), 700);
}

TEST_F(PoliceVisitTest, InterestIsZeroAfterEveryOutcome) {
    struct Outcome {
        const char* name;
        double draw;  // < 0: no draw
        int cashAfter;
        bool raid;
    } outcomes[] = {{"GiveBribeBtn", 50, 850, false},
                    {"GiveBribeBtn", 101, 1000, true},
                    {"GivePenaltyBtn", -1, 750, false},
                    {"DoNothingBtn", -1, 1000, true},
                    {"OnCopWatchedAd", -1, 1000, false}};
    for (const Outcome& o : outcomes) {
        // At this level a raid leaves the 1000 alone, so a change in cash can only be a payment:
        // 1000 - 150 = 850 or 1000 - 250 = 750.
        Prefs::SetInt("SafeLevel", 5);
        Stock("Sour Diesel", 4);
        CopsIn(0, 1000);
        if (o.draw >= 0) engine::Random::Force({o.draw});
        // The ad's outcome is reached through its event, the others by method name as a script
        // would call them.
        if (std::string(o.name) == "OnCopWatchedAd")
            CopAd()->Raise();
        else
            ASSERT_TRUE(engine::Bindings::Invoke(*visit, o.name)) << o.name;
        EXPECT_EQ(Prefs::GetInt("CopsInterest"), 0) << o.name << " " << o.draw;
        // An accepted bribe is taken at the press.
        EXPECT_EQ(Prefs::GetInt("Cash"), o.cashAfter) << o.name << " " << o.draw;
        EXPECT_EQ(StockOf("Sour Diesel"), o.raid ? 0 : 4) << o.name << " " << o.draw;
        // Just over the 3 s for which the answer to a bribe stays up.
        Seconds(3.1);
        ExpectVisitCleared();
        EXPECT_FALSE(Globals::takeAllWeeds);
    }
}

TEST_F(PoliceVisitTest, PaymentsActOnlyWhenTheCashStillCoversThem) {
    CopsIn(0, 1000);
    Prefs::SetInt("Cash", 100);  // spent while the bubble was open
    // 100 covers neither 150 nor 250, so both presses leave cash, interest and visit as they were.
    visit->GiveBribeBtn();
    visit->GivePenaltyBtn();
    EXPECT_EQ(Prefs::GetInt("Cash"), 100);
    EXPECT_EQ(Prefs::GetInt("CopsInterest"), 20);
    EXPECT_TRUE(BubbleShown());
    EXPECT_TRUE(Globals::cops);

    // An accepted bribe is paid at once, so cash spent in its 3 s cannot make it free.
    Prefs::SetInt("Cash", 160);
    engine::Random::Force({1});
    visit->GiveBribeBtn();
    EXPECT_EQ(Prefs::GetInt("Cash"), 10);
    EXPECT_EQ(visit->copsBubblePlax_Lbl->text, TextsHolder::copsTextGotBribe);
    Seconds(2.9);
    EXPECT_TRUE(BubbleShown());
    Seconds(0.2);
    EXPECT_EQ(Prefs::GetInt("Cash"), 10);
    ExpectVisitCleared();
}

TEST_F(PoliceVisitTest, TheCopAdActsOnlyOnAnOpenCopVisit) {
    Prefs::SetInt("CopsInterest", 9);
    Prefs::SetInt("AmountNeeded", 2);
    Prefs::SetString("weedTypeToBuy", "Sour Diesel");
    Admit(0);
    // An ordinary customer is at the door, so the ad must leave the order and the interest alone.
    ASSERT_EQ(Globals::ShowCharacter, 1);
    CopAd()->Raise();
    EXPECT_EQ(Globals::ShowCharacter, 1);
    EXPECT_EQ(Prefs::GetInt("CopsInterest"), 9);
    EXPECT_EQ(Prefs::GetInt("AmountNeeded"), 2);
}

TEST_F(PoliceVisitTest, LeavingTheRoomDuringTheSweepEndsIt) {
    CopsIn(0, 1000);
    visit->DoNothingBtn();
    ASSERT_TRUE(Globals::takeAllWeeds);
    // takeAllWeeds is global and would outlive the room, so leaving mid-sweep has to reset it.
    Scene("Map");
    Frames(2);
    EXPECT_FALSE(Globals::takeAllWeeds);
}

TEST_F(PoliceVisitTest, ACopVisitWithoutItsBubbleIsCleared) {
    engine::Object* bubble = visit->CopBubblePlax_GO();
    ASSERT_NE(bubble, nullptr);
    visit->copBubblePlax_GO = nullptr;
    // Renamed as well as unlinked, so that a search by name cannot find the bubble again.
    bubble->name = "GoneBubble";
    CopsIn(0, 1000);
    ExpectVisitCleared();
}

}  // namespace
