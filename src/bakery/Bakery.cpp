#include "bakery/Bakery.h"

#include "bakery/CustomersCtrl.h"
#include "bakery/CustomersObjects.h"
#include "bakery/ExhaustHoodsMenuItemsElmnts.h"
#include "bakery/OvensMenuItemsElmnts.h"
#include "bakery/PansMenuItemsElmnts.h"
#include "bakery/ShopGasPanelCtrl.h"
#include "bakery/ShopIngrPanelCtrl.h"
#include "bakery/ShopRecipesPanelCtrl.h"
#include "shell/RoomContext.h"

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
}

void AddBakeryObjects(RoomContext& ctx) {
    AddCustomersObjects(ctx);
}
