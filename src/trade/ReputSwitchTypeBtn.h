#pragma once
// A tab button of the grow districts' reputation screen: people or business. Its tap
// switches the tabs' buttons and screens and fills the tab shown.
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class UIButton;
}
class ReputationController;

class ReputSwitchTypeBtn : public engine::Behaviour {
    KV_CLASS(ReputSwitchTypeBtn)
public:
    enum class RepBtnType { reputPeople = 0, reputBusiness = 1 };

    RepBtnType repBtnType = RepBtnType::reputPeople;
    engine::Ref<ReputationController> reputationController;
    engine::Ref<engine::UIButton> reputPeopleBtn;
    engine::Ref<engine::UIButton> reputBusinessBtn;
    engine::Ref<engine::Object> reputPeopleScreenGO;
    engine::Ref<engine::Object> reputBusinessScreenGO;
    engine::Vec2 activeBtnSpritePos{0, 0};
    engine::Vec2 inactiveBtnSpritePos{3.8f, -6.9f};
    engine::Vec2 activeBtnSpriteSize{146, 146};
    engine::Vec2 inactiveBtnSpriteSize{124, 123};

    void ShowReputScreenView();
    // A plain floating message through the room hub's message service.
    void CreateMessage(std::string text);

    static void Register();
};
