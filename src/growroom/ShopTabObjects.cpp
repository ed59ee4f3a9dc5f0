/*
 * Builds the rows of the shop's water, seed and boost pages and wires them to the managers that
 * run them. AddShopTabObjects only queues FillShopPages; when that runs, it creates one parent
 * object for the managers and fills each page that exists. Each filler adds its manager first,
 * then makes the rows with MakeRow, because a row's buy button needs the manager as its target.
 * Last, it hands the row's labels, buttons and locks to the manager's fields. The district in
 * RoomContext picks the seed and boost subclasses.
 */
#include "growroom/ShopTabObjects.h"

#include <array>
#include <string>

#include "growroom/BoostPanelManagerDistr1.h"
#include "growroom/BoostPanelManagerDistr2.h"
#include "growroom/InfoClickManager.h"
#include "growroom/SeedsPanelManagerDistr1.h"
#include "growroom/SeedsPanelManagerDistr2.h"
#include "growroom/WaterPanelManager.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/ChoosePanel.h"
#include "shell/RoomContext.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/ShellStyle.h"

using engine::Object;
using engine::World;

namespace growroom::shoptab {

// Does nothing when either pointer is null. The text is taken from the label at the moment of the
// call, so a caller that changes the price label must do so with that in mind.
void ShopBtnMessage(ScreenMessageCtrl* messages, const engine::UILabel* priceLabel) {
    if (!messages || !priceLabel) return;
    messages->CreateShopBtnMessage(priceLabel->text, priceLabel->gameObject()->parent(), {1, 1, 1, 1},
                                   priceLabel->depth + 1);
}

}  // namespace growroom::shoptab

namespace {

// The shop window's tab indices of the three pages.
constexpr std::size_t kWaterTab = 0;
constexpr std::size_t kSeedsTab = 1;
constexpr std::size_t kBoostTab = 2;

// The strain fertilisers' prices, by strain, in each grow district.
constexpr std::array<int, 5> kFertilizerPricesD1{60, 70, 80, 90, 100};
constexpr std::array<int, 5> kFertilizerPricesD2{100, 115, 130, 145, 160};

// One row of a page: its background, picture, name and requirement labels, the buy button
// with its price label on it, and a lock over the whole row.
struct Row {
    Object* obj = nullptr;
    engine::UILabel* name = nullptr;
    engine::UILabel* requirement = nullptr;
    engine::UIButton* button = nullptr;
    engine::UILabel* price = nullptr;
    // Stays null in a row made without a lock.
    Object* lock = nullptr;
};

// Rows stand in two columns of three, from the top left down.
engine::Vec2 CellPos(int index) {
    // Index 4, for example, is the middle of the right column: x = 362, y = 140 - 165 * 1 = -25.
    // Indices 0 to 5 fill the grid; a higher one would land on a cell of the right column already
    // in use.
    const float x = index < 3 ? -362.0f : 362.0f;
    const float y = 140.0f - 165.0f * static_cast<float>(index % 3);
    return {x, y};
}

// Builds one row in the given cell and returns pointers to its parts. The name, requirement and
// price labels start empty, so the caller must pass them to a manager that writes them. The button
// gets the target and the method name as a pair, so the name has to be one bound for that target.
Row MakeRow(Object* page, const std::string& name, int index, const std::string& picture,
            engine::Behaviour* target, const std::string& method, bool withLock) {
    Row r;
    r.obj = World::CreateObject(name, page);
    const engine::Vec2 at = CellPos(index);
    r.obj->localPosition = {at.x, at.y, 0};
    // Depths within a row rise from the background at 3, through picture, texts and button at 4,
    // to the price at 5.
    engine::MakeImage(r.obj, "RowBg", "", {0, 0}, {700, 150}, 3)->color = {0.93f, 0.88f, 0.72f, 1};
    engine::MakeSprite(r.obj, "Picture", picture, {-280, 0}, {110, 110}, 4);
    r.name = engine::MakeLabel(r.obj, "Name", "", {-40, 30}, {340, 50}, 30, 4);
    r.name->color = shell::kInk;
    r.requirement = engine::MakeLabel(r.obj, "Requirement", "", {-40, -30}, {340, 44}, 24, 4);
    r.requirement->color = {0.6f, 0.1f, 0.1f, 1};
    r.button =
        engine::MakeButton(r.obj, "BuyBtn", "ButtonYellow", {235, 0}, {190, 100}, target, method, {}, 4);
    // The price stands on a holder at the button's centre: the bought message floats up
    // from the price label's parent.
    Object* holder = engine::UITools::AddChild(r.button->gameObject(), "Content");
    r.price = engine::MakeLabel(holder, "Price", "", {0, 0}, {190, 100}, 34, 5);
    r.price->color = shell::kInk;
    if (withLock) {
        // Depth 7 puts the shade over every part of the row, the price at 5 included, and the icon
        // at 8 stands over the shade. The icon is a child of the shade, so switching r.lock hides
        // or shows both.
        auto* lock = engine::MakeImage(r.obj, "Lock", "", {0, 0}, {700, 150}, 7);
        lock->color = {0, 0, 0, 0.55f};
        engine::MakeSprite(lock->gameObject(), "LockIcon", "lock", {-280, 0}, {90, 90}, 8);
        r.lock = lock->gameObject();
    }
    return r;
}

// Null when there is no shop, when the tab lies past the end of the panel array, or when its slot
// is empty; the caller then leaves that page out.
Object* PageOf(ChoosePanel* shop, std::size_t tab) {
    return shop && tab < shop->shopPanelsArr.size() ? shop->shopPanelsArr[tab].Get() : nullptr;
}

// Relies on FillShopPages having checked ctx.shopWindow, which is used here without a test. The
// same holds for the seed and boost fillers.
void FillWaterPage(RoomContext& ctx, Object* page, Object* managers) {
    auto* water = World::CreateObject("WaterPanelManager", managers)->AddComponent<WaterPanelManager>();
    water->Shop = ctx.shopWindow->newShopSceneGO;
    water->screenMessageCtrl = ctx.screenMessageCtrl;
    // Without an InfoClickManager the pot panels keep their default value.
    if (ctx.infoClickManager) water->potPanelsGO = ctx.infoClickManager->potPanels;
    Row r10 = MakeRow(page, "Bottles10", 0, "waterbottlesmall", water, "WaterPanelManager.PurchaseBottles10",
                      false);
    Row r50 =
        MakeRow(page, "Bottles50", 1, "waterbottle", water, "WaterPanelManager.PurchaseBottles50", false);
    Row r100 =
        MakeRow(page, "Bottles100", 2, "bottles", water, "WaterPanelManager.PurchaseBottles100", false);
    Row unlim = MakeRow(page, "BottlesUnlimited", 3, "bottles", water,
                        "WaterPanelManager.PurchaseBottlesUnlimited", false);
    water->BottlesButton10 = r10.button;
    water->BottlesButton50 = r50.button;
    water->BottlesButton100 = r100.button;
    water->BottlesText10 = r10.price;
    water->BottlesText50 = r50.price;
    water->BottlesText100 = r100.price;
    // The name labels are wired but the requirement labels are not, so those stay empty on this
    // page.
    water->_10BottlesShopLbl = r10.name;
    water->_50BottlesShopLbl = r50.name;
    water->_100BottlesShopLbl = r100.name;
    water->unlimBottlesShopLbl = unlim.name;
    // This row starts with its button disabled, unlike the three bottle packs.
    unlim.button->isEnabled = false;
    unlim.price->fontSize = 24;
    // The button and label go into arrays rather than single fields, each with this one entry.
    water->unlimBottlesBtnsArr = {unlim.button};
    water->unlimBottlesBtnsLblArr = {unlim.price};
}

// Makes five rows, one per strain, with strain k in rows[k - 1] and in cell k - 1. Strain 1 has no
// lock.
void FillSeedsPage(RoomContext& ctx, Object* page, Object* managers) {
    Object* obj = World::CreateObject("SeedsPanelManager", managers);
    SeedsPanelManager* seeds = nullptr;
    std::array<Row, 5> rows;
    // Captures seeds by reference and reads it when called, so seeds must be set before makeRows
    // runs; otherwise the buttons would get a null target.
    auto makeRows = [&] {
        for (int k = 1; k <= 5; ++k) {
            const std::string n = std::to_string(k);
            rows[static_cast<std::size_t>(k - 1)] = MakeRow(page, "Seeds" + n, k - 1, "seedbag" + n, seeds,
                                                            "SeedsPanelManager.BuySeeds" + n, k >= 2);
        }
    };
    // Any district other than 2 gets the district 1 tab.
    if (ctx.district == 2) {
        auto* d2 = obj->AddComponent<SeedsPanelManagerDistr2>();
        seeds = d2;
        makeRows();
        d2->BD_SeedsShopLbl = rows[0].name;
        d2->GDP_SeedsShopLbl = rows[1].name;
        d2->OGK_SeedsShopLbl = rows[2].name;
        d2->GC_SeedsShopLbl = rows[3].name;
        d2->GSC_SeedsShopLbl = rows[4].name;
        // Requirements start at rows[1], since the first strain is offered without a pot
        // requirement.
        d2->clayPotReqShopLbl = rows[1].requirement;
        d2->ultraPlastPotReqShopLbl = rows[2].requirement;
        d2->woodenPotReqShopLbl = rows[3].requirement;
        d2->metalPotReqShopLbl = rows[4].requirement;
    } else {
        auto* d1 = obj->AddComponent<SeedsPanelManagerDistr1>();
        seeds = d1;
        makeRows();
        d1->SD_SeedsShopLbl = rows[0].name;
        d1->LS_SeedsShopLbl = rows[1].name;
        d1->BG_SeedsShopLbl = rows[2].name;
        d1->Sen_SeedsShopLbl = rows[3].name;
        d1->PH_SeedsShopLbl = rows[4].name;
        d1->ceramicPotReqShopLbl = rows[1].requirement;
        d1->smartPotReqShopLbl = rows[2].requirement;
        d1->airPotReqShopLbl = rows[3].requirement;
        d1->ultraPotReqShopLbl = rows[4].requirement;
    }
    // From here on the wiring is the same for both districts and goes through the base class
    // pointer.
    seeds->newShopSceneGO = ctx.shopWindow->newShopSceneGO;
    seeds->infoClickManager = ctx.infoClickManager;
    seeds->screenMessageCtrl = ctx.screenMessageCtrl;
    seeds->Seeds1Button = rows[0].button;
    seeds->Seeds2Button = rows[1].button;
    seeds->Seeds3Button = rows[2].button;
    seeds->Seeds4Button = rows[3].button;
    seeds->Seeds5Button = rows[4].button;
    seeds->Seed1PriceText = rows[0].price;
    seeds->Seed2PriceText = rows[1].price;
    seeds->Seed3PriceText = rows[2].price;
    seeds->Seed4PriceText = rows[3].price;
    seeds->Seed5PriceText = rows[4].price;
    // Lock numbers run one behind the strains: Lock1 covers strain 2 in rows[1] and Lock4 covers
    // strain 5 in rows[4].
    seeds->Lock1 = rows[1].lock;
    seeds->Lock2 = rows[2].lock;
    seeds->Lock3 = rows[3].lock;
    seeds->Lock4 = rows[4].lock;
}

// Makes six rows, the common fertiliser and five strain fertilisers, which fill the whole grid.
void FillBoostPage(RoomContext& ctx, Object* page, Object* managers) {
    Object* obj = World::CreateObject("BoostPanelManager", managers);
    BoostPanelManager* boost = nullptr;
    Row common;
    std::array<Row, 5> rows;
    // As on the seed page, boost must point at the new manager before this is called.
    auto makeRows = [&] {
        common = MakeRow(page, "Fertilizer", 0, "power", boost, "BoostPanelManager.Power1", false);
        for (int k = 1; k <= 5; ++k) {
            const std::string n = std::to_string(k);
            // The common fertiliser takes cell 0, so strain k is kept in rows[k - 1] but drawn in
            // cell k: strain 5 is rows[4] and stands in cell 5.
            rows[static_cast<std::size_t>(k - 1)] =
                MakeRow(page, "Fertilizer" + n, k, "fertilizer" + n, boost,
                        "BoostPanelManager.Fertilizer" + n + "Buy", k >= 2);
        }
    };
    if (ctx.district == 2) {
        auto* d2 = obj->AddComponent<BoostPanelManagerDistr2>();
        boost = d2;
        makeRows();
        d2->_1DefaultFertShopLbl = common.name;
        d2->_1BDFertShopLbl = rows[0].name;
        d2->_1GDPFertShopLbl = rows[1].name;
        d2->_1OGKFertShopLbl = rows[2].name;
        d2->_1GCFertShopLbl = rows[3].name;
        d2->_1GSCFertShopLbl = rows[4].name;
        d2->clayPotReqFertShopLbl = rows[1].requirement;
        d2->ultraPlastPotReqFertShopLbl = rows[2].requirement;
        d2->woodenPotReqFertShopLbl = rows[3].requirement;
        d2->metalPotReqFertShopLbl = rows[4].requirement;
        // The strain prices are set here from a table, whereas the seed prices are set by the seed
        // managers themselves in OnStart.
        boost->fertilizerPricesArr = kFertilizerPricesD2;
    } else {
        auto* d1 = obj->AddComponent<BoostPanelManagerDistr1>();
        boost = d1;
        makeRows();
        d1->_1DefaultFertShopLbl = common.name;
        d1->_1SDFertShopLbl = rows[0].name;
        d1->_1LSFertShopLbl = rows[1].name;
        d1->_1BGFertShopLbl = rows[2].name;
        d1->_1SenFertShopLbl = rows[3].name;
        d1->_1PHFertShopLbl = rows[4].name;
        d1->ceramicPotReqFertShopLbl = rows[1].requirement;
        d1->smartPotReqFertShopLbl = rows[2].requirement;
        d1->airPotReqFertShopLbl = rows[3].requirement;
        d1->ultraPotReqFertShopLbl = rows[4].requirement;
        boost->fertilizerPricesArr = kFertilizerPricesD1;
    }
    boost->shop = ctx.shopWindow->newShopSceneGO;
    boost->infoClickManager = ctx.infoClickManager;
    boost->screenMessageCtrl = ctx.screenMessageCtrl;
    boost->power1Button = common.button;
    boost->power1PriceText = common.price;
    // Buttons and price labels share the strain index, so entry i of both arrays belongs to strain
    // i + 1, as does entry i of the price table.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        boost->fertilizerButtons[i] = rows[i].button;
        boost->fertilizerPricesLblArr[i] = rows[i].price;
    }
    // The row of strain 1 was made without a lock, so the four fields start at rows[1].
    boost->Lock1 = rows[1].lock;
    boost->Lock2 = rows[2].lock;
    boost->Lock3 = rows[3].lock;
    boost->Lock4 = rows[4].lock;
}

// Runs once the shell has built the shop window: the tab managers stand outside the window
// (they must see it hidden to clear their flags), the rows on the window's pages.
void FillShopPages(RoomContext& ctx) {
    // The window is read when the filler runs, not when it is queued, so it may still be missing
    // at the time of AddShopTabObjects.
    ChoosePanel* shop = ctx.shopWindow;
    if (!shop || !shop->newShopSceneGO) return;
    Object* managers = World::CreateObject("GrowroomShopTabs", shop->gameObject());
    // A missing page skips its manager too, and the other pages are still filled.
    if (Object* page = PageOf(shop, kWaterTab)) FillWaterPage(ctx, page, managers);
    if (Object* page = PageOf(shop, kSeedsTab)) FillSeedsPage(ctx, page, managers);
    if (Object* page = PageOf(shop, kBoostTab)) FillBoostPage(ctx, page, managers);
}

}  // namespace

// Builds nothing by itself. Each call queues another filler, so calling it twice would fill the
// pages twice.
void AddShopTabObjects(RoomContext& ctx) {
    ctx.shopPageFillers.push_back(FillShopPages);
}
