/*
 * Keeps a sale, an order and a cop visit working on the same saved numbers: product stock and
 * "Cash" live in Prefs, while the shelf and the fridge hold a second count of the stock.
 * CreateRanOrder draws from that second count, and SellProduct lowers both counts so that later
 * orders follow the sale. The price stepper changes only sellPrice and the labels; money moves
 * when SellProduct is called with an amount. The cop outcomes write to "Cash" and delete stock
 * directly, without raising the sale event.
 */
#include "bakery/CustomersCtrl.h"

#include <array>

#include "bakery/CookieShelfCtrl.h"
#include "bakery/FridgeController.h"
#include "bakery/OvensController.h"
#include "platform/core/bindings.h"
#include "platform/core/random.h"
#include "platform/media/audio.h"
#include "platform/save/prefs.h"
#include "platform/script/event_registry.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/RemoteValues.h"
#include "shell/ScreenMessageCtrl.h"

using engine::Prefs;

// Any type other than 0 yields a chocolate key, so callers check the type first, as StockOf and
// SellProduct do.
std::string CustomersCtrl::StockKey(int prodType, int prodID) {
    return (prodType == 0 ? "Cookie_" : "Chocolate_") + std::to_string(prodID);
}

// The id ranges are checked before a key is built, so type 0 with id 10 gives 0 without reading
// Prefs.
int CustomersCtrl::StockOf(int prodType, int prodID) {
    if (prodType == 0 && prodID >= 0 && prodID < kCookies) return Prefs::GetInt(StockKey(0, prodID), 0);
    if (prodType == 1 && prodID >= 0 && prodID < kChocolates) return Prefs::GetInt(StockKey(1, prodID), 0);
    return 0;
}

int CustomersCtrl::MirrorOf(int prodType, int prodID) {
    if (prodType == 0) return CookieShelfCtrl::Amount(prodID);
    if (prodType == 1) return FridgeController::Amount(prodID);
    return 0;
}

// The product id is the index into the shelf's or the fridge's picture list. A missing controller,
// picture or sprite component, or an id outside the list, ends in "".
std::string CustomersCtrl::ProductSprite(int prodType, int prodID) const {
    const std::vector<engine::Ref<engine::Object>>* pictures = nullptr;
    if (prodType == 0)
        if (const CookieShelfCtrl* shelf = cookieShelfCtrl.Get()) pictures = &shelf->productsOnShelfsArr;
    if (prodType == 1)
        if (const FridgeController* fridge = fridgeCtrl.Get()) pictures = &fridge->productsInFridgeArr;
    if (!pictures || prodID < 0 || static_cast<std::size_t>(prodID) >= pictures->size()) return "";
    const engine::Object* picture = (*pictures)[static_cast<std::size_t>(prodID)].Get();
    const auto* sprite = picture ? picture->GetComponent<engine::SpriteWidget>() : nullptr;
    return sprite ? sprite->spriteName : "";
}

int CustomersCtrl::ListPrice(int prodType, int prodID) {
    using R = RemoteValuesHolder;
    // The table is built once but holds pointers, so a price changed later in RemoteValuesHolder
    // is still seen. Entries must stay in product id order.
    static const std::array<int*, kCookies> cookies{&R::cookieSellingPrice_0, &R::cookieSellingPrice_1,
                                                    &R::cookieSellingPrice_2, &R::cookieSellingPrice_3,
                                                    &R::cookieSellingPrice_4, &R::cookieSellingPrice_5,
                                                    &R::cookieSellingPrice_6, &R::cookieSellingPrice_7,
                                                    &R::cookieSellingPrice_8, &R::cookieSellingPrice_9};
    static const std::array<int*, kChocolates> chocolates{
        &R::chocolateSellingPrice_0, &R::chocolateSellingPrice_1, &R::chocolateSellingPrice_2,
        &R::chocolateSellingPrice_3, &R::chocolateSellingPrice_4, &R::chocolateSellingPrice_5};
    if (prodType == 0 && prodID >= 0 && prodID < kCookies) return *cookies[static_cast<std::size_t>(prodID)];
    if (prodType == 1 && prodID >= 0 && prodID < kChocolates)
        return *chocolates[static_cast<std::size_t>(prodID)];
    return 0;
}

void CustomersCtrl::DelAllStock() {
    OvensController::DelAllProducts();
    for (int id = 0; id < kChocolates; ++id) Prefs::DeleteKey(StockKey(1, id));
    FridgeController::Clear();
}

// Fills in only the type, id and list price; amount, customerID and hash stay 0 for the caller to
// set.
CustomersCtrl::Order CustomersCtrl::CreateRanOrder() {
    std::vector<int> cookies;
    std::vector<int> chocolates;
    for (int id = 0; id < kCookies; ++id)
        if (MirrorOf(0, id) > 0) cookies.push_back(id);
    for (int id = 0; id < kChocolates; ++id)
        if (MirrorOf(1, id) > 0) chocolates.push_back(id);
    Order order;
    // Both ends count, so 96 to 100 are 5 of 101 possible values. Those draws may name a product
    // that is out of stock, as does every draw when nothing is in stock.
    const int r = engine::Random::RangeInclusive(0, 100);
    const auto pick = [](const std::vector<int>& ids) {
        return ids[static_cast<std::size_t>(
            engine::Random::RangeInclusive(0, static_cast<int>(ids.size()) - 1))];
    };
    if (r >= 96 || (cookies.empty() && chocolates.empty())) {
        order.prodType = engine::Random::RangeInclusive(0, 1);
        order.prodID =
            engine::Random::RangeInclusive(0, order.prodType == 1 ? kChocolates - 1 : kCookies - 1);
    } else {
        const bool wantChocolate = engine::Random::RangeInclusive(0, 1) == 1;
        // Falls back to the other kind when the wanted one is out of stock. With cookies 2 and 5
        // and no chocolates, a wish for chocolate still gives a cookie. At least one list is
        // filled here, so pick never gets an empty one.
        const bool chocolate = wantChocolate ? !chocolates.empty() : cookies.empty();
        order.prodType = chocolate ? 1 : 0;
        order.prodID = pick(chocolate ? chocolates : cookies);
    }
    order.price = ListPrice(order.prodType, order.prodID);
    return order;
}

void CustomersCtrl::PlayClip(const std::string& clip) {
    if (engine::AudioSource* src = audioSrc.Get()) src->PlayOneShot(clip);
}

// SELL_PRICE is the total for the whole sale and is added to "Cash" as it stands, not multiplied
// by PROD_AMOUNT. A type other than 0 or 1 takes no stock but is still paid.
void CustomersCtrl::SellProduct(int PROD_TYPE, int PROD_ID, int PROD_AMOUNT, int SELL_PRICE) {
    if (PROD_TYPE == 0 || PROD_TYPE == 1) {
        const std::string key = StockKey(PROD_TYPE, PROD_ID);
        const int left = Prefs::GetInt(key, 0) - PROD_AMOUNT;
        // Stock stops at 0: selling 5 from a stock of 3 saves 0, not -2.
        Prefs::SetInt(key, left < 0 ? 0 : left);
        if (PROD_TYPE == 0)
            CookieShelfCtrl::Lower(PROD_ID, PROD_AMOUNT);
        else
            FridgeController::Lower(PROD_ID, PROD_AMOUNT);
    }
    const int cash = Prefs::GetInt("Cash", 0) + SELL_PRICE;
    Prefs::SetInt("Cash", cash < 0 ? 0 : cash);
    PlayClip(sellSound);
    if (ScreenMessageCtrl* messages = screenMessageCtrl.Get())
        messages->CreateMessageDollarIcon(std::to_string(SELL_PRICE), engine::Color{0, 1, 0, 1});
    // Raised last, so listeners that read Prefs find the new stock and cash.
    OnSellProduct.Raise();
}

void CustomersCtrl::ShowReputMsg(int reputAmount, bool isPositiveReput) {
    // Only a positive amount needs a sign added; a negative one brings its own minus, and 0 shows
    // plain. The text is built now and copied into the delayed call, which runs after the
    // arguments are gone.
    const std::string text = (reputAmount > 0 ? "+" : "") + std::to_string(reputAmount);
    CallLater("ShowReputMsg", 1.0, [this, text, isPositiveReput] {
        if (ScreenMessageCtrl* messages = screenMessageCtrl.Get())
            messages->CreateMessageReputIcon(text, isPositiveReput);
    });
}

void CustomersCtrl::GiveBribe(int BRIBE_AMOUNT) {
    // The draw spans 1 to 101, so about 49 in 100 calls take this branch: the bribe is paid, down
    // to 0 cash at most, and the stock is kept. Otherwise the bribe is not deducted, but the stock
    // goes and SafeCheck may cut the cash.
    if (engine::Random::Range(1.0f, 101.0f) <= 50.0f) {
        const int cash = Prefs::GetInt("Cash", 0) - BRIBE_AMOUNT;
        Prefs::SetInt("Cash", cash < 0 ? 0 : cash);
        return;
    }
    DelAllStock();
    SafeCheck();
}

void CustomersCtrl::GivePenalty(int PENALTY_AMOUNT) {
    Prefs::SetInt("Cash", Prefs::GetInt("Cash", 0) - PENALTY_AMOUNT);
}

// Leaves nothing to chance: the same two steps as the losing draw of GiveBribe.
void CustomersCtrl::DoNothing() {
    SafeCheck();
    DelAllStock();
}

// Cuts "Cash" to what the safe level protects, and only while Globals::cops is set. At level 1,
// 700 becomes 500 and 300 stays.
void CustomersCtrl::SafeCheck() {
    if (!Globals::cops) return;
    static constexpr std::array<int, 5> caps{0, 500, 1000, 3000, 5000};
    const int level = Prefs::GetInt("SafeLevel", 0);
    // Keeps the saved level inside the five-entry table before it is used as an index.
    if (level < 0 || level > 4) return;
    const int cap = caps[static_cast<std::size_t>(level)];
    // Level 0 sets the cash to 0 whatever it was, even when negative.
    if (level == 0 || Prefs::GetInt("Cash", 0) >= cap) Prefs::SetInt("Cash", cap);
}

void CustomersCtrl::ShowPrices() {
    if (engine::UILabel* label = priceText.Get()) label->text = std::to_string(sellPrice);
    // The total is the unit price times the order's units: 30 for 4 units shows 120.
    for (auto& ref : totalPriceTexts)
        if (engine::UILabel* label = ref.Get()) label->text = std::to_string(sellPrice * curSellOrder.amount);
}

void CustomersCtrl::Plus() {
    // The test comes before the step, so the price can pass the limit by up to 9. With a list
    // price of 50 the limit is 70: 60 goes to 70 and stops, while 65 goes to 75.
    if (hasOrder && sellPrice < curSellOrder.price + 20) sellPrice += 10;
    if (hasOrder) ShowPrices();
    PlayClip(clickSound);
}

void CustomersCtrl::Minus() {
    // Steps only from 10 upwards, so the price never drops below 0 here; 5 stays 5.
    if (hasOrder && sellPrice >= 10) sellPrice -= 10;
    if (hasOrder) ShowPrices();
    PlayClip(clickSound);
}

void CustomersCtrl::Register() {
    using C = CustomersCtrl;
    using engine::Bindings;
    Bindings::Field<&C::screenMessageCtrl>("screenMessageCtrl");
    Bindings::Field<&C::reputCtrl>("reputCtrl");
    Bindings::Field<&C::cookieShelfCtrl>("cookieShelfCtrl");
    Bindings::Field<&C::fridgeCtrl>("fridgeCtrl");
    Bindings::Field<&C::curSellOrder>("curSellOrder");
    Bindings::Field<&C::priceText>("priceText");
    Bindings::Field<&C::totalPriceTexts>("totalPriceTexts");
    Bindings::Field<&C::sellPrice>("sellPrice");
    Bindings::Field<&C::audioSrc>("audioSrc");
    Bindings::Field<&C::sellSound>("sellSound");
    Bindings::Field<&C::clickSound>("clickSound");
    Bindings::Field<&C::getOffSound>("getOffSound");
    // These three point to virtual methods, so a call through them reaches the subclass's own
    // version.
    Bindings::Method<&C::GetOrder>("GetOrder");
    Bindings::Method<&C::SellProdBtn>("SellProdBtn");
    Bindings::Method<&C::GetOffBtn>("GetOffBtn");
    Bindings::Method<&C::SellProduct>("SellProduct");
    Bindings::Method<&C::ShowReputMsg>("ShowReputMsg");
    Bindings::Method<&C::GiveBribe>("GiveBribe");
    Bindings::Method<&C::GivePenalty>("GivePenalty");
    Bindings::Method<&C::DoNothing>("DoNothing");
    Bindings::Method<&C::SafeCheck>("SafeCheck");
    Bindings::Method<&C::Plus>("Plus");
    Bindings::Method<&C::Minus>("Minus");
    engine::Events::Register("CustomersCtrl.OnSellProduct", &OnSellProduct);
}
