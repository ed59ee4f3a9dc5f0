#pragma once
// The bakery's customers. Its static sale event is raised at the end of every district-3
// sale, after the stock and "Cash" have been updated.
#include "platform/core/event.h"
#include "platform/core/object.h"

class CustomersCtrl : public engine::Behaviour {
    KV_CLASS(CustomersCtrl)
public:
    using SellProductAction = engine::Event;
    static inline SellProductAction OnSellProduct;

    static void Register();
};

// The bakery's customers, the walk-in persons and the companies.
#include "bakery/CustomersCompCtrl.h"
#include "bakery/CustomersPersCtrl.h"
