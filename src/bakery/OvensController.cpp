/*
 * Runs three baking stations from tap to collected cookies. OnOvenBtn opens a station's menu one
 * fixed step after the tap; the recipe menu leads to BakeProduct, OnFixedStep counts the time
 * down, and CollectProduct adds the finished product to the stock in Prefs. OvensArr holds the
 * station records, loaded in OnCreate and on resume and saved on pause. pressedOvenNum names the
 * station that the menus, baking and upgrades work on, so it must be set before them. The methods
 * near the end give the ApplianceCtrl base its levels, row labels and repair state.
 */
#include "bakery/OvensController.h"

#include "bakery/CookieShelfCtrl.h"
#include "bakery/ExhaustHoodController.h"
#include "bakery/GasbagController.h"
#include "bakery/OvensMenuItemsElmnts.h"
#include "bakery/PansController.h"
#include "bakery/RecipesCookie.h"
#include "bakery/ShopRecipesPanelCtrl.h"
#include "bakery/StationCooking.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/save/json_record.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"
#include "shell/ChoosePanel.h"
#include "shell/Globals.h"
#include "shell/Progress.h"
#include "shell/ScreenMessageCtrl.h"

using engine::Object;
using engine::Prefs;

namespace {
// Smell by product id, 0 to 9. GetSmellLvlByProdNum checks ids against a literal 10, so a longer
// table needs that bound changed too.
constexpr std::array<int, 10> kCookieSmell{2, 3, 5, 7, 9, 10, 12, 13, 14, 16};
void SetSprite(Object* o, const std::string& sprite) {
    if (!o) return;
    if (auto* s = o->GetComponent<engine::SpriteWidget>()) s->spriteName = sprite;
}
void SetShown(Object* o, bool on) {
    if (o) o->SetActive(on);
}
void SetText(Object* o, const std::string& text) {
    if (auto* l = o ? o->GetComponent<engine::TextWidget>() : nullptr) l->text = text;
}
std::string UnlockedKey(int id) {
    return bakery::RecipeCookieUnlockedKey(id);
}
// Prefs key of a product's stock: id 4 gives "Cookie_4". Collecting and DelAllProducts both build
// the key here, so changing its form would orphan stock that is already saved.
std::string StockKey(int id) {
    return "Cookie_" + std::to_string(id);
}
}  // namespace

// Returns null outside the array, which callers test for. The pointer goes into OvensArr, and
// LoadOvenInfo replaces the contents, so look it up again after a load or a co_await instead of
// keeping it.
Oven* OvensController::At(int station) {
    if (station < 0 || station >= static_cast<int>(OvensArr.size())) return nullptr;
    return &OvensArr[static_cast<std::size_t>(station)];
}

void OvensController::OnCreate() {
    LoadOvenInfo();
    // The first station starts with an oven: an uninstalled record becomes level 0. This comes
    // before SetOvensSlots, which reads the level to pick the sprite and to decide whether station
    // 1 is shown.
    if (OvensArr[0].ovenLvl == bakery::kNotInstalled) OvensArr[0].ovenLvl = 0;
    SetOvensSlots();
    for (int i = 0; i < 5; ++i)
        if (OvensMenuItemsElmnts* view = ovensMenuItemsElmnts.Get())
            if (engine::UILabel* name = view->itemNameArr[static_cast<std::size_t>(i)].Get())
                name->text = itemNamesArr[static_cast<std::size_t>(i)];
}

void OvensController::OnStart() {
    if (OvensMenuItemsElmnts* view = ovensMenuItemsElmnts.Get())
        if (Object* cash = view->upgradeWithCashBtnsGOArr[0].Get()) topUpgrWCashBtnPos = cash->localPosition;
    // DelAllProducts loops up to this count, so it relies on OnStart having run with a recipe list
    // bound.
    if (RecipesCookie* recipes = recipesCookie.Get())
        numOfCookieRecipes = static_cast<int>(recipes->recipesArr.size());
    Object* list = recipesListGO.Get();
    // Entries are found by name, "Recipe0" onward, so the order of the children doesn't matter.
    // The loop ends at the child count or at ten, whichever is smaller.
    for (int n = 0; list && n < static_cast<int>(list->children().size()) && n < 10; ++n) {
        Object* entry = list->FindChild("Recipe" + std::to_string(n));
        SetText(entry ? entry->FindChild("ItemName") : nullptr, prodNamesArr[static_cast<std::size_t>(n)]);
    }
}

// Counts down each station that holds a product. When the time runs out, one step shows zero and
// the next takes the else branch, which writes "Done" and turns on the tap that CollectProduct
// requires.
void OvensController::OnFixedStep() {
    const float dt = engine::Time::fixedDeltaTime();
    for (int i = 0; i < static_cast<int>(OvensArr.size()); ++i) {
        Oven& o = OvensArr[static_cast<std::size_t>(i)];
        if (!o.isProdInCurOven) continue;
        const auto s = static_cast<std::size_t>(i);
        Object* info = ovenBakeInfObjArr[s].Get();
        // The label changes once a second: it is written only when what it shows changes.
        if (o.bakingTime > 0) {
            // A broken oven keeps its remaining time, and the countdown goes on from there once
            // MarkRepaired clears the flag.
            if (!o.needRepair) o.bakingTime -= dt;
            const float left = o.bakingTime < 0 ? 0 : o.bakingTime;
            // Compares whole seconds: 59.98 and 59.02 both count as 59, so the label is left alone
            // until the value drops below 59.
            if (shownBakeInfo_[s] != static_cast<int>(left)) {
                shownBakeInfo_[s] = static_cast<int>(left);
                SetText(info, TimerText(left));
            }
        } else {
            o.bakingTime = 0;
            if (shownBakeInfo_[s] != kShownDone) {
                // Marks "Done" as written, so the label and the tap are set once per product and
                // not on each step.
                shownBakeInfo_[s] = kShownDone;
                SetText(info, "Done");
                bakery::SetProductTap(info, true);
            }
        }
    }
}

std::string OvensController::TimerText(float seconds) {
    return bakery::TimerText(seconds);
}

// Resuming replaces the records with the saved ones. The time left is stored as it stood, with
// nothing taken off for the time spent paused.
void OvensController::OnAppPause(bool paused) {
    if (paused)
        SaveOvenInfo();
    else
        LoadOvenInfo();
}

void OvensController::LoadOvenInfo() {
    // Three default records go in first, so the array has its three stations whichever way the
    // load ends: no key, unreadable data or too few records.
    OvensArr.assign(3, Oven{});
    if (!engine::Prefs::HasKey(kSaveKey)) return;
    auto saved =
        engine::json::FromJsonItems<Oven>(engine::Prefs::GetString(kSaveKey), "OvensController.LoadOvenInfo");
    // A longer saved list is cut to its first three records; a shorter one is refused whole and
    // not mixed with defaults.
    if (saved && saved->size() >= 3) {
        saved->resize(3);
        OvensArr = std::move(*saved);
        return;
    }
    engine::Log::Info("OvensController: \"OvensData\" holds no three ovens; the new records are kept");
}

void OvensController::SaveOvenInfo() {
    // LoadOvenInfo refuses fewer than three records, so an array of another size is not written
    // over the good save.
    if (OvensArr.size() != 3) return;
    engine::Prefs::SetString(kSaveKey, engine::json::ToJsonItems(OvensArr));
    engine::Prefs::Save();
}

// Shows the installed stations plus the next free one. With levels 4, none, none, station 1
// appears as an empty slot, while station 2 isn't switched on because station 1 has no oven. The
// loop must run upward, since each slot looks at whether the one before it is already active. It
// switches slots on but not off.
void OvensController::SetOvensSlots() {
    for (int i = 0; i < 3; ++i) {
        Object* slot = GetCurOvenGO(i);
        if (!slot) continue;
        if (OvensArr[static_cast<std::size_t>(i)].ovenLvl == bakery::kNotInstalled) {
            Object* prev = i > 0 ? GetCurOvenGO(i - 1) : nullptr;
            if (prev && prev->activeSelf() && GetCurOvenLvl(i - 1) != bakery::kNotInstalled)
                slot->SetActive(true);
        } else {
            slot->SetActive(true);
        }
        SetOvenImage(i);
        const Oven& o = OvensArr[static_cast<std::size_t>(i)];
        // A product restored from the save gets its info back here; OnFixedStep then fills in the
        // time or "Done".
        if (o.ovenLvl != bakery::kNotInstalled && o.isProdInCurOven) ShowBakeInfo(i, o.bakingProdID);
    }
}

void OvensController::ShowBakeInfo(int station, int prodID) {
    if (station < 0 || station >= 3) return;
    // Forgets what the label last showed, so the next fixed step writes it even if the new bake
    // starts on the same second as the old text.
    shownBakeInfo_[static_cast<std::size_t>(station)] = kShownNothing;
    bakery::ShowProductInfo(ovenBakeInfObjArr[static_cast<std::size_t>(station)].Get(),
                            GetProdSpriteByNum(prodID));
}

// Sprites count from 1 because "Oven0" is the empty slot: model 0 shows "Oven1" and model 2 shows
// "Oven3".
void OvensController::SetOvenImage(int OVEN_GO_NUM) {
    const int level = GetCurOvenLvl(OVEN_GO_NUM);
    SetSprite(GetCurOvenGO(OVEN_GO_NUM), level == bakery::kNotInstalled
                                             ? "Oven0"
                                             : "Oven" + std::to_string(GetOvenIntType(OVEN_GO_NUM) + 1));
}

int OvensController::GetCurOvenLvl(int OVEN_GO_NUM) {
    const Oven* o = At(OVEN_GO_NUM);
    return o ? o->ovenLvl : bakery::kNotInstalled;
}

int OvensController::GetOvenIntType(int OVEN_GO_NUM) {
    return KindOf().Decode(GetCurOvenLvl(OVEN_GO_NUM)).model;
}

int OvensController::GetProgressOvenLvl(int OVEN_LVL) {
    return KindOf().Decode(OVEN_LVL).leaves;
}

// Zero for a missing or broken oven. Otherwise one model step weighs as much as five leaves: 3
// leaves on model 2 give 3 + 10 + 5 = 18.
int OvensController::GetHeatByOvenGONum(int OVEN_GO_NUM) {
    const Oven* o = At(OVEN_GO_NUM);
    if (!o || o->ovenLvl == bakery::kNotInstalled || o->needRepair) return 0;
    const tiered::Decoded d = KindOf().Decode(o->ovenLvl);
    return d.leaves + 5 * d.model + 5;
}

// Sums ovens that are shown, working and holding a product. A finished product still counts until
// it is collected, because CollectProduct is what clears isProdInCurOven.
int OvensController::TotalOvensHeat() {
    int heat = 0;
    for (int i = 0; i < static_cast<int>(OvensArr.size()); ++i) {
        Object* slot = GetCurOvenGO(i);
        const Oven& o = OvensArr[static_cast<std::size_t>(i)];
        if (slot && slot->activeSelf() && !o.needRepair && o.isProdInCurOven) heat += GetHeatByOvenGONum(i);
    }
    return heat;
}

// Adds up the products in the ovens: ids 0 and 4 give 2 + 9 = 11. Unlike the heat total, this also
// counts products in broken ovens.
int OvensController::GetSmellLvl() {
    int smell = 0;
    for (const Oven& o : OvensArr)
        if (o.isProdInCurOven) smell += GetSmellLvlByProdNum(o.bakingProdID);
    return smell;
}

int OvensController::GetSmellLvlByProdNum(int prodID) {
    return prodID >= 0 && prodID < 10 ? kCookieSmell[static_cast<std::size_t>(prodID)] : 0;
}

void OvensController::NeedRepair(int OVEN_NUM) {
    Oven* o = At(OVEN_NUM);
    if (!o) {
        engine::Log::Info("OvensController.NeedRepair: no station " + std::to_string(OVEN_NUM));
        return;
    }
    // The flag does more than show the icon: it stops the countdown, brings the station's heat to
    // zero and sends a tap to the upgrade menu in place of the main one.
    o->needRepair = true;
    if (Object* icon = allBrokenIcons[static_cast<std::size_t>(OVEN_NUM)].Get()) icon->SetActive(true);
}

// Null for a station outside 0 to 2, which lets callers ask for the station before or after
// another and test the result.
Object* OvensController::GetCurOvenGO(int OVEN_GO_NUM) {
    return OVEN_GO_NUM >= 0 && OVEN_GO_NUM < 3 ? ovensGOArr[static_cast<std::size_t>(OVEN_GO_NUM)].Get()
                                               : nullptr;
}

void OvensController::SetRepairMenuView() {
    engine::Log::Info("CUR_OVEN_TYPE: " + std::to_string(GetOvenIntType(pressedOvenNum)));
    ApplianceCtrl::SetRepairMenuView();
}

int OvensController::GetCurMaxOvensType() {
    int best = 0;
    for (int i = 0; i < 3; ++i) best = std::max(best, GetOvenIntType(i));
    return best;
}

// The station argument is ignored, so callers here pass 0; the level alone decides.
float OvensController::GetOvenProductivity(int /*OVEN_GO_NUM*/, int OVEN_LVL) {
    return bakery::StationProductivity(OVEN_LVL);
}

// Leaves come from OVEN_LVL but the model comes from the pressed station, so pass levels that
// belong to that station's model. With 2 leaves at a model 1 station the result is 2 + 5 + 5 = 12.
// Unlike GetHeatByOvenGONum, it takes no account of a broken oven.
int OvensController::GetHeatByOvenLvl(int OVEN_LVL) {
    if (OVEN_LVL == bakery::kNotInstalled) return 0;
    return KindOf().Decode(OVEN_LVL).leaves + 5 * GetOvenIntType(pressedOvenNum) + 5;
}

// Seconds in steps of three products: ids 0 to 2 take 60, 3 to 5 take 120, 6 to 8 take 180, and 9
// upward take 240.
float OvensController::GetBakingTimeByProdID(int prodID) {
    if (prodID < 3) return 60;
    if (prodID < 6) return 120;
    if (prodID < 9) return 180;
    return 240;
}

std::string OvensController::GetLongIngrName(std::string SHORT_NAME) {
    return bakery::CookieIngrKey(SHORT_NAME);
}

std::string OvensController::GetProdSpriteByNum(int prodNum) {
    return "Cookie" + std::to_string(prodNum);
}

void OvensController::DelAllProducts() {
    for (int id = 0; id < numOfCookieRecipes; ++id) Prefs::DeleteKey(StockKey(id));
    CookieShelfCtrl::Clear();
}

int OvensController::CollectAmount(int level) const {
    return bakery::CollectedAmount(initialProdCollectAmnt, level);
}

void OvensController::OnOvenBtn(int OVEN_ID) {
    if (Globals::PlaxOpened) return;
    if (OVEN_ID < 0 || OVEN_ID >= 3) {
        engine::Log::Info("OvensController.OnOvenBtn: no station " + std::to_string(OVEN_ID));
        return;
    }
    StartRoutine(OpenAtNextStep(OVEN_ID));
}

engine::Routine OvensController::OpenAtNextStep(int id) {
    co_await engine::WaitFixedStep{};
    // Checked again because another menu may have opened during the wait. pressedOvenNum is set
    // after this test, so a late tap can't switch an open menu to another station.
    if (Globals::PlaxOpened) co_return;
    pressedOvenNum = id;
    const Oven* o = At(id);
    // With no working oven there is nothing to bake in, so the tap goes straight to the upgrade
    // menu, where OnOvenUpgrBtn sets its own flags.
    if (!o || o->ovenLvl == bakery::kNotInstalled || o->needRepair) {
        OnOvenUpgrBtn();
        co_return;
    }
    SetShown(menuOvenGO.Get(), true);
    Globals::PlaxOpened = true;
    Globals::FreezeCam = 1;
    Object* recipes = recipesBtnGO.Get();
    SetSprite(recipes, o->isProdInCurOven ? "CookieUI_Grey" : "CookieUI");
    SetButtonEnabled(recipes, !o->isProdInCurOven);
}

void OvensController::CLOSE_MAIN_OVEN_MENU() {
    bakery::CloseMainMenuNow(menuOvenGO.Get());
}

// Hides the menu at once but leaves PlaxOpened set until the next fixed step, so OnOvenBtn still
// ignores a station tap that arrives together with the close.
void OvensController::CloseMainOvenMenu() {
    SetShown(menuOvenGO.Get(), false);
    StartRoutine(ClearFlagsNextStep());
}

engine::Routine OvensController::ClearFlagsNextStep() {
    co_await engine::WaitFixedStep{};
    Globals::PlaxOpened = false;
    Globals::FreezeCam = 0;
}

void OvensController::OnOvenUpgrBtn() {
    CLOSE_MAIN_OVEN_MENU();
    // FreezeCam is set after this test, so a refused opening doesn't leave the camera frozen by
    // this method.
    if (!BeginOpen()) return;
    Globals::FreezeCam = 1;
    OpenRows(true);
}

void OvensController::OnOvenRecipesBtn() {
    // Without a hood at the pressed station the main menu stays open and the recipes are not
    // shown.
    if (!bakery::HoodInstalledOrSay(exHoodCtrl.Get(), screenMsgCtrl.Get(), pressedOvenNum)) return;
    CLOSE_MAIN_OVEN_MENU();
    bakery::OpenRecipeMenu(menuOvenProdsRecipesGO.Get(), recipesMenu_PT.Get(), recipesBgBlackSpr_PT.Get());
    CheckRecipeBtnState();
}

void OvensController::CloseOvenRecipesMenu() {
    bakery::CloseRecipeMenu(menuOvenProdsRecipesGO.Get(), recipesMenu_PT.Get(), recipesBgBlackSpr_PT.Get());
}

// Capacity of the bag at the pressed station. With no gasbag controller bound, it is worked out
// from the bag's type through the static methods.
int OvensController::GasCapacity() {
    if (GasbagController* bags = gasbagCtrl.Get()) return bags->GetCapacValByID(pressedOvenNum);
    return GasbagController::GetCapacValByType(GasbagController::GetGasbagIntType(pressedOvenNum));
}

// True when the pressed station has an empty installed oven, the recipe is unlocked, its gas fits
// the bag and the stock covers the ingredients. It changes nothing, so it can be called freely
// before baking.
bool OvensController::CanBake(int prodID) {
    const RecipeCookie* recipe = recipesCookie.Get() ? recipesCookie->At(prodID) : nullptr;
    const Oven* o = At(pressedOvenNum);
    if (!recipe || !o || o->ovenLvl == bakery::kNotInstalled || o->isProdInCurOven) return false;
    if (!Prefs::HasKey(UnlockedKey(prodID))) return false;
    if (recipe->GasAmount() > GasCapacity()) return false;
    return bakery::IngredientsCovered(recipe->ingrName, recipe->ingrVal, &bakery::CookieIngrKey);
}

// Redraws each recipe's ingredients, bag hint and button for the pressed station. Call it again
// after anything that changes the stock, the bag or the oven, as BakeProduct does; the buttons
// don't follow by themselves.
void OvensController::CheckRecipeBtnState() {
    RecipesCookie* recipes = recipesCookie.Get();
    if (!recipes) return;
    const int capacity = GasCapacity();
    const Oven* o = At(pressedOvenNum);
    const bool holds = o && o->isProdInCurOven;
    for (int n = 0; n < static_cast<int>(bakeBtnsArr.size()); ++n) {
        const RecipeCookie* recipe = recipes->At(n);
        Object* button = bakeBtnsArr[static_cast<std::size_t>(n)].Get();
        if (!recipe || !button) continue;
        Object* block = n < static_cast<int>(ingrItemsNamesArr.size())
                            ? ingrItemsNamesArr[static_cast<std::size_t>(n)].Get()
                            : nullptr;
        const bool met =
            bakery::ShowIngredients(block, recipe->ingrName, recipe->ingrVal, &bakery::CookieIngrKey);
        const int gas = recipe->GasAmount();
        const bool fits = capacity >= gas;
        Object* hint = button->FindChild("GBTypeReq");
        SetShown(hint, !fits);
        if (!fits) {
            // The smallest fitting type counts from 1 and the names from 0. Type 2 becomes model
            // 1, which without a controller reads "Gasbag 120L is required".
            const int model = GasbagController::GetGbMinTypeByVal(gas) - 1;
            const std::string name = gasbagCtrl.Get()
                                         ? gasbagCtrl->itemNamesArr[static_cast<std::size_t>(model)]
                                         : "Gasbag " + std::to_string(60 * (model + 1)) + "L";
            SetText(hint, name + " is required");
        }
        auto* b = button->GetComponent<engine::UIButton>();
        if (Prefs::HasKey(UnlockedKey(n))) {
            if (b) b->SetNormalSprite("ButtonYellow");
            // A station holding a product takes no second bake.
            SetButtonEnabled(button, fits && met && !holds);
        } else if (b) {
            // A locked recipe looks grey but isn't disabled here, because BakeProduct turns a tap
            // on it into a visit to the shop's recipe panel.
            b->SetNormalSprite("ButtonGrey");
        }
    }
}

// Starts a bake at the pressed station, or leads to the shop if the recipe is locked. The tests
// come before any change, so a refused bake spends no ingredients and leaves the oven as it was.
void OvensController::BakeProduct(int prodID) {
    const RecipeCookie* recipe = recipesCookie.Get() ? recipesCookie->At(prodID) : nullptr;
    if (!recipe) {
        engine::Log::Info("OvensController.BakeProduct: no cookie recipe " + std::to_string(prodID));
        return;
    }
    if (!Prefs::HasKey(UnlockedKey(prodID))) {
        CloseOvenRecipesMenu();
        if (ChoosePanel* shop = chooseShopPan.Get()) shop->SelectRecipesPanel();
        return;
    }
    // Only an installed, empty oven whose stock and bag cover the recipe bakes.
    if (!CanBake(prodID)) {
        // The button may have been drawn from older stock or oven state, so a refusal brings the
        // menu up to date.
        CheckRecipeBtnState();
        return;
    }
    // Safe to dereference: CanBake has just returned true, which it can't do for a station without
    // a record.
    Oven& o = *At(pressedOvenNum);
    o.bakingProdID = prodID;
    o.bakingTime = GetBakingTimeByProdID(prodID);
    o.isProdInCurOven = true;
    ShowBakeInfo(pressedOvenNum, prodID);
    bakery::SpendIngredients(recipe->ingrName, recipe->ingrVal, &bakery::CookieIngrKey);
    // Runs after the record is filled and the ingredients are spent, so the buttons show the
    // smaller stock and the oven as taken.
    CheckRecipeBtnState();
    if (ScreenMessageCtrl* msg = screenMsgCtrl.Get())
        msg->CreateSettableSpr2DMsg("+" + std::to_string(GetHeatByOvenLvl(o.ovenLvl)), GetPressedOvenGO(),
                                    "Sun");
    StartRoutine(SmellMessageLater(GetSmellLvlByProdNum(prodID)));
}

// Waits one second so that the smell message follows the heat message from BakeProduct instead of
// appearing with it.
engine::Routine OvensController::SmellMessageLater(int smell) {
    co_await engine::WaitSeconds{1};
    if (ScreenMessageCtrl* msg = screenMsgCtrl.Get())
        msg->CreateSmellAddedMessage("+" + std::to_string(smell), GetPressedOvenGO());
}

// Moves a finished product into stock and frees the oven. An oven whose time has just run out
// isn't collectable until OnFixedStep has turned its tap on.
void OvensController::CollectProduct(int OVEN_NUM) {
    Oven* o = At(OVEN_NUM);
    if (!o) {
        engine::Log::Info("OvensController.CollectProduct: no station " + std::to_string(OVEN_NUM));
        return;
    }
    // Only a done product, once its tap is on, is collected.
    if (!o->isProdInCurOven || o->bakingTime > 0 ||
        !bakery::ProductTapOn(ovenBakeInfObjArr[static_cast<std::size_t>(OVEN_NUM)].Get()))
        return;
    const int amount = CollectAmount(o->ovenLvl);
    const std::string key = StockKey(o->bakingProdID);
    // A product collected for the first time starts from 0; later ones add up, so a stock of 4 and
    // an amount of 3 give 7.
    Prefs::SetInt(key, Prefs::GetInt(key, 0) + amount);
    SetShown(ovenBakeInfObjArr[static_cast<std::size_t>(OVEN_NUM)].Get(), false);
    if (ScreenMessageCtrl* msg = screenMsgCtrl.Get())
        msg->CreateSettableSpr2DMsg("+" + std::to_string(amount), GetCurOvenGO(OVEN_NUM),
                                    GetProdSpriteByNum(o->bakingProdID));
    Progress::AddLvlProgr();
    // Frees the station for the next bake and ends the product's heat and smell. A second tap now
    // fails the first test above, so the product can't be counted twice.
    o->isProdInCurOven = false;
}

void OvensController::SetParmsLblsToStartVals() {
    OvensMenuItemsElmnts* view = ovensMenuItemsElmnts.Get();
    if (!view) return;
    bakery::SetStartStatLabels({view->productivityTextGOArr, view->temperatureTextGOArr});
    view->HideAllWeedIcons();
}

// Writes the pressed station's current values into the row. The heat comes from the station's
// record, so it reads 0 while the oven is broken.
void OvensController::FillOwnedRow(int row) {
    OvensMenuItemsElmnts* view = ovensMenuItemsElmnts.Get();
    if (!view) return;
    bakery::SetOwnedStatLabels({view->productivityTextGOArr, view->temperatureTextGOArr}, row,
                               GetHeatByOvenGONum(pressedOvenNum),
                               static_cast<int>(GetOvenProductivity(0, Level())));
}

// Fills the row of the owned model with current values and what the next level would add. Levels
// without an owned row are left alone, and at 5 leaves the flag for a further step is false.
void OvensController::FillUpgradeLabels(int level, bool afterUpgrade) {
    OvensMenuItemsElmnts* view = ovensMenuItemsElmnts.Get();
    const int row = KindOf().OwnedRow(level);
    if (!view || row < 0) return;
    // Productivity is cut to a whole number before the gain is worked out, so the two labels add
    // up: 7.9 and 9.2 show as 7 with a gain of 2.
    const int productivity = static_cast<int>(GetOvenProductivity(0, level));
    engine::Log::Info("weedLeavesNum: " + std::to_string(KindOf().Decode(level).leaves));
    bakery::SetUpgradeStatLabels({view->productivityTextGOArr, view->temperatureTextGOArr}, row,
                                 GetHeatByOvenGONum(pressedOvenNum), productivity, afterUpgrade,
                                 KindOf().Decode(level).leaves < 5,
                                 GetHeatByOvenLvl(level + 1) - GetHeatByOvenLvl(level),
                                 static_cast<int>(GetOvenProductivity(0, level + 1)) - productivity);
}

// A new oven opens up more than its own slot: the next station appears, and the bag, pan and hood
// at this one are drawn. The pan and hood get their empty pictures only while not installed, so
// existing ones keep theirs.
void OvensController::AfterUnlock(int row) {
    FillOwnedRow(row);
    const int station = pressedOvenNum;
    // Null at station 2, which has no station after it. A next station that already has an oven is
    // redrawn with its own model.
    if (Object* next = GetCurOvenGO(station + 1)) {
        next->SetActive(true);
        SetOvenImage(station + 1);
    }
    // The bag shows the model it holds (model 0 at a station's first oven).
    if (GasbagController* bags = gasbagCtrl.Get())
        bags->SetGasbagImage(station, GasbagController::GetGasbagIntType(station));
    if (PansController* pans = pansCtrl.Get())
        if (pans->GetPanLvlByID(station) == bakery::kNotInstalled) pans->SetEmptyPanImage(station);
    if (ExhaustHoodController* hoods = exHoodCtrl.Get())
        if (hoods->GetExHoodLvlByID(station) == bakery::kNotInstalled) hoods->SetEmptyExHoodImage(station);
}

EquipmentMenuView* OvensController::View() const {
    return ovensMenuItemsElmnts.Get();
}

// The level goes into the record first because SetOvenImage reads it back from there to choose the
// sprite.
void OvensController::WriteLevel(int level) {
    if (Oven* o = At(pressedOvenNum)) o->ovenLvl = level;
    SetOvenImage(pressedOvenNum);
}

bool OvensController::Broken() {
    const Oven* o = At(pressedOvenNum);
    return o && o->needRepair;
}

// Undoes NeedRepair for the pressed station and restarts its work time from 0. The product and its
// remaining time are kept, so an interrupted bake carries on.
void OvensController::MarkRepaired() {
    Oven* o = At(pressedOvenNum);
    if (!o) return;
    o->needRepair = false;
    o->ovenWorkTime = 0;
    if (Object* icon = allBrokenIcons[static_cast<std::size_t>(pressedOvenNum)].Get()) icon->SetActive(false);
}

void OvensController::Register() {
    using C = OvensController;
    using engine::Bindings;
    RegisterAppliance<C>("oven", "ovenUnlockPrices");
    Bindings::Field<&C::OvensArr>("OvensArr");
    Bindings::Field<&C::pressedOvenNum>("pressedOvenNum");
    Bindings::Field<&C::ovensGOArr>("ovensGOArr");
    Bindings::Field<&C::allBrokenIcons>("allBrokenIcons");
    Bindings::Field<&C::ovensMenuItemsElmnts>("ovensMenuItemsElmnts");
    Bindings::Field<&C::scrollItemUnlockableArray>("scrollItemUnlockableArray");
    Bindings::Method<&C::LoadOvenInfo>("LoadOvenInfo");
    Bindings::Method<&C::SaveOvenInfo>("SaveOvenInfo");
    Bindings::Method<&C::GetCurOvenLvl>("GetCurOvenLvl");
    Bindings::Method<&C::GetOvenIntType>("GetOvenIntType");
    Bindings::Method<&C::GetProgressOvenLvl>("GetProgressOvenLvl");
    Bindings::Method<&C::GetHeatByOvenGONum>("GetHeatByOvenGONum");
    Bindings::Method<&C::GetSmellLvl>("GetSmellLvl");
    Bindings::Method<&C::NeedRepair>("NeedRepair");
    Bindings::Method<&C::GetCurOvenGO>("GetCurOvenGO");
    // The base class's menuPlaxGO is bound under this controller's own name for it, so renaming
    // either side means changing this line.
    Bindings::FieldOf<C, &ApplianceCtrl::menuPlaxGO>("menuOvenUpgradeGO");
    Bindings::StaticValue("OvensController.numOfCookieRecipes", &C::numOfCookieRecipes);
    Bindings::Field<&C::initialProdCollectAmnt>("initialProdCollectAmnt");
    Bindings::Field<&C::prodNamesArr>("prodNamesArr");
    Bindings::Field<&C::ovenBakeInfObjArr>("ovenBakeInfObjArr");
    Bindings::Field<&C::menuOvenGO>("menuOvenGO");
    Bindings::Field<&C::recipesBtnGO>("recipesBtnGO");
    Bindings::Field<&C::menuOvenProdsRecipesGO>("menuOvenProdsRecipesGO");
    Bindings::Field<&C::recipesMenu_PT>("recipesMenu_PT");
    Bindings::Field<&C::recipesBgBlackSpr_PT>("recipesBgBlackSpr_PT");
    Bindings::Field<&C::bakeBtnsArr>("bakeBtnsArr");
    Bindings::Field<&C::ingrItemsNamesArr>("ingrItemsNamesArr");
    Bindings::Field<&C::recipesCookie>("recipesCookie");
    Bindings::Field<&C::gasbagCtrl>("gasbagCtrl");
    Bindings::Field<&C::pansCtrl>("pansCtrl");
    Bindings::Field<&C::exHoodCtrl>("exHoodCtrl");
    Bindings::Field<&C::screenMsgCtrl>("screenMsgCtrl");
    Bindings::Field<&C::chooseShopPan>("chooseShopPan");
    Bindings::Method<&C::GetCurMaxOvensType>("GetCurMaxOvensType");
    Bindings::Method<&C::GetHeatByOvenLvl>("GetHeatByOvenLvl");
    Bindings::Method<&C::OnOvenBtn>("OnOvenBtn");
    Bindings::Method<&C::OnOvenUpgrBtn>("OnOvenUpgrBtn");
    Bindings::Method<&C::OnOvenRecipesBtn>("OnOvenRecipesBtn");
    Bindings::Method<&C::CloseMainOvenMenu>("CloseMainOvenMenu");
    Bindings::Method<&C::CLOSE_MAIN_OVEN_MENU>("CLOSE_MAIN_OVEN_MENU");
    Bindings::Method<&C::BakeProduct>("BakeProduct");
    Bindings::Method<&C::CloseOvenRecipesMenu>("CloseOvenRecipesMenu");
    Bindings::Method<&C::CollectProduct>("CollectProduct");
    Bindings::Method<&C::CheckRecipeBtnState>("CheckRecipeBtnState");
    Bindings::Method<&C::SetOvenImage>("SetOvenImage");
    Bindings::StaticMethod("OvensController.GetOvenProductivity", &C::GetOvenProductivity);
    Bindings::StaticMethod("OvensController.GetBakingTimeByProdID", &C::GetBakingTimeByProdID);
    Bindings::StaticMethod("OvensController.GetLongIngrName", &C::GetLongIngrName);
    Bindings::StaticMethod("OvensController.GetProdSpriteByNum", &C::GetProdSpriteByNum);
    Bindings::StaticMethod("OvensController.GetSmellLvlByProdNum", &C::GetSmellLvlByProdNum);
    Bindings::StaticMethod("OvensController.DelAllProducts", &C::DelAllProducts);
    // Worked out afresh on each read and returned as text; there is no stored total to keep in
    // step with the ovens.
    Bindings::ComputedField("OvensController.TotalOvensHeat", [](engine::Behaviour& b) {
        return std::to_string(static_cast<C&>(b).TotalOvensHeat());
    });
}
