#pragma once
// A row layout of seed buttons around the current pot: the shown ones of its five buttons
// and the remove-and-close button are laid out in a row beside (or over) the pot.
#include <array>
#include <vector>

#include "platform/core/object.h"

class SeedsUIManager : public engine::Behaviour {
    KV_CLASS(SeedsUIManager)
public:
    std::array<engine::Ref<engine::Object>, 5> seedsButtons;
    std::vector<engine::Ref<engine::Object>> activeButtons;
    engine::Ref<engine::Object> RemoveAndClose;

    // Collects the shown seed buttons in order, then lays them out.
    void OpenSeedsButtons();
    // Places the collected buttons and the remove-and-close button, then empties the list.
    void Move();

    static void Register();
};
