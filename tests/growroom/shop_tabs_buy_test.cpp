// The grow room's water, seed and boost tabs: what each row offers for the room's pots and
// cash, what a buy writes, and that a press the cash does not cover buys nothing.
#include <string>

#include "growroom/BoostPanelManagerDistr2.h"
#include "growroom/SeedsPanelManager.h"
#include "growroom/WaterPanelManager.h"
#include "growroom_fixture.h"
#include "tutorial/TutorialManager.h"

namespace {

using engine::Prefs;

// Checks the shop's water, seed and boost tabs by setting cash and pot types in Prefs, running a
// step so the rows refresh, then reading buttons, labels and locks. Buys are called directly on
// the managers, so they are tested even where the button would be disabled. Each test calls Enter
// first, because the managers belong to the room entered and the district differs between tests.
// Enter also sets stage 100, outside which seed sales are limited.
class ShopTabsTest : public GrowroomTest {
protected:
    void Enter(int district, int pots = 5) {
        EnterRoom(district, pots);
        Globals::TutorialStage = 100;
        water = engine::World::FindObjectOfType<WaterPanelManager>();
        seeds = engine::World::FindObjectOfType<SeedsPanelManager>();
        boost = engine::World::FindObjectOfType<BoostPanelManager>();
        ASSERT_NE(water, nullptr);
        ASSERT_NE(seeds, nullptr);
        ASSERT_NE(boost, nullptr);
        ASSERT_TRUE(water->Shop);
        water->Shop->SetActive(true);
    }
    static void Cash(int cash) { Prefs::SetInt("Cash", cash); }
    // Slots count from 1, while hub->potsGOArray counts from 0.
    static void PotType(int slot, int type) {
        Prefs::SetInt(Globals::DKey("Pots" + std::to_string(slot) + "Type"), type);
    }
    // Messages float up under the price label's parent (the buy button).
    static int Messages(const engine::Ref<engine::UILabel>& price) {
        // Gives -1 when there is no label. Tests compare the count before and after a buy, so
        // other children of the button do not matter.
        return price ? price->gameObject()->parent()->childCount() : -1;
    }

    WaterPanelManager* water = nullptr;
    SeedsPanelManager* seeds = nullptr;
    BoostPanelManager* boost = nullptr;
};

TEST_F(ShopTabsTest, WaterPacksFollowTheCash) {
    Enter(1);
    // One short of the $300 pack, so only the ten-bottle pack can be bought; it costs 80 and
    // leaves 299 - 80 = 219.
    Cash(299);
    Steps(1);
    EXPECT_TRUE(water->BottlesButton10->isEnabled);
    EXPECT_FALSE(water->BottlesButton50->isEnabled);
    EXPECT_FALSE(water->BottlesButton100->isEnabled);
    EXPECT_FALSE(water->unlimBottlesBtnsArr[0]->isEnabled);
    EXPECT_EQ(water->BottlesText50->text, "$300");
    EXPECT_EQ(water->_100BottlesShopLbl->text, "x 100 Bottles");

    const int before = Messages(water->BottlesText10);
    water->PurchaseBottles10();
    EXPECT_EQ(PrefI("Bottles"), 10);
    EXPECT_EQ(PrefI("Cash"), 219);
    EXPECT_EQ(Messages(water->BottlesText10), before + 1);
    // A press the cash does not cover buys nothing, whatever the button still shows.
    water->PurchaseBottles50();
    water->PurchaseBottles100();
    EXPECT_EQ(PrefI("Bottles"), 10);
    EXPECT_EQ(PrefI("Cash"), 219);
}

TEST_F(ShopTabsTest, UnlimitedSupplyIsBoughtOnceAndLocksThePacks) {
    Enter(1);
    // One short of the 10000 price. The -999 below is what PrefI is expected to give when the buy
    // has written nothing.
    Cash(9999);
    water->PurchaseBottlesUnlimited();
    EXPECT_EQ(PrefI("UnlimitedBottles"), -999);
    Steps(1);
    EXPECT_FALSE(water->unlimBottlesBtnsArr[0]->isEnabled);

    Cash(25000);
    Steps(1);
    EXPECT_TRUE(water->unlimBottlesBtnsArr[0]->isEnabled);
    water->PurchaseBottlesUnlimited();
    // The second press must not charge again: 25000 - 10000 = 15000 is left after both.
    water->PurchaseBottlesUnlimited();
    EXPECT_EQ(PrefI("Bottles"), 100000000);
    EXPECT_EQ(PrefI("UnlimitedBottles"), 1);
    EXPECT_EQ(PrefI("Cash"), 15000);
    // The packs lock at the refresh after the purchase, even though the remaining 15000 would
    // cover them.
    Steps(1);
    EXPECT_FALSE(water->BottlesButton10->isEnabled);
    EXPECT_FALSE(water->BottlesButton50->isEnabled);
    EXPECT_FALSE(water->BottlesButton100->isEnabled);
    EXPECT_FALSE(water->unlimBottlesBtnsArr[0]->isEnabled);
    EXPECT_EQ(water->unlimBottlesBtnsLblArr[0]->text, "Already Purchased");
}

TEST_F(ShopTabsTest, TenBottlesAtTheBottleStageCloseTheShopWithoutAMessage) {
    Enter(1);
    Cash(500);
    Globals::TutorialStage = 7;
    // Cleared first, so that true afterwards can only come from this purchase moving the stage
    // from 7 to 8.
    TutorialManager::guideStageChange = false;
    const int before = Messages(water->BottlesText10);
    water->PurchaseBottles10();
    EXPECT_EQ(Globals::TutorialStage, 8);
    EXPECT_TRUE(TutorialManager::guideStageChange);
    EXPECT_FALSE(water->Shop->activeSelf());
    // The pot panels are an optional handle; where set, they must close along with the shop.
    if (water->potPanelsGO) {
        EXPECT_FALSE(water->potPanelsGO->activeSelf());
    }
    EXPECT_EQ(Messages(water->BottlesText10), before);
}

TEST_F(ShopTabsTest, TutorialWritesTheNamesButLeavesPricesAndButtons) {
    Enter(1);
    // Enter left the stage at 100, so it is this flag, not the stage number, that holds the prices
    // back.
    Globals::isTutorial = true;
    // Blanked so that a refresh writing the price would show.
    water->BottlesText10->text = "";
    Steps(1);
    EXPECT_EQ(water->_10BottlesShopLbl->text, "x 10 Bottles");
    EXPECT_EQ(water->BottlesText10->text, "");
    EXPECT_EQ(seeds->Seed1PriceText->text, "");
    // The boost tab refreshes during the tutorial too.
    EXPECT_EQ(boost->power1PriceText->text, "$50");
}

TEST_F(ShopTabsTest, SeedRowsFollowTheRoomsPotTypes) {
    struct Case {
        int maxType;      // the highest type among the active pots (0: no type key)
        int lastOffered;  // rows up to this strain are enabled with plenty of cash
    } cases[] = {{2, 2}, {0, 1}, {5, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxType);
        Enter(1);
        // Types saved in an earlier round or on entering the room would otherwise raise the
        // highest type, and the case without any type key could not be tested.
        for (int n = 1; n <= 5; ++n) Prefs::DeleteKey(Globals::DKey("Pots" + std::to_string(n) + "Type"));
        if (c.maxType > 0) PotType(1, c.maxType);
        Cash(100000);
        Steps(1);
        const engine::Ref<engine::UIButton>* buttons[] = {&seeds->Seeds1Button, &seeds->Seeds2Button,
                                                          &seeds->Seeds3Button, &seeds->Seeds4Button,
                                                          &seeds->Seeds5Button};
        // Row 1 has no lock, so row k uses entry k - 2.
        const engine::Ref<engine::Object>* locks[] = {&seeds->Lock1, &seeds->Lock2, &seeds->Lock3,
                                                      &seeds->Lock4};
        for (int k = 1; k <= 5; ++k) {
            EXPECT_EQ((*buttons[k - 1])->isEnabled, k <= c.lastOffered) << "row " << k;
            if (k >= 2) {
                EXPECT_EQ((*locks[k - 2])->activeSelf(), k > c.lastOffered) << "lock " << k;
            }
        }
        // With no type key the maximum stays 0, yet row 1 is still offered.
        EXPECT_EQ(seeds->maxPotType, c.maxType);
    }
}

TEST_F(ShopTabsTest, AnInactivePotDoesNotCountForTheHighestType) {
    Enter(1);
    PotType(4, 5);
    // Slot 4 is entry 3. While it is hidden its type 5 is ignored and the other pots give 1;
    // showing it again brings back 5.
    hub->potsGOArray[3]->SetActive(false);
    EXPECT_EQ(seeds->GetMaxPotsType(), 1);
    hub->potsGOArray[3]->SetActive(true);
    EXPECT_EQ(seeds->GetMaxPotsType(), 5);
}

TEST_F(ShopTabsTest, SeedBuysInDistrictTwoAndDuringTheTutorial) {
    Enter(2);
    PotType(1, 3);
    Cash(1000);
    Steps(1);
    EXPECT_EQ(seeds->Seed3PriceText->text, "$300");
    seeds->BuySeeds3();
    // The key is the strain followed by the district, so strain 3 in district 2 is Seed32. One buy
    // adds five seeds and costs 300 of the 1000.
    EXPECT_EQ(PrefI("Seed32"), 5);
    EXPECT_EQ(PrefI("Cash"), 700);

    // Outside stage 100 only strain 1 sells, and it moves the seed stage on.
    Globals::TutorialStage = 4;
    seeds->BuySeeds2();
    EXPECT_EQ(PrefI("Seed22"), -999);
    seeds->BuySeeds1();
    EXPECT_EQ(PrefI("Seed12"), 5);
    EXPECT_EQ(PrefI("Cash"), 500);
    // Buying strain 1 takes the stage from 4 directly to 6, and the next refresh disables its
    // button.
    EXPECT_EQ(Globals::TutorialStage, 6);
    Steps(1);
    EXPECT_FALSE(seeds->Seeds1Button->isEnabled);

    // Short of the price nothing is bought.
    Globals::TutorialStage = 100;
    Cash(399);
    seeds->BuySeeds5();
    EXPECT_EQ(PrefI("Seed52"), -999);
    EXPECT_EQ(PrefI("Cash"), 399);
}

TEST_F(ShopTabsTest, BoostRowsFollowPotTypesAndCash) {
    Enter(1);
    PotType(2, 3);
    Cash(100000);
    Steps(1);
    EXPECT_TRUE(boost->power1Button->isEnabled);
    // Index i stands for strain i + 1, so a highest pot type of 3 enables entries 0 to 2. Lock1
    // and Lock2 cover strains 2 and 3 and are open; the last two stay shut.
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(boost->fertilizerButtons[i]->isEnabled, i <= 2) << i;
    EXPECT_FALSE(boost->Lock1->activeSelf());
    EXPECT_FALSE(boost->Lock2->activeSelf());
    EXPECT_TRUE(boost->Lock3->activeSelf());
    EXPECT_TRUE(boost->Lock4->activeSelf());
    EXPECT_EQ(boost->fertilizerPricesLblArr[4]->text, "$100");

    // Cash equal to a price enables its row; one less disables it.
    Cash(60);
    Steps(1);
    EXPECT_TRUE(boost->fertilizerButtons[0]->isEnabled);
    EXPECT_TRUE(boost->power1Button->isEnabled);
    // The first fertiliser costs 60 and Power1 costs 50, so 59 shuts off only the fertiliser.
    Cash(59);
    Steps(1);
    EXPECT_FALSE(boost->fertilizerButtons[0]->isEnabled);
    EXPECT_TRUE(boost->power1Button->isEnabled);
    boost->Fertilizer1Buy();
    EXPECT_EQ(PrefI("Power41"), -999);
    boost->Power1();
    // The first press leaves 59 - 50 = 9, which cannot pay for a second, so one item is held.
    boost->Power1();
    EXPECT_EQ(PrefI("Power1"), 1);
    EXPECT_EQ(PrefI("Cash"), 9);
}

TEST_F(ShopTabsTest, DistrictTwoStrainThreeFertilizer) {
    Enter(2);
    PotType(1, 3);
    Cash(1000);
    Frames(2);
    Steps(1);
    EXPECT_EQ(boost->fertilizerPricesLblArr[2]->text, "$130");
    // The lookup by base type returns the district's own subclass, which holds this extra label.
    auto* d2 = dynamic_cast<BoostPanelManagerDistr2*>(boost);
    ASSERT_NE(d2, nullptr);
    EXPECT_EQ(d2->_1OGKFertShopLbl->text, "GK Fertilizer");
    const int before = Messages(boost->fertilizerPricesLblArr[2]);
    boost->Fertilizer3Buy();
    // Strain fertiliser keys are numbered from 4, so the third is Power6 followed by district 2;
    // its $130 leaves 870.
    EXPECT_EQ(PrefI("Power62"), 1);
    EXPECT_EQ(PrefI("Cash"), 870);
    EXPECT_EQ(Messages(boost->fertilizerPricesLblArr[2]), before + 1);
    // Valid indexes run from 0 to 4. Both calls fall just outside and must neither charge nor read
    // past the rows.
    boost->FertilizerBuy(5);
    boost->FertilizerBuy(-1);
    EXPECT_EQ(PrefI("Cash"), 870);
}

}  // namespace
