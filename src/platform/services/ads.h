#pragma once
// The ads service: initialise once per run, load placements, show them.
//
// Every result arrives through the listener callbacks on the main thread, on a later
// frame than the call that caused it. A listener that is a component stops getting
// callbacks once it is removed or destroyed.
//
// The placements the service knows are the settings "ads.rewardedPlacement" and
// "ads.interstitialPlacement". A loaded placement stays loaded after a show, so it can
// be shown again without a new load.
//   desktop form: a full-screen overlay with a countdown ("ads.desktopSeconds"); it ends
//                 finished when the countdown runs out, skipped when the player skips it.
//   test form:    the show ends on the second frame with the outcome the script set
//                 (`device ad finished|skipped|failed`, finished by default).
#include <string>
#include <string_view>

namespace engine {

// How a show ended, with the values the game's handlers compare against.
enum class AdShowState { Skipped = 0, Finished = 1, Failed = 2 };

enum class AdInitError { Unknown, Internal, InvalidArgument, NotSupported };
enum class AdLoadError { Unknown, NotInitialized, Internal, InvalidArgument, NoFill, Timeout };
enum class AdShowError { Unknown, NotInitialized, NotReady, AlreadyShowing, InvalidArgument, Internal };

const char* ToString(AdShowState state);
const char* ToString(AdInitError error);
const char* ToString(AdLoadError error);
const char* ToString(AdShowError error);

class AdsInitListener {
public:
    virtual ~AdsInitListener() = default;
    virtual void OnInitializationComplete() {}
    virtual void OnInitializationFailed(AdInitError /*error*/, const std::string& /*message*/) {}
};

class AdsLoadListener {
public:
    virtual ~AdsLoadListener() = default;
    virtual void OnAdLoaded(const std::string& /*placementId*/) {}
    virtual void OnAdFailedToLoad(const std::string& /*placementId*/, AdLoadError /*error*/,
                                  const std::string& /*message*/) {}
};

class AdsShowListener {
public:
    virtual ~AdsShowListener() = default;
    virtual void OnShowFailure(const std::string& /*placementId*/, AdShowError /*error*/,
                               const std::string& /*message*/) {}
    virtual void OnShowStart(const std::string& /*placementId*/) {}
    virtual void OnShowClick(const std::string& /*placementId*/) {}
    virtual void OnShowComplete(const std::string& /*placementId*/, AdShowState /*state*/) {}
};

class AdsService {
public:
    virtual ~AdsService() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    // A second call while initialised reports complete again.
    virtual void Initialize(std::string_view gameId, bool testMode, AdsInitListener* listener = nullptr) = 0;
    virtual void Load(std::string_view placementId, AdsLoadListener* listener = nullptr) = 0;
    virtual void Show(std::string_view placementId, AdsShowListener* listener = nullptr) = 0;
    virtual bool IsLoaded(std::string_view placementId) const = 0;
    // A show has started and not yet ended.
    virtual bool IsShowing() const = 0;

    // Back to program start: not initialised, nothing loaded, a running show dropped.
    virtual void ResetRun() = 0;
};

}  // namespace engine
