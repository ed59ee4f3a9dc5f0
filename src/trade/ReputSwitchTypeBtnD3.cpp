/*
 * Handles a tap on a reputation tab in district 3 with the same shared reputation::ShowReputScreen
 * as ReputSwitchTypeBtn, but with a ReputationCtrlD3. The callback for messages uses that
 * controller's screenMessageCtrl directly, without going through a hub.
 */
#include "trade/ReputSwitchTypeBtnD3.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"
#include "shell/ScreenMessageCtrl.h"
#include "trade/ReputationCore.h"
#include "trade/ReputationCtrlD3.h"

void ReputSwitchTypeBtnD3::ShowReputScreenView() {
    ReputationCtrlD3* ctrl = reputCtrl.Get();
    // Holds the controller pointer by value and not the button. The pointer may be null, so it is
    // tested when a message is sent, and a text that cannot be shown goes to the log.
    reputation::ShowReputScreen(*this, ctrl, [ctrl](const std::string& text) {
        ScreenMessageCtrl* messages = ctrl ? ctrl->screenMessageCtrl.Get() : nullptr;
        if (messages)
            messages->CreateMessage(text);
        else
            engine::Log::Info("ReputSwitchTypeBtnD3: no message service for \"" + text + "\"");
    });
}

void ReputSwitchTypeBtnD3::Register() {
    using C = ReputSwitchTypeBtnD3;
    using engine::Bindings;
    engine::reflect::EnumNames<RepBtnType>(
        {{RepBtnType::reputPeople, "reputPeople"}, {RepBtnType::reputBusiness, "reputBusiness"}});
    Bindings::Field<&C::repBtnType>("repBtnType");
    Bindings::Field<&C::reputCtrl>("reputCtrl");
    Bindings::Field<&C::reputPeopleBtn>("reputPeopleBtn");
    Bindings::Field<&C::reputBusinessBtn>("reputBusinessBtn");
    Bindings::Field<&C::reputPeopleScreenGO>("reputPeopleScreenGO");
    Bindings::Field<&C::reputBusinessScreenGO>("reputBusinessScreenGO");
    Bindings::Field<&C::activeBtnSpritePos>("activeBtnSpritePos");
    Bindings::Field<&C::inactiveBtnSpritePos>("inactiveBtnSpritePos");
    Bindings::Field<&C::activeBtnSpriteSize>("activeBtnSpriteSize");
    Bindings::Field<&C::inactiveBtnSpriteSize>("inactiveBtnSpriteSize");
    Bindings::Method<&C::ShowReputScreenView>("ShowReputScreenView");
}
