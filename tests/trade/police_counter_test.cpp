// The licence counter: the count and which of its two icons shows.
#include "platform/ui/ui.h"
#include "trade/PoliceManager.h"
#include "trade_fixture.h"

namespace {

// Drives the licence counter through the stored License value: the tests write it, let time pass,
// then read the label and the two icons. The counter refreshes on a delay, so a check made
// straight after the write would see the old count.
class PoliceCounterTest : public TradeTest {};

TEST_F(PoliceCounterTest, IconsFollowTheSignOfTheCount) {
    Room(1);
    auto* counter = Find<PoliceManager>();
    ASSERT_NE(counter, nullptr);
    struct Case {
        int licences;
        bool police;
        bool licence;
    } cases[] = {{-1, true, false}, {0, false, false}, {1, false, true}, {-40, true, false}};
    for (const Case& c : cases) {
        engine::Prefs::SetInt("License", c.licences);
        Seconds(0.6);
        EXPECT_EQ(counter->licenseText->text, std::to_string(c.licences));
        EXPECT_EQ(counter->Police->activeSelf(), c.police) << c.licences;
        EXPECT_EQ(counter->License->activeSelf(), c.licence) << c.licences;
    }
}

TEST_F(PoliceCounterTest, RefreshesOnlyAfterItsDelay) {
    Room(2);
    auto* counter = Find<PoliceManager>();
    ASSERT_NE(counter, nullptr);
    counter->updateDelay = 5;
    // Lets a refresh under the earlier delay pass first. The next is then about 5 s off: 2 s after
    // the write the label is still old, and after 6 s it shows 7.
    Seconds(0.6);
    engine::Prefs::SetInt("License", 7);
    Seconds(2);
    EXPECT_NE(counter->licenseText->text, "7");
    Seconds(4);
    EXPECT_EQ(counter->licenseText->text, "7");
}

}  // namespace
