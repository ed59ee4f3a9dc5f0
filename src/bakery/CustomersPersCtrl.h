#pragma once
// The bakery's walk-in persons: ten person records (reputation -1 while locked) made
// when the component is created, from the saved "CustomPersData" when there is one, else
// as a new game has them (persons 0, 3 and 6 at the start reputation). District 3's
// reputation controller reads and changes the records; the visit itself comes later.
#include <string>
#include <vector>

#include "bakery/BakeryRecords.h"
#include "bakery/CustomersCtrl.h"

class CustomersPersCtrl : public CustomersCtrl {
    KV_SUBCLASS(CustomersPersCtrl, CustomersCtrl)
public:
    // The persons' pictures inside the bakery, by person number; their count sets the
    // number of records.
    std::vector<std::string> customersSprites;
    std::vector<CustomerPers> customerArr;
    // The persons' pictures at the door, by person number.
    std::vector<std::string> custInDoorSprites;
    // The person inside.
    engine::Ref<engine::Object> persContainerGO;

    void OnCreate() override;
    void LoadCustomersInfo();
    // The next walk-in may come: the UI-open flags are cleared.
    void AllowArriveCustomer();

    // Raised when a bakery cop visit ends, after it may have changed "License".
    using ChangeLicenseNumAction = engine::Event;
    static inline ChangeLicenseNumAction OnChangeLicenseNum;

    static constexpr std::string_view kSaveKey = "CustomPersData";
    static void Register();
};
