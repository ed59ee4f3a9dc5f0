// The room temperature: the working lamps' heat against the conditioner's cooling, the
// gauge's colour, fill and blinking, the one-time tip, and the check's timing.
#include <string>

#include "growroom/ConditionerManager.h"
#include "growroom/LampsManager.h"
#include "growroom/TemperatureManager.h"
#include "growroom_fixture.h"
#include "platform/ui/ui.h"

namespace {

using engine::Prefs;

// Sets lamps against a conditioner and reads the temperature that results. Each level 0 lamp heats
// by 5, and the temperature is the heat less the cooling less 4: three lamps with a cooling of 9
// give 15 - 9 - 4 = 2. The check runs at the first fixed step and then after a delay, so Enter
// stores the conditioner's level, builds the room and runs one step before a case reads anything.
// Later changes need either further steps or a direct call of CheckTemperatureLvl.
class ClimateTemperature : public GrowroomTest {
protected:
    // A room of `lamps` working lamps (level 0) and a conditioner at `condLevel`.
    void Enter(int lamps, int condLevel, int district = 1) {
        // Level 0 writes no key, so the room starts as one where no conditioner was ever bought.
        if (condLevel > 0) Prefs::SetInt("ConditionerLvl" + std::to_string(district), condLevel);
        EnterRoom(district, lamps);
        temperature = hub->temperatureManager.Get();
        cond = hub->conditionerManager.Get();
        ASSERT_NE(temperature, nullptr);
        ASSERT_NE(cond, nullptr);
        Steps(1);
    }
    engine::UISprite* Gauge() const { return temperature->temperatureScaleSpr.Get(); }

    TemperatureManager* temperature = nullptr;
    ConditionerManager* cond = nullptr;
};

TEST_F(ClimateTemperature, GaugeFollowsTheLevel) {
    struct Case {
        int lamps, condLevel, t;
        engine::Color color;
        float fill;
        bool blinks;
    } cases[] = {
        {1, 1, -4, {0, 1, 0, 1}, 0.2f, false},                     // cooling 5 against heat 5
        {1, 0, 1, {0, 1, 0, 1}, 0.2f, false},                      // heat 5 alone
        {3, 5, 2, {1, 235.0f / 255, 4.0f / 255, 1}, 0.4f, false},  // cooling 9 against heat 15
        {3, 4, 3, {1, 0.55f, 0, 1}, 0.6f, false},                  // cooling 8
        {2, 0, 6, {1, 0, 0, 1}, 1.0f, true},                       // heat 10, no conditioner
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("T " + std::to_string(c.t));
        Prefs::DeleteAll();
        // The wipe takes the fixture's tip key with it; without it the hottest case would set off
        // the tip.
        Prefs::SetInt("TutorHighTemperComplete", 1);
        Enter(c.lamps, c.condLevel);
        EXPECT_EQ(temperature->totalTemperatureLvl, c.t);
        ASSERT_NE(Gauge(), nullptr);
        EXPECT_FLOAT_EQ(Gauge()->color.r, c.color.r);
        EXPECT_FLOAT_EQ(Gauge()->color.g, c.color.g);
        EXPECT_FLOAT_EQ(Gauge()->color.b, c.color.b);
        // The fill grows with the level: 0.2 up to 1, 0.4 at 2, 0.6 at 3 and full at 6.
        EXPECT_FLOAT_EQ(Gauge()->fillAmount(), c.fill);
        EXPECT_EQ(Gauge()->GetComponent<engine::TweenAlpha>()->enabled, c.blinks);
    }
}

TEST_F(ClimateTemperature, CoolingByModelAndLeaves) {
    Enter(1, 0);
    struct Case {
        int level, cooling;
    } cases[] = {{0, 0},   {1, 5},   {6, 10},  {7, 10},  {12, 25},
                 {13, 25}, {19, 50}, {24, 90}, {25, 90}, {30, 150}};
    for (const Case& c : cases) {
        cond->SetConditionerLvl(c.level);
        EXPECT_EQ(cond->CoolLvl(), c.cooling) << "level " << c.level;
    }
    // This setter holds the level at 30; 31 is not stored.
    cond->SetConditionerLvl(31);
    EXPECT_EQ(cond->GetCurCondLvl(), 30);
    cond->needRepair = true;
    EXPECT_EQ(cond->CoolLvl(), 0);
}

TEST_F(ClimateTemperature, ChecksRunAtTheFirstStepThenEveryDelay) {
    Enter(3, 5);
    EXPECT_EQ(temperature->totalTemperatureLvl, 2);
    // A breakdown loses the cooling at the next check, not before.
    cond->needRepair = true;
    const float next = temperature->nextCalcTime;
    // Steps are taken only while the following one would still fall before the next check, so the
    // old value must hold through the whole loop.
    while (engine::Time::fixedTime() + engine::Time::kFixedDelta <= next) {
        Steps(1);
        ASSERT_EQ(temperature->totalTemperatureLvl, 2);
    }
    Steps(2);
    // Without cooling the three lamps give 15 - 0 - 4 = 11.
    EXPECT_EQ(temperature->totalTemperatureLvl, 11);
    // The next time is set when the check really runs, up to a step late, hence the tolerance
    // around the delay of 1.25 s.
    EXPECT_NEAR(temperature->nextCalcTime - next, 1.25f, 0.05f);
}

TEST_F(ClimateTemperature, HighTemperatureTipOnceInDistrictOne) {
    Enter(2, 0);
    EXPECT_TRUE(Prefs::HasKey("TutorHighTemperComplete")) << "the fixture's key stays";
    Prefs::DeleteKey("TutorHighTemperComplete");
    // The held tip must not write its key, or it would be lost for good instead of coming later.
    Globals::PlaxOpened = true;
    temperature->CheckTemperatureLvl();
    EXPECT_FALSE(Prefs::HasKey("TutorHighTemperComplete")) << "a panel on screen holds the tip";
    Globals::PlaxOpened = false;
    temperature->CheckTemperatureLvl();
    EXPECT_TRUE(Prefs::HasKey("TutorHighTemperComplete"));
    EXPECT_TRUE(Globals::PlaxOpened);

    Prefs::DeleteAll();
    // Same lamps and no conditioner, so the room is as hot as before and only the district
    // differs.
    Enter(2, 0, 2);
    Prefs::DeleteKey("TutorHighTemperComplete");
    temperature->CheckTemperatureLvl();
    EXPECT_FALSE(Prefs::HasKey("TutorHighTemperComplete")) << "district 2 has no tip";
}

}  // namespace
