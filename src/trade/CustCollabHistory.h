#pragma once
// The keeper of the older business format: one key per company name holding the units
// that company ordered (10..50). Nothing calls it any more; the reputation controller's
// scene start converts what it wrote into business reputation.
#include <string>
#include <vector>

#include "platform/core/object.h"

class CustCollabHistory : public engine::Behaviour {
    KV_CLASS(CustCollabHistory)
public:
    // The company names, by company number (filled at the scene start).
    std::vector<std::string> customers;
    int maxNeedAmount = 50;
    int pushStep = 2;

    void OnStart() override;

    // Every company without its key gets 10.
    void SetNewCustomersInStart();
    // Writes value for one of the companies whose key exists.
    void SaveNewCustomerState(std::string customer, int value);
    // A value below maxNeedAmount grows by pushStep, any other becomes maxNeedAmount.
    void SaveNextCustomerState(std::string customer);
    // The key's value for one of the companies, else 0.
    int GetCustomerState(std::string customer);
    // Deletes the companies' keys.
    void ClearCustHistoryInfo();

    static void Register();

private:
    bool Known(const std::string& customer) const;
};
