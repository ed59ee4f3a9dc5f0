#pragma once
// Identifiers and addresses the services and the game use: ad account and placement ids,
// board ids, store pages and documents, the probe address. Each has a built-in default;
// the file settings.json in the data folder (a flat JSON object) overrides any of them.
// An unknown key, or a value of the wrong type, is left out with one log line; a damaged
// file keeps the defaults and logs one line. The file is read at the first use after
// start or after a reset of the run.
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace setting {
inline constexpr std::string_view kAdsAndroidGameId = "ads.androidGameId";
inline constexpr std::string_view kAdsIosGameId = "ads.iosGameId";
inline constexpr std::string_view kAdsRewardedPlacement = "ads.rewardedPlacement";
inline constexpr std::string_view kAdsInterstitialPlacement = "ads.interstitialPlacement";
inline constexpr std::string_view kAdsDesktopSeconds = "ads.desktopSeconds";
inline constexpr std::string_view kBoardBestGrower = "boards.bestGrower";
inline constexpr std::string_view kBoardBestSeller = "boards.bestSeller";
inline constexpr std::string_view kBoardWeedMarvek = "boards.weedMarvek";
inline constexpr std::string_view kLinkMoreApps = "links.moreApps";
inline constexpr std::string_view kLinkSocialPage = "links.socialPage";
inline constexpr std::string_view kLinkPrivacy = "links.privacy";
inline constexpr std::string_view kLinkTerms = "links.terms";
inline constexpr std::string_view kLinkRateAndroid = "links.rateAndroid";
inline constexpr std::string_view kLinkRateIos = "links.rateIos";
inline constexpr std::string_view kFeedbackEmail = "feedback.email";
inline constexpr std::string_view kWebProbeUrl = "webProbe.url";
// Developer builds: the cheat buttons in the district rooms.
inline constexpr std::string_view kDevCheatButtons = "dev.cheatButtons";
}  // namespace setting

class ServiceSettings {
public:
    // A key with no built-in default reads as "" / 0 / false, and is logged once.
    static std::string GetString(std::string_view key);
    static int GetInt(std::string_view key);
    static bool GetBool(std::string_view key);

    // Overrides a value for the rest of the run (tests and tools). False for an unknown
    // key or a value of another type than the default's.
    static bool Set(std::string_view key, std::string_view value);
    static bool Set(std::string_view key, const char* value) { return Set(key, std::string_view(value)); }
    static bool Set(std::string_view key, int value);
    static bool Set(std::string_view key, bool value);

    static std::vector<std::string> Keys();
    // Forgets the file and the overrides; the next read reads the file again.
    static void Invalidate();
};

}  // namespace engine
