/*
 * Holds the arithmetic and the data tables behind the equipment levels. A stored level is decoded
 * into a model and its leaves, and the figure functions turn that pair into heat, draw, capacity
 * or cooling. Prices work on the raw level instead. Each kind's traits object gathers its names,
 * switches and function pointers, so shared code can serve several kinds. Zero-based and one-based
 * models must not be mixed: the same number means a different model in each.
 */
#include "growroom/TieredEquipment.h"

#include "platform/core/log.h"
#include "shell/RemoteValues.h"

namespace tiered {

// Level 17 gives model 2 with leaves 5. An out-of-range level such as kNoLampLvl decodes exactly
// like level 0, so a caller must test for an empty slot before decoding.
Decoded Decode0(int level) {
    if (level < 0 || level > 29) return {};
    return {level / 6, level % 6};
}

Decoded Decode1(int level, bool topAboveMax) {
    if (level <= 0) return {};
    if (level > 30) return topAboveMax ? Decoded{5, 0} : Decoded{};
    // The shift by one makes level 6 the last step of model 1 (leaves 5) and level 7 the first of
    // model 2 (leaves 0).
    return {(level - 1) / 6 + 1, (level - 1) % 6};
}

Decoded DecodeShield(int level) {
    if (level < 0) return {};
    // Level 0 therefore decodes the same as level 1.
    if (level == 0) return {1, 0};
    return Decode1(level, true);
}

int PriceA(int level, std::string_view logLine) {
    if (level < 0 || level >= 30) {
        engine::Log::Info(logLine);
        return 20 * level;
    }
    // Each sixth level adds nothing to the price: level 4 costs 100, level 5 also 100, level 6
    // costs 120, and level 29 costs 500.
    return 20 * (level + 1 - (level + 1) / 6);
}

int PriceB(int level, std::string_view logLine) {
    if (level < 0 || level >= 31) {
        engine::Log::Info(logLine);
        return 20 * level;
    }
    if (level == 0) return 20;
    // Table B is table A moved up by one level, so levels 0 and 1 both cost 20 and level 30 costs
    // 500. The range test above keeps the argument within 0 to 29, so PriceA does not log here.
    return PriceA(level - 1, logLine);
}

int ToolCost0(int model) {
    return model >= 0 && model <= 4 ? 2 * model + 1 : 1;
}

int ToolCost1(int model) {
    return model >= 1 && model <= 5 ? 2 * model - 1 : 1;
}

// The thresholds are tested from the highest down, so the first match wins: player level 9 fails
// 15 and 10 and opens 3 rows.
int RowsOpenAt(int playerLevel) {
    if (playerLevel >= 15) return 5;
    if (playerLevel >= 10) return 4;
    if (playerLevel >= 6) return 3;
    if (playerLevel >= 3) return 2;
    return 1;
}

// The second test keeps installed equipment reachable at a low player level. At player level 6
// rows 0 to 2 are open, and row 3 is available only if row 3 or higher is installed. An
// installedRow of -1 adds nothing.
bool RowAvailable(int row, int playerLevel, int installedRow) {
    return row < RowsOpenAt(playerLevel) || row <= installedRow;
}

int KindTraits::RowOfName(std::string_view name) const {
    for (int i = 0; i < 5; ++i)
        if (rowNames[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

namespace {
using R = RemoteValuesHolder;
// The traits keep a pointer to this function and not the prices, because they are built once while
// the remote values are read afresh at each call.
std::array<int, 5> LampPrices() {
    return {R::unlockLampPrice_0, R::unlockLampPrice_1, R::unlockLampPrice_2, R::unlockLampPrice_3,
            R::unlockLampPrice_4};
}
std::array<int, 5> PompPrices() {
    return {R::unlockPompPrice_0, R::unlockPompPrice_1, R::unlockPompPrice_2, R::unlockPompPrice_3,
            R::unlockPompPrice_4};
}
std::array<int, 5> ElShieldPrices() {
    return {R::unlockElShieldPrice_0, R::unlockElShieldPrice_1, R::unlockElShieldPrice_2,
            R::unlockElShieldPrice_3, R::unlockElShieldPrice_4};
}
std::array<int, 5> CondPrices() {
    return {R::unlockCondPrice_0, R::unlockCondPrice_1, R::unlockCondPrice_2, R::unlockCondPrice_3,
            R::unlockCondPrice_4};
}
std::array<int, 5> VentPrices() {
    return {R::unlockVentPrice_0, R::unlockVentPrice_1, R::unlockVentPrice_2, R::unlockVentPrice_3,
            R::unlockVentPrice_4};
}
}  // namespace

// The values are positional and must follow the field order of KindTraits; a field inserted in the
// middle of the struct would shift them. The object is built on the first call and shared by all
// callers.
const KindTraits& LampKind() {
    static const KindTraits s{
        "Lamp",
        "LampsManager",
        {"RegularLamp", "SodiumVaporLamp", "DualFluorescentLamp", "TripleFluorescentLamp", "TLEDGrowingLamp"},
        "UnlockLampButton",
        false,
        0.4f,
        "Something wrong in LampsManager. Look at string 463",
        &LampPrices,
        "CUR_LAMP_TYPE: ",
        "GetLampsTypeMenuBtns",
        "Vent"};
    return s;
}

const KindTraits& PompKind() {
    static const KindTraits s{"Pomp",
                              "PompsManager",
                              {"WaterPompXS", "WaterPompS", "WaterPompM", "WaterPompL", "WaterPompXL"},
                              "UnlockPompButton",
                              false,
                              0.35f,
                              "Something wrong in PompsManager. Look at string 371",
                              &PompPrices,
                              "CUR_POMP_TYPE: ",
                              "GetPompsTypeMenuBtns",
                              "Pomp"};
    return s;
}

// The closing false is toolShortRootOff, so a tool shortage leaves the menu root on until the
// delayed close.
const KindTraits& ElShieldKind() {
    static const KindTraits s{
        "ElShield",
        "ElectricShieldManager",
        {"ElectricShield1", "ElectricShield2", "ElectricShield3", "ElectricShield4", "ElectricShield5"},
        "UnlockElShieldButton",
        true,
        0.4f,
        "Something wrong in ElectricShieldManager. Look at string 300",
        &ElShieldPrices,
        "CUR_EL_SHIELD_TYPE: ",
        "",
        "",
        false};
    return s;
}

// Named initialisers must keep the declaration order of KindTraits, and a field left out takes its
// default. CondCooling is called with models 1 to 5, in line with oneBased.
const KindTraits& CondKind() {
    static const KindTraits s{.word = "Cond",
                              .managerName = "ConditionerManager",
                              .rowNames = {"SmallAirConditioner", "AirConditionerSnow",
                                           "AirConditionerWinter", "AirZudoravuvv1500", "AirZudoravuvv3000"},
                              .unlockButtonName = "UnlockCondButton",
                              .oneBased = true,
                              .unlockCloseDelay = 0.4f,
                              .priceLogLine = "Something wrong in ConditionerManager. Look at string 326",
                              .remotePrices = &CondPrices,
                              .toolShortRootOff = true,
                              .imagePrefix = "Conditioner",
                              .figure = &CondCooling,
                              .figureColour = "[00D2F0]",
                              .refusedInTutorial = true,
                              .traceToolPress = true};
    return s;
}

const KindTraits& VentKind() {
    static const KindTraits s{
        .word = "Vent",
        .managerName = "SmellManager",
        .rowNames = {"SmallCarbonAirFilter", "MediumAirCarbonFilter", "LargeAirCarbonFilter",
                     "CarbonHydroFilter", "LargeCarbonHydroFilter"},
        .unlockButtonName = "UnlockVentButton",
        .oneBased = true,
        .unlockCloseDelay = 0.4f,
        .priceLogLine = "Something wrong in SmellManager. Look at string 376",
        .remotePrices = &VentPrices,
        .overloadTraceList = "GetVentTypeMenuBtns",
        .overloadTraceWord = "Vent",
        .toolShortRootOff = false,
        .imagePrefix = "Ventilator",
        .figure = &VentCapacity,
        .figureColour = "[08F000]",
        .lowImagesLetDrag = true,
        .closeAfterFailedUnlock = true,
        .relayOnOpenUpgrade = true};
    return s;
}

namespace {
// The bases match the gain per leaf used in LampGrowBonus: leaves 5 of one model equal leaves 0 of
// the next, as 5 + 2 x 5 = 15. Changing one without the other would make a model change jump or
// drop.
constexpr std::array<int, 5> kLampGrowBase{0, 5, 15, 30, 50};
// Continuous in the same way with the step of LampDraw: 3 + 3 x 5 = 18.
constexpr std::array<int, 5> kLampDrawBase{3, 18, 38, 63, 93};
constexpr std::array<int, 5> kPompCapBase{100, 200, 325, 475, 650};
constexpr std::array<int, 5> kPompCapStep{10, 15, 20, 25, 30};
// Shared by the pumps, the conditioner and the ventilation, so an edit changes the draw of all
// three.
constexpr std::array<int, 5> kSmallDrawBase{3, 8, 18, 33, 53};
constexpr std::array<int, 5> kShieldBase{50, 100, 225, 470, 850};
constexpr std::array<int, 5> kShieldStep{10, 25, 50, 75, 100};

// Guards the table lookups below. Only the model is checked; the leaves are taken as given and
// expected to be 0 to 5.
bool ModelOk0(int t) {
    return t >= 0 && t <= 4;
}
std::size_t At(int t) {
    return static_cast<std::size_t>(t);
}
}  // namespace

// Model 2 with leaves 3 gives 15 + 3 x 3 = 24.
int LampGrowBonus(int t, int p) {
    return ModelOk0(t) ? kLampGrowBase[At(t)] + (t + 1) * p : 0;
}
int LampHeat(int t, int p) {
    return ModelOk0(t) ? 5 * (t + 1) + p : 0;
}
int LampDraw(int t, int p) {
    return ModelOk0(t) ? (t + 3) * p + kLampDrawBase[At(t)] : 0;
}
// The gain per leaf inside LampDraw; the two must change together.
int LampDrawStep(int t) {
    return ModelOk0(t) ? t + 3 : 0;
}
// Unlike the draw, the capacity jumps at a model change: model 0 ends at 150 and model 1 starts at
// 200.
int PompCapacity(int t, int p) {
    return ModelOk0(t) ? kPompCapBase[At(t)] + kPompCapStep[At(t)] * p : 0;
}
int PompDraw(int t, int p) {
    return ModelOk0(t) ? (t + 1) * p + kSmallDrawBase[At(t)] : 0;
}
// The gain per leaf inside PompDraw, to be kept equal to it.
int PompDrawStep(int t) {
    return ModelOk0(t) ? t + 1 : 0;
}
// Gives the same figures as PompDraw for the model one lower: model 2 with leaves 3 draws 2 x 3 +
// 8 = 14.
int CondVentDraw(int m, int p) {
    return m >= 1 && m <= 5 ? m * p + kSmallDrawBase[At(m - 1)] : 0;
}

namespace {
// Per model 1..5: the figure at leaves 0 and its gain per leaf.
constexpr std::array<int, 5> kCoolBase{5, 10, 25, 50, 90};
constexpr std::array<int, 5> kCoolStep{1, 3, 5, 8, 12};
// With the steps below, a full model again equals the next one's start: 13 + 2 x 5 = 23.
constexpr std::array<int, 5> kVentBase{3, 8, 13, 23, 33};
constexpr std::array<int, 5> kVentStep{1, 1, 2, 2, 4};
}  // namespace

// Model 3 with leaves 2 cools by 25 + 5 x 2 = 35.
int CondCooling(int m, int p) {
    return m >= 1 && m <= 5 ? kCoolBase[At(m - 1)] + kCoolStep[At(m - 1)] * p : 0;
}
// The top, model 5 with leaves 5, takes up 33 + 4 x 5 = 53.
int VentCapacity(int m, int p) {
    return m >= 1 && m <= 5 ? kVentBase[At(m - 1)] + kVentStep[At(m - 1)] * p : 0;
}

int ShieldCapacityAt(int level) {
    if (level < 0) return 0;
    int row = level <= 6 ? 0 : level <= 12 ? 1 : level <= 18 ? 2 : level <= 24 ? 3 : 4;
    // Level 20 falls in row 3 with leaves 1 and gives 470 + 75 = 545. Level 0 needs the guard,
    // since -1 % 6 is -1 in C++ and would lower the capacity. Above 30 the leaves are 0, which
    // gives 850.
    int p = level >= 1 && level <= 30 ? (level - 1) % 6 : 0;
    return kShieldBase[At(row)] + kShieldStep[At(row)] * p;
}

// Plain digits without a thousands separator, so 1500 reads "$1500".
std::string DollarText(int price) {
    return "$" + std::to_string(price);
}

}  // namespace tiered
