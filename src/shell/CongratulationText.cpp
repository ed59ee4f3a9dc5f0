/*
 * Opens the level-up popup, draws a random bonus for the saved level and adds it to the saved
 * counters in the same call. Districts 1 and 2 go through FillGrowRoomBonus, which hands each item
 * to ShowBonusItem; district 3 goes through FillBakeryBonus; elsewhere the popup opens without a
 * bonus. In the grow rooms one item index, 0 to 8, selects sprite, size, name and save key, so
 * those tables must keep the same order. The level must be saved before the popup opens, and each
 * opening pays out again.
 */
#include "shell/CongratulationText.h"

#include "growroom/InfoClickManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/TextsHolder.h"
#include "tutorial/TutorialController.h"

using engine::Prefs;
using engine::Random;

namespace {
// Item indices that the code below singles out. From 4 to 8 they are strain fertilisers, whose
// name and key depend on the district.
constexpr int kLicense = 0, kFertilizer = 1, kWater = 3, kFirstStrainFertilizer = 4;

// A key that is not in the save counts as zero.
void AddToKey(const std::string& key, int amount) {
    Prefs::SetInt(key, Prefs::GetInt(key, 0) + amount);
}
}  // namespace

void CongratulationText::OnCreate() {
    // Both arrays are read with the same index: entry 3 is the water bottle, and its size is the
    // narrow 41 by 99.
    spriteNameArr = {"LicenseIcon", "fertilizer1", "fertilizer3", "WaterBottleSmall", "fertilizer4",
                     "fertilizer5", "fertilizer6", "fertilizer7", "fertilizer8"};
    spriteSizeArr = {engine::Vec2{120, 90},
                     {123, 97},
                     {89, 99},
                     {41, 99},
                     {123, 99},
                     {123, 97},
                     {126, 100},
                     {123, 99},
                     {125, 100}};
    if (engine::Object* popup = congratPopupGO.Get()) popup->SetActive(false);
}

std::string CongratulationText::BonusItemName(int index, int district) {
    static const std::array<const char*, 5> kDistrict1 = {"Sour Diesel", "Lemon Skunk", "Bubble Gum", "Sen",
                                                          "PH"};
    static const std::array<const char*, 5> kDistrict2 = {"Blue Dream", "GDP", "OG Kush", "GC", "GSC"};
    switch (index) {
        case 0:
            return "Licenses";
        case 1:
            return "Fertilizer";
        case 2:
            return "Instant grow";
        case 3:
            return "Water";
        default:
            break;
    }
    // An index outside 0 to 8 gives an empty name. Index 6 reads entry 2 of the list: OG Kush in
    // district 2, and Bubble Gum in district 1 or any other number.
    if (index < kFirstStrainFertilizer || index > 8) return "";
    const auto& names = district == 2 ? kDistrict2 : kDistrict1;
    return std::string(names[static_cast<std::size_t>(index - kFirstStrainFertilizer)]) + " Fertilizer";
}

std::string CongratulationText::BonusItemKey(int index, int district) {
    switch (index) {
        case 0:
            return "License";
        case 1:
            return "Power1";
        case 2:
            return "Power3";
        case 3:
            return "Bottles";
        default:
            break;
    }
    if (index < kFirstStrainFertilizer || index > 8) return "";
    // The two numbers are joined as digits, not added: index 4 in district 2 gives Power42. The
    // district is not checked here, so it must be 1 or 2 to match the names.
    return "Power" + std::to_string(index) + std::to_string(district);
}

// The limits are tested in rising order and each is exclusive, so level 9 draws 1 to 3 and level
// 10 draws 3 or 4. From level 50 on the range stays at 15 to 19.
int CongratulationText::DrawBonusCount(int level) {
    if (level < 10) return Random::RangeInclusive(1, 3);
    if (level < 20) return Random::RangeInclusive(3, 4);
    if (level < 30) return Random::RangeInclusive(5, 7);
    if (level < 40) return Random::RangeInclusive(7, 9);
    if (level < 50) return Random::RangeInclusive(9, 11);
    return Random::RangeInclusive(15, 19);
}

void CongratulationText::ShowCongratulationPopup() {
    if (engine::Object* popup = congratPopupGO.Get()) {
        engine::UiShow(popup);
        // The popup object is used again for later levels, so its tweens are rewound first;
        // otherwise they would start from where the last showing left them.
        for (auto* tween : popup->GetComponents<engine::UITweener>()) {
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    if (engine::UIPlayTween* dark = darkBgPT.Get()) dark->PlayForward();

    const int level = Prefs::GetInt("Level", 0);
    const std::string l = std::to_string(level);
    if (auto* lbl = congratulationsTextLbl.Get()) lbl->text = TextsHolder::congratulatText;
    if (auto* lbl = popupTextLbl.Get())
        lbl->text = TextsHolder::youGotText + " [F1FF00FF]" + TextsHolder::LEVELText + "[-] " + l + "\n" +
                    TextsHolder::yourLvlBonusText + " :";
    if (auto* lbl = gameLvlTextLbl.Get()) lbl->text = l + "\n[F1FF00FF]" + TextsHolder::LEVELText + "[-]";

    const int district = Globals::curDistrictNum;
    if (district == 1 || district == 2)
        FillGrowRoomBonus(level);
    else if (district == 3)
        FillBakeryBonus(level);

    // CloseCongratulationsPopup clears these three. Hiding the popup without it would leave the
    // camera frozen.
    Globals::PlaxOpened = true;
    Globals::whaitForTalk = true;
    Globals::FreezeCam = 1;
}

// Only a bad slot or index stops the payout; a missing sprite or label does not. Slot 0, index 3,
// count 20 in district 1 shows "+20 Water" and adds 20 to Bottles.
void CongratulationText::ShowBonusItem(int slot, int index, int count, int district) {
    if (slot < 0 || slot >= static_cast<int>(bonusItemsSpriteArr.size()) || index < 0 ||
        index >= static_cast<int>(spriteNameArr.size())) {
        engine::Log::Error("CongratulationText: no bonus slot " + std::to_string(slot) + " or item " +
                           std::to_string(index));
        return;
    }
    const auto s = static_cast<std::size_t>(slot);
    const auto i = static_cast<std::size_t>(index);
    if (auto* spr = bonusItemsSpriteArr[s].Get()) {
        spr->spriteName = spriteNameArr[i];
        spr->SetSize(spriteSizeArr[i]);
    }
    if (auto* lbl = bonusItemsLblArr[s].Get())
        lbl->text = "+" + std::to_string(count) + " " + BonusItemName(index, district);
    // The key comes from the same index and district as the label, so the counter that grows is
    // the one announced.
    AddToKey(BonusItemKey(index, district), count);
}

void CongratulationText::FillGrowRoomBonus(int level) {
    const int current = Globals::curDistrictNum;
    const int maxPotType = infoClickManager ? infoClickManager->GetMaxPotsType() : 0;

    // A strain fertiliser is offered only for strains whose pot type the room has.
    int first = kLicense;
    // Pot type 2 draws from 0 to 5, which admits the first two strain fertilisers, and type 5
    // reaches the last index, 8. With no manager, or a type outside 1 to 5, the first item stays
    // the licence.
    if (maxPotType >= 1 && maxPotType <= 5) first = Random::RangeInclusive(0, 3 + maxPotType);
    int count = DrawBonusCount(level);
    // Water is given in tens: a draw of 4 becomes 40 bottles.
    if (first == kWater) count *= 10;
    int district = current;
    // From level 10 a strain fertiliser may belong to either grow district, not just the current
    // one. Items below index 4 have the same name and key in both, so they need no draw.
    if (level > 9 && first >= kFirstStrainFertilizer) district = Random::RangeInclusive(1, 2);
    ShowBonusItem(0, first, count, district);

    // One of the first two items is therefore always the licence.
    const int second = first == kLicense ? kFertilizer : kLicense;
    ShowBonusItem(1, second, DrawBonusCount(level), current);

    if (auto* alt = bonusItem3UI2DSprite.Get()) alt->gameObject()->SetActive(false);
    if (auto* third = bonusItemsSpriteArr[2].Get()) engine::UiShow(third->gameObject());
    // Takes the lowest index not yet used, so no item appears twice. First 0 and second 1 give 2;
    // first 5 and second 0 give 1. The result is only ever 1 or 2, so the third item is never
    // water and needs no tenfold count.
    int index = 0;
    while (index == first || index == second) ++index;
    ShowBonusItem(2, index, DrawBonusCount(level), current);
}

void CongratulationText::FillBakeryBonus(int level) {
    struct Item {
        const char* sprite;
        const char* word;
        const char* key;
    };
    // One draw settles the third item, and the sprite width below must follow the same choice.
    const bool gas = Random::RangeInclusive(0, 1) == 0;
    const std::array<Item, 3> items = {
        Item{"FlourIcon", "flour", "Flour"}, Item{"Chocolate", "cocoa", "CocaoBeans"},
        gas ? Item{"Gasbag4", "gas", "GasBank"} : Item{"Butter", "butter", "Butter"}};
    std::array<int, 3> amounts{};
    // Each amount is drawn separately; at level 12 it lies between 12 and 22.
    for (int& a : amounts) a = Random::RangeInclusive(level, level + 10);
    for (std::size_t i = 0; i < items.size(); ++i) {
        ranBonusNameArr[i] = items[i].sprite;
        if (engine::UI2DSprite* spr = bonusUISprArr[i].Get()) {
            spr->spriteName = items[i].sprite;
            // Only the third sprite alternates between two pictures. Without this, butter shown
            // after gas would keep the width of 91.
            if (i == 2) spr->width = gas ? 91.0f : 158.0f;
            if (engine::Object* child = spr->gameObject()->FindChild("ItemText"))
                if (auto* lbl = child->GetComponent<engine::UILabel>())
                    lbl->text = "+" + std::to_string(amounts[i]) + " " + items[i].word;
        }
        // The popup announces these amounts as a bonus, so the bakery's stock receives them.
        AddToKey(items[i].key, amounts[i]);
    }
}

void CongratulationText::CloseCongratulationsPopup() {
    if (engine::Object* popup = congratPopupGO.Get()) engine::UiHide(popup);
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
    // The newspaper step starts when the popup closes at level 3. The level is read afresh here,
    // so another close at level 3 starts it again.
    if (Prefs::GetInt("Level", 0) != 3) return;
    if (engine::Object* paper = paperGO.Get()) engine::UiShow(paper);
    if (engine::Object* phone = phoneGO.Get()) engine::UiShow(phone);
    engine::Log::Info("Call Tutor Newspaper");
    if (TutorialController* tutor = tutorialController.Get()) tutor->TutorStep1Newspap();
}

void CongratulationText::Register() {
    using engine::Bindings;
    Bindings::Field<&CongratulationText::congratPopupGO>("congratPopupGO");
    Bindings::Field<&CongratulationText::darkBgPT>("darkBgPT");
    Bindings::Field<&CongratulationText::congratulationsTextLbl>("congratulationsTextLbl");
    Bindings::Field<&CongratulationText::popupTextLbl>("popupTextLbl");
    Bindings::Field<&CongratulationText::gameLvlTextLbl>("gameLvlTextLbl");
    Bindings::Field<&CongratulationText::bonusItemsSpriteArr>("bonusItemsSpriteArr");
    Bindings::Field<&CongratulationText::bonusItemsLblArr>("bonusItemsLblArr");
    Bindings::Field<&CongratulationText::bonusItem3UI2DSprite>("bonusItem3UI2DSprite");
    Bindings::Field<&CongratulationText::infoClickManager>("infoClickManager");
    Bindings::Field<&CongratulationText::bonusUISprArr>("bonusUISprArr");
    Bindings::Field<&CongratulationText::ranBonusNameArr>("ranBonusNameArr");
    Bindings::Field<&CongratulationText::paperGO>("paperGO");
    Bindings::Field<&CongratulationText::phoneGO>("phoneGO");
    Bindings::Field<&CongratulationText::tutorialController>("tutorialController");
    // OnCreate assigns this array and the next in full, so values bound before it runs do not
    // survive.
    Bindings::Field<&CongratulationText::spriteNameArr>("spriteNameArr");
    Bindings::Field<&CongratulationText::spriteSizeArr>("spriteSizeArr");
    Bindings::Method<&CongratulationText::ShowCongratulationPopup>("ShowCongratulationPopup");
    Bindings::Method<&CongratulationText::CloseCongratulationsPopup>("CloseCongratulationsPopup");
}
