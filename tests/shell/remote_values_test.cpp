/*
 * Checks the table of remotely adjustable game values: what they hold at program start, how an
 * update overwrites them and where a missing key falls back. The values are static members shared
 * by the whole process, and the table rows point at them, so tests read them directly or through
 * the rows. FakeUpdate plays the delivery by answering key lookups from two maps, and the holder
 * turns those answers and a defaults record into new static values. The fixture resets the statics
 * around each test, so a test may overwrite them freely.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/log.h"
#include "shell/RemoteValues.h"

namespace {

using Value = std::variant<int, bool, std::string>;

// Copies the current values out in row order. The result holds values and not pointers, so it
// stays unchanged when the statics are written later.
std::vector<Value> Snapshot() {
    std::vector<Value> values;
    for (const RemoteValueRow& row : RemoteValuesHolder::Rows()) {
        // The row holds a pointer to int, bool or string, and the generic lambda stores the
        // pointed-to value under the matching type, so comparing two snapshots compares types as
        // well.
        std::visit([&](auto* value) { values.emplace_back(*value); }, row.value);
    }
    return values;
}

// Taken while the program starts, before any test touches the statics.
const std::vector<Value> programStartValues = Snapshot();

// Reads an int static by its property name. A fatal assertion cannot be used in a function that
// returns a value, so an unknown name or another type records a failure and returns -99999, which
// none of the expected values equals.
int IntOf(std::string_view property) {
    const auto ref = RemoteValuesHolder::FindStatic(property);
    if (!ref || !std::holds_alternative<int*>(*ref)) {
        ADD_FAILURE() << "no int static " << property;
        return -99999;
    }
    return *std::get<int*>(*ref);
}

// A remote settings update holding exactly the given keys.
struct FakeUpdate {
    // The transparent comparator lets find take a string_view directly, without building a string
    // for each lookup.
    std::map<std::string, int, std::less<>> ints;
    std::map<std::string, bool, std::less<>> bools;

    // Hands the holder one reader for ints and one for bools. An empty optional means the key was
    // not delivered, which keeps a missing key apart from a delivered 0 or false.
    void Apply(const RemoteValueDefaults& defaults = RemoteValueDefaults{}) const {
        RemoteValuesHolder::ApplyUpdate(
            [this](std::string_view key) -> std::optional<int> {
                const auto found = ints.find(key);
                return found == ints.end() ? std::nullopt : std::optional<int>(found->second);
            },
            [this](std::string_view key) -> std::optional<bool> {
                const auto found = bools.find(key);
                return found == bools.end() ? std::nullopt : std::optional<bool>(found->second);
            },
            defaults);
    }
};

// Builds a complete delivery from the table itself, so new int and bool rows are covered without a
// change here. String rows are passed over, as they have no remote key.
FakeUpdate EveryKey(int value) {
    FakeUpdate update;
    for (const RemoteValueRow& row : RemoteValuesHolder::Rows()) {
        if (std::holds_alternative<int*>(row.value)) update.ints[std::string(row.key)] = value;
        if (std::holds_alternative<bool*>(row.value)) update.bools[std::string(row.key)] = true;
    }
    return update;
}

class RemoteValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RemoteValuesHolder::ResetStaticsToBuiltIn();
        engine::Log::Clear();
    }
    // The statics outlive the fixture, so they are put back here too; otherwise the last test's
    // values would leak into whatever runs next in the process.
    void TearDown() override { RemoteValuesHolder::ResetStaticsToBuiltIn(); }
};

TEST_F(RemoteValuesTest, ProgramStartValuesAreTheDefaultsRecord) {
    // The 122 rows are 118 ints, one bool and three strings. Adding a value changes this count,
    // the int count in the table test and the key count in the log text expected further down.
    ASSERT_EQ(programStartValues.size(), 122u);
    RemoteValuesHolder::CopyDefaults(RemoteValueDefaults{});
    // Ties two sources together: the initial values of the statics and the members of a
    // default-built RemoteValueDefaults. Changing a default in just one of them fails here.
    EXPECT_EQ(Snapshot(), programStartValues);
}

TEST_F(RemoteValuesTest, TableHoldsEachValueOnceWithItsWrittenKey) {
    std::set<std::string_view> properties;
    std::set<std::string_view> keys;
    int ints = 0;
    for (const RemoteValueRow& row : RemoteValuesHolder::Rows()) {
        EXPECT_TRUE(properties.insert(row.property).second) << row.property;
        // Both variants list their types in the same order, so equal indexes mean that an int row
        // has an int default, and likewise for bool and string.
        EXPECT_EQ(row.value.index(), row.builtIn.index()) << row.property;
        if (std::holds_alternative<std::string*>(row.value)) {
            EXPECT_TRUE(row.key.empty()) << row.property;
            // String rows share the empty key, so they must leave the loop before the uniqueness
            // check on keys, where the second one would fail.
            continue;
        }
        EXPECT_TRUE(keys.insert(row.key).second) << row.key;
        if (std::holds_alternative<int*>(row.value)) ++ints;
    }
    EXPECT_EQ(ints, 118);

    // The keys follow no single rule, which is why each row spells its own out. unlockLampPrice_0
    // loses its underscore and becomes UnlockLampPrice0, cookieSellingPrice_9 keeps it, and the
    // smell names are used unchanged.
    const std::vector<std::pair<std::string_view, std::string_view>> cases = {
        {"unlockPlasticPotPrice", "UnlockPlasticPotPrice"},
        {"unlockUltraPlastPotPrice", "UnlockUltraPlastPotPrice"},
        {"unlockLampPrice_0", "UnlockLampPrice0"},
        {"unlockGasbagPrice_4", "UnlockGasbagPrice4"},
        {"unlockExHoodPrice_2", "UnlockExHoodPrice2"},
        {"weedStashHarvestAmount_Sen", "WeedStashHarvestAmount_Sen"},
        {"weedSellingPrice_Sen", "WeedSellingPrice_Sen"},
        {"weedSellingPrice_GSC", "WeedSellingPrice_GSC"},
        {"cookieSellingPrice_9", "CookieSellingPrice_9"},
        {"chocolateSellingPrice_0", "ChocolateSellingPrice_0"},
        {"p_customer_standart_price", "p_customer_standart_price"},
        {"smell_SEN", "smell_SEN"},
        {"smellCommonFert_SEN", "smellCommonFert_SEN"},
        {"smellFert_SEN", "smellFert_SEN"},
        {"refLink_1", ""},
    };
    for (const auto& [property, key] : cases) {
        const RemoteValueRow* row = RemoteValuesHolder::FindRow(property);
        ASSERT_NE(row, nullptr) << property;
        EXPECT_EQ(row->key, key) << property;
    }
    // Lookup is case-sensitive, and the spelling differs between groups: smell values end in SEN,
    // while the selling price ends in Sen.
    EXPECT_EQ(RemoteValuesHolder::FindRow("smell_Sen"), nullptr);
    EXPECT_EQ(RemoteValuesHolder::FindRow("weedSellingPrice_SEN"), nullptr);
}

TEST_F(RemoteValuesTest, BuiltInDefaults) {
    const std::vector<std::pair<std::string_view, int>> cases = {
        {"unlockPlasticPotPrice", 200},
        {"unlockAirPotPrice", 2600},
        {"unlockCarbonPotPrice", 2600},
        {"unlockMetalPotPrice", 12800},
        {"unlockVentPrice_4", 4400},
        {"unlockPompPrice_2", 1300},
        {"unlockOvenPrice_0", 2600},
        {"unlockPanPrice_4", 12800},
        {"weedStashHarvestAmount_PH", 8},
        {"weedSellingPrice_SD", 10},
        {"weedSellingPrice_BD", 16},
        {"weedSellingPrice_GSC", 24},
        {"cookieSellingPrice_0", 90},
        {"cookieSellingPrice_9", 560},
        {"chocolateSellingPrice_5", 530},
        {"p_start_reputation", 15},
        {"c_start_reputation", 15},
        {"p_max_reputation", 300},
        {"c_max_reputation", 500},
        {"p_customer_leave_price", -2},
        {"p_customer_leave_door", 0},
        {"p_customer_leave_user", -1},
        {"p_customer_leave_weed", 0},
        {"p_customer_high_price", 0},
        {"c_customer_high_price", 0},
        {"c_customer_low_price", 1},
        {"p_customer_low_price", 2},
        {"p_next_customer_access", 200},
        {"smell_SEN", 4},
        {"smellCommonFert_LS", 1},
        {"smellCommonFert_PH", 2},
        {"smellFert_SD", 1},
        {"smellFert_SEN", 3},
    };
    for (const auto& [property, value] : cases) EXPECT_EQ(IntOf(property), value) << property;
    EXPECT_FALSE(RemoteValuesHolder::allowExtraAdNetwork);
    EXPECT_FALSE(RemoteValuesHolder::refLink_1.empty());
}

TEST_F(RemoteValuesTest, PartialUpdateTakesDeliveredValuesAndKeepsDefaultsForTheRest) {
    FakeUpdate first;
    // One ordinary value, one zero and one negative: the zero must not be mistaken for a missing
    // key, and the negative must not be clamped.
    first.ints = {{"UnlockPlasticPotPrice", 999}, {"smell_SEN", 0}, {"WeedStashHarvestAmount_Sen", -3}};
    first.Apply();
    EXPECT_EQ(RemoteValuesHolder::unlockPlasticPotPrice, 999);
    EXPECT_EQ(RemoteValuesHolder::smell_SEN, 0);
    EXPECT_EQ(RemoteValuesHolder::weedStashHarvestAmount_Sen, -3);  // taken as it stands
    EXPECT_EQ(RemoteValuesHolder::unlockCeramicPotPrice, 500);
    EXPECT_EQ(RemoteValuesHolder::weedStashHarvestAmount_SD, 8);
    EXPECT_EQ(RemoteValuesHolder::p_start_reputation, 15);
    EXPECT_FALSE(RemoteValuesHolder::allowExtraAdNetwork);
    // Strings are not counted: 118 ints and one bool make 119 keys, and three were delivered,
    // which leaves 116.
    EXPECT_TRUE(engine::Log::Contains("Remote update lacks 116 of 119 keys"));

    // A later update without those keys brings back their defaults, not the earlier delivery.
    FakeUpdate second;
    second.ints = {{"UnlockCeramicPotPrice", 1}};
    second.Apply();
    EXPECT_EQ(RemoteValuesHolder::unlockPlasticPotPrice, 200);
    EXPECT_EQ(RemoteValuesHolder::smell_SEN, 4);
    EXPECT_EQ(RemoteValuesHolder::weedStashHarvestAmount_Sen, 8);
    EXPECT_EQ(RemoteValuesHolder::unlockCeramicPotPrice, 1);
}

TEST_F(RemoteValuesTest, MissingKeysFallBackOnTheHoldersRecord) {
    // Stands for a record whose defaults were edited. Just two members differ from the built-in
    // ones, so the test can tell which record a fallback came from.
    RemoteValueDefaults scene;
    scene.defaultUnlockLampPrice_3 = 7777;
    scene.defaultAllowExtraAdNetwork = true;
    RemoteValuesHolder::CopyDefaults(scene);
    EXPECT_EQ(RemoteValuesHolder::unlockLampPrice_3, 7777);
    EXPECT_TRUE(RemoteValuesHolder::allowExtraAdNetwork);

    // An empty update makes every key fall back. The edited values survive only because the same
    // record is passed along as the fallback.
    FakeUpdate{}.Apply(scene);
    EXPECT_EQ(RemoteValuesHolder::unlockLampPrice_3, 7777);
    EXPECT_TRUE(RemoteValuesHolder::allowExtraAdNetwork);
    EXPECT_EQ(RemoteValuesHolder::unlockLampPrice_2, 1300);
}

TEST_F(RemoteValuesTest, FullUpdateTakesEveryValueAsDelivered) {
    // A marker value that no default holds, so either an update or a reset of the link would show.
    RemoteValuesHolder::refLink_2 = "kept";
    EveryKey(0).Apply();
    for (const RemoteValueRow& row : RemoteValuesHolder::Rows()) {
        if (const auto* number = std::get_if<int*>(&row.value)) {
            EXPECT_EQ(**number, 0) << row.property;
        }
    }
    EXPECT_TRUE(RemoteValuesHolder::allowExtraAdNetwork);
    EXPECT_EQ(RemoteValuesHolder::refLink_2, "kept");  // links are never updated remotely
    EXPECT_FALSE(engine::Log::Contains("Remote update lacks"));
    EXPECT_TRUE(engine::Log::Contains("AllowExtraAdNetwork: true"));

    // A second full delivery with a non-zero number shows that the values follow the update and
    // were not merely cleared.
    EveryKey(42).Apply();
    EXPECT_EQ(RemoteValuesHolder::unlockMetalPotPrice, 42);
    EXPECT_EQ(RemoteValuesHolder::p_customer_leave_door, 42);
    EXPECT_EQ(RemoteValuesHolder::smellFert_PH, 42);
}

TEST_F(RemoteValuesTest, UpdateWithoutReadersKeepsDefaults) {
    RemoteValuesHolder::unlockSmartPotPrice = 5;
    // Null readers must be accepted and count as delivering nothing, so the 5 written above gives
    // way to the built-in 1300.
    RemoteValuesHolder::ApplyUpdate(nullptr, nullptr);
    EXPECT_EQ(RemoteValuesHolder::unlockSmartPotPrice, 1300);
    EXPECT_FALSE(RemoteValuesHolder::allowExtraAdNetwork);
}

TEST_F(RemoteValuesTest, SalePriceFollowsTheDistrict) {
    struct Case {
        int (*price)(int);
        int district;
        int expected;
    };
    // District 2 has its own price, and the other districts tried share the first one: type 4
    // costs 13 in districts 1 and 3 but 22 in district 2.
    const std::vector<Case> cases = {
        {RemoteValuesHolder::WeedSellingPrice_WeedType1, 1, 10},
        {RemoteValuesHolder::WeedSellingPrice_WeedType1, 2, 16},
        {RemoteValuesHolder::WeedSellingPrice_WeedType2, 1, 11},
        {RemoteValuesHolder::WeedSellingPrice_WeedType2, 2, 18},
        {RemoteValuesHolder::WeedSellingPrice_WeedType3, 5, 12},
        {RemoteValuesHolder::WeedSellingPrice_WeedType3, 2, 20},
        {RemoteValuesHolder::WeedSellingPrice_WeedType4, 1, 13},
        {RemoteValuesHolder::WeedSellingPrice_WeedType4, 3, 13},
        {RemoteValuesHolder::WeedSellingPrice_WeedType4, 2, 22},
        {RemoteValuesHolder::WeedSellingPrice_WeedType5, 4, 14},
        {RemoteValuesHolder::WeedSellingPrice_WeedType5, 2, 24},
    };
    for (const Case& c : cases) EXPECT_EQ(c.price(c.district), c.expected) << "district " << c.district;

    // The value is looked up on each call, so an update shows at the next read.
    FakeUpdate update;
    // These two keys feed the same function: GC is its price in district 2, Sen its price
    // elsewhere.
    update.ints = {{"WeedSellingPrice_GC", 30}, {"WeedSellingPrice_Sen", 31}};
    update.Apply();
    EXPECT_EQ(RemoteValuesHolder::WeedSellingPrice_WeedType4(2), 30);
    EXPECT_EQ(RemoteValuesHolder::WeedSellingPrice_WeedType4(1), 31);
}

TEST_F(RemoteValuesTest, FindStaticReadsAndWritesTheStatic) {
    // The result points at the static itself, so a write through it is a write to the game value,
    // with no separate store step.
    auto price = RemoteValuesHolder::FindStatic("unlockPompPrice_1");
    ASSERT_TRUE(price && std::holds_alternative<int*>(*price));
    *std::get<int*>(*price) = 640;
    EXPECT_EQ(RemoteValuesHolder::unlockPompPrice_1, 640);

    auto flag = RemoteValuesHolder::FindStatic("allowExtraAdNetwork");
    ASSERT_TRUE(flag && std::holds_alternative<bool*>(*flag));
    EXPECT_EQ(std::get<bool*>(*flag), &RemoteValuesHolder::allowExtraAdNetwork);

    auto link = RemoteValuesHolder::FindStatic("refLink_3");
    ASSERT_TRUE(link && std::holds_alternative<std::string*>(*link));
    EXPECT_EQ(std::get<std::string*>(*link), &RemoteValuesHolder::refLink_3);

    // FindStatic goes by property name, so neither a remote key nor the name of a price function
    // finds anything.
    EXPECT_FALSE(RemoteValuesHolder::FindStatic("UnlockPompPrice1"));
    EXPECT_FALSE(RemoteValuesHolder::FindStatic("WeedSellingPrice_WeedType1"));
}

}  // namespace
