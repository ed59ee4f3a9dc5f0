// The plant model: the drain table and amounts, watering, growth and its gates, ripening,
// the raid, the saves, the boost icons and the withering bar.
#include <cmath>

#include "growroom/LampsManager.h"
#include "growroom/TemperatureManager.h"
#include "growroom/WaterPompsManager.h"
#include "growroom/WitheringHeight.h"
#include "growroom_fixture.h"
#include "platform/ui/tools.h"

using engine::Prefs;

namespace {

// Covers a plant from its drain table through watering and growth to ripening, raid and saves. The
// first tests use static functions or a bare WaterHeight, while the others enter a room with five
// pots, plant some and advance in fixed steps of 0.02 s. A pot loses water through a repeated
// call, with the interval set by the pump level and the amount by the temperature, and it gathers
// growth until its stage goes up. Tests therefore pin what would drift meanwhile, such as water,
// lamp speed or temperature, and set live values only after planting.
TEST(DrainTable, IntervalsByPumpLevelAndAmountsByTemperature) {
    const auto list = WaterHeight::BuildPompWaterList();
    struct {
        int level;
        float seconds;
    } intervals[] = {{0, 0.03f},    {1, 0.033f},   {2, 0.0363f},  {6, 0.0525f},  {7, 0.0573f}, {13, 0.1014f},
                     {14, 0.1119f}, {24, 0.2934f}, {25, 0.3198f}, {29, 0.4314f}, {40, 0.7383f}};
    // The expected values carry four decimals, so the tolerance is half a unit of the last one.
    for (auto c : intervals)
        EXPECT_NEAR(list[static_cast<std::size_t>(c.level)], c.seconds, 5e-5f) << c.level;

    struct {
        int t;
        float amount;
    } amounts[] = {{-3, 0.001f},   {1, 0.001f},    {2, 0.0012f},  {3, 0.001286f},
                   {4, 0.001375f}, {5, 0.001556f}, {9, 0.001556f}};
    // Below 1 the amount is that of 1 and above 5 that of 5, so -3 gives 0.001 and 9 gives
    // 0.001556.
    for (auto c : amounts) EXPECT_FLOAT_EQ(WaterHeight::DrainAmount(c.t), c.amount) << c.t;
}

TEST(DrainTable, PumpLevelOutsideTheTableReadsItsNearestEnd) {
    WaterHeight w;
    w.pompWaterList = WaterHeight::BuildPompWaterList();
    engine::Log::Clear();
    EXPECT_FLOAT_EQ(w.DrainInterval(-4), w.pompWaterList[0]);
    EXPECT_FLOAT_EQ(w.DrainInterval(77), w.pompWaterList[40]);
    EXPECT_EQ(engine::Log::Count("has no drain interval"), 2u);
}

TEST(Watering, EmptyOrNegativeLevelTakesTheAmountOtherwiseCappedAtOne) {
    WaterHeight w;
    struct {
        float before, add, after;
    } cases[] = {{0, 0.5f, 0.5f}, {-0.0004f, 0.03f, 0.03f}, {0.9f, 0.5f, 1.0f}, {0.2f, 0.3f, 0.5f}};
    // A level at or below 0 is replaced and not added to, so -0.0004 with 0.03 gives 0.03 and not
    // 0.0296. Above 0 the sum stops at 1: 0.9 with 0.5 gives 1.
    for (auto c : cases) {
        w.water = c.before;
        w.wat(c.add);
        EXPECT_FLOAT_EQ(w.water, c.after) << c.before << " + " << c.add;
    }
}

class PlantModel : public GrowroomTest {
protected:
    void SetUp() override {
        GrowroomTest::SetUp();
        EnterRoom(1, 5);
    }
    // Freezes the lamp re-read so that a test sets the grow speed itself.
    void FixSpeed(int n, float speed) {
        Water(n)->myLampGrowSpeedLvl = speed;
        Water(n)->delayLampLvlCount = 1e9f;
        Water(n)->nextLampLvlCountTime = 1e9f;
    }
    // Fixed steps until the pot's stage goes up (at most limit).
    int StepsToNextStage(int n, int limit = 2000) {
        const int stage = Pot(n)->WeedGrowth;
        for (int i = 1; i <= limit; ++i) {
            Steps(1);
            if (Pot(n)->WeedGrowth != stage) return i;
        }
        return -1;
    }
};

// Speed 75 makes growth 1.75 times as fast, and 741 / 1.75 is about 423. Both pots run in one
// loop, and a count stays at -1 if its pot does not reach stage 2 within 800 steps.
TEST_F(PlantModel, AStageLasts741StepsAtSpeed0And423AtSpeed75) {
    Plant(1, 1, 1, 1.0f);
    Plant(2, 1, 1, 1.0f);
    FixSpeed(1, 0);
    FixSpeed(2, 75);
    Water(1)->growth = Water(2)->growth = 0;
    // The drain would empty a pot of 1.0 within 1000 calls; keep it topped up.
    int steps1 = -1, steps2 = -1;
    for (int i = 1; i <= 800 && (steps1 < 0 || steps2 < 0); ++i) {
        // A pot that ran dry would stop growing, and its count would come out too high.
        Water(1)->water = Water(2)->water = 1.0f;
        Steps(1);
        if (steps1 < 0 && Pot(1)->WeedGrowth == 2) steps1 = i;
        if (steps2 < 0 && Pot(2)->WeedGrowth == 2) steps2 = i;
    }
    // 741 (423) steps of growth reach the threshold; the next step raises the stage.
    EXPECT_EQ(steps1, 741 + 1);
    EXPECT_EQ(steps2, 423 + 1);
    EXPECT_EQ(PrefI(growroom::PotKey("WeedGrowth", "PotNumber1")), 2);
    EXPECT_FLOAT_EQ(PrefF(growroom::PotKey("GrowStage", "PotNumber1")), 0);
}

TEST_F(PlantModel, OneStageUpPer0_4Seconds) {
    Plant(1, 2, 1, 1.0f);
    FixSpeed(1, 0);
    // At 0.37 the next step raises the stage, which spares the test the wait of some 740 steps
    // from 0.
    Water(1)->growth = 0.37f;
    Steps(1);
    EXPECT_EQ(Pot(1)->WeedGrowth, 2);
    Water(1)->growth = 0.37f;
    // 10 steps are 0.2 s, inside the latch; the 12 after them make 0.44 s in all, past it, and the
    // growth that was waiting then raises the stage.
    Steps(10);
    EXPECT_EQ(Pot(1)->WeedGrowth, 2) << "the latch holds for 0.4 s";
    Steps(12);
    EXPECT_EQ(Pot(1)->WeedGrowth, 3);
}

// Each gate gets a fresh plant with its growth running, is closed, and must hold the growth still
// for 30 steps (0.6 s). A broken pot stops only the growth, while the other three stop the drain
// as well. Growth resuming once the gate is lifted shows that it was the gate that held it.
TEST_F(PlantModel, GrowthAndDrainStopWhileAGateIsClosed) {
    LampsManager* lamps = hub->lampsManager.Get();
    WaterPompsManager* pumps = hub->pompsManager.Get();
    ASSERT_NE(lamps, nullptr);
    ASSERT_NE(pumps, nullptr);
    struct Gate {
        const char* what;
        std::function<void(bool)> set;
        bool drains;  // the drain call goes on (only the growth stops)
    } gates[] = {
        {"dialog", [](bool on) { Globals::whaitForTalk = on; }, false},
        {"broken pot", [&](bool on) { engine::UITools::SetActive(Pot(1)->brokenPotGO.Get(), on); }, true},
        {"broken pump", [&](bool on) { pumps->needRepairArr[0] = on; }, false},
        {"broken lamp", [&](bool on) { lamps->needRepairArr[0] = on; }, false},
    };
    for (auto& g : gates) {
        Plant(1, 1, 1, 0.5f);
        FixSpeed(1, 0);
        Water(1)->growth = 0.1f;
        Steps(2);
        g.set(true);
        // Sampled after the gate closes and before the next step, so the comparison covers only
        // steps taken behind a closed gate.
        const float growth = Water(1)->growth, water = Water(1)->water;
        Steps(30);
        EXPECT_FLOAT_EQ(Water(1)->growth, growth) << g.what;
        if (g.drains) {
            EXPECT_LT(Water(1)->water, water) << g.what;
        } else {
            EXPECT_FLOAT_EQ(Water(1)->water, water) << g.what;
        }
        g.set(false);
        Steps(2);
        EXPECT_GT(Water(1)->growth, growth) << g.what << " lifted";
    }
    // No water: no growth.
    Plant(1, 1, 1, 0.0f);
    Water(1)->growth = 0.1f;
    Steps(20);
    EXPECT_FLOAT_EQ(Water(1)->growth, 0.1f);
}

TEST_F(PlantModel, DrainTakesItsAmountAtThePumpIntervalAndStopsBelowZero) {
    Plant(1, 1, 2, 0.5f);
    hub->temperatureManager->totalTemperatureLvl = 5;
    Steps(1);  // starts the call at pump level 0 (0.03 s)
    const float start = Water(1)->water;
    Steps(30);  // 0.6 s: 20 calls
    // 20 calls at temperature level 5 take 0.03112. The tolerance is about one call, as a call may
    // fall just inside or outside the 30 steps.
    EXPECT_NEAR(start - Water(1)->water, 20 * 0.001556f, 0.0016f);

    // This is less than one call takes, so the next call brings the level to about -0.001 and ends
    // the repeating.
    Water(1)->water = 0.0005f;
    Steps(3);
    EXPECT_LT(Water(1)->water, 0.0f) << "the level may end a little below 0";
    EXPECT_EQ(Water(1)->Watering, 0);
    EXPECT_FALSE(Water(1)->IsCalling("Drain"));
    const float below = Water(1)->water;
    Steps(5);
    EXPECT_FLOAT_EQ(Water(1)->water, below);
    Water(1)->wat(0.03f);
    EXPECT_FLOAT_EQ(Water(1)->water, 0.03f);
}

TEST_F(PlantModel, CancelDrainRestartsAtTheNewPumpInterval) {
    // A cool room (the lamps' heat would speed the drain), held through the test.
    hub->temperatureManager->totalTemperatureLvl = 0;
    hub->temperatureManager->nextCalcTime = 1e9f;
    Plant(1, 1, 2, 0.5f);
    Steps(2);
    EXPECT_TRUE(Water(1)->IsCalling("Drain"));
    Prefs::SetInt(growroom::PumpLevelKey("Pots1"), 29);
    // The flag ends the running calls in one step and the drain starts again in the next, now with
    // the 0.4314 s of pump level 29.
    Water(1)->cancelDrain = true;
    Steps(1);
    EXPECT_EQ(Water(1)->Watering, 0);
    EXPECT_FALSE(Water(1)->IsCalling("Drain"));
    const float w = Water(1)->water;
    Steps(1);
    EXPECT_EQ(Water(1)->Watering, 1);
    Steps(20);  // 0.42 s < 0.4314 s: only the call at the restart
    // Temperature level 0 takes 0.001 per call. At the old interval of 0.03 s the same 0.42 s
    // would have held about 14 calls.
    EXPECT_NEAR(w - Water(1)->water, 0.001f, 1e-6f);
}

TEST_F(PlantModel, RipeningShowsTheScissorsSavesTheWaterAndFreezesThePot) {
    Plant(1, 3, 3, 0.6f);
    FixSpeed(1, 0);
    Water(1)->growth = 0.37f;
    Steps(1);
    ASSERT_EQ(Pot(1)->WeedGrowth, 4);
    // Stage 4 is reached in one step and acted on in the next, hence this second step before the
    // scissors are looked for.
    Steps(1);
    EXPECT_EQ(Water(1)->FullyGrown, 1);
    EXPECT_TRUE(Pot(1)->Snippers->activeSelf());
    EXPECT_EQ(PrefI(growroom::PotKey("isWithering", "PotNumber1")), 0);
    const float water = Water(1)->water;
    EXPECT_FLOAT_EQ(PrefF(growroom::PotKey("WaterAmount", "PotNumber1")), water);
    Steps(50);
    EXPECT_FLOAT_EQ(Water(1)->water, water);
    EXPECT_FLOAT_EQ(Water(1)->growth, 0);
}

TEST_F(PlantModel, RaidEmptiesEveryPotAndItsWaterButKeepsGrowthAndTheSavedWater) {
    Plant(1, 1, 2, 0.5f);
    Plant(3, 4, 3, 0.7f);
    Water(1)->growth = 0.2f;
    Prefs::SetInt(growroom::PotKey("LocalStashReward", "PotNumber3"), 100);
    Globals::takeAllWeeds = true;
    Steps(2);
    Globals::takeAllWeeds = false;
    for (int n : {1, 3}) {
        EXPECT_EQ(Pot(n)->WeedType, "None");
        EXPECT_EQ(Pot(n)->WeedGrowth, 0);
        EXPECT_FLOAT_EQ(Water(n)->water, 0);
    }
    EXPECT_EQ(PrefS(growroom::PotKey("WeedType", "PotNumber3")), "None");
    EXPECT_EQ(PrefI(growroom::PotKey("LocalStashReward", "PotNumber3")), 0);
    // The raid clears the live water but neither the live growth nor the saved water, so a reader
    // of the saved key still gets 0.7 for an emptied pot.
    EXPECT_FLOAT_EQ(Water(1)->growth, 0.2f);
    EXPECT_FLOAT_EQ(PrefF(growroom::PotKey("WaterAmount", "PotNumber3")), 0.7f);
}

TEST_F(PlantModel, WaterAndGrowthAreSavedAtPauseQuitAndSceneChange) {
    Plant(2, 1, 1, 0.5f);
    // The levels used here (0.25, 0.125, 0.375, 0.0625) are exact in binary, so saves and log text
    // can be matched digit for digit.
    Water(2)->water = 0.25f;
    Water(2)->growth = 0.125f;
    engine::World::SendAppPause(true);
    EXPECT_FLOAT_EQ(PrefF(growroom::PotKey("WaterAmount", "PotNumber2")), 0.25f);
    EXPECT_FLOAT_EQ(PrefF(growroom::PotKey("GrowStage", "PotNumber2")), 0.125f);
    EXPECT_TRUE(engine::Log::Contains("Save WaterAmount OnPause: 0.25"));

    Water(2)->water = 0.375f;
    engine::World::SendAppQuit();
    EXPECT_FLOAT_EQ(PrefF(growroom::PotKey("WaterAmount", "PotNumber2")), 0.375f);
    EXPECT_TRUE(engine::Log::Contains("Save WaterAmount OnQuit: 0.375"));

    Water(2)->water = 0.0625f;
    // The array counts from 0, so index 1 is the pump of pot 2.
    hub->pompsManager->needRepairArr[1] = true;  // nothing grows or drains before the scene goes
    Scene("Map");
    EXPECT_FLOAT_EQ(PrefF(growroom::PotKey("WaterAmount", "PotNumber2")), 0.0625f);
    // Cleared so that the load line below can only come from entering the district again.
    engine::Log::Clear();
    Scene("District1");
    EXPECT_TRUE(engine::Log::Contains("Load WaterAmount: 0.0625"));
}

TEST_F(PlantModel, BoostIconsFollowTheTwoFertiliserKeys) {
    PotInfo* p = Pot(1);
    // One fertiliser alone uses the common icon whichever key it came from, so 0/100 shows
    // Boost100 there. The local icon appears only when both keys are set.
    struct {
        int s, l;
        bool common, local;
        const char* commonSprite;
    } cases[] = {{50, 100, true, true, "Boost50"},
                 {50, 0, true, false, "Boost50"},
                 {0, 100, true, false, "Boost100"},
                 {0, 0, false, false, nullptr}};
    for (auto c : cases) {
        Prefs::SetInt(growroom::PotKey("StashReward", p->PotName), c.s);
        Prefs::SetInt(growroom::PotKey("LocalStashReward", p->PotName), c.l);
        p->BoostCheck();
        EXPECT_EQ(p->CommonBoost->activeSelf(), c.common) << c.s << "/" << c.l;
        EXPECT_EQ(p->LocalBoost->activeSelf(), c.local) << c.s << "/" << c.l;
        if (c.commonSprite) {
            EXPECT_EQ(p->CommonBoost->GetComponent<engine::SpriteWidget>()->spriteName, c.commonSprite);
        }
    }
}

TEST_F(PlantModel, PlantShowsItsStageSpriteAndLabelAndAStageWithoutSpriteShowsNone) {
    Plant(2, 3, 2, 0.5f);
    Steps(1);
    auto* image = Pot(2)->weedImage.Get();
    EXPECT_TRUE(image->gameObject()->activeSelf());
    EXPECT_EQ(image->spriteName, "BG2");
    EXPECT_EQ(Pot(2)->text->text, "BG");
    // Only the sprite of stage 1 is left, so stage 2 lies past the end of the list. The picture
    // must go blank, and three steps must log one line, not three.
    Pot(2)->BGSpriteList.resize(1);
    engine::Log::Clear();
    Steps(3);
    EXPECT_EQ(image->spriteName, "");
    EXPECT_EQ(engine::Log::Count("no plant sprite for stage 2"), 1u);
}

TEST_F(PlantModel, ABreakdownDuringGrowthShowsItsMarkerOnceThePotIsEmpty) {
    Plant(1, 1, 2, 0.5f);
    // A pump breakdown is not the pot's own and must leave the pot's marker alone.
    Pot(1)->NeedRepair("Pompe", 0);
    EXPECT_FALSE(Pot(1)->broken);
    EXPECT_FALSE(Pot(1)->brokenPotGO->activeSelf());
    Pot(1)->NeedRepair("Pot1", 0);
    EXPECT_TRUE(Pot(1)->isCurPotBroken);
    // Hidden by hand so that only the pot's own step can bring it back. The breakdown is held in
    // isCurPotBroken until type and stage are cleared.
    engine::UITools::SetActive(Pot(1)->brokenPotGO.Get(), false);
    Steps(2);
    EXPECT_FALSE(Pot(1)->brokenPotGO->activeSelf()) << "a plant still grows";
    Pot(1)->WeedType = "None";
    Pot(1)->WeedGrowth = 0;
    Steps(1);
    EXPECT_TRUE(Pot(1)->brokenPotGO->activeSelf());
    EXPECT_FALSE(Pot(1)->broken);
}

TEST_F(PlantModel, WitheringBarShowsOnlyAtTutorialStages11To13) {
    auto* bar = Pot(1)->GetComponent<WitheringHeight>();
    ASSERT_NE(bar, nullptr);
    Steps(5);
    EXPECT_FALSE(bar->WitheringLevel->activeSelf());
    Globals::TutorialStage = 11;
    Steps(2);
    EXPECT_TRUE(bar->WitheringLevel->activeSelf());
    EXPECT_NEAR(bar->withering, 0.7f, 0.01f);
    // From 0.7 to 0.2 are 500 drains of 0.001. 800 steps are 16 s, which leaves one second at the
    // bottom to show that the level holds.
    Steps(800);  // drains by 0.001 every 0.03 s down to 0.2 (15 s), then holds
    EXPECT_NEAR(bar->withering, 0.2f, 0.0015f);
    Globals::TutorialStage = 100;
    Steps(1);
    EXPECT_FALSE(bar->WitheringLevel->activeSelf());
}

}  // namespace
