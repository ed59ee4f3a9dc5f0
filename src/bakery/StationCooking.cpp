/*
 * Holds the steps that cooking stations share: timer and yield arithmetic, the product block,
 * ingredient checks, and the opening, closing and labelling of menus. The functions keep no state
 * of their own; what must last between calls is the caller's `shown` value, the widgets and the
 * Globals flags. A product runs from ShowProductInfo, which turns its tap off, through
 * ShowTimeLeft to ShowDone, which turns the tap on. Ingredients should pass IngredientsCovered
 * before SpendIngredients takes them.
 */
#include "bakery/StationCooking.h"

#include <algorithm>

#include "bakery/ApplianceKind.h"
#include "bakery/ExhaustHoodController.h"
#include "bakery/RecipesCookie.h"
#include "platform/core/math.h"
#include "platform/input/input.h"
#include "platform/media/draw_list.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/ScreenMessageCtrl.h"

using engine::Object;

namespace bakery {
namespace {
constexpr engine::Color kShortColor{1, 0, 0, 1};
constexpr engine::Color kMetColor{1, 0.81f, 0, 1};

void SetText(Object* o, const std::string& text) {
    if (auto* l = o ? o->GetComponent<engine::TextWidget>() : nullptr) l->text = text;
}
void SetLabel(const EquipmentMenuView::Row& column, int row, const std::string& text) {
    if (engine::UILabel* l = EquipmentMenuView::LabelAt(column, row)) l->text = text;
}
// Puts the text between inline colour tags: "00F006" and "125%" give "[00F006]125%[-]".
std::string Wrap(std::string_view colour, const std::string& value) {
    return "[" + std::string(colour) + "]" + value + "[-]";
}
engine::BoxCollider* ProductCollider(Object* info) {
    Object* image = info ? info->FindChild("ProductImage") : nullptr;
    return image ? image->GetComponent<engine::BoxCollider>() : nullptr;
}
}  // namespace

// Fractions are cut, not rounded, and minutes do not roll over into hours: 65.9 gives "1:05" and
// 3600 gives "60:00".
std::string TimerText(float seconds) {
    const int whole = static_cast<int>(seconds);
    const int ss = whole % 60;
    return std::to_string(whole / 60) + ":" + (ss < 10 ? "0" : "") + std::to_string(ss);
}

// Bonus in percent: 5 per level, except that each sixth level adds nothing. Level 5 gives 25,
// level 6 gives 30 - 5 = 25, level 7 gives 30 and level 29 gives 145 - 20 = 125. Levels outside 0
// to 29 give 0.
float StationProductivity(int level) {
    if (level < 0 || level > 29) return 0;
    return static_cast<float>(5 * level - 5 * (level / 6));
}

// The bonus is cut to whole units: a base of 10 at level 7 (30%) gives 13, but at level 1 (5%) the
// extra 0.5 is lost and it stays 10.
int CollectedAmount(int base, int level) {
    return base + static_cast<int>(StationProductivity(level) * static_cast<float>(base) / 100.0f);
}

// `shown` holds the last whole second written, so the text changes once a second and not on each
// call. Time below zero counts as 0.
void ShowTimeLeft(Object* info, float seconds, int& shown) {
    const float left = seconds < 0 ? 0 : seconds;
    if (shown == static_cast<int>(left)) return;
    shown = static_cast<int>(left);
    SetText(info, TimerText(left));
}

// Acts only on the first call after a countdown. For the next product `shown` must have moved off
// kShownDone, or the tap that ShowProductInfo turned off stays off.
void ShowDone(Object* info, int& shown) {
    if (shown == kShownDone) return;
    shown = kShownDone;
    SetText(info, "Done");
    SetProductTap(info, true);
}

void ShowProductInfo(Object* info, const std::string& sprite) {
    if (!info) return;
    info->SetActive(true);
    Object* image = info->FindChild("ProductImage");
    if (auto* s = image ? image->GetComponent<engine::SpriteWidget>() : nullptr) s->spriteName = sprite;
    SetProductTap(info, false);
}

void SetProductTap(Object* info, bool on) {
    if (engine::BoxCollider* c = ProductCollider(info)) c->enabled = on;
}

// A block without a collider counts as tappable, so a missing one does not hold up the caller.
bool ProductTapOn(Object* info) {
    engine::BoxCollider* c = ProductCollider(info);
    return !c || c->enabled;
}

// Goes through the whole list even after a shortage, so that each place gets its amount and
// colour; the result is true only if all are covered.
bool ShowIngredients(Object* block, const std::vector<std::string>& codes, const std::vector<int>& amounts,
                     std::string (*keyOf)(std::string_view)) {
    bool met = true;
    for (std::size_t q = 0; q < codes.size() && q < amounts.size(); ++q) {
        const std::string& code = codes[q];
        if (code == kNoIngr) continue;
        const bool covered = IngrStock(keyOf(code)) >= amounts[q];
        // Counted before the place is looked up, so an ingredient with no place on screen still
        // decides the result.
        met = met && covered;
        Object* place = block ? block->FindChild("Ingr" + std::to_string(q)) : nullptr;
        if (!place) continue;
        // Only the first two places get their name written here; later ones get just the amount.
        if (q < 2) SetText(place->FindChild("Name"), code);
        Object* num = place->FindChild("Num");
        SetText(num, std::to_string(amounts[q]));
        if (auto* l = num ? num->GetComponent<engine::UILabel>() : nullptr)
            l->color = covered ? kMetColor : kShortColor;
    }
    return met;
}

// The same test as ShowIngredients without touching labels, so it can stop at the first shortage.
// An empty list counts as covered.
bool IngredientsCovered(const std::vector<std::string>& codes, const std::vector<int>& amounts,
                        std::string (*keyOf)(std::string_view)) {
    for (std::size_t q = 0; q < codes.size() && q < amounts.size(); ++q)
        if (codes[q] != kNoIngr && IngrStock(keyOf(codes[q])) < amounts[q]) return false;
    return true;
}

// Makes no check of the stock itself, so the caller has to do that first.
void SpendIngredients(const std::vector<std::string>& codes, const std::vector<int>& amounts,
                      std::string (*keyOf)(std::string_view)) {
    for (std::size_t q = 0; q < codes.size() && q < amounts.size(); ++q)
        if (codes[q] != kNoIngr) SpendIngr(keyOf(codes[q]), amounts[q]);
}

// A missing hood controller is treated like a hood that is not installed.
bool HoodInstalledOrSay(ExhaustHoodController* hoods, ScreenMessageCtrl* messages, int station) {
    if (hoods && hoods->GetExHoodLvlByID(station) != kNotInstalled) return true;
    if (messages) messages->CreateMessage("You need to unlock an Exhaust hood first");
    return false;
}

// Hides the menu without tweens and frees the camera; unlike CloseRecipeMenu it leaves
// whaitForTalk as it is.
void CloseMainMenuNow(Object* menu) {
    if (menu) menu->SetActive(false);
    Globals::PlaxOpened = false;
    Globals::FreezeCam = 0;
}

// The scale tweens are fitted to the canvas before they play. The two flags stay set until one of
// the close functions clears them.
void OpenRecipeMenu(Object* menu, engine::UIPlayTween* panelTween, engine::UIPlayTween* bgTween) {
    Globals::PlaxOpened = true;
    Globals::FreezeCam = 1;
    if (menu) menu->SetActive(true);
    engine::FitScaleTweensToCanvas(panelTween, kRecipeMenuFitWidth);
    if (panelTween) panelTween->PlayForward();
    if (bgTween) bgTween->PlayForward();
}

void CloseRecipeMenu(Object* menu, engine::UIPlayTween* panelTween, engine::UIPlayTween* bgTween) {
    if (panelTween) panelTween->PlayReverse();
    if (bgTween) bgTween->PlayReverse();
    if (menu) menu->SetActive(false);
    Globals::PlaxOpened = false;
    Globals::FreezeCam = 0;
    Globals::whaitForTalk = false;
}

// Row r shows 100 + 25 * r percent and heat 5 + 5 * r, so from 100% and 5 up to 200% and 25. The
// percentage is the one StationProductivity gives for level 6 * r.
void SetStartStatLabels(const StatColumns& columns) {
    for (int r = 0; r < 5; ++r) {
        SetLabel(columns.productivity, r, Wrap("00F006", std::to_string(100 + 25 * r) + "%"));
        SetLabel(columns.temperature, r, Wrap("F43877", std::to_string(5 + 5 * r)));
    }
}

void SetOwnedStatLabels(const StatColumns& columns, int row, int heat, int productivity) {
    SetLabel(columns.temperature, row, Wrap("F43877", std::to_string(heat)));
    SetLabel(columns.productivity, row, Wrap("00F006", std::to_string(100 + productivity) + "%"));
}

// `productivity` is the bonus over 100, and `percent` affects only that total, not the gain. Heat
// 10 with gain 5 reads "10+5"; bonus 25 with gain 5 reads "125%+5%", or "125+5%" without
// `percent`, each part in its own colour tags.
void SetUpgradeStatLabels(const StatColumns& columns, int row, int heat, int productivity, bool percent,
                          bool withGains, int heatGain, int productivityGain) {
    std::string heatText = Wrap("F43877", std::to_string(heat));
    std::string prodText = Wrap("00F006", std::to_string(100 + productivity) + (percent ? "%" : ""));
    if (withGains) {
        heatText += "[F1FF00]+" + std::to_string(heatGain) + "[-]";
        prodText += "[F1FF00]+" + std::to_string(productivityGain) + "%[-]";
    }
    SetLabel(columns.temperature, row, heatText);
    SetLabel(columns.productivity, row, prodText);
}

}  // namespace bakery
