#include "bakery/Bakery.h"

#include "bakery/CustomersCtrl.h"
#include "shell/RoomContext.h"

void RegisterBakery() {
    CustomersCtrl::Register();
}

void AddBakeryObjects(RoomContext& /*ctx*/) {}
