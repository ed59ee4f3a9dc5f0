/*
 * Builds the production side of the kitchen: recipe tables, gasbags, the timers and products over
 * ovens and pans, and the menus of both. AddProductionObjects drives it, handing the objects it
 * makes to the controllers through their fields and binding taps and buttons to controller methods
 * by name. Recipes are filled before the menus, because the recipe menus make one entry per recipe
 * found. Links to the message and shop windows are set last, by a finisher queued on the room
 * context.
 */
#include "bakery/ProductionObjects.h"

#include <array>
#include <string>

#include "bakery/ElectricShieldMngrDistr3.h"
#include "bakery/ExhaustHoodController.h"
#include "bakery/GasbagController.h"
#include "bakery/GasbagObjects.h"
#include "bakery/KitchenObjects.h"
#include "bakery/OnClick.h"
#include "bakery/OvensController.h"
#include "bakery/OvensMenuItemsElmnts.h"
#include "bakery/PansController.h"
#include "bakery/PansMenuItemsElmnts.h"
#include "bakery/RecipesChocolate.h"
#include "bakery/RecipesCookie.h"
#include "bakery/RoomItemsClicksDistr3.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/ChoosePanel.h"
#include "shell/RoomContext.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/ShellStyle.h"
#include "shell/UIAtlasesHolder.h"

using engine::Object;
using engine::World;

namespace {
constexpr std::array<float, 3> kStationX{-6.5f, -3.0f, 0.5f};
constexpr float kBagY = -2.0f;
constexpr float kBakeInfoY = -0.9f;
// The cook info floats between the pan and the hood.
constexpr float kCookInfoY = 1.2f;

// Returns its argument, so an object can be hidden and stored in one expression.
Object* Hidden(Object* o) {
    o->SetActive(false);
    return o;
}

// The cookie recipes: weed of a strain, flour, butter and gas, more of each by id.
void FillCookieRecipes(RecipesCookie* recipes) {
    constexpr std::array<const char*, 10> kWeed{"SD", "LS",  "BG",  "SEN", "PH",
                                                "BD", "GDP", "OGK", "GC",  "GSC"};
    constexpr std::array<int, 10> kGas{20, 30, 50, 80, 100, 140, 160, 200, 240, 280};
    // Names and amounts are parallel lists, and their order matters: the recipe menu shows place 2
    // with the butter icon and place 3 with the gas icon. Recipe 3, for example, is 5 SEN, 8
    // FLOUR, 6 BUTTER and 80 GAS.
    for (int n = 0; n < 10; ++n) {
        const auto i = static_cast<std::size_t>(n);
        recipes->recipesArr.emplace_back(std::vector<std::string>{kWeed[i], "FLOUR", "BUTTER", "GAS"},
                                         std::vector<int>{2 + n, 5 + n, 3 + n, kGas[i]});
    }
}

// The chocolate recipes: weed of a strain, cocoa beans and butter, more of each by id.
void FillChocolateRecipes(RecipesChocolate* recipes) {
    // Six strains give six recipes, the same number as PansController::numOfChocolRecipes and
    // prodNamesArr; the three have to change together. Recipe 5 takes 7 GSC, 15 cocoa beans and 8
    // butter.
    constexpr std::array<const char*, 6> kWeed{"SD", "LS", "BG", "SEN", "PH", "GSC"};
    for (int n = 0; n < 6; ++n)
        recipes->recipesArr.emplace_back(
            std::vector<std::string>{kWeed[static_cast<std::size_t>(n)], "COCAO_BEENS", "BUTTER"},
            std::vector<int>{2 + n, 5 + 2 * n, 3 + n});
}

// Makes a button with a centred caption one depth above it and returns it without a handler; the
// caller binds its own.
engine::UIButton* TextButton(Object* parent, const std::string& name, const std::string& sprite,
                             engine::Vec2 pos, engine::Vec2 size, const std::string& caption, int depth) {
    auto* button = engine::MakeButton(parent, name, sprite, pos, size, nullptr, "", {}, depth);
    // Emptied so that the handler bound by the caller is the only one on the button.
    button->onClick.Clear();
    engine::MakeLabel(button->gameObject(), "Label", caption, {0, 0}, size, 30, depth + 1)->color =
        shell::kInk;
    return button;
}

// A panel root over a dark background, hidden, with a title and a close button.
Object* MenuRoot(Object* ui, const std::string& name, const std::string& title, engine::Vec2 size,
                 engine::Behaviour* closer, const std::string& closeMethod, engine::UIPlayTween** panelTween,
                 engine::UIPlayTween** bgTween) {
    // The panel is returned, not the root, because content is added to the panel. Callers that
    // show or hide the whole menu, backdrop included, take the panel's parent.
    Object* root = World::CreateObject(name, ui);
    root->AddComponent<engine::UIPanel>()->depth = 46;
    auto* dark = engine::MakeBackdrop(root, shell::kDark, panelTween && bgTween);
    auto* panel = engine::MakeSprite(root, "Panel", "MenuPanel", {0, -20}, size, 1);
    engine::AddCollider(panel->gameObject());
    // The grow animation and its two play tweens exist only when the caller passes both pointers.
    // With either one null, neither pointer is written and the menu has no opening animation.
    if (panelTween && bgTween) {
        auto* grow = panel->gameObject()->AddComponent<engine::TweenScale>();
        grow->from = {0.8f, 0.8f, 1};
        grow->to = {1, 1, 1};
        grow->duration = 0.25f;
        // Left disabled so that the scaling does not run by itself; the play tween made next has
        // the panel as its target.
        grow->enabled = false;
        *panelTween = panel->gameObject()->AddComponent<engine::UIPlayTween>();
        (*panelTween)->tweenTarget = panel->gameObject();
        *bgTween = dark->gameObject()->AddComponent<engine::UIPlayTween>();
        (*bgTween)->tweenTarget = dark->gameObject();
    }
    Object* p = panel->gameObject();
    engine::MakeLabel(p, "Title", title, {0, size.y / 2 - 60}, {900, 80}, 50, 2);
    // Title and close button are placed from the panel's size: on a 900 x 520 panel the title is
    // at y 200 and the button at (370, 200), on a 1600 x 960 one at y 420 and (720, 420).
    auto* close =
        TextButton(p, "CloseButton", "ButtonGrey", {size.x / 2 - 80, size.y / 2 - 60}, {100, 100}, "X", 3);
    close->onClick.Bind(closer, closeMethod);
    // Hidden only after its parts are made; callers go on adding content under the hidden root.
    root->SetActive(false);
    return p;
}

// A station's main menu: its recipes button (a picture) and its upgrade button.
Object* BuildMainMenu(Object* ui, const std::string& name, const std::string& title, engine::Behaviour* ctrl,
                      const std::string& recipesSprite, const std::string& recipesHandler,
                      const std::string& upgradeHandler, const std::string& closeHandler,
                      Object** recipesBtn) {
    // Null tween pointers: the main menus open without the growing panel.
    Object* p = MenuRoot(ui, name, title, {900, 520}, ctrl, closeHandler, nullptr, nullptr);
    auto* recipes =
        engine::MakeButton(p, "RecipesButton", recipesSprite, {-200, -30}, {240, 240}, nullptr, "", {}, 3);
    // This button is made directly, not by TextButton, so its click list has to be emptied here
    // before the bind.
    recipes->onClick.Clear();
    recipes->onClick.Bind(ctrl, recipesHandler);
    // The button is 240 high, so its lower edge is at -120 and the caption at -150 falls just
    // below the picture.
    engine::MakeLabel(recipes->gameObject(), "Label", "Recipes", {0, -150}, {260, 50}, 32, 4);
    *recipesBtn = recipes->gameObject();
    auto* upgrade = TextButton(p, "UpgradeButton", "ButtonYellow", {200, -30}, {280, 110}, "Upgrade", 3);
    upgrade->onClick.Bind(ctrl, upgradeHandler);
    return p->parent();
}

void BuildMainOvenMenu(Object* ui, OvensController* ovens) {
    Object* recipes = nullptr;
    // Handlers are passed as strings, which the compiler does not check against the controller: a
    // renamed method has to be renamed here too.
    ovens->menuOvenGO = BuildMainMenu(ui, "menuOvenGO", "Oven", ovens, "CookieUI", "OnOvenRecipesBtn",
                                      "OnOvenUpgrBtn", "CloseMainOvenMenu", &recipes);
    ovens->recipesBtnGO = recipes;
}

void BuildMainPanMenu(Object* ui, PansController* pans) {
    // A plain pointer takes the result, since the controller's field is an engine::Ref and cannot
    // be passed as an Object**.
    Object* recipes = nullptr;
    pans->menuPanGO = BuildMainMenu(ui, "menuPanGO", "Pan", pans, "Chocolate1", "OnPanRecipesBtn",
                                    "OnPanUpgrBtn", "CloseMainPanMenu", &recipes);
    pans->recipesBtnUI2DSprite = recipes;
}

void BuildRecipeMenu(Object* ui, OvensController* ovens, RecipesCookie* recipes) {
    engine::UIPlayTween* panelTween = nullptr;
    engine::UIPlayTween* bgTween = nullptr;
    Object* p = MenuRoot(ui, "menuOvenProdsRecipesGO", "Cookie recipes", {1600, 960}, ovens,
                         "CloseOvenRecipesMenu", &panelTween, &bgTween);
    // The controller keeps the root, so that hiding it takes the dark backdrop along with the
    // panel.
    ovens->menuOvenProdsRecipesGO = p->parent();
    ovens->recipesMenu_PT = panelTween;
    ovens->recipesBgBlackSpr_PT = bgTween;
    Object* scroll = World::CreateObject("ScrollView", p);
    scroll->localPosition = {0, 330, 0};
    scroll->AddComponent<engine::UIScrollView>()->viewSize = {1500, 780};
    Object* gridObj = World::CreateObject("UIGrid", scroll);
    ovens->recipesListGO = gridObj;
    // Two columns of five entries: the ten recipes fit the panel without a scroll.
    for (int n = 0; n < static_cast<int>(recipes->recipesArr.size()); ++n) {
        const RecipeCookie& recipe = recipes->recipesArr[static_cast<std::size_t>(n)];
        Object* entry = World::CreateObject("Recipe" + std::to_string(n), gridObj);
        // Ids 0-4 fill the left column and 5-9 the right, top to bottom. Recipe 7 is in row 2 of
        // the right one, at (375, -390). Five steps of 156 make up the view's height of 780, and
        // rows 142 high leave gaps of 14.
        entry->localPosition = {n < 5 ? -375.0f : 375.0f, -78.0f - 156.0f * static_cast<float>(n % 5), 0};
        engine::MakeImage(entry, "RowBg", "", {0, 0}, {735, 142}, 2)->color = {0.93f, 0.88f, 0.72f, 1};
        engine::MakeSprite(entry, "Picture", "Cookie" + std::to_string(n), {-310, 0}, {100, 100}, 3);
        engine::MakeLabel(entry, "ItemName", "", {-60, 40}, {380, 44}, 26, 3)->color = shell::kInk;
        Object* block = World::CreateObject("Ingredients", entry);
        block->localPosition = {-30, -25, 0};
        for (std::size_t q = 0; q < recipe.ingrName.size(); ++q) {
            Object* place = World::CreateObject("Ingr" + std::to_string(q), block);
            // Places are 100 apart, at x -160, -60, 40 and 140, each with its icon or name on the
            // left and its amount on the right.
            place->localPosition = {-160 + 100.0f * static_cast<float>(q), 0, 0};
            // Places 2 and 3 (butter, gas) show their icon; the code names places 0 and 1.
            const std::string icon = q == 2 ? "IconButter" : q == 3 ? "IconGas" : "";
            if (!icon.empty()) engine::MakeSprite(place, "Icon", icon, {-25, 0}, {38, 38}, 3);
            engine::MakeLabel(place, "Name", "", {-25, 0}, {80, 40}, 20, 3)->color = shell::kInk;
            engine::MakeLabel(place, "Num", "", {25, 0}, {60, 40}, 24, 3);
        }
        // One block and one button are added per recipe, in id order, so an index into either list
        // is the recipe id.
        ovens->ingrItemsNamesArr.emplace_back(block);
        auto* bake = TextButton(entry, "BakeButton", "ButtonYellow", {270, -15}, {170, 80}, "Bake", 4);
        // The bound argument n is the recipe id, which lets one handler serve all the bake
        // buttons.
        bake->onClick.Bind(ovens, "BakeProduct", {n});
        auto* hint = engine::MakeLabel(bake->gameObject(), "GBTypeReq", "", {-40, 62}, {300, 32}, 20, 5);
        hint->color = {1, 0.3f, 0.2f, 1};
        // The red hint starts empty and hidden. As a child of the button it also disappears
        // whenever the button is hidden.
        Hidden(hint->gameObject());
        ovens->bakeBtnsArr.emplace_back(bake->gameObject());
    }
}

void BuildUpgradeMenu(Object* ui, OvensController* ovens) {
    auto* view = World::CreateObject("menuOvenPlax_GO", ui)->AddComponent<OvensMenuItemsElmnts>();
    ovens->ovensMenuItemsElmnts = view;
    // The column entries carry the addresses of the view's own rows, so the labels and icons made
    // for them end up in the view the controller already holds.
    BuildKitchenMenu({"Ovens",
                      "Oven",
                      "OvenRow",
                      0,
                      "UnlockButton",
                      {"Oven1", "Oven2", "Oven3", "Oven4", "Oven5"},
                      {{"IconProductivity", -40, &view->productivityTextGOArr, &view->iconProductivityGOArr},
                       {"IconTemperature", 200, &view->temperatureTextGOArr, &view->iconTemperatureGOArr}},
                      false},
                     ovens, view);
    // The oven rows' buttons are the scene's: bound here, not by the controller.
    ovens->BindRowButtons();
}

// The chocolate recipes: two columns of three entries "Recipe<n>" under "Scroll View/UIGrid",
// each with its name, picture, ingredient rows "Ingr0".."Ingr2" and cook button.
void BuildPanRecipeMenu(Object* ui, PansController* pans, RecipesChocolate* recipes) {
    engine::UIPlayTween* panelTween = nullptr;
    engine::UIPlayTween* bgTween = nullptr;
    Object* p = MenuRoot(ui, "menuPanProdsRecipesGO", "Chocolate recipes", {1600, 960}, pans,
                         "ClosePanRecipesMenu", &panelTween, &bgTween);
    // As with the ovens, the root is kept for showing and hiding, while the entries go under the
    // panel.
    pans->menuPanProdsRecipesGO = p->parent();
    pans->recipesMenu_PT = panelTween;
    pans->recipesBgBlackSpr_PT = bgTween;
    Object* scroll = World::CreateObject("Scroll View", p);
    scroll->localPosition = {0, 330, 0};
    scroll->AddComponent<engine::UIScrollView>()->viewSize = {1500, 780};
    Object* gridObj = World::CreateObject("UIGrid", scroll);
    // Per place: the name label's and the amount's x; place 2 (butter) shows its icon.
    constexpr std::array<std::array<float, 2>, 3> kPlaceX{{{-315, -262}, {-150, -50}, {15, 62}}};
    for (int n = 0; n < static_cast<int>(recipes->recipesArr.size()); ++n) {
        const RecipeChocolate& recipe = recipes->recipesArr[static_cast<std::size_t>(n)];
        Object* entry = World::CreateObject("Recipe" + std::to_string(n), gridObj);
        // Ids 0-2 go left and 3-5 right. Recipe 4 is in row 1 of the right column, at (375, -340);
        // rows 210 high at steps of 230 leave gaps of 20.
        entry->localPosition = {n < 3 ? -375.0f : 375.0f, -110.0f - 230.0f * static_cast<float>(n % 3), 0};
        engine::MakeImage(entry, "RowBg", "", {0, 0}, {735, 210}, 2)->color = {0.93f, 0.88f, 0.72f, 1};
        engine::MakeSprite(entry, "Picture", "Chocolate" + std::to_string(n), {-300, 35}, {100, 100}, 3);
        engine::MakeLabel(entry, "ItemName", "", {20, 55}, {480, 44}, 26, 3)->color = shell::kInk;
        Object* block = World::CreateObject("Ingredients", entry);
        block->localPosition = {0, -55, 0};
        // The second bound guards kPlaceX: a fourth ingredient would get no place instead of
        // reading past the table.
        for (std::size_t q = 0; q < recipe.ingrName.size() && q < kPlaceX.size(); ++q) {
            Object* place = World::CreateObject("Ingr" + std::to_string(q), block);
            const float nameX = kPlaceX[q][0];
            if (q == 2) engine::MakeSprite(place, "Icon", "IconButter", {nameX, 0}, {38, 38}, 3);
            // Place 1 holds the cocoa beans and gets a label 190 wide instead of 80, which is why
            // the x positions in kPlaceX are not evenly spaced.
            engine::MakeLabel(place, "Name", "", {nameX, 0}, {q == 1 ? 190.0f : 80.0f, 40}, 20, 3)->color =
                shell::kInk;
            engine::MakeLabel(place, "Num", "", {kPlaceX[q][1], 0}, {60, 40}, 24, 3);
        }
        // Blocks and cook buttons are added in recipe order, so both lists are indexed by the id
        // passed to CookProduct.
        pans->ingrItemsNamesArr.emplace_back(block);
        auto* cook = TextButton(entry, "CookButton", "ButtonYellow", {270, -40}, {170, 80}, "Cook", 4);
        cook->onClick.Bind(pans, "CookProduct", {n});
        pans->cookBtnsArr.emplace_back(cook->gameObject());
    }
}

void BuildPanUpgradeMenu(Object* ui, PansController* pans) {
    auto* view = World::CreateObject("menuPanPlax_GO", ui)->AddComponent<PansMenuItemsElmnts>();
    pans->pansMenuItemsElmnts = view;
    // Unlike the ovens' menu, this one has a third column, filling the energy rows that the view
    // inherits; the loop after it writes their first values and so has to follow it.
    BuildKitchenMenu({"Pans",
                      "Pan",
                      "PanRow",
                      0,
                      "UnlockButton",
                      {"Pan1", "Pan2", "Pan3", "Pan4", "Pan5"},
                      {{"IconProductivity", -80, &view->productivityTextGOArr, &view->iconProductivityGOArr},
                       {"IconTemperature", 110, &view->temperatureTextGOArr, &view->iconTemperatureGOArr},
                       {"IconEnergy", 300, &view->energyTextGOArr, &view->iconEnergyGOArr}},
                      true},
                     pans, view);
    // The electricity labels of the rows not installed, as laid out: each model's first draw.
    for (int r = 0; r < 5; ++r)
        if (auto* l = EquipmentMenuView::LabelAt(view->energyTextGOArr, r))
            l->text = std::to_string(pans->initialByTypeEnergyArr[static_cast<std::size_t>(r)]);
    // Bound once the menu's rows have been built.
    pans->BindRowButtons();
}

// Per station: the tap on the pan and the cook info over it (timer, product whose tap collects).
void AddPanStations(PansController* pans) {
    for (int i = 0; i < 3; ++i) {
        Object* pan = pans->GetCurPanGO(i);
        // A station without a pan object is skipped, and its place in panCookInfObjArr stays
        // empty.
        if (!pan) continue;
        if (auto* tap = pan->GetComponent<RoomItemsClicksDistr3>()) tap->OnClick.Bind(pans, "OnPanBtn", {i});
        // The timer hangs on the station beside the pan, not under it, so hiding the pan's picture
        // does not hide the timer.
        Object* station = pan->parent();
        auto* timer =
            engine::MakeWorldText(station, "PanCookInf" + std::to_string(i), "", {0, kCookInfoY, 0}, 44, 12);
        timer->color = {1, 1, 1, 1};
        // A child of the timer, so hiding the timer also removes the product and its tap. With the
        // timer at 1.2 the picture is at 0.7.
        Object* image = engine::MakeWorldSprite(timer->gameObject(), "ProductImage", "Chocolate0",
                                                {0, -0.5f, 0}, {0.8f, 0.8f}, 12, true)
                            ->gameObject();
        auto* collect = image->AddComponent<RoomItemsClicksDistr3>();
        collect->itemType = RoomItemsClicksDistr3::ItemTYPE::PAN_BAKE_INF;
        // The tap takes two steps: the trigger calls Clicked on the room item component, and
        // CollectProduct is bound to that component's OnClick with the station number.
        image->AddComponent<engine::EventTrigger>()->onClick.Bind(collect, "Clicked");
        collect->OnClick.Bind(pans, "CollectProduct", {i});
        // Stored hidden, since nothing is cooking yet as far as this setup knows; the controller
        // shows it for a batch.
        pans->panCookInfObjArr[static_cast<std::size_t>(i)] = Hidden(timer->gameObject());
    }
}
}  // namespace

void AddProductionObjects(RoomContext& ctx, const KitchenHandles& kitchen) {
    OvensController* ovens = kitchen.ovens;
    // Ovens and room are required: without either, nothing is built and the pans are not wired.
    if (!ovens || !ctx.room) return;
    auto* recipes = World::CreateObject("RecipesCookie")->AddComponent<RecipesCookie>();
    // Has to come before BuildRecipeMenu, which would make no entries from an empty list.
    FillCookieRecipes(recipes);
    auto* bags = World::CreateObject("GasbagController")->AddComponent<GasbagController>();
    bags->ovensCtrl = ovens;
    bags->uiAtlasesHolder = ctx.uiAtlasesHolder;
    ovens->recipesCookie = recipes;
    auto* chocolates = World::CreateObject("RecipesChocolate")->AddComponent<RecipesChocolate>();
    FillChocolateRecipes(chocolates);
    PansController* pans = kitchen.pans;
    // Pans are optional. Without them the ovens are still set up fully, and ovens->pansCtrl is
    // null.
    if (pans) {
        pans->recipesChocolate = chocolates;
        pans->exHoodCtrl = kitchen.hoods;
        // The electric shield is reached through the hood controller, so without hoods
        // elShieldCtrl is left unset.
        if (kitchen.hoods) pans->elShieldCtrl = kitchen.hoods->electricShieldMngr;
        AddPanStations(pans);
    }
    ovens->gasbagCtrl = bags;
    ovens->pansCtrl = kitchen.pans;
    ovens->exHoodCtrl = kitchen.hoods;

    Object* kitchenRoom = ctx.room->FindChild("Kitchen");
    for (int i = 0; i < 3; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i);
        Object* oven = ovens->GetCurOvenGO(i);
        if (auto* tap = oven ? oven->GetComponent<RoomItemsClicksDistr3>() : nullptr)
            tap->OnClick.Bind(ovens, "OnOvenBtn", {i});
        // A station without an oven object falls back to the kitchen itself, so its timer and
        // gasbag are still made and the arrays have an entry at each index.
        Object* station = oven ? oven->parent() : kitchenRoom;
        // The bake info over the oven: the timer and the product, whose tap collects.
        auto* timer =
            engine::MakeWorldText(station, "OvenBakeInf" + n, "", {0, kBakeInfoY + 0.55f, 0}, 44, 12);
        timer->color = {1, 1, 1, 1};
        // The picture's -0.55 cancels the +0.55 of the timer: the product is at kBakeInfoY, -0.9
        // on the station, and the timer above it at -0.35.
        Object* image = engine::MakeWorldSprite(timer->gameObject(), "ProductImage", "Cookie0",
                                                {0, -0.55f, 0}, {0.9f, 0.9f}, 12, true)
                            ->gameObject();
        auto* collect = image->AddComponent<RoomItemsClicksDistr3>();
        collect->itemType = RoomItemsClicksDistr3::ItemTYPE::OVEN_BAKE_INF;
        image->AddComponent<engine::EventTrigger>()->onClick.Bind(collect, "Clicked");
        collect->OnClick.Bind(ovens, "CollectProduct", {i});
        ovens->ovenBakeInfObjArr[s] = Hidden(timer->gameObject());

        Object* bag = engine::MakeWorldSprite(station, "GasbagGO" + n, "Gasbag1", {-1.85f, kBagY, 0},
                                              {0.9f, 1.5f}, 5, true)
                          ->gameObject();
        auto* bagTap = bag->AddComponent<RoomItemsClicksDistr3>();
        bagTap->itemType = RoomItemsClicksDistr3::ItemTYPE::GASBAG;
        bag->AddComponent<engine::EventTrigger>()->onClick.Bind(bagTap, "Clicked");
        // Gasbags start hidden, stored under the same station number as the ovens.
        bags->gasbagsGOArr[s] = Hidden(bag);
    }
    (void)kStationX;
    // Called after the loop, when gasbagsGOArr is filled. It is handed uiRoot ahead of the null
    // check below.
    AddGasbagObjects(ctx.uiRoot, bags, kitchen.sounds);

    Object* ui = ctx.uiRoot;
    // Without a UI root the room objects stay, but no menus are made and the finisher below is not
    // queued.
    if (!ui) return;
    engine::MakeSprite(ui, "GasIcon", "IconGas", {640, 60}, {52, 52}, 30);
    bags->gasBankUILbl = engine::MakeLabel(ui, "gasBankUILbl", "0", {790, 60}, {230, 56}, 40, 30);
    BuildMainOvenMenu(ui, ovens);
    BuildRecipeMenu(ui, ovens, recipes);
    BuildUpgradeMenu(ui, ovens);
    if (pans) {
        BuildMainPanMenu(ui, pans);
        BuildPanRecipeMenu(ui, pans, chocolates);
        BuildPanUpgradeMenu(ui, pans);
    }
    // The message and shop windows are read from the context when the finisher runs, not now, as
    // they may be created later in the room's setup. The controllers are captured as plain
    // pointers, so they must still exist at that time.
    ctx.roomFinishers.emplace_back([ovens, pans](RoomContext& c) {
        ovens->screenMsgCtrl = c.screenMessageCtrl;
        ovens->chooseShopPan = c.shopWindow;
        if (pans) {
            pans->screenMsgCtrl = c.screenMessageCtrl;
            pans->chooseShopPan = c.shopWindow;
        }
    });
}
