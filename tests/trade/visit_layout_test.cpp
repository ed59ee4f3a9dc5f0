// The door road's dialogs pass the layout check in landscape and portrait: the knock
// bubble, the order with its price widget, the short-stock answer and the cop bubble.
#include <string>

#include "platform/services/services.h"
#include "platform/ui/layout_check.h"
#include "visit_fixture.h"

namespace {

// Takes the door visit through four views, once in landscape and once in portrait, and checks the
// layout of each. Look adds its findings to one string instead of stopping at the first, so a
// single run reports the findings of all four views, and the test ends by expecting that string to
// be empty. The screen facts are set before the room opens.
class VisitLayoutTest : public VisitTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        VisitTest::SetUp();
        if (GetParam()) {
            auto& facts = engine::Services::Test().facts;
            facts.orientation = engine::ScreenOrientation::Portrait;
            facts.screenWidth = 1080, facts.screenHeight = 1920;
            engine::Services::ApplyTestDevice();
        }
        engine::Services::Device().ApplyCanvas();
    }
    void TearDown() override {
        engine::Services::Test().facts.orientation = engine::ScreenOrientation::LandscapeLeft;
        engine::Services::ApplyTestDevice();
        engine::Services::Device().ApplyCanvas();
        VisitTest::TearDown();
    }
    void Look(const std::string& view) {
        Frames(20);
        for (const std::string& f : engine::CheckLayout()) faults += view + ": " + f + "\n";
    }
    std::string faults;
};

TEST_P(VisitLayoutTest, KnockOrderShortStockAndCopBubble) {
    Open(1);
    Seconds(6);
    Globals::DoorKnocking = 1;
    Seconds(2.5);
    ASSERT_TRUE(door->knockingDoorBubble_GO->activeSelf());
    Look("knock");
    door->LetThemIn();
    // The order is stored before the frames that take up the visitor, and 50 in stock covers its
    // 42 units, so the price widget shows.
    engine::Prefs::SetInt("AmountNeeded", 42);
    engine::Prefs::SetString("weedTypeToBuy", "Purple Haze");
    Stock("Purple Haze", 50);
    Frames(2);
    ASSERT_TRUE(Active(visit->pricePanelGO));
    Look("order");
    visit->YesToThat();  // 14 against 14 + r: sold
    Seconds(5);          // the floating messages are gone
    // With nothing in stock the same order of 42 leads to the short-stock button instead.
    Stock("Purple Haze", 0);
    engine::Prefs::SetInt("AmountNeeded", 42);
    engine::Prefs::SetString("weedTypeToBuy", "Purple Haze");
    Admit(0);
    ASSERT_TRUE(Active(visit->noWeedButtonGO));
    Look("short stock");
    visit->NoToThat_False();
    // The cop visit is set up by hand: no licence left and the cops flag raised before the visitor
    // is let in.
    engine::Prefs::SetInt("License", 0);
    Globals::cops = true;
    Admit(0);
    ASSERT_TRUE(visit->CopBubblePlax_GO()->activeInHierarchy());
    Look("cop bubble");
    EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Orientations, VisitLayoutTest, ::testing::Values(false, true));

}  // namespace
