/*
 * Small scene behaviours do their work from lifecycle callbacks, each reading a platform service,
 * a saved key or its own state and passing the outcome to a label, a log line, a static flag or a
 * scene object. The connection probe is the one that repeats: fixed steps start new requests, and
 * a callback later stores the answer in a flag shared by the whole class. The Register functions
 * at the end publish fields, statics and methods to the bindings under string names.
 */
#include "shell/DeviceServices.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"

using engine::Log;
using engine::Services;

// ---- CheckConnection ---------------------------------------------------------------

void CheckConnection::OnStart() {
    StartProbe();
}

// With the defaults the first repeat comes on the first step after 30 seconds of fixed time. The
// next time counts from the step that fired, so a probe at 30.02 is followed by one after 60.02.
void CheckConnection::OnFixedStep() {
    const float now = engine::Time::fixedTime();
    if (now > nextIterationTime) {
        StartProbe();
        nextIterationTime = now + delay;
    }
}

void CheckConnection::StartProbe() {
    const std::string address =
        url.empty() ? engine::ServiceSettings::GetString(engine::setting::kWebProbeUrl) : url;
    // The flag keeps its previous value until the callback runs, so readers see the last finished
    // probe. A result with no bytes counts as no connection.
    Services::WebProbe().Request(address, engine::BindTo(this, [](const engine::WebProbeResult& result) {
                                     internetConnectionAvailable = result.bytesDownloaded > 0;
                                     Log::Info(std::string("internetConnectionAvailable: ") +
                                               (internetConnectionAvailable ? "True" : "False"));
                                 }));
}

// ---- PushServiceController ----------------------------------------------------------

void PushServiceController::OnCreate() {
    // The first controller claims the static slot; a later one finds it taken and destroys its own
    // object, leaving the first in place.
    if (!instance)
        instance = this;
    else if (instance.Get() != this)
        engine::World::Destroy(gameObject());
    engine::World::Keep(gameObject());
}

void PushServiceController::OnStart() {
    if (instance.Get() == this) Log::Info("Push service started");
}

// ---- GetBuildVersion ----------------------------------------------------------------

void GetBuildVersion::OnStart() {
    if (engine::UILabel* lbl = bundleText.Get()) lbl->text = "v." + Services::Device().AppVersion();
}

// ---- SetQualitySettings -------------------------------------------------------------

std::optional<SetQualitySettings::Choice> SetQualitySettings::ChooseQuality(int memoryMB, int screenWidth) {
    // Memory decides before width: below 750 MB gives level 0 and 2048 MB or more gives level 4 on
    // any screen. Between those, width picks the level, so 1024 MB with a width of 1080 gives
    // level 3. Widths under 331 or over 1290 match no range and yield nullopt.
    if (memoryMB < 750) return Choice{0, "Fastest quality"};
    if (memoryMB >= 2048) return Choice{4, "Beautifull quality"};
    if (screenWidth >= 331 && screenWidth <= 500) return Choice{1, "Fast quality"};
    if (screenWidth >= 501 && screenWidth <= 1000) return Choice{2, "Simple quality"};
    if (screenWidth >= 1001 && screenWidth <= 1290) return Choice{3, "Good quality"};
    return std::nullopt;
}

void SetQualitySettings::OnCreate() {
    engine::DeviceService& device = Services::Device();
    Log::Info("Width/heigh: " + std::to_string(device.ScreenWidth()) + "/" +
              std::to_string(device.ScreenHeight()));
    Log::Info("Screen dpi: " + std::to_string(device.Dpi()));
    Log::Info("System memory: " + std::to_string(device.SystemMemoryMB()));
    if (auto choice = ChooseQuality(device.SystemMemoryMB(), device.ScreenWidth())) {
        device.SetQualityLevel(choice->level);
        Log::Info(choice->logLine);
    }
}

// ---- ShowDailyRewardPopup -----------------------------------------------------------

void ShowDailyRewardPopup::OnCreate() {
    // The presence of the key is what counts; its stored value is not read.
    if (engine::Prefs::HasKey("TutorComplete")) ShowDailyRewPopup();
}

// The service is enabled even when no target object is set.
void ShowDailyRewardPopup::ShowDailyRewPopup() {
    if (engine::Object* popup = target.Get()) popup->SetActive(true);
    Services::DailyReward().SetEnabled(true);
}

void CheckConnection::Register() {
    using engine::Bindings;
    Bindings::Field<&CheckConnection::url>("url");
    Bindings::Field<&CheckConnection::delay>("delay");
    Bindings::Field<&CheckConnection::nextIterationTime>("nextIterationTime");
    // Registered under a class-qualified name because the flag is static and belongs to no single
    // instance.
    Bindings::StaticValue("CheckConnection.internetConnectionAvailable",
                          &CheckConnection::internetConnectionAvailable);
    Bindings::Method<&CheckConnection::StartProbe>("StartProbe");
}

void PushServiceController::Register() {
    using engine::Bindings;
    Bindings::StaticValue("PushServiceController.instance", &PushServiceController::instance);
}

void GetBuildVersion::Register() {
    using engine::Bindings;
    Bindings::Field<&GetBuildVersion::bundleText>("bundleText");
}

void SetQualitySettings::Register() {}

void ShowDailyRewardPopup::Register() {
    using engine::Bindings;
    Bindings::Field<&ShowDailyRewardPopup::target>("target");
    Bindings::Method<&ShowDailyRewardPopup::ShowDailyRewPopup>("ShowDailyRewPopup");
}

void ChangeLangEentListener::Register() {}
