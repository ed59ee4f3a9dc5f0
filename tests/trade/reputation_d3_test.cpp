// District 3's reputation on the bakery's records: the chain, the clamps, the names, the
// screen and the popup's close, and records that do not match the screen.
#include <string>

#include "bakery/CustomersCtrl.h"
#include "platform/ui/ui.h"
#include "shell/RemoteValues.h"
#include "trade/ReputSwitchTypeBtnD3.h"
#include "trade/ReputationCtrlD3.h"
#include "trade_fixture.h"

using engine::Prefs;

namespace {

// Loads District 3's room and checks reputation against the customer records that the persons and
// companies controllers hold, rather than against one save key per person. Load fills the three
// pointers, so it comes before any use of them or of Reput, and saved data has to be in Prefs
// before it runs. Most tests then call the reputation controller directly, while the screen test
// taps the buttons a player would use. The popup flag keeps its value between calls, so tests set
// it to 0 before a step whose effect on it they check.
class BakeryReputationTest : public TradeTest {
protected:
    ReputationCtrlD3* rc = nullptr;
    CustomersPersCtrl* persons = nullptr;
    CustomersCompCtrl* companies = nullptr;
    // Returns void because the ASSERT macros leave the enclosing function without a value.
    void Load(int level = 3) {
        Room(3, level);
        rc = Find<ReputationCtrlD3>();
        persons = Find<CustomersPersCtrl>();
        companies = Find<CustomersCompCtrl>();
        ASSERT_NE(rc, nullptr);
        ASSERT_NE(persons, nullptr);
        ASSERT_NE(companies, nullptr);
    }
    // Gives a reference into the record itself, so a test can set a value past the controller's
    // clamps and flags. A person number outside the records throws instead of reading beyond them,
    // and the reference must not be kept across another Load.
    int& Reput(int person) { return persons->customerArr.at(static_cast<std::size_t>(person)).reput; }
};

TEST_F(BakeryReputationTest, NewGameRecordsAndTheStartersListed) {
    Load();
    ASSERT_EQ(persons->customerArr.size(), 10u);
    ASSERT_EQ(companies->customerArr.size(), 15u);
    // Persons 0, 3 and 6 start at 15. The p < 9 part is needed because 9 also divides by 3, yet
    // person 9 starts locked at -1.
    for (int p = 0; p < 10; ++p) EXPECT_EQ(rc->GetPersReput(p), p % 3 == 0 && p < 9 ? 15 : -1) << p;
    // A sprite name is the person number followed by the district digit, so person 4 in District 3
    // is "person43".
    EXPECT_EQ(persons->customerArr[4].spriteName, "person43");
    EXPECT_EQ(companies->customerArr[2].name, "Dr. Jenkins");
    EXPECT_EQ(rc->GetBusinessReput(2), 15);
    const std::vector<std::string> starters{"person03", "person33", "person63"};
    EXPECT_EQ(rc->availablePersonsList, starters);
    EXPECT_EQ(rc->availableCnockIconsList, starters);
}

TEST_F(BakeryReputationTest, ChainUnlockStartsAtExactlyTheStartValue) {
    Load();
    Reput(3) = 200;
    rc->showReputPopup = 0;
    rc->CheckForUnlockNewPerson();
    EXPECT_EQ(rc->GetPersReput(4), RemoteValuesHolder::p_start_reputation);
    EXPECT_EQ(rc->showReputPopup, 3);
    EXPECT_EQ(rc->availablePersonsList.back(), "person43");
    // One point below the threshold of 200 must unlock nobody. Person 3 still holds 200 here, but
    // person 4 is already unlocked, so the flag staying at 0 also shows that a second pass does
    // not report the same newcomer again.
    Reput(0) = 199;
    rc->showReputPopup = 0;
    rc->CheckForUnlockNewPerson();
    EXPECT_EQ(rc->GetPersReput(1), -1);
    EXPECT_EQ(rc->showReputPopup, 0);
}

TEST_F(BakeryReputationTest, ValuesClampAtZeroAndTheMaximum) {
    Load();
    // Flag 1 marks a rise and 2 a drop. 15 - 40 stops at 0 and 295 + 10 stops at 300. A locked
    // person counts from 0, so -1 and +3 give 3, not 2. Going from 18 to 16 is too small a change
    // to raise the flag.
    const struct {
        int start, delta, expected, flag;
    } people[] = {{15, -40, 0, 2}, {295, 10, 300, 1}, {-1, 3, 3, 0}, {18, -2, 16, 0}};
    for (const auto& c : people) {
        Reput(5) = c.start;
        rc->showReputPopup = 0;
        rc->AddPeopleReputation(5, c.delta);
        EXPECT_EQ(rc->GetPersReput(5), c.expected) << c.start << " + " << c.delta;
        EXPECT_EQ(rc->showReputPopup, c.flag) << c.start << " + " << c.delta;
    }
    // Companies have their own maximum of 500, where persons stop at 300, and a change of 0 leaves
    // the value as it is.
    const struct { int start, delta, expected; } business[] = {{500, 1, 500}, {0, -2, 0}, {45, 0, 45}};
    for (const auto& c : business) {
        companies->customerArr[7].reput = c.start;
        rc->AddBusinnesReputation(7, c.delta);
        EXPECT_EQ(rc->GetBusinessReput(7), c.expected) << c.start << " + " << c.delta;
    }
    // Company 7 still holds the 45 left by the last row above, and the 6 depends on it, so that
    // row has to stay last.
    EXPECT_EQ(rc->AdditProdFromRepByCustName(7), 6);
    // Companies go back to the start value of 15 and do not become locked at -1 as persons can be.
    rc->DeleteAllBusinessReputation();
    EXPECT_EQ(rc->GetBusinessReput(7), 15);
}

TEST_F(BakeryReputationTest, NamesToNumbers) {
    Load();
    // A name without a readable number gives 0: a letter where the digit belongs, no digits at
    // all, a different prefix, or nothing. 0 is also the number of person 0, so the result alone
    // does not tell the two apart.
    const std::pair<const char*, int> names[] = {{"person43", 4}, {"person93", 9}, {"personA3", 0},
                                                 {"person", 0},   {"pers4", 0},    {"", 0}};
    for (auto [name, n] : names) EXPECT_EQ(rc->GetPersonNumByName(name), n) << name;
    // Building a name does not check that the person exists: 12 gives "person" + "12" + "3",
    // although there are only ten records.
    EXPECT_EQ(rc->GetSpriteNameByPersNum(12), "person123");
    EXPECT_EQ(rc->GetUISpriteNameByUIElmNum(14), "comp14");
    EXPECT_EQ(rc->GetCompanyNumByName("Joe's Bakery"), 11);
    // A number without a record reads as locked and changes nothing.
    engine::Log::Clear();
    EXPECT_EQ(rc->GetPersReput(10), -1);
    rc->AddPeopleReputation(10, 5);
    // The read and the add each log one line, which makes two.
    EXPECT_EQ(engine::Log::Count("no entry 10 in CustomersPersCtrl.customerArr"), 2u);
}

TEST_F(BakeryReputationTest, TheScreenOpensWithStarterPicturesAndTheBusinessTabNeedsLevelThree) {
    Load(2);
    // The loading screen has to be gone before a tap can reach the room's buttons.
    Seconds(6);
    Tap("reputationBtn");
    EXPECT_TRUE(Shown("ReputationScreen/reputPeopleScreenGO"));
    EXPECT_EQ(Comp<engine::SpriteWidget>("ReputationScreen/reputPeopleScreenGO/PeopleElmnt3")->spriteName,
              "person33");
    EXPECT_EQ(TextOf("ReputationScreen/reputPeopleScreenGO/PeopleElmnt3/ReputationLabel"), "15/300");
    Tap("reputBusinessBtn");
    EXPECT_FALSE(Shown("ReputationScreen/reputBusinessScreenGO"));
    // The message is found by its text among all objects, and only one that is active in the
    // hierarchy counts, so a hidden label with the same words would not pass.
    bool message = false;
    for (engine::Object* o : engine::World::Objects())
        if (auto* t = o->GetComponent<engine::TextWidget>())
            message = message || (t->text == "Level 3 required" && o->activeInHierarchy());
    EXPECT_TRUE(message);
    // The level is read when the button is tapped, so raising it in Prefs is enough and the room
    // need not be loaded again.
    Prefs::SetInt("Level", 3);
    companies->customerArr[0].reput = 70;
    Tap("reputBusinessBtn");
    EXPECT_TRUE(Shown("ReputationScreen/reputBusinessScreenGO"));
    EXPECT_EQ(TextOf("ReputationScreen/reputBusinessScreenGO/BusinessElmnt0/ReputationLabel"), "70/500");
}

TEST_F(BakeryReputationTest, ThePopupsCloseLetsTheNextWalkInCome) {
    Load();
    // The number is the current person, and the popup shows the one who follows: 8 leads to 9,
    // hence "person93".
    rc->ShowReputationPopup("text", 8);
    EXPECT_EQ(Comp<engine::SpriteWidget>("reputPopupNextPersonSprite")->spriteName, "person93");
    engine::UiShow(persons->persContainerGO.Get());
    // Sets up by hand what a visit leaves behind, so that each check after the close sees a real
    // change and not a value that was already clear.
    Globals::PlaxOpened = Globals::whaitForTalk = true;
    Globals::FreezeCam = 1;
    rc->showReputPopup = 1;
    rc->HideReputationPopup();
    EXPECT_FALSE(Shown("ReputationPopup"));
    EXPECT_FALSE(persons->persContainerGO->activeSelf());
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_FALSE(Globals::whaitForTalk);
    EXPECT_EQ(Globals::FreezeCam, 0);
    EXPECT_EQ(rc->showReputPopup, 0);
}

TEST_F(BakeryReputationTest, SavedRecordsOfAnotherLengthAreReadSafely) {
    // Fewer persons than pictures: the new-game records stay, with one line.
    Prefs::SetString(
        "CustomPersData",
        R"({"Items":[{"ID":0,"reput":250,"spriteName":"person03"},{"ID":1,"reput":40,"spriteName":"person13"}]})");
    Load();
    EXPECT_EQ(persons->customerArr.size(), 10u);
    // The short save is refused as a whole: person 0 reads the new-game 15, not the saved 250.
    EXPECT_EQ(rc->GetPersReput(0), 15);
    EXPECT_TRUE(engine::Log::Contains("\"CustomPersData\" holds 2 persons of 10"));

    // More records than the screen's elements: the screen walks the shorter. The room
    // saves its records as it goes, so it is left before they are written.
    engine::World::Reset();
    std::string items;
    // Record p gets reputation 20 + p, so record 9 is the "29/300" checked on the last element.
    // The comma goes before every record but the first.
    for (int p = 0; p < 12; ++p)
        items += std::string(p ? "," : "") + R"({"ID":)" + std::to_string(p) + R"(,"reput":)" +
                 std::to_string(20 + p) + R"(,"spriteName":"person)" + std::to_string(p) + R"(3"})";
    Prefs::SetString("CustomPersData", R"({"Items":[)" + items + "]}");
    // Text that does not parse leaves the 15 new-game companies in place.
    Prefs::SetString("CustomCompData", "not json");
    Load();
    ASSERT_EQ(persons->customerArr.size(), 12u);
    EXPECT_EQ(companies->customerArr.size(), 15u);
    // Clearing after Load makes sure the line looked for comes from this refresh of the screen and
    // not from loading.
    engine::Log::Clear();
    rc->SetReputPeopleScreenView();
    EXPECT_TRUE(engine::Log::Contains("12 person records for 10 elements"));
    EXPECT_EQ(TextOf("ReputationScreen/reputPeopleScreenGO/PeopleElmnt9/ReputationLabel"), "29/300");
    rc->CheckForUnlockNewPerson();  // persons 10 and 11 have no pictures: skipped, no crash
}

}  // namespace
