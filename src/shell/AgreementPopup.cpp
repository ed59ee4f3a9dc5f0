/*
 * Shows the consent layout that fits the screen and holds game time at 0 until the player answers.
 * Agreeing restarts time, stores the answer and destroys the popup, while refusing quits the app.
 */
#include "shell/AgreementPopup.h"

#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/tools.h"
#include "platform/ui/ui.h"
#include "shell/QeltGDPR.h"

// Upside-down portrait counts as portrait; any other value the device reports selects the
// landscape layout.
bool IsPortraitScreen() {
    const auto o = engine::Services::Device().Orientation();
    return o == engine::ScreenOrientation::Portrait || o == engine::ScreenOrientation::PortraitUpsideDown;
}

namespace {
void ShowOnly(engine::Object* shown, engine::Object* hidden) {
    if (hidden) engine::UiHide(hidden);
    if (shown) engine::UiShow(shown);
}
}  // namespace

void AgreementPopup::OnEnable() {
    if (IsPortraitScreen())
        ShowOnly(agreementPopupPortrait.Get(), agreementPopupLandscape.Get());
    else
        ShowOnly(agreementPopupLandscape.Get(), agreementPopupPortrait.Get());
    engine::Time::SetTimeScale(0);
}

void AgreementPopup::Agree() {
    engine::Time::SetTimeScale(1);
    engine::Prefs::SetInt("PolicyAgreement", 1);
    // The popup is the template copy this child belongs to (not the consent object).
    engine::Object* popup = gameObject();
    // Destroying only this child would leave its empty template copy behind, so the parent goes
    // instead. A parent with QeltGDPR is the consent object itself and must stay, so then only
    // this object is destroyed.
    if (engine::Object* copy = popup->parent(); copy && !copy->GetComponent<QeltGDPR>()) popup = copy;
    engine::World::Destroy(popup);
}

void AgreementPopup::Disagree() {
    engine::Services::Device().Quit();
}

void AgreementPopup::Register() {
    using engine::Bindings;
    Bindings::Field<&AgreementPopup::agreementPopupPortrait>("agreementPopupPortrait");
    Bindings::Field<&AgreementPopup::agreementPopupLandscape>("agreementPopupLandscape");
    Bindings::Method<&AgreementPopup::Agree>("Agree");
    Bindings::Method<&AgreementPopup::Disagree>("Disagree");
}
