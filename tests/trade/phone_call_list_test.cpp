// The phone's call list: taking ads, its capacity and blocks, call buttons by the stash,
// removals and the notebook's closing.
#include "phone_fixture.h"
#include "platform/save/data_folder.h"
#include "trade/CallListLockPanelsCtrl.h"

namespace {

using engine::Prefs;

// Exercises the phone's call list, a flat list of strings with three for each entry: company,
// units and strain. Taking an ad adds an entry and marks the ad's record; the notebook shows the
// entries and enables a call button when the stash covers the order; a removal takes out the
// entry's three strings a moment later. The block keys in the prefs set the capacity, and
// CallListLockPanelsCtrl sells the blocks and copies the keys into its covers, buttons and static
// flags as frames run, so the tests let frames pass before looking.
class PhoneCallListTest : public PhoneTest {};

TEST_F(PhoneCallListTest, CapacityFollowsTheBlockKeys) {
    struct Case {
        bool block2;
        bool block3;
        int capacity;
    } cases[] = {{false, false, 3}, {true, false, 6}, {true, true, 9}, {false, true, 9}};
    Enter();
    for (const Case& c : cases) {
        Prefs::DeleteKey("CallListBlock2unlocked");
        Prefs::DeleteKey("CallListBlock3unlocked");
        if (c.block2) Prefs::SetInt("CallListBlock2unlocked", 1);
        if (c.block3) Prefs::SetInt("CallListBlock3unlocked", 1);
        EXPECT_EQ(phone->CheckCallListBlocksLocking(), c.capacity);
    }
}

TEST_F(PhoneCallListTest, TakingAdsFillsTheListUpToItsCapacity) {
    Enter();
    OpenNewspaper();
    for (int n = 1; n <= 3; ++n) phone->GetQuest(n);
    // Three ads at three strings each.
    ASSERT_EQ(List().size(), 9u);
    EXPECT_EQ(List()[0], Ad(1)->headerText->text);
    EXPECT_EQ(List()[1], std::to_string(Ad(1)->needCount));
    // The list holds the strain's stored name, which the stash keys are built from, not the name
    // shown in the ad.
    EXPECT_EQ(List()[2], QuestGenerator::WeedTypeNeed(Ad(1)->spriteInd));
    EXPECT_TRUE(Ad(1)->Record()->isTaken);
    EXPECT_EQ(Ad(1)->myUIButtonText->text, "In Progress");
    EXPECT_FALSE(Ad(1)->myUIButton->isEnabled);
    // Read from the file, so this shows that the list is saved as soon as an ad is taken.
    auto saved = XMLOp::Deserialize<GottenQuests>(engine::DataFolder::File("Quests.xml"));
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->questList, List());

    phone->GetQuest(4);
    EXPECT_EQ(List().size(), 9u);
    // A refused ad must stay untaken, or it would be lost without ever entering the list.
    EXPECT_FALSE(Ad(4)->Record()->isTaken);
    bool green = false;
    // The message has no handle here, so it is found by its text. The colour is compared by its
    // first six digits only, which leaves the alpha out.
    for (engine::Object* o : engine::World::Objects())
        if (auto* l = o->GetComponent<engine::UILabel>();
            l && l->text == "Sorry, your quest list is full (3/3)")
            green = engine::ColorToHex(l->color).rfind("00FF00", 0) == 0;
    EXPECT_TRUE(green);
    Seconds(0.3);
    EXPECT_EQ(phone->numOfChoosedQuests->text, "3/3");
}

TEST_F(PhoneCallListTest, CallButtonsFollowTheStashAtEachShowing) {
    Enter();
    SetList({"Dr. Jenkins", "12", "Bubble Gum", "Hope Dispensary", "10", "Sour Diesel"});
    // One unit short of the 12 ordered, while the other strain has exactly its 10: an equal amount
    // is enough.
    Prefs::SetInt("Bubble Gum1", 11);
    Prefs::SetInt("Sour Diesel1", 10);
    OpenNotebook();
    EXPECT_TRUE(EntryShown(0) && EntryShown(1) && !EntryShown(2));
    EXPECT_EQ(phone->needLblsInNotebookArr[0]->text, "BG");
    EXPECT_FALSE(phone->callBtnsInNotebookArr[0]->isEnabled);
    EXPECT_TRUE(phone->callBtnsInNotebookArr[1]->isEnabled);
    Prefs::SetInt("Bubble Gum1", 12);
    // The buttons are worked out when the list is shown, so a changed stash needs another showing.
    phone->QuestListShow();
    EXPECT_TRUE(phone->callBtnsInNotebookArr[0]->isEnabled);
}

TEST_F(PhoneCallListTest, ARemovalTakesOutExactlyTheEntryActedOn) {
    Enter();
    // Dr. Jenkins appears twice, so a removal that went by name could take the wrong entry.
    SetList({"Dr. Jenkins", "12", "Bubble Gum", "Hope Dispensary", "10", "Sour Diesel", "Dr. Jenkins", "14",
             "Lemon Skunk"});
    OpenNotebook();
    PressEntry(2, "RemoveBtn");
    // Stays set while the removal is under way and clears once the entry is gone.
    EXPECT_TRUE(phone->notClick);
    Seconds(0.5);
    EXPECT_FALSE(phone->notClick);
    EXPECT_EQ(List(), (std::vector<std::string>{"Dr. Jenkins", "12", "Bubble Gum", "Hope Dispensary", "10",
                                                "Sour Diesel"}));
    EXPECT_TRUE(EntryShown(1) && !EntryShown(2));
    EXPECT_TRUE(phone->NotebookPanel->activeSelf());
    // The entries after a removed one move up, so Hope Dispensary goes from place 1 to place 0.
    PressEntry(0, "RemoveBtn");
    Seconds(0.5);
    EXPECT_EQ(List(), (std::vector<std::string>{"Hope Dispensary", "10", "Sour Diesel"}));
    EXPECT_EQ(phone->headerLblsInNotebookArr[0]->text, "Hope Dispensary");
}

TEST_F(PhoneCallListTest, RemovingTheOnlyEntryClosesTheNotebook) {
    Enter();
    SetList({"Dr. Jenkins", "12", "Bubble Gum"});
    OpenNotebook();
    EXPECT_TRUE(Globals::PlaxOpened);
    PressEntry(0, "RemoveBtn");
    Frames(40);
    EXPECT_TRUE(List().empty());
    // Both flags have to drop with the panel, or later taps and knocks would be held back.
    EXPECT_FALSE(Globals::PlaxOpened || Globals::whaitForTalk);
    EXPECT_FALSE(phone->NotebookPanel->activeSelf());
}

TEST_F(PhoneCallListTest, AtTutorialStageFourTheNotebookHoldsItsEntries) {
    Enter();
    SetList({"Dr. Jenkins", "12", "Bubble Gum"});
    OpenNotebook();
    Globals::newsPaperTutorialStage = 4;
    PressEntry(0, "RemoveBtn");
    phone->ClosePanel();
    // Longer than an ordinary removal or closing takes, so a delayed effect would show up here.
    Seconds(1);
    EXPECT_EQ(List().size(), 3u);
    EXPECT_FALSE(phone->notClick);
    EXPECT_TRUE(Globals::PlaxOpened);
    EXPECT_TRUE(phone->NotebookPanel->activeSelf());
}

TEST_F(PhoneCallListTest, OpeningHidesTheKnockAndClosingBringsItBack) {
    Enter();
    ASSERT_NE(phone->knockContainerGO.Get(), nullptr);
    // Switched on by hand to stand for a knock in progress; closing must bring it back.
    phone->knockContainerGO->SetActive(true);
    OpenNotebook();
    EXPECT_FALSE(phone->knockContainerGO->activeSelf());
    phone->ClosePanel();
    Seconds(0.5);
    EXPECT_TRUE(phone->knockContainerGO->activeSelf());
    EXPECT_FALSE(phone->NotebookPanel->activeSelf());
}

TEST_F(PhoneCallListTest, BlocksSellInOrderAtTheirLevelAndCash) {
    Enter();
    auto* locks = Find<CallListLockPanelsCtrl>();
    ASSERT_NE(locks, nullptr);
    Prefs::SetInt("Level", 10);
    Prefs::SetInt("Cash", 8000);
    // Level 10 and 8000 in cash would pay for block 3, so the missing block 2 is the reason for
    // the refusal.
    locks->Unlock3ndCallListBlock();
    EXPECT_FALSE(Prefs::HasKey("CallListBlock3unlocked"));
    // One level short of 5, with more cash than needed.
    Prefs::SetInt("Level", 4);
    locks->Unlock2ndCallListBlock();
    EXPECT_FALSE(Prefs::HasKey("CallListBlock2unlocked"));
    Prefs::SetInt("Level", 5);
    // The exact price is enough and leaves 0.
    Prefs::SetInt("Cash", 3000);
    locks->Unlock2ndCallListBlock();
    EXPECT_TRUE(Prefs::HasKey("CallListBlock2unlocked"));
    EXPECT_EQ(Pref("Cash"), 0);
    locks->Unlock2ndCallListBlock();
    EXPECT_EQ(Pref("Cash"), 0);
    Prefs::SetInt("Cash", 5000);
    // This refusal and the next each fail by one: first level 9 with the full 5000, then level 10
    // with 4999.
    Prefs::SetInt("Level", 9);
    locks->Unlock3ndCallListBlock();
    EXPECT_FALSE(Prefs::HasKey("CallListBlock3unlocked"));
    Prefs::SetInt("Level", 10);
    Prefs::SetInt("Cash", 4999);
    locks->Unlock3ndCallListBlock();
    EXPECT_FALSE(Prefs::HasKey("CallListBlock3unlocked"));
    Prefs::SetInt("Cash", 5000);
    locks->Unlock3ndCallListBlock();
    EXPECT_TRUE(Prefs::HasKey("CallListBlock3unlocked"));
    EXPECT_EQ(Pref("Cash"), 0);
    // The covers and static flags change as frames run, not inside the purchase itself.
    Frames(2);
    EXPECT_FALSE(locks->lockPanel_2->activeSelf());
    EXPECT_FALSE(locks->lockPanel_3->activeSelf());
    EXPECT_TRUE(CallListLockPanelsCtrl::callListBlock3IsUnlocked);
}

TEST_F(PhoneCallListTest, CoversAndBuyButtonsFollowTheLocks) {
    Enter();
    auto* locks = Find<CallListLockPanelsCtrl>();
    ASSERT_NE(locks, nullptr);
    Prefs::SetInt("Level", 5);
    Prefs::SetInt("Cash", 2999);
    Frames(2);
    EXPECT_TRUE(locks->lockPanel_2->activeSelf() && locks->lockPanel_3->activeSelf());
    EXPECT_FALSE(locks->unlockPanel2Btn->isEnabled);
    Prefs::SetInt("Cash", 3000);
    Frames(2);
    EXPECT_TRUE(locks->unlockPanel2Btn->isEnabled);
    // Block 3 stays out of reach: the level is 5 and block 2 is still locked.
    EXPECT_FALSE(locks->unlockPanel3Btn->isEnabled);
}

// The step reads the store again only when it changed, and still puts back every step what
// a script or a show changed by hand.
TEST_F(PhoneCallListTest, CoversFollowEveryStoreChangeAndOverrideHandSetState) {
    Enter();
    auto* locks = Find<CallListLockPanelsCtrl>();
    ASSERT_NE(locks, nullptr);
    Prefs::SetInt("Level", 10);
    Prefs::SetInt("Cash", 8000);
    Frames(2);
    EXPECT_TRUE(locks->unlockPanel2Btn->isEnabled);
    // Level and cash are enough for both blocks, so the order of sale alone keeps this button off.
    EXPECT_FALSE(locks->unlockPanel3Btn->isEnabled);
    // Written straight to the store without a purchase, so the 8000 stays and block 3 can be
    // bought next.
    Prefs::SetInt("CallListBlock2unlocked", 1);
    Frames(2);
    EXPECT_FALSE(locks->lockPanel_2->activeSelf());
    EXPECT_TRUE(locks->lockPanel_3->activeSelf());
    EXPECT_TRUE(locks->unlockPanel3Btn->isEnabled);

    // Nothing in the store changes with these three edits, so the step has to restore them from
    // the values it already holds.
    locks->lockPanel_2->SetActive(true);
    CallListLockPanelsCtrl::callListBlock2IsUnlocked = false;
    locks->unlockPanel3Btn->isEnabled = false;
    Frames(2);
    EXPECT_FALSE(locks->lockPanel_2->activeSelf());
    EXPECT_TRUE(CallListLockPanelsCtrl::callListBlock2IsUnlocked);
    EXPECT_TRUE(locks->unlockPanel3Btn->isEnabled);

    Prefs::SetInt("Cash", 4999);
    Frames(2);
    EXPECT_FALSE(locks->unlockPanel3Btn->isEnabled);
    Prefs::DeleteKey("CallListBlock2unlocked");
    Frames(2);
    EXPECT_TRUE(locks->lockPanel_2->activeSelf());
    EXPECT_FALSE(CallListLockPanelsCtrl::callListBlock2IsUnlocked);
    // Deleting the key locks block 2 again, and the 4999 left still covers its 3000.
    EXPECT_TRUE(locks->unlockPanel2Btn->isEnabled);
}

// Past the loading screen the step rests between changes; a flag set alone wakes it.
TEST_F(PhoneCallListTest, TheCoversRestBetweenChangesAndAFlagSetAloneWakesThem) {
    Enter();
    auto* locks = Find<CallListLockPanelsCtrl>();
    ASSERT_NE(locks, nullptr);
    Prefs::SetInt("CallListBlock2unlocked", 1);
    Frames(300);
    // Resting has to come first; a step still running would correct the flag anyway and prove
    // nothing about waking.
    ASSERT_TRUE(locks->Resting());
    CallListLockPanelsCtrl::callListBlock2IsUnlocked = false;
    // One frame must be enough both to correct the flag and to return to rest.
    Frames(1);
    EXPECT_TRUE(CallListLockPanelsCtrl::callListBlock2IsUnlocked);
    EXPECT_TRUE(locks->Resting());
}

TEST_F(PhoneCallListTest, APartialEntryOfADamagedListIsIgnored) {
    Enter();
    // Five strings make one full entry and two thirds of another.
    SetList({"Dr. Jenkins", "12", "Bubble Gum", "Hope Dispensary", "10"});
    OpenNotebook();
    EXPECT_TRUE(EntryShown(0));
    EXPECT_FALSE(EntryShown(1));
    EXPECT_FALSE(phone->IsButtonActive(3));
}

}  // namespace
