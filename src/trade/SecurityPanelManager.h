#pragma once
// The security tab of the shop window: trade licences in packs of 10, 50 and 100, and the
// strongbox levels that cap what a police raid takes. Its panel is tab 4 of the shop in
// districts 1 and 2. The first live tab of a scene is the static Instance.
#include <string>

#include "platform/core/event.h"
#include "platform/core/object.h"

namespace engine {
class UIButton;
class UILabel;
}  // namespace engine
class ScreenMessageCtrl;

class SecurityPanelManager : public engine::Behaviour {
    KV_CLASS(SecurityPanelManager)
public:
    using BuyLicenseAction = engine::Event;

    static inline engine::Ref<SecurityPanelManager> Instance;

    engine::Ref<engine::UIButton> Box1BuyButton;
    engine::Ref<engine::UIButton> License1BuyButton, License2BuyButton, License3BuyButton;
    engine::Ref<engine::UILabel> Box1Text;
    engine::Ref<engine::UILabel> BoxCapasityText;
    engine::Ref<engine::UILabel> Box1PriceText, License1PriceText, License2PriceText, License3PriceText;
    int License1Price = 100;
    int License2Price = 500;
    int License3Price = 1000;
    // The price of the next strongbox level.
    int Box1Price = 500;
    // The shop window: the tab refreshes only while it is shown.
    engine::Ref<engine::Object> Shop;
    engine::Ref<ScreenMessageCtrl> screenMessageCtrl;
    engine::Ref<engine::UILabel> _10LicensesShopLbl, _50LicensesShopLbl, _100LicensesShopLbl;
    // The names were written since the window was last shown.
    bool isLblsUpdated = false;
    // Raised after every licence purchase.
    BuyLicenseAction OnBoughtLicenses;

    void OnCreate() override;
    void OnFixedStep() override;

    // The strongbox row's name, capacity and price by "SafeLevel", and the pack names.
    void InitItemsNamesTexts();
    void BuyLicense1();
    void BuyLicense2();
    void BuyLicense3();
    void BuyBox1();

    // The strongbox row offered at a held level: name, capacity text, price (0 at the top).
    struct BoxRow {
        std::string name;
        std::string capacity;
        int price = 0;
    };
    static BoxRow BoxRowFor(int safeLevel);

    static void Register();

private:
    void BuyLicenses(int count, int price, engine::UILabel* priceLabel);
    void PriceMessage(engine::UILabel* priceLabel);
    void ShowBoxRow(int safeLevel);
    void RaiseBoughtLicenses();
    // Scripts raise and count OnBoughtLicenses through this static relay, which passes a
    // script's raise on to Instance's event.
    static inline engine::Event boughtLicensesRelay_;
    static inline bool relaying_ = false;
};
