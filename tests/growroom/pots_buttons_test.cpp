// Planting, watering, the action panel's main button and the boosts on the current pot.
#include <gtest/gtest.h>

#include "growroom/InGameButtons.h"
#include "growroom/LampsManager.h"
#include "growroom_fixture.h"
#include "platform/save/prefs.h"
#include "shell/TextsHolder.h"

namespace {
using engine::Prefs;

// Exercises InGameButtons' actions on the selected pot: planting, watering, the main button,
// buying and boosts. The methods take no pot argument but read Globals::CurrentPot, so SetUp
// selects pot 1 and tests call Select before acting on another. Results show in the pot's live
// fields and in Prefs, and refusals are checked by stock that stays unchanged.
class PotButtonsTest : public GrowroomTest {
protected:
    void SetUp() override {
        GrowroomTest::SetUp();
        EnterRoom(1, 5);
        buttons = engine::World::FindObjectOfType<InGameButtons>();
        ASSERT_NE(buttons, nullptr);
        Select(1);
    }
    void Select(int n) { Globals::CurrentPot = Pot(n)->gameObject(); }
    std::string Key(const char* part, int n) const { return growroom::PotKey(part, Pot(n)->PotName); }
    InGameButtons* buttons = nullptr;
};

TEST_F(PotButtonsTest, WateringTableByPumpLevelClampsOutsideLevels) {
    struct Row {
        int level;
        float amount;
    };
    for (Row r : {Row{0, 0.5f}, {10, 0.19277f}, {29, 0.03152f}, {40, 0.01105f}})
        EXPECT_NEAR(buttons->WaterAmountOfPumpLevel(r.level), r.amount, 1e-5f) << r.level;
    // Levels outside the table take the nearest end: -3 gives level 0's 0.5 and 99 gives level
    // 40's amount.
    EXPECT_FLOAT_EQ(buttons->WaterAmountOfPumpLevel(-3), 0.5f);
    EXPECT_FLOAT_EQ(buttons->WaterAmountOfPumpLevel(99), buttons->WaterAmountOfPumpLevel(40));
}

TEST_F(PotButtonsTest, PlantingSpendsOneSeedOnlyInAnEmptyLitPotOfTheRightType) {
    // Seed keys end in the strain and then the district, so Seed31 is strain 3 in district 1.
    Prefs::SetInt("Seed11", 2);
    Prefs::SetInt("Seed31", 2);
    buttons->SeedType3();  // a plastic pot is too small for strain 3
    EXPECT_EQ(PrefI("Seed31"), 2);
    EXPECT_EQ(Pot(1)->WeedType, "None");

    // Growth left in the empty pot; planting must reset it to 0, or the new plant would start
    // partly grown.
    Water(1)->growth = 0.3f;
    buttons->SeedType1();
    EXPECT_EQ(Pot(1)->WeedType, "Sour Diesel");
    EXPECT_EQ(Pot(1)->WeedGrowth, 1);
    EXPECT_EQ(PrefS(Key("WeedType", 1)), "Sour Diesel");
    EXPECT_EQ(PrefI("Seed11"), 1);
    EXPECT_FLOAT_EQ(Water(1)->growth, 0.0f);

    buttons->SeedType1();  // occupied: nothing planted, nothing spent
    EXPECT_EQ(PrefI("Seed11"), 1);

    Prefs::SetInt("Seed13", 0);
    Prefs::SetInt("Seed11", 0);
    // Pot 2 is empty, so the missing seeds are what stops this planting, not an occupied pot.
    Select(2);
    buttons->SeedType1();  // no seeds
    EXPECT_EQ(Pot(2)->WeedType, "None");
}

TEST_F(PotButtonsTest, PlantingRefusedInABrokenOrUnlitPot) {
    Prefs::SetInt("Seed11", 5);
    ASSERT_NE(Pot(2)->brokenPotGO.Get(), nullptr);
    // Showing the broken marker is enough to refuse planting; the pot's broken flag is not touched
    // here.
    Pot(2)->brokenPotGO->SetActive(true);
    Select(2);
    buttons->SeedType1();
    EXPECT_EQ(Pot(2)->WeedType, "None");

    auto* lamps = engine::World::FindObjectOfType<LampsManager>();
    ASSERT_NE(lamps, nullptr);
    // Lamps count from 0 and pots from 1, so lamp 2 belongs to pot 3, selected below.
    lamps->needRepairArr[2] = true;
    EXPECT_EQ(buttons->LampProblem(2), TextsHolder::needToRepairLampText);
    Select(3);
    buttons->SeedType1();
    EXPECT_EQ(Pot(3)->WeedType, "None");
    EXPECT_EQ(PrefI("Seed11"), 5);
    // An index beyond the room's lamps reads as a lamp not yet unlocked, not as a broken one.
    EXPECT_EQ(buttons->LampProblem(7), TextsHolder::needToUnlockLampText);
    EXPECT_EQ(buttons->LampProblem(0), "");
}

TEST_F(PotButtonsTest, WateringNeedsAGrowingPlant) {
    Prefs::SetInt("Bottles", 3);
    buttons->WaterButton();  // empty pot
    EXPECT_EQ(PrefI("Bottles"), 3);
    EXPECT_EQ(Pot(1)->WeedGrowth, 0);

    Plant(1, 1, 4, 0.0f);
    buttons->WaterButton();  // ripe
    EXPECT_EQ(PrefI("Bottles"), 3);

    Plant(1, 1, 2, 0.0f);
    buttons->WaterButton();
    EXPECT_EQ(PrefI("Bottles"), 2);
    // The saved amount and the live level differ right after pouring: the key holds 0.4 while the
    // level is 0.5, the same as the table's amount for pump level 0.
    EXPECT_FLOAT_EQ(PrefF(Key("WaterAmount", 1)), 0.4f);
    EXPECT_FLOAT_EQ(Water(1)->water, 0.5f);
    EXPECT_EQ(PrefI(Key("isWithering", 1)), -1);
}

TEST_F(PotButtonsTest, MainButtonWithoutStockOpensTheShopAndSpendsNothing) {
    Prefs::SetInt("Bottles", 0);
    Plant(1, 1, 2, 0.1f);
    buttons->PotPanelChoise(0);
    EXPECT_TRUE(Globals::IsShopOpen);
    EXPECT_FLOAT_EQ(Water(1)->water, 0.1f);
    // Reset, so the second press has to open the shop by itself.
    Globals::IsShopOpen = false;
    buttons->PotPanelChoise(1);  // no boosts
    EXPECT_TRUE(Globals::IsShopOpen);
}

TEST_F(PotButtonsTest, BuyPotConfirmOutsideTheFivePlacesOpensNothing) {
    Globals::FreezeCam = 0;
    Globals::PlaxOpened = false;
    // Place 6 is refused without freezing the camera, while place 2 raises the count from 0 to 1.
    buttons->BuyPotConfirm(6);
    EXPECT_EQ(Globals::FreezeCam, 0);
    buttons->BuyPotConfirm(2);
    EXPECT_EQ(Globals::FreezeCam, 1);
}

TEST_F(PotButtonsTest, CommonFertiliserOncePerCropAndInstantGrowOnlyOnAPlant) {
    Prefs::SetInt("Power1", 2);
    Prefs::SetInt("Power3", 2);
    buttons->MiracleGrowBag();  // empty pot
    EXPECT_EQ(PrefI("Power3"), 2);

    Plant(1, 2, 1);
    buttons->IncreaseStashYield();
    // The second call on the same crop changes nothing: the reward stays 50 and only one of the
    // two items is spent.
    buttons->IncreaseStashYield();
    EXPECT_EQ(Pot(1)->StashReward, 50);
    EXPECT_EQ(PrefI("Power1"), 1);

    buttons->MiracleGrowBag();
    // Instant growth jumps from stage 1 straight to 4, the ripe stage.
    EXPECT_EQ(Pot(1)->WeedGrowth, 4);
    EXPECT_EQ(PrefI("Power3"), 1);
    // The scissors are looked for only after a step has run on the ripe plant.
    Steps(1);
    EXPECT_TRUE(Scissors(1) && Scissors(1)->gameObject()->activeSelf());
}

TEST_F(PotButtonsTest, OlderBoostRefusedWithoutItems) {
    Plant(1, 1, 1);
    Prefs::SetInt("Power21", 0);
    buttons->LightningGrow();
    // A refusal leaves the stock at 0 rather than taking it to -1.
    EXPECT_EQ(PrefI("Power21"), 0);
    EXPECT_FLOAT_EQ(Pot(1)->LightningGrow, 0.0f);
}

TEST_F(PotButtonsTest, FertiliserAtTutorialStage14WithoutItemsDoesNothing) {
    Prefs::SetInt("Power1", 0);
    Globals::TutorialStage = 14;
    buttons->IncreaseStashYield();
    // At this stage an empty stock must not lead to the shop, unlike the main button's boost
    // choice.
    EXPECT_FALSE(Globals::IsShopOpen);
}
}  // namespace
