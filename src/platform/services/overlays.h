#pragma once
// The desktop forms' in-game screens: the ad overlay with its countdown and the alert
// modal. Each is a full-screen tree of toolkit widgets under its own UI root, kept across
// scene loads, on a panel above every scene panel; its background takes every tap, so
// nothing under it reacts while it is up. The logic (timer, choice, completion) lives in
// the components; their buttons reach it through the bindings "AdOverlay.Skip",
// "AdOverlay.Click", "AlertModal.Choose" and "AlertModal.Dismiss".
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/services/ads.h"
#include "platform/ui/widget.h"

namespace engine {

// A plain rectangle of colour.
class OverlayFill : public UIWidget {
    KV_CLASS(OverlayFill)
public:
    void Draw(DrawList& out, const Rect& canvasRect, Color drawColor) const override;
};

// The countdown of a desktop ad, on unscaled time: it ends finished when it runs out and
// skipped when the player skips it. It ends once.
class AdCountdown {
public:
    explicit AdCountdown(double seconds = 5) : left_(seconds) {}
    // The state when this call ended it, else nullopt.
    std::optional<AdShowState> Advance(double seconds);
    std::optional<AdShowState> Skip();
    int SecondsLeft() const;
    bool Ended() const { return ended_; }

private:
    double left_;
    bool ended_ = false;
};

class AdOverlay : public Behaviour {
    KV_CLASS(AdOverlay)
public:
    std::string placementId;
    AdCountdown countdown;
    // Called once when the ad ends; the overlay then removes itself.
    std::function<void(AdShowState)> onEnd;
    // A tap on the ad itself.
    std::function<void()> onClick;
    Ref<UILabel> countdownLabel;

    void OnFrame() override;
    void Skip();
    void Click();

private:
    void End(AdShowState state);
};

class AlertModal : public Behaviour {
    KV_CLASS(AlertModal)
public:
    std::string title;
    std::string message;
    std::vector<std::string> actions;
    // The chosen action's index, or -1 when dismissed (a tap beside the panel). Once.
    std::function<void(int)> onAnswer;

    void Choose(int index);
    void Dismiss();

private:
    void Answer(int index);
    bool answered_ = false;
};

// Panel depths above any scene's.
inline constexpr int kAdOverlayDepth = 30000;
inline constexpr int kAlertModalDepth = 30001;

// Builds the overlay or the modal as a kept full-screen UI tree.
AdOverlay* CreateAdOverlay(std::string placementId, double seconds);
AlertModal* CreateAlertModal(std::string title, std::string message, std::vector<std::string> actions);

// Registers the overlays' button bindings.
void RegisterOverlayBindings();

}  // namespace engine
