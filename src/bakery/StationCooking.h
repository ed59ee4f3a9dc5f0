#pragma once
// What the stations' producing appliances (ovens and pans) share: the timer text of a
// batch, the productivity and collected amount of a level, the product display over an
// appliance (a timer text with a child "ProductImage" whose collider takes the collecting
// tap), and the ingredient places of a recipe entry in a recipe menu.
#include <string>
#include <string_view>
#include <vector>

#include "bakery/StationMenuView.h"
#include "platform/core/object.h"

class ExhaustHoodController;
class ScreenMessageCtrl;
namespace engine {
class UIPlayTween;
}

namespace bakery {

// The recipe menus' panel width with a margin: the portrait canvas shrinks them to fit.
inline constexpr float kRecipeMenuFitWidth = 1640;

// "m:ss" of the time left: whole minutes, then whole seconds with a leading "0" below 10.
std::string TimerText(float seconds);
// Productivity percent points of a level 0..29: 5 x level - 5 x model; 0 for any other.
float StationProductivity(int level);
// base + floor(productivity x base / 100), in floating point.
int CollectedAmount(int base, int level);

// What a product display's label shows: the whole seconds left, or one of these.
inline constexpr int kShownNothing = -1;
inline constexpr int kShownDone = -2;
// The label is written only when what it shows changes (once a second while counting):
// the time left, or "Done" with the product's tap switched on.
void ShowTimeLeft(engine::Object* info, float seconds, int& shown);
void ShowDone(engine::Object* info, int& shown);

// Shows the display with the product's picture and its tap switched off.
void ShowProductInfo(engine::Object* info, const std::string& sprite);
void SetProductTap(engine::Object* info, bool on);
// Whether the display's product takes taps (a display without a collider always does).
bool ProductTapOn(engine::Object* info);

// A recipe's places against the stocks: every place that is not "NONE" shows its amount in
// "Ingr<q>/Num", red while the stock (read under keyOf(code)) is short, amber once covered;
// places 0 and 1 also show the code in "Name". True when every place is covered.
bool ShowIngredients(engine::Object* block, const std::vector<std::string>& codes,
                     const std::vector<int>& amounts, std::string (*keyOf)(std::string_view));
// Whether every place that is not "NONE" is covered by its stock.
bool IngredientsCovered(const std::vector<std::string>& codes, const std::vector<int>& amounts,
                        std::string (*keyOf)(std::string_view));
// Spends every place that is not "NONE", each stock floored at 0.
void SpendIngredients(const std::vector<std::string>& codes, const std::vector<int>& amounts,
                      std::string (*keyOf)(std::string_view));

// Whether the station's exhaust hood is installed; without one the floating message "You
// need to unlock an Exhaust hood first" is shown.
bool HoodInstalledOrSay(ExhaustHoodController* hoods, ScreenMessageCtrl* messages, int station);
// A station's main menu hides at once with the UI flags cleared.
void CloseMainMenuNow(engine::Object* menu);
// A recipe menu: shown with its panel fitted to the canvas and both tweens played in, the
// UI flags set; closed with both tweens played out, hidden, and the UI flags cleared.
void OpenRecipeMenu(engine::Object* menu, engine::UIPlayTween* panelTween, engine::UIPlayTween* bgTween);
void CloseRecipeMenu(engine::Object* menu, engine::UIPlayTween* panelTween, engine::UIPlayTween* bgTween);

// The productivity and temperature columns of a station's upgrade menu.
struct StatColumns {
    const EquipmentMenuView::Row& productivity;
    const EquipmentMenuView::Row& temperature;
};
// Every row's starting values: row k shows 100 + 25k "%" and 5 + 5k.
void SetStartStatLabels(const StatColumns& columns);
// A row's own values: "[F43877]" + heat + "[-]", "[00F006]" + (100 + productivity) + "%[-]".
void SetOwnedStatLabels(const StatColumns& columns, int row, int heat, int productivity);
// The upgrade block's values: the percent sign after the productivity only when asked, and
// below five leaves the gains to the next level in "[F1FF00]+" + gain + "[-]".
void SetUpgradeStatLabels(const StatColumns& columns, int row, int heat, int productivity, bool percent,
                          bool withGains, int heatGain, int productivityGain);

}  // namespace bakery
