/*
 * Fills the shelf panel from the saved stock. Opening walks the item kinds in a fixed order and
 * hands a running place number from one to the next, so the entries stand without gaps; each kind
 * ends in ShowItem, which decides whether a place is used and writes its picture, caption and
 * count. Opening and closing also set and clear the global UI flags shared with the other panels.
 */
#include "bakery/IngridientsCtrl.h"

#include "bakery/RecipesCookie.h"
#include "growroom/GrowroomRecords.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"

using engine::Prefs;

namespace {
constexpr const char* kStashSprite = "stash(78_83)";
}

void IngridientsCtrl::ShelfOpen() {
    if (Globals::PlaxOpened) return;
    if (engine::Object* panel = shelfGO.Get()) engine::UiShow(panel);
    ShowShelfAvailItems();
    Globals::PlaxOpened = true;
    Globals::whaitForTalk = true;
    Globals::FreezeCam = 1;
}

void IngridientsCtrl::ShelfClose() {
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
    // Opening shows the places it needs but does not hide the others. Without this sweep an item
    // used up since the last opening would still be on the shelf.
    for (auto& place : shelfItemsArr)
        if (engine::Object* o = place.Get()) engine::UiHide(o);
}

void IngridientsCtrl::ShowShelfAvailItems() {
    // Each call starts at the place the one before returned. With two strains, no flour and some
    // butter in stock, flour returns 2 unchanged, butter takes place 2 and cocoa starts at 3.
    int place = ShowAvailWeed(0);
    place = ShowAvailFlour(place);
    place = ShowAvaiButter(place);
    place = ShowAvailCocoa(place);
    ShowAvailUpgrTools(place);
}

int IngridientsCtrl::ShowAvailWeed(int place) {
    // The stash keys carry the internal names with the district's number; district 2's
    // entries show the codes of its own names for the same strains.
    for (int district : {1, 2}) {
        const auto& names = district == 1 ? weedNameArrD1 : weedNameArrD2;
        for (std::size_t k = 0; k < weedNameArrD1.size(); ++k) {
            // The key uses the district 1 name for both districts, and the caption comes from the
            // same index in the district's own list. Index 0 in district 2 thus reads the "Sour
            // Diesel" key and shows "BD" for "Blue Dream", so both arrays must keep the same
            // order.
            const int amount = Prefs::GetInt(growroom::StashKey(weedNameArrD1[k], district), 0);
            place = ShowItem(place, amount, kStashSprite, 73, 78, WeedName(names[k]));
        }
    }
    return place;
}

int IngridientsCtrl::ShowAvailFlour(int place) {
    return ShowItem(place, Prefs::GetInt(bakery::kFlourKey, 0), "FlourIcon", 74, 80, "");
}

int IngridientsCtrl::ShowAvaiButter(int place) {
    return ShowItem(place, Prefs::GetInt(bakery::kButterKey, 0), "Butter", 107, 64, "Butter");
}

int IngridientsCtrl::ShowAvailCocoa(int place) {
    return ShowItem(place, Prefs::GetInt(bakery::kCocaoBeansKey, 0), "Chocolate", 71, 74, "");
}

int IngridientsCtrl::ShowAvailUpgrTools(int place) {
    return ShowItem(place, Prefs::GetInt(growroom::kUpgradeToolKey, 0), "upgradebox", 88, 79, "");
}

int IngridientsCtrl::ShowItem(int place, int amount, const std::string& sprite, int width, int height,
                              const std::string& text) {
    if (amount <= 0) return place;
    engine::Object* slot = place >= 0 && static_cast<std::size_t>(place) < shelfItemsArr.size()
                               ? shelfItemsArr[static_cast<std::size_t>(place)].Get()
                               : nullptr;
    if (!slot) {
        engine::Log::Error("IngridientsCtrl: no shelf place " + std::to_string(place) + " for \"" + sprite +
                           "\"; skipped");
        // A missing place still counts as used: if place 3 is unset, its item is logged and
        // dropped, and the next one goes to place 4.
        return place + 1;
    }
    engine::UiShow(slot);
    if (auto* picture = slot->GetComponent<engine::SpriteWidget>()) {
        picture->spriteName = sprite;
        picture->SetSize({static_cast<float>(width), static_cast<float>(height)});
    }
    // The caption is written even when empty, because the same place may have shown another item's
    // text at an earlier opening.
    if (engine::Object* label = slot->FindChild("Text"))
        if (auto* t = label->GetComponent<engine::TextWidget>()) t->text = text;
    if (engine::Object* count = slot->FindPath("Count/Text"))
        if (auto* t = count->GetComponent<engine::TextWidget>()) t->text = std::to_string(amount);
    return place + 1;
}

std::string IngridientsCtrl::WeedName(const std::string& displayName) {
    for (const auto& s : growroom::kStrains) {
        if (displayName == s.name) return std::string(s.codeD1);
        if (displayName == s.nameD2) return std::string(s.codeD2);
    }
    return "";
}

void IngridientsCtrl::Register() {
    using C = IngridientsCtrl;
    using engine::Bindings;
    Bindings::Field<&C::shelfGO>("shelfGO");
    Bindings::Field<&C::shelfItemsArr>("shelfItemsArr");
    Bindings::Field<&C::weedNameArrD1>("weedNameArrD1");
    Bindings::Field<&C::weedNameArrD2>("weedNameArrD2");
    Bindings::Method<&C::ShelfOpen>("ShelfOpen");
    Bindings::Method<&C::ShelfClose>("ShelfClose");
    Bindings::Method<&C::ShowShelfAvailItems>("ShowShelfAvailItems");
    Bindings::Method<&C::ShowAvailWeed>("ShowAvailWeed");
    Bindings::Method<&C::ShowAvailFlour>("ShowAvailFlour");
    Bindings::Method<&C::ShowAvaiButter>("ShowAvaiButter");
    Bindings::Method<&C::ShowAvailCocoa>("ShowAvailCocoa");
    Bindings::Method<&C::ShowAvailUpgrTools>("ShowAvailUpgrTools");
    Bindings::StaticMethod("IngridientsCtrl.WeedName", &C::WeedName);
}
