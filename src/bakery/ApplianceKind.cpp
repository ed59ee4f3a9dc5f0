/*
 * Holds the rules that turn a stored appliance level into a menu row, a price or a tool cost, plus
 * the table with one row of data per appliance kind. The kind methods read only their own row of
 * that table and the level they are given, and keep no state. A level passes through Decode to a
 * model and then through RowOfModel to a row, so the zero-based and one-based kinds meet in the
 * same rows 0..4. Prices go from the kind's table choice to the free functions below, where the
 * station price builds on the base price.
 */
#include "bakery/ApplianceKind.h"

#include "shell/RemoteValues.h"

namespace bakery {

// The clamp is tested after the 0..29 range, so levels 24..29 keep their real leaves. Only a level
// past the table reaches it: with clampModel set, 35 becomes model 4 with no leaves. Anything else
// gets a default Decoded.
tiered::Decoded ApplianceKind::Decode(int level) const {
    if (oneBased()) return tiered::Decode1(level, true);
    if (level >= 0 && level <= 29) return tiered::Decode0(level);
    if (clampModel && level >= 24) return {4, 0};
    return {};
}

// The empty level has to be caught before decoding, because Decode would still return a model for
// it: 1000 falls through to the default result.
int ApplianceKind::OwnedRow(int level) const {
    if (!Installed(level)) return -1;
    return RowOfModel(Decode(level).model);
}

// A kind without a price table falls out of the switch and costs 0, so 0 here means "no price",
// not a free upgrade step.
int ApplianceKind::UpgradePrice(int level) const {
    switch (prices) {
        case PriceTable::Base:
            return BasePrice(level);
        case PriceTable::Station:
            return StationPrice(level);
        case PriceTable::Conditioner:
            return tiered::PriceB(level, priceLogLine);
        case PriceTable::None:
            break;
    }
    return 0;
}

int ApplianceKind::ToolCost(int model) const {
    return oneBased() ? tiered::ToolCost1(model) : tiered::ToolCost0(model);
}

// Only the last character counts, so a name ending in "12" names row 2. The empty check must come
// first, since back() on an empty view is undefined. A one-based "0" gives row -1 and a one-based
// "6" gives row 5; the range test turns both into -1.
int ApplianceKind::RowOfHolderName(std::string_view name) const {
    if (name.empty()) return -1;
    const char c = name.back();
    if (c < '0' || c > '9') return -1;
    const int row = RowOfModel(c - '0');
    return row >= 0 && row < 5 ? row : -1;
}

// The owned row also opens the rows below it: at player level 10 with row 2 owned, rows 1 and 2
// are available and row 3 waits for level 30. An ownedRow of -1 opens nothing extra.
bool RowAvailable(int row, int playerLevel, int ownedRow) {
    return row == 0 || playerLevel >= 15 + 5 * row || row <= ownedRow;
}

int BasePrice(int level) {
    if (level < 0) return 20;
    // The table's last step (20L - 80) goes on past its end.
    if (level > 29) return 20 * level - 80;
    return tiered::PriceA(level, "");
}

// Below level 0 the 500 surcharge is left out, so -1 costs 20 while level 0 costs 520.
int StationPrice(int level) {
    return level < 0 ? 20 : BasePrice(level) + 500;
}

namespace {
using R = RemoteValuesHolder;
// The price getters are functions because the kind rows are built once, while each call here reads
// the holder's current values. The array order is the row order.
std::array<int, 5> OvenPrices() {
    return {R::unlockOvenPrice_0, R::unlockOvenPrice_1, R::unlockOvenPrice_2, R::unlockOvenPrice_3,
            R::unlockOvenPrice_4};
}
std::array<int, 5> PanPrices() {
    return {R::unlockPanPrice_0, R::unlockPanPrice_1, R::unlockPanPrice_2, R::unlockPanPrice_3,
            R::unlockPanPrice_4};
}
std::array<int, 5> ExHoodPrices() {
    return {R::unlockExHoodPrice_0, R::unlockExHoodPrice_1, R::unlockExHoodPrice_2, R::unlockExHoodPrice_3,
            R::unlockExHoodPrice_4};
}
std::array<int, 5> CondPrices() {
    return {R::unlockCondPrice_0, R::unlockCondPrice_1, R::unlockCondPrice_2, R::unlockCondPrice_3,
            R::unlockCondPrice_4};
}
std::array<int, 5> ElShieldPrices() {
    return {R::unlockElShieldPrice_0, R::unlockElShieldPrice_1, R::unlockElShieldPrice_2,
            R::unlockElShieldPrice_3, R::unlockElShieldPrice_4};
}
std::array<int, 5> GasbagPrices() {
    return {R::unlockGasbagPrice_0, R::unlockGasbagPrice_1, R::unlockGasbagPrice_2, R::unlockGasbagPrice_3,
            R::unlockGasbagPrice_4};
}
}  // namespace

// The kind table: one row per kind, one field per column.
const ApplianceKind& OvenKind() {
    // Values are matched to ApplianceKind's fields by position, so a field added or moved there
    // must be moved in all six kinds. Neighbouring bools and ints would swap without a compile
    // error.
    static const ApplianceKind k{
        "Oven", "OvensController", Encoding::ZeroBased, kNotInstalled, 29, false, PriceTable::Station, true,
        true,   PowerLock::None,   "UnlockButton",      &OvenPrices,   ""};
    return k;
}
const ApplianceKind& PanKind() {
    static const ApplianceKind k{"Pan",
                                 "PansController",
                                 Encoding::ZeroBased,
                                 kNotInstalled,
                                 29,
                                 false,
                                 PriceTable::Station,
                                 true,
                                 false,
                                 PowerLock::NoticeOnly,
                                 "UnlockButton",
                                 &PanPrices,
                                 ""};
    return k;
}
const ApplianceKind& ExHoodKind() {
    static const ApplianceKind k{"ExHood",
                                 "ExhaustHoodController",
                                 Encoding::ZeroBased,
                                 kNotInstalled,
                                 29,
                                 false,
                                 PriceTable::Station,
                                 true,
                                 true,
                                 PowerLock::Full,
                                 "UnlockButton",
                                 &ExHoodPrices,
                                 ""};
    return k;
}
const ApplianceKind& CondKind() {
    // The one-based kind: level 0 is the empty slot and levels 1..30 hold the models, so row 4
    // starts at level 25.
    static const ApplianceKind k{"Cond",
                                 "ConditionerControllerDistr3",
                                 Encoding::OneBased,
                                 0,
                                 30,
                                 false,
                                 PriceTable::Conditioner,
                                 true,
                                 true,
                                 PowerLock::Full,
                                 "UnlockCondButton",
                                 &CondPrices,
                                 "Something wrong in ConditionerController"};
    return k;
}
const ApplianceKind& ElShieldKind() {
    static const ApplianceKind k{"ElShield",
                                 "ElectricShieldMngrDistr3",
                                 Encoding::ZeroBased,
                                 kAlwaysInstalled,
                                 29,
                                 true,
                                 PriceTable::Base,
                                 true,
                                 true,
                                 PowerLock::None,
                                 "UnlockElShieldButton",
                                 &ElShieldPrices,
                                 ""};
    return k;
}
const ApplianceKind& GasbagKind() {
    // Level 0 means no gas bag although the encoding is zero-based, so OwnedRow gives -1 for it
    // and rows 1..4 for levels 1..4.
    static const ApplianceKind k{
        "Gasbag",        "GasbagController", Encoding::ZeroBased, 0, 4, false, PriceTable::None, false, false,
        PowerLock::None, "UnlockButton",     &GasbagPrices,       ""};
    return k;
}

}  // namespace bakery
