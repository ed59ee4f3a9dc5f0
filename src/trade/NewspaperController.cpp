/*
 * Opens the newspaper on a tap and marks the room as busy while it is open. OnPress checks whether
 * the tap may count, ShowNewspaperScreen brings the panels in, and flags in Globals then tell
 * other code, such as the phone's tap, that a panel is up. ClosePanel resets those flags, so the
 * two sides have to be changed together.
 */
#include "trade/NewspaperController.h"

#include "growroom/InfoClickManager.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/TextsHolder.h"
#include "trade/DeskWidgets.h"
#include "trade/ReputationController.h"
#include "trade/TradeKeys.h"

namespace {
constexpr int kNewspaperLevel = 3;

// An active object under an inactive parent counts as not shown, as does an empty reference.
bool Shown(const engine::Ref<engine::Object>& ref) {
    engine::Object* o = ref.Get();
    return o && o->activeInHierarchy();
}

using trade::desk::ShowAndPlay;
}  // namespace

std::vector<std::string> NewspaperController::HeaderTexts() {
    return {kCompanyNames.begin(), kCompanyNames.end()};
}

// Written on each start, so a stage saved earlier does not carry over.
void NewspaperController::OnStart() {
    engine::Prefs::SetInt(trade::key::kNewspaperTutorStage, -1);
}

void NewspaperController::OnPress(bool pressed) {
    if (pressed) return;
    // In the tutorial an open panel does not block the tap, but a talk or the TV controls still
    // do.
    if (Globals::PlaxOpened && !Globals::isTutorial) return;
    if (Globals::whaitForTalk || Shown(tvControlsPanel)) return;
    // A missing level reads as 0. Levels 0 to 2 get the message and 3 opens the newspaper.
    if (engine::Prefs::GetInt(trade::key::kLevel, 0) < kNewspaperLevel) {
        InfoClickManager* hub = infoClickManager.Get();
        ScreenMessageCtrl* messages = hub ? hub->screenMessageCtrl.Get() : nullptr;
        if (messages) messages->CreateMessage(TextsHolder::forNewspapLvl3ReqText);
        return;
    }
    ShowNewspaperScreen();
    Globals::PlaxOpened = true;
    Globals::whaitForTalk = true;
    Globals::FreezeCam = 1;
    Globals::pauseNewspaperAnimation = true;
}

void NewspaperController::ShowNewspaperScreen() {
    ShowAndPlay<engine::TweenScale>(NewspaperPanel.Get());
    ShowAndPlay<engine::TweenAlpha>(newspaperDarkPanel.Get());
    ShowAndPlay<engine::TweenAlpha>(botPhoneIconPanel.Get());
    // RecordUIOn is reset together with the options, so the flag does not outlive them.
    if (engine::Object* options = recordOptionsGO.Get(); options && options->activeInHierarchy()) {
        engine::UiHide(options);
        Globals::RecordUIOn = 0;
    }
}

// Undoes the four flags OnPress set; it hides no panel itself.
void NewspaperController::ClosePanel() {
    Globals::pauseNewspaperAnimation = false;
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
}

void NewspaperController::Register() {
    using C = NewspaperController;
    using engine::Bindings;
    Bindings::Field<&C::infoClickManager>("infoClickManager");
    Bindings::Field<&C::NewspaperPanel>("NewspaperPanel");
    Bindings::Field<&C::newspaperDarkPanel>("newspaperDarkPanel");
    Bindings::Field<&C::botPhoneIconPanel>("botPhoneIconPanel");
    Bindings::Field<&C::tvControlsPanel>("tvControlsPanel");
    Bindings::Field<&C::recordOptionsGO>("recordOptionsGO");
    Bindings::Field<&C::headerTextLblArr>("headerTextLblArr");
    Bindings::Field<&C::headerTextList>("headerTextList");
    Bindings::Method<&C::ShowNewspaperScreen>("ShowNewspaperScreen");
    Bindings::Method<&C::ClosePanel>("ClosePanel");
}
