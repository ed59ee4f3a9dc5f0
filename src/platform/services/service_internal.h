#pragma once
// Shared by the service implementations only: the queue that delivers results on a later
// frame, and the factories of the desktop and test forms.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/services/services.h"

namespace engine::services_internal {

// Runs `fn` on the main thread in the next frame's delivery phase (after that frame's
// start callbacks). Dropped at a reset of the world and when the services are replaced.
void PostNextFrame(std::function<void()> fn);
void RunPosted();
void DropPosted();

// A JSON integer that fits 32 bits (JSON floats and wider integers give nullopt).
std::optional<int> JsonInt32(const nlohmann::json& v);

// Per-frame work of a form (file polling); called in the delivery phase.
class Ticking {
public:
    virtual ~Ticking() = default;
    virtual void Tick() = 0;
    virtual void ResetRun() {}
};

// Remote settings and configuration sources.
std::unique_ptr<Ticking> MakeDesktopRemoteSettings(RemoteSettingsService& target);
std::unique_ptr<RemoteConfigService> MakeDesktopRemoteConfig();
std::unique_ptr<RemoteConfigService> MakeTestRemoteConfig(const TestDevice& device);

std::unique_ptr<AdsService> MakeDesktopAds();
std::unique_ptr<AdsService> MakeTestAds(const TestDevice& device);

std::unique_ptr<GameService> MakeDesktopGameService(AlertService& alerts);
std::unique_ptr<GameService> MakeTestGameService(TestDevice& device);

std::unique_ptr<AlertService> MakeDesktopAlerts();
std::unique_ptr<AlertService> MakeTestAlerts(const TestDevice& device);

std::unique_ptr<LinkService> MakeDesktopLinks();
std::unique_ptr<LinkService> MakeTestLinks();

// The facts of this machine (memory, a default window size).
DeviceFacts DesktopFacts();

void RegisterScriptCommands();

}  // namespace engine::services_internal
