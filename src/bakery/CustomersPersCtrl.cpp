#include "bakery/CustomersPersCtrl.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/json_record.h"
#include "platform/save/prefs.h"
#include "platform/script/event_registry.h"
#include "shell/Globals.h"
#include "shell/RemoteValues.h"

const engine::reflect::Type* bakery_detail::ReputType() {
    static const engine::reflect::Type type = [] {
        engine::reflect::Type t = *engine::reflect::TypeOf<int>();
        t.parse = [](void* p, std::string_view s) {
            long long v = 0;
            if (!engine::reflect::ParseInt(s, v)) return false;
            *static_cast<int*>(p) = v < 0 ? 0 : static_cast<int>(v);
            return true;
        };
        return t;
    }();
    return &type;
}

void CustomersPersCtrl::OnCreate() {
    customerArr.assign(customersSprites.size(), CustomerPers{});
    LoadCustomersInfo();
}

void CustomersPersCtrl::LoadCustomersInfo() {
    const std::size_t count = customersSprites.size();
    if (engine::Prefs::HasKey(kSaveKey)) {
        auto saved = engine::json::FromJsonItems<CustomerPers>(engine::Prefs::GetString(kSaveKey),
                                                               "CustomersPersCtrl.LoadCustomersInfo");
        if (saved && saved->size() >= count) {
            customerArr = std::move(*saved);
            return;
        }
        if (saved)
            engine::Log::Info("CustomersPersCtrl: \"CustomPersData\" holds " + std::to_string(saved->size()) +
                              " persons of " + std::to_string(count) + "; the new-game records are kept");
    }
    customerArr.assign(count, CustomerPers{});
    for (std::size_t i = 0; i < count; ++i) {
        customerArr[i].ID = static_cast<int>(i);
        customerArr[i].spriteName = customersSprites[i];
        if (i == 0 || i == 3 || i == 6) customerArr[i].SetReput(RemoteValuesHolder::p_start_reputation);
    }
}

void CustomersPersCtrl::AllowArriveCustomer() {
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
    Globals::PlaxOpened = false;
}

void CustomersPersCtrl::Register() {
    using C = CustomersPersCtrl;
    using engine::Bindings;
    Bindings::Field<&C::customersSprites>("customersSprites");
    Bindings::Field<&C::customerArr>("customerArr");
    Bindings::Field<&C::custInDoorSprites>("custInDoorSprites");
    Bindings::Field<&C::persContainerGO>("persContainerGO");
    Bindings::Method<&C::LoadCustomersInfo>("LoadCustomersInfo");
    Bindings::Method<&C::AllowArriveCustomer>("AllowArriveCustomer");
    engine::Events::Register("CustomersPersCtrl.OnChangeLicenseNum", &OnChangeLicenseNum);
}
