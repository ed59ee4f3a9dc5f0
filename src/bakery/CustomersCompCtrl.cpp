#include "bakery/CustomersCompCtrl.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/json_record.h"
#include "platform/save/prefs.h"
#include "shell/RemoteValues.h"
#include "trade/ReputationController.h"

void CustomersCompCtrl::OnCreate() {
    compNamesArr.assign(kCompanyNames.begin(), kCompanyNames.end());
    customerArr.assign(compNamesArr.size(), CustomerComp{});
    LoadCustomersInfo();
}

void CustomersCompCtrl::LoadCustomersInfo() {
    const std::size_t count = compNamesArr.size();
    if (engine::Prefs::HasKey(kSaveKey)) {
        auto saved = engine::json::FromJsonItems<CustomerComp>(engine::Prefs::GetString(kSaveKey),
                                                               "CustomersCompCtrl.LoadCustomersInfo");
        if (saved && saved->size() >= count) {
            customerArr = std::move(*saved);
            return;
        }
        if (saved)
            engine::Log::Info("CustomersCompCtrl: \"CustomCompData\" holds " + std::to_string(saved->size()) +
                              " companies of " + std::to_string(count) + "; the new-game records are kept");
    }
    customerArr.assign(count, CustomerComp{});
    for (std::size_t i = 0; i < count; ++i) {
        customerArr[i].ID = static_cast<int>(i);
        customerArr[i].SetReput(RemoteValuesHolder::c_start_reputation);
        customerArr[i].name = compNamesArr[i];
    }
}

void CustomersCompCtrl::Register() {
    using C = CustomersCompCtrl;
    engine::Bindings::Field<&C::customerArr>("customerArr");
    engine::Bindings::Field<&C::compNamesArr>("compNamesArr");
    engine::Bindings::Method<&C::LoadCustomersInfo>("LoadCustomersInfo");
}
