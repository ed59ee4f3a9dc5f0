#pragma once
// The privacy agreement popup (child 0 of the consent template). While it is shown the
// time scale is 0, so the game (and the loader's percentage) waits for the answer.
#include "platform/core/handle.h"
#include "platform/core/object.h"

class AgreementPopup : public engine::Behaviour {
    KV_CLASS(AgreementPopup)
    static void Register();

public:
    engine::Ref<engine::Object> agreementPopupPortrait;
    engine::Ref<engine::Object> agreementPopupLandscape;

    // Shows the layout of the screen's orientation and stops game time.
    void OnEnable() override;

    // Accepts: game time runs again, "PolicyAgreement" = 1, the popup goes.
    void Agree();
    // Refuses: the app quits; nothing is written, so the next start asks again.
    void Disagree();
};

// The layouts of both consent popups follow this rule.
bool IsPortraitScreen();
