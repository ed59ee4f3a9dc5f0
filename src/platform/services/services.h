#pragma once
// The platform services and their accessors. InstallServices picks the desktop forms
// (real files, windows, the desktop's link opener) or the test forms (answers set by
// scripts and tests, nothing leaves the process but loopback probes) once at start.
//
// Results of asynchronous calls are delivered on the main thread, on a later frame than
// the call, after that frame's start callbacks. A reset of the world (a script's
// `fresh` or `quit`) puts every service back to program start; the test device's facts
// stay.
//
// An accessor used before InstallServices installs the test forms.
#include <map>
#include <string>

#include "platform/services/ads.h"
#include "platform/services/alerts.h"
#include "platform/services/device.h"
#include "platform/services/game_service.h"
#include "platform/services/links.h"
#include "platform/services/listener.h"
#include "platform/services/remote_settings.h"
#include "platform/services/service_settings.h"
#include "platform/services/web_probe.h"

namespace engine {

struct ServicesOptions {
    bool testForms = false;
    std::string appVersion = "0.0.0";
};

// The answers of the test forms, as the script's `device` command sets them. They are
// facts of the device, so they outlive resets of the world (a script's `fresh` and
// `quit`); InstallServices puts them back to these defaults.
struct TestDevice {
    DeviceFacts facts;
    std::string adId;  // "" = the device has none
    bool signedIn = false;
    bool authSucceeds = true;
    std::map<std::string, long long, std::less<>> boardScores;
    // The text a board's score comes as when it was set as text (`device score BOARD TEXT`);
    // else its digits.
    std::map<std::string, std::string, std::less<>> boardTexts;
    // The last score given to each board (reported, whether it was kept or not).
    std::map<std::string, long long, std::less<>> lastReported;
    bool adsSupported = true;
    bool adLoadFails = false;
    AdShowState adOutcome = AdShowState::Finished;
    std::string alertAnswer = "none";  // an action title, "dismiss" or "none"
    RemoteValues remoteStaged;         // delivered by `remote-update`
    RemoteValues configStaged;         // the test remote configuration's values
};

// Installs (or replaces) every service. The script commands and the per-frame work are
// registered on the first call only.
void InstallServices(const ServicesOptions& options);
void InstallServices(bool testForms);

class Services {
public:
    static RemoteSettingsService& RemoteSettings();
    static RemoteConfigService& RemoteConfig();
    static AdsService& Ads();
    static GameService& Games();
    static AlertService& Alerts();
    static LinkService& Links();
    static ClipboardService& Clipboard();
    static DeviceService& Device();
    static AdvertisingIdService& AdvertisingId();
    static WebProbeService& WebProbe();
    static DailyRewardService& DailyReward();

    static bool TestForms();
    // The test forms' answers (meaningful only with the test forms installed).
    static TestDevice& Test();
    // Pushes the test device's facts into the services after a change to Test().
    static void ApplyTestDevice();
};

}  // namespace engine
