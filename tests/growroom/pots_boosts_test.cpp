// The strain fertiliser's button and the unlimited-water mark.
#include <gtest/gtest.h>

#include "growroom/FertilizerController.h"
#include "growroom/InGameButtons.h"
#include "growroom/MaxFontSizeChange.h"
#include "growroom_fixture.h"
#include "platform/save/prefs.h"

namespace {
using engine::Prefs;

// Checks the strain fertiliser's button and the unlimited-water top-up in a district 1 room with
// five pots. SetUp digs the FertilizerController out of the water and boost panel. The controller
// works on Globals::CurrentPot, so a test selects the pot before calling it, then reads the spent
// stock and the pot's reward from Prefs.
class PotBoostsTest : public GrowroomTest {
protected:
    void SetUp() override {
        GrowroomTest::SetUp();
        EnterRoom(1, 5);
        auto* buttons = engine::World::FindObjectOfType<InGameButtons>();
        ASSERT_NE(buttons, nullptr);
        ASSERT_NE(buttons->WaterAndPowerUIPanel.Get(), nullptr);
        if (engine::Object* o = buttons->WaterAndPowerUIPanel->FindChild("StrainFert"))
            fert = o->GetComponent<FertilizerController>();
        // Catches both a missing StrainFert child and a child without the controller, as either
        // leaves fert null.
        ASSERT_NE(fert, nullptr);
    }
    FertilizerController* fert = nullptr;
};

TEST_F(PotBoostsTest, StrainCodesByDistrict) {
    EXPECT_EQ(FertilizerController::WeedName("Sensi Star"), "SEN");
    EXPECT_EQ(FertilizerController::WeedName("Nothing"), "");
    // The code depends on the district as well as the strain: Sour Diesel is BD in district 2 but
    // not in district 3.
    Globals::curDistrictNum = 2;
    EXPECT_EQ(FertilizerController::WeedName("Sour Diesel"), "BD");
    Globals::curDistrictNum = 3;
    EXPECT_EQ(FertilizerController::WeedName("Sour Diesel"), "");
}

TEST_F(PotBoostsTest, SensiStarSpendsItsOwnFertiliserOnceAndShowsOneIcon) {
    Plant(1, 4, 2);
    Globals::CurrentPot = Pot(1)->gameObject();
    Prefs::SetInt("Power71", 2);
    // Called by hand once the pot is selected and stocked, so that the label is written for this
    // plant.
    fert->OnEnable();
    ASSERT_NE(fert->fertNameText.Get(), nullptr);
    EXPECT_EQ(fert->fertNameText->text, "SEN");
    fert->UseLocalFertilizer();
    EXPECT_EQ(PrefI("Power71"), 1);
    EXPECT_EQ(PrefI(growroom::PotKey("LocalStashReward", Pot(1)->PotName)), 100);
    // Sensi Star's boost is marked with the common icon, and the local one stays hidden.
    EXPECT_TRUE(Pot(1)->CommonBoost->activeSelf());
    EXPECT_FALSE(Pot(1)->LocalBoost->activeSelf());
    EXPECT_FALSE(fert->button->isEnabled);

    // Another pot's plant of another strain takes none of it.
    Plant(2, 1, 2);
    Globals::CurrentPot = Pot(2)->gameObject();
    // Pot 2 has no stock of its own, and the one Power71 item still left must not be used in its
    // place.
    Prefs::SetInt("Power41", 0);
    fert->UseLocalFertilizer();
    EXPECT_EQ(PrefI("Power71"), 1);
    EXPECT_EQ(Prefs::GetInt(growroom::PotKey("LocalStashReward", Pot(2)->PotName), 0), 0);
}

TEST_F(PotBoostsTest, UnlimitedWaterKeepsTheCountUp) {
    Prefs::SetInt("UnlimitedBottles", 1);
    // One below the floor, so a single step has to raise it.
    Prefs::SetInt("Bottles", 99'999'699);
    Steps(1);
    EXPECT_GE(PrefI("Bottles"), 99'999'700);
}
}  // namespace
