#include "trade/ReputationController.h"

#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "shell/RemoteValues.h"

std::vector<std::string> ReputationController::CompanyNames() {
    return {"Manson Pharmacy",
            "Greenville Medical Center",
            "Dr. Jenkins",
            "Chartsnow Pharmacy",
            "Northpole Nursing Home",
            "Johnson Pharmacy",
            "Keel's Pharmacy",
            "Hope Dispensary",
            "Dark Oaks Dispensary",
            "Jasmine Pharmacy",
            "Illoise Rehabilitation Center",
            "Joe's Bakery",
            "Flower Coffeeshop",
            "Dodo Coffeeshop",
            "Rich Coffeeshop"};
}

void ReputationController::DeleteAllBusinessReputation() {
    // The keys are written, not deleted, so a later change of the remote start value
    // does not move them.
    for (std::size_t n = 0; n < headerTextList.size(); ++n)
        engine::Prefs::SetInt("ReputBusinessCompany" + std::to_string(n),
                              RemoteValuesHolder::c_start_reputation);
}

void ReputationController::Register() {
    engine::Bindings::Method<&ReputationController::DeleteAllBusinessReputation>(
        "DeleteAllBusinessReputation");
}
