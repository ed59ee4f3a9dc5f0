/*
 * Holds the device facts with the quality level and quit request, and the small clipboard,
 * advertising identifier and daily reward services. A window size given to SetScreen becomes an
 * orientation, which then sets the canvas and the camera's aspect; ApplyCanvas does that last step
 * alone, for facts stored through SetFacts. DesktopFacts supplies the starting facts of this
 * machine.
 */
#include "platform/services/device.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>

#include "platform/core/log.h"
#include "platform/input/camera.h"
#include "platform/media/draw_list.h"
#include "platform/services/service_internal.h"

namespace engine {

const char* ToString(PlatformKind kind) {
    switch (kind) {
        case PlatformKind::Android:
            return "android";
        case PlatformKind::Ios:
            return "ios";
        case PlatformKind::Desktop:
            return "desktop";
    }
    return "desktop";
}

std::optional<PlatformKind> ParsePlatformKind(std::string_view name) {
    // Comparing with ToString keeps one spelling for both directions. The match is exact, so
    // "Android" gives nothing, and a new kind must be added to this list as well.
    for (PlatformKind k : {PlatformKind::Android, PlatformKind::Ios, PlatformKind::Desktop})
        if (name == ToString(k)) return k;
    return std::nullopt;
}

const char* ToString(ScreenOrientation orientation) {
    switch (orientation) {
        case ScreenOrientation::Portrait:
            return "portrait";
        case ScreenOrientation::LandscapeLeft:
            return "landscape-left";
        case ScreenOrientation::LandscapeRight:
            return "landscape-right";
        case ScreenOrientation::PortraitUpsideDown:
            return "portrait-upside-down";
    }
    return "landscape-left";
}

std::optional<ScreenOrientation> ParseOrientation(std::string_view name) {
    for (ScreenOrientation o : {ScreenOrientation::Portrait, ScreenOrientation::LandscapeLeft,
                                ScreenOrientation::LandscapeRight, ScreenOrientation::PortraitUpsideDown})
        if (name == ToString(o)) return o;
    return std::nullopt;
}

void DeviceService::SetQualityLevel(int level) {
    // For example, 7 becomes 4 and -1 becomes 0.
    quality_ = std::clamp(level, kMinQualityLevel, kMaxQualityLevel);
}

void DeviceService::Quit() {
    if (quitRequested_) return;
    // Set before the hook runs, so a hook that calls Quit again returns at once.
    quitRequested_ = true;
    Log::Info("The app was asked to quit");
    if (onQuit) onQuit();
}

namespace {

void FollowOrientation(ScreenOrientation orientation) {
    const bool portrait =
        orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
    SetCanvasPortrait(portrait);
    // The canvas must be switched first, because the aspect is taken from its new size: 1920 /
    // 1080 is about 1.78, 1080 / 1920 about 0.56.
    Camera::SetWindowAspect(static_cast<float>(CanvasWidth()) / static_cast<float>(CanvasHeight()));
}

}  // namespace

void DeviceService::ApplyCanvas() const {
    FollowOrientation(facts_.orientation);
}

void DeviceService::SetScreen(int width, int height, float dpi) {
    // A size of 0 is stored as 1, so the facts never hold an empty screen from here.
    facts_.screenWidth = std::max(1, width);
    facts_.screenHeight = std::max(1, height);
    if (dpi > 0) facts_.dpi = dpi;
    // A square window counts as landscape; the other two orientations never come from a window
    // size.
    facts_.orientation = facts_.screenWidth >= facts_.screenHeight ? ScreenOrientation::LandscapeLeft
                                                                   : ScreenOrientation::Portrait;
    FollowOrientation(facts_.orientation);
}

void DeviceService::ResetRun() {
    quality_ = kDefaultQualityLevel;
    quitRequested_ = false;
}

void ClipboardService::SetText(std::string_view text) {
    text_ = std::string(text);
    if (systemSet) systemSet(text_);
}

std::string ClipboardService::GetText() const {
    // An empty text from the system is still an answer and is returned; only a missing one falls
    // back to text_.
    if (systemGet)
        if (std::optional<std::string> t = systemGet()) return *t;
    return text_;
}

bool AdvertisingIdService::RequestAdvertisingIdentifierAsync(Callback done) {
    if (!done) return false;
    // The answer is fixed now, so a SetDeviceId later in this frame does not change it.
    AdvertisingIdResult r;
    r.id = id_;
    r.trackingEnabled = !id_.empty() && tracking_;
    if (id_.empty()) r.error = "No advertising identifier on this device";
    services_internal::PostNextFrame(
        [r = std::move(r), done = std::move(done)] { done(r.id, r.trackingEnabled, r.error); });
    return true;
}

void AdvertisingIdService::SetDeviceId(std::string id, bool trackingEnabled) {
    id_ = std::move(id);
    tracking_ = trackingEnabled;
}

void DailyRewardService::SetEnabled(bool on) {
    if (on == enabled_) return;
    enabled_ = on;
    Log::Info(on ? "Daily reward popup on" : "Daily reward popup off");
}

namespace services_internal {

DeviceFacts DesktopFacts() {
    DeviceFacts f;
    f.platform = PlatformKind::Desktop;
    long pages = ::sysconf(_SC_PHYS_PAGES);
    long pageSize = ::sysconf(_SC_PAGE_SIZE);
    // sysconf gives -1 when it cannot tell; the default memory size then stays.
    if (pages > 0 && pageSize > 0) {
        // Widened before multiplying: 4,194,304 pages of 4096 bytes make 16384 MB.
        long long mb = static_cast<long long>(pages) * pageSize / (1024 * 1024);
        f.systemMemoryMB = static_cast<int>(std::min<long long>(mb, INT32_MAX));
    }
    // Until the window reports its size.
    f.screenWidth = 1280;
    f.screenHeight = 720;
    f.dpi = 96;
    f.orientation = ScreenOrientation::LandscapeLeft;
    return f;
}

}  // namespace services_internal
}  // namespace engine
