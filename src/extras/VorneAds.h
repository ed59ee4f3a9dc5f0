#pragma once
// The ads wrapper of a district room: it initialises the ads service, keeps the rewarded and
// the interstitial placements loaded, shows the interstitial ad when its clock's gate is
// open, shows the room's rewarded ad (+50 cash) and the cop ad, pays the rewards by district,
// and raises OnWatchCopRewAd when a cop ad was watched to the end.
//
// The service's answers reach this object only while it lives: an answer that comes after
// the scene changed is dropped.
#include <string>
#include <string_view>

#include "platform/core/event.h"
#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/watched.h"
#include "platform/services/ads.h"

// The delegate type of OnWatchCopRewAd: no arguments, no result.
using WatchCopRewAdAction = engine::Event;

class VorneAds : public engine::Behaviour,
                 public engine::AdsInitListener,
                 public engine::AdsLoadListener,
                 public engine::AdsShowListener {
    KV_CLASS(VorneAds)
public:
    // Show completion states, as the handlers compare them.
    static constexpr int kSkipped = static_cast<int>(engine::AdShowState::Skipped);
    static constexpr int kCompleted = static_cast<int>(engine::AdShowState::Finished);
    static constexpr int kUnknown = static_cast<int>(engine::AdShowState::Failed);
    static constexpr double kFirstLoadDelay = 2;
    static constexpr double kLoadInterval = 10;
    static constexpr double kIconSeconds = 3;

    using ResultCallback = void (VorneAds::*)(int);

    std::string androidGameId;
    std::string iosGameId;  // kept, unused
    std::string rewardedPlacement;
    std::string interstitialPlacement;
    engine::Ref<engine::Object> RewardedButton;
    engine::Ref<engine::Object> Water2;
    engine::Ref<engine::Object> Water5;
    engine::Ref<engine::Object> Cash50;
    engine::Ref<engine::Object> gasBank5IconGO;
    engine::Ref<engine::Object> gasBank10IconGO;
    // A cop ad watched to the end. Subscribers leave it when they are destroyed.
    static inline WatchCopRewAdAction OnWatchCopRewAd;
    // The result handler of the ad shown last; replaced at every show.
    ResultCallback resultCallback = nullptr;
    // Watched, as is all else the step reads, so it rests between changes.
    engine::Watched<bool> RewardedAdsReady = false;
    bool InterstitialAdsReady = false;

    void OnStart() override;
    void OnFixedStep() override;

    void ShowRewardedAd();
    void ShowRewardedAdForCop();
    void ShowInterstitial();
    void LoadAdReplay();
    void LoadAd(std::string_view placementId);
    void OnAdsReady(std::string_view placementId);

    void HandleShowResult(int state);
    void HandleShowResultNonRewarded(int state);
    void HandleShowResultCop(int state);

    void GiveCash50Reward();
    void Give5BottlesReward();
    void Give2BottlesReward();
    // Hides every reward icon 3 seconds from now.
    void DeactivateBoostImage();

    // The service's callbacks.
    void OnShowFailure(const std::string& placementId, engine::AdShowError error,
                       const std::string& message) override;
    void OnShowStart(const std::string& placementId) override;
    void OnShowClick(const std::string& placementId) override;
    void OnShowComplete(const std::string& placementId, engine::AdShowState state) override;
    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, engine::AdLoadError error,
                          const std::string& message) override;
    void OnInitializationComplete() override;
    void OnInitializationFailed(engine::AdInitError error, const std::string& message) override;

    // The keys the rewards and the gate use.
    static constexpr std::string_view kRemoveAdsKey = "RemoveAds";
    static constexpr std::string_view kCashKey = "Cash";
    static constexpr std::string_view kBottlesKey = "Bottles";
    static constexpr std::string_view kGasBankKey = "GasBank";

    // The handler's name ("" for none), as scripts read resultCallback.
    static std::string_view CallbackName(ResultCallback callback);

    static void Register();

private:
    engine::Routine SetUp();
    engine::Routine HideIconsLater();
    void Show(std::string_view placementId, ResultCallback handler);
    void Reward(std::string_view key, int amount, const engine::Ref<engine::Object>& icon);
};
