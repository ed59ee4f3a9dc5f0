// The security tab: licence packs and the strongbox chain, bought from the shop window.
#include "platform/ui/ui.h"
#include "shell/ChoosePanel.h"
#include "trade/SecurityPanelManager.h"
#include "trade_fixture.h"

namespace {

using engine::Prefs;

// Opens the shop's security tab in District 1, buys licences and strongboxes through the panel's
// own methods, and checks the saved amounts along with the labels. OpenTab goes through the shop
// window, since the panel's Instance is read only after the tab has been selected. Prefs may be
// changed while the tab is open, but labels and buttons that follow the cash need frames to catch
// up.
class SecurityTabTest : public TradeTest {
protected:
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The result can
    // be null, so each test asserts it before use.
    SecurityPanelManager* OpenTab() {
        Room(1);
        auto* shop = Find<ChoosePanel>();
        EXPECT_NE(shop, nullptr);
        if (shop) {
            shop->ShowShopPanel();
            shop->SelectSecurityPanel();
        }
        auto* tab = SecurityPanelManager::Instance.Get();
        EXPECT_NE(tab, nullptr);
        Frames(2);
        return tab;
    }
};

TEST_F(SecurityTabTest, APackRaisesNegativeLicencesToZeroFirstAndClearsInterest) {
    // The packs give 10, 50 and 100 licences for 100, 500 and 1000. A negative count is raised to
    // 0 before the pack is added, so -4 becomes 10, not 6, while 3 simply becomes 53.
    struct Case {
        int licences;
        int cash;
        int pack;
        int licencesAfter;
        int cashAfter;
    } cases[] = {
        {-4, 100, 1, 10, 0},
        {3, 600, 2, 53, 100},
        {0, 1000, 3, 100, 0},
        // Not enough cash: a press that comes before the button greys out buys nothing.
        {-4, 99, 1, -4, 99},
    };
    auto* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    int heard = 0;
    // Counts the notifications, which must match the purchases made so far: a refused press may
    // not notify anyone.
    tab->OnBoughtLicenses.Add([&] { ++heard; });
    int bought = 0;
    for (const Case& c : cases) {
        Prefs::SetInt("License", c.licences);
        Prefs::SetInt("Cash", c.cash);
        Prefs::SetInt("CopsInterest", 18);
        if (c.pack == 1) tab->BuyLicense1();
        if (c.pack == 2) tab->BuyLicense2();
        if (c.pack == 3) tab->BuyLicense3();
        // A purchase always changes the count in this table, so an unchanged count identifies the
        // rows that must be refused.
        const bool buys = c.licencesAfter != c.licences;
        bought += buys ? 1 : 0;
        EXPECT_EQ(Pref("License"), c.licencesAfter) << c.licences << " pack " << c.pack;
        EXPECT_EQ(Pref("Cash"), c.cashAfter) << c.cash;
        EXPECT_EQ(Pref("CopsInterest"), buys ? 0 : 18);
        EXPECT_EQ(heard, bought);
    }
}

TEST_F(SecurityTabTest, StrongboxRowFollowsTheChainAndItsButtonTheCash) {
    Prefs::SetInt("SafeLevel", 0);
    // One short of the price of 500, to test the button exactly at its limit.
    Prefs::SetInt("Cash", 499);
    auto* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Box1Text->text, "Strongbox I");
    EXPECT_EQ(tab->BoxCapasityText->text, "Capacity: 500 usd");
    EXPECT_EQ(tab->Box1PriceText->text, "$500");
    EXPECT_FALSE(tab->Box1BuyButton->isEnabled);
    Prefs::SetInt("Cash", 500);
    // The button follows the cash when frames run, not at the moment Prefs is written.
    Frames(2);
    EXPECT_TRUE(tab->Box1BuyButton->isEnabled);
    tab->BuyBox1();
    EXPECT_EQ(Pref("Cash"), 0);
    EXPECT_EQ(Pref("SafeLevel"), 1);
    EXPECT_EQ(tab->Box1Text->text, "Strongbox II");
    EXPECT_EQ(tab->BoxCapasityText->text, "Capacity: 1000 usd");
    EXPECT_EQ(tab->Box1Price, 1500);
    // A second press with the cash gone buys nothing.
    tab->BuyBox1();
    EXPECT_EQ(Pref("SafeLevel"), 1);
    EXPECT_EQ(Pref("Cash"), 0);

    Prefs::SetInt("Cash", 10000);
    // The remaining steps cost 1500, 3000 and 5000, 9500 in all, so 10000 is enough for each and
    // leaves 500 at level 4.
    for (int i = 0; i < 3; ++i) tab->BuyBox1();
    EXPECT_EQ(Pref("SafeLevel"), 4);
    EXPECT_EQ(Pref("Cash"), 10000 - 1500 - 3000 - 5000);
    EXPECT_EQ(tab->Box1Text->text, "Max level");
    EXPECT_EQ(tab->BoxCapasityText->text, "");
}

TEST_F(SecurityTabTest, HeldTopLevelShowsMaxAndBuysNothing) {
    // Level 5 is above the 4 that the purchases reach, and must still count as the top. With 9000
    // in cash, the disabled button cannot be due to a lack of money.
    Prefs::SetInt("SafeLevel", 5);
    Prefs::SetInt("Cash", 9000);
    auto* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->Box1Text->text, "Max level");
    EXPECT_EQ(tab->BoxCapasityText->text, "");
    EXPECT_FALSE(tab->Box1BuyButton->isEnabled);
    tab->BuyBox1();
    EXPECT_EQ(Pref("SafeLevel"), 5);
    EXPECT_EQ(Pref("Cash"), 9000);
    EXPECT_EQ(tab->_10LicensesShopLbl->text, "x 10 License");
    EXPECT_EQ(tab->_100LicensesShopLbl->text, "x 100 License");
}

TEST_F(SecurityTabTest, DuringTheTutorialOnlyLicencesSell) {
    Prefs::SetInt("SafeLevel", 0);
    Prefs::SetInt("Cash", 1000);
    Prefs::SetInt("License", 0);
    auto* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // The stage is set after the tab is open. The cash of 1000 would cover the 500 strongbox, so
    // its refusal comes from the tutorial alone, while the licence pack still sells for 100.
    Globals::TutorialStage = 20;
    tab->BuyBox1();
    EXPECT_EQ(Pref("SafeLevel"), 0);
    tab->BuyLicense1();
    EXPECT_EQ(Pref("License"), 10);
    EXPECT_EQ(Pref("Cash"), 900);
}

TEST_F(SecurityTabTest, InstanceIsTheFirstLiveTab) {
    auto* tab = OpenTab();
    ASSERT_NE(tab, nullptr);
    // A tab created while the first is alive must not replace it.
    auto* second = engine::World::CreateObject("SecondTab")->AddComponent<SecurityPanelManager>();
    EXPECT_EQ(SecurityPanelManager::Instance.Get(), tab);
    engine::World::Destroy(tab->gameObject());
    Frames(1);
    // The tab of an ended object counts as absent; a new one takes its place.
    EXPECT_EQ(SecurityPanelManager::Instance.Get(), nullptr);
    // The second tab is still alive, yet it was not promoted when the first ended. Only a tab
    // created after that takes the empty place.
    auto* third = engine::World::CreateObject("ThirdTab")->AddComponent<SecurityPanelManager>();
    EXPECT_EQ(SecurityPanelManager::Instance.Get(), third);
    (void)second;
}

}  // namespace
