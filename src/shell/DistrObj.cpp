/*
 * A district card switches between two states: shown, with the tweeners stopped at their start
 * values and the button and labels visible, and hidden, with the tweeners running and those
 * elements gone. The small helpers at the top skip null objects, so a card with unset references
 * still works. Showing the card does not update its button; RefreshUnlockBtn does that separately
 * from the cash and level it is given.
 */
#include "shell/DistrObj.h"

#include "platform/core/bindings.h"
#include "platform/ui/ui.h"

namespace {
void Show(engine::Object* o) {
    if (o) engine::UiShow(o);
}
void Hide(engine::Object* o) {
    if (o) engine::UiHide(o);
}
// Passes null through, so the result can go straight to Show or Hide.
engine::Object* ObjectOf(engine::Behaviour* b) {
    return b ? b->gameObject() : nullptr;
}
}  // namespace

void DistrObj::ActivateDistrObjTweeners() {
    for (engine::UITweener* t :
         {static_cast<engine::UITweener*>(myTP.Get()), static_cast<engine::UITweener*>(myTS.Get())})
        if (t) {
            // Playback restarts from the beginning instead of going on from where the tweener was
            // stopped.
            t->Play(true);
            t->ResetToBeginning();
        }
}

void DistrObj::DeactivateDistrObjTweeners() {
    if (auto* tp = myTP.Get()) tp->Stop();
    if (auto* ts = myTS.Get()) ts->Stop();
}

void DistrObj::ShowDistrObjParmElmnts() {
    // Stopping comes first, since a running tweener could overwrite the start values set below.
    DeactivateDistrObjTweeners();
    // Back to where the idle animation starts, so the card stands still and upright.
    if (auto* tp = myTP.Get()) tp->SetValue(tp->from);
    if (auto* ts = myTS.Get()) ts->SetValue(ts->from);
    Show(ObjectOf(myUnlockDistrictBtn.Get()));
    ShowNeedLvlLabel();
    Show(distrNameLblGO.Get());
}

void DistrObj::HideDistrObjParmElmnts() {
    ActivateDistrObjTweeners();
    Hide(ObjectOf(myUnlockDistrictBtn.Get()));
    HideNeedLvlLabel();
    Hide(distrNameLblGO.Get());
}

void DistrObj::ShowNeedLvlLabel() {
    Show(needLvlLabelGO.Get());
}
void DistrObj::HideNeedLvlLabel() {
    Hide(needLvlLabelGO.Get());
}

void DistrObj::RefreshUnlockBtn(int cash, int level) {
    engine::UIButton* button = myUnlockDistrictBtn.Get();
    engine::TextWidget* label = myUnlockLbltBtn.Get();
    // The level is tested before the cash. With the default level 10 and price 10000, level 9 with
    // 50000 cash reads "Locked", while level 10 with 9999 reads "Buy 10000$" but stays disabled
    // until the cash reaches 10000.
    if (level < unlockCurDistrGameLvl) {
        if (button) button->isEnabled = false;
        if (label) label->text = "Locked";
        return;
    }
    if (label) label->text = "Buy " + std::to_string(unlocCurDistrPrice) + "$";
    if (button) button->isEnabled = cash >= unlocCurDistrPrice;
}

void DistrObj::Register() {
    using engine::Bindings;
    Bindings::Field<&DistrObj::myTP>("myTP");
    Bindings::Field<&DistrObj::myTS>("myTS");
    Bindings::Field<&DistrObj::myUnlockDistrictBtn>("myUnlockDistrictBtn");
    Bindings::Field<&DistrObj::myUnlockLbltBtn>("myUnlockLbltBtn");
    Bindings::Field<&DistrObj::unlocCurDistrPrice>("unlocCurDistrPrice");
    Bindings::Field<&DistrObj::unlockCurDistrGameLvl>("unlockCurDistrGameLvl");
    Bindings::Field<&DistrObj::needLvlLabelGO>("needLvlLabelGO");
    Bindings::Field<&DistrObj::distrNameLblGO>("distrNameLblGO");
    Bindings::Method<&DistrObj::ShowDistrObjParmElmnts>("ShowDistrObjParmElmnts");
    Bindings::Method<&DistrObj::HideDistrObjParmElmnts>("HideDistrObjParmElmnts");
    Bindings::Method<&DistrObj::ActivateDistrObjTweeners>("ActivateDistrObjTweeners");
    Bindings::Method<&DistrObj::DeactivateDistrObjTweeners>("DeactivateDistrObjTweeners");
    Bindings::Method<&DistrObj::ShowNeedLvlLabel>("ShowNeedLvlLabel");
    Bindings::Method<&DistrObj::HideNeedLvlLabel>("HideNeedLvlLabel");
}
