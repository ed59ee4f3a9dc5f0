#pragma once
// Native alert popups: a title, a message, titled actions and a dismissal callback.
// One alert is open at a time; a second one waits until the first has closed.
// Choosing an action runs its callback; closing without an action runs onDismiss.
//   desktop form: an in-game modal (AlertModal, overlays.h).
//   test form:    answered on the next frame by the script's `device alert ANSWER`
//                 (an action's title, "dismiss", or "none" to leave it open; "none" by
//                 default); a later `device alert` answers the one still open.
//
// Both forms also put up, on their own, a notice when the preference store cannot be
// opened or written (Prefs::Trouble): titled kSaveNoticeTitle, the reason in plain words,
// one "OK" action; once for each such trouble.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view kSaveNoticeTitle = "Your game is not being saved";

struct AlertAction {
    std::string title;
    std::function<void()> onChosen;
};

struct AlertRequest {
    std::string title;
    std::string message;
    std::vector<AlertAction> actions;
    std::function<void()> onDismiss;
};

class AlertService {
public:
    virtual ~AlertService() = default;

    // Callbacks that touch a component should be wrapped with BindTo (listener.h).
    virtual void Show(AlertRequest alert) = 0;
    virtual bool IsShowing() const = 0;
    // The open alert (nullptr when none).
    virtual const AlertRequest* Current() const = 0;
    // Answers the open alert as the player would; false when none is open or no action
    // has that index.
    virtual bool Choose(int actionIndex) = 0;
    virtual bool Dismiss() = 0;
    // Every alert shown since the run began, oldest first ("title: message").
    virtual const std::vector<std::string>& Shown() const = 0;

    virtual void ResetRun() = 0;
};

}  // namespace engine
