#pragma once
// The shop's water tab: packs of 10, 50 and 100 bottles and the unlimited supply. The
// bottles are kept game-wide ("Bottles", "UnlimitedBottles"), not per district.
#include <vector>

#include "platform/core/object.h"

class ScreenMessageCtrl;
namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

class WaterPanelManager : public engine::Behaviour {
    KV_CLASS(WaterPanelManager)
public:
    engine::Ref<engine::UIButton> BottlesButton10;
    engine::Ref<engine::UIButton> BottlesButton50;
    engine::Ref<engine::UIButton> BottlesButton100;
    engine::Ref<engine::UILabel> BottlesText10;
    engine::Ref<engine::UILabel> BottlesText50;
    engine::Ref<engine::UILabel> BottlesText100;
    engine::Ref<engine::UILabel> _10BottlesShopLbl;
    engine::Ref<engine::UILabel> _50BottlesShopLbl;
    engine::Ref<engine::UILabel> _100BottlesShopLbl;
    engine::Ref<engine::UILabel> unlimBottlesShopLbl;
    // The unlimited row's buy buttons and the labels on them.
    std::vector<engine::Ref<engine::UIButton>> unlimBottlesBtnsArr;
    std::vector<engine::Ref<engine::UILabel>> unlimBottlesBtnsLblArr;

    int BottlePricefor10 = 80;
    int BottlePricefor50 = 300;
    int BottlePricefor100 = 500;
    int BottlePriceforUnlimited = 10000;

    engine::Ref<engine::Object> Shop;
    engine::Ref<engine::Object> potPanelsGO;
    engine::Ref<ScreenMessageCtrl> screenMessageCtrl;
    bool isLblsUpdated = false;

    void OnFixedStep() override;

    // Each buy takes the cash only when the cash covers the price: the buttons refresh
    // once a fixed step, so a second press within it must not overspend.
    void PurchaseBottles10();
    void PurchaseBottles50();
    void PurchaseBottles100();
    // Only while the cash covers it and it is not yet bought.
    void PurchaseBottlesUnlimited();

    static void Register();

private:
    bool Pay(int price);
    void Message(const engine::Ref<engine::UILabel>& priceLabel);
};
