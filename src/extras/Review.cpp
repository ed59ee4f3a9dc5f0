/*
 * Counts play seconds on the fixed step and, at 360 with nothing else open, starts a routine that
 * opens the rating panel and stops the game. The count is loaded from the store at start and
 * written back on pause, on quit and when the panel opens. Opening the panel also stores the flag
 * that Rated reads, so the counting then ends for good, whichever button is tapped.
 */
#include "extras/Review.h"

#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/save/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/tools.h"
#include "platform/ui/tween.h"
#include "shell/Globals.h"

using engine::Prefs;

namespace {

// An unset or destroyed panel counts as not shown.
bool IsShown(const engine::Ref<engine::Object>& ref) {
    const engine::Object* o = ref.Get();
    return o && !o->IsDestroying() && o->activeInHierarchy();
}

void SetPanel(const engine::Ref<engine::Object>& ref, bool show) {
    if (engine::Object* o = ref.Get(); o && !o->IsDestroying()) engine::UITools::SetActive(o, show);
}

// Read every fixed step.
const engine::PrefKey kRated{std::string(Review::kIsRateBtnPressedKey)};
const engine::PrefKey& RatedKey() {
    return kRated;
}

}  // namespace

void Review::OnStart() {
    timersecond = Prefs::GetFloat(kWaitForReviewKey, 0);
    // Replaces whatever link was bound to rateLink; RateButton opens this one.
    rateLink = androidLink;
}

// The key's presence is asked again only when the store changed.
bool Review::Rated() {
    if (const unsigned long long serial = Prefs::ChangeSerial(); serial != storeSerial_) {
        storeSerial_ = serial;
        rated_ = Prefs::HasKey(RatedKey());
    }
    return rated_;
}

bool Review::SomethingOpen() const {
    return Globals::whaitForTalk || Globals::isTutorial || Globals::PlaxOpened || IsShown(phoneChatPanel) ||
           IsShown(newspaperPanel) || IsShown(notebookPanel);
}

void Review::OnFixedStep() {
    if (Globals::TutorialStage != 100 || Rated()) {
        Rest();  // the stage or the store changing wakes it
        return;
    }
    // A stored 500 without the flag starts again from 0; otherwise it would pass the 360 test on
    // the first step.
    if (timersecond >= kShown) timersecond = 0;
    timersecond += engine::Time::fixedDeltaTime();
    // With the notebook open at 360 the count drops to 340, so the next try comes 20 seconds
    // later.
    if (timersecond >= kPromptAt && SomethingOpen()) {
        timersecond = kRetryAt;
        return;
    }
    // Show waits before it finishes, and steps go on meanwhile; `one` keeps them from starting a
    // second routine.
    if (timersecond >= kPromptAt && !one) {
        timersecond = kPromptAt;
        one = true;
        ReviewShow();
    }
}

void Review::ReviewShow() {
    StartRoutine(Show());
}

engine::Routine Review::Show() {
    co_await engine::WaitSeconds(0.2);
    SetPanel(ReviewPanel, true);
    co_await engine::WaitSeconds(0.01);
    SetPanel(ReviewPanel, false);
    co_await engine::WaitSeconds(0.01);
    SetPanel(ReviewPanel, true);
    Globals::PlaxOpened = true;
    // Must precede the save below, which writes this value to the store.
    timersecond = kShown;
    one = false;
    SaveWaitForReviewTime();
    engine::Time::SetTimeScale(0);
    Globals::FreezeCam = 1;
    // Written on opening, not in RateButton: a player who only closes the panel is not asked again
    // either.
    Prefs::SetInt(RatedKey(), 1);
}

void Review::SaveWaitForReviewTime() {
    Prefs::SetFloat(kWaitForReviewKey, timersecond);
}

// Restores only the time scale; FreezeCam and PlaxOpened stay set until Close clears them.
void Review::RateButton() {
    engine::Time::SetTimeScale(1);
    engine::Services::Links().Open(rateLink);
}

// Undoes the three global changes made by Show but leaves the panel itself to SetOffReviewPanel.
void Review::Close() {
    Globals::FreezeCam = 0;
    Globals::PlaxOpened = false;
    engine::Time::SetTimeScale(1);
}

void Review::SetOffReviewPanel() {
    SetPanel(ReviewPanel, false);
}

void Review::Register() {
    using engine::Bindings;
    Bindings::Field<&Review::ReviewPanel>("ReviewPanel");
    Bindings::Field<&Review::timersecond>("timersecond");
    Bindings::Field<&Review::one>("one");
    Bindings::Field<&Review::ratePopup_PT>("ratePopup_PT");
    Bindings::Field<&Review::ratePopupDarkBg_PT>("ratePopupDarkBg_PT");
    Bindings::Field<&Review::powerGO_Test>("powerGO_Test");
    Bindings::Field<&Review::phoneChatPanel>("phoneChatPanel");
    Bindings::Field<&Review::newspaperPanel>("newspaperPanel");
    Bindings::Field<&Review::notebookPanel>("notebookPanel");
    Bindings::Field<&Review::androidLink>("androidLink");
    Bindings::Field<&Review::iosLink>("iosLink");
    Bindings::Field<&Review::rateLink>("rateLink");
    Bindings::Method<&Review::ReviewShow>("ReviewShow");
    Bindings::Method<&Review::SaveWaitForReviewTime>("SaveWaitForReviewTime");
    Bindings::Method<&Review::RateButton>("RateButton");
    Bindings::Method<&Review::Close>("Close");
    Bindings::Method<&Review::SetOffReviewPanel>("SetOffReviewPanel");
}
