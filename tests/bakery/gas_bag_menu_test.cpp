// Gas bags' menu: the rows a player level opens, buying a larger bag for a station, the
// presses that buy nothing, and the menu's opening and closing.
#include "bakery/GasbagController.h"
#include "bakery/GasbagMenuItemsElmnts.h"
#include "bakery_fixture.h"
#include "shell/Globals.h"

namespace {

// Drives the gas bag menu inside a running kitchen and checks it through stored values, cash and
// sprites. Enter loads the room and fetches the controller and its row view, so it has to run
// before the other helpers, which read those two pointers. Open taps a station and steps once,
// after which rows can be read or pressed. Rows, buttons and capacity labels share one index, the
// model number from 0, and a buy stores that number under the station's own key. The Globals flags
// are shared with other panels and decide whether a tap opens the menu.
class GasBagMenuTest : public BakeryTest {
protected:
    // Returns nothing because ASSERT_NE needs a void function; the results are left in bags and
    // view.
    void Enter(int playerLevel, int cash) {
        EnterKitchen(playerLevel, cash);
        bags = ovens->gasbagCtrl.Get();
        ASSERT_NE(bags, nullptr);
        view = bags->gasbagsMenuItemsElmnts.Get();
        ASSERT_NE(view, nullptr);
    }
    // Taps a station's bag and runs the step that opens the menu.
    void Open(int station) {
        bags->OnGasbagBtn(station);
        Steps(1);
    }
    engine::Object* Row(int r) const { return At(view->gasbagMenuItemsGOArr, r); }
    engine::Object* Btn(int r) const { return At(view->unlockBtnGOArr, r); }
    std::string Capacity(int r) const {
        engine::Object* o = At(view->capacityTextGOArr, r);
        auto* l = o ? o->GetComponent<engine::UILabel>() : nullptr;
        return l ? l->text : "<none>";
    }
    static std::string Picture(engine::Object* o) {
        auto* s = o ? o->GetComponent<engine::SpriteWidget>() : nullptr;
        return s ? s->spriteName : "<none>";
    }
    GasbagController* bags = nullptr;
    GasbagMenuItemsElmnts* view = nullptr;
};

TEST_F(GasBagMenuTest, RowsOpenByPlayerLevelWithPricesAndTheOwnedRow) {
    Enter(19, 5000);
    Open(0);
    ASSERT_TRUE(On(bags->menuGasbagPlax_GO.Get()));
    EXPECT_TRUE(Globals::PlaxOpened);
    EXPECT_TRUE(Globals::whaitForTalk);
    EXPECT_EQ(Globals::FreezeCam, 1);
    EXPECT_EQ(view->gasbagItemNameArr[2].Get()->text, "Gasbag 180L");
    // Below level 20 only the owned row: its button disabled, "Already Purchased".
    EXPECT_TRUE(On(Btn(0)));
    EXPECT_FALSE(Enabled(Btn(0)));
    EXPECT_EQ(PriceText(Btn(0)), "Already Purchased");
    EXPECT_EQ(Capacity(0), "[2DC8FF]60%[-]");
    EXPECT_EQ(Capacity(4), "[2DC8FF]300%[-]");
    for (int r = 1; r < 5; ++r) EXPECT_FALSE(On(Btn(r))) << r;
    bags->CloseGBMenu();
    Seconds(0.5);
    EXPECT_FALSE(On(bags->menuGasbagPlax_GO.Get()));
    EXPECT_FALSE(Globals::PlaxOpened || Globals::whaitForTalk || Globals::FreezeCam);

    // At level 25 rows 1 and 2 offer their prices, each enabled by the cash.
    engine::Prefs::SetInt("Level", 25);
    // Level was rewritten while the kitchen runs, so this passes only if opening the menu reads it
    // again.
    Open(0);
    EXPECT_EQ(PriceText(Btn(1)), "Buy $4400");
    // The 5000 cash covers 4400 but not 6700, so row 2 is shown with its button disabled.
    EXPECT_TRUE(On(Btn(1)) && Enabled(Btn(1)));
    EXPECT_EQ(PriceText(Btn(2)), "Buy $6700");
    EXPECT_TRUE(On(Btn(2)));
    EXPECT_FALSE(Enabled(Btn(2)));
    EXPECT_FALSE(On(Btn(3)) || On(Btn(4)));
    EXPECT_TRUE(bags->scrollItemUnlockableArray[2]);
    EXPECT_FALSE(bags->scrollItemUnlockableArray[3]);
    // Stays off while the list starts at row 0; the next test sees it on once a buy has hidden
    // rows 0 and 1.
    EXPECT_FALSE(bags->gasbagMenuScrView.Get()->disableDragIfFits);
}

TEST_F(GasBagMenuTest, BuyingTheThirdModelAtStationOne) {
    Enter(25, 7000);
    // A different model at station 2 would expose a buy written to the wrong station's key.
    engine::Prefs::SetInt("Gasbag2Type", 1);
    Open(1);
    EXPECT_EQ(bags->pressedGasbagNum, 1);
    Press(Btn(2));
    // 7000 - 6700 leaves 300.
    EXPECT_EQ(Cash(), 300);
    EXPECT_EQ(Pref("Gasbag1Type"), 2);
    EXPECT_EQ(bags->GetCapacValByID(1), 180);
    EXPECT_EQ(Pref("Gasbag0Type"), 0);
    EXPECT_EQ(Pref("Gasbag2Type"), 1);
    EXPECT_FALSE(On(Row(0)) || On(Row(1)));
    EXPECT_TRUE(On(Row(2)));
    EXPECT_FALSE(Enabled(Btn(2)));
    EXPECT_EQ(PriceText(Btn(2)), "Already Purchased");
    EXPECT_TRUE(On(bags->GetCurGasbagGO(1)));
    // Sprite names count from 1, so stored model 2 shows as "Gasbag3".
    EXPECT_EQ(Picture(bags->GetCurGasbagGO(1)), "Gasbag3");
    EXPECT_EQ(Picture(bags->GetCurGasbagGO(0)), "Gasbag1");
    EXPECT_TRUE(bags->gasbagMenuScrView.Get()->disableDragIfFits);
    // The menu closes 0.4 s after the buy.
    Seconds(0.3);
    // Closing has two stages: at 0.3 s the flag still stands, by 0.5 s it has dropped, and by 0.8
    // s the panel is hidden too.
    EXPECT_TRUE(Globals::PlaxOpened);
    Seconds(0.2);
    EXPECT_FALSE(Globals::PlaxOpened);
    Seconds(0.3);
    EXPECT_FALSE(On(bags->menuGasbagPlax_GO.Get()));

    // Opened again, the station's menu starts at its new model.
    Open(1);
    EXPECT_FALSE(On(Row(1)));
    EXPECT_EQ(PriceText(Btn(2)), "Already Purchased");
}

TEST_F(GasBagMenuTest, PressesThatBuyNothing) {
    struct Case {
        const char* what;
        int cash;
        int owned;
        int row;  // the row whose button is pressed; -1: no button at all
    };
    const Case cases[] = {
        {"below the first model's price", 2599, 0, 1},
        {"below the row's own price", 4000, 0, 2},
        {"the owned model", 20000, 2, 2},
        {"a model below the owned one", 20000, 2, 1},
        {"no row named", 20000, 0, -1},
    };
    for (const Case& c : cases) {
        Enter(35, c.cash);
        engine::Prefs::SetInt("Gasbag0Type", c.owned);
        Open(0);
        const std::string picture = Picture(bags->GetCurGasbagGO(0));
        if (c.row >= 0)
            Press(Btn(c.row));
        else
            bags->UnlockGasbagBtn();
        EXPECT_EQ(Cash(), c.cash) << c.what;
        EXPECT_EQ(Pref("Gasbag0Type"), c.owned) << c.what;
        EXPECT_EQ(Picture(bags->GetCurGasbagGO(0)), picture) << c.what;
        // Longer than the 0.4 s after which a buy closes the menu, so a panel still showing means
        // no closing was started.
        Seconds(0.5);
        EXPECT_TRUE(On(bags->menuGasbagPlax_GO.Get())) << c.what;
        Clean();
    }
}

TEST_F(GasBagMenuTest, OpeningRefusalsAndADamagedModel) {
    Enter(35, 20000);
    Globals::PlaxOpened = true;
    Open(0);
    EXPECT_FALSE(On(bags->menuGasbagPlax_GO.Get()));
    Globals::PlaxOpened = false;
    // The flag is down again, so this refusal comes from the station number alone.
    Open(3);
    EXPECT_FALSE(On(bags->menuGasbagPlax_GO.Get()));
    EXPECT_TRUE(engine::Log::Contains("OnGasbagBtn: no station 3"));

    // A stored model outside 0..4 reads as the first model in the menu.
    engine::Prefs::SetInt("Gasbag0Type", 9);
    Open(0);
    EXPECT_TRUE(On(Row(0)));
    EXPECT_EQ(PriceText(Btn(0)), "Already Purchased");
    EXPECT_TRUE(engine::Log::Contains("Gasbag0Type holds 9; read as model 0"));
    Press(Btn(1));
    EXPECT_EQ(Pref("Gasbag0Type"), 1);
    // The buy replaces the damaged 9 with model 1 at its usual price.
    EXPECT_EQ(Cash(), 20000 - 4400);
}

}  // namespace
