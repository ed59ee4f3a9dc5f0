#pragma once
// The preference keys the guided tutorial and its tips write, each written here once.
// District keys are built through Globals::DKey.
#include <string_view>

namespace tutorial {

inline constexpr std::string_view kTutorCompleteKey = "TutorComplete";
inline constexpr std::string_view kItemsTutorialShownKey = "ItemsTutorialShown";
inline constexpr std::string_view kFirstPlayKey = "FirstPlay";
inline constexpr std::string_view kCashKey = "Cash";
inline constexpr std::string_view kLicenseKey = "License";
inline constexpr std::string_view kBottlesKey = "Bottles";
inline constexpr std::string_view kPower3Key = "Power3";
// District keys' bases.
inline constexpr std::string_view kGlobalPotsBase = "GlobalPots";
inline constexpr std::string_view kPompePotsBase = "PompePots";
inline constexpr std::string_view kPots1Base = "Pots1";
inline constexpr std::string_view kSeed1Base = "Seed1";
inline constexpr std::string_view kSourDieselBase = "Sour Diesel";

// What the finish and the skip hand over.
inline constexpr int kStartCash = 140;
inline constexpr int kStartPotSlots = 5;
inline constexpr int kSkipLicenses = 10;
inline constexpr int kSkipSeeds = 4;
inline constexpr int kSkipBottles = 9;
// The first visitor buys 2 units: step 23 tops the stash up to this.
inline constexpr int kFirstSaleStock = 5;

}  // namespace tutorial
