/*
 * Runs the ads as a cycle of flags and callbacks. OnStart launches SetUp, which waits for the
 * service and then starts the repeating LoadAdReplay. The load callbacks set the two ready flags,
 * the flags let a show go ahead, and Show stores the one handler that OnShowComplete later calls
 * with the final state. The handlers add to the saved amounts through Reward, whose icon a routine
 * hides again. The fixed step ties this to the game: it reads the tutorial stage, the district and
 * the interstitial gate, then rests.
 */
#include "extras/VorneAds.h"

#include <array>
#include <utility>

#include "extras/CalcAdShowingTime.h"
#include "extras/SendAnalyticsEvent.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"
#include "platform/script/event_registry.h"
#include "platform/services/services.h"
#include "shell/Globals.h"

using engine::Log;
using engine::Prefs;
using engine::Services;

namespace {

// Read every fixed step.
const engine::PrefKey kRemoveAds{std::string(VorneAds::kRemoveAdsKey)};
// Hands out the one key object built at start-up, so the check in the fixed step builds no string.
const engine::PrefKey& RemoveAdsKey() {
    return kRemoveAds;
}

// The condition SetUp waits on. Support is part of it, so on a platform without ads the load timer
// is never started.
bool AdsReady() {
    engine::AdsService& ads = Services::Ads();
    return ads.IsSupported() && ads.IsInitialized();
}

// Skips an empty reference and an object being destroyed. HideIconsLater calls this seconds after
// the reward, when an icon may already be on its way out.
void SetShown(const engine::Ref<engine::Object>& ref, bool shown) {
    if (engine::Object* o = ref.Get(); o && !o->IsDestroying()) o->SetActive(shown);
}

// Reports one finished ad under the same "rewardedVideo" label for all three result handlers, the
// interstitial's included. Without a live hook nothing is sent and the reward stands.
void SendRewardedAnalytics() {
    if (SendAnalyticsEvent* hook = SendAnalyticsEvent::instance.Get(); hook && !hook->IsDead())
        hook->SendRewardedAdEvent("rewardedVideo");
}

}  // namespace

void VorneAds::OnStart() {
    StartRoutine(SetUp());
}

engine::Routine VorneAds::SetUp() {
    // The placement ids come from the service settings and replace whatever the bound fields held.
    // They are set before the wait, so they are in place when the first load compares against
    // them.
    rewardedPlacement = engine::ServiceSettings::GetString(engine::setting::kAdsRewardedPlacement);
    interstitialPlacement = engine::ServiceSettings::GetString(engine::setting::kAdsInterstitialPlacement);
    engine::AdsService& ads = Services::Ads();
    // Initialisation is asked for only when it has not been done yet, since the service is reached
    // through Services and may be running before this object starts.
    if (ads.IsSupported() && !ads.IsInitialized()) ads.Initialize(androidGameId, false, this);
    // Once a frame; a service that never starts keeps this waiting for the scene's life.
    co_await engine::WaitUntil(AdsReady);
    // The first load comes 2 seconds after the service is ready, the next ones every 10 seconds.
    // Starting the timer before the wait would ask a service that is not initialised.
    CallRepeating("LoadAdReplay", kFirstLoadDelay, kLoadInterval, [this] { LoadAdReplay(); });
    // Stage 100 is the value the fixed step demands for interstitials, so districts 2 and 3 get it
    // here without a tutorial. In district 1 the stage stays as it was.
    if (Globals::curDistrictNum == 2 || Globals::curDistrictNum == 3) Globals::TutorialStage = 100;
}

// The flags are tested before the store: the gate is shut on nearly every step.
void VorneAds::OnFixedStep() {
    // With RemoveAds stored as 1 this branch is not entered, so the gate stays open; only
    // ShowInterstitial closes it here.
    if (Globals::TutorialStage == 100 && CalcAdShowingTime::allowToShowNonRewAd &&
        Prefs::GetInt(RemoveAdsKey(), 0) != 1)
        ShowInterstitial();
    // Until a rewarded ad is ready the button keeps the state it has. After that it shows in every
    // district but the first, where it also needs stage 100 and isTutorial off: district 1 at
    // stage 40 hides it, district 2 at stage 40 shows it.
    if (RewardedAdsReady) {
        const bool shown =
            Globals::curDistrictNum != 1 || (Globals::TutorialStage == 100 && !Globals::isTutorial);
        // SetActive is called only on a real change, so a step that finds the button right leaves
        // it alone.
        if (engine::Object* o = RewardedButton.Get(); o && o->activeSelf() != shown && !o->IsDestroying())
            o->SetActive(shown);
    }
    // The globals and flags it read are watched; the store, the button and a script wake it too.
    Rest();
}

// The handler is stored before the service is asked, so it is in place whenever the completion
// arrives. There is a single slot: the latest request decides who gets the result.
void VorneAds::Show(std::string_view placementId, ResultCallback handler) {
    resultCallback = handler;
    Services::Ads().Show(placementId, this);
}

// Does nothing while no rewarded ad is loaded. It shares its placement and its ready flag with the
// cop ad; the two differ only in the handler, and so in what a full view brings.
void VorneAds::ShowRewardedAd() {
    if (RewardedAdsReady) Show(rewardedPlacement, &VorneAds::HandleShowResult);
}

void VorneAds::ShowRewardedAdForCop() {
    if (RewardedAdsReady) Show(rewardedPlacement, &VorneAds::HandleShowResultCop);
}

// The gate is used up whether or not an ad was there to show.
void VorneAds::ShowInterstitial() {
    // The store is checked again although the fixed step did so, because this method is also bound
    // by name and can be called without that check.
    if (Prefs::GetInt(RemoveAdsKey(), 0) != 1 && InterstitialAdsReady)
        Show(interstitialPlacement, &VorneAds::HandleShowResultNonRewarded);
    CalcAdShowingTime::allowToShowNonRewAd = false;
}

// Asks only for placements whose flag is down. A load that failed or has not been answered by the
// next round is therefore requested again, and a loaded ad is left in place.
void VorneAds::LoadAdReplay() {
    if (!InterstitialAdsReady) LoadAd(interstitialPlacement);
    if (!RewardedAdsReady) LoadAd(rewardedPlacement);
}

// The flag goes down before the request, so nothing is shown from this placement until OnAdLoaded
// raises it again. An id that matches neither placement changes no flag but is still passed to the
// service.
void VorneAds::LoadAd(std::string_view placementId) {
    if (placementId == interstitialPlacement)
        InterstitialAdsReady = false;
    else if (placementId == rewardedPlacement)
        RewardedAdsReady = false;
    Services::Ads().Load(placementId, this);
}

void VorneAds::OnAdsReady(std::string_view placementId) {
    if (placementId == rewardedPlacement) RewardedAdsReady = true;
    if (placementId == interstitialPlacement) InterstitialAdsReady = true;
}

// Pays only for a full view: a skipped or failed ad is logged and leaves the cash as it was. A
// state outside the three constants does nothing.
void VorneAds::HandleShowResult(int state) {
    if (state == kSkipped) {
        Log::Info("VORNEADS: The ad was skipped before reaching the end.");
    } else if (state == kCompleted) {
        Log::Info("VORNEADS: The Rewarded ad was successfully shown. GiveCash50Reward()");
        GiveCash50Reward();
        SendRewardedAnalytics();
    } else if (state == kUnknown) {
        Log::Error("VORNEADS: The ad failed to be shown.");
    }
}

// Unlike the other two handlers this one pays for a skipped ad as well, only less: in district 1 a
// skip adds 2 bottles and a full view 5.
void VorneAds::HandleShowResultNonRewarded(int state) {
    if (state == kSkipped) {
        Log::Info("VORNEADS: The non rewarded ad was skipped before reaching the end. Give2BottlesReward ()");
        Give2BottlesReward();
    } else if (state == kCompleted) {
        Log::Info("VORNEADS: The non rewarded ad was successfully shown. Give5BottlesReward()");
        Give5BottlesReward();
        SendRewardedAnalytics();
    } else if (state == kUnknown) {
        Log::Error("VORNEADS: The non rewarded ad failed to be shown.");
    }
}

// Pays nothing itself. It raises the event, and what a watched cop ad is worth is up to the
// subscribers.
void VorneAds::HandleShowResultCop(int state) {
    if (state == kSkipped) {
        Log::Info("VORNEADS: The cops rewarded ad was skipped before reaching the end.");
    } else if (state == kCompleted) {
        Log::Info("VORNEADS: The cops rewarded ad was successfully shown.");
        OnWatchCopRewAd.Raise();
        SendRewardedAnalytics();
    } else if (state == kUnknown) {
        Log::Error("VORNEADS: The cops rewarded ad failed to be shown.");
    }
}

// Reads the key, adds and writes it back at once, shows the icon.
void VorneAds::Reward(std::string_view key, int amount, const engine::Ref<engine::Object>& icon) {
    // A key not stored yet counts as 0, so a first cash reward stores 50 and one on top of 120
    // stores 170. The amount is written before the icon is touched, so a missing icon costs the
    // player nothing.
    Prefs::SetInt(key, Prefs::GetInt(key, 0) + amount);
    SetShown(icon, true);
}

void VorneAds::GiveCash50Reward() {
    Reward(kCashKey, 50, Cash50);
    DeactivateBoostImage();
}

// The district picks the currency: 1 and 2 add 5 to Bottles, 3 adds 10 to GasBank. Any other
// number pays nothing and only starts the hiding routine.
void VorneAds::Give5BottlesReward() {
    const int d = Globals::curDistrictNum;
    if (d == 1 || d == 2)
        Reward(kBottlesKey, 5, Water5);
    else if (d == 3)
        Reward(kGasBankKey, 10, gasBank10IconGO);
    DeactivateBoostImage();
}

// The smaller reward, with the same choice by district: 2 bottles in districts 1 and 2, 5 on
// GasBank in district 3.
void VorneAds::Give2BottlesReward() {
    const int d = Globals::curDistrictNum;
    if (d == 1 || d == 2)
        Reward(kBottlesKey, 2, Water2);
    else if (d == 3)
        Reward(kGasBankKey, 5, gasBank5IconGO);
    DeactivateBoostImage();
}

// The wait runs in a routine, so the handler that paid the reward returns at once while the icon
// stays up.
void VorneAds::DeactivateBoostImage() {
    StartRoutine(HideIconsLater());
}

// Every icon, not only the one this step was started for.
engine::Routine VorneAds::HideIconsLater() {
    co_await engine::WaitSeconds(kIconSeconds);
    // The list holds the addresses of the members, so the references are not copied and are
    // resolved only now, after the wait.
    for (const auto* icon : {&Water2, &Water5, &Cash50, &gasBank5IconGO, &gasBank10IconGO})
        SetShown(*icon, false);
}

// Only logs. No result handler is called from here, so a show that ends this way pays nothing, and
// resultCallback stays set until the next Show.
void VorneAds::OnShowFailure(const std::string& placementId, engine::AdShowError, const std::string&) {
    Log::Error("OnShowFailure " + placementId);
}

void VorneAds::OnShowStart(const std::string& placementId) {
    Log::Error("OnShowStart " + placementId);
    LoadAdReplay();
}

void VorneAds::OnShowClick(const std::string& placementId) {
    Log::Error("OnShowClick " + placementId);
}

// The constants the handlers compare with are cast from this same enum, so the plain cast keeps
// them in step. The null test covers a completion that comes before any Show.
void VorneAds::OnShowComplete(const std::string&, engine::AdShowState state) {
    if (resultCallback) (this->*resultCallback)(static_cast<int>(state));
}

// The ready flag goes up through OnAdsReady, which ignores an id that is neither placement.
void VorneAds::OnAdLoaded(const std::string& placementId) {
    OnAdsReady(placementId);
    Log::Error("OnAdLoaded " + placementId);
}

// Lowering the flag is what brings the retry: the next round of LoadAdReplay sees it down and asks
// again. The error and its message are not used.
void VorneAds::OnAdFailedToLoad(const std::string& placementId, engine::AdLoadError, const std::string&) {
    Log::Error("OnAdFailedToLoad " + placementId);
    if (placementId == rewardedPlacement)
        RewardedAdsReady = false;
    else if (placementId == interstitialPlacement)
        InterstitialAdsReady = false;
}

// Nothing has to be started here, because SetUp polls the service's own state.
void VorneAds::OnInitializationComplete() {
    Log::Error("OnInitializationComplete");
}

void VorneAds::OnInitializationFailed(engine::AdInitError error, const std::string& message) {
    Log::Error(std::string("OnInitializationFailed ") + engine::ToString(error) + " " + message);
}

// Compares member pointers, which is well defined here as the handlers are not virtual. A new
// handler needs its line too, or scripts read it as "".
std::string_view VorneAds::CallbackName(ResultCallback callback) {
    if (callback == &VorneAds::HandleShowResult) return "HandleShowResult";
    if (callback == &VorneAds::HandleShowResultNonRewarded) return "HandleShowResultNonRewarded";
    if (callback == &VorneAds::HandleShowResultCop) return "HandleShowResultCop";
    return "";
}

// Registers the names under which enum values, fields, the event and the methods are reached. The
// strings must match what scenes and scripts use, so renaming a member in C++ must leave its
// string alone.
void VorneAds::Register() {
    using engine::Bindings;
    using engine::reflect::EnumNames;
    EnumNames<engine::AdShowState>({{engine::AdShowState::Skipped, "Skipped"},
                                    {engine::AdShowState::Finished, "Finished"},
                                    {engine::AdShowState::Failed, "Failed"}});
    EnumNames<engine::AdShowError>({{engine::AdShowError::Unknown, "Unknown"},
                                    {engine::AdShowError::NotInitialized, "NotInitialized"},
                                    {engine::AdShowError::NotReady, "NotReady"},
                                    {engine::AdShowError::AlreadyShowing, "AlreadyShowing"},
                                    {engine::AdShowError::InvalidArgument, "InvalidArgument"},
                                    {engine::AdShowError::Internal, "Internal"}});
    EnumNames<engine::AdLoadError>({{engine::AdLoadError::Unknown, "Unknown"},
                                    {engine::AdLoadError::NotInitialized, "NotInitialized"},
                                    {engine::AdLoadError::Internal, "Internal"},
                                    {engine::AdLoadError::InvalidArgument, "InvalidArgument"},
                                    {engine::AdLoadError::NoFill, "NoFill"},
                                    {engine::AdLoadError::Timeout, "Timeout"}});
    EnumNames<engine::AdInitError>({{engine::AdInitError::Unknown, "Unknown"},
                                    {engine::AdInitError::Internal, "Internal"},
                                    {engine::AdInitError::InvalidArgument, "InvalidArgument"},
                                    {engine::AdInitError::NotSupported, "NotSupported"}});

    Bindings::Field<&VorneAds::androidGameId>("androidGameId");
    Bindings::Field<&VorneAds::iosGameId>("iosGameId");
    Bindings::Field<&VorneAds::rewardedPlacement>("rewardedPlacement");
    Bindings::Field<&VorneAds::interstitialPlacement>("interstitialPlacement");
    Bindings::Field<&VorneAds::RewardedButton>("RewardedButton");
    Bindings::Field<&VorneAds::Water2>("Water2");
    Bindings::Field<&VorneAds::Water5>("Water5");
    Bindings::Field<&VorneAds::Cash50>("Cash50");
    Bindings::Field<&VorneAds::gasBank5IconGO>("gasBank5IconGO");
    Bindings::Field<&VorneAds::gasBank10IconGO>("gasBank10IconGO");
    // The event is static, so it is registered by address once and shared by all instances.
    engine::Events::Register("VorneAds.OnWatchCopRewAd", &OnWatchCopRewAd);
    // A member function pointer has no readable form, so it is exposed as the handler's name,
    // worked out at each read. The getter receives the base type, hence the cast, and gives "" for
    // another type.
    Bindings::ComputedField("VorneAds.resultCallback", [](engine::Behaviour& b) {
        auto* ads = dynamic_cast<VorneAds*>(&b);
        return std::string(ads ? CallbackName(ads->resultCallback) : "");
    });
    Bindings::Field<&VorneAds::RewardedAdsReady>("RewardedAdsReady");
    Bindings::Field<&VorneAds::InterstitialAdsReady>("InterstitialAdsReady");

    Bindings::Method<&VorneAds::ShowRewardedAd>("ShowRewardedAd");
    Bindings::Method<&VorneAds::ShowRewardedAdForCop>("ShowRewardedAdForCop");
    Bindings::Method<&VorneAds::ShowInterstitial>("ShowInterstitial");
    Bindings::Method<&VorneAds::LoadAdReplay>("LoadAdReplay");
    Bindings::Method<&VorneAds::LoadAd>("LoadAd");
    Bindings::Method<&VorneAds::OnAdsReady>("OnAdsReady");
    Bindings::Method<&VorneAds::HandleShowResult>("HandleShowResult");
    Bindings::Method<&VorneAds::HandleShowResultNonRewarded>("HandleShowResultNonRewarded");
    Bindings::Method<&VorneAds::HandleShowResultCop>("HandleShowResultCop");
    Bindings::Method<&VorneAds::GiveCash50Reward>("GiveCash50Reward");
    Bindings::Method<&VorneAds::Give5BottlesReward>("Give5BottlesReward");
    Bindings::Method<&VorneAds::Give2BottlesReward>("Give2BottlesReward");
    Bindings::Method<&VorneAds::DeactivateBoostImage>("DeactivateBoostImage");
    Bindings::Method<&VorneAds::OnShowFailure>("OnShowFailure");
    Bindings::Method<&VorneAds::OnShowStart>("OnShowStart");
    Bindings::Method<&VorneAds::OnShowClick>("OnShowClick");
    Bindings::Method<&VorneAds::OnShowComplete>("OnShowComplete");
    Bindings::Method<&VorneAds::OnAdLoaded>("OnAdLoaded");
    Bindings::Method<&VorneAds::OnAdFailedToLoad>("OnAdFailedToLoad");
    Bindings::Method<&VorneAds::OnInitializationComplete>("OnInitializationComplete");
    Bindings::Method<&VorneAds::OnInitializationFailed>("OnInitializationFailed");
}
