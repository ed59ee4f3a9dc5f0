// The bakery's kind table: level decoding, the three price tables, tool costs, the rows
// the player level opens and the unlock digit of a row's holder.
#include <gtest/gtest.h>

#include "bakery/ApplianceKind.h"
#include "platform/core/log.h"

using namespace bakery;

TEST(ApplianceKind, DecodesEachEncoding) {
    struct Case {
        const ApplianceKind* kind;
        int level, model, leaves;
    };
    // A row is six levels, so hood level 17 = 2 * 6 + 5 gives model 2 with 5 leaves. The
    // conditioner keeps 0 for none installed and shifts the rest by one: 19 gives (19 - 1) / 6 + 1
    // = 4 and no leaves. Out of range, shield 30 and conditioner 31 stay on the last model without
    // leaves, while hood 1000 falls back to model 0.
    const Case cases[] = {
        {&ExHoodKind(), 0, 0, 0},    {&ExHoodKind(), 17, 2, 5},   {&ExHoodKind(), 29, 4, 5},
        {&ExHoodKind(), 1000, 0, 0}, {&ExHoodKind(), -1, 0, 0},   {&ElShieldKind(), 30, 4, 0},
        {&ElShieldKind(), 24, 4, 0}, {&ElShieldKind(), -3, 0, 0}, {&CondKind(), 0, 0, 0},
        {&CondKind(), 1, 1, 0},      {&CondKind(), 19, 4, 0},     {&CondKind(), 30, 5, 5},
        {&CondKind(), 31, 5, 0},     {&CondKind(), -2, 0, 0},
    };
    for (const Case& c : cases) {
        const tiered::Decoded d = c.kind->Decode(c.level);
        EXPECT_EQ(d.model, c.model) << c.kind->word << " " << c.level;
        EXPECT_EQ(d.leaves, c.leaves) << c.kind->word << " " << c.level;
    }
    // -1 means that no row is owned; a shield at level 0 already owns row 0.
    EXPECT_EQ(CondKind().OwnedRow(0), -1);
    EXPECT_EQ(ExHoodKind().OwnedRow(kNotInstalled), -1);
    EXPECT_EQ(ElShieldKind().OwnedRow(0), 0);
}

TEST(ApplianceKind, PriceTables) {
    struct Case {
        const ApplianceKind* kind;
        int level, price;
    };
    // Shield levels 4 and 5 both cost 100, so a row's six levels hold five price steps. Oven 0 and
    // hood 29 cost 500 more than the shield at the same level.
    const Case cases[] = {
        {&ElShieldKind(), 0, 20},   {&ElShieldKind(), 4, 100},  {&ElShieldKind(), 5, 100},
        {&ElShieldKind(), 11, 200}, {&ElShieldKind(), 29, 500}, {&ElShieldKind(), -4, 20},
        {&CondKind(), 0, 20},       {&CondKind(), 1, 20},       {&CondKind(), 30, 500},
        {&ExHoodKind(), 7, 640},    {&ExHoodKind(), 29, 1000},  {&OvenKind(), 0, 520},
        {&PanKind(), 28, 1000},     {&ExHoodKind(), -1, 20},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.kind->UpgradePrice(c.level), c.price) << c.kind->word << " " << c.level;
    EXPECT_EQ(ExHoodKind().UpgradePrice(7) / 2, 320);
}

TEST(ApplianceKind, ConditionerPriceOutsideItsTableIsLogged) {
    // Cleared first, so that a line logged by an earlier test cannot satisfy the check below.
    // Level 31 is still priced, at 20 * 31 = 620.
    engine::Log::Clear();
    EXPECT_EQ(CondKind().UpgradePrice(31), 620);
    EXPECT_TRUE(engine::Log::Contains("Something wrong in ConditionerController"));
}

TEST(ApplianceKind, ToolCostsAndFirstLevels) {
    // The conditioner's tool cost counts from 1, like its decoded model, but FirstLevelOfRow
    // counts from 0 for both kinds: 3 * 6 = 18, and one more for the conditioner.
    for (int t = 0; t < 5; ++t) {
        EXPECT_EQ(ExHoodKind().ToolCost(t), 2 * t + 1);
        EXPECT_EQ(CondKind().ToolCost(t + 1), 2 * t + 1);
    }
    EXPECT_EQ(ExHoodKind().FirstLevelOfRow(3), 18);
    EXPECT_EQ(CondKind().FirstLevelOfRow(3), 19);
}

TEST(ApplianceKind, RowsOpenByPlayerLevelOrOwnedModel) {
    auto open = [](int playerLevel, int owned) {
        int n = 0;
        for (int r = 0; r < 5; ++r) n += RowAvailable(r, playerLevel, owned) ? 1 : 0;
        return n;
    };
    // Row 1 opens at player level 20 and the fifth row at 35; -1 stands for no owned model.
    EXPECT_EQ(open(19, -1), 1);
    EXPECT_EQ(open(20, -1), 2);
    EXPECT_EQ(open(34, 0), 4);
    EXPECT_EQ(open(35, 0), 5);
    EXPECT_EQ(open(10, 2), 3);  // an owned third model keeps its rows
}

TEST(ApplianceKind, HolderDigits) {
    // Hood digits run from 0 and conditioner digits from 1, so CondRow5 is row 4 and CondRow0 is
    // no row.
    EXPECT_EQ(ExHoodKind().RowOfHolderName("ExHoodRow3"), 3);
    EXPECT_EQ(ExHoodKind().RowOfHolderName("ExHoodRow7"), -1);
    EXPECT_EQ(ExHoodKind().RowOfHolderName("Row"), -1);
    EXPECT_EQ(ExHoodKind().RowOfHolderName(""), -1);
    EXPECT_EQ(CondKind().RowOfHolderName("CondRow5"), 4);
    EXPECT_EQ(CondKind().RowOfHolderName("CondRow0"), -1);
}
