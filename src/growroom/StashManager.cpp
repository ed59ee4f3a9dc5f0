/*
 * Lists the player's holdings on a shelf panel by passing a slot index through a chain of steps.
 * Each step reads amounts from the saved prefs and hands them to ShowItem, which fills one slot
 * and returns the index of the next. OnStart must have filled the name tables first, because both
 * the save keys and the labels come from them. Opening and closing also set the shared Globals
 * flags, which act as the lock against a second panel.
 */
#include "growroom/StashManager.h"

#include "growroom/GrowroomRecords.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/TextsHolder.h"

using engine::Prefs;

void StashManager::OnStart() {
    for (std::size_t k = 0; k < growroom::kStrains.size(); ++k) {
        stashThatHaveName[k] = std::string(growroom::kStrains[k].name);
        stashNameForDistrict[k] = std::string(growroom::kStrains[k].nameD2);
    }
    // Entry i - 1 names boost i. The strain loop below fills entries 3 to 7, so boost 4 belongs to
    // the first strain and boost 8 to the fifth.
    powerThatHaveName = {"Fertilizer", "", "Instant Grow", "", "", "", "", ""};
    powerNameForDistrict = powerThatHaveName;
    for (std::size_t k = 0; k < growroom::kStrains.size(); ++k) {
        powerThatHaveName[k + 3] = stashThatHaveName[k] + " Fertilizer";
        powerNameForDistrict[k + 3] = stashNameForDistrict[k] + " Fertilizer";
    }
}

// The same strain has a different code in each district, so the name that matches decides which
// code comes back.
std::string StashManager::WeedName(const std::string& name) {
    for (const auto& s : growroom::kStrains) {
        if (name == s.name) return std::string(s.codeD1);
        if (name == s.nameD2) return std::string(s.codeD2);
    }
    return "";
}

// The PlaxOpened test also stops a second press from refilling an open shelf. A missing panel
// object does not stop the rest: the slots are filled and the flags raised all the same.
void StashManager::ShelfOpen() {
    if (Globals::PlaxOpened) return;
    if (engine::Object* panel = StashPanel.Get()) engine::UiShow(panel);
    ShowStash();
    Globals::PlaxOpened = true;
    Globals::whaitForTalk = true;
    Globals::FreezeCam = 1;
}

// Hiding the slots here matters for the next opening, since ShowStash only shows slots and would
// leave stale ones visible if fewer items were held by then.
void StashManager::ShelfClose() {
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
    for (auto& slot : StashType)
        if (engine::Object* o = slot.Get()) engine::UiHide(o);
    engine::Log::Info("ShelfClose");
}

// The order of the calls is the order on the shelf. With three strains held from district 1 and
// one from district 2, s is 4 when the common fertiliser is reached. With everything held the
// steps use 5 + 5 + 1 + 6 + 6 + 1 + 1 = 25 slots.
void StashManager::ShowStash() {
    int s = 0;
    s = ShowAvailStash(s, 1);
    s = ShowAvailStash(s, 2);
    s = ShowAvailComBoost(s);
    s = ShowAvailBoosts(s, 1);
    s = ShowAvailBoosts(s, 2);
    s = ShowAvailInstGrow(s);
    ShowAvailUpgrBoxes(s);
}

int StashManager::ShowItem(int s, int amount, const std::string& sprite, const std::string& name, int width,
                           int height) {
    // An item not held gives the slot index back unchanged, so the list has no gaps.
    if (amount <= 0) return s;
    engine::Object* slot = s >= 0 && static_cast<std::size_t>(s) < StashType.size()
                               ? StashType[static_cast<std::size_t>(s)].Get()
                               : nullptr;
    if (!slot) {
        engine::Log::Error("StashManager: no shelf slot " + std::to_string(s) + " for \"" + name +
                           "\"; skipped");
        // The index still advances, so each further item that finds no slot is logged under its
        // own number.
        return s + 1;
    }
    engine::UiShow(slot);
    if (auto* picture = slot->GetComponent<engine::SpriteWidget>()) {
        picture->spriteName = sprite;
        // A width of 0 leaves the picture at the size it already has.
        if (width > 0) picture->SetSize({static_cast<float>(width), static_cast<float>(height)});
    }
    if (engine::Object* label = slot->FindChild("Text"))
        if (auto* t = label->GetComponent<engine::TextWidget>()) t->text = name;
    if (engine::Object* count = slot->FindPath("Count/Text"))
        if (auto* t = count->GetComponent<engine::TextWidget>()) t->text = std::to_string(amount);
    return s + 1;
}

// The amount is looked up under the district 1 name for both districts, with distrNum telling the
// keys apart. Only the label switches to the district 2 name, which WeedName then shortens to its
// code.
int StashManager::ShowAvailStash(int numInSheet, int distrNum) {
    for (std::size_t k = 0; k < stashThatHaveName.size(); ++k) {
        const int amount = Prefs::GetInt(growroom::StashKey(stashThatHaveName[k], distrNum), 0);
        const std::string& name = distrNum == 2 ? stashNameForDistrict[k] : stashThatHaveName[k];
        numInSheet = ShowItem(numInSheet, amount, "stash(78_83)", WeedName(name), 73, 78);
    }
    return numInSheet;
}

// This key carries no district, so the common fertiliser is listed once for the whole game.
int StashManager::ShowAvailComBoost(int numInSheet) {
    return ShowItem(numInSheet, Prefs::GetInt("Power1", 0), "fertilizer1", "Fertilizer", 81, 64);
}

int StashManager::ShowAvailBoosts(int numInSheet, int distrNum) {
    const auto& names = distrNum == 2 ? powerNameForDistrict : powerThatHaveName;
    // Boosts 1 and 3 are left out because ShowAvailComBoost and ShowAvailInstGrow list them.
    for (int i : {2, 4, 5, 6, 7, 8}) {
        const int amount = Prefs::GetInt(growroom::BoostKey(i, distrNum), 0);
        // Boost 2 matches neither size line and keeps 0, which tells ShowItem not to resize the
        // picture.
        int w = 0, h = 0;
        if (i == 5 || i == 6) w = 81, h = 64;
        if (i == 4 || i == 7 || i == 8) w = 81, h = 65;
        numInSheet = ShowItem(numInSheet, amount, "fertilizer" + std::to_string(i),
                              names[static_cast<std::size_t>(i - 1)], w, h);
    }
    return numInSheet;
}

int StashManager::ShowAvailInstGrow(int numInSheet) {
    return ShowItem(numInSheet, Prefs::GetInt("Power3", 0), "fertilizer3", "Instant Grow", 65, 72);
}

int StashManager::ShowAvailUpgrBoxes(int numInSheet) {
    return ShowItem(numInSheet, Prefs::GetInt(growroom::kUpgradeToolKey, 0), "upgradebox",
                    TextsHolder::upgradeBoxText, 88, 79);
}

void StashManager::Register() {
    using engine::Bindings;
    Bindings::Field<&StashManager::StashPanel>("StashPanel");
    Bindings::Field<&StashManager::StashType>("StashType");
    Bindings::Field<&StashManager::stashThatHaveName>("stashThatHaveName");
    Bindings::Field<&StashManager::powerThatHaveName>("powerThatHaveName");
    Bindings::Field<&StashManager::stashNameForDistrict>("stashNameForDistrict");
    Bindings::Field<&StashManager::powerNameForDistrict>("powerNameForDistrict");
    Bindings::Method<&StashManager::ShelfOpen>("ShelfOpen");
    Bindings::Method<&StashManager::ShelfClose>("ShelfClose");
    Bindings::Method<&StashManager::ShowStash>("ShowStash");
    Bindings::Method<&StashManager::ShowAvailStash>("ShowAvailStash");
    Bindings::Method<&StashManager::ShowAvailComBoost>("ShowAvailComBoost");
    Bindings::Method<&StashManager::ShowAvailBoosts>("ShowAvailBoosts");
    Bindings::Method<&StashManager::ShowAvailInstGrow>("ShowAvailInstGrow");
    Bindings::Method<&StashManager::ShowAvailUpgrBoxes>("ShowAvailUpgrBoxes");
}
