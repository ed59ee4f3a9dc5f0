#pragma once
// The decor tab of districts 4 and 5: a record player, three records (for sale once the
// record player is owned) and a TV set. The keys carry no district number, so what is bought
// in one of the two districts is owned in the other too. District 5's class is this one
// under its own name.
#include <vector>

#include "platform/core/object.h"

class ScreenMessageCtrl;
namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

class RoomPanelManagerDistr4 : public engine::Behaviour {
    KV_CLASS(RoomPanelManagerDistr4)
public:
    static void Register();

    engine::Ref<engine::UIButton> RecordPlayerBuyButton;
    engine::Ref<engine::UIButton> Record1BuyButton;
    engine::Ref<engine::UIButton> Record2BuyButton;
    engine::Ref<engine::UIButton> Record3BuyButton;
    engine::Ref<engine::UIButton> TVBtn;
    engine::Ref<engine::UILabel> RecordPlayerText;
    engine::Ref<engine::UILabel> Record1Text;
    engine::Ref<engine::UILabel> Record2Text;
    engine::Ref<engine::UILabel> Record3Text;
    engine::Ref<engine::UILabel> RecordDecksPriceText;
    engine::Ref<engine::UILabel> Record1PriceText;
    engine::Ref<engine::UILabel> Record2PriceText;
    engine::Ref<engine::UILabel> Record3PriceText;
    engine::Ref<engine::UILabel> TVPriceText;
    int ShowMeDecks = 0;
    int RecordDecksPrice = 1000;
    int Record1Price = 500;
    int Record2Price = 500;
    int Record3Price = 500;
    int TVPrice = 3000;
    std::vector<engine::Ref<engine::UIButton>> DollarBtnList;
    std::vector<engine::Ref<engine::UILabel>> PriceTextList;
    std::vector<int> PriceList;
    // Scene references this code does not use.
    engine::Ref<engine::Object> RepairManager;
    engine::Ref<engine::Object> Shop;
    engine::Ref<engine::Object> shopScrollPanel;
    engine::Ref<ScreenMessageCtrl> screenMessageCtrl;
    engine::Ref<engine::Object> tvSet_GO;
    engine::Ref<engine::Object> recordDeck_GO;
    float delayTime = 0.2f;
    float nextCountTime = 0;

    void OnStart() override;
    void OnFixedStep() override;

    // Each purchase is refused when the cash is short or the item is owned (a record also
    // until the record player is), so a second tap before the refresh charges nothing.
    void BuyRecordDecks();
    void BuyRecord1();
    void BuyRecord2();
    void BuyRecord3();
    void BuyTV();
    // Buys the TV set, as the TV's button does.
    void BuySofa();

private:
    void Refresh();
    void BuyRecord(int n, int price, const engine::Ref<engine::UILabel>& priceText);
    void Message(const engine::Ref<engine::UILabel>& priceText);
};
