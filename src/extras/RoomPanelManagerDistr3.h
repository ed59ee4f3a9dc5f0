#pragma once
// District 3's decor tab: one button, the music centre, for 5000 cash. The button follows the
// cash when the tab is chosen (the shop window's event) and after the purchase.
#include <vector>

#include "platform/core/object.h"

class ScreenMessageCtrl;
namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

class RoomPanelManagerDistr3 : public engine::Behaviour {
    KV_CLASS(RoomPanelManagerDistr3)
public:
    static void Register();
    static constexpr int kMusicCenterPrice = 5000;

    std::vector<engine::Ref<engine::UIButton>> shopRoomBtnArr;
    std::vector<int> itemsPricesArr;
    engine::Ref<engine::Object> musicCenterGO;
    engine::Ref<ScreenMessageCtrl> scrMsgCtrl;

    void OnStart() override;
    void OnDestroy() override;

    // Refused below the price or when owned.
    void BuyMusicCenter();
    void CheckBuyBtnsState();
    void OnRoomShopPanSelected();

    // The caption of a tab button: its "Background"/"Label".
    static engine::UILabel* Caption(const engine::UIButton* button);
};
