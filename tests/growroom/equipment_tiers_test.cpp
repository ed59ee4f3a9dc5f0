// The tiered equipment every kind shares: decoding, the price tables at their ends, tool costs,
// row availability and the kinds' figures.
#include <gtest/gtest.h>

#include "growroom/TieredEquipment.h"
#include "platform/core/log.h"

using namespace tiered;

namespace {

// Prices rise by 20 a level, except that a model's last leaf repeats the price before it: A gives
// 100 at both 4 and 5. B is the same table for levels counted from 1, so B at 6 equals A at 5, and
// it reaches one level further, to 30.
TEST(EquipmentTiers, PriceTablesAtTheirEndsAndAtTheLastLeaf) {
    // The log is shared, so older lines are dropped before their absence is checked. The second
    // argument is the text logged for a level outside the table.
    engine::Log::Clear();
    struct Case {
        int level, a, b;
    };
    for (Case c : {Case{0, 20, 20},
                   {1, 40, 20},
                   {4, 100, 80},
                   {5, 100, 100},
                   {6, 120, 100},
                   {7, 140, 120},
                   {28, 500, 480},
                   {29, 500, 500}}) {
        EXPECT_EQ(PriceA(c.level, "A"), c.a) << c.level;
        EXPECT_EQ(PriceB(c.level, "B"), c.b) << c.level;
    }
    EXPECT_EQ(PriceB(30, "B"), 500);
    EXPECT_FALSE(engine::Log::Contains("A"));
    EXPECT_FALSE(engine::Log::Contains("B"));
    // Repairs: half the price.
    EXPECT_EQ(PriceA(0, "") / 2, 10);
    EXPECT_EQ(PriceA(6, "") / 2, 60);
}

// Outside its table a kind still returns a price, 20 times the level, and logs its own line.
// Nothing is clamped, so an empty lamp slot's 1000 gives 20000 and -2 gives a negative price.
TEST(EquipmentTiers, LevelsOutsideTheTablesPriceAt20PerLevelWithTheKindsLogLine) {
    engine::Log::Clear();
    EXPECT_EQ(LampKind().Price(1000), 20000);
    EXPECT_TRUE(engine::Log::Contains("Something wrong in LampsManager. Look at string 463"));
    EXPECT_EQ(PompKind().Price(30), 600);
    EXPECT_TRUE(engine::Log::Contains("Something wrong in PompsManager. Look at string 371"));
    EXPECT_EQ(ElShieldKind().Price(31), 620);
    EXPECT_TRUE(engine::Log::Contains("Something wrong in ElectricShieldManager. Look at string 300"));
    EXPECT_EQ(ElShieldKind().Price(-2), -40);
}

// From 0, level 15 is 2 * 6 + 3: model 2 with 3 leaves. From 1, level 13 is 2 * 6 + 1: model 3
// with none. An empty slot's 1000 decodes like level 0, so callers must tell them apart first.
// Decode1's flag decides whether a level past 30 counts as the fifth model or as none.
TEST(EquipmentTiers, Decoding) {
    EXPECT_EQ(Decode0(1000).model, 0);
    EXPECT_EQ(Decode0(1000).leaves, 0);
    EXPECT_EQ(Decode0(-1).leaves, 0);
    EXPECT_EQ(Decode0(15).model, 2);
    EXPECT_EQ(Decode0(15).leaves, 3);
    EXPECT_EQ(Decode0(29).leaves, 5);
    EXPECT_EQ(Decode1(0, true).model, 0);
    EXPECT_EQ(Decode1(13, true).model, 3);
    EXPECT_EQ(Decode1(30, true).leaves, 5);
    EXPECT_EQ(Decode1(31, true).model, 5);
    EXPECT_EQ(Decode1(31, false).model, 0);
    EXPECT_EQ(DecodeShield(0).model, 1);
    EXPECT_EQ(DecodeShield(6).leaves, 5);
    EXPECT_EQ(DecodeShield(19).model, 4);
    EXPECT_EQ(DecodeShield(-1).model, 0);
}

// Both numberings give the same costs of 1, 3, 5, 7 and 9, and a model outside the range costs 1.
TEST(EquipmentTiers, ToolCostsAndRowsByPlayerLevel) {
    for (int t = 0; t < 5; ++t) EXPECT_EQ(ToolCost0(t), 2 * t + 1);
    for (int m = 1; m <= 5; ++m) EXPECT_EQ(ToolCost1(m), 2 * m - 1);
    EXPECT_EQ(ToolCost0(7), 1);
    EXPECT_EQ(ToolCost1(0), 1);
    EXPECT_EQ(RowsOpenAt(2), 1);
    EXPECT_EQ(RowsOpenAt(3), 2);
    EXPECT_EQ(RowsOpenAt(9), 3);
    EXPECT_EQ(RowsOpenAt(14), 4);
    EXPECT_EQ(RowsOpenAt(15), 5);
    // An installed fourth model opens the rows up to it at any player level.
    for (int r = 0; r < 4; ++r) EXPECT_TRUE(RowAvailable(r, 1, 3)) << r;
    EXPECT_FALSE(RowAvailable(4, 1, 3));
}

// Lamp heat is five per model, counted from 1, plus one per leaf: level 15 gives 15 + 3 = 18. Draw
// grows by a step that depends on the model, so level 15 draws 38 + 3 * 5 = 53.
TEST(EquipmentTiers, Figures) {
    // Lamp: heat, grow-speed bonus and draw at levels 8, 9, 15 and 29.
    struct Lamp {
        int level, heat, bonus, draw;
    };
    for (Lamp l : {Lamp{8, 12, 9, 26}, {9, 13, 11, 30}, {15, 18, 24, 53}, {29, 30, 75, 128}}) {
        const Decoded d = Decode0(l.level);
        EXPECT_EQ(LampHeat(d.model, d.leaves), l.heat) << l.level;
        EXPECT_EQ(LampGrowBonus(d.model, d.leaves), l.bonus) << l.level;
        EXPECT_EQ(LampDraw(d.model, d.leaves), l.draw) << l.level;
    }
    EXPECT_EQ(LampDrawStep(2), 5);
    // The same top draw from both kinds: pumps number their models from 0, the other kind from 1.
    EXPECT_EQ(PompDraw(4, 5), 78);
    EXPECT_EQ(CondVentDraw(5, 5), 78);
    EXPECT_EQ(PompCapacity(0, 0), 100);
    EXPECT_EQ(PompCapacity(4, 5), 800);
    // The shield: model 4 starts five below model 3's last step.
    struct Shield {
        int level, capacity;
    };
    for (Shield s :
         {Shield{0, 50}, {1, 50}, {6, 100}, {7, 100}, {12, 225}, {18, 475}, {19, 470}, {24, 845}, {30, 1350}})
        EXPECT_EQ(ShieldCapacityAt(s.level), s.capacity) << s.level;
    EXPECT_EQ(ShieldCapacityAt(-1), 0);
}

}  // namespace
