#include "bakery/CustomersCtrl.h"

#include "platform/script/event_registry.h"

void CustomersCtrl::Register() {
    engine::Events::Register("CustomersCtrl.OnSellProduct", &OnSellProduct);
}
