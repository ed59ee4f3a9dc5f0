// The tap on a pot: its stage gates, a tap while the seed panel is open, and the panel forms.
#include <gtest/gtest.h>

#include "growroom/InGameButtons.h"
#include "growroom/PotClicks.h"
#include "growroom_fixture.h"
#include "platform/save/prefs.h"

namespace {
using engine::Prefs;

// Checks what a tap on a pot selects and opens. Tap goes through the pot's PotClicks, which sets
// Globals::CurrentPot and, depending on the pot's state and the open panels, shows the pot panel.
// The panel's choices then act on that same pot. SetUp clears the dialog, tutorial and panel
// flags, since a flag left on can make a tap be refused or only select.
class PotTapsTest : public GrowroomTest {
protected:
    void SetUp() override {
        GrowroomTest::SetUp();
        EnterRoom(1, 5);
        buttons = engine::World::FindObjectOfType<InGameButtons>();
        ASSERT_NE(buttons, nullptr);
        ASSERT_NE(buttons->PotPanel.Get(), nullptr);
        Globals::PlaxOpened = false;
        Globals::isTutorial = false;
        Globals::PowerUIOn = Globals::SeedsUIOn = Globals::RecordUIOn = 0;
    }
    PotClicks* Tap(int n) {
        auto* c = Pot(n)->GetComponent<PotClicks>();
        // EXPECT with a null check is used because gtest's ASSERT macros cannot return from a
        // function that has a result.
        EXPECT_NE(c, nullptr);
        if (c) c->Tap();
        return c;
    }
    bool PanelShown() const { return buttons->PotPanel->activeSelf(); }
    InGameButtons* buttons = nullptr;
};

TEST_F(PotTapsTest, EmptyPotOpensTheSeedFormAndPlantedTheWaterForm) {
    Prefs::SetInt("Seed11", 1);
    Tap(1);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(Globals::CurrentPot.Get(), Pot(1)->gameObject());
    // Child 1 holds the form in use, so its name tells which form the tap chose.
    EXPECT_EQ(buttons->PotPanel->GetChild(1)->name, "SeedsPotPanel");
    buttons->CloseMenus();
    EXPECT_FALSE(PanelShown());

    Plant(2, 1, 2);
    Tap(2);
    EXPECT_EQ(buttons->PotPanel->GetChild(1)->name, "WaterPotPanel");
}

TEST_F(PotTapsTest, TapDuringTheSeedPanelOnlySelects) {
    Globals::SeedsUIOn = 1;
    Tap(3);
    EXPECT_EQ(Globals::CurrentPot.Get(), Pot(3)->gameObject());
    EXPECT_FALSE(PanelShown());
}

TEST_F(PotTapsTest, RipePotOpensNothingAndABrokenOneItsRepairView) {
    Plant(1, 1, 4);
    Tap(1);
    EXPECT_FALSE(PanelShown());
    // A ripe pot still becomes the current one even though no panel opens.
    EXPECT_EQ(Globals::CurrentPot.Get(), Pot(1)->gameObject());

    Pot(2)->brokenPotGO->SetActive(true);
    Tap(2);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(hub->itemName, "Pots2");
}

TEST_F(PotTapsTest, RefusedWhileADialogHoldsTheRoomOutsideTheTutorialStages) {
    Globals::PlaxOpened = true;
    // Emptied first, so a refused tap can be told from one that selected the pot.
    Globals::CurrentPot = nullptr;
    Tap(1);
    EXPECT_EQ(Globals::CurrentPot.Get(), nullptr);
}

TEST_F(PotTapsTest, PlantThenWaterThroughThePanel) {
    Prefs::SetInt("Seed11", 1);
    Prefs::SetInt("Bottles", 1);
    Tap(1);
    buttons->PotPanelChoise(0);
    EXPECT_TRUE(buttons->SeedsUIPanel->activeSelf());
    buttons->SeedType1();
    EXPECT_EQ(Pot(1)->WeedType, "Sour Diesel");
    // The same choice 0 opened the seed panel while the pot was empty; now that it is planted it
    // pours water and spends the only bottle.
    buttons->PotPanelChoise(0);
    EXPECT_EQ(PrefI("Bottles"), 0);
    EXPECT_GT(Water(1)->water, 0.0f);
}
}  // namespace
