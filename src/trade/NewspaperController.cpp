#include "trade/NewspaperController.h"

#include "platform/core/bindings.h"
#include "trade/ReputationController.h"

std::vector<std::string> NewspaperController::HeaderTexts() {
    return {kCompanyNames.begin(), kCompanyNames.end()};
}

void NewspaperController::Register() {
    engine::Bindings::Field<&NewspaperController::headerTextList>("headerTextList");
}
