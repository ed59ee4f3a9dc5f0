#pragma once
// Small scene components that connect the game to facilities of the device and the
// platform: the connectivity probe, the push-service stub, the build-version label, the
// rendering quality level, the daily-reward popup trigger and the language listener.
#include <optional>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace engine {
class UILabel;
}

// Probes the connection at scene start and then every `delay` seconds of fixed time.
class CheckConnection : public engine::Behaviour {
    KV_CLASS(CheckConnection)
    static void Register();

public:
    // Empty: the configured probe address.
    std::string url;
    float delay = 30;
    float nextIterationTime = 30;
    static inline bool internetConnectionAvailable = false;

    void OnStart() override;
    void OnFixedStep() override;
    void StartProbe();
};

// Stands in for the push service; one instance lives across scene loads.
class PushServiceController : public engine::Behaviour {
    KV_CLASS(PushServiceController)
    static void Register();

public:
    static inline engine::Ref<PushServiceController> instance;
    void OnCreate() override;
    void OnStart() override;
};

class GetBuildVersion : public engine::Behaviour {
    KV_CLASS(GetBuildVersion)
    static void Register();

public:
    engine::Ref<engine::UILabel> bundleText;
    void OnStart() override;
};

// Picks the rendering quality level from the device's memory and screen width.
class SetQualitySettings : public engine::Behaviour {
    KV_CLASS(SetQualitySettings)
    static void Register();

public:
    struct Choice {
        int level;
        const char* logLine;
    };
    // The level for a device, or nullopt when the current level stays.
    static std::optional<Choice> ChooseQuality(int memoryMB, int screenWidth);
    void OnCreate() override;
};

// Switches the platform's daily-reward popup on once the guided tutorial is over.
class ShowDailyRewardPopup : public engine::Behaviour {
    KV_CLASS(ShowDailyRewardPopup)
    static void Register();

public:
    engine::Ref<engine::Object> target;
    void OnCreate() override;
    void ShowDailyRewPopup();
};

// The game has no language switching; the listener keeps its label's first look only.
class ChangeLangEentListener : public engine::Behaviour {
    KV_CLASS(ChangeLangEentListener)
    static void Register();

public:
    void OnStart() override {}

private:
    engine::Ref<engine::UILabel> label_;
    std::string initialBitmapFont_, initialDynamicFont_;
    bool initialIsBitmap_ = true;
    float initialFontSize_ = 0, initialEffectDistance_ = 0;
};
