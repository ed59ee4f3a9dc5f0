// The reputation screen's tabs and popup pass the layout check in landscape and portrait:
// no text off the canvas or across a panel's edge, no text over another text or an icon.
#include <string>

#include "platform/services/services.h"
#include "platform/ui/layout_check.h"
#include "shell/TextsHolder.h"
#include "trade/ReputationController.h"
#include "trade/ReputationCtrlD3.h"
#include "trade_fixture.h"

namespace {

// Takes the reputation screen of Districts 1 and 3 through both tabs and two popups, once in
// landscape and once in portrait. SetUp turns the test device before any room is loaded, and
// TearDown turns it back for the tests that follow. Look adds each layout complaint to one string
// under the view's name, so a single run reports the faults of all views instead of stopping at
// the first.
class ReputationLayoutTest : public TradeTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        TradeTest::SetUp();
        if (GetParam()) {
            // The facts must be changed before ApplyTestDevice, which puts them to use; the canvas
            // is fitted after that.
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
        TradeTest::TearDown();
    }
    void Look(const std::string& view) {
        // The view gets some frames to settle before it is measured.
        Frames(20);
        for (const std::string& f : engine::CheckLayout()) faults += view + ": " + f + "\n";
    }
    // A template because the two districts use different controller classes that share the popup's
    // method names. Level 5 is above the 3 that the business tab needs.
    template <class Ctrl>
    void Tour(int district) {
        Room(district, 5);
        Seconds(6);
        Tap("reputationBtn");
        const std::string d = "District" + std::to_string(district);
        Look(d + " people");
        Tap("reputBusinessBtn");
        Look(d + " business");
        auto* ctrl = Find<Ctrl>();
        ASSERT_NE(ctrl, nullptr);
        // A number shows the next person's picture and a string shows the badge, so these two
        // calls cover both forms of the popup.
        ctrl->ShowReputationPopup(TextsHolder::reputToNewCustomerText_Hindu, 6);
        Look(d + " unlock popup");
        ctrl->ShowReputationPopup(TextsHolder::reputationText1, std::string("+1"));
        Look(d + " tier popup");
    }
    std::string faults;
};

TEST_P(ReputationLayoutTest, ScreenAndPopupInDistrictsOneAndThree) {
    Tour<ReputationController>(1);
    Tour<ReputationCtrlD3>(3);
    EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Turns, ReputationLayoutTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

}  // namespace
