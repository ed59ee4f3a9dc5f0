/*
 * Handles a tap on one of the two reputation tabs by passing itself and its controller to the
 * shared reputation::ShowReputScreen, which works for district 3's button as well. Messages raised
 * there come back through a callback to CreateMessage, which finds the message service by way of
 * the controller and its hub.
 */
#include "trade/ReputSwitchTypeBtn.h"

#include "growroom/InfoClickManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"
#include "shell/ScreenMessageCtrl.h"
#include "trade/ReputationController.h"
#include "trade/ReputationCore.h"

void ReputSwitchTypeBtn::ShowReputScreenView() {
    // The callback keeps a plain this pointer, so it must not be held beyond the button's life.
    reputation::ShowReputScreen(*this, reputationController.Get(),
                                [this](const std::string& text) { CreateMessage(text); });
}

void ReputSwitchTypeBtn::CreateMessage(std::string text) {
    ReputationController* ctrl = reputationController.Get();
    // Each link may be missing, and a null is carried down to the single check below. The text
    // then goes to the log, so a tap without a message service does not crash.
    InfoClickManager* hub = ctrl ? ctrl->infoClickManager.Get() : nullptr;
    ScreenMessageCtrl* messages = hub ? hub->screenMessageCtrl.Get() : nullptr;
    if (!messages) {
        engine::Log::Info("ReputSwitchTypeBtn: no message service for \"" + text + "\"");
        return;
    }
    messages->CreateMessage(text);
}

void ReputSwitchTypeBtn::Register() {
    using C = ReputSwitchTypeBtn;
    using engine::Bindings;
    engine::reflect::EnumNames<RepBtnType>(
        {{RepBtnType::reputPeople, "reputPeople"}, {RepBtnType::reputBusiness, "reputBusiness"}});
    Bindings::Field<&C::repBtnType>("repBtnType");
    Bindings::Field<&C::reputationController>("reputationController");
    Bindings::Field<&C::reputPeopleBtn>("reputPeopleBtn");
    Bindings::Field<&C::reputBusinessBtn>("reputBusinessBtn");
    Bindings::Field<&C::reputPeopleScreenGO>("reputPeopleScreenGO");
    Bindings::Field<&C::reputBusinessScreenGO>("reputBusinessScreenGO");
    Bindings::Field<&C::activeBtnSpritePos>("activeBtnSpritePos");
    Bindings::Field<&C::inactiveBtnSpritePos>("inactiveBtnSpritePos");
    Bindings::Field<&C::activeBtnSpriteSize>("activeBtnSpriteSize");
    Bindings::Field<&C::inactiveBtnSpriteSize>("inactiveBtnSpriteSize");
    Bindings::Method<&C::ShowReputScreenView>("ShowReputScreenView");
    Bindings::Method<&C::CreateMessage>("CreateMessage");
}
