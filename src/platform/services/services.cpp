/*
 * Owns the single set of services the program uses and drives them from the world's frame.
 * InstallServices builds either the test or the desktop forms into one static state, and the
 * Services accessors hand out references into it, installing the test forms first when nothing is
 * installed. In each Animate phase the forms that poll are ticked and then the callbacks posted in
 * earlier frames run. In the Reset phase waiting callbacks are dropped and the services return to
 * their starting state.
 */
#include "platform/services/services.h"

#include <memory>
#include <vector>

#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/services/overlays.h"
#include "platform/services/service_internal.h"

namespace engine {
namespace {

struct Posted {
    // The frame in which the callback was posted, not the one in which it is due.
    long long frame;
    std::function<void()> fn;
};

// The member order matters at exit, as members are destroyed last to first: the forms go before
// the `test` device and `remoteSettings` they were made with, and `games` goes before `alerts`.
struct State {
    bool installed = false;
    bool systemsRegistered = false;
    bool testForms = true;
    TestDevice test;
    DeviceFacts desktopFacts;

    // Stable for the whole process: the game subscribes to the update event once.
    RemoteSettingsService remoteSettings;
    ClipboardService clipboard;
    DeviceService device;
    AdvertisingIdService adId;
    DailyRewardService dailyReward;

    // Null with the test forms, where updates come from the script's `remote-update`.
    std::unique_ptr<services_internal::Ticking> remoteSource;
    std::unique_ptr<RemoteConfigService> remoteConfig;
    std::unique_ptr<AdsService> ads;
    std::unique_ptr<AlertService> alerts;
    std::unique_ptr<GameService> games;
    std::unique_ptr<LinkService> links;
    std::unique_ptr<WebProbeService> webProbe;
    // The alerts and links as the frame ticks them (null: that form does not tick), found
    // once at install rather than cast every frame.
    services_internal::Ticking* alertsTicking = nullptr;
    services_internal::Ticking* linksTicking = nullptr;

    std::vector<Posted> posted;
};

State& S() {
    static State s;
    return s;
}

// Lets code use a service without an explicit install; it then gets the test forms and version
// 0.0.0. A program that wants the desktop forms must call InstallServices before its first access.
State& Installed() {
    State& s = S();
    if (!s.installed) InstallServices(ServicesOptions{true, "0.0.0"});
    return s;
}

// Posted callbacks run last. Something posted by a tick carries the current frame number, so it
// still waits for the next frame.
void TickAll(State& s) {
    if (!s.installed) return;
    if (s.remoteSource) s.remoteSource->Tick();
    if (s.alertsTicking) s.alertsTicking->Tick();
    if (s.linksTicking) s.linksTicking->Tick();
    if (s.webProbe->Pending() != 0) s.webProbe->Poll();
    if (!s.posted.empty()) services_internal::RunPosted();
}

template <class T>
void ResetIfTicking(T* service) {
    if (auto* t = dynamic_cast<services_internal::Ticking*>(service)) t->ResetRun();
}

// A reset of the world (a script's `fresh`) is a new program start for the services.
void ResetAll() {
    State& s = S();
    // Done first, and even when nothing is installed, so that no callback of the old run reaches
    // the new one.
    services_internal::DropPosted();
    if (!s.installed) return;
    ServiceSettings::Invalidate();
    s.remoteSettings.ResetRun();
    if (s.remoteSource) s.remoteSource->ResetRun();
    s.remoteConfig->ResetRun();
    s.ads->ResetRun();
    s.alerts->ResetRun();
    s.games->ResetRun();
    s.links->ResetRun();
    s.clipboard.ResetRun();
    s.device.ResetRun();
    s.adId.ResetRun();
    s.dailyReward.ResetRun();
    s.webProbe->ResetRun();
    // Comes after the device and advertising id services were reset, to give them the facts and id
    // held in `s.test` again.
    if (s.testForms) Services::ApplyTestDevice();
}

}  // namespace

namespace services_internal {

// Only queues the callback, even when called from another posted one. Posted in frame 10, it runs
// at the first RunPosted of frame 11 or later.
void PostNextFrame(std::function<void()> fn) {
    S().posted.push_back(Posted{Time::frameCount(), std::move(fn)});
}

void RunPosted() {
    auto& posted = S().posted;
    if (posted.empty()) return;
    const long long now = Time::frameCount();
    // Only what was posted before this frame; a callback that posts again runs next frame.
    std::vector<Posted> due;
    // Due callbacks are moved out of the queue, in the order they were posted, before one of them
    // runs. A callback may post again, which can reallocate the queue and would break a loop still
    // walking it. DropPosted called from a callback does not stop those already moved to `due`.
    for (auto it = posted.begin(); it != posted.end();) {
        if (it->frame < now) {
            due.push_back(std::move(*it));
            it = posted.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due) p.fn();
}

void DropPosted() {
    S().posted.clear();
}

}  // namespace services_internal

// May be called again to change forms. That destroys the services held by pointer, so references
// to them from earlier accessor calls must not be kept across an install.
void InstallServices(const ServicesOptions& options) {
    using namespace services_internal;
    State& s = S();
    DropPosted();
    // Set before the services are built, because ApplyTestDevice below goes through Installed(),
    // which would otherwise start another install.
    s.installed = true;
    s.testForms = options.testForms;
    // Assigned in place: the address of `s.test` stays the same, and the test forms are given
    // references to it.
    s.test = TestDevice{};
    ServiceSettings::Invalidate();

    s.remoteSettings.ResetRun();
    s.clipboard = ClipboardService{};
    s.device = DeviceService{};
    s.device.SetAppVersion(options.appVersion);
    s.adId = AdvertisingIdService{};
    s.dailyReward = DailyRewardService{};
    // The game service goes first: the desktop one holds the alerts it shows its boards in.
    s.games.reset();
    if (options.testForms) {
        s.remoteSource.reset();
        s.remoteConfig = MakeTestRemoteConfig(s.test);
        s.ads = MakeTestAds(s.test);
        s.alerts = MakeTestAlerts(s.test);
        s.games = MakeTestGameService(s.test);
        s.links = MakeTestLinks();
        s.webProbe = std::make_unique<WebProbeService>(true);
        Services::ApplyTestDevice();
    } else {
        s.remoteSource = MakeDesktopRemoteSettings(s.remoteSettings);
        s.remoteConfig = MakeDesktopRemoteConfig();
        s.ads = MakeDesktopAds();
        s.alerts = MakeDesktopAlerts();
        // The alerts must already exist, since the game service is given a reference to them.
        s.games = MakeDesktopGameService(*s.alerts);
        s.links = MakeDesktopLinks();
        s.webProbe = std::make_unique<WebProbeService>(false);
        s.device.SetFacts(DesktopFacts());
    }
    // Looked up again at each install, because the earlier pointers lead to services that were
    // just replaced. The cast gives null for a form that is not Ticking.
    s.alertsTicking = dynamic_cast<services_internal::Ticking*>(s.alerts.get());
    s.linksTicking = dynamic_cast<services_internal::Ticking*>(s.links.get());

    // Once per process: a second registration would tick the services twice in a frame. The lambda
    // can hold `s` by reference because the state is static and outlives every install.
    if (!s.systemsRegistered) {
        s.systemsRegistered = true;
        // Deliveries come after the frame's start callbacks, so a component that
        // subscribes at its start sees a result posted before it.
        World::AddSystem(Phase::Animate, [&s] { TickAll(s); });
        World::AddSystem(Phase::Reset, ResetAll);
        RegisterOverlayBindings();
        RegisterScriptCommands();
    }
}

// Leaves the other options at the defaults of ServicesOptions.
void InstallServices(bool testForms) {
    ServicesOptions options;
    options.testForms = testForms;
    InstallServices(options);
}

RemoteSettingsService& Services::RemoteSettings() {
    return Installed().remoteSettings;
}
RemoteConfigService& Services::RemoteConfig() {
    return *Installed().remoteConfig;
}
AdsService& Services::Ads() {
    return *Installed().ads;
}
GameService& Services::Games() {
    return *Installed().games;
}
AlertService& Services::Alerts() {
    return *Installed().alerts;
}
LinkService& Services::Links() {
    return *Installed().links;
}
ClipboardService& Services::Clipboard() {
    return Installed().clipboard;
}
DeviceService& Services::Device() {
    return Installed().device;
}
AdvertisingIdService& Services::AdvertisingId() {
    return Installed().adId;
}
WebProbeService& Services::WebProbe() {
    return *Installed().webProbe;
}
DailyRewardService& Services::DailyReward() {
    return Installed().dailyReward;
}

bool Services::TestForms() {
    return Installed().testForms;
}
TestDevice& Services::Test() {
    return Installed().test;
}

// Does nothing with the desktop forms, whose facts come from DesktopFacts at install. Code that
// changes `s.test.facts` or `s.test.adId` has to call this before the services see the change.
void Services::ApplyTestDevice() {
    State& s = Installed();
    if (!s.testForms) return;
    s.device.SetFacts(s.test.facts);
    // The flag is false for an empty id and true for one with text.
    s.adId.SetDeviceId(s.test.adId, !s.test.adId.empty());
}

}  // namespace engine
