#include "shell/UITextManager.h"

#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/TopBarCounters.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialManager.h"

using engine::Prefs;

engine::Color UITextManager::PoliceColor(int interest) {
    if (interest <= 7) return {61 / 255.0f, 178 / 255.0f, 39 / 255.0f, 1};
    if (interest <= 14) return {1, 235 / 255.0f, 4 / 255.0f, 1};
    return {1, 0, 0, 1};
}

void UITextManager::OnStart() {
    if (engine::Object* fill = FillAreaPolice.Get())
        fillAreaPoliceSprite = fill->GetComponent<engine::UISprite>();
}

// Everything the step reads is watched: the store, the labels' texts, the bars showing and
// the globals it checks. So once the bars show what the store holds and no tutorial step is
// waiting on it, it rests until one of them changes.
void UITextManager::OnFixedStep() {
    if (engine::Time::timeScale() == 0) return;
    topbar::ShowLevelSafeCash(Level.Get(), Safe.Get(), SafeLevel.Get(), CashMoney.Get());

    engine::Object* police = Police.Get();
    if (!police || !police->activeInHierarchy()) {
        Rest();
        return;
    }
    // Read every step: each is read again only after the store changed.
    static topbar::StoredInt tutorCopComplete("TutorCopComplete"), copsInterestKey("CopsInterest"),
        policeTutorialShown("PoliceTutorialShown");
    bool idle = true;
    if (!tutorCopComplete.Has()) {
        idle = false;  // the tutorial's police step runs every step until it is done
        if (TutorialController* tutor = tutorialController.Get()) tutor->TutorCopStep();
    }

    copsInterest = copsInterestKey.Get();
    engine::UISprite* fill = fillAreaPoliceSprite.Get();
    if (fill) {
        fill->SetFillAmount(static_cast<float>(copsInterest) / 20.0f);
        fill->color = PoliceColor(copsInterest);
    }
    // While the tip is due it is raised again at every change (both are watched).
    if (copsInterest <= 7 && policeTutorialShown.Get() == 0) {
        Globals::brokenPotAndPoliceStage = 14;
        TutorialManager::guideStageChange = true;
    }
    if (idle) Rest();
}

void UITextManager::Register() {
    using engine::Bindings;
    Bindings::Field<&UITextManager::Police>("Police");
    Bindings::Field<&UITextManager::Safe>("Safe");
    Bindings::Field<&UITextManager::FillAreaPolice>("FillAreaPolice");
    Bindings::Field<&UITextManager::Item>("Item");
    Bindings::Field<&UITextManager::fillAreaPoliceSprite>("fillAreaPoliceSprite");
    Bindings::Field<&UITextManager::CashMoney>("CashMoney");
    Bindings::Field<&UITextManager::Level>("Level");
    Bindings::Field<&UITextManager::SafeLevel>("SafeLevel");
    Bindings::Field<&UITextManager::tutorialController>("tutorialController");
    Bindings::Field<&UITextManager::copsInterest>("copsInterest");
    Bindings::Method<&UITextManager::setItem>("setItem");
}
