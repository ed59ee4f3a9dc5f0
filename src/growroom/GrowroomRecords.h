#pragma once
// What the grow room keeps in the preference store: the per-pot key family, the stash keys,
// the pot and pump level keys, the wear timers, and the five strains with their names in
// each grow district. Every key of this folder is built here, once.
#include <array>
#include <string>
#include <string_view>

#include "platform/save/prefs.h"
#include "shell/Globals.h"

namespace growroom {

// N keys that depend on nothing but the current district, kept built for it: read every
// step, they are built again only when Globals::curDistrictNum changes.
template <std::size_t N>
class DistrictKeys {
public:
    template <class Build>
    const engine::PrefKey& Get(std::size_t i, Build build) {
        if (district_ != Globals::curDistrictNum || !built_) {
            district_ = Globals::curDistrictNum;
            built_ = true;
            for (std::size_t j = 0; j < N; ++j) keys_[j] = std::string(build(j));
        }
        return keys_[i < N ? i : 0];
    }

private:
    std::array<engine::PrefKey, N> keys_{};
    int district_ = 0;
    bool built_ = false;
};

// One strain: its internal name (the stash key's stem and the pot's WeedType), its label on
// the pot and its code on the shelf in districts 1 and 2, and its district-2 name.
struct Strain {
    std::string_view name;
    std::string_view labelD1;
    std::string_view labelD2;
    std::string_view codeD1;
    std::string_view nameD2;
    std::string_view codeD2;
};

inline constexpr std::array<Strain, 5> kStrains{{
    {"Sour Diesel", "SD", "BD", "SD", "Blue Dream", "BD"},
    {"Lemon Skunk", "LS", "GDP", "LS", "Granddaddy Purple", "GDP"},
    {"Bubble Gum", "BG", "OGK", "BG", "OG Kush", "OGK"},
    {"Sensi Star", "Sen", "GC", "SEN", "Green Crack", "GC"},
    {"Purple Haze", "PH", "GSC", "PH", "Girl Scout Cookies", "GSC"},
}};

inline constexpr std::string_view kNoStrain = "None";

// 1..5 for an internal strain name, 0 for anything else.
inline int StrainNumber(std::string_view weedType) {
    for (std::size_t i = 0; i < kStrains.size(); ++i)
        if (kStrains[i].name == weedType) return static_cast<int>(i) + 1;
    return 0;
}

// The fixed parts of a pot's own keys; each key is the part, the pot's PotName and the
// district suffix ("WeedType" + "PotNumber3" + "1").
namespace potkey {
inline constexpr std::string_view kWeedType = "WeedType";
inline constexpr std::string_view kWeedGrowth = "WeedGrowth";
inline constexpr std::string_view kGrowStage = "GrowStage";
inline constexpr std::string_view kWaterAmount = "WaterAmount";
inline constexpr std::string_view kWitheringAmount = "WitheringAmount";
inline constexpr std::string_view kIsWithering = "isWithering";
inline constexpr std::string_view kStashReward = "StashReward";
inline constexpr std::string_view kLocalStashReward = "LocalStashReward";
inline constexpr std::string_view kLightningGrow = "LightningGrow";
}  // namespace potkey

inline std::string PotKey(std::string_view fixedPart, std::string_view potName) {
    return Globals::PotKey(fixedPart, potName);
}
// One key of a pot's family read every step, kept built for the pot name and district it
// was made from and built again when either changes.
class PotKeyCache {
public:
    explicit PotKeyCache(std::string_view fixedPart) : fixedPart_(fixedPart) {}
    const engine::PrefKey& Get(std::string_view potName) {
        if (!built_ || district_ != Globals::curDistrictNum || name_ != potName) {
            built_ = true;
            district_ = Globals::curDistrictNum;
            name_.assign(potName);
            key_ = PotKey(fixedPart_, potName);
        }
        return key_;
    }

private:
    std::string_view fixedPart_;
    std::string name_;
    engine::PrefKey key_;
    int district_ = 0;
    bool built_ = false;
};

// The older form of a pot's keys, without the district suffix (kept by DeadWeed).
inline std::string PotKeyNoDistrict(std::string_view fixedPart, std::string_view potName) {
    return std::string(fixedPart) + std::string(potName);
}

// The stash of a strain in a district: internal name + district number ("Sour Diesel1").
inline std::string StashKey(std::string_view strainName, int district) {
    return std::string(strainName) + std::to_string(district);
}
inline std::string StashKey(std::string_view strainName) {
    return Globals::DKey(strainName);
}
// The boosts counted per district: "Power" + item + district ("Power42").
inline std::string BoostKey(int item, int district) {
    return "Power" + std::to_string(item) + std::to_string(district);
}
// Pot level of a slot, by the pot object's name ("Pots1" + "1").
inline std::string PotLevelKey(std::string_view potObjectName) {
    return Globals::DKey(potObjectName);
}
// Pump level of a slot ("Pompe" + "Pots1" + "1").
inline std::string PumpLevelKey(std::string_view potObjectName) {
    return Globals::DKey("Pompe" + std::string(potObjectName));
}

// Keys of the level bar, the grower total and the game-wide stock this folder reads.
inline constexpr std::string_view kBestGrowerKey = "BestGrower";
inline constexpr std::string_view kCashKey = "Cash";
inline constexpr std::string_view kUpgradeToolKey = "UpgradeTool";
inline constexpr std::string_view kFirstPlayKey = "FirstPlay";
inline constexpr std::string_view kTutorBrokeItemCompleteKey = "TutorBrokeItemComplete";
inline std::string EnergyKey() {
    return Globals::DKey("Energy");
}
inline std::string ConditionerLevelKey() {
    return Globals::DKey("ConditionerLvl");
}
inline std::string VentilationLevelKey() {
    return Globals::DKey("VentilationLvl");
}

// Wear timers (float seconds of work; 1000 marks a broken item).
namespace wearkey {
inline std::string Pot(int n) {
    return Globals::DKey("ItemPot", n);
}
inline std::string Pump(int slot) {
    return Globals::DKey("pomp" + std::to_string(slot) + "_work");
}
inline std::string Lamp(int slot) {
    return Globals::DKey("lamp" + std::to_string(slot) + "_work");
}
inline std::string Shield() {
    return Globals::DKey("shield_work");
}
inline std::string Conditioner() {
    return Globals::DKey("con_work");
}
inline std::string Ventilation() {
    return Globals::DKey("vent_work");
}
// Older saves kept the lamp-0 timer here.
inline std::string LegacyLamp0() {
    return Globals::DKey("ItemLamp(Clone)");
}
}  // namespace wearkey

}  // namespace growroom
