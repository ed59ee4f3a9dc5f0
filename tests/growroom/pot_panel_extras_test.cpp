// The pot panels' smaller parts: the seed row laid out around the current pot, the delayed
// water-and-boost panel, the fading free-boost notice and the empty pot place's tap.
#include <gtest/gtest.h>

#include <cmath>

#include "growroom/FreeBoostObject.h"
#include "growroom/InGameButtons.h"
#include "growroom/PotClicks.h"
#include "growroom/PotPlacesScript.h"
#include "growroom/SeedsUIManager.h"
#include "growroom_fixture.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"
#include "shell/AmountsManager.h"

namespace {
using engine::Object;

// Checks the small parts around a pot in a district 1 room with two pots. SetUp finds the room's
// InGameButtons and resets the shared panel and camera flags, so what a test reads in them
// afterwards was caused by its own calls. The seed row is built from bare objects, while the other
// tests use what the room itself holds. State passes through Globals and the saved Prefs, and
// delayed or refreshed results are read only after Steps has run.
class PotPanelExtras : public GrowroomTest {
protected:
    void SetUp() override {
        GrowroomTest::SetUp();
        EnterRoom(1, 2);
        buttons = engine::World::FindObjectOfType<InGameButtons>();
        ASSERT_NE(buttons, nullptr);
        Steps(1);
        // Cleared after the step, because the empty place test expects its tap to turn PlaxOpened
        // on and raise FreezeCam to 1.
        Globals::PlaxOpened = Globals::whaitForTalk = false;
        Globals::FreezeCam = 0;
    }
    InGameButtons* buttons = nullptr;
};

TEST_F(PotPanelExtras, SeedRowIsLaidOutByTheCountOfShownButtons) {
    Object* holder = engine::World::CreateObject("Row");
    auto* row = holder->AddComponent<SeedsUIManager>();
    std::array<Object*, 5> seeds{};
    for (int i = 0; i < 5; ++i)
        row->seedsButtons[static_cast<std::size_t>(i)] = seeds[static_cast<std::size_t>(i)] =
            engine::World::CreateObject("Seed" + std::to_string(i + 1), holder);
    Object* close = engine::World::CreateObject("RemoveAndClose", holder);
    close->SetPosition({0, 5, 0});
    row->RemoveAndClose = close;
    Object* pot = engine::World::CreateObject("Pot");
    pot->SetPosition({10, -2, 0});
    Globals::CurrentPot = pot;

    struct Case {
        int shown, stage;
        float first, closeX;
        bool closeShown;
    };
    // The pot stands at x = 10. One seed with the close button gives 9 and 11, centred on the pot;
    // at stage 9 the close button is hidden and the seed takes 10 itself. Further seeds run
    // leftwards 2.4 apart, so five start at 13.1 and end at 3.5, with the close button 1.8 right
    // of the first.
    for (Case c : {Case{1, 100, 9.0f, 11.0f, true}, Case{1, 9, 10.0f, 11.0f, false},
                   Case{2, 100, 9.4f, 11.2f, true}, Case{5, 100, 13.1f, 14.9f, true}}) {
        Globals::TutorialStage = c.stage;
        // Shown again for each case, so at stage 9 the layout call has to hide it by itself.
        close->SetActive(true);
        for (int i = 0; i < 5; ++i) seeds[static_cast<std::size_t>(i)]->SetActive(i < c.shown);
        row->OpenSeedsButtons();
        EXPECT_NEAR(seeds[0]->position().x, c.first, 1e-4) << c.shown << "/" << c.stage;
        // The row sits 2.7 above the pot: -2 + 2.7 = 0.7.
        EXPECT_NEAR(seeds[0]->position().y, 0.7f, 1e-4);
        if (c.shown > 1) {
            EXPECT_NEAR(seeds[1]->position().x, c.first - 2.4f, 1e-4);
        }
        EXPECT_EQ(close->activeSelf(), c.closeShown);
        if (c.closeShown) {
            EXPECT_NEAR(close->position().x, c.closeX, 1e-4) << c.shown;
        }
        // The working list must be empty after each call, or the next layout would count buttons
        // left from the previous one.
        EXPECT_TRUE(row->activeButtons.empty());
    }
    // No seed button: only the close button moves, keeping its height.
    for (Object* s : seeds) s->SetActive(false);
    // Put back at height 5, since the cases above moved it. With no seeds it goes to x = 9.5, half
    // a unit left of the pot, and y must stay as set here.
    close->SetPosition({0, 5, 0});
    row->OpenSeedsButtons();
    EXPECT_NEAR(close->position().x, 9.5f, 1e-4);
    EXPECT_NEAR(close->position().y, 5.0f, 1e-4);
}

TEST_F(PotPanelExtras, WaterAndBoostPanelComesAfterItsDelayAndFadesItsNotice) {
    Object* panel = buttons->WaterAndPowerUIPanel.Get();
    ASSERT_NE(panel, nullptr);
    // Read before the call, because opening the panel shifts it by 3 from wherever it stood.
    const float x = panel->localPosition.x;
    Globals::TutorialStage = 10;
    buttons->ActivateWaterandPower();
    // The panel is still hidden after 10 steps and shown by step 16, so the delay ends somewhere
    // between.
    Steps(10);
    EXPECT_FALSE(panel->activeSelf());
    Steps(6);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(panel->localPosition.x, x + 3);

    Object* notice = panel->FindChild("FreeBoost");
    ASSERT_NE(notice, nullptr);
    auto* fade = notice->GetComponent<FreeBoostObject>()->myTA.Get();
    // Puts the fade in its finished state, so that showing the notice has to both enable it and
    // rewind it to 0.
    fade->SetTweenFactor(1);
    fade->enabled = false;
    notice->SetActive(true);
    EXPECT_TRUE(fade->enabled);
    EXPECT_FLOAT_EQ(fade->tweenFactor(), 0);
}

TEST_F(PotPanelExtras, EmptyPlaceTapOpensItsSlotsMenu) {
    // The array counts from 0 and potPlaceNum from 1, so entry 2 is place 3 and its menu item is
    // "Pots3".
    Object* place = hub->potsPlacesGOArr[2].Get();
    ASSERT_NE(place, nullptr);
    auto* offer = place->GetComponent<PotPlacesScript>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->potPlaceNum, 3);
    offer->OnClick();
    EXPECT_EQ(hub->itemName, "Pots3");
    EXPECT_TRUE(Globals::PlaxOpened);
    EXPECT_EQ(Globals::FreezeCam, 1);
}

TEST_F(PotPanelExtras, PanelCountersFollowTheStore) {
    auto* amounts = engine::World::FindObjectOfType<AmountsManager>();
    ASSERT_NE(amounts, nullptr);
    ASSERT_NE(amounts->waterAmount.Get(), nullptr);
    engine::Prefs::SetInt("Bottles", 7);
    engine::Prefs::SetInt("Power1", 3);
    engine::Prefs::SetInt("Power3", 2);
    Plant(1, 1, 2);
    Pot(1)->GetComponent<PotClicks>()->Tap();
    Steps(3);
    EXPECT_EQ(amounts->waterAmount->text, "7");
    // Shows the panel directly rather than waiting out its delay; the boost counters are then read
    // after one step.
    engine::UiShow(buttons->WaterAndPowerUIPanel.Get());
    Steps(1);
    EXPECT_EQ(amounts->Power1->text, "3");
    EXPECT_EQ(amounts->Power3->text, "2");
}

}  // namespace
