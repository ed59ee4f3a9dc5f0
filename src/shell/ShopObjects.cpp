// The shop window with its tabs, the room camera's navigation and small UI behaviours.
#include <array>
#include <string>
#include <vector>

#include "bakery/ShopGasPanelCtrl.h"
#include "bakery/ShopIngrPanelCtrl.h"
#include "growroom/InGameButtons.h"
#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/script/event_registry.h"
#include "platform/ui/ui.h"
#include "shell/ChoosePanel.h"
#include "shell/MoveCamToTarget.h"
#include "shell/Pan.h"
#include "shell/ShellObjects.h"
#include "shell/ShellStyle.h"
#include "shell/SmoothFollow2D.h"
#include "shell/UIBehaviours.h"
#include "shell/UIHelpers.h"
#include "trade/SecurityPanelManager.h"

using engine::Object;
using engine::Vec2;
using engine::World;

namespace shell {

namespace {

constexpr engine::Color kLightText{1, 1, 1, 1};
constexpr engine::Color kDarkText{0.1f, 0.1f, 0.1f, 1};
constexpr int kWindowPanelDepth = 20;
constexpr int kHudPanelDepth = 5;

// One tab of the window: its index, the object names and the caption, and the selector
// its icons call.
struct TabDef {
    int index;
    const char* name;     // "Water" -> "WaterTab", "WaterPanel"
    const char* caption;  // what the player reads on the icon and the page
    const char* selector;
};

std::vector<TabDef> TabsOf(int district) {
    if (district == 1 || district == 2)
        return {{0, "Water", "Water", "SelectWaterPanel"},
                {1, "Seeds", "Seeds", "SelectSeedPanel"},
                {2, "Boost", "Boosts", "SelectBoostPanel"},
                {3, "Room", "Decor", "SelectRoomPanel"},
                {4, "Security", "Security", "SelectSecurityPanel"}};
    if (district == 3)
        return {{0, "Gas", "Gas", "SelectGasPanel"},
                {1, "Recipes", "Recipes", "SelectRecipesPanel"},
                {2, "Ingr", "Ingredients", "SelectIngrPanel"},
                {3, "Room", "Decor", "SelectRoomPanel"}};
    // Districts 4 and 5 have their decor tab alone, at its usual index.
    return {{3, "Room", "Decor", "SelectRoomPanel"}};
}

// A caption over a button; the yellow buttons take dark text.
engine::UILabel* Caption(Object* parent, const std::string& text, int fontSize, int depth,
                         engine::Color color = kDarkText) {
    auto* l = engine::MakeLabel(parent, "Label", text, {0, 0}, {260, 70}, fontSize, depth);
    l->color = color;
    return l;
}

// A tab's icon: yellow while its tab is chosen, grey otherwise.
engine::UIButton* TabIcon(Object* parent, bool chosen, const TabDef& tab, ChoosePanel* cp, int depth) {
    auto* b =
        engine::MakeButton(parent, chosen ? "Active" : "Inactive", chosen ? "ButtonYellow" : "ButtonGrey",
                           {0, 0}, {250, 110}, cp, tab.selector, {}, depth);
    Caption(b->gameObject(), tab.caption, 34, depth + 1, chosen ? kDarkText : kLightText);
    return b;
}

// The window: dark background, frame, header with the cash and the close button, the
// row of tab icons and the container of the tab pages.
Object* BuildWindow(RoomContext& ctx, ChoosePanel* cp) {
    Object* window = World::CreateObject("newShopSceneGO", ctx.uiRoot);
    window->AddComponent<engine::UIPanel>()->depth = kWindowPanelDepth;

    // The dark background covers the room, so taps don't reach it while shopping.
    auto* dark = engine::MakeSprite(window, "shopDarkPanel", "ShopDarkBg", {0, 0}, {1920, 1080}, 0);
    engine::AddCollider(dark->gameObject());
    auto* fade = dark->gameObject()->AddComponent<engine::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = 0.25f;
    fade->enabled = false;
    cp->shopDarkPanel_PT = fade;

    auto* frame = engine::MakeSprite(window, "ShopFrame", "ShopPanelBg", {0, -30}, {1580, 920}, 1);
    frame->color = DistrictTint(ctx.district);
    engine::AddCollider(frame->gameObject());

    auto* title = engine::MakeLabel(window, "ShopTitle", "Shop", {-600, 370}, {360, 80}, 48, 3);
    title->gameObject()->AddComponent<PanelNameText>();
    auto* cash = engine::MakeLabel(window, "CashMoney", " $0", {430, 370}, {360, 80}, 40, 3);
    cash->color = {0.4f, 1, 0.4f, 1};
    cp->CashMoney = cash;

    // The close control hides the tab container (and frees the room) and then the window.
    auto* close = engine::MakeButton(window, "closeShopPanelBtn", "ButtonYellow", {700, 370}, {120, 100}, cp,
                                     "HideShopPanel", {}, 3);
    Caption(close->gameObject(), "X", 48, 4);
    auto* closeOff = close->gameObject()->AddComponent<SetOnOffObject>();
    closeOff->target = window;
    close->onClick.Bind(closeOff, "SetOffTarget");

    const std::vector<TabDef> tabs = TabsOf(ctx.district);
    const std::size_t count = static_cast<std::size_t>(tabs.back().index) + 1;
    cp->shopPanelsArr.assign(count, {});
    cp->activeShopPanelsSpritesArr.assign(count, {});
    cp->inactiveShopPanelsSpritesArr.assign(count, {});

    Object* row = World::CreateObject("ShopTabs", window);
    row->localPosition = {0, 245, 0};
    Object* pages = World::CreateObject("shopScrollPanelsPanelGO", window);
    pages->localPosition = {0, -110, 0};
    cp->shopScrollPanelsPanelGO = pages;

    const float spacing = 280;
    const float left = -spacing * static_cast<float>(tabs.size() - 1) / 2;
    for (std::size_t k = 0; k < tabs.size(); ++k) {
        const TabDef& tab = tabs[k];
        const auto i = static_cast<std::size_t>(tab.index);
        const bool first = k == 0;  // the scene's initial choice

        Object* icon = World::CreateObject(std::string(tab.name) + "Tab", row);
        icon->localPosition = {left + spacing * static_cast<float>(k), 0, 0};
        auto* inactive = TabIcon(icon, false, tab, cp, 2);
        auto* active = TabIcon(icon, true, tab, cp, 2);
        inactive->gameObject()->SetActive(!first);
        active->gameObject()->SetActive(first);
        cp->inactiveShopPanelsSpritesArr[i] = inactive->gameObject();
        cp->activeShopPanelsSpritesArr[i] = active->gameObject();

        Object* page = World::CreateObject(std::string(tab.name) + "Panel", pages);
        engine::MakeSprite(page, "PageBg", "ShopPageBg", {0, 0}, {1460, 620}, 1)->color =
            DistrictTint(ctx.district);
        engine::MakeLabel(page, "Caption", tab.caption, {-560, 255}, {320, 70}, 40, 2);
        page->SetActive(first);
        cp->shopPanelsArr[i] = page;
    }

    window->SetActive(false);
    return window;
}

// The room's tab components that must hear the window's events even before its first
// opening live outside the window, under the manager (the recipe tab is built with its
// page by the bakery).
void AddTabControllers(RoomContext& ctx, Object* manager) {
    if (ctx.district == 1 || ctx.district == 2) {
        World::CreateObject("SecurityPanelManager", manager)->AddComponent<SecurityPanelManager>();
    } else if (ctx.district == 3) {
        World::CreateObject("ShopGasPanelCtrl", manager)->AddComponent<ShopGasPanelCtrl>();
        World::CreateObject("ShopIngrPanelCtrl", manager)->AddComponent<ShopIngrPanelCtrl>();
    }
}

engine::UIButton* HudButton(Object* hud, const std::string& name, const std::string& sprite, Vec2 pos,
                            Vec2 size, const std::string& caption, int fontSize) {
    auto* b = engine::MakeButton(hud, name, sprite, pos, size, nullptr, "", {}, 1);
    Caption(b->gameObject(), caption, fontSize, 2);
    return b;
}

}  // namespace

void AddShopAndCamera(RoomContext& ctx) {
    if (!ctx.uiRoot || !ctx.camera) return;
    const bool growRoom = ctx.district == 1 || ctx.district == 2;

    Object* managerObj = World::CreateObject(std::string(ChoosePanel::kObjectName), ctx.uiRoot);
    auto* cp = managerObj->AddComponent<ChoosePanel>();
    ctx.shopWindow = cp;
    Object* window = BuildWindow(ctx, cp);
    cp->newShopSceneGO = window;
    AddTabControllers(ctx, managerObj);
    for (auto& fill : ctx.shopPageFillers)
        if (fill) fill(ctx);
    managerObj->AddComponent<ResizeMenusDependToAspectRatio>()->newShopSceneGO = window;

    // The camera's components.
    Object* cam = ctx.camera;
    auto* follow = cam->AddComponent<SmoothFollow2D>();
    auto* pan = cam->AddComponent<Pan>();
    pan->MainCamera = cam->GetComponent<engine::Camera>();
    pan->newShopSceneGO = window;
    pan->smoothFollow2D = follow;
    cam->AddComponent<MoveCamToTarget>();
    cam->AddComponent<CameraMovingManager>();

    // The room's buttons: the shop (and in the grow rooms the security tab) and the two
    // arrows that glide the camera to the door and to the table.
    Object* hud = World::CreateObject("ShopAndCameraHud", ctx.uiRoot);
    hud->AddComponent<engine::UIPanel>()->depth = kHudPanelDepth;
    auto* shopBtn = HudButton(hud, "ShopBtn", "ButtonYellow", {820, -450}, {220, 120}, "Shop", 40);
    // Only a room with a door (the grow rooms and the bakery) has the to-door arrow:
    // elsewhere its glide would show nothing.
    engine::UIButton* toDoor = nullptr;
    if (growRoom || ctx.district == 3)
        toDoor = HudButton(hud, "moveToDoorBtn", "GoToDoorBtn", {-880, -60}, {120, 180}, "", 64);
    auto* toTable = HudButton(hud, "moveToTableBtn", "ButtonYellow", {880, -60}, {120, 180}, ">", 64);
    if (toDoor) {
        toDoor->gameObject()->AddComponent<IPhoneXLeftMoveBtnRepos>();
        pan->moveToDoorBtn = toDoor->gameObject();
    }
    pan->moveToTableBtn = toTable->gameObject();

    auto* diag = engine::MakeLabel(hud, "testUILbl2", "", {-560, -515}, {760, 40}, 28, 1);
    diag->gameObject()->SetActive(false);
    pan->testUILbl2 = diag;

    if (growRoom) {
        Object* marks = ctx.room ? ctx.room : cam;
        Object* door = World::CreateObject("doorGO", marks);
        door->localPosition = {Pan::kDoorX, 0, 0};
        Object* table = World::CreateObject("tableGO", marks);
        table->localPosition = {Pan::kTableX, 0, 0};

        // The room's button handlers may already stand (built by the grow room's builder).
        InGameButtons* buttons = ctx.inGameButtons;
        if (!buttons) {
            buttons = World::CreateObject("ButtonsManager")->AddComponent<InGameButtons>();
            ctx.inGameButtons = buttons;
        }
        buttons->choosePanel = cp;
        buttons->doorGO = door;
        buttons->tableGO = table;

        shopBtn->onClick.Bind(buttons, "GoToShop");
        auto* security =
            HudButton(hud, "SecurityBtn", "ButtonYellow", {570, -450}, {240, 120}, "Security", 36);
        security->onClick.Bind(buttons, "GoToSecurity");
        if (toDoor) toDoor->onClick.Bind(buttons, "MoveToDoorBtn");
        toTable->onClick.Bind(buttons, "MoveToTableBtn");
    } else {
        if (ctx.district == 3) {
            shopBtn->onClick.Bind(cp, "SelectGasPanel");
        } else {
            shopBtn->onClick.Bind(cp, "ShowShopPanel");
            shopBtn->onClick.Bind(cp, "SelectRoomPanel");
        }
        // The to-table arrow glides at constant speed to the table end of the room.
        auto* tableNav = toTable->gameObject()->AddComponent<ScreenNavBtn>();
        tableNav->targPos = {Pan::kTableX, 0, -10};
        toTable->onClick.Bind(tableNav, "MoveToTarget");
        // The bakery's to-door arrow glides the same way to its door, where walk-ins knock.
        if (toDoor) {
            auto* doorNav = toDoor->gameObject()->AddComponent<ScreenNavBtn>();
            doorNav->targPos = {Pan::kDoorX, 0, -10};
            toDoor->onClick.Bind(doorNav, "MoveToTarget");
        }
    }
}

}  // namespace shell
