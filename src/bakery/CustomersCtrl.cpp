#include "bakery/CustomersCtrl.h"

#include "platform/backend/headless/event_registry.h"

void CustomersCtrl::RegisterStatics() {
    engine::Events::Register("CustomersCtrl.OnSellProduct", &OnSellProduct);
}
