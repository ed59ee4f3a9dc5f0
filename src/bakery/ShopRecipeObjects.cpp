#include "bakery/ShopRecipeObjects.h"

#include <string>

#include "bakery/KitchenObjects.h"
#include "bakery/OvensController.h"
#include "bakery/PansController.h"
#include "bakery/ShopRecipesPanelCtrl.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/ChoosePanel.h"
#include "shell/RoomContext.h"
#include "shell/ShellStyle.h"

using engine::Object;
using engine::World;

namespace {

// The shop window's index of the recipe tab in district 3.
constexpr std::size_t kRecipesTab = 1;
constexpr int kCookies = 10;
constexpr int kChocolates = 6;

constexpr engine::Color kCookieBg{0.93f, 0.88f, 0.72f, 1};
constexpr engine::Color kChocolBg{0.88f, 0.79f, 0.69f, 1};
constexpr engine::Color kLockShade{0.12f, 0.12f, 0.14f, 0.88f};
constexpr engine::Color kRequirement{1, 0.84f, 0.35f, 1};

// Cells stand in four columns of four rows from the top left: the cookies in id order,
// then the chocolates, so each pair that one oven model opens stands side by side.
engine::Vec3 CellPos(int index) {
    const float x = -543.0f + 362.0f * static_cast<float>(index % 4);
    const float y = 150.0f - 124.0f * static_cast<float>(index / 4);
    return {x, y, 0};
}

struct Cell {
    engine::UIButton* button = nullptr;
    Object* lock = nullptr;
};

// One recipe: its picture and name, the buy button with the price label under its first
// child, the lock over the button and the requirement label over the lock.
Cell MakeCell(Object* grid, const std::string& name, int index, const std::string& picture, engine::Color bg,
              ShopRecipesPanelCtrl* tab, const std::string& method, int id) {
    Object* cell = World::CreateObject(name, grid);
    cell->localPosition = CellPos(index);
    engine::MakeImage(cell, "RowBg", "", {0, 0}, {350, 116}, 3)->color = bg;
    engine::MakeSprite(cell, "Picture", picture, {-147, 26}, {44, 44}, 4);
    engine::MakeLabel(cell, "ItemText", "", {22, 26}, {286, 40}, 17, 4)->color = shell::kInk;
    Cell c;
    c.button = engine::MakeButton(cell, "BuyBtn", "ButtonYellow", {0, -28}, {330, 56}, tab, method, {id}, 4);
    Object* holder = engine::UITools::AddChild(c.button->gameObject(), "Background");
    engine::MakeLabel(holder, "Label", "", {0, 0}, {320, 48}, 22, 5)->color = shell::kInk;
    auto* lock = engine::MakeImage(cell, "Lock", "", {0, -28}, {330, 56}, 7);
    lock->color = kLockShade;
    engine::AddCollider(lock->gameObject());
    engine::MakeSprite(lock->gameObject(), "LockIcon", "lock", {-148, 0}, {36, 36}, 8);
    c.lock = lock->gameObject();
    auto* req = engine::MakeLabel(cell, "IemTypeReqLbl", "", {25, -28}, {270, 48}, 19, 9);
    req->color = kRequirement;
    req->gameObject()->SetActive(false);
    return c;
}

void FillRecipesPage(RoomContext& ctx, const engine::Ref<OvensController>& ovens,
                     const engine::Ref<PansController>& pans) {
    ChoosePanel* shop = ctx.shopWindow;
    if (!shop || kRecipesTab >= shop->shopPanelsArr.size()) return;
    Object* page = shop->shopPanelsArr[kRecipesTab].Get();
    if (!page) return;
    // The tab hears the window's events from the scene start on, so it stands outside the
    // window, beside the window's manager.
    auto* tab =
        World::CreateObject("ShopRecipesPanelCtrl", shop->gameObject())->AddComponent<ShopRecipesPanelCtrl>();
    tab->ovensCtrl = ovens;
    tab->pansCtrl = pans;
    Object* grid = World::CreateObject("RecipesGrid", page);
    const std::string cls = "ShopRecipesPanelCtrl.";
    for (int n = 0; n < kCookies; ++n) {
        const std::string id = std::to_string(n);
        Cell c =
            MakeCell(grid, "CookieRecipe" + id, n, "Cookie" + id, kCookieBg, tab, cls + "BuyRecipeCookie", n);
        tab->recipesCoockieBtnsArr.emplace_back(c.button);
        tab->coockieBtnsLocksArr.emplace_back(c.lock);
    }
    for (int n = 0; n < kChocolates; ++n) {
        const std::string id = std::to_string(n);
        Cell c = MakeCell(grid, "ChocolRecipe" + id, kCookies + n, "Chocolate" + id, kChocolBg, tab,
                          cls + "BuyRecipeChocol", n);
        tab->recipesChocolBtnsArr.emplace_back(c.button);
        tab->chocolBtnsLocksArr.emplace_back(c.lock);
    }
}

}  // namespace

void AddShopRecipeObjects(RoomContext& ctx, const KitchenHandles& kitchen) {
    if (ctx.district != 3 || !kitchen.ovens) return;
    ctx.shopPageFillers.push_back([ovens = engine::Ref<OvensController>(kitchen.ovens),
                                   pans = engine::Ref<PansController>(kitchen.pans)](RoomContext& room) {
        FillRecipesPage(room, ovens, pans);
    });
}
