#pragma once
// The preference keys of the room's decor, music, record player and TV. Each key is written
// here once; the classes build their key families through these functions.
#include <string>
#include <string_view>

namespace extras::keys {

inline constexpr std::string_view kCash = "Cash";

// District 3's music centre (presence).
inline constexpr std::string_view kMusicBoxDistr3Unlocked = "MusicBoxDistr3Unlocked";
// Districts 4 and 5 share these: no district suffix.
inline constexpr std::string_view kDecks = "Decks";
inline constexpr std::string_view kTvUnlocked = "TvUnlocked";
// "Record1" to "Record3".
inline std::string RecordKey(int n) {
    return "Record" + std::to_string(n);
}
// The record playing: 0 off, 1 the free record, 2..4 records 1..3.
inline constexpr std::string_view kRecordChoice = "RecordChoice";

// "Music<i>Purchased": track i (from 0) bought.
inline std::string MusicPurchasedKey(int i) {
    return "Music" + std::to_string(i) + "Purchased";
}
inline constexpr std::string_view kActiveMusicClipNum = "ActiveMusicClipNum";

// The number of wall posters shown.
inline constexpr std::string_view kPosters = "Posters";

// "<name>Purchased": a decor item (or a variant, by its scene name) bought.
inline std::string PurchasedKey(std::string_view name) {
    return std::string(name) + "Purchased";
}
// District 1's chosen variants; district 2's carry the district number.
inline constexpr std::string_view kSurfboardNum = "SurfboardNum";
inline constexpr std::string_view kDoormatNum = "DoormatNum";

}  // namespace extras::keys
