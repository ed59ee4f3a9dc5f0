/*
 * Keeps one number per company in the store, under the company's plain name as the key. OnStart
 * must fill the name list first, since the other methods work from it. SetNewCustomersInStart then
 * creates the keys, and until that has happened for a company its saves are ignored and its reads
 * give 0.
 */
#include "trade/CustCollabHistory.h"

#include <algorithm>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"
#include "trade/ReputationController.h"

using engine::Prefs;

void CustCollabHistory::OnStart() {
    customers.assign(kCompanyNames.begin(), kCompanyNames.end());
}

// Both tests matter: the list keeps callers from reaching unrelated keys of the store, and the key
// test keeps the save methods from creating a company's entry.
bool CustCollabHistory::Known(const std::string& customer) const {
    return std::find(customers.begin(), customers.end(), customer) != customers.end() &&
           Prefs::HasKey(customer);
}

// Existing keys are skipped, so a repeated call does not reset progress.
void CustCollabHistory::SetNewCustomersInStart() {
    for (const std::string& name : customers) {
        if (Prefs::HasKey(name)) continue;
        Prefs::SetInt(name, 10);
        engine::Log::Info(name + ": " + std::to_string(Prefs::GetInt(name)));
    }
}

void CustCollabHistory::SaveNewCustomerState(std::string customer, int value) {
    if (Known(customer)) Prefs::SetInt(customer, value);
}

// With the defaults 10 becomes 12, 48 becomes 50, and 50 stays 50.
void CustCollabHistory::SaveNextCustomerState(std::string customer) {
    if (!Known(customer)) return;
    const int value = Prefs::GetInt(customer);
    Prefs::SetInt(customer, value < maxNeedAmount ? value + pushStep : maxNeedAmount);
}

int CustCollabHistory::GetCustomerState(std::string customer) {
    return Known(customer) ? Prefs::GetInt(customer) : 0;
}

// Afterwards the companies count as unknown until SetNewCustomersInStart creates their keys again.
void CustCollabHistory::ClearCustHistoryInfo() {
    for (const std::string& name : customers) Prefs::DeleteKey(name);
}

void CustCollabHistory::Register() {
    using C = CustCollabHistory;
    using engine::Bindings;
    Bindings::Field<&C::customers>("customers");
    Bindings::Field<&C::maxNeedAmount>("maxNeedAmount");
    Bindings::Field<&C::pushStep>("pushStep");
    Bindings::Method<&C::SetNewCustomersInStart>("SetNewCustomersInStart");
    Bindings::Method<&C::SaveNewCustomerState>("SaveNewCustomerState");
    Bindings::Method<&C::SaveNextCustomerState>("SaveNextCustomerState");
    Bindings::Method<&C::GetCustomerState>("GetCustomerState");
    Bindings::Method<&C::ClearCustHistoryInfo>("ClearCustHistoryInfo");
}
