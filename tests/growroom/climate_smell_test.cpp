// The smell excess against the police: the chance of the next knock by the excess of the
// last check, on forced draws.
#include "growroom/SmellManager.h"
#include "growroom_fixture.h"
#include "platform/core/random.h"
#include "platform/ui/ui.h"

namespace {

// Tests the two halves of the police risk apart. CheckSmellLvl adds up the smell of the shown
// plants and stores it less the ventilation's capacity as the excess; GetCopsAppearanceAbility
// then draws against that stored excess, so it answers for the last check and not for the room as
// it is now. The first case therefore writes the excess by hand and forces the draw, and the
// second changes a plant and the ventilation and checks again after each change.
class ClimateSmell : public GrowroomTest {};

TEST_F(ClimateSmell, PoliceChanceByExcessAndDraw) {
    EnterRoom(1, 1);
    SmellManager* smell = hub->smellManager.Get();
    ASSERT_NE(smell, nullptr);
    struct Case {
        int excess;
        double draw;  // the forced draw of 1..100 (none taken below 3)
        // At an excess of 3 even the lowest draw brings the police. At 4 it takes a draw of 70 or
        // more, at 5 and at 12 one of 50.
        bool police;
    } cases[] = {{-5, 100, false}, {2, 100, false}, {3, 1, true},  {4, 69, false},
                 {4, 70, true},    {5, 49, false},  {5, 50, true}, {12, 50, true}};
    for (const Case& c : cases) {
        smell->deltaSmell = c.excess;
        engine::Random::Force({c.draw});
        EXPECT_EQ(smell->GetCopsAppearanceAbility(), c.police) << "excess " << c.excess << " draw " << c.draw;
        EXPECT_EQ(engine::Random::ForcedLeft(), c.excess < 3 ? 1u : 0u) << "excess " << c.excess;
        // Below 3 the forced draw is left over and would otherwise be used up by a later case.
        engine::Random::ClearForced();
    }
}

TEST_F(ClimateSmell, ExcessFromPlantsBoostsAndTheVentilation) {
    EnterRoom(1, 2);
    SmellManager* smell = hub->smellManager.Get();
    ASSERT_NE(smell, nullptr);
    smell->CheckSmellLvl();
    EXPECT_EQ(smell->smellLvl, 0) << "no plant shown";

    Plant(1, 5, 2);  // "Purple Haze"
    // The plant counts only once its image is shown, so the pot is set up by hand along with both
    // boosts.
    engine::UITools::SetActive(Pot(1)->weedImage->gameObject(), true);
    engine::UITools::SetActive(Pot(1)->CommonBoost.Get(), true);
    engine::UITools::SetActive(Pot(1)->LocalBoost.Get(), true);
    smell->CheckSmellLvl();
    EXPECT_EQ(smell->smellLvl, 10);
    EXPECT_EQ(smell->deltaSmell, 10);
    EXPECT_TRUE(smell->plantsSmellSmokeGO[0]->activeSelf());
    EXPECT_FALSE(smell->plantsSmellSmokeGO[1]->activeSelf()) << "no plant in slot 2";

    engine::UITools::SetActive(Pot(1)->LocalBoost.Get(), false);
    smell->CheckSmellLvl();
    // The local boost accounts for 10 - 7 = 3 of the smell.
    EXPECT_EQ(smell->smellLvl, 7);

    // Ventilation level 30 takes up 53; broken, it takes up nothing.
    engine::Prefs::SetInt("VentilationLvl1", 30);
    EXPECT_EQ(smell->GetMaxAvailableSmell(30), 53);
    smell->CheckSmellLvl();
    EXPECT_EQ(smell->deltaSmell, 7 - 53);
    // At an excess of 7 - 53 = -46 the smoke goes, although the plant still smells.
    EXPECT_FALSE(smell->plantsSmellSmokeGO[0]->activeSelf());
    smell->needRepair = true;
    smell->CheckSmellLvl();
    EXPECT_EQ(smell->deltaSmell, 7);
    engine::Prefs::SetInt("VentilationLvl1", 31);
    smell->needRepair = false;
    EXPECT_EQ(smell->GetMaxAvailableSmell(31), 0) << "above 30 reads as none";
}

}  // namespace
