#include "bakery/CustomersCtrl.h"

#include "platform/script/event_registry.h"

void CustomersCtrl::RegisterStatics() {
    engine::Events::Register("CustomersCtrl.OnSellProduct", &OnSellProduct);
}
