#pragma once
// The bakery's recipe tab of the shop window: ten cookie recipes and six chocolate recipes
// for cash. The best oven among the stations opens the cookie recipes two by model, the
// best pan the chocolates one by model (its top model the last two). A bought recipe is
// kept in its presence key for good; cookie recipe 0 is owned from the tab's first start.
// The tab refreshes whenever the window opens, whenever the tab is chosen (the shop
// window's static event OnRecipShopPanSelected) and after a purchase.
//
// Each buy button stands under a parent that also holds the labels "ItemText" (the
// product's name) and "IemTypeReqLbl" (the equipment a locked recipe waits for); the
// button's first child holds the label "Label" (the price, or the purchased text).
#include <string>
#include <vector>

#include "platform/core/object.h"

class OvensController;
class PansController;
namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

namespace bakery {
// The presence keys of the bought recipes: "RecipeCookie<n>Unlocked", "RecipeChocol<n>Unlocked".
std::string RecipeCookieUnlockedKey(int n);
std::string RecipeChocolUnlockedKey(int n);
}  // namespace bakery

class ShopRecipesPanelCtrl : public engine::Behaviour {
    KV_CLASS(ShopRecipesPanelCtrl)
    static void Register();

public:
    engine::Ref<OvensController> ovensCtrl;
    engine::Ref<PansController> pansCtrl;
    // By cookie id 0..9 and chocolate id 0..5: the buy buttons and the locks over them.
    std::vector<engine::Ref<engine::UIButton>> recipesCoockieBtnsArr;
    std::vector<engine::Ref<engine::Object>> coockieBtnsLocksArr;
    std::vector<engine::Ref<engine::UIButton>> recipesChocolBtnsArr;
    std::vector<engine::Ref<engine::Object>> chocolBtnsLocksArr;
    // Set at the tab's start.
    std::vector<int> recipesCoockiePrices;
    std::vector<int> recipesChocolPrices;

    void OnStart() override;
    void OnDestroy() override;
    // Logs "OnRecipShopPanSelected" (error level) and refreshes the tab.
    void OnRecipShopPanSelected();
    // Recomputes every lock, button and label from the best models and "Cash".
    void UpdateBtnsStates();
    // Refused while "Cash" is below the price, for an id outside the table and for a
    // recipe already bought.
    void BuyRecipeCookie(int RECIPE_ID);
    void BuyRecipeChocol(int RECIPE_ID);

    // The labels of a buy button: its parent's "ItemText" and "IemTypeReqLbl", and "Label"
    // under its first child.
    static engine::UILabel* ItemText(const engine::UIButton* button);
    static engine::UILabel* ReqLabel(const engine::UIButton* button);
    static engine::UILabel* PriceLabel(const engine::UIButton* button);

private:
    // One recipe's button, lock and requirement label, locked (waiting for `required`) or
    // open (bought, or for sale at `price` against `cash`).
    void SetLocked(engine::UIButton* button, engine::Object* lock, const std::string& required);
    void SetOpen(engine::UIButton* button, engine::Object* lock, bool bought, int price, int cash);
    void SetCookie(int n, int bestModel, int cash);
    void SetChocol(int n, int opensAt, int bestModel, int cash);
};
