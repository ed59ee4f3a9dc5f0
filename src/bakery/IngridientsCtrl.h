#pragma once
// The bakery's ingredients shelf: a panel that lists what the player holds for baking, the
// weed stashes of both grow districts, flour, butter, cocoa beans and upgrade tools, each
// only while its stock is above 0. It reads the stock when it opens and empties its places
// when it closes; it changes nothing.
#include <array>
#include <string>
#include <vector>

#include "platform/core/object.h"

class IngridientsCtrl : public engine::Behaviour {
    KV_CLASS(IngridientsCtrl)
public:
    engine::Ref<engine::Object> shelfGO;
    // The item places, filled from the first; 14 hold everything at once.
    std::vector<engine::Ref<engine::Object>> shelfItemsArr;
    std::array<std::string, 5> weedNameArrD1{"Sour Diesel", "Lemon Skunk", "Bubble Gum", "Sensi Star",
                                             "Purple Haze"};
    std::array<std::string, 5> weedNameArrD2{"Blue Dream", "Granddaddy Purple", "OG Kush", "Green Crack",
                                             "Girl Scout Cookies"};

    // Refused while a panel is open; shows the panel, fills it and raises the UI flags.
    void ShelfOpen();
    // Clears the UI flags and hides every place (the panel's own hiding is its button's).
    void ShelfClose();
    void ShowShelfAvailItems();
    // Each fills from `place` on and returns the next free place.
    int ShowAvailWeed(int place);
    int ShowAvailFlour(int place);
    int ShowAvaiButter(int place);
    int ShowAvailCocoa(int place);
    int ShowAvailUpgrTools(int place);
    // The short code of a strain's display name ("Blue Dream" -> "BD"); "" for any other.
    static std::string WeedName(const std::string& displayName);

    static void Register();

private:
    // Shows one entry at `place` when its stock is above 0; the next free place.
    int ShowItem(int place, int amount, const std::string& sprite, int width, int height,
                 const std::string& text);
};
