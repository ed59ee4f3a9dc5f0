#pragma once
// The room's newspaper of company ads. This part holds its header list: the company
// name table, one header per company number.
#include <string>
#include <vector>

#include "platform/core/object.h"

class NewspaperController : public engine::Behaviour {
    KV_CLASS(NewspaperController)
public:
    std::vector<std::string> headerTextList = HeaderTexts();

    // The company name table in company-number order.
    static std::vector<std::string> HeaderTexts();
    static void Register();
};
