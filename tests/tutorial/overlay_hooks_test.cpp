// The hooks by which the room's own components drive the older overlay in its test scene:
// the pot's tap, the first door sale or refusal, the police gauge and the visitor let in.
// Each writes its stage once and the overlay answers it once.
#include <gtest/gtest.h>

#include "growroom/InfoClickManager.h"
#include "growroom/RepairClick.h"
#include "overlay_fixture.h"
#include "platform/core/bindings.h"
#include "trade/DoorManager.h"
#include "trade/PriceManagerPlax.h"
#include "trade/WhoIsInManager.h"

using engine::Prefs;

namespace {

class OverlayHooks : public OverlayTest {
protected:
    InfoClickManager* Hub() const { return engine::World::FindObjectOfType<InfoClickManager>(); }
};

}  // namespace

// The pot's tap at the guide's stage 3 writes 4 and raises the flag; the overlay shows the
// seeds text once. A second tap at 4 writes and raises nothing.
TEST_F(OverlayHooks, PotTapAtStageThreeMovesTheGuideToFour) {
    EnterOverlay(false);
    Seconds(1);
    ASSERT_NE(Hub(), nullptr);
    Hub()->UnlockPotFromSkipTutorBtn();  // pot 1 stands, as stage 2's purchase leaves it
    Raise(3);
    ASSERT_EQ(LeftText(), Text(3));
    Seconds(0.7);
    engine::Object* pot = Any("Pots1");
    ASSERT_NE(pot, nullptr);
    auto* click = pot->GetComponent<RepairClick>();
    ASSERT_NE(click, nullptr);
    click->Released();
    EXPECT_EQ(Globals::TutorialStage, 4);
    EXPECT_TRUE(TutorialManager::guideStageChange);
    Frames(1);
    EXPECT_FALSE(TutorialManager::guideStageChange);
    EXPECT_EQ(LeftText(), Text(4));
    Seconds(0.7);
    click->Released();
    EXPECT_EQ(Globals::TutorialStage, 4);
    EXPECT_FALSE(TutorialManager::guideStageChange);
}

// The first refusal and the first sale of a new game end the first-run guide and start
// the equipment tour; the next answer at the door does not start it again.
TEST_F(OverlayHooks, FirstDoorAnswerStartsTheEquipmentTourOnce) {
    for (bool sale : {false, true}) {
        SCOPED_TRACE(sale ? "sale" : "refusal");
        Prefs::DeleteAll();
        EnterOverlay(false);
        Seconds(1);
        auto* visit = Hub() ? Hub()->whoIsInManager.Get() : nullptr;
        ASSERT_NE(visit, nullptr);
        ASSERT_EQ(Prefs::GetInt("FirstPlay", 0), 0);
        const auto answer = [&] {
            if (sale) {
                visit->CashOffered = 20;
                if (visit->thePrice) visit->thePrice->price = 20;
                visit->YesToThat();
            } else {
                visit->NoToThat(true);
            }
        };
        answer();
        EXPECT_EQ(Prefs::GetInt("FirstPlay", 0), 1);
        EXPECT_EQ(Globals::brokenPotAndPoliceStage, 4);
        EXPECT_TRUE(TutorialManager::guideStageChange);
        Frames(1);
        EXPECT_FALSE(TutorialManager::guideStageChange);
        EXPECT_EQ(RightText(), Text(22));
        EXPECT_TRUE(Globals::isTutorial);
        Seconds(0.7);
        answer();
        EXPECT_FALSE(TutorialManager::guideStageChange);
        EXPECT_EQ(Globals::brokenPotAndPoliceStage, 4);
    }
}

// The police gauge, shown once the guided tutorial is done, raises the police tip at
// interest 7 or less until the tip is closed; at 8 it raises nothing.
TEST_F(OverlayHooks, PoliceGaugeRaisesThePoliceTipUntilItIsClosed) {
    for (int interest : {8, 7}) {
        SCOPED_TRACE(interest);
        Prefs::DeleteAll();
        Prefs::SetInt("TutorComplete", 1);  // the gauge is shown
        Prefs::SetInt("CopsInterest", interest);
        EnterOverlay(true);
        Globals::brokenPotAndPoliceStage = 13;
        Prefs::SetInt("PoliceTutorialShown", 0);
        overlay->label1->text = "";
        Frames(2);
        if (interest > 7) {
            EXPECT_EQ(Globals::brokenPotAndPoliceStage, 13);
            EXPECT_FALSE(TutorialManager::guideStageChange);
            EXPECT_EQ(RightText(), "");
            continue;
        }
        EXPECT_EQ(RightText(), Text(31));
        EXPECT_TRUE(Globals::isTutorial);
        Seconds(0.6);
        overlay->Next();
        EXPECT_EQ(Prefs::GetInt("PoliceTutorialShown", 0), 1);
        EXPECT_EQ(Globals::brokenPotAndPoliceStage, 15);
        // Next raised the flag for stage 15 itself; once it is read, the closed tip's gauge
        // raises nothing more.
        TutorialManager::guideStageChange = false;
        Frames(3);
        EXPECT_EQ(Globals::brokenPotAndPoliceStage, 15);
        EXPECT_FALSE(TutorialManager::guideStageChange);
        EXPECT_FALSE(Globals::isTutorial);
    }
}

// At the guide's last stage the visitor let in through the door ends it (stage 100)
// without a reaction of the overlay.
TEST_F(OverlayHooks, VisitorLetInEndsTheGuide) {
    EnterOverlay(false);
    Seconds(1);
    auto* door = Hub() ? Hub()->doorManager.Get() : nullptr;
    ASSERT_NE(door, nullptr);
    Raise(19);
    Seconds(1.4);
    engine::Vec3 p = overlay->mainCamera->position();
    p.x = -31;
    overlay->mainCamera->SetPosition(p);
    Frames(2);
    ASSERT_FALSE(overlay->gameObject()->activeSelf());
    door->LetThemIn();
    EXPECT_EQ(Globals::TutorialStage, 100);
    EXPECT_EQ(Globals::ShowCharacter, 1);
    EXPECT_FALSE(TutorialManager::guideStageChange);
    // Outside stage 19 the door leaves the stage alone.
    Globals::TutorialStage = 18;
    Globals::PlaxOpened = false;
    door->LetThemIn();
    EXPECT_EQ(Globals::TutorialStage, 18);
}
