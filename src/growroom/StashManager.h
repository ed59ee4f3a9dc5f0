#pragma once
// The stash shelf: a panel that lists what the player holds (the weed of every strain of
// both grow districts, the fertilisers, the instant-grow bags and the upgrade tools). It
// reads the amounts when it opens and empties its slots when it closes; it changes nothing.
#include <array>
#include <string>
#include <vector>

#include "platform/core/object.h"

class StashManager : public engine::Behaviour {
    KV_CLASS(StashManager)
public:
    engine::Ref<engine::Object> StashPanel;
    // The shelf's item slots, filled from the first; 25 are enough for everything at once.
    std::vector<engine::Ref<engine::Object>> StashType;
    std::array<std::string, 5> stashThatHaveName;
    std::array<std::string, 8> powerThatHaveName;
    std::array<std::string, 5> stashNameForDistrict;
    std::array<std::string, 8> powerNameForDistrict;

    void OnStart() override;

    // Refused while a panel is open; shows the panel, fills it and raises the UI flags.
    void ShelfOpen();
    // Clears the UI flags and hides every slot (the panel's own hiding is its button's).
    void ShelfClose();
    void ShowStash();
    // Each step takes the next free slot and returns the slot after those it used.
    int ShowAvailStash(int numInSheet, int distrNum);
    int ShowAvailComBoost(int numInSheet);
    int ShowAvailBoosts(int numInSheet, int distrNum);
    int ShowAvailInstGrow(int numInSheet);
    int ShowAvailUpgrBoxes(int numInSheet);
    // The shelf code of a strain name of either district; "" for any other.
    static std::string WeedName(const std::string& name);

    static void Register();

private:
    // Fills slot s with an item; a missing slot is skipped and logged. Returns s + 1 when
    // the item was listed (amount above 0), s otherwise.
    int ShowItem(int s, int amount, const std::string& sprite, const std::string& name, int width = 0,
                 int height = 0);
};
