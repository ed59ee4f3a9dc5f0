/*
 * Builds the decor of a district in two steps. AddDecorObjects makes the room's sprites and a
 * manager component at once, then queues FillRoomTab, which builds the buy buttons when the shop
 * window's page exists. The second step finds out which district it serves from the manager
 * component it finds on the object. Both steps fill the manager's fields and parallel arrays, and
 * the buttons call its handlers by name, so item names, array order and handler names have to
 * agree with the manager classes.
 */
#include "extras/DecorObjects.h"

#include <string>
#include <vector>

#include "extras/MusicObjects.h"
#include "extras/PropsObjects.h"
#include "extras/RecordDeckMenuCtrl.h"
#include "extras/RecordManager.h"
#include "extras/RoomPanelManagerDistr1.h"
#include "extras/RoomPanelManagerDistr2.h"
#include "extras/RoomPanelManagerDistr3.h"
#include "extras/RoomPanelManagerDistr4.h"
#include "extras/RoomPanelManagerDistr5.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/ChoosePanel.h"
#include "shell/RoomContext.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/ShellStyle.h"

using engine::Object;
using engine::World;

namespace extras {

namespace {

// The shop window's index of the room tab, in every district.
constexpr std::size_t kRoomTab = 3;
constexpr const char* kManagerName = "roomPanelManagerGO";

// One item of a grow district's tab: its scene name (the key), what the player reads, its
// picture, its price and the handler its button calls.
struct ItemDef {
    std::string name;
    std::string display;
    std::string picture;
    int price;
    // Written with the class in front, as in "RoomPanelManagerDistr1.BuySofaBtn".
    std::string method;
};

// Makes a run of numbered items. The name, picture and handler carry k itself, while the shown
// number starts at 1 and the price at firstPrice. For the bongs (from 1, 600, step 200), k = 3
// gives "Bong3", shown as "Bong 3", at 600 + 200 x 2 = 1000. For the doormats (from 0), k = 0
// gives "DoorMat0", shown as "Doormat 1", at 150.
std::vector<ItemDef> Numbered(const std::string& base, const std::string& display, const std::string& picture,
                              int count, int from, int firstPrice, int step, const std::string& cls,
                              const std::string& buyBase) {
    std::vector<ItemDef> items;
    for (int k = from; k < from + count; ++k) {
        const std::string n = std::to_string(k);
        items.push_back({base + n, display + " " + std::to_string(k - from + 1), picture + n,
                         firstPrice + step * (k - from), cls + "." + buyBase + n + "Btn"});
    }
    return items;
}

// The parts of a finished cell that the manager's arrays refer to later.
struct Cell {
    engine::UIButton* button = nullptr;
    engine::UILabel* label = nullptr;
};

// Cells stand in six columns from the top left, in the order given.
constexpr int kColumns = 6;
// Index 7 is column 1 of row 1: x = -600 + 240 = -360, y = 150 - 122 = 28. The 232 x 116
// background leaves gaps of 8 and 6 between neighbours, so a larger cell needs wider steps here.
Cell MakeCell(Object* content, int index, const ItemDef& item, engine::Behaviour* target) {
    Object* cell = World::CreateObject(item.name, content);
    const int col = index % kColumns;
    const int row = index / kColumns;
    cell->localPosition = {-600.0f + 240.0f * static_cast<float>(col),
                           150.0f - 122.0f * static_cast<float>(row), 0};
    engine::MakeImage(cell, "RowBg", "", {0, 0}, {232, 116}, 3)->color = {0.93f, 0.88f, 0.72f, 1};
    engine::MakeSprite(cell, "Picture", item.picture, {-84, 28}, {48, 48}, 4);
    auto* name = engine::MakeLabel(cell, "Name", item.display, {26, 28}, {168, 40}, 22, 4);
    name->color = shell::kInk;
    Cell c;
    c.button =
        engine::MakeButton(cell, "BuyBtn", "ButtonYellow", {0, -24}, {216, 58}, target, item.method, {}, 4);
    // The price label is a child of the button, so it moves and hides together with it.
    c.label = engine::MakeLabel(c.button->gameObject(), "Label", "$" + std::to_string(item.price), {0, 0},
                                {206, 50}, 20, 5);
    c.label->color = shell::kInk;
    return c;
}

// The scroll view the rows stand in; everything fits, so it only moves when it must.
Object* RowsView(Object* page) {
    Object* view = World::CreateObject("RoomScroll", page);
    auto* scroll = view->AddComponent<engine::UIScrollView>();
    scroll->viewSize = {1440, 500};
    scroll->disableDragIfFits = true;
    return view;
}

// Null when there is no shop window or it has too few panels; FillRoomTab then builds nothing.
Object* RoomPage(RoomContext& ctx) {
    ChoosePanel* shop = ctx.shopWindow;
    return shop && kRoomTab < shop->shopPanelsArr.size() ? shop->shopPanelsArr[kRoomTab].Get() : nullptr;
}

// Fills a group's parallel arrays from its cells.
template <class Names, class Btns, class Lbls, class Prices>
void FillGroup(Object* view, int& index, const std::vector<ItemDef>& items, engine::Behaviour* target,
               Names& names, Btns& btns, Lbls& lbls, Prices& prices) {
    // Clearing first matters for the names: the district builders have already put the one-time
    // items' names there, and without this they would be listed twice.
    names.clear(), btns.clear(), lbls.clear(), prices.clear();
    for (const ItemDef& item : items) {
        // The index is the caller's, so the next group goes on in the cell after this one.
        Cell c = MakeCell(view, index++, item, target);
        // One push to each array per item keeps position n in all four about the same item.
        names.push_back(item.name);
        btns.emplace_back(c.button);
        lbls.emplace_back(c.label);
        prices.push_back(item.price);
    }
}

// Makes a decor sprite that starts hidden, so it has to be activated before it shows. The room
// must exist, which AddDecorObjects checks before any builder runs.
Object* RoomSprite(RoomContext& ctx, const std::string& name, const std::string& sprite, engine::Vec3 at,
                   engine::Vec2 size, bool collider = false) {
    auto* s = engine::MakeWorldSprite(ctx.room, name, sprite, at, size, 3, collider);
    s->gameObject()->SetActive(false);
    return s->gameObject();
}

// ---- districts 1 and 2 -------------------------------------------------------------------

std::vector<ItemDef> Doormats(const std::string& cls) {
    // Shared by districts 1 and 2, with only the handlers' class differing. The count is district
    // 1's constant even for district 2, whose picture list is sized by its own constant, so the
    // two have to stay equal.
    return Numbered("DoorMat", "Doormat", "Doormat", RoomPanelManagerDistr1::kDoormats, 0, 150, 50, cls,
                    "BuyDoorMat");
}

void BuildDistrict1(RoomContext& ctx, Object* managerObj) {
    auto* d = managerObj->AddComponent<RoomPanelManagerDistr1>();
    d->sofaGO = RoomSprite(ctx, "sofaGO", "Sofa", {-21, -2.3f, 1}, {4.2f, 2.2f});
    d->weedBikeGO = RoomSprite(ctx, "weedBikeGO", "WeedBike", {-15.3f, -2.5f, 1}, {3.0f, 2.0f});
    d->greenChairGO = RoomSprite(ctx, "greenChairGO", "GreenChair", {-25.6f, -2.4f, 1}, {1.8f, 2.2f});
    d->bongGO = RoomSprite(ctx, "bongGO", "Bong", {-18.2f, -3.0f, 1}, {0.8f, 1.4f});
    d->flagGO = RoomSprite(ctx, "flagGO", "DecorFlag", {-11.8f, 1.0f, 1}, {2.4f, 1.5f});
    // The only sprite of this district with a collider, as it is also handed to the music player
    // as its object in the room.
    Object* boomBox = RoomSprite(ctx, "boomBoxGO", "BoomBox", {-12, -3.0f, 1}, {1.8f, 1.3f}, true);
    d->boomBoxGO = boomBox;
    d->recordDeckMenuCtrl = AddMusicPlayer(ctx, boomBox, "boomBoxMenu");
    // The surfboard and the doormat are one object each, whatever variant is chosen; the lists
    // filled below hold the picture of variant i at index i.
    d->surfboardGO = RoomSprite(ctx, "surfboardGO", "Surfboard0", {-28.6f, -1.4f, 1}, {1.1f, 3.6f});
    d->doormatGO = RoomSprite(ctx, "doormatGO", "Doormat0", {-34, -3.4f, 1}, {2.6f, 0.6f});
    for (int i = 0; i < RoomPanelManagerDistr1::kSurfboards; ++i)
        d->surfboardSpriteArr.push_back("Surfboard" + std::to_string(i));
    for (int i = 0; i < RoomPanelManagerDistr1::kDoormats; ++i)
        d->doormatSpriteArr.push_back("Doormat" + std::to_string(i));
    // The reset reaches the one-time items by name before the tab is ever filled.
    d->unselectItemNamesArr = {"Sofa", "WeedBike", "GreenChair", "BoomBox", "Bong", "Flag"};
}

void FillDistrict1(RoomContext&, RoomPanelManagerDistr1* d, Object* page) {
    const std::string cls = "RoomPanelManagerDistr1";
    // These names and their order repeat the list set in BuildDistrict1; an item added to one
    // belongs in the other too.
    const std::vector<ItemDef> items = {
        {"Sofa", "Sofa", "Sofa", 1500, cls + ".BuySofaBtn"},
        {"WeedBike", "Weed Bike", "WeedBike", 3000, cls + ".BuyWeedBikeBtn"},
        {"GreenChair", "Green Chair", "GreenChair", 800, cls + ".BuyGreenChairBtn"},
        {"BoomBox", "Boom Box", "BoomBox", 1000, cls + ".BuyBoomBoxBtn"},
        {"Bong", "Bong", "Bong", 500, cls + ".BuyBongBtn"},
        {"Flag", "Flag", "DecorFlag", 300, cls + ".BuyFlagBtn"}};
    Object* view = RowsView(page);
    // The six one-time items take indices 0 to 5, which is the whole first row, so the surfboards
    // start at the left of the second.
    int index = 0;
    FillGroup(view, index, items, d, d->unselectItemNamesArr, d->unselectBtnsArr, d->unselectBtnLblsArr,
              d->unselectBtnPricesArr);
    FillGroup(view, index,
              Numbered("SurfBoard", "Surfboard", "Surfboard", RoomPanelManagerDistr1::kSurfboards, 0, 400,
                       100, cls, "BuySurfBoard"),
              d, d->surfboardNamesArr, d->surfboardSelectBtnsArr, d->surfboardSelectBtnLblsArr,
              d->surfboardSelectBtnPricesArr);
    FillGroup(view, index, Doormats(cls), d, d->doormatNamesArr, d->doormatSelectBtnsArr,
              d->doormatSelectBtnLblsArr, d->doormatSelectBtnPricesArr);
}

// Follows the pattern of district 1, with a music centre and six separate bongs in place of the
// furniture.
void BuildDistrict2(RoomContext& ctx, Object* managerObj) {
    auto* d = managerObj->AddComponent<RoomPanelManagerDistr2>();
    Object* centre = RoomSprite(ctx, "musicCenterGO", "MusicCenter", {-13, -2.6f, 1}, {2.6f, 1.8f}, true);
    d->musicCenterGO = centre;
    d->recordDeckMenuCtrl = AddMusicPlayer(ctx, centre, "boomBoxMenu");
    // The bongs are separate fields of the manager, so this table of pointers lets the loop assign
    // them by number. It has six entries, so kBongs must not exceed 6.
    engine::Ref<engine::Object>* bongs[] = {&d->bong1GO, &d->bong2GO, &d->bong3GO,
                                            &d->bong4GO, &d->bong5GO, &d->bong6GO};
    // Bongs count from 1 and the table from 0. Bong 3 goes into bongs[2] and stands at x = -27 +
    // 1.4 x 2 = -24.2.
    for (int k = 1; k <= RoomPanelManagerDistr2::kBongs; ++k)
        *bongs[k - 1] = RoomSprite(ctx, "bong" + std::to_string(k) + "GO", "Bong" + std::to_string(k),
                                   {-27.0f + 1.4f * static_cast<float>(k - 1), -3.0f, 1}, {0.8f, 1.4f});
    d->doormatGO = RoomSprite(ctx, "doormatGO", "Doormat0", {-34, -3.4f, 1}, {2.6f, 0.6f});
    for (int i = 0; i < RoomPanelManagerDistr2::kDoormats; ++i)
        d->doormatSpriteArr.push_back("Doormat" + std::to_string(i));
    // Set early for the same reason as in district 1, and in the order FillDistrict2 uses: the
    // music centre, then the bongs by number.
    d->unselectItemNamesArr = {"MusicCenter", "Bong1", "Bong2", "Bong3", "Bong4", "Bong5", "Bong6"};
}

void FillDistrict2(RoomContext&, RoomPanelManagerDistr2* d, Object* page) {
    const std::string cls = "RoomPanelManagerDistr2";
    std::vector<ItemDef> items = {
        {"MusicCenter", "Music Centre", "MusicCenter", 2000, cls + ".BuyMusicCenterBtn"}};
    // Prices run from 600 for the first bong to 600 + 200 x (kBongs - 1) for the last.
    for (const ItemDef& bong :
         Numbered("Bong", "Bong", "Bong", RoomPanelManagerDistr2::kBongs, 1, 600, 200, cls, "BuyBong"))
        items.push_back(bong);
    Object* view = RowsView(page);
    int index = 0;
    // These items come to 1 + kBongs, and the doormats follow directly in the next free cell,
    // without starting a new row.
    FillGroup(view, index, items, d, d->unselectItemNamesArr, d->unselectBtnsArr, d->unselectBtnLblsArr,
              d->unselectBtnPricesArr);
    FillGroup(view, index, Doormats(cls), d, d->doormatNamesArr, d->doormatSelectBtnsArr,
              d->doormatSelectBtnLblsArr, d->doormatSelectBtnPricesArr);
}

// ---- district 3 ----------------------------------------------------------------------------

void BuildDistrict3(RoomContext& ctx, Object* managerObj) {
    auto* d = managerObj->AddComponent<RoomPanelManagerDistr3>();
    Object* centre = RoomSprite(ctx, "musicCenterGO", "MusicCenter", {-11, -2.8f, 1}, {2.6f, 1.8f}, true);
    d->musicCenterGO = centre;
    // The menu controller that districts 1 and 2 store in their manager is not kept here.
    AddMusicPlayer(ctx, centre, "boomBoxMenu");
}

// A row of a list tab: picture, the name or caption on the buy button, a price beside it.
struct ListRow {
    engine::UIButton* button = nullptr;
    engine::UILabel* caption = nullptr;
    engine::UILabel* price = nullptr;
};

// Builds one full-width row. Rows are 95 high at steps of 105, which leaves 10 between them; index
// 2 stands at y = 165 - 210 = -45.
ListRow MakeListRow(Object* view, const std::string& name, int index, const std::string& picture,
                    const std::string& caption, engine::Behaviour* target, const std::string& method,
                    bool captionUnderBackground) {
    Object* row = World::CreateObject(name, view);
    row->localPosition = {0, 165.0f - 105.0f * static_cast<float>(index), 0};
    engine::MakeImage(row, "RowBg", "", {0, 0}, {1200, 95}, 3)->color = {0.93f, 0.88f, 0.72f, 1};
    engine::MakeSprite(row, "Picture", picture, {-520, 0}, {80, 80}, 4);
    ListRow r;
    r.button = engine::MakeButton(row, "BuyBtn", "ButtonYellow", {-100, 0}, {460, 80}, target, method, {}, 4);
    // The flag puts an extra "Background" object between the button and its caption. District 3's
    // row has it and the other districts' rows don't, so a lookup of the label by its path depends
    // on the district.
    Object* holder = captionUnderBackground ? engine::UITools::AddChild(r.button->gameObject(), "Background")
                                            : r.button->gameObject();
    r.caption = engine::MakeLabel(holder, "Label", caption, {0, 0}, {440, 70}, 30, 5);
    r.caption->color = shell::kInk;
    // The price stands under a holder of its own beside the button, so it is not part of the
    // button's children.
    Object* priceHolder = engine::UITools::AddChild(row, "PriceHolder");
    priceHolder->localPosition = {330, 0, 0};
    r.price = engine::MakeLabel(priceHolder, "Price", "", {0, 0}, {240, 70}, 34, 5);
    r.price->color = shell::kInk;
    return r;
}

void FillDistrict3(RoomContext& ctx, RoomPanelManagerDistr3* d, Object* page) {
    Object* view = RowsView(page);
    // Its handler is added to the button's click list at scene start.
    ListRow r = MakeListRow(view, "MusicCenter", 0, "MusicCenter", "", nullptr, "", true);
    // This row uses its price label for the item's name, in a smaller size than the 34 the row
    // gives it.
    r.price->text = "Music Centre";
    r.price->fontSize = 28;
    d->shopRoomBtnArr = {r.button};
    d->scrMsgCtrl = ctx.screenMessageCtrl;
}

// ---- districts 4 and 5 -----------------------------------------------------------------------

void BuildDistrict45(RoomContext& ctx, Object* managerObj) {
    // The pointer is of district 4's type for both districts, so district 5's manager has to stay
    // derived from it.
    RoomPanelManagerDistr4* d = ctx.district == 5 ? managerObj->AddComponent<RoomPanelManagerDistr5>()
                                                  : managerObj->AddComponent<RoomPanelManagerDistr4>();
    // The record deck and the TV are made elsewhere; only their objects are stored here, for the
    // manager to use.
    const RecordRoom room = AddRecordRoom(ctx);
    d->recordDeck_GO = room.recordDeck;
    d->tvSet_GO = room.tvSet;
}

void FillDistrict45(RoomContext& ctx, RoomPanelManagerDistr4* d, Object* page) {
    // The handlers are named by district 4's class in district 5 as well, matching the type of the
    // target passed with them.
    const std::string cls = "RoomPanelManagerDistr4.";
    Object* view = RowsView(page);
    ListRow player = MakeListRow(view, "RecordPlayer", 0, "RecordPlayer", "Record Player", d,
                                 cls + "BuyRecordDecks", false);
    ListRow r1 = MakeListRow(view, "Record1", 1, "VinylRecord1", "Record 1", d, cls + "BuyRecord1", false);
    ListRow r2 = MakeListRow(view, "Record2", 2, "VinylRecord2", "Record 2", d, cls + "BuyRecord2", false);
    ListRow r3 = MakeListRow(view, "Record3", 3, "VinylRecord3", "Record 3", d, cls + "BuyRecord3", false);
    ListRow tv = MakeListRow(view, "TVSet", 4, "TvSet", "TV Set", d, cls + "BuyTV", false);
    // Each row's button, caption and price go to separate fields of the manager. A new row needs
    // all three set, or its fields stay unset.
    d->RecordPlayerBuyButton = player.button;
    d->Record1BuyButton = r1.button;
    d->Record2BuyButton = r2.button;
    d->Record3BuyButton = r3.button;
    d->TVBtn = tv.button;
    d->RecordPlayerText = player.caption;
    d->Record1Text = r1.caption;
    d->Record2Text = r2.caption;
    d->Record3Text = r3.caption;
    d->RecordDecksPriceText = player.price;
    d->Record1PriceText = r1.price;
    d->Record2PriceText = r2.price;
    d->Record3PriceText = r3.price;
    d->TVPriceText = tv.price;
    // The records are for sale once the record player is owned.
    for (ListRow* row : {&r1, &r2, &r3}) row->button->isEnabled = false;
    d->shopScrollPanel = page;
    // The shop window can't be null here: the page passed in was taken from it by RoomPage.
    d->Shop = ctx.shopWindow->newShopSceneGO;
    d->screenMessageCtrl = ctx.screenMessageCtrl;
    // The record player ignores taps while the shop window is shown.
    if (Object* deck = d->recordDeck_GO.Get())
        if (auto* rm = deck->GetComponent<RecordManager>()) rm->newShopScene = ctx.shopWindow->newShopSceneGO;
}

// Runs once the shell has built the shop window.
void FillRoomTab(RoomContext& ctx) {
    Object* page = RoomPage(ctx);
    Object* managerObj = ctx.roomPanelManager;
    // Without a page or a manager there is nothing to fill, and the manager's shop fields stay as
    // they were.
    if (!page || !managerObj) return;
    if (auto* d1 = managerObj->GetComponent<RoomPanelManagerDistr1>()) {
        FillDistrict1(ctx, d1, page);
    } else if (auto* d2 = managerObj->GetComponent<RoomPanelManagerDistr2>()) {
        FillDistrict2(ctx, d2, page);
    } else if (auto* d3 = managerObj->GetComponent<RoomPanelManagerDistr3>()) {
        FillDistrict3(ctx, d3, page);
    } else if (auto* d45 = managerObj->GetComponent<RoomPanelManagerDistr4>()) {
        // District 5 comes through here too, so this lookup by the base class has to find the
        // derived manager.
        FillDistrict45(ctx, d45, page);
    }
    // Separate from the chain above, because it sets what the fillers of districts 1 and 2 leave
    // out: the page and the message controller.
    if (auto* grow = managerObj->GetComponent<RoomPanelManager>()) {
        grow->roomShopPanel = page;
        grow->screenMessageCtrl = ctx.screenMessageCtrl;
    }
}

}  // namespace

// Needs a district scene with a room; otherwise no manager is made and no filler is queued.
void AddDecorObjects(RoomContext& ctx) {
    if (ctx.scene != RoomContext::Scene::District || !ctx.room) return;
    Object* managerObj = World::CreateObject(kManagerName);
    switch (ctx.district) {
        case 1:
            BuildDistrict1(ctx, managerObj);
            break;
        case 2:
            BuildDistrict2(ctx, managerObj);
            break;
        case 3:
            BuildDistrict3(ctx, managerObj);
            break;
        // Districts 4 and 5 share a builder, which tells them apart by the district number; any
        // number other than 1 to 3 ends up here.
        default:
            BuildDistrict45(ctx, managerObj);
            break;
    }
    if (ctx.district == 1 || ctx.district == 2) AddWallProps(ctx);
    // FillRoomTab reads the manager from the context, so this has to be set before the queued
    // filler runs.
    ctx.roomPanelManager = managerObj;
    ctx.shopPageFillers.push_back(FillRoomTab);
}

}  // namespace extras
