#include "bakery/Bakery.h"

#include "bakery/CustomersCtrl.h"
#include "bakery/CustomersObjects.h"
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
}

void AddBakeryObjects(RoomContext& ctx) {
    AddCustomersObjects(ctx);
}
