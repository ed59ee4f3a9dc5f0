/*
 * Builds the gas and ingredient pages of district 3's shop window and hands their buy buttons to
 * the tab controllers. AddShopSupplyObjects only queues FillSupplyPages; when the shell runs it,
 * the controllers are looked up under the window's manager, given the message controller and
 * passed to the page builders. Both builders use MakePack and store the buttons it returns in the
 * controller's array in pack order. This has to happen before the controllers start, because that
 * is when they bind the buttons.
 */
#include "bakery/ShopSupplyObjects.h"

#include <array>
#include <string>

#include "bakery/ShopGasPanelCtrl.h"
#include "bakery/ShopIngrPanelCtrl.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/ChoosePanel.h"
#include "shell/RoomContext.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/ShellStyle.h"

using engine::Object;
using engine::World;

namespace {

// The shop window's tab indices of the two pages in district 3.
constexpr std::size_t kGasTab = 0;
constexpr std::size_t kIngrTab = 2;
constexpr engine::Color kRowColor{0.93f, 0.88f, 0.72f, 1};

// Null for a missing window or a tab index past its panels; the callers then leave that page
// unbuilt.
Object* PageOf(ChoosePanel* shop, std::size_t tab) {
    return shop && tab < shop->shopPanelsArr.size() ? shop->shopPanelsArr[tab].Get() : nullptr;
}

// A pack: under its holder the picture `iconName` with the units on its "Label", and the buy
// button with its price on "Background"/"Label". Buys are bound by the tab at its start.
engine::UIButton* MakePack(Object* holder, const std::string& iconName, const std::string& picture,
                           engine::Vec2 iconPos, engine::Vec2 iconSize, engine::Vec2 unitsPos,
                           const std::string& units, engine::Vec2 buttonPos, engine::Vec2 buttonSize,
                           const std::string& price) {
    auto* icon = engine::MakeSprite(holder, iconName, picture, iconPos, iconSize, 4);
    engine::MakeLabel(icon->gameObject(), "Label", units, unitsPos, {200, 56}, 36, 5)->color = shell::kInk;
    // Made with no target and no method, and its click list is emptied below, so the handler that
    // the tab adds is the only one to run on a click.
    auto* button =
        engine::MakeButton(holder, "BuyBtn", "ButtonYellow", buttonPos, buttonSize, nullptr, "", {}, 4);
    button->onClick.Clear();
    Object* background = engine::UITools::AddChild(button->gameObject(), "Background");
    engine::MakeLabel(background, "Label", price, {0, 0}, buttonSize, 36, 5)->color = shell::kInk;
    return button;
}

void FillGasPage(Object* page, ShopGasPanelCtrl* gas) {
    for (std::size_t i = 0; i < ShopGasPanelCtrl::kGasValToBuy.size(); ++i) {
        Object* pack = World::CreateObject("GasPack" + std::to_string(i + 1), page);
        // Packs stand 440 apart around the centre: x is -440, 0 and 440 for i = 0, 1 and 2. The
        // pictures take odd numbers, 2 * i + 1, so these packs show Gasbag1, Gasbag3 and Gasbag5.
        pack->localPosition = {-440.0f + 440.0f * static_cast<float>(i), -20, 0};
        engine::MakeImage(pack, "RowBg", "", {0, 0}, {400, 470}, 3)->color = kRowColor;
        // The prices and units are the tab's to write at its start.
        gas->shopGasBtnArr[i] = MakePack(pack, "GasbagIcon", "Gasbag" + std::to_string(2 * i + 1), {0, 60},
                                         {150, 250}, {0, -155}, "", {0, -180}, {300, 100}, "");
    }
}

// Builds one row per ingredient and one pack per size from a small table. Each table line points
// at the controller's own button array, so storing a button through it fills the controller
// directly.
void FillIngrPage(Object* page, ShopIngrPanelCtrl* ingr) {
    struct Line {
        const char* name;
        const char* caption;
        const char* picture;
        const std::array<int, 3>* prices;
        ShopIngrPanelCtrl::Buttons* buttons;
    };
    // The first text goes into object names and so has no space; the second is the caption the
    // player reads. They differ for "CocaoBeans" and "Cocoa beans".
    const std::array<Line, 3> lines{{
        {"Flour", "Flour", "Flour", &ShopIngrPanelCtrl::kFlourPrices, &ingr->shopFlourBtnArr},
        {"Butter", "Butter", "Butter", &ShopIngrPanelCtrl::kButterPrices, &ingr->shopButterBtnArr},
        {"CocaoBeans", "Cocoa beans", "CocaoBeans", &ShopIngrPanelCtrl::kCocaoBeansPrices,
         &ingr->shopCocaoBeansBtnArr},
    }};
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Line& line = lines[k];
        Object* row = World::CreateObject(std::string(line.name) + "Row", page);
        // Rows go down by 160: y is 130, -30 and -190.
        row->localPosition = {0, 130.0f - 160.0f * static_cast<float>(k), 0};
        engine::MakeImage(row, "RowBg", "", {0, 0}, {1380, 145}, 3)->color = kRowColor;
        engine::MakeSprite(row, "Picture", line.picture, {-615, 0}, {110, 110}, 4);
        engine::MakeLabel(row, "Name", line.caption, {-420, 0}, {260, 60}, 36, 4)->color = shell::kInk;
        for (std::size_t i = 0; i < ShopIngrPanelCtrl::kItemValToBuy.size(); ++i) {
            Object* pack = World::CreateObject(std::string(line.name) + "Pack" + std::to_string(i + 1), row);
            // Packs go right by 300: x is -90, 210 and 510. The second flour pack, for example, is
            // "FlourPack2" at x 210, with the texts "x50" and "$350".
            pack->localPosition = {-90.0f + 300.0f * static_cast<float>(i), 0, 0};
            // The scene's texts: the units and the price of each pack.
            (*line.buttons)[i] = MakePack(pack, "Icon", line.picture, {-100, 22}, {48, 48}, {0, -52},
                                          "x" + std::to_string(ShopIngrPanelCtrl::kItemValToBuy[i]), {55, 0},
                                          {170, 90}, "$" + std::to_string((*line.prices)[i]));
        }
    }
}

// Runs once the shell has built the shop window; the tab controllers stand under its
// manager, built with it.
void FillSupplyPages(RoomContext& ctx) {
    ChoosePanel* shop = ctx.shopWindow;
    if (!shop) return;
    Object* manager = shop->gameObject();
    // Found by object name, so these strings must match the names the objects were created with; a
    // controller that is not found leaves its page empty.
    Object* gasObj = manager->FindChild("ShopGasPanelCtrl");
    Object* ingrObj = manager->FindChild("ShopIngrPanelCtrl");
    if (auto* gas = gasObj ? gasObj->GetComponent<ShopGasPanelCtrl>() : nullptr) {
        // Set before the page is looked up, so the controller gets its message target even when
        // the window has no such panel.
        gas->scrMsgCtrl = ctx.screenMessageCtrl;
        if (Object* page = PageOf(shop, kGasTab)) FillGasPage(page, gas);
    }
    if (auto* ingr = ingrObj ? ingrObj->GetComponent<ShopIngrPanelCtrl>() : nullptr) {
        ingr->scrMsgCtrl = ctx.screenMessageCtrl;
        if (Object* page = PageOf(shop, kIngrTab)) FillIngrPage(page, ingr);
    }
}

}  // namespace

// Does nothing outside district 3's own scene. The queued filler captures nothing: it reads the
// window and the message controller from the context it is called with, as they stand at that
// moment.
void AddShopSupplyObjects(RoomContext& ctx) {
    if (ctx.scene != RoomContext::Scene::District || ctx.district != 3) return;
    ctx.shopPageFillers.push_back(FillSupplyPages);
}
