#pragma once
// The bakery's customers: the order record both kinds of customer use, the random order,
// the sale, the price stepper of the two sale dialogs, the reputation message after a deal
// and the outcomes of a cop visit. Its static sale event is raised at the end of every
// district-3 sale, after the stock and "Cash" have been updated.
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/save/record.h"

namespace engine {
class UILabel;
class AudioSource;
}  // namespace engine
class ScreenMessageCtrl;
class ReputationCtrlD3;
class CookieShelfCtrl;
class FridgeController;

class CustomersCtrl : public engine::Behaviour {
    KV_CLASS(CustomersCtrl)
public:
    // One order: product type (0 cookie, 1 chocolate) and id, units, list price per unit,
    // the person or company, the newspaper identity (0 for a walk-in) and whether the
    // newspaper order was taken into the call list.
    struct Order {
        int prodType = 0;
        int prodID = 0;
        int amount = 0;
        int price = 0;
        int customerID = 0;
        int hash = 0;
        bool inProgress = false;

        static constexpr auto Fields() {
            return engine::RecordFields(
                engine::Field("prodType", &Order::prodType), engine::Field("prodID", &Order::prodID),
                engine::Field("amount", &Order::amount), engine::Field("price", &Order::price),
                engine::Field("customerID", &Order::customerID), engine::Field("hash", &Order::hash),
                engine::Field("inProgress", &Order::inProgress));
        }
    };

    engine::Ref<ScreenMessageCtrl> screenMessageCtrl;
    engine::Ref<ReputationCtrlD3> reputCtrl;
    engine::Ref<CookieShelfCtrl> cookieShelfCtrl;
    engine::Ref<FridgeController> fridgeCtrl;
    Order curSellOrder;
    engine::Ref<engine::UILabel> priceText;
    std::vector<engine::Ref<engine::UILabel>> totalPriceTexts;
    int sellPrice = 0;
    engine::Ref<engine::AudioSource> audioSrc;
    std::string sellSound = "sell";
    std::string clickSound = "click";
    std::string getOffSound = "getoff";

    // Whether curSellOrder holds an order (the stepper acts only then).
    bool hasOrder = false;

    virtual void GetOrder() = 0;
    virtual void SellProdBtn() = 0;
    virtual void GetOffBtn() = 0;

    Order CreateRanOrder();
    void SellProduct(int PROD_TYPE, int PROD_ID, int PROD_AMOUNT, int SELL_PRICE);
    void ShowReputMsg(int reputAmount, bool isPositiveReput);
    void GiveBribe(int BRIBE_AMOUNT);
    void GivePenalty(int PENALTY_AMOUNT);
    void DoNothing();
    void SafeCheck();
    void Plus();
    void Minus();

    // The stock of a product: the value of "Cookie_<id>" (type 0) or "Chocolate_<id>"
    // (type 1); 0 for any other product or a missing key.
    static int StockOf(int prodType, int prodID);
    static std::string StockKey(int prodType, int prodID);
    // The stock of a product as the shelf's or the fridge's mirror last read it; 0 for any
    // other product.
    static int MirrorOf(int prodType, int prodID);
    // The sprite of the product's picture on the shelf or in the fridge ("" without one).
    std::string ProductSprite(int prodType, int prodID) const;
    // The list price of a product: the tuning value of its selling price.
    static int ListPrice(int prodType, int prodID);
    // Deletes every cookie and chocolate stock key.
    static void DelAllStock();

    static constexpr int kCookies = 10;
    static constexpr int kChocolates = 6;

    using SellProductAction = engine::Event;
    static inline SellProductAction OnSellProduct;

    static void Register();

protected:
    // Shows the asked price and the asked total on the dialog's labels.
    void ShowPrices();
    void PlayClip(const std::string& clip);
};

// The bakery's customers, the walk-in persons and the companies.
#include "bakery/CustomersCompCtrl.h"
#include "bakery/CustomersPersCtrl.h"
