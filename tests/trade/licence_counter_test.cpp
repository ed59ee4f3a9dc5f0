// District 3's licence counter: one licence a bakery sale, no floor, icons by the sign.
#include "bakery/CustomersCtrl.h"
#include "platform/ui/ui.h"
#include "trade/LicenseCtrl.h"
#include "trade_fixture.h"

namespace {

// Raises the bakery's static sale event in district 3 and checks the License pref, the counter's
// label and its two icons. The events outlive a room, so a counter has to leave them when it is
// destroyed.
class LicenceCounterTest : public TradeTest {};

TEST_F(LicenceCounterTest, EachSaleTakesOneLicenceOnceHoweverOftenTheDistrictWasEntered) {
    engine::Prefs::SetInt("License", 1);
    // The second entry makes a new counter; a handler left by the first would take two licences
    // for one sale.
    Room(3);
    Room(1);
    Room(3);
    auto* counter = Find<LicenseCtrl>();
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(counter->policeUI_GO.Get(), nullptr);
    EXPECT_EQ(counter->policeUI_GO->name, "policeUIIconGO");
    EXPECT_EQ(counter->licenseLbl->text, "1");
    EXPECT_TRUE(counter->licenseUI_GO->activeSelf());

    struct Step {
        int licences;
        bool police;
        bool licence;
    } steps[] = {{0, false, false}, {-1, true, false}};
    for (const Step& s : steps) {
        CustomersCtrl::OnSellProduct.Raise();
        EXPECT_EQ(Pref("License"), s.licences);
        EXPECT_EQ(counter->licenseLbl->text, std::to_string(s.licences));
        EXPECT_EQ(counter->policeUI_GO->activeSelf(), s.police) << s.licences;
        EXPECT_EQ(counter->licenseUI_GO->activeSelf(), s.licence) << s.licences;
    }
    // A sale never draws interest here.
    EXPECT_EQ(Pref("CopsInterest", 0), 0);
}

TEST_F(LicenceCounterTest, LeavesTheStaticEventsWhenDestroyed) {
    Room(3);
    ASSERT_NE(Find<LicenseCtrl>(), nullptr);
    Room(1);
    engine::Prefs::SetInt("License", 5);
    // Room 1 has no counter, so 5 must stay 5.
    CustomersCtrl::OnSellProduct.Raise();
    CustomersPersCtrl::OnChangeLicenseNum.Raise();
    EXPECT_EQ(Pref("License"), 5);
}

TEST_F(LicenceCounterTest, ACopVisitsChangeIsShown) {
    Room(3);
    auto* counter = Find<LicenseCtrl>();
    ASSERT_NE(counter, nullptr);
    engine::Prefs::SetInt("License", -7);
    // The pref alone does not refresh the label; the event does.
    CustomersPersCtrl::OnChangeLicenseNum.Raise();
    EXPECT_EQ(counter->licenseLbl->text, "-7");
    EXPECT_TRUE(counter->policeUI_GO->activeSelf());
}

}  // namespace
