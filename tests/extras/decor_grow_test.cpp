// The decor tabs of districts 1 and 2: what stands in the room at scene start, one-time
// purchases, the surfboard and doormat variants, the boom box's first track.
#include "decor_fixture.h"
#include "extras/RoomPanelManagerDistr1.h"
#include "extras/RoomPanelManagerDistr2.h"
#include "platform/core/log.h"

using engine::Prefs;

namespace {

TEST_F(DecorTest, SceneStartShowsBoughtItemsAndTheChosenVariantOnly) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, int>> keys;
        bool sofa, surfboard;
        const char* sprite;  // the surfboard's, when shown
        bool logged;
    };
    // Showing the surfboard depends on SurfboardNum, not on the purchase flags: with flags alone
    // nothing is shown. Valid choices run from 0 to 10, so 20 and -1 show nothing and leave a log
    // line.
    const Case cases[] = {
        {"nothing bought", {}, false, false, "", false},
        {"sofa and surfboard 3 chosen",
         {{"SofaPurchased", 1}, {"SurfBoard3Purchased", 1}, {"SurfboardNum", 3}},
         true,
         true,
         "Surfboard3",
         false},
        {"flags without a choice",
         {{"SurfBoard5Purchased", 1}, {"SurfBoard0Purchased", 1}},
         false,
         false,
         "",
         false},
        {"a choice outside the eleven", {{"SurfboardNum", 20}}, false, false, "", true},
        {"a negative choice", {{"SurfboardNum", -1}}, false, false, "", true},
    };
    for (const Case& c : cases) {
        // Prefs outlive a scene, so each case has to start without the keys of the one before.
        Clean();
        for (const auto& [k, v] : c.keys) Prefs::SetInt(k, v);
        EnterRoom(1);
        EXPECT_EQ(Shown("sofaGO"), c.sofa) << c.what;
        EXPECT_FALSE(Shown("weedBikeGO")) << c.what;
        EXPECT_EQ(Shown("surfboardGO"), c.surfboard) << c.what;
        if (c.surfboard) {
            EXPECT_EQ(Sprite("surfboardGO"), c.sprite) << c.what;
        }
        EXPECT_EQ(engine::Log::Contains("Surfboard 20 has no picture") ||
                      engine::Log::Contains("Surfboard -1 has no"),
                  c.logged)
            << c.what;
    }
}

TEST_F(DecorTest, OneTimeItemAtItsPriceBuysToZeroOnceAndOneLessBuysNothing) {
    EnterRoom(1, 1500);
    auto* d1 = Manager<RoomPanelManagerDistr1>();
    ASSERT_NE(d1, nullptr);
    // Cash equal to the price is enough: 1500 - 1500 leaves exactly 0.
    d1->BuySofaBtn();
    EXPECT_EQ(Pref("Cash"), 0);
    EXPECT_EQ(Pref("SofaPurchased"), 1);
    EXPECT_TRUE(Shown("sofaGO"));
    // A second tap before the refresh disables the button charges nothing.
    Prefs::SetInt("Cash", 1500);
    // No step has run since the first purchase, so the button has not been refreshed. The method
    // itself has to notice that the sofa is owned.
    d1->BuySofaBtn();
    EXPECT_EQ(Pref("Cash"), 1500);

    Prefs::SetInt("Cash", 299);
    d1->BuyFlagBtn();
    EXPECT_EQ(Pref("Cash"), 299);
    // A refused purchase writes no key at all, not even a 0.
    EXPECT_FALSE(Prefs::HasKey("FlagPurchased"));
    EXPECT_FALSE(Shown("flagGO"));
}

TEST_F(DecorTest, TabRefreshShowsPricesOwnedItemsAndTheChosenVariant) {
    Prefs::SetInt("WeedBikePurchased", 1);
    EnterRoom(1, 1000);
    auto* d1 = Manager<RoomPanelManagerDistr1>();
    ASSERT_NE(d1, nullptr);
    d1->BuySurfBoard(0);  // 400: the first one bought is chosen at once
    EXPECT_EQ(Pref("SurfboardNum"), 0);
    EXPECT_TRUE(Shown("surfboardGO"));
    EXPECT_EQ(Sprite("surfboardGO"), "Surfboard0");
    // Buying a further variant also makes it the active one. The two prices use up the whole 1000:
    // 400 + 600.
    d1->BuySurfBoard(2);  // 600
    EXPECT_EQ(Pref("Cash"), 0);
    EXPECT_EQ(Sprite("surfboardGO"), "Surfboard2");

    OpenRoomTab();
    EXPECT_EQ(Label("Sofa"), "$1500");
    EXPECT_FALSE(Enabled("Sofa"));
    EXPECT_EQ(Label("WeedBike"), "Already Purchased");
    // An owned variant stays enabled with no cash left, because switching to it costs nothing,
    // while the unowned ones are disabled.
    EXPECT_EQ(Label("SurfBoard0"), "Use");
    EXPECT_TRUE(Enabled("SurfBoard0"));
    EXPECT_EQ(Label("SurfBoard2"), "Active");
    EXPECT_EQ(Label("SurfBoard1"), "$500");
    EXPECT_FALSE(Enabled("SurfBoard1"));
    EXPECT_EQ(Label("DoorMat5"), "$400");

    // "Use" is free; the labels swap at the next refresh, not before.
    d1->BuySurfBoard(0);
    EXPECT_EQ(Pref("Cash"), 0);
    EXPECT_EQ(Pref("SurfboardNum"), 0);
    EXPECT_EQ(Sprite("surfboardGO"), "Surfboard0");
    // The picture changes at once but the label waits for the refresh: one step is 0.02 s, and
    // eight more make 0.18 s, past the 0.15 s period.
    Steps(1);
    EXPECT_EQ(Label("SurfBoard0"), "Use");
    Steps(8);
    EXPECT_EQ(Label("SurfBoard0"), "Active");
    EXPECT_EQ(Label("SurfBoard2"), "Use");

    // Cash that arrives shows within 0.15 s while the tab is open.
    Prefs::SetInt("Cash", 1500);
    Steps(8);
    EXPECT_TRUE(Enabled("Sofa"));
}

TEST_F(DecorTest, BoomBoxGivesTrackZeroAndItPlaysAgainAtTheNextStart) {
    EnterRoom(1, 1000);
    auto* d1 = Manager<RoomPanelManagerDistr1>();
    ASSERT_NE(d1, nullptr);
    d1->BuyBoomBoxBtn();
    EXPECT_EQ(Pref("Cash"), 0);
    EXPECT_TRUE(Shown("boomBoxGO"));
    // The purchase also grants track 0 and makes it the active clip, so the box has something to
    // play at once.
    EXPECT_EQ(Pref("Music0Purchased"), 1);
    EXPECT_EQ(Pref("ActiveMusicClipNum"), 0);
    Steps(1);
    EXPECT_EQ(Clip("boomBoxGO"), "music_track_1");
    EXPECT_TRUE(Playing("boomBoxGO"));

    // The room is entered anew with no cash; the box and its music come back from the saved keys
    // alone.
    EnterRoom(1, 0);
    EXPECT_TRUE(Shown("boomBoxGO"));
    EXPECT_TRUE(Playing("boomBoxGO"));
}

TEST_F(DecorTest, DistrictTwosDoormatAndBongsKeepTheirOwnKeys) {
    // These are district 1's doormat keys. District 2 adds a suffix 2 to its own, so neither the
    // choice nor the purchase carries over.
    Prefs::SetInt("DoormatNum", 4);
    Prefs::SetInt("DoorMat4Purchased", 1);
    EnterRoom(2, 1200);
    auto* d2 = Manager<RoomPanelManagerDistr2>();
    ASSERT_NE(d2, nullptr);
    // District 1's choice does not lay a mat in district 2.
    EXPECT_FALSE(Shown("doormatGO"));
    d2->BuyDoorMat(1);  // 200
    EXPECT_EQ(Pref("DoorMat1Purchased2"), 1);
    EXPECT_EQ(Pref("DoormatNum2"), 1);
    EXPECT_EQ(Pref("DoormatNum"), 4);
    EXPECT_FALSE(Prefs::HasKey("DoorMat1Purchased"));
    EXPECT_EQ(Sprite("doormatGO"), "Doormat1");

    d2->BuyBongBtn(2);  // 800
    EXPECT_EQ(Pref("Cash"), 200);
    // The 2 here is the bong's number, not the district suffix that the doormat keys carry.
    EXPECT_EQ(Pref("Bong2Purchased"), 1);
    EXPECT_TRUE(Shown("bong2GO"));
    d2->BuyBongBtn(3);  // 1000: too little cash
    EXPECT_FALSE(Shown("bong3GO"));
    EXPECT_EQ(Pref("Cash"), 200);

    OpenRoomTab();
    EXPECT_EQ(Label("DoorMat1"), "Active");
    // Mat 4 was bought in district 1 only, so here it still shows a price.
    EXPECT_EQ(Label("DoorMat4"), "$350");
    EXPECT_EQ(Label("Bong2"), "Already Purchased");
    EXPECT_EQ(Label("MusicCenter"), "$2000");
}

TEST_F(DecorTest, MusicCentreGivesTrackZeroInDistrictTwo) {
    EnterRoom(2, 2000);
    auto* d2 = Manager<RoomPanelManagerDistr2>();
    ASSERT_NE(d2, nullptr);
    d2->BuyMusicCenterBtn();
    EXPECT_EQ(Pref("Cash"), 0);
    EXPECT_TRUE(Shown("musicCenterGO"));
    // The same key as the boom box in district 1 writes, so track 0 is recorded once for both
    // players.
    EXPECT_EQ(Pref("Music0Purchased"), 1);
    Steps(1);
    EXPECT_TRUE(Playing("musicCenterGO"));
}

}  // namespace
