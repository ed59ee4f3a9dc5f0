#pragma once
// A tab button of district 3's reputation screen: people or business. Its tap
// switches the tabs' buttons and screens and fills the tab shown.
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class UIButton;
}
class ReputationCtrlD3;

class ReputSwitchTypeBtnD3 : public engine::Behaviour {
    KV_CLASS(ReputSwitchTypeBtnD3)
public:
    enum class RepBtnType { reputPeople = 0, reputBusiness = 1 };

    RepBtnType repBtnType = RepBtnType::reputPeople;
    engine::Ref<ReputationCtrlD3> reputCtrl;
    engine::Ref<engine::UIButton> reputPeopleBtn;
    engine::Ref<engine::UIButton> reputBusinessBtn;
    engine::Ref<engine::Object> reputPeopleScreenGO;
    engine::Ref<engine::Object> reputBusinessScreenGO;
    engine::Vec2 activeBtnSpritePos{0, 0};
    engine::Vec2 inactiveBtnSpritePos{3.8f, -6.9f};
    engine::Vec2 activeBtnSpriteSize{146, 146};
    engine::Vec2 inactiveBtnSpriteSize{124, 123};

    // Its "Level 3 required" goes through the controller's own message service.
    void ShowReputScreenView();

    static void Register();
};
