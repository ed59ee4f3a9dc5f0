#pragma once
// The bakery's tiered appliances (ovens, pans, exhaust hoods, the conditioner, the
// switchboard and the gas bags) follow one design and differ only in the data of their
// kind: how a stored level decodes into a model and its leaves, the level of no item, the
// upgrade price table (the grow room's first table is the base one, its second the
// conditioner's, the stations pay the base price + 500), tool upgrades, breakdowns and the
// power lock of their menu. Model rows open at player levels 20, 25, 30 and 35.
#include <array>
#include <string_view>

#include "growroom/TieredEquipment.h"

namespace bakery {

// The level of an empty oven, pan or hood slot.
inline constexpr int kNotInstalled = 1000;
// A switchboard is always installed: no level means "no item".
inline constexpr int kAlwaysInstalled = -1;

enum class Encoding { ZeroBased, OneBased };
enum class PriceTable { None, Base, Conditioner, Station };
// What a short power supply does to the kind's menu: nothing, a notice, or every button
// locked with the notice.
enum class PowerLock { None, NoticeOnly, Full };

struct ApplianceKind {
    std::string_view word;       // names the handlers: "Unlock" + word + "Btn"
    std::string_view className;  // the controller's class
    Encoding encoding = Encoding::ZeroBased;
    int emptyLevel = kNotInstalled;
    int highestLevel = 29;
    // Levels past the table read as the top model (24 or more) or the first (below 0).
    bool clampModel = false;
    PriceTable prices = PriceTable::Station;
    bool toolUpgrades = true;
    bool breaks = true;
    PowerLock lock = PowerLock::None;
    std::string_view unlockButtonName;  // the unlock buttons' object name
    std::array<int, 5> (*remotePrices)() = nullptr;
    std::string_view priceLogLine;  // written when a level lies outside the price table

    bool oneBased() const { return encoding == Encoding::OneBased; }
    // Model and leaves of a level (model 0-based 0..4, or 1-based 0 for none, 1..5).
    tiered::Decoded Decode(int level) const;
    // The menu row of a model (-1 for the 1-based "no model").
    int RowOfModel(int model) const { return oneBased() ? model - 1 : model; }
    int ModelOfRow(int row) const { return oneBased() ? row + 1 : row; }
    // The first level of a row's model: 6 x row, or 6 x row + 1 for the 1-based kinds.
    int FirstLevelOfRow(int row) const { return 6 * row + (oneBased() ? 1 : 0); }
    bool Installed(int level) const { return emptyLevel == kAlwaysInstalled || level != emptyLevel; }
    // The owned row of a level, -1 while nothing is installed.
    int OwnedRow(int level) const;
    int UpgradePrice(int level) const;
    int ToolCost(int model) const;
    // The row named by the last character of a holder's name ("ExHoodRow3" -> 3; the
    // conditioner's digits 1..5 name rows 0..4), or -1 when it names none.
    int RowOfHolderName(std::string_view name) const;
};

const ApplianceKind& OvenKind();
const ApplianceKind& PanKind();
const ApplianceKind& ExHoodKind();
const ApplianceKind& CondKind();
const ApplianceKind& ElShieldKind();
const ApplianceKind& GasbagKind();

// Row r (r >= 1) opens at player level 15 + 5r, or when the owned row is r or higher.
bool RowAvailable(int row, int playerLevel, int ownedRow);
// The base price table by level: 20 x (L + 1 - (L + 1) div 6), 20 below 0.
int BasePrice(int level);
int StationPrice(int level);

}  // namespace bakery
