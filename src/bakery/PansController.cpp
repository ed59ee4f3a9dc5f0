/*
 * Runs the three pan stations, from loading their records to paying out the finished chocolate. A
 * tap leads through OpenAtNextStep to the main menu or the upgrade menu; from the recipe menu
 * CookProduct fills the pan's record, CalcCookTime counts it down and CollectProduct turns it into
 * stock. The tap sets pressedPanNum, and the menus, level writes and cooking all act on that
 * station, so it has to be set before them. The records in PansArr are the shared state, saved as
 * one JSON list, while heat, smell and energy are worked out from them on request.
 */
#include "bakery/PansController.h"

#include <algorithm>

#include "bakery/CustomersCtrl.h"
#include "bakery/ElectricShieldMngrDistr3.h"
#include "bakery/ExhaustHoodController.h"
#include "bakery/FridgeController.h"
#include "bakery/OvensController.h"
#include "bakery/PansMenuItemsElmnts.h"
#include "bakery/RecipesChocolate.h"
#include "bakery/ShopRecipesPanelCtrl.h"
#include "bakery/StationCooking.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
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
// Indexed by product ID, so product 3 smells 12. GetSmellLvlByProdNum checks the range before
// reading, and its bound of 6 has to follow the size of this array.
constexpr std::array<int, 6> kChocolateSmell{2, 5, 8, 12, 14, 16};
// A null object or one without a sprite widget is passed over, so callers can hand in the result
// of a lookup unchecked.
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
void SetLabel(const EquipmentMenuView::Row& column, int row, const std::string& text) {
    if (engine::UILabel* l = EquipmentMenuView::LabelAt(column, row)) l->text = text;
}
std::string UnlockedKey(int id) {
    return bakery::RecipeChocolUnlockedKey(id);
}
// CollectProduct adds to this key and DelAllProducts deletes it, so both have to build it here.
std::string StockKey(int id) {
    return CustomersCtrl::StockKey(1, id);
}
// Handed as a function pointer to the shared ingredient helpers, so that showing, checking and
// spending all look at the same keys.
std::string IngrKey(std::string_view code) {
    return bakery::ChocolIngrKey(code);
}
}  // namespace

// Null for a station outside PansArr. The pointer goes into the vector, which LoadPanInfo
// replaces, so it must not be kept across a load or a routine's wait.
PanObj* PansController::At(int station) {
    if (station < 0 || station >= static_cast<int>(PansArr.size())) return nullptr;
    return &PansArr[static_cast<std::size_t>(station)];
}

Object* PansController::CookInfo(int station) {
    return station >= 0 && station < 3 ? panCookInfObjArr[static_cast<std::size_t>(station)].Get() : nullptr;
}

// Forgets what the label last showed, so that a value left from an earlier batch is not taken for
// the new batch's.
void PansController::ShowCookInfo(int station, int prodID) {
    if (station < 0 || station >= 3) return;
    shownCookInf_[static_cast<std::size_t>(station)] = bakery::kShownNothing;
    bakery::ShowProductInfo(CookInfo(station), GetProdSpriteByNum(prodID));
}

// The records have to be in place before OnStart, which draws the pans from them.
void PansController::OnCreate() {
    LoadPanInfo();
}

// Draws each station from its loaded record, then fills in the recipe and row names. It reads the
// ovens' levels and active state, so those have to be set up by then.
void PansController::OnStart() {
    if (OvensController* ovens = ovensCtrl.Get())
        for (int i = 0; i < 3; ++i) {
            Object* oven = ovens->GetCurOvenGO(i);
            // A pan is drawn only over an installed oven that is shown; at other stations the pan
            // object is left as it was.
            if (!oven || !oven->activeSelf() || ovens->GetCurOvenLvl(i) == bakery::kNotInstalled) continue;
            const PanObj* p = At(i);
            if (!p) continue;
            if (p->panLvl == bakery::kNotInstalled) {
                SetEmptyPanImage(i);
                continue;
            }
            SetPanImage(i, GetPanIntType(i));
            // The next fixed step switches the tap on once the batch is done.
            if (p->isProdInCurPan) ShowCookInfo(i, p->preparedProdID);
        }
    // DelAllProducts uses this static count as its bound. Without a recipes component it keeps its
    // earlier value.
    if (RecipesChocolate* recipes = recipesChocolate.Get())
        numOfChocolRecipes = static_cast<int>(recipes->recipesArr.size());
    Object* scroll = nullptr;
    // The scroll view may sit under a "Panel" child or directly under the menu; both layouts are
    // accepted.
    if (Object* menu = menuPanProdsRecipesGO.Get()) {
        Object* panel = menu->FindChild("Panel");
        scroll = panel ? panel->FindChild("Scroll View") : menu->FindChild("Scroll View");
    }
    Object* grid = scroll ? scroll->FindChild("UIGrid") : nullptr;
    const int entries = grid ? static_cast<int>(grid->children().size()) : 0;
    // Stops at the smallest of three counts: recipes, grid children and names. Entries are found
    // by name, not by position, so their order in the grid does not matter, and one that is
    // missing is skipped.
    for (int n = 0; n < numOfChocolRecipes && n < entries && n < static_cast<int>(prodNamesArr.size()); ++n) {
        Object* entry = grid->FindChild("Recipe" + std::to_string(n));
        SetText(entry ? entry->FindChild("ItemName") : nullptr, prodNamesArr[static_cast<std::size_t>(n)]);
    }
    if (PansMenuItemsElmnts* view = pansMenuItemsElmnts.Get()) {
        for (int r = 0; r < 5; ++r)
            if (engine::UILabel* name = view->itemNameArr[static_cast<std::size_t>(r)].Get())
                name->text = itemNamesArr[static_cast<std::size_t>(r)];
        if (Object* cash = view->upgradeWithCashBtnsGOArr[0].Get()) topUpgrWCashBtnPos = cash->localPosition;
    }
}

// Resuming replaces the records in memory with the saved ones. Nothing here takes the time spent
// paused off a batch.
void PansController::OnAppPause(bool paused) {
    if (paused)
        SavePanInfo();
    else
        LoadPanInfo();
}

// PansArr holds exactly three records afterwards, whatever was saved: the new ones stay when the
// key is absent, the text cannot be read or it has fewer than three.
void PansController::LoadPanInfo() {
    PansArr.assign(3, PanObj{});
    if (!engine::Prefs::HasKey(kSaveKey)) return;
    auto saved =
        engine::json::FromJsonItems<PanObj>(engine::Prefs::GetString(kSaveKey), "PansController.LoadPanInfo");
    if (saved && saved->size() >= 3) {
        // Surplus records are dropped: of five saved, the first three are kept and the next save
        // writes only those.
        saved->resize(3);
        PansArr = std::move(*saved);
        return;
    }
    engine::Log::Info("PansController: \"PansData\" holds no three pans; the new records are kept");
}

void PansController::SavePanInfo() {
    // Before the first load PansArr may be empty; saving it then would overwrite the stored pans.
    if (PansArr.size() != 3) return;
    engine::Prefs::SetString(kSaveKey, engine::json::ToJsonItems(PansArr));
    engine::Prefs::Save();
}

// Takes one fixed step off each running batch, so it has to be called once per fixed step for the
// times to be in seconds.
void PansController::CalcCookTime() {
    const float dt = engine::Time::fixedDeltaTime();
    OvensController* ovens = ovensCtrl.Get();
    for (int i = 0; i < 3 && i < static_cast<int>(PansArr.size()); ++i) {
        PanObj& p = PansArr[static_cast<std::size_t>(i)];
        if (!p.isProdInCurPan) continue;
        Object* info = CookInfo(i);
        if (p.preparTime > 0) {
            // The pan at station i cooks on the oven at station i. While that oven needs repair
            // the time stands still, and it goes on from the same value afterwards. Without an
            // oven controller or a matching record the oven counts as working.
            const bool ovenBroken = ovens && i < static_cast<int>(ovens->OvensArr.size()) &&
                                    ovens->OvensArr[static_cast<std::size_t>(i)].needRepair;
            if (!ovenBroken) p.preparTime -= dt;
            bakery::ShowTimeLeft(info, p.preparTime, shownCookInf_[static_cast<std::size_t>(i)]);
        } else {
            // The last subtraction may pass zero: 0.01 left less a step of 0.02 gives -0.01. The
            // next call then comes here, sets it to 0 and shows the batch as done, whether or not
            // the oven is broken.
            p.preparTime = 0;
            bakery::ShowDone(info, shownCookInf_[static_cast<std::size_t>(i)]);
        }
    }
}

// A station out of range reads as one without a pan, so callers need only the one test.
int PansController::GetPanLvlByID(int station) {
    const PanObj* p = At(station);
    return p ? p->panLvl : bakery::kNotInstalled;
}

// Models count from 0; the sprite names are one higher, see SetPanImage.
int PansController::GetPanIntType(int station) {
    return KindOf().Decode(GetPanLvlByID(station)).model;
}

int PansController::GetProgressPanLvl(int level) {
    return KindOf().Decode(level).leaves;
}

// Model 2 with 3 leaves gives 3 + 10 + 5 = 18. A model with 5 leaves is as hot as the next one
// with none: 5 + 5 + 5 for model 1 and 0 + 10 + 5 for model 2 are both 15.
int PansController::GetHeatByPanGONum(int station) {
    const int level = GetPanLvlByID(station);
    if (level == bakery::kNotInstalled) return 0;
    const tiered::Decoded d = KindOf().Decode(level);
    return d.leaves + 5 * d.model + 5;
}

// The model's base draw, plus model + 1 for each leaf: model 2 with 3 leaves adds 9 to its base.
// CountEnergyExp leaves out stations without a pan before asking here.
int PansController::GetEnergyExpByID(int station) {
    const tiered::Decoded d = KindOf().Decode(GetPanLvlByID(station));
    return initialByTypeEnergyArr[static_cast<std::size_t>(d.model)] + d.leaves * (d.model + 1);
}

// Only a shown pan with a batch in it counts, and a done batch still counts until it is collected.
int PansController::TotalPansHeat() {
    int heat = 0;
    for (int i = 0; i < static_cast<int>(PansArr.size()); ++i) {
        Object* pan = GetCurPanGO(i);
        if (pan && pan->activeSelf() && PansArr[static_cast<std::size_t>(i)].isProdInCurPan)
            heat += GetHeatByPanGONum(i);
    }
    return heat;
}

// Unlike heat, the draw does not depend on a batch: a shown, installed pan counts while idle too.
int PansController::CountEnergyExp() {
    int draw = 0;
    for (int i = 0; i < static_cast<int>(PansArr.size()); ++i) {
        Object* pan = GetCurPanGO(i);
        if (pan && pan->activeSelf() && GetPanLvlByID(i) != bakery::kNotInstalled)
            draw += GetEnergyExpByID(i);
    }
    return draw;
}

// Goes by the records alone, shown or not. Batches of products 0 and 5 together give 2 + 16 = 18,
// and a done one goes on smelling until it is collected.
int PansController::GetSmellLvl() {
    int smell = 0;
    for (const PanObj& p : PansArr)
        if (p.isProdInCurPan) smell += GetSmellLvlByProdNum(p.preparedProdID);
    return smell;
}

int PansController::GetSmellLvlByProdNum(int prodID) {
    return prodID >= 0 && prodID < 6 ? kChocolateSmell[static_cast<std::size_t>(prodID)] : 0;
}

// The empty slot is made active as well, so that it can be seen at a station which has an oven but
// no pan yet.
void PansController::SetEmptyPanImage(int station) {
    Object* pan = GetCurPanGO(station);
    if (!pan) return;
    pan->SetActive(true);
    SetSprite(pan, "Pan0");
}

void PansController::SetPanImage(int station, int model) {
    Object* pan = GetCurPanGO(station);
    if (!pan) return;
    pan->SetActive(true);
    // "Pan0" is the empty slot, so model 0 uses "Pan1".
    SetSprite(pan, "Pan" + std::to_string(model + 1));
}

Object* PansController::GetCurPanGO(int station) {
    return station >= 0 && station < 3 ? pansGOArr[static_cast<std::size_t>(station)].Get() : nullptr;
}

int PansController::GetCurMaxPansType() {
    int best = 0;
    for (int i = 0; i < 3; ++i) best = std::max(best, GetPanIntType(i));
    return best;
}

// The station plays no part in the result, which is why the callers here can pass 0.
float PansController::GetPanProductivity(int /*station*/, int level) {
    return bakery::StationProductivity(level);
}

// Takes the leaves from the given level but the model from the pressed pan. FillUpgradeLabels
// subtracts two of these results, so the model's share cancels out: going from 3 to 4 leaves gives
// 1.
int PansController::GetHeatByPanLvl(int level) {
    if (level == bakery::kNotInstalled) return 0;
    return KindOf().Decode(level).leaves + 5 * GetPanIntType(pressedPanNum) + 5;
}

// In seconds, as CalcCookTime takes the fixed step off it. Products 0 and 1 take 60, and so does
// an unknown ID.
float PansController::GetCookTimeByProdID(int prodID) {
    if (prodID == 2 || prodID == 3) return 120;
    if (prodID == 4 || prodID == 5) return 180;
    return 60;
}

std::string PansController::GetLongIngrName(std::string SHORT_NAME) {
    return bakery::ChocolIngrKey(SHORT_NAME);
}

std::string PansController::GetProdSpriteByNum(int prodNum) {
    return "Chocolate" + std::to_string(prodNum);
}

// The bound is the count OnStart took from the recipe list, so stock under higher IDs is not
// touched.
void PansController::DelAllProducts() {
    for (int id = 0; id < numOfChocolRecipes; ++id) Prefs::DeleteKey(StockKey(id));
    FridgeController::Clear();
}

int PansController::CollectAmount(int level) const {
    return bakery::CollectedAmount(initialProdCollectAmnt, level);
}

// Taps are ignored while a menu is open; otherwise the menu opens at the next fixed step.
void PansController::OnPanBtn(int station) {
    if (Globals::PlaxOpened) return;
    if (station < 0 || station >= 3) {
        engine::Log::Info("PansController.OnPanBtn: no station " + std::to_string(station));
        return;
    }
    StartRoutine(OpenAtNextStep(station));
}

engine::Routine PansController::OpenAtNextStep(int id) {
    co_await engine::WaitFixedStep{};
    // Checked again after the wait: two taps before the same step both pass the test in OnPanBtn,
    // and once the first has opened the main menu the second must stop here.
    if (Globals::PlaxOpened) co_return;
    // Set only after that check, so that a refused tap cannot switch an open menu to another
    // station.
    pressedPanNum = id;
    const PanObj* p = At(id);
    // With no pan there is nothing to cook in, so the main menu is skipped and the upgrade menu
    // opens directly.
    if (!p || p->panLvl == bakery::kNotInstalled) {
        OnPanUpgrBtn();
        co_return;
    }
    SetShown(menuPanGO.Get(), true);
    // Keeps further pan taps out until the flag is cleared again.
    Globals::PlaxOpened = true;
    Globals::FreezeCam = 1;
    Object* recipes = recipesBtnUI2DSprite.Get();
    // The recipe button is greyed and disabled for as long as a batch is in the pan, including a
    // done one that waits to be collected.
    SetSprite(recipes, p->isProdInCurPan ? "Chocolate1_Grey" : "Chocolate1");
    SetButtonEnabled(recipes, !p->isProdInCurPan);
}

// Used when another menu takes over at once; CloseMainPanMenu is the close that leaves the flags
// set until the next fixed step.
void PansController::CLOSE_MAIN_PAN_MENU() {
    bakery::CloseMainMenuNow(menuPanGO.Get());
}

void PansController::CloseMainPanMenu() {
    SetShown(menuPanGO.Get(), false);
    StartRoutine(ClearFlagsNextStep());
}

// The flags outlast the menu by a step. If PlaxOpened were cleared at once, a pan tap arriving in
// the same step as the close could open a menu again.
engine::Routine PansController::ClearFlagsNextStep() {
    co_await engine::WaitFixedStep{};
    Globals::PlaxOpened = false;
    Globals::FreezeCam = 0;
}

void PansController::OnPanUpgrBtn() {
    CLOSE_MAIN_PAN_MENU();
    // If BeginOpen refuses, the main menu is already closed, the camera flag is not set here and
    // no rows open.
    if (!BeginOpen()) return;
    Globals::FreezeCam = 1;
    OpenRows(true);
}

void PansController::OnPanRecipesBtn() {
    // Tested before anything closes, so a refusal leaves the main menu as it is.
    if (!bakery::HoodInstalledOrSay(exHoodCtrl.Get(), screenMsgCtrl.Get(), pressedPanNum)) return;
    CLOSE_MAIN_PAN_MENU();
    bakery::OpenRecipeMenu(menuPanProdsRecipesGO.Get(), recipesMenu_PT.Get(), recipesBgBlackSpr_PT.Get());
    // Stock and purchases may have changed since the menu was last open, so the buttons are worked
    // out anew each time.
    CheckRecipeBtnState();
}

void PansController::ClosePanRecipesMenu() {
    bakery::CloseRecipeMenu(menuPanProdsRecipesGO.Get(), recipesMenu_PT.Get(), recipesBgBlackSpr_PT.Get());
}

// True when the pressed station has a pan without a batch, the recipe is bought and the stock
// covers its ingredients. CookProduct asks this at the tap itself, so it does not rely on how the
// button looked.
bool PansController::CanCook(int prodID) {
    const RecipeChocolate* recipe = recipesChocolate.Get() ? recipesChocolate->At(prodID) : nullptr;
    const PanObj* p = At(pressedPanNum);
    if (!recipe || !p || p->panLvl == bakery::kNotInstalled || p->isProdInCurPan) return false;
    if (!Prefs::HasKey(UnlockedKey(prodID))) return false;
    return bakery::IngredientsCovered(recipe->ingrName, recipe->ingrVal, &IngrKey);
}

// One index ties together a cook button, its recipe and its ingredient block. A button without a
// recipe is skipped, and the ingredients are shown for recipes not yet bought too.
void PansController::CheckRecipeBtnState() {
    RecipesChocolate* recipes = recipesChocolate.Get();
    if (!recipes) return;
    const PanObj* p = At(pressedPanNum);
    const bool ready = p && p->panLvl != bakery::kNotInstalled && !p->isProdInCurPan;
    for (int q = 0; q < static_cast<int>(cookBtnsArr.size()); ++q) {
        const RecipeChocolate* recipe = recipes->At(q);
        Object* button = cookBtnsArr[static_cast<std::size_t>(q)].Get();
        if (!recipe || !button) continue;
        Object* block = q < static_cast<int>(ingrItemsNamesArr.size())
                            ? ingrItemsNamesArr[static_cast<std::size_t>(q)].Get()
                            : nullptr;
        const bool met = bakery::ShowIngredients(block, recipe->ingrName, recipe->ingrVal, &IngrKey);
        auto* b = button->GetComponent<engine::UIButton>();
        if (Prefs::HasKey(UnlockedKey(q))) {
            if (b) b->SetNormalSprite("ButtonYellow");
            // A pan holding a batch takes no second one.
            SetButtonEnabled(button, met && ready);
        } else if (b) {
            // Only the look changes here, not the enabled state, because a tap on an unbought
            // recipe has a use: CookProduct sends it to the shop.
            b->SetNormalSprite("ButtonGrey");
        }
    }
}

// A tap on a recipe ends in one of three ways: an unbought one leads to the shop's recipe panel,
// one that cannot be cooked now only refreshes the buttons, and otherwise the batch starts.
void PansController::CookProduct(int prodID) {
    const RecipeChocolate* recipe = recipesChocolate.Get() ? recipesChocolate->At(prodID) : nullptr;
    if (!recipe) {
        engine::Log::Info("PansController.CookProduct: no chocolate recipe " + std::to_string(prodID));
        return;
    }
    if (!Prefs::HasKey(UnlockedKey(prodID))) {
        ClosePanRecipesMenu();
        if (ChoosePanel* shop = chooseShopPan.Get()) shop->SelectRecipesPanel();
        return;
    }
    // Only an installed, empty pan whose stock covers the recipe cooks.
    if (!CanCook(prodID)) {
        // The button was out of date if the tap got this far, so it is brought in line with the
        // stock and the pan.
        CheckRecipeBtnState();
        return;
    }
    // CanCook has just found this record, so the pointer is not null.
    PanObj& p = *At(pressedPanNum);
    p.preparedProdID = prodID;
    p.preparTime = GetCookTimeByProdID(prodID);
    p.isProdInCurPan = true;
    ShowCookInfo(pressedPanNum, prodID);
    // Spent only after CanCook has found the stock sufficient, and before the buttons are
    // refreshed, so that they show what is left.
    bakery::SpendIngredients(recipe->ingrName, recipe->ingrVal, &IngrKey);
    CheckRecipeBtnState();
    if (ScreenMessageCtrl* msg = screenMsgCtrl.Get())
        msg->CreateSettableSpr2DMsg("+" + std::to_string(GetHeatByPanGONum(pressedPanNum)), GetCurPanGO(),
                                    "Sun");
    // The smell is worked out now and passed by value, so the later message does not depend on
    // what the pan holds by then.
    StartRoutine(SmellMessageLater(GetSmellLvlByProdNum(prodID)));
}

engine::Routine PansController::SmellMessageLater(int smell) {
    // Holds the smell message back for a second after the heat message, which CookProduct shows at
    // once.
    co_await engine::WaitSeconds{1};
    if (ScreenMessageCtrl* msg = screenMsgCtrl.Get())
        msg->CreateSmellAddedMessage("+" + std::to_string(smell), GetCurPanGO());
}

// Pays a done batch into stock and empties the pan. The amount depends on the pan's level at the
// time of collecting, not when cooking began.
void PansController::CollectProduct(int station) {
    PanObj* p = At(station);
    if (!p) {
        engine::Log::Info("PansController.CollectProduct: no station " + std::to_string(station));
        return;
    }
    // Only a done batch, once its tap is on, is collected.
    if (!p->isProdInCurPan || p->preparTime > 0 || !bakery::ProductTapOn(CookInfo(station))) return;
    // Clearing this first makes a second tap return at the check above. The product ID stays in
    // the record and is still needed below for the stock key and the icon.
    p->isProdInCurPan = false;
    const int amount = CollectAmount(p->panLvl);
    const std::string key = StockKey(p->preparedProdID);
    // A product never collected before has no key and starts from 0.
    Prefs::SetInt(key, Prefs::GetInt(key, 0) + amount);
    SetShown(CookInfo(station), false);
    if (ScreenMessageCtrl* msg = screenMsgCtrl.Get())
        msg->CreateSettableSpr2DMsg("+" + std::to_string(amount), GetCurPanGO(station),
                                    GetProdSpriteByNum(p->preparedProdID));
    // Counts once per collection, whatever the amount.
    Progress::AddLvlProgr();
}

EquipmentMenuView* PansController::View() const {
    return pansMenuItemsElmnts.Get();
}

// The level is stored first because the picture is drawn from the record.
void PansController::WriteLevel(int level) {
    if (PanObj* p = At(pressedPanNum)) p->panLvl = level;
    SetPanImage(pressedPanNum, GetPanIntType(pressedPanNum));
}

// Without a shield controller the energy never counts as low.
bool PansController::IsLowEnergy() {
    ElectricShieldMngrDistr3* shield = elShieldCtrl.Get();
    return shield && shield->IsLowEnergy();
}

void PansController::SetParmsLblsToStartVals() {
    PansMenuItemsElmnts* view = pansMenuItemsElmnts.Get();
    if (!view) return;
    bakery::SetStartStatLabels({view->productivityTextGOArr, view->temperatureTextGOArr});
    view->HideAllWeedIcons();
}

// Shows the pressed pan's present values, with productivity cut to a whole number.
void PansController::FillOwnedRow(int row) {
    PansMenuItemsElmnts* view = pansMenuItemsElmnts.Get();
    if (!view) return;
    bakery::SetOwnedStatLabels({view->productivityTextGOArr, view->temperatureTextGOArr}, row,
                               GetHeatByPanGONum(pressedPanNum),
                               static_cast<int>(GetPanProductivity(0, Level())));
}

// Writes the pressed pan's values together with the differences to the next level. A level that
// belongs to no row changes nothing.
void PansController::FillUpgradeLabels(int level, bool afterUpgrade) {
    PansMenuItemsElmnts* view = pansMenuItemsElmnts.Get();
    const int row = KindOf().OwnedRow(level);
    if (!view || row < 0) return;
    // Both productivities are cut to whole numbers before they are subtracted, so the shown value
    // plus the gain matches the next level's label: 10.6 and 11.4 show as 10 and a gain of 1.
    const int productivity = static_cast<int>(GetPanProductivity(0, level));
    // At the highest level the next level is the same one, so both differences come out as 0.
    const int next = std::min(level + 1, KindOf().highestLevel);
    bakery::SetUpgradeStatLabels({view->productivityTextGOArr, view->temperatureTextGOArr}, row,
                                 GetHeatByPanGONum(pressedPanNum), productivity, afterUpgrade,
                                 KindOf().Decode(level).leaves < 5,
                                 GetHeatByPanLvl(next) - GetHeatByPanLvl(level),
                                 static_cast<int>(GetPanProductivity(0, next)) - productivity);
}

// Writes the pressed pan's draw and, on request, what another leaf would add. The low-energy
// notice is only ever switched on here, even when the row is negative; NoteRowAvailable switches
// it off.
void PansController::SetEnergyLabel(int row, bool withGain) {
    PansMenuItemsElmnts* view = pansMenuItemsElmnts.Get();
    if (view && row >= 0) {
        const tiered::Decoded d = KindOf().Decode(Level());
        std::string text = std::to_string(GetEnergyExpByID(pressedPanNum));
        // The next leaf of a model draws model + 1 more.
        if (withGain && d.leaves <= 4) text += "+" + std::to_string(d.model + 1);
        SetLabel(view->energyTextGOArr, row, text);
    }
    if (IsLowEnergy()) SetShown(lowEnergyGO.Get(), true);
}

void PansController::PlayOpenSound() {
    if (ItemsSoundsCtrl* sounds = itemsSoundsCtrl.Get()) sounds->PlayPanSound();
}

void PansController::NoteRowAvailable(int row, bool available) {
    if (row < 0 || row >= 5) return;
    scrollItemUnlockableArr[static_cast<std::size_t>(row)] = available;
    // Row 0 hides the notice left from an earlier opening; SetEnergyLabel shows it again if the
    // energy is low.
    if (row == 0) SetShown(lowEnergyGO.Get(), false);
}

// The strings are the names by which the members are bound, so renaming a C++ member must leave
// its string alone.
void PansController::Register() {
    using C = PansController;
    using engine::Bindings;
    RegisterAppliance<C>("pan", "panUnlockPrices");
    // These two fields belong to the shared base class and are bound here under the pan's own
    // names.
    Bindings::FieldOf<C, &ApplianceCtrl::menuPlaxGO>("menuPanUpgradeGO");
    Bindings::FieldOf<C, &ApplianceCtrl::menuScrView>("panMenuScrView");
    Bindings::Field<&C::PansArr>("PansArr");
    Bindings::Field<&C::pressedPanNum>("pressedPanNum");
    Bindings::Field<&C::pansGOArr>("pansGOArr");
    Bindings::Field<&C::panCookInfObjArr>("panCookInfObjArr");
    Bindings::Field<&C::ovensCtrl>("ovensCtrl");
    Bindings::Field<&C::exHoodCtrl>("exHoodCtrl");
    Bindings::Field<&C::elShieldCtrl>("elShieldCtrl");
    Bindings::Field<&C::screenMsgCtrl>("screenMsgCtrl");
    Bindings::Field<&C::chooseShopPan>("chooseShopPan");
    Bindings::Field<&C::pansMenuItemsElmnts>("pansMenuItemsElmnts");
    Bindings::Field<&C::recipesChocolate>("recipesChocolate");
    Bindings::Field<&C::menuPanGO>("menuPanGO");
    Bindings::Field<&C::recipesBtnUI2DSprite>("recipesBtnUI2DSprite");
    Bindings::Field<&C::menuPanProdsRecipesGO>("menuPanProdsRecipesGO");
    Bindings::Field<&C::recipesMenu_PT>("recipesMenu_PT");
    Bindings::Field<&C::recipesBgBlackSpr_PT>("recipesBgBlackSpr_PT");
    Bindings::Field<&C::cookBtnsArr>("cookBtnsArr");
    Bindings::Field<&C::ingrItemsNamesArr>("ingrItemsNamesArr");
    Bindings::Field<&C::scrollItemUnlockableArr>("scrollItemUnlockableArr");
    Bindings::Field<&C::initialProdCollectAmnt>("initialProdCollectAmnt");
    Bindings::Field<&C::initialByTypeEnergyArr>("initialByTypeEnergyArr");
    Bindings::Field<&C::prodNamesArr>("prodNamesArr");
    Bindings::StaticValue("PansController.numOfChocolRecipes", &C::numOfChocolRecipes);
    Bindings::Method<&C::LoadPanInfo>("LoadPanInfo");
    Bindings::Method<&C::SavePanInfo>("SavePanInfo");
    Bindings::Method<&C::GetPanLvlByID>("GetPanLvlByID");
    Bindings::Method<&C::GetPanIntType>("GetPanIntType");
    Bindings::Method<&C::GetProgressPanLvl>("GetProgressPanLvl");
    Bindings::Method<&C::GetHeatByPanGONum>("GetHeatByPanGONum");
    Bindings::Method<&C::GetEnergyExpByID>("GetEnergyExpByID");
    Bindings::Method<&C::CountEnergyExp>("CountEnergyExp");
    Bindings::Method<&C::GetSmellLvl>("GetSmellLvl");
    Bindings::Method<&C::SetEmptyPanImage>("SetEmptyPanImage");
    Bindings::Method<&C::SetPanImage>("SetPanImage");
    // GetCurPanGO is overloaded, so the cast picks the version that takes a station.
    Bindings::Method<static_cast<Object* (C::*)(int)>(&C::GetCurPanGO)>("GetCurPanGO");
    Bindings::Method<&C::GetCurMaxPansType>("GetCurMaxPansType");
    Bindings::Method<&C::GetHeatByPanLvl>("GetHeatByPanLvl");
    Bindings::Method<&C::CalcCookTime>("CalcCookTime");
    Bindings::Method<&C::OnPanBtn>("OnPanBtn");
    Bindings::Method<&C::OnPanUpgrBtn>("OnPanUpgrBtn");
    Bindings::Method<&C::OnPanRecipesBtn>("OnPanRecipesBtn");
    Bindings::Method<&C::CloseMainPanMenu>("CloseMainPanMenu");
    Bindings::Method<&C::CLOSE_MAIN_PAN_MENU>("CLOSE_MAIN_PAN_MENU");
    Bindings::Method<&C::CookProduct>("CookProduct");
    Bindings::Method<&C::ClosePanRecipesMenu>("ClosePanRecipesMenu");
    Bindings::Method<&C::CollectProduct>("CollectProduct");
    Bindings::Method<&C::CheckRecipeBtnState>("CheckRecipeBtnState");
    Bindings::StaticMethod("PansController.GetPanProductivity", &C::GetPanProductivity);
    Bindings::StaticMethod("PansController.GetCookTimeByProdID", &C::GetCookTimeByProdID);
    Bindings::StaticMethod("PansController.GetLongIngrName", &C::GetLongIngrName);
    Bindings::StaticMethod("PansController.GetProdSpriteByNum", &C::GetProdSpriteByNum);
    Bindings::StaticMethod("PansController.GetSmellLvlByProdNum", &C::GetSmellLvlByProdNum);
    Bindings::StaticMethod("PansController.DelAllProducts", &C::DelAllProducts);
    // There is no stored total: each read adds up the heat anew and returns it as text.
    Bindings::ComputedField("PansController.TotalPansHeat", [](engine::Behaviour& b) {
        return std::to_string(static_cast<C&>(b).TotalPansHeat());
    });
}
