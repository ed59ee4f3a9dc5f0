#pragma once
// Facts of the device and the app, the clipboard, the advertising identifier and the
// daily reward popup.
//   desktop form: the facts of this machine and window (the window backend sets the
//                 screen), an in-process clipboard that the window backend may connect
//                 to the system one, no advertising identifier.
//   test form:    the facts the script sets with `device KEY VALUE`.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class PlatformKind { Android, Ios, Desktop };
enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, PortraitUpsideDown };

// "android", "ios", "desktop".
const char* ToString(PlatformKind kind);
std::optional<PlatformKind> ParsePlatformKind(std::string_view name);
// "portrait", "landscape-left", "landscape-right", "portrait-upside-down".
const char* ToString(ScreenOrientation orientation);
std::optional<ScreenOrientation> ParseOrientation(std::string_view name);

struct DeviceFacts {
    PlatformKind platform = PlatformKind::Android;
    int systemMemoryMB = 3072;
    int screenWidth = 1920;
    int screenHeight = 1080;
    float dpi = 320;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
};

class DeviceService {
public:
    static constexpr int kMinQualityLevel = 0;
    static constexpr int kMaxQualityLevel = 4;
    static constexpr int kDefaultQualityLevel = 2;

    const std::string& AppVersion() const { return appVersion_; }
    PlatformKind Platform() const { return facts_.platform; }
    int SystemMemoryMB() const { return facts_.systemMemoryMB; }
    int ScreenWidth() const { return facts_.screenWidth; }
    int ScreenHeight() const { return facts_.screenHeight; }
    float Dpi() const { return facts_.dpi; }
    ScreenOrientation Orientation() const { return facts_.orientation; }
    const char* LineBreak() const { return "\n"; }

    // 0 (fastest) to 4 (best); other values are clamped.
    int QualityLevel() const { return quality_; }
    void SetQualityLevel(int level);

    // The game asks the app to end. The app's hook (when set) runs once per run.
    void Quit();
    bool QuitRequested() const { return quitRequested_; }
    std::function<void()> onQuit;

    const DeviceFacts& Facts() const { return facts_; }
    void SetFacts(const DeviceFacts& facts) { facts_ = facts; }
    // Makes the canvas the scenes lay out for follow the orientation: 1920x1080 landscape,
    // 1080x1920 portrait (CanvasWidth, CanvasHeight), the world camera's aspect with it.
    // The window backend's screen does so; a script's `device orientation` too.
    void ApplyCanvas() const;
    // The window backend reports its size; the orientation follows it.
    void SetScreen(int width, int height, float dpi);
    void SetAppVersion(std::string version) { appVersion_ = std::move(version); }

    // Back to program start (the facts stay those of the device).
    void ResetRun();

private:
    DeviceFacts facts_;
    std::string appVersion_ = "0.0.0";
    int quality_ = kDefaultQualityLevel;
    bool quitRequested_ = false;
};

class ClipboardService {
public:
    void SetText(std::string_view text);
    // The system clipboard's text when the hook gives one, else the last text set here.
    std::string GetText() const;

    // The window backend connects the system clipboard here.
    std::function<void(const std::string&)> systemSet;
    std::function<std::optional<std::string>()> systemGet;

    void ResetRun() { text_.clear(); }

private:
    std::string text_;
};

struct AdvertisingIdResult {
    std::string id;  // empty when the device has none
    bool trackingEnabled = false;
    std::string error;  // empty on success
};

// The identifier is handed only to the callback: it is never logged.
class AdvertisingIdService {
public:
    using Callback =
        std::function<void(const std::string& id, bool trackingEnabled, const std::string& error)>;
    // The answer arrives on the next frame. Returns false when no request could be made
    // (no callback).
    bool RequestAdvertisingIdentifierAsync(Callback done);

    // What the device answers; an empty id answers with an error text.
    void SetDeviceId(std::string id, bool trackingEnabled = true);
    void ResetRun() {}

private:
    std::string id_;
    bool tracking_ = false;
};

// The daily reward popup of the platform; the game only switches it on and off.
class DailyRewardService {
public:
    void SetEnabled(bool on);
    bool Enabled() const { return enabled_; }
    void ResetRun() { enabled_ = false; }

private:
    bool enabled_ = false;
};

}  // namespace engine
