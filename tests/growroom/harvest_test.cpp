// The harvest: yields with the fertilisers and the pot level, its refusals, and what it
// writes (stash, grower total, level bar, the emptied pot).
#include "growroom_fixture.h"
#include "shell/RemoteValues.h"

using engine::Prefs;

namespace {

// Checks what a cut plant yields and what the cut writes, first through the two static yield
// functions alone, then on plants in a running room. The fixture enters the room and waits out the
// loading screen; a test then plants a pot, sets the saved keys that feed the yield, and either
// taps the scissors or calls Harvest directly. Those keys must be in place before the cut, because
// a successful cut empties the pot and a second one is refused.
TEST(HarvestYield, FertilisersAndPotLevelsIn32BitAndIntegerSteps) {
    struct {
        int stash, local, yield;
    } boosts[] = {{0, 0, 8}, {50, 0, 12}, {0, 100, 16}, {50, 100, 20}};
    // Both percentages apply to the base amount, so 50 and 100 give 8 + 4 + 8 = 20 and not the 24
    // of compounding.
    for (auto c : boosts)
        EXPECT_EQ(HarvetWeed::YieldWithBoosts(8, c.stash, c.local), c.yield) << c.stash << "/" << c.local;
    struct {
        int amount, level;
        long long bonus;
    } levels[] = {{8, 0, 0}, {8, 3, 1}, {8, 20, 8}, {20, 25, 25}};
    // The bonus is 5 percent of the amount per level, cut to a whole number: 8 at level 3 gives 8
    // * 15 / 100 = 1, and 20 at level 25 gives 20 * 125 / 100 = 25.
    for (auto c : levels) EXPECT_EQ(HarvetWeed::PotLevelBonus(c.amount, c.level), c.bonus) << c.level;
    // A huge tuned yield stays within the int range.
    EXPECT_EQ(HarvetWeed::PotLevelBonus(2000000000, 25), 2500000000LL);
}

class Harvest : public GrowroomTest {
protected:
    void SetUp() override {
        GrowroomTest::SetUp();
        EnterRoom(1, 3);
        // A fatal failure in SetUp also keeps the test body from running, so no tap is tried on a
        // covered screen.
        ASSERT_TRUE(FramesUntil([] { return Shown("sceneGO"); }, 8)) << "the loading screen takes the taps";
        Steps(1);
    }
};

TEST_F(Harvest, RipePlantGoesToTheStashAndTheMessageTheStashAndTheGrowerTotalAgree) {
    Plant(2, 2, 4, 0.4f);
    Pot(2)->StashReward = 50;
    Prefs::SetInt(growroom::PotKey("LocalStashReward", "PotNumber2"), 100);
    Prefs::SetInt(growroom::PotLevelKey("Pots2"), 3);
    Prefs::SetInt("Lemon Skunk1", 5);
    Prefs::SetInt("BestGrower", 40);
    const int levelAmount = Prefs::GetInt("LevelAmount", 0);
    Steps(1);
    ASSERT_TRUE(Pot(2)->Snippers->activeSelf());
    const float savedWater = PrefF(growroom::PotKey("WaterAmount", "PotNumber2"));

    Tap("Pots2/Snippers");

    // 8 + 4 + 8 = 20, and 3 levels give 20 * 15 / 100 = 3.
    EXPECT_EQ(PrefI("Lemon Skunk1"), 5 + 23);
    EXPECT_EQ(PrefI("BestGrower"), 40 + 23);
    EXPECT_EQ(Prefs::GetInt("LevelAmount", 0), levelAmount + 1);
    bool shown = false;
    for (engine::Object* o : engine::World::Objects())
        if (auto* t = o->GetComponent<engine::TextWidget>(); t && t->text == "+23") shown = true;
    EXPECT_TRUE(shown) << "the message shows the stash gain";
    EXPECT_TRUE(engine::Log::Contains("Pot level benefits: 3"));

    EXPECT_EQ(Pot(2)->WeedType, "None");
    EXPECT_EQ(Pot(2)->WeedGrowth, 0);
    EXPECT_EQ(PrefS(growroom::PotKey("WeedType", "PotNumber2")), "None");
    EXPECT_EQ(PrefI(growroom::PotKey("LocalStashReward", "PotNumber2")), 0);
    EXPECT_FLOAT_EQ(PrefF(growroom::PotKey("WaterAmount", "PotNumber2")), savedWater)
        << "the saved water stays";
    Steps(1);
    EXPECT_FLOAT_EQ(Water(2)->water, 0) << "an empty pot holds no live water";
    EXPECT_FALSE(Pot(2)->CommonBoost->activeSelf());
}

TEST_F(Harvest, RefusedByStagePanelAndForeignStrainButAllowedInTheTutorial) {
    Plant(1, 1, 4);
    HarvetWeed* cut = Scissors(1);
    struct {
        const char* what;
        std::function<void()> set;
        bool harvests;
    } cases[] = {
        {"stage 3", [&] { Prefs::SetInt(growroom::PotKey("WeedGrowth", "PotNumber1"), 3); }, false},
        {"seed panel", [] { Globals::SeedsUIOn = 1; }, false},
        {"boost panel", [] { Globals::PowerUIOn = 1; }, false},
        {"frozen camera", [] { Globals::FreezeCam = 1; }, false},
        {"panel in the tutorial",
         [] {
             Globals::PowerUIOn = 1;
             Globals::isTutorial = true;
         },
         true},
        {"foreign strain", [&] { Pot(1)->WeedType = "Kitchen Herb"; }, false},
    };
    // Each round plants anew and clears the flags and the stash before its own setup, since the
    // tutorial case really harvests and would otherwise leave an empty pot and a stash of 8 to the
    // next one.
    for (auto& c : cases) {
        Plant(1, 1, 4);
        Globals::SeedsUIOn = Globals::PowerUIOn = Globals::FreezeCam = 0;
        Globals::isTutorial = false;
        Prefs::SetInt("Sour Diesel1", 0);
        c.set();
        EXPECT_EQ(cut->Harvest(), c.harvests) << c.what;
        EXPECT_EQ(PrefI("Sour Diesel1"), c.harvests ? 8 : 0) << c.what;
    }
    EXPECT_FALSE(Prefs::HasKey("Kitchen Herb1"));
    // A second tap finds the stage key at 0.
    Globals::PowerUIOn = 0;
    Globals::isTutorial = false;
    Plant(1, 1, 4);
    EXPECT_TRUE(cut->Harvest());
    EXPECT_FALSE(cut->Harvest());
}

TEST_F(Harvest, StashNeverPassesTheIntRange) {
    // The yield of 2000000000, its level 25 bonus of 2500000000 and the stash of 1000000000 would
    // add up to 5500000000, so the stash must stop at the largest int.
    RemoteValuesHolder::weedStashHarvestAmount_SD = 2000000000;
    Plant(1, 1, 4);
    Prefs::SetInt(growroom::PotLevelKey("Pots1"), 25);
    Prefs::SetInt("Sour Diesel1", 1000000000);
    EXPECT_TRUE(Scissors(1)->Harvest());
    EXPECT_EQ(PrefI("Sour Diesel1"), 2147483647);
    // A total that had wrapped round could show here as a negative number.
    EXPECT_GT(PrefI("BestGrower"), 0);
}

}  // namespace
