// The visitor characters: each district's ten by person number, and their lines in the
// door's and the visit's labels.
#include <memory>
#include <string>

#include "platform/ui/ui.h"
#include "shell/TextsHolder.h"
#include "trade/CustomerBase.h"
#include "trade/DoorManager.h"
#include "trade/WhoIsInManager.h"
#include "trade_fixture.h"

namespace {

// Checks which character stands for each person number in a district and where its lines are
// written. The characters find the door and the visit in the current scene, so a room has to be
// open for a line to reach a label. The last test takes the scene objects away and expects the
// same calls to do nothing.
class VisitorCharactersTest : public TradeTest {
protected:
    static std::string LargeLine(WhoIsInManager* visit, int person) {
        // The bounds-checked access throws on a person number outside the list.
        visit->customers.at(static_cast<std::size_t>(person))->DisplayLargeText();
        return visit->LargeText->text;
    }
};

TEST_F(VisitorCharactersTest, PersonSixSpeaksTheLineOfItsDistrict) {
    Room(1);
    auto* visit = Find<WhoIsInManager>();
    ASSERT_NE(visit, nullptr);
    ASSERT_EQ(visit->customers.size(), 10u);
    EXPECT_EQ(LargeLine(visit, 6), TextsHolder::hinduText2);
    EXPECT_EQ(LargeLine(visit, 0), TextsHolder::invalidText2);
    EXPECT_EQ(LargeLine(visit, 9), TextsHolder::fairyText2);
    EXPECT_NE(dynamic_cast<Hindu*>(visit->customers[6].get()), nullptr);

    Room(2);
    // The new room has its own visit, so the pointer from district 1 must not be used any more.
    visit = Find<WhoIsInManager>();
    ASSERT_NE(visit, nullptr);
    EXPECT_EQ(LargeLine(visit, 6), TextsHolder::mimeManText2);
    EXPECT_EQ(LargeLine(visit, 3), TextsHolder::ninjaManText2);
    EXPECT_NE(dynamic_cast<MimeMan*>(visit->customers[6].get()), nullptr);
}

// District 4 stands for the higher numbers here; the first and last entries show which list was
// taken.
TEST_F(VisitorCharactersTest, DistrictsAboveTwoTakeTheDistrictTwoList) {
    auto list = CustomerBase::DistrictCharacters(4);
    ASSERT_EQ(list.size(), 10u);
    EXPECT_NE(dynamic_cast<ChickenMan*>(list[0].get()), nullptr);
    EXPECT_NE(dynamic_cast<UncleSam*>(list[9].get()), nullptr);
}

TEST_F(VisitorCharactersTest, SmallLinesGoToTheDoorAndUsedCharactersHaveNone) {
    Room(1);
    auto* door = Find<DoorManager>();
    ASSERT_NE(door, nullptr);
    // A known text makes the clearing visible: a used character overwrites the label with an empty
    // line instead of leaving it alone.
    door->Words->text = "before";
    Invalid used;
    used.DisplaySmallText();
    EXPECT_EQ(door->Words->text, "");
    Alien unused;
    unused.DisplaySmallText();
    EXPECT_EQ(door->Words->text, TextsHolder::alienText1);
    Rasta rasta;
    rasta.DisplayLargeText();
    EXPECT_EQ(Find<WhoIsInManager>()->LargeText->text, TextsHolder::rastaText2);
}

// With both references empty, each display call has to check before it writes; the test passes if
// neither crashes.
TEST_F(VisitorCharactersTest, WithoutTheSceneObjectsTheReferencesStayEmpty) {
    Scene("Map");
    Granny granny;
    EXPECT_FALSE(granny.doormanager);
    EXPECT_FALSE(granny.whoIsInManager);
    granny.DisplayLargeText();  // writes nowhere
    granny.DisplaySmallText();
}

}  // namespace
