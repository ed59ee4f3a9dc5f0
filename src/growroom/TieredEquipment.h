#pragma once
// Tiered equipment, shared by every kind of room equipment: an integer level
// decodes into one of five models of six steps ("leaves"), models are unlocked for cash
// once the player level opens their row, steps are bought by a price table or for upgrade
// tools, and a repair costs half the upgrade price. The kinds differ only in the data of
// their KindTraits (key, row names, base of their models, price table, delays, log line).
#include <array>
#include <string>
#include <string_view>

namespace tiered {

// Keys every kind reads.
inline constexpr std::string_view kCashKey = "Cash";
inline constexpr std::string_view kLevelKey = "Level";
inline constexpr std::string_view kUpgradeToolKey = "UpgradeTool";

// Level of an empty lamp slot.
inline constexpr int kNoLampLvl = 1000;
// Height a cash-upgrade button moves to while it shows the max-level text.
inline constexpr float kCenterMenuTextsYpos = -3.7f;

struct Decoded {
    int model = 0;   // 0-based kinds: 0..4; 1-based kinds: 0 (none) or 1..5
    int leaves = 0;  // 0..5
};

// Lamps and pumps: levels 0..29; anything else is model 0 with leaves 0.
Decoded Decode0(int level);
// Conditioner and ventilation: levels 1..30 give models 1..5, 0 is none; above 30 gives
// model 5 (topAboveMax) or none, with leaves 0; negative levels none.
Decoded Decode1(int level, bool topAboveMax);
// The shield counts level 0 (and above 30) as its first or top model with leaves 0.
Decoded DecodeShield(int level);

// Price tables: A for the 0-based kinds (30 entries), B for the 1-based kinds (31 entries).
// Outside its table a level costs 20 x level and writes `logLine` to the log.
int PriceA(int level, std::string_view logLine);
int PriceB(int level, std::string_view logLine);
// Tools a tool upgrade costs: 1, 3, 5, 7, 9 for the first to fifth model.
int ToolCost0(int model);
int ToolCost1(int model);
// How many model rows the player level opens: 1, then 2 from 3, 3 from 6, 4 from 10, 5 from 15.
int RowsOpenAt(int playerLevel);
// A row is available when the player level opens it or it is at or below the installed row.
bool RowAvailable(int row, int playerLevel, int installedRow);

// What sets one kind of equipment apart from the others.
struct KindTraits {
    std::string_view word;         // "Lamp", "Pomp", "ElShield", "Cond", "Vent"
    std::string_view managerName;  // for the price log line
    std::array<std::string_view, 5> rowNames;
    std::string_view unlockButtonName;  // "UnlockLampButton"...
    bool oneBased = false;
    float unlockCloseDelay = 0.4f;
    std::string_view priceLogLine;
    // Unlock prices from the remote tuning values, by row.
    std::array<int, 5> (*remotePrices)() = nullptr;
    // Trace lines: the repair view's "CUR_<..>_TYPE: " and the overload check's list and row
    // words ("TEST_TEST1: <list>(row)", "TEST_TEST2: ..., <word>Type: row"); empty: none.
    std::string_view repairTrace = {};
    std::string_view overloadTraceList = {};
    std::string_view overloadTraceWord = {};
    // A tool shortage switches the menu root off at once, before the delayed close.
    bool toolShortRootOff = true;

    // ---- single room items (conditioner, ventilation): the menu opens from a room image
    // named imagePrefix + model, whose model hides the rows below it ----
    std::string_view imagePrefix = {};
    // The kind's figure by model 1..5 and leaves, its colour code, null for none.
    int (*figure)(int model, int leaves) = nullptr;
    std::string_view figureColour = {};
    // The tap is refused while the tutorial runs.
    bool refusedInTutorial = false;
    // Opening from image 0 or 1 lets the list drag (otherwise the setting is kept).
    bool lowImagesLetDrag = false;
    // An unlock press that buys nothing still closes the menu.
    bool closeAfterFailedUnlock = false;
    // The open-upgrade button re-lays the rows.
    bool relayOnOpenUpgrade = false;
    // "Upgrde<word>UpgrToolBtn 1" on every tool-upgrade press.
    bool traceToolPress = false;

    int Price(int level) const {
        return oneBased ? PriceB(level, priceLogLine) : PriceA(level, priceLogLine);
    }
    int ToolCost(int model) const { return oneBased ? ToolCost1(model) : ToolCost0(model); }
    // The first level of a row: 6 x row (0-based kinds) or 6 x row + 1 (1-based kinds).
    int FirstLevelOfRow(int row) const { return 6 * row + (oneBased ? 1 : 0); }
    // The row of a name, or -1.
    int RowOfName(std::string_view name) const;
};

const KindTraits& LampKind();
const KindTraits& PompKind();
const KindTraits& ElShieldKind();
const KindTraits& CondKind();
const KindTraits& VentKind();
// Pot types: the model is the slot's own type key (1..5), the five types share their border
// levels (5 per type, 0..25), and their prices and menu belong to the room hub; the unlock
// prices follow the district (1 or 2).
const KindTraits& PotKind();

// Figures by model and leaves.
int LampGrowBonus(int model, int leaves);  // per cent
int LampHeat(int model, int leaves);
int LampDraw(int model, int leaves);
int LampDrawStep(int model);
int PompCapacity(int model, int leaves);  // per cent, shown only
int PompDraw(int model, int leaves);
int PompDrawStep(int model);
// Conditioner and ventilation (1-based models 1..5).
int CondVentDraw(int model, int leaves);
// The conditioner's cooling and the ventilation's smell capacity (0 for no model).
int CondCooling(int model, int leaves);
int VentCapacity(int model, int leaves);
// The shield's capacity: model 1..5 by level (0..6, 7..12, 13..18, 19..24, 25+).
int ShieldCapacityAt(int level);

// "$120" style price text on a cash button.
std::string DollarText(int price);

}  // namespace tiered
