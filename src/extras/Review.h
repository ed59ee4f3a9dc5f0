#pragma once
// The rating prompt: once per game, after 360 seconds of play counted from the end of the
// first-run tutorial and only at a calm moment (no dialog, panel, phone, newspaper or
// notebook open), a panel asks for a rating in the app store. While it is open the game
// stands still (time scale 0). The count is kept in "WaitForReview", so it goes on across
// scenes and app starts; the map button saves it before the map loads.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/hot.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {
class UITweener;
}

class Review : public engine::Behaviour {
    KV_CLASS(Review)
public:
    static constexpr float kPromptAt = 360;
    // A calm moment missed at kPromptAt tries again 20 seconds of play later.
    static constexpr float kRetryAt = 340;
    // timersecond from here on: the prompt was shown.
    static constexpr float kShown = 500;

    engine::Ref<engine::Object> ReviewPanel;
    // Seconds of play counted.
    float timersecond = 0;
    // The prompt has been started and not yet finished.
    bool one = false;
    // Set in the scene, not used by this component.
    engine::Ref<engine::UITweener> ratePopup_PT;
    engine::Ref<engine::UITweener> ratePopupDarkBg_PT;
    std::vector<engine::Ref<engine::Object>> powerGO_Test;
    // While any of these is shown the prompt waits.
    engine::Ref<engine::Object> phoneChatPanel;
    engine::Ref<engine::Object> newspaperPanel;
    engine::Ref<engine::Object> notebookPanel;
    std::string androidLink;
    std::string iosLink;  // unused
    std::string rateLink;

    void OnStart() override;
    KV_HOT void OnFixedStep() override;
    void OnAppPause(bool) override { SaveWaitForReviewTime(); }
    void OnAppQuit() override { SaveWaitForReviewTime(); }

    // Starts the routine that opens the prompt.
    void ReviewShow();
    // Writes the count to "WaitForReview".
    void SaveWaitForReviewTime();

    // The panel's buttons.
    void RateButton();
    void Close();
    void SetOffReviewPanel();

    static constexpr std::string_view kWaitForReviewKey = "WaitForReview";
    static constexpr std::string_view kIsRateBtnPressedKey = "IsRateBtnPressed";

    static void Register();

private:
    engine::Routine Show();
    bool SomethingOpen() const;
    bool Rated();
    // "IsRateBtnPressed" present, as the store held it at change serial storeSerial_.
    unsigned long long storeSerial_ = 0;
    bool rated_ = false;
};
