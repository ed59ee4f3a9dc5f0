/*
 * Binds the taps of the three station bags and builds the menu they open. The taps are bound first
 * and need no UI; the menu is then built under the UI root and left hidden. Its parts are stored
 * in two places: the controller gets the root, grid and scroll view, while the view component gets
 * the row objects and the two play-tweens. The controller and the view also point at each other,
 * so a tap can go from bag to controller to menu.
 */
#include "bakery/GasbagObjects.h"

#include <string>

#include "bakery/GasbagController.h"
#include "bakery/GasbagMenuItemsElmnts.h"
#include "bakery/RoomItemsClicksDistr3.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/ShellStyle.h"

using engine::Object;
using engine::World;

namespace {
constexpr float kRowHeight = 150;
constexpr engine::Vec2 kPanelSize{1400, 940};

// A button whose caption is the first child of its first child (the price label).
Object* CaptionButton(Object* parent, const std::string& name, const std::string& sprite, engine::Vec2 pos,
                      engine::Vec2 size, const std::string& caption, int depth) {
    auto* button = engine::MakeButton(parent, name, sprite, pos, size, nullptr, "", {}, depth);
    // Starts with an empty click list, so the button runs just what the caller binds to it.
    button->onClick.Clear();
    Object* content = engine::UITools::AddChild(button->gameObject(), "Content");
    engine::MakeLabel(content, "Label", caption, {0, 0}, size, 30, depth + 1)->color = shell::kInk;
    return button->gameObject();
}

engine::UIPlayTween* PlayTweenOn(Object* o) {
    auto* pt = o->AddComponent<engine::UIPlayTween>();
    pt->tweenTarget = o;
    return pt;
}
}  // namespace

// The controller's bag objects must be set before this call, because the taps are bound to what
// GetCurGasbagGO returns at this moment. A station with no bag, or whose bag has no
// RoomItemsClicksDistr3, is skipped.
void AddGasbagObjects(Object* ui, GasbagController* bags, ItemsSoundsCtrl* sounds) {
    if (!bags) return;
    bags->itemsSoundsCtrl = sounds;
    // A tap on a station's bag opens the menu for that station.
    for (int i = 0; i < 3; ++i)
        if (Object* bag = bags->GetCurGasbagGO(i))
            if (auto* tap = bag->GetComponent<RoomItemsClicksDistr3>())
                tap->OnClick.Bind(bags, "OnGasbagBtn", {i});
    // Without a UI root the bags keep their taps, but no menu is built and the controller's menu
    // references are left as they were.
    if (!ui) return;

    Object* root = World::CreateObject("menuGasbagPlax_GO", ui);
    root->AddComponent<engine::UIPanel>()->depth = 48;
    auto* view = root->AddComponent<GasbagMenuItemsElmnts>();
    view->gasbagCtrl = bags;
    bags->gasbagsMenuItemsElmnts = view;
    bags->menuGasbagPlax_GO = root;

    auto* dark = engine::MakeBackdrop(root, shell::kDark, true);
    view->bgBlackSprite_PT = PlayTweenOn(dark->gameObject());

    auto* panel = engine::MakeSprite(root, "Panel", "MenuPanel", {0, -20}, kPanelSize, 1);
    engine::AddCollider(panel->gameObject());
    auto* grow = panel->gameObject()->AddComponent<engine::TweenScale>();
    grow->from = {0.8f, 0.8f, 1};
    grow->to = {1, 1, 1};
    grow->duration = 0.25f;
    // Disabled so that the panel does not grow by itself; the play-tween added to the same object
    // next is what runs it. The 0.25 equals the view's default tweenScaleDuration.
    grow->enabled = false;
    view->curMenu_PT = PlayTweenOn(panel->gameObject());
    Object* p = panel->gameObject();
    engine::MakeLabel(p, "Title", "Gas bags", {0, 410}, {900, 80}, 50, 2);
    // With a panel 1400 wide the button's centre is at 700 - 90 = 610, so its right edge at 660
    // stays 40 inside the panel.
    auto* close = engine::MakeButton(p, "CloseButton", "ButtonGrey", {kPanelSize.x / 2 - 90, 410}, {100, 100},
                                     nullptr, "", {}, 3);
    close->onClick.Clear();
    close->onClick.Bind(bags, "CloseGBMenu");
    engine::MakeLabel(close->gameObject(), "Label", "X", {0, 0}, {100, 100}, 44, 4)->color = shell::kInk;

    engine::UIScrollView* scrollView = nullptr;
    auto* grid = engine::MakeScrollGrid(p, {0, 290}, 1300, kRowHeight, 5, &scrollView);
    Object* gridObj = grid->gameObject();
    bags->gasbagMenuScrView = scrollView;
    bags->gasbagMenuUIGrid = grid;

    for (int r = 0; r < 5; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // The row holds the buy button: its name ends in the row's model digit.
        Object* row = World::CreateObject("GasbagRow" + std::to_string(r), gridObj);
        engine::MakeImage(row, "RowBg", "", {0, 0}, {1280, kRowHeight - 14}, 2)->color = {0.93f, 0.88f, 0.72f,
                                                                                          1};
        view->gasbagMenuItemsGOArr[i] = row;
        // Picture names count from 1 and models from 0: row 0 shows "Gasbag1", row 4 "Gasbag5".
        engine::MakeSprite(row, "Picture", "Gasbag" + std::to_string(r + 1), {-560, 0}, {80, 124}, 3);
        auto* name = engine::MakeLabel(row, "Name", bags->itemNamesArr[i], {-260, 30}, {420, 50}, 34, 3);
        name->color = shell::kInk;
        view->gasbagItemNameArr[i] = name;
        auto* icon = engine::MakeSprite(row, "IconCapacity", "IconGas", {-400, -30}, {44, 44}, 3);
        view->iconCapacityGOArr[i] = icon->gameObject();
        auto* capacity = engine::MakeLabel(row, "CapacityText", "", {-250, -30}, {220, 50}, 30, 3);
        capacity->color = shell::kInk;
        view->capacityTextGOArr[i] = capacity->gameObject();
        Object* buy = CaptionButton(row, "UnlockButton", "ButtonYellow", {420, 0}, {340, 90}, "Buy $", 4);
        buy->GetComponent<engine::UIButton>()->onClick.Bind(bags, "UnlockGasbagBtn");
        buy->SetActive(false);
        view->unlockBtnGOArr[i] = buy;
    }
    // Hidden last, once the references of the view are all filled in. Showing the object again
    // starts the opening through OnEnable.
    root->SetActive(false);
}
