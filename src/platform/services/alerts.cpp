#include "platform/services/alerts.h"

#include <deque>
#include <memory>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/services/overlays.h"
#include "platform/services/service_internal.h"

namespace engine::services_internal {
namespace {

// A queue of alerts, the first one open. Both forms share it; they differ in how the
// open alert is presented and answered. Each frame it also puts up the notice of a
// preference store that cannot be opened or written, once for each such trouble.
class AlertsCore : public AlertService, public Ticking {
public:
    void Tick() override { NoteTrouble(); }

    void Show(AlertRequest alert) override {
        shown_.push_back(alert.title + ": " + alert.message);
        queue_.push_back(std::move(alert));
        if (!opened_) OpenFront();
    }

    bool IsShowing() const override { return opened_; }
    const AlertRequest* Current() const override { return opened_ ? &queue_.front() : nullptr; }

    bool Choose(int actionIndex) override {
        if (!opened_ || actionIndex < 0 || actionIndex >= static_cast<int>(queue_.front().actions.size()))
            return false;
        Close(actionIndex);
        return true;
    }

    bool Dismiss() override {
        if (!opened_) return false;
        Close(-1);
        return true;
    }

    const std::vector<std::string>& Shown() const override { return shown_; }

    void ResetRun() override {
        noticedSerial_ = 0;
        queue_.clear();
        shown_.clear();
        opened_ = false;
        Closed();
    }

protected:
    virtual void Present(const AlertRequest& alert) = 0;
    virtual void Closed() {}

    // The frame's look at the store: the serial moves only when a trouble begins or ends.
    void NoteTrouble() {
        if (Prefs::TroubleSerial() != noticedSerial_) NoticeTrouble();
    }

private:
    [[gnu::noinline]] void NoticeTrouble() {
        noticedSerial_ = Prefs::TroubleSerial();
        if (Prefs::Trouble().empty()) return;  // over before it could be shown
        AlertRequest notice;
        notice.title = std::string(kSaveNoticeTitle);
        notice.message = Prefs::Trouble();
        notice.actions.push_back({"OK", nullptr});
        Show(std::move(notice));
    }

    void OpenFront() {
        if (queue_.empty()) return;
        opened_ = true;
        Present(queue_.front());
    }

    void Close(int actionIndex) {
        AlertRequest alert = std::move(queue_.front());
        queue_.pop_front();
        opened_ = false;
        Closed();
        // The callback may show the next alert itself; it opens at once if none waits.
        if (actionIndex >= 0) {
            auto& fn = alert.actions[static_cast<std::size_t>(actionIndex)].onChosen;
            if (fn) fn();
        } else if (alert.onDismiss) {
            alert.onDismiss();
        }
        if (!opened_) OpenFront();
    }

    std::deque<AlertRequest> queue_;
    std::vector<std::string> shown_;
    bool opened_ = false;
    int noticedSerial_ = 0;
};

class DesktopAlerts final : public AlertsCore {
protected:
    void Present(const AlertRequest& alert) override {
        std::vector<std::string> titles;
        for (const auto& a : alert.actions) titles.push_back(a.title);
        AlertModal* modal = CreateAlertModal(alert.title, alert.message, std::move(titles));
        modal->onAnswer = [this, token = std::weak_ptr<int>(token_)](int index) {
            if (token.expired()) return;
            modal_.Reset();  // answered by the modal: it removes itself
            if (index >= 0)
                Choose(index);
            else
                Dismiss();
        };
        modal_ = modal;
    }

    // Answered through the service: the modal goes too.
    void Closed() override {
        if (AlertModal* modal = modal_.Get()) {
            modal->onAnswer = nullptr;
            if (!modal->gameObject()->IsDestroying()) World::Destroy(modal->gameObject());
        }
        modal_.Reset();
    }

private:
    Ref<AlertModal> modal_;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
};

class TestAlerts final : public AlertsCore {
public:
    explicit TestAlerts(const TestDevice& device) : device_(device) {}

    // The script's answer reaches an alert on the frame after it opened.
    void Tick() override {
        NoteTrouble();
        if (IsShowing()) Answer();
    }

    void ResetRun() override { AlertsCore::ResetRun(); }

protected:
    void Present(const AlertRequest&) override {
        openedFrame_ = Time::frameCount();
        unmatchedLogged_ = false;
    }

private:
    [[gnu::noinline]] void Answer() {
        const AlertRequest* open = Current();
        if (!open || Time::frameCount() <= openedFrame_ || device_.alertAnswer == "none") return;
        if (device_.alertAnswer == "dismiss") {
            Dismiss();
            return;
        }
        for (std::size_t i = 0; i < open->actions.size(); ++i) {
            if (open->actions[i].title == device_.alertAnswer) {
                Choose(static_cast<int>(i));
                return;
            }
        }
        if (!unmatchedLogged_) {
            Log::Error("Test alert \"" + open->title + "\" has no action \"" + device_.alertAnswer +
                       "\"; it stays open");
            unmatchedLogged_ = true;
        }
    }

    const TestDevice& device_;
    long long openedFrame_ = 0;
    bool unmatchedLogged_ = false;
};

}  // namespace

std::unique_ptr<AlertService> MakeDesktopAlerts() {
    return std::make_unique<DesktopAlerts>();
}
std::unique_ptr<AlertService> MakeTestAlerts(const TestDevice& device) {
    return std::make_unique<TestAlerts>(device);
}

}  // namespace engine::services_internal
