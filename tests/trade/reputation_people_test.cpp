// People reputation of the grow districts: the stored values, the popup flag, the unlock
// chain and the lists of available visitors.
#include <algorithm>
#include <string>
#include <vector>

#include "growroom/InfoClickManager.h"
#include "shell/RemoteValues.h"
#include "trade/DoorManager.h"
#include "trade/ReputationController.h"
#include "trade/WhoIsInManager.h"
#include "trade_fixture.h"

using engine::Prefs;

namespace {

// Checks the people reputation that the grow districts keep in Prefs, one key per person and
// district, where a missing key means locked. The first fixture loads District 1 before the test
// body, and its tests then write keys under the running controller and call it directly.
// StartersTest loads no room by itself, because its tests need saved values in place, or another
// district chosen, before the controller starts.
class PeopleReputationTest : public TradeTest {
protected:
    ReputationController* rc = nullptr;
    void SetUp() override {
        TradeTest::SetUp();
        Room(1);
        rc = Find<ReputationController>();
        ASSERT_NE(rc, nullptr);
    }
    // The person number comes first and the district last: Key(4) is "ReputPeoplePerson41". The
    // district is fixed at 1 to match the room that SetUp loads.
    static std::string Key(int person) { return "ReputPeoplePerson" + std::to_string(person) + "1"; }
};

TEST_F(PeopleReputationTest, AddingClampsAndSetsTheFlagByTier) {
    struct Case {
        int stored;  // -1: no key (locked)
        int delta;
        int flagBefore;
        int expected;
        int flagAfter;
    };
    // A tier is ten points: 295 is tier 29 and 300 is tier 30. The flag becomes 1 when the tier
    // rises and 2 when it falls, and otherwise keeps what it had, which is why some rows start
    // with a flag other than 0.
    const Case cases[] = {
        {-1, 5, 0, 5, 0},      // a locked person counts from 0 and is unlocked by the write
        {0, -2, 0, 0, 0},      // stays at 0, no flag
        {295, 10, 0, 300, 1},  // the maximum, tier 29 -> 30
        {300, 2, 2, 300, 2},   // unchanged: the flag keeps its value
        {18, -2, 1, 16, 1},    // tier 1 -> 1 keeps the flag
        {20, -1, 0, 19, 2},    // tier 2 -> 1
        {69, 1, 0, 70, 1},
    };
    for (const Case& c : cases) {
        // Removing the key first keeps one row's result out of the next and gives the -1 rows a
        // person who is really locked.
        Prefs::DeleteKey(Key(4));
        if (c.stored >= 0) Prefs::SetInt(Key(4), c.stored);
        rc->showReputPopup = c.flagBefore;
        engine::Log::Clear();
        rc->AddPeopleReputation(4, c.delta);
        // The default of -99 is a value no row expects, so a key that was never written cannot
        // pass.
        EXPECT_EQ(Prefs::GetInt(Key(4), -99), c.expected) << c.stored << " + " << c.delta;
        EXPECT_EQ(rc->GetPeopleReputation(4), c.expected);
        EXPECT_EQ(rc->showReputPopup, c.flagAfter) << c.stored << " + " << c.delta;
        EXPECT_TRUE(engine::Log::Contains("Saved new reputation: " + std::to_string(c.expected)));
    }
}

TEST_F(PeopleReputationTest, LockedIsMinusOneAndTheKeyIsPerDistrict) {
    EXPECT_EQ(rc->GetPeopleReputation(1), -1);
    Prefs::SetInt("ReputPeoplePerson12", 80);  // person 1 of district 2
    EXPECT_EQ(rc->GetPeopleReputation(1), -1);
    EXPECT_EQ(ReputationController::PeopleKey(7), "ReputPeoplePerson71");
}

TEST_F(PeopleReputationTest, ChainUnlocksAtTheAccessThresholdOnly) {
    Prefs::SetInt(Key(0), 199);
    // Loading the room may have left a flag, so it is cleared to make the 0 below say something
    // about this pass.
    rc->showReputPopup = 0;
    rc->CheckForUnlockNewPerson();
    EXPECT_EQ(rc->GetPeopleReputation(1), -1);
    EXPECT_EQ(rc->showReputPopup, 0);

    Prefs::SetInt(Key(0), 200);
    rc->CheckForUnlockNewPerson();
    EXPECT_EQ(rc->GetPeopleReputation(1), RemoteValuesHolder::p_start_reputation);
    EXPECT_EQ(rc->showReputPopup, 3);
    // The newcomer is appended at the end of both lists.
    ASSERT_FALSE(rc->availablePersonsList.empty());
    EXPECT_EQ(rc->availablePersonsList.back(), "person11");
    EXPECT_EQ(rc->availableCnockIconsList.back(), "person11");
    EXPECT_EQ(rc->availablePersonsList.size(), rc->availableCnockIconsList.size());
}

TEST_F(PeopleReputationTest, PersonsTwoFiveAndEightUnlockNineOnceAndNineUnlocksOne) {
    // Persons 2, 5 and 8 all lead to person 9. Whichever comes first unlocks it and the others
    // must find it unlocked, so it is listed once and holds 15.
    for (int p : {2, 5, 8}) Prefs::SetInt(Key(p), 250);
    rc->CheckForUnlockNewPerson();
    EXPECT_EQ(rc->GetPeopleReputation(9), 15);
    // A copy, so that it still shows the list as it was before the second pass.
    const auto listed = rc->availablePersonsList;
    EXPECT_EQ(std::count(listed.begin(), listed.end(), "person91"), 1);

    // Nine already unlocked: a second pass unlocks nobody and leaves the flag alone.
    rc->showReputPopup = 0;
    rc->CheckForUnlockNewPerson();
    EXPECT_EQ(rc->showReputPopup, 0);
    EXPECT_EQ(rc->availablePersonsList, listed);

    // Person 9 leads on to person 1, who is still locked because person 0 is below the threshold.
    Prefs::SetInt(Key(9), 200);
    rc->CheckForUnlockNewPerson();
    EXPECT_EQ(rc->GetPeopleReputation(1), 15);
    EXPECT_EQ(rc->availablePersonsList.back(), "person11");
}

TEST_F(PeopleReputationTest, NextPersonTableAndNamesToNumbers) {
    // The index is the current person and the value the next one. Three chains run 0-1-2, 3-4-5
    // and 6-7-8, all end at 9, and 9 leads back to 1. Numbers outside 0 to 9 also give 1.
    const int next[] = {1, 2, 9, 4, 5, 9, 7, 8, 9, 1};
    for (int p = 0; p < 10; ++p) EXPECT_EQ(rc->GetNextPersonNumByCurPerson(p), next[p]) << p;
    EXPECT_EQ(rc->GetNextPersonNumByCurPerson(10), 1);
    EXPECT_EQ(rc->GetNextPersonNumByCurPerson(-1), 1);

    // The district digit is not compared with the current room, so "person92" gives 9 in District
    // 1. In "person101" the number would be 10, which is past the last person, so it falls back to
    // 0.
    const std::pair<const char*, int> names[] = {{"person41", 4},  {"person92", 9}, {"person0x", 0},
                                                 {"person101", 0}, {"", 0},         {"comp3", 0}};
    for (auto [name, n] : names) EXPECT_EQ(rc->GetPersonNumByName(name), n) << name;
    EXPECT_EQ(ReputationController::PersonSpriteName(10), "");
}

class StartersTest : public TradeTest {};

TEST_F(StartersTest, StartersAreWrittenAndListedFirstWithoutDuplicates) {
    // A starter's saved value must survive loading: person 3 keeps 120, while persons 0 and 6 have
    // no key and get 15.
    Prefs::SetInt("ReputPeoplePerson31", 120);  // a starter with a value of its own
    Prefs::SetInt("ReputPeoplePerson91", 40);
    Prefs::SetInt("ReputPeoplePerson41", 30);
    Room(1);
    auto* rc = Find<ReputationController>();
    ASSERT_NE(rc, nullptr);
    EXPECT_EQ(Prefs::GetInt("ReputPeoplePerson01"), 15);
    EXPECT_EQ(Prefs::GetInt("ReputPeoplePerson31"), 120);
    EXPECT_EQ(Prefs::GetInt("ReputPeoplePerson61"), 15);
    // The starters 0, 3 and 6 come first, then the other unlocked persons by number, 4 before 9,
    // whatever order their keys were written in.
    const std::vector<std::string> expected{"person01", "person31", "person61", "person41", "person91"};
    EXPECT_EQ(rc->availablePersonsList, expected);
    EXPECT_EQ(rc->availableCnockIconsList, expected);
    EXPECT_EQ(rc->showReputPopup, 0);

    // Rebuilding the lists and adding a person who is already in them must both leave them
    // unchanged.
    rc->UpdateAvailablePersonLists();
    rc->AddToAvailPersList(4);
    EXPECT_EQ(rc->availablePersonsList, expected);
}

TEST_F(StartersTest, AHubWiredToTheDoorTheVisitAndTheController) {
    Room(2);
    auto* hub = Find<InfoClickManager>();
    auto* rc = Find<ReputationController>();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(rc, nullptr);
    // The hub and the controller must point to the same visit and the same door; with separate
    // ones, a change made through one would not be seen through the other.
    EXPECT_EQ(hub->reputationController.Get(), rc);
    EXPECT_EQ(rc->whoIsInManager.Get(), hub->whoIsInManager.Get());
    EXPECT_EQ(rc->doorManager.Get(), hub->doorManager.Get());
    EXPECT_EQ(rc->availablePersonsList.front(), "person02");
    EXPECT_EQ(Prefs::GetInt("ReputPeoplePerson02"), 15);
}

TEST_F(StartersTest, AnIndexWithoutAnEntryIsSkippedWithOneLine) {
    Room(1);
    auto* rc = Find<ReputationController>();
    auto* visit = Find<WhoIsInManager>();
    ASSERT_NE(rc, nullptr);
    ASSERT_NE(visit, nullptr);
    // Five entries leave indexes 0 to 4, so person 7 has a saved value but no entry.
    visit->personList.resize(5);  // a scene list shorter than the persons in use
    Prefs::SetInt("ReputPeoplePerson71", 50);
    engine::Log::Clear();
    rc->AddToAvailPersList(7);
    EXPECT_EQ(engine::Log::Count("no entry 7 in WhoIsInManager.personList"), 1u);
    EXPECT_EQ(std::count(rc->availablePersonsList.begin(), rc->availablePersonsList.end(), "person71"), 0);
    // The chain walks the shorter list; nothing past it is read.
    Prefs::SetInt("ReputPeoplePerson41", 260);
    rc->CheckForUnlockNewPerson();
    EXPECT_EQ(rc->GetPeopleReputation(5), 15);
}

}  // namespace
