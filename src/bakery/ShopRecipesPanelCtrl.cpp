/*
 * Sells the cookie and chocolate recipes and keeps their shop cells in step with what the player
 * has. OnStart fills the price lists and writes the names and prices. From then on each refresh
 * runs through UpdateBtnsStates, which reads the cash and the best models once and hands them to
 * SetCookie and SetChocol, and these choose SetLocked or SetOpen for the cell. Ownership and cash
 * live in Prefs, not in members, so a purchase writes them there first and then runs the same
 * refresh. The buy handlers take their valid ids from the price lists, so nothing can be bought
 * before OnStart.
 */
#include "bakery/ShopRecipesPanelCtrl.h"

#include <array>

#include "bakery/OvensController.h"
#include "bakery/PansController.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"
#include "shell/ChoosePanel.h"
#include "shell/TextsHolder.h"

using engine::Object;
using engine::Prefs;
using engine::UIButton;
using engine::UILabel;

namespace bakery {

std::string RecipeCookieUnlockedKey(int n) {
    return "RecipeCookie" + std::to_string(n) + "Unlocked";
}

std::string RecipeChocolUnlockedKey(int n) {
    return "RecipeChocol" + std::to_string(n) + "Unlocked";
}

}  // namespace bakery

namespace {

// Indexed by recipe id. The lengths of these two tables also set how many recipes UpdateBtnsStates
// walks through, so a new recipe needs its price here.
constexpr std::array<int, 10> kCookiePrices{200, 1000, 1500, 2000, 2500, 3000, 3500, 4000, 4500, 5000};
constexpr std::array<int, 6> kChocolPrices{1000, 1500, 2000, 2500, 3000, 3500};
// The last chocolate opens with the one before it, at the top pan model.
constexpr int kLastChocol = 5;
constexpr int kTopPanModel = 4;

constexpr std::string_view kCash = "Cash";

// Gives null for an index outside the list, and the Set helpers below skip null, so a cell missing
// from the lists is passed over instead of crashing the refresh.
template <class T>
T* Entry(const std::vector<engine::Ref<T>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)].Get() : nullptr;
}

// The 0 for an unknown id never becomes a sale price: both buy handlers refuse ids outside the
// same list before they ask for the price.
int PriceOf(const std::vector<int>& prices, int i) {
    return i >= 0 && i < static_cast<int>(prices.size()) ? prices[static_cast<std::size_t>(i)] : 0;
}

UILabel* LabelIn(Object* o, std::string_view name) {
    Object* child = o ? o->FindChild(name) : nullptr;
    return child ? child->GetComponent<UILabel>() : nullptr;
}

void SetText(UILabel* label, const std::string& text) {
    if (label) label->text = text;
}

void SetShown(Object* o, bool on) {
    if (o) o->SetActive(on);
}

void SetShown(UILabel* label, bool on) {
    if (label) label->gameObject()->SetActive(on);
}

void SetEnabled(UIButton* button, bool on) {
    if (button) button->isEnabled = on;
}

// The equipment model names a lock names (empty past the list).
std::string ModelName(const std::array<std::string, 5>& names, int model) {
    return model >= 0 && model < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(model)] : "";
}

}  // namespace

// The name label is a sibling of the button, not its child, hence the step up to the parent.
UILabel* ShopRecipesPanelCtrl::ItemText(const UIButton* button) {
    return button ? LabelIn(button->gameObject()->parent(), "ItemText") : nullptr;
}

UILabel* ShopRecipesPanelCtrl::ReqLabel(const UIButton* button) {
    return button ? LabelIn(button->gameObject()->parent(), "IemTypeReqLbl") : nullptr;
}

// The holder is found by position, not by name: it must stay the button's first child. With
// another child in front of it the lookup gives null, and the price text is then silently not
// written.
UILabel* ShopRecipesPanelCtrl::PriceLabel(const UIButton* button) {
    if (!button || button->gameObject()->children().empty()) return nullptr;
    return LabelIn(button->gameObject()->children().front(), "Label");
}

void ShopRecipesPanelCtrl::OnStart() {
    ChoosePanel::OnRecipShopPanSelected.Add(this, &ShopRecipesPanelCtrl::OnRecipShopPanSelected);
    recipesCoockiePrices.assign(kCookiePrices.begin(), kCookiePrices.end());
    recipesChocolPrices.assign(kChocolPrices.begin(), kChocolPrices.end());
    if (OvensController* ovens = ovensCtrl.Get()) {
        const int names = static_cast<int>(ovens->prodNamesArr.size());
        // Stops at the shorter of the two lists, so a button without a product name keeps its
        // labels as they were built, price included.
        for (int n = 0; n < static_cast<int>(recipesCoockieBtnsArr.size()) && n < names; ++n) {
            UIButton* button = Entry(recipesCoockieBtnsArr, n);
            SetText(ItemText(button), ovens->prodNamesArr[static_cast<std::size_t>(n)]);
            SetText(PriceLabel(button), "$" + std::to_string(PriceOf(recipesCoockiePrices, n)));
        }
    }
    if (PansController* pans = pansCtrl.Get()) {
        const int names = static_cast<int>(pans->prodNamesArr.size());
        for (int n = 0; n < static_cast<int>(recipesChocolBtnsArr.size()) && n < names; ++n) {
            UIButton* button = Entry(recipesChocolBtnsArr, n);
            SetText(ItemText(button), pans->prodNamesArr[static_cast<std::size_t>(n)]);
            SetText(PriceLabel(button), "$" + std::to_string(PriceOf(recipesChocolPrices, n)));
        }
    }
    // The first cookie recipe is the player's from the first start on, whatever its price.
    if (!Prefs::HasKey(bakery::RecipeCookieUnlockedKey(0)))
        Prefs::SetInt(bakery::RecipeCookieUnlockedKey(0), 1);
}

// Must name the same object and method as the Add in OnStart; the event is static and outlives the
// tab, so a leftover entry would call a destroyed object.
void ShopRecipesPanelCtrl::OnDestroy() {
    ChoosePanel::OnRecipShopPanSelected.Remove(this, &ShopRecipesPanelCtrl::OnRecipShopPanSelected);
}

void ShopRecipesPanelCtrl::OnRecipShopPanSelected() {
    engine::Log::Error("OnRecipShopPanSelected");
    UpdateBtnsStates();
}

// The price label is left alone, so the price from OnStart is there again once the lock goes.
void ShopRecipesPanelCtrl::SetLocked(UIButton* button, Object* lock, const std::string& required) {
    SetShown(lock, true);
    SetEnabled(button, false);
    UILabel* req = ReqLabel(button);
    SetText(req, required + " is required");
    SetShown(req, true);
}

// Only the bought case writes the price label; for a recipe on sale it still holds the price from
// OnStart. Cash equal to the price is enough: 1000 against a price of 1000 enables the button.
void ShopRecipesPanelCtrl::SetOpen(UIButton* button, Object* lock, bool bought, int price, int cash) {
    SetShown(lock, false);
    SetShown(ReqLabel(button), false);
    if (bought) {
        SetText(PriceLabel(button), TextsHolder::alreadyPurchasedText);
        SetEnabled(button, false);
    } else {
        SetEnabled(button, cash >= price);
    }
}

void ShopRecipesPanelCtrl::SetCookie(int n, int bestModel, int cash) {
    UIButton* button = Entry(recipesCoockieBtnsArr, n);
    Object* lock = Entry(coockieBtnsLocksArr, n);
    // Two cookies share one oven model: ids 0 and 1 need model 0, ids 8 and 9 need model 4. With a
    // best model of 1, cookies 0 to 3 are open and cookie 4 (4 / 2 = 2) is locked.
    const int model = n / 2;
    if (model > bestModel) {
        OvensController* ovens = ovensCtrl.Get();
        SetLocked(button, lock, ovens ? ModelName(ovens->itemNamesArr, model) : "");
    } else {
        SetOpen(button, lock, Prefs::HasKey(bakery::RecipeCookieUnlockedKey(n)),
                PriceOf(recipesCoockiePrices, n), cash);
    }
}

// The needed model comes in as opensAt because it is not always the id: chocolates 0 to 4 need the
// model of their own number, while chocolate 5 also needs model 4.
void ShopRecipesPanelCtrl::SetChocol(int n, int opensAt, int bestModel, int cash) {
    UIButton* button = Entry(recipesChocolBtnsArr, n);
    Object* lock = Entry(chocolBtnsLocksArr, n);
    if (opensAt > bestModel) {
        PansController* pans = pansCtrl.Get();
        SetLocked(button, lock, pans ? ModelName(pans->itemNamesArr, opensAt) : "");
    } else {
        SetOpen(button, lock, Prefs::HasKey(bakery::RecipeChocolUnlockedKey(n)),
                PriceOf(recipesChocolPrices, n), cash);
    }
}

void ShopRecipesPanelCtrl::UpdateBtnsStates() {
    // Read anew on each refresh, so all sixteen cells are judged against the same amount.
    const int cash = Prefs::GetInt(kCash, 0);
    // A missing controller counts as its first model: only the first recipes open.
    OvensController* ovens = ovensCtrl.Get();
    const int bestOven = ovens ? ovens->GetCurMaxOvensType() : 0;
    for (int n = 0; n < static_cast<int>(kCookiePrices.size()); ++n) SetCookie(n, bestOven, cash);
    PansController* pans = pansCtrl.Get();
    const int bestPan = pans ? pans->GetCurMaxPansType() : 0;
    for (int n = 0; n < static_cast<int>(kChocolPrices.size()); ++n)
        SetChocol(n, n == kLastChocol ? kTopPanModel : n, bestPan, cash);
}

// Checks the id, then the cash and the ownership, and only then writes. With 1200 in cash, cookie
// 1 at 1000 leaves 200, and the refresh disables the open recipes that cost more than that.
void ShopRecipesPanelCtrl::BuyRecipeCookie(int RECIPE_ID) {
    if (RECIPE_ID < 0 || RECIPE_ID >= static_cast<int>(recipesCoockiePrices.size())) {
        engine::Log::Info("ShopRecipesPanelCtrl.BuyRecipeCookie: no cookie recipe " +
                          std::to_string(RECIPE_ID));
        return;
    }
    const std::string key = bakery::RecipeCookieUnlockedKey(RECIPE_ID);
    const int price = PriceOf(recipesCoockiePrices, RECIPE_ID);
    const int cash = Prefs::GetInt(kCash, 0);
    // A bought recipe is never paid for twice, whatever reaches this handler.
    if (cash < price || Prefs::HasKey(key)) return;
    // Ownership is tested with HasKey, so the presence of the key is what counts, not the 1 stored
    // in it.
    Prefs::SetInt(key, 1);
    SetShown(Entry(coockieBtnsLocksArr, RECIPE_ID), false);
    // Holds only until the refresh below, which finds the key and disables the button again with
    // the purchased text.
    SetEnabled(Entry(recipesCoockieBtnsArr, RECIPE_ID), true);
    // Has to be stored before UpdateBtnsStates, which reads the cash from Prefs again and would
    // otherwise judge the other buttons by the old amount.
    Prefs::SetInt(kCash, cash - price);
    UpdateBtnsStates();
}

// Same order of steps as BuyRecipeCookie, on the chocolate lists and keys: with 2600 in cash,
// chocolate 2 at 2000 leaves 600.
void ShopRecipesPanelCtrl::BuyRecipeChocol(int RECIPE_ID) {
    if (RECIPE_ID < 0 || RECIPE_ID >= static_cast<int>(recipesChocolPrices.size())) {
        engine::Log::Info("ShopRecipesPanelCtrl.BuyRecipeChocol: no chocolate recipe " +
                          std::to_string(RECIPE_ID));
        return;
    }
    const std::string key = bakery::RecipeChocolUnlockedKey(RECIPE_ID);
    const int price = PriceOf(recipesChocolPrices, RECIPE_ID);
    const int cash = Prefs::GetInt(kCash, 0);
    if (cash < price || Prefs::HasKey(key)) return;
    Prefs::SetInt(key, 1);
    SetShown(Entry(chocolBtnsLocksArr, RECIPE_ID), false);
    SetEnabled(Entry(recipesChocolBtnsArr, RECIPE_ID), true);
    Prefs::SetInt(kCash, cash - price);
    UpdateBtnsStates();
}

// The strings are the names by which these members are reached from outside. The cells' buttons
// are bound to "ShopRecipesPanelCtrl.BuyRecipeCookie" and "ShopRecipesPanelCtrl.BuyRecipeChocol",
// so a renamed handler must be changed there too.
void ShopRecipesPanelCtrl::Register() {
    using engine::Bindings;
    using C = ShopRecipesPanelCtrl;
    Bindings::Field<&C::ovensCtrl>("ovensCtrl");
    Bindings::Field<&C::pansCtrl>("pansCtrl");
    Bindings::Field<&C::recipesCoockieBtnsArr>("recipesCoockieBtnsArr");
    Bindings::Field<&C::coockieBtnsLocksArr>("coockieBtnsLocksArr");
    Bindings::Field<&C::recipesChocolBtnsArr>("recipesChocolBtnsArr");
    Bindings::Field<&C::chocolBtnsLocksArr>("chocolBtnsLocksArr");
    Bindings::Field<&C::recipesCoockiePrices>("recipesCoockiePrices");
    Bindings::Field<&C::recipesChocolPrices>("recipesChocolPrices");
    Bindings::Method<&C::OnRecipShopPanSelected>("OnRecipShopPanSelected");
    Bindings::Method<&C::UpdateBtnsStates>("UpdateBtnsStates");
    Bindings::Method<&C::BuyRecipeCookie>("BuyRecipeCookie");
    Bindings::Method<&C::BuyRecipeChocol>("BuyRecipeChocol");
}
