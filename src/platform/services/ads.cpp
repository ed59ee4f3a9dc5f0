/*
 * Runs the ads service as one shared core with two forms on top, which differ in whether ads are
 * supported, whether a load fails and what a show looks like. Control goes from Initialize to Load
 * to Show; each checks its conditions at the call and posts the outcome to a later frame. An
 * accepted show lives in a shared ShowRun that the pending callbacks keep alive until Finish
 * reports its end. The posted steps that change the service also hold a weak run token, so they do
 * nothing once ResetRun has replaced it.
 */
#include "platform/services/ads.h"

#include <memory>
#include <set>
#include <string>

#include "platform/services/listener.h"
#include "platform/services/overlays.h"
#include "platform/services/service_internal.h"
#include "platform/services/service_settings.h"

namespace engine {

const char* ToString(AdShowState state) {
    switch (state) {
        case AdShowState::Skipped:
            return "Skipped";
        case AdShowState::Finished:
            return "Finished";
        case AdShowState::Failed:
            return "Failed";
    }
    // Reached only by a value outside the enum. With no default case above, a compiler that checks
    // switches can point out an enumerator that was left out.
    return "Failed";
}

const char* ToString(AdInitError error) {
    switch (error) {
        case AdInitError::Unknown:
            return "Unknown";
        case AdInitError::Internal:
            return "Internal";
        case AdInitError::InvalidArgument:
            return "InvalidArgument";
        case AdInitError::NotSupported:
            return "NotSupported";
    }
    return "Unknown";
}

const char* ToString(AdLoadError error) {
    switch (error) {
        case AdLoadError::Unknown:
            return "Unknown";
        case AdLoadError::NotInitialized:
            return "NotInitialized";
        case AdLoadError::Internal:
            return "Internal";
        case AdLoadError::InvalidArgument:
            return "InvalidArgument";
        case AdLoadError::NoFill:
            return "NoFill";
        case AdLoadError::Timeout:
            return "Timeout";
    }
    return "Unknown";
}

const char* ToString(AdShowError error) {
    switch (error) {
        case AdShowError::Unknown:
            return "Unknown";
        case AdShowError::NotInitialized:
            return "NotInitialized";
        case AdShowError::NotReady:
            return "NotReady";
        case AdShowError::AlreadyShowing:
            return "AlreadyShowing";
        case AdShowError::InvalidArgument:
            return "InvalidArgument";
        case AdShowError::Internal:
            return "Internal";
    }
    return "Unknown";
}

namespace services_internal {
namespace {

// One show in progress: the start is reported once, before the end.
struct ShowRun {
    // A copy, because the caller's string_view may be gone by the time a callback needs the id.
    std::string placementId;
    ListenerRef<AdsShowListener> listener;
    bool started = false;
};

// Initialisation, loading and the checks before a show are the same in both forms; only
// what a show looks like differs.
class AdsCore : public AdsService {
public:
    bool IsInitialized() const override { return initialized_; }

    void Initialize(std::string_view gameId, bool /*testMode*/, AdsInitListener* listener) override {
        // The listener is looked up again when the callback runs, so one that is gone by then, or
        // was never given, is simply not told.
        ListenerRef<AdsInitListener> l(listener);
        // Support is checked before the id, so an unsupported device reports NotSupported even
        // when the id is empty too.
        if (!IsSupported()) {
            PostNextFrame([l] {
                if (auto* p = l.Get())
                    p->OnInitializationFailed(AdInitError::NotSupported, "Ads are not supported here");
            });
            return;
        }
        if (gameId.empty()) {
            PostNextFrame([l] {
                if (auto* p = l.Get())
                    p->OnInitializationFailed(AdInitError::InvalidArgument, "No ads account id");
            });
            return;
        }
        PostNextFrame([this, l, token = Token()] {
            // This check comes before any use of `this`: the token also expires when the service
            // is destroyed.
            if (token.expired()) return;
            // Set before the listener is told, so that OnInitializationComplete can call Load.
            // Until this frame a Load still fails with NotInitialized, even right after
            // Initialize.
            initialized_ = true;
            if (auto* p = l.Get()) p->OnInitializationComplete();
        });
    }

    void Load(std::string_view placementId, AdsLoadListener* listener) override {
        ListenerRef<AdsLoadListener> l(listener);
        std::string id(placementId);
        auto fail = [l, id](AdLoadError error, std::string message) {
            PostNextFrame([l, id, error, message] {
                if (auto* p = l.Get()) p->OnAdFailedToLoad(id, error, message);
            });
        };
        // The first failing check decides the error: an unknown placement before initialisation
        // reports NotInitialized, not InvalidArgument.
        if (!initialized_) return fail(AdLoadError::NotInitialized, "The ads service is not initialised");
        if (!IsKnown(id)) return fail(AdLoadError::InvalidArgument, "No such placement");
        if (LoadFails()) return fail(AdLoadError::NoFill, "No ad available");
        PostNextFrame([this, l, id, token = Token()] {
            if (token.expired()) return;
            // Inserted before the listener is told, so that OnAdLoaded can show the placement
            // directly. A second load of the same id leaves the set as it was.
            loaded_.insert(id);
            if (auto* p = l.Get()) p->OnAdLoaded(id);
        });
    }

    void Show(std::string_view placementId, AdsShowListener* listener) override {
        // Shared, because the start, click and end callbacks each hold the run and may fire on
        // different frames.
        auto run = std::make_shared<ShowRun>();
        run->placementId = std::string(placementId);
        run->listener = ListenerRef<AdsShowListener>(listener);
        auto fail = [run](AdShowError error, std::string message) {
            PostNextFrame([run, error, message] {
                if (auto* p = run->listener.Get()) p->OnShowFailure(run->placementId, error, message);
            });
        };
        if (!initialized_) return fail(AdShowError::NotInitialized, "The ads service is not initialised");
        if (showing_) return fail(AdShowError::AlreadyShowing, "An ad is already showing");
        if (!IsLoaded(run->placementId)) return fail(AdShowError::NotReady, "The placement is not loaded");
        // Set at the call and not at the reported start, so a second Show in the same frame
        // already gets AlreadyShowing.
        showing_ = true;
        Present(run);
    }

    bool IsLoaded(std::string_view placementId) const override {
        return loaded_.find(std::string(placementId)) != loaded_.end();
    }
    bool IsShowing() const override { return showing_; }

    void ResetRun() override {
        initialized_ = false;
        showing_ = false;
        loaded_.clear();
        token_ = std::make_shared<int>(0);  // callbacks of the old run fall silent
    }

protected:
    virtual bool LoadFails() const { return false; }
    // An implementation must lead to Finish for this run: showing_ stays true until then, and
    // further shows are refused until Finish or ResetRun clears it.
    virtual void Present(const std::shared_ptr<ShowRun>& run) = 0;

    // Weak, so that a waiting callback does not itself keep the token alive; only token_ owns it.
    std::weak_ptr<int> Token() const { return token_; }

    static void ReportStart(ShowRun& run) {
        if (run.started) return;
        run.started = true;
        if (auto* p = run.listener.Get()) p->OnShowStart(run.placementId);
    }

    void Finish(ShowRun& run, AdShowState state) {
        // An end may come before the posted start has run; reporting the start here keeps the
        // order start, then complete.
        ReportStart(run);
        // Cleared before the listener is told, so that OnShowComplete can begin the next show.
        showing_ = false;
        if (auto* p = run.listener.Get()) p->OnShowComplete(run.placementId, state);
    }

private:
    // The settings are read at each call, so a changed placement id counts from the next Load on.
    static bool IsKnown(const std::string& id) {
        return id == ServiceSettings::GetString(setting::kAdsRewardedPlacement) ||
               id == ServiceSettings::GetString(setting::kAdsInterstitialPlacement);
    }

    bool initialized_ = false;
    bool showing_ = false;
    std::set<std::string> loaded_;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

class DesktopAds final : public AdsCore {
public:
    bool IsSupported() const override { return true; }

protected:
    void Present(const std::shared_ptr<ShowRun>& run) override {
        // A setting of 0 or below still gives a countdown of one second.
        const int seconds = std::max(1, ServiceSettings::GetInt(setting::kAdsDesktopSeconds));
        AdOverlay* overlay = CreateAdOverlay(run->placementId, seconds);
        overlay->onEnd = [this, run, token = Token()](AdShowState state) {
            if (!token.expired()) Finish(*run, state);
        };
        overlay->onClick = [run] {
            if (auto* p = run->listener.Get()) p->OnShowClick(run->placementId);
        };
        // The start waits a frame like other results. If the overlay has ended by then, Finish has
        // already reported the start and ReportStart returns at once.
        PostNextFrame([run, token = Token()] {
            if (!token.expired()) ReportStart(*run);
        });
    }
};

class TestAds final : public AdsCore {
public:
    explicit TestAds(const TestDevice& device) : device_(device) {}
    bool IsSupported() const override { return device_.adsSupported; }

protected:
    bool LoadFails() const override { return device_.adLoadFails; }

    // Start on the next frame, the end with the script's outcome on the one after.
    void Present(const std::shared_ptr<ShowRun>& run) override {
        PostNextFrame([this, run, token = Token()] {
            if (token.expired()) return;
            ReportStart(*run);
            PostNextFrame([this, run, token] {
                // The outcome is read when the show ends, so one set between start and end still
                // counts. For a Show on frame 10, the start comes on frame 11 and the end on frame
                // 12.
                if (!token.expired()) Finish(*run, device_.adOutcome);
            });
        });
    }

private:
    // A reference to the script's live values, not a copy: changes count at the next look, and the
    // device must outlive this service.
    const TestDevice& device_;
};

}  // namespace

std::unique_ptr<AdsService> MakeDesktopAds() {
    return std::make_unique<DesktopAds>();
}
std::unique_ptr<AdsService> MakeTestAds(const TestDevice& device) {
    return std::make_unique<TestAds>(device);
}

}  // namespace services_internal
}  // namespace engine
