#pragma once
// The scene behaviour of a visit; the room hub holds it.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "trade/CustomerBase.h"

namespace engine {
class UILabel;
}
class DoorManager;

class WhoIsInManager : public engine::Behaviour {
    KV_CLASS(WhoIsInManager)
public:
    engine::Ref<DoorManager> doorManager;
    // The admitted person in the room.
    engine::Ref<engine::Object> CharacterContainer;
    // The room pictures of the district's persons, by person number ("person" + N + d).
    std::vector<std::string> personList;
    // The current visit has been taken up.
    int CycleOnce = 0;
    // The person's line.
    engine::Ref<engine::UILabel> LargeText;
    // The district's visitor characters by person number, built at the scene start.
    std::vector<std::shared_ptr<CustomerBase>> customers;

    void OnStart() override;
    // Clears the visit so that the next knock can come.
    void AllowNextCustomerArrive();

    // The order's keys.
    static constexpr std::string_view kWhichPersonKey = "WhichPerson";
    static constexpr std::string_view kAmountNeededKey = "AmountNeeded";
    static constexpr std::string_view kWeedTypeToBuyKey = "weedTypeToBuy";
    static void Register();
};
