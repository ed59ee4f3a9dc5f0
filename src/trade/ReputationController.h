#pragma once
// Reputation with people and companies of the grow districts. This part holds the company
// name table and the new-game reset of the companies' standing; the people's reputation,
// the unlock chain and the reputation screen belong to the trade code.
#include <string>
#include <vector>

#include "platform/core/object.h"

class ReputationController : public engine::Behaviour {
    KV_CLASS(ReputationController)
public:
    // The newspaper's company headers, by company number.
    std::vector<std::string> headerTextList = CompanyNames();

    // Every company of the header list back to the start reputation: writes
    // "ReputBusinessCompany" + number = RemoteValuesHolder::c_start_reputation.
    void DeleteAllBusinessReputation();

    // The 15 companies in company-number order.
    static std::vector<std::string> CompanyNames();
    static void Register();
};
