// An empty, dry pot skips its step once its pictures are seen hidden; these check that each
// skip ends on every change it depends on: a picture shown from outside (also under a hidden
// parent), a handle pointed elsewhere, watering, planting, a breakdown, the store's keys.
#include "growroom/MaxFontSizeChange.h"
#include "growroom/WitheringHeight.h"
#include "growroom_fixture.h"
#include "platform/core/world.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"

using engine::Prefs;

namespace {

class PotsIdle : public GrowroomTest {
protected:
    void SetUp() override {
        GrowroomTest::SetUp();
        EnterRoom(1, 5);
        Steps(3);  // every pot idle from here
    }
    static void Show(const engine::Ref<engine::Object>& o) { engine::UITools::SetActive(o.Get(), true); }
};

TEST_F(PotsIdle, PicturesShownFromOutsideAreHiddenAgainAtTheNextStep) {
    WaterHeight* w = Water(1);
    PotInfo* pot = Pot(1);
    ASSERT_FALSE(w->WaterUp->activeSelf());
    const engine::Ref<engine::Object> plant(pot->weedImage->gameObject());
    const engine::Ref<engine::Object>* pictures[] = {&w->WaterUp, &w->WaterDown, &w->Snippers, &plant};
    for (const engine::Ref<engine::Object>* o : pictures) {
        Show(*o);
        ASSERT_TRUE((*o)->activeSelf());
        Steps(1);
        EXPECT_FALSE((*o)->activeSelf()) << (*o)->name;
        Steps(2);
        EXPECT_FALSE((*o)->activeSelf()) << (*o)->name;
    }
}

TEST_F(PotsIdle, APictureShownUnderAHiddenParentIsStillHiddenEveryStep) {
    WaterHeight* w = Water(2);
    engine::Object* bar = w->WaterLevel.Get();
    engine::UITools::SetActive(bar, false);
    Steps(2);
    Show(w->WaterUp);  // under the hidden bar: no object turns active
    Steps(1);
    EXPECT_FALSE(w->WaterUp->activeSelf());
    engine::UITools::SetActive(bar, true);
    Steps(1);
    EXPECT_FALSE(w->WaterUp->activeSelf());
    EXPECT_FALSE(w->WaterDown->activeSelf());
}

TEST_F(PotsIdle, AHandlePointedAtAnotherObjectHidesThatOne) {
    WaterHeight* w = Water(1);
    engine::Object* other = engine::World::CreateObject("Other", Pot(1)->gameObject());
    Steps(1);
    ASSERT_TRUE(other->activeSelf());
    w->WaterDown = other;
    Steps(1);
    EXPECT_FALSE(other->activeSelf());
}

TEST_F(PotsIdle, TheBarIsPutBackAtTheLevel) {
    WaterHeight* w = Water(1);
    w->WaterLevel->localScale.y = 0.5f;
    Steps(1);
    EXPECT_EQ(w->WaterLevel->localScale.y, 0.0f);
}

TEST_F(PotsIdle, WateringAndPlantingWakeThePot) {
    WaterHeight* w = Water(3);
    // Watering saves the level as it pours; a level not saved is emptied at the next step.
    Prefs::SetFloat(growroom::PotKey("WaterAmount", Pot(3)->PotName), 0.4f);
    w->wat(0.4f);
    Steps(1);
    EXPECT_TRUE(w->WaterUp->activeSelf());
    EXPECT_TRUE(w->WaterDown->activeSelf());
    EXPECT_FLOAT_EQ(w->WaterLevel->localScale.y, 0.4f);
    EXPECT_EQ(w->Watering, 1);

    Plant(4, 2, 1, 0.0f);
    Steps(1);
    engine::SpriteRenderer* image = Pot(4)->weedImage.Get();
    EXPECT_TRUE(image->gameObject()->activeSelf());
    EXPECT_EQ(image->spriteName, Pot(4)->LSSpriteList[0]);

    // A growth carried past a stage on an empty pot still moves its stage, as it always did.
    Water(5)->growth = WaterHeight::kStageThreshold;
    Steps(1);
    EXPECT_EQ(Pot(5)->WeedGrowth, 1);
}

TEST_F(PotsIdle, ABreakdownOnAnEmptyPotShowsItsMarkerOnceTheTalkEnds) {
    PotInfo* pot = Pot(2);
    Globals::whaitForTalk = true;
    pot->broken = true;
    Steps(2);
    EXPECT_FALSE(pot->brokenPotGO->activeSelf());
    Globals::whaitForTalk = false;
    Steps(1);
    EXPECT_TRUE(pot->brokenPotGO->activeSelf());
    EXPECT_FALSE(pot->broken);
}

TEST_F(PotsIdle, TheWitheringBarFollowsItsKeyAndIsHiddenAgainWhenShownFromOutside) {
    auto* withering = Pot(1)->GetComponent<WitheringHeight>();
    ASSERT_NE(withering, nullptr);
    engine::Object* bar = withering->WitheringLevel.Get();
    Show(withering->WitheringLevel);
    Frames(1);
    EXPECT_FALSE(bar->activeSelf());

    Globals::TutorialStage = 100;
    Frames(2);
    Prefs::SetInt(growroom::PotKey("isWithering", Pot(1)->PotName), 1);
    Frames(1);
    EXPECT_TRUE(bar->activeSelf()) << "the key read again after the store changed";
    Prefs::SetInt(growroom::PotKey("isWithering", Pot(1)->PotName), 0);
    Frames(1);
    EXPECT_FALSE(bar->activeSelf());
}

TEST_F(PotsIdle, UnlimitedWaterIsSeenOnceTheStoreHoldsIt) {
    auto* mark = engine::World::FindObjectOfType<MaxFontSizeChange>();
    ASSERT_NE(mark, nullptr);
    engine::Object* infinity = mark->infinity->gameObject();
    Frames(3);
    EXPECT_FALSE(infinity->activeSelf());
    Prefs::SetInt("Bottles", 5);
    Frames(1);
    EXPECT_EQ(Prefs::GetInt("Bottles"), 5);
    Prefs::SetInt("UnlimitedBottles", 1);
    Frames(1);
    EXPECT_TRUE(infinity->activeSelf());
    EXPECT_EQ(Prefs::GetInt("Bottles"), MaxFontSizeChange::kBottlesTopUp);
}

}  // namespace
