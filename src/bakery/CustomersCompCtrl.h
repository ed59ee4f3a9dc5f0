#pragma once
// The bakery's companies: fifteen company records in company-number order, made when the
// component is created, from the saved "CustomCompData" when there is one, else at the
// start reputation with the company table's names. District 3's reputation controller
// reads and changes them; the newspaper and the call list come later.
#include <string>
#include <vector>

#include "bakery/BakeryRecords.h"
#include "bakery/CustomersCtrl.h"

class CustomersCompCtrl : public CustomersCtrl {
    KV_SUBCLASS(CustomersCompCtrl, CustomersCtrl)
public:
    std::vector<CustomerComp> customerArr;
    // The company name table.
    std::vector<std::string> compNamesArr;

    void OnCreate() override;
    void LoadCustomersInfo();
    // Company orders come from the newspaper, not from here.
    void GetOrder() override {}
    // The phone chat's deal and refusal; the chat is not built yet.
    void SellProdBtn() override {}
    void GetOffBtn() override {}

    static constexpr std::string_view kSaveKey = "CustomCompData";
    static void Register();
};
