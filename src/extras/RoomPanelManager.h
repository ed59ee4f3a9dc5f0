#pragma once
// The decor tab of a grow district's shop window, in the form the new-game reset needs: the
// one-time items by name and the "Purchased" keys they are stored under.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

class RoomPanelManager : public engine::Behaviour {
    KV_CLASS(RoomPanelManager)
public:
    static void Register();

    // The one-time items' names; item i is stored as "<name>Purchased".
    std::vector<std::string> unselectItemNamesArr;

    // "<name>Purchased": a one-time item bought (no district suffix).
    static std::string PurchasedKey(std::string_view name);

protected:
    // Deletes the bought flag of every one-time item that has one.
    void DeleteUnselectItemKeys() const;
};
