/*
 * Connects the bakery to the rest of the program in two steps: one function registers its
 * component classes, the other builds its room and screen objects. Building starts with the
 * kitchen, whose returned handles are passed on to the production, recipe and stock builders. The
 * customer and supply builders work from the room context alone.
 */
#include "bakery/Bakery.h"

#include "bakery/ApplianceCtrl.h"
#include "bakery/ConditionerControllerDistr3.h"
#include "bakery/CookieShelfCtrl.h"
#include "bakery/CustomersCtrl.h"
#include "bakery/CustomersObjects.h"
#include "bakery/ElectricShieldMngrDistr3.h"
#include "bakery/ExhaustHoodController.h"
#include "bakery/ExhaustHoodsMenuItemsElmnts.h"
#include "bakery/FridgeController.h"
#include "bakery/GasbagController.h"
#include "bakery/GasbagMenuItemsElmnts.h"
#include "bakery/IngridientsCtrl.h"
#include "bakery/KitchenObjects.h"
#include "bakery/OnClick.h"
#include "bakery/OvensController.h"
#include "bakery/OvensMenuItemsElmnts.h"
#include "bakery/PansController.h"
#include "bakery/PansMenuItemsElmnts.h"
#include "bakery/ProductionObjects.h"
#include "bakery/RecipesChocolate.h"
#include "bakery/RecipesCookie.h"
#include "bakery/RepairItemsCtrl.h"
#include "bakery/RoomItemsClicksDistr3.h"
#include "bakery/ShopGasPanelCtrl.h"
#include "bakery/ShopIngrPanelCtrl.h"
#include "bakery/ShopRecipeObjects.h"
#include "bakery/ShopRecipesPanelCtrl.h"
#include "bakery/ShopSupplyObjects.h"
#include "bakery/StockObjects.h"
#include "shell/RoomContext.h"

// Buttons name their handlers by text, such as "CustomersCompCtrl.CallBtn", so a class has to be
// registered here for its names to resolve. A new bakery component needs its own line.
void RegisterBakery() {
    CustomersCtrl::Register();
    CustomersPersCtrl::Register();
    CustomersCompCtrl::Register();
    ShopGasPanelCtrl::Register();
    ShopIngrPanelCtrl::Register();
    ShopRecipesPanelCtrl::Register();
    OvensMenuItemsElmnts::Register();
    PansMenuItemsElmnts::Register();
    ExhaustHoodsMenuItemsElmnts::Register();
    OvensController::Register();
    GasbagController::Register();
    GasbagMenuItemsElmnts::Register();
    RecipesCookie::Register();
    RecipesChocolate::Register();
    PansController::Register();
    FridgeController::Register();
    CookieShelfCtrl::Register();
    IngridientsCtrl::Register();
    ExhaustHoodController::Register();
    ConditionerControllerDistr3::Register();
    ElectricShieldMngrDistr3::Register();
    RepairItemsCtrl::Register();
    RoomItemsClicksDistr3::Register();
    OnClick::Register();
}

void AddBakeryObjects(RoomContext& ctx) {
    // Must stay first: production and the recipe shop take the whole set of handles, and the stock
    // takes the sounds from it.
    const KitchenHandles kitchen = AddKitchenObjects(ctx);
    AddProductionObjects(ctx, kitchen);
    AddShopRecipeObjects(ctx, kitchen);
    AddStockObjects(ctx, kitchen.sounds);
    AddCustomersObjects(ctx);
    AddShopSupplyObjects(ctx);
}
