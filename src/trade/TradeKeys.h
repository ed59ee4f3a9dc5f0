#pragma once
// The preference keys the licences, the newspaper and the phone share with the rest of the
// game, each written once here.
#include <string_view>

namespace trade::key {

inline constexpr std::string_view kCash = "Cash";
inline constexpr std::string_view kLevel = "Level";
// Trade licences; sales lower it below 0.
inline constexpr std::string_view kLicense = "License";
inline constexpr std::string_view kCopsInterest = "CopsInterest";
// The strongbox level, 0..5.
inline constexpr std::string_view kSafeLevel = "SafeLevel";
// -1 in normal play; a tutorial's stage while one runs.
inline constexpr std::string_view kNewspaperTutorStage = "NewspaperTutorStage";
// Presence keys of the call list's second and third blocks (shared with the bakery).
inline constexpr std::string_view kCallListBlock2 = "CallListBlock2unlocked";
inline constexpr std::string_view kCallListBlock3 = "CallListBlock3unlocked";
// The second-chance flag of a too-high price (the door's too).
inline constexpr std::string_view kPriceTry = "PriceTry";
// Money earned and units sold by sales, for the leaderboards.
inline constexpr std::string_view kWeedMarvek = "WeedMarvek";
inline constexpr std::string_view kBestSeller = "BestSeller";
// The door order's offer per unit; the phone only resets it.
inline constexpr std::string_view kCashOffered = "CashOffered";

}  // namespace trade::key
