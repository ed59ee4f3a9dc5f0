// The decor tabs of districts 3 to 5: district 3's music centre, and the record player,
// records and TV set that districts 4 and 5 sell under shared keys.
#include "decor_fixture.h"
#include "extras/RoomPanelManagerDistr3.h"
#include "extras/RoomPanelManagerDistr4.h"
#include "extras/RoomPanelManagerDistr5.h"

using engine::Prefs;

namespace {

// Both tests read the same buy button by its scene path, once for its caption and once for whether
// it can be pressed. The price is 5000 and ownership is the MusicBoxDistr3Unlocked key.
class DistrictThree : public DecorTest {
protected:
    static std::string D3Caption() {
        return TextOf("RoomPanel/RoomScroll/MusicCenter/BuyBtn/Background/Label");
    }
    // A missing button also reads as false, so an expectation of false alone does not prove the
    // button exists. The purchase test therefore also expects true once and asserts the pointer.
    static bool D3Enabled() {
        auto* b = Comp<engine::UIButton>("RoomPanel/RoomScroll/MusicCenter/BuyBtn");
        return b && b->isEnabled;
    }
};

// The cash is twenty times the price, so the button can only be disabled because the centre is
// owned. The key is set before the room is entered, since the room must show it from the start.
TEST_F(DistrictThree, WithTheKeyShowsTheCentreAndADisabledButton) {
    Prefs::SetInt("MusicBoxDistr3Unlocked", 1);
    EnterRoom(3, 100000);
    EXPECT_TRUE(Shown("musicCenterGO"));
    EXPECT_EQ(D3Caption(), "Already Purchased");
    EXPECT_FALSE(D3Enabled());
    // Opening the tab must not enable the button again for a player who could afford the centre.
    OpenRoomTab();
    EXPECT_FALSE(D3Enabled());
}

// The two amounts sit on either side of the limit: 4999 is refused and exactly 5000 is accepted,
// leaving 0.
TEST_F(DistrictThree, BuysTheCentreOnceForFiveThousand) {
    EnterRoom(3, 4999);
    EXPECT_FALSE(Shown("musicCenterGO"));
    EXPECT_EQ(D3Caption(), "$5000");
    // The button follows the cash from the start.
    EXPECT_FALSE(D3Enabled());
    auto* d3 = Manager<RoomPanelManagerDistr3>();
    ASSERT_NE(d3, nullptr);
    // Calling the method directly goes round the disabled button, so the purchase has to check the
    // cash itself.
    d3->BuyMusicCenter();
    EXPECT_EQ(Pref("Cash"), 4999);
    EXPECT_FALSE(Prefs::HasKey("MusicBoxDistr3Unlocked"));

    // The cash changes while the room is already loaded, and the tab is opened again before the
    // button is read.
    Prefs::SetInt("Cash", 5000);
    OpenRoomTab();
    EXPECT_TRUE(D3Enabled());
    // The button's click list holds the purchase.
    auto* button = Comp<engine::UIButton>("RoomPanel/RoomScroll/MusicCenter/BuyBtn");
    ASSERT_NE(button, nullptr);
    button->onClick.Dispatch();
    EXPECT_EQ(Pref("Cash"), 0);
    EXPECT_EQ(Pref("MusicBoxDistr3Unlocked"), 1);
    EXPECT_TRUE(Shown("musicCenterGO"));
    EXPECT_EQ(D3Caption(), "Already Purchased");
    EXPECT_FALSE(D3Enabled());
    // The floating message shows the bare amount, while the caption had a dollar sign before it.
    EXPECT_EQ(TextOf("RoomPanel/RoomScroll/MusicCenter/BuyBtn/Background/Label/ShopMessageLabel"), "5000");

    // Owned: a tap that comes through anyway charges nothing.
    Prefs::SetInt("Cash", 9000);
    d3->BuyMusicCenter();
    EXPECT_EQ(Pref("Cash"), 9000);
    // Choosing the tab again clears the floating message.
    OpenRoomTab();
    // Any also finds hidden objects, so the null expected after this frame means the message is
    // gone, not just invisible.
    Frames(1);
    EXPECT_EQ(Any("RoomPanel/RoomScroll/MusicCenter/BuyBtn/Background/Label/ShopMessageLabel"), nullptr);
}

// The cases fill this struct by position, so the order of its fields must match both their brace
// lists and ButtonsOf.
struct RecordShop {
    bool player, r1, r2, r3, tv;
};

RecordShop ButtonsOf(RoomPanelManagerDistr4* d) {
    return {d->RecordPlayerBuyButton->isEnabled, d->Record1BuyButton->isEnabled,
            d->Record2BuyButton->isEnabled, d->Record3BuyButton->isEnabled, d->TVBtn->isEnabled};
}

// The cases fix three prices: 1000 for the player, 500 for a record and 3000 for the TV. With 700
// and no player, a record is affordable yet still disabled, because records depend on the Decks
// key. An owned item stays disabled whatever the cash.
TEST_F(DecorTest, RecordShopRefreshFollowsCashAndWhatIsOwned) {
    struct Case {
        const char* what;
        int cash;
        std::vector<std::pair<const char*, int>> keys;
        RecordShop expect;
    };
    const Case cases[] = {
        {"700, no record player", 700, {}, {false, false, false, false, false}},
        {"1000, no record player", 1000, {}, {true, false, false, false, false}},
        {"500 with the record player", 500, {{"Decks", 1}}, {false, true, true, true, false}},
        {"499 with the record player", 499, {{"Decks", 1}}, {false, false, false, false, false}},
        {"record 2 owned", 5000, {{"Decks", 1}, {"Record2", 1}}, {false, true, false, true, true}},
        {"a TV owned", 100000, {{"TvUnlocked", 1}}, {true, false, false, false, false}},
    };
    for (const Case& c : cases) {
        // Keys must not carry over between cases. A Decks key left from an earlier one would
        // enable the records in the TV case.
        Clean();
        for (const auto& [k, v] : c.keys) Prefs::SetInt(k, v);
        EnterRoom(4, c.cash);
        auto* d = Manager<RoomPanelManagerDistr4>();
        ASSERT_NE(d, nullptr);
        OpenRoomTab();
        // The buttons are read one fixed step after the tab opens, not straight away.
        Steps(1);
        const RecordShop got = ButtonsOf(d);
        EXPECT_EQ(got.player, c.expect.player) << c.what;
        EXPECT_EQ(got.r1, c.expect.r1) << c.what;
        EXPECT_EQ(got.r2, c.expect.r2) << c.what;
        EXPECT_EQ(got.r3, c.expect.r3) << c.what;
        EXPECT_EQ(got.tv, c.expect.tv) << c.what;
        EXPECT_EQ(d->TVPriceText->text, "$3000") << c.what;
        // The TV's caption keeps its scene text.
        EXPECT_EQ(TextOf("RoomPanel/RoomScroll/TVSet/BuyBtn/Label"), "TV Set") << c.what;
    }
}

// The cash runs 5000, 4000 after the player, 3500 after record 1, 500 after the TV and 0 after
// record 2. Each repeated call must leave its figure unchanged.
TEST_F(DecorTest, PurchasesChargeOnceAndRecordsWaitForThePlayer) {
    EnterRoom(4, 5000);
    auto* d = Manager<RoomPanelManagerDistr4>();
    ASSERT_NE(d, nullptr);
    // 5000 would pay for the record ten times over, so this refusal comes from the missing player.
    d->BuyRecord1();
    EXPECT_EQ(Pref("Cash"), 5000);
    EXPECT_FALSE(Prefs::HasKey("Record1"));

    d->BuyRecordDecks();
    d->BuyRecordDecks();  // a double tap
    EXPECT_EQ(Pref("Cash"), 4000);
    EXPECT_EQ(Pref("Decks"), 1);
    EXPECT_TRUE(Shown("recordDeck_GO"));
    d->BuyRecord1();
    d->BuyRecord1();
    EXPECT_EQ(Pref("Cash"), 3500);
    EXPECT_EQ(Pref("Record1"), 1);
    d->BuySofa();  // the TV set, as its button
    d->BuyTV();
    EXPECT_EQ(Pref("Cash"), 500);
    EXPECT_EQ(Pref("TvUnlocked"), 1);
    EXPECT_TRUE(Shown("tvSet_GO"));
    // Record 2 takes exactly the last 500, which leaves nothing for record 3.
    d->BuyRecord2();
    d->BuyRecord3();  // 0 left: refused
    EXPECT_EQ(Pref("Cash"), 0);
    EXPECT_FALSE(Prefs::HasKey("Record3"));
}

// The player is paid for with all of the 1000 in district 4. District 5 is then entered with
// 100000, so its disabled button shows ownership and not a lack of cash. Record 1 is on sale there
// at once because the player came along.
TEST_F(DecorTest, WhatDistrictFourBoughtIsOwnedInDistrictFive) {
    EnterRoom(4, 1000);
    Manager<RoomPanelManagerDistr4>()->BuyRecordDecks();
    EnterRoom(5, 100000);
    auto* d5 = Manager<RoomPanelManagerDistr5>();
    ASSERT_NE(d5, nullptr);
    Steps(1);
    EXPECT_TRUE(Shown("recordDeck_GO"));
    OpenRoomTab();
    Steps(1);
    EXPECT_EQ(d5->RecordPlayerText->text, "Already Purchased");
    EXPECT_FALSE(d5->RecordPlayerBuyButton->isEnabled);
    EXPECT_TRUE(d5->Record1BuyButton->isEnabled);
}

}  // namespace
