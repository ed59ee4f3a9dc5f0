/*
 * Builds the five pot menus as object trees in code. AddPotMenus creates the controller and links
 * it with the hub, AddMenu then makes one hidden menu per slot with its view, backdrop, panel,
 * close button and grid, and AddRow fills the grid with a row per pot type. Each part is stored in
 * a field of the view, the row or the controller as it is made, so it can be reached later without
 * a search. The row buttons name the hub method they call as text.
 */
#include "growroom/PotMenuObjects.h"

#include <array>
#include <string>

#include "growroom/InfoClickManager.h"
#include "growroom/MenuButtonsPlax.h"
#include "growroom/MenuForPotsController.h"
#include "growroom/PotTypeScrollElmnts.h"
#include "growroom/PotsMenuItemsElmnts.h"
#include "growroom/TieredEquipment.h"
#include "growroom/TieredEquipmentManager.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/ShellStyle.h"
#include "shell/TextsHolder.h"

using engine::Object;
using engine::World;

namespace {
// Also the grid's cell height. The row background is 14 less, so 136 high, which leaves a gap
// between rows.
constexpr float kRowHeight = 150;
constexpr float kRowWidth = 1380;
// The upgrade block stands so that the hub's centre position of a maxed cash button is the
// middle of the button column.
constexpr float kBlockX = 252;
// Counted from the row's origin; children of the upgrade block must take kBlockX off first.
constexpr float kButtonX = 520;
// Entry r belongs to row r, as in kPotPictures and the kind's rowNames. Reordering one list alone
// would make a row open another type's block.
const std::array<const char*, 5> kOpenUpgradeMethods{
    "InfoClickManager.OpenUpgradeBlockPlastBtn", "InfoClickManager.OpenUpgradeBlockCerBtn",
    "InfoClickManager.OpenUpgradeBlockSmartBtn", "InfoClickManager.OpenUpgradeBlockAirBtn",
    "InfoClickManager.OpenUpgradeBlockUltraBtn"};
const std::array<const char*, 5> kPotPictures{"PotPlastic", "PotCeramic", "PotSmart", "PotAir", "PotUltra"};

// Returns its argument so that a part can be hidden and stored in one expression. The object must
// not be null.
Object* Hidden(Object* o) {
    o->SetActive(false);
    return o;
}

// A button whose caption is the first child of its first child.
engine::UIButton* CaptionButton(Object* parent, const std::string& name, const char* sprite, engine::Vec2 pos,
                                engine::Vec2 size, InfoClickManager* hub, const char* method,
                                const std::string& caption, const char* content = "Content") {
    auto* button = engine::MakeButton(parent, name, sprite, pos, size, hub, method, {}, 4);
    Object* holder = engine::UITools::AddChild(button->gameObject(), content);
    // Depth 5 puts the caption above the button's sprite at depth 4.
    engine::MakeLabel(holder, "Label", caption, {0, 0}, size, 30, 5)->color = shell::kInk;
    return button;
}

engine::UILabel* InkLabel(Object* parent, const char* name, const std::string& text, engine::Vec2 pos,
                          engine::Vec2 size, int fontSize, int depth = 3) {
    auto* l = engine::MakeLabel(parent, name, text, pos, size, fontSize, depth);
    l->color = shell::kInk;
    return l;
}

// One pot-type row, locked as the scene leaves it: name, picture, seed bag and the
// next-level label shown; leaves, unlock, upgrade and repair hidden.
PotTypeScrollElmnts* AddRow(Object* grid, PotsMenuItemsElmnts* view, InfoClickManager* hub, int district,
                            int r) {
    const auto i = static_cast<std::size_t>(r);
    Object* rowObj = World::CreateObject(std::string(tiered::PotKind().rowNames[i]), grid);
    auto* row = rowObj->AddComponent<PotTypeScrollElmnts>();
    row->myPotsMenuItemsElmnts = view;
    engine::MakeImage(rowObj, "RowBg", "", {0, 0}, {kRowWidth, kRowHeight - 14}, 2)->color = {0.93f, 0.88f,
                                                                                              0.72f, 1};
    // The district number is part of the sprite name: row 1 in district 2 asks for "PotCeramic2".
    engine::MakeSprite(rowObj, "Picture", kPotPictures[i] + std::to_string(district), {-610, 0}, {120, 110},
                       3);
    row->curItemName_GO = InkLabel(rowObj, "Name", "", {-340, 35}, {380, 50}, 32)->gameObject();

    Object* leaves = World::CreateObject("ProgressIcons", rowObj);
    leaves->localPosition = {-340, -30, 0};
    // Pointers to the five separately named fields, so the loop below can fill them by index.
    std::array<engine::Ref<Object>*, 5> leafFields{&row->progressIconLvl1_GO, &row->progressIconLvl2_GO,
                                                   &row->progressIconLvl3_GO, &row->progressIconLvl4_GO,
                                                   &row->progressIconLvl5_GO};
    for (int k = 0; k < 5; ++k) {
        // The leaves stand 60 apart around the block's middle: x is -120 for k = 0, 0 for k = 2
        // and 120 for k = 4.
        auto* leaf = engine::MakeSprite(leaves, "Leaf" + std::to_string(k + 1), "WeedLeafIcon",
                                        {-120 + 60.0f * static_cast<float>(k), 0}, {48, 48}, 4);
        // The blink is added switched off, so a leaf stays steady until this tween is enabled. At
        // 0.5 seconds each way, a full blink there and back takes one second.
        auto* blink = leaf->gameObject()->AddComponent<engine::TweenColor>();
        blink->from = {1, 1, 1, 1};
        blink->to = {0.3f, 1, 0.3f, 0.35f};
        blink->duration = 0.5f;
        blink->style = engine::UITweener::Style::PingPong;
        blink->enabled = false;
        *leafFields[static_cast<std::size_t>(k)] = Hidden(leaf->gameObject());
    }
    // The leaves are hidden one by one and their block as well, so activating the block alone
    // shows no leaf yet.
    row->progressIconsBlock_GO = Hidden(leaves);

    row->iconDiagram_GO = Hidden(
        engine::MakeSprite(rowObj, "IconDiagram", "IconDiagram", {-100, 35}, {44, 44}, 3)->gameObject());
    // The productivity of the type's first level until the hub writes the pot's own.
    auto* productivity =
        engine::MakeLabel(rowObj, "Productivity", "[08F000]" + std::to_string(100 + 25 * r) + "%[-]",
                          {20, 35}, {180, 50}, 30, 3);
    // The text made above starts at 100% in row 0 and gains 25 a row, so row 2 reads 150%.
    row->productivityText_GO = productivity->gameObject();
    auto* bag =
        engine::MakeSprite(rowObj, "SeedBag", "SeedBag" + std::to_string(r + 1), {-100, -30}, {44, 44}, 3);
    row->seedBagIcon_GO = bag->gameObject();
    // The seed label is a child of the bag, so it appears and disappears with the bag icon.
    view->openedSeedTypeLblsArr[i] = InkLabel(bag->gameObject(), "SeedText", "", {190, 0}, {330, 44}, 26);

    row->nextLvlRequiredLbl_GO =
        InkLabel(rowObj, "NextLvlRequired", "", {kButtonX, 0}, {300, 60}, 28)->gameObject();
    // Row 0 gets the label too, only hidden, so the field is set in each row.
    if (r == 0) Hidden(row->nextLvlRequiredLbl_GO.Get());

    // The unlock, open-upgrade and repair buttons and the next-level label all stand at kButtonX.
    // Only one of them should be active at a time, or they would overlap.
    Object* unlock =
        CaptionButton(rowObj, std::string(tiered::PotKind().unlockButtonName), "ButtonYellow", {kButtonX, 0},
                      {260, 80}, hub, "InfoClickManager.UnlockPotBtn", TextsHolder::buyDollarText)
            ->gameObject();
    row->unlockPotBtn_GO = Hidden(unlock);
    auto* open = CaptionButton(rowObj, "OpenUpgradeButton", "ButtonYellow", {kButtonX, 0}, {260, 80}, hub,
                               kOpenUpgradeMethods[i], TextsHolder::upgradeText);
    view->openUpgradeBlockBtnLblsArr[i] = TieredEquipmentManager::PriceLabelOf(open->gameObject());
    row->openUpgradeBlockBtn_GO = Hidden(open->gameObject());

    Object* block = World::CreateObject("UpgradeBtns", rowObj);
    block->localPosition = {kBlockX, 0, 0};
    // 520 - 252 = 268. Added to the block's own offset, this brings both upgrade buttons back to
    // the button column at x = 520.
    const float column = kButtonX - kBlockX;
    // At y = 30 and 60 high this button spans 0 to 60; the tool button at -35 and 56 high spans
    // -63 to -7, so 7 units stay free between them.
    Object* cash = CaptionButton(block, "UpgradeWithCashButton", "ButtonYellow", {column, 30}, {260, 60}, hub,
                                 "InfoClickManager.BuyUpdatePotForCash", "$")
                       ->gameObject();
    // Put together by hand instead of with CaptionButton, because its content has three parts side
    // by side: text, tool icon and cost.
    auto* tool = engine::MakeButton(block, "UpgradeWithToolButton", "ButtonYellow", {column, -35}, {260, 56},
                                    hub, "InfoClickManager.BuyUpdatePotUpgrTool", {}, 4);
    Object* toolContent = engine::UITools::AddChild(tool->gameObject(), "Content");
    view->upgrWthToolsBtnLblsArr[i] =
        InkLabel(toolContent, "Label", TextsHolder::upgradeText, {-45, 0}, {160, 56}, 26, 5);
    // The tools this type's step costs.
    engine::MakeSprite(toolContent, "ToolIcon", "UpgradeTool", {55, 0}, {40, 40}, 5);
    // Pot types count from 1 for ToolCost while rows count from 0, so the third row (r = 2) asks
    // for type 3.
    InkLabel(toolContent, "Cost", "x" + std::to_string(tiered::PotKind().ToolCost(r + 1)), {100, 0}, {50, 56},
             26, 5);
    row->upgradeBtnWithCash_GO = cash;
    row->upgradeBtnWithTool_GO = tool->gameObject();
    // Only the block is switched off. The two buttons inside stay active themselves, so activating
    // the block shows both at once.
    row->upgradeBtnsBlock_GO = Hidden(block);

    auto* repair = CaptionButton(rowObj, "RepairButton", "ButtonGrey", {kButtonX, 0}, {260, 80}, hub,
                                 "InfoClickManager.BuyRepair", TextsHolder::repairDollarText, "Background");
    row->repairBtn_GO = Hidden(repair->gameObject());

    // Both lists take copies of the references, so they have to be filled after the fields. A
    // field assigned later would not reach its list.
    row->allCurScrElmButtons = {row->unlockPotBtn_GO, row->openUpgradeBlockBtn_GO, row->upgradeBtnWithCash_GO,
                                row->upgradeBtnWithTool_GO, row->repairBtn_GO};
    row->progressIconList = {row->progressIconLvl1_GO, row->progressIconLvl2_GO, row->progressIconLvl3_GO,
                             row->progressIconLvl4_GO, row->progressIconLvl5_GO};
    return row;
}

// Pairs a tween with a player on the same object. The tween starts disabled so that nothing moves
// until it is played, and after a reversed run, the closing one, the object is switched off.
engine::UIPlayTween* PlayTweenOn(Object* o, engine::UITweener* tween) {
    tween->duration = 0.25f;
    tween->enabled = false;
    auto* play = o->AddComponent<engine::UIPlayTween>();
    play->tweenTarget = o;
    play->disableWhenFinished = engine::UIPlayTween::DisableCondition::DisableAfterReverse;
    return play;
}

// The slot counts from 0, while names and titles add 1: slot 0 makes "pot1Menu_GO" with the title
// "Pot 1". The field is the controller's reference for that same slot.
void AddMenu(Object* ui, MenuForPotsController* menus, InfoClickManager* hub, int district, int slot,
             engine::Ref<Object>& field) {
    Object* root = World::CreateObject("pot" + std::to_string(slot + 1) + "Menu_GO", ui);
    root->AddComponent<engine::UIPanel>()->depth = 45;
    auto* view = root->AddComponent<PotsMenuItemsElmnts>();
    view->menuForPotsController = menus;

    auto* dark = engine::MakeSprite(root, "bgBlackSprite_PT", "DarkPanel", {0, 0}, {1920, 1920}, 0);
    dark->color = shell::kDark;
    // The collider lets the backdrop take taps beside the panel instead of what lies under the
    // menu.
    engine::AddCollider(dark->gameObject());
    auto* fade = dark->gameObject()->AddComponent<engine::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    view->bgBlackSprite_PT = PlayTweenOn(dark->gameObject(), fade);

    auto* panel = engine::MakeSprite(root, "curMenu_PT", "MenuPanel", {0, -20}, {1500, 940}, 1);
    panel->color = shell::DistrictTint(district);
    engine::AddCollider(panel->gameObject());
    auto* grow = panel->gameObject()->AddComponent<engine::TweenScale>();
    // The panel grows from 80 percent, so its 1500 by 940 start out as 1200 by 752.
    grow->from = {0.8f, 0.8f, 1};
    grow->to = {1, 1, 1};
    view->curMenu_PT = PlayTweenOn(panel->gameObject(), grow);
    Object* p = panel->gameObject();
    engine::MakeLabel(p, "Title", "Pot " + std::to_string(slot + 1), {0, 410}, {900, 80}, 50, 2);

    auto* close = engine::MakeButton(p, "CloseBtn", "ButtonGrey", {680, 410}, {100, 100}, nullptr,
                                     "MenuButtonsPlax.ClosePotsMenu", {}, 3);
    engine::MakeLabel(close->gameObject(), "Label", "X", {0, 0}, {100, 100}, 44, 4)->color = shell::kInk;
    auto* closer = close->gameObject()->AddComponent<MenuButtonsPlax>();
    // The root carries the PotsMenuItemsElmnts view, which MenuButtonsPlax looks up there by class
    // name.
    closer->menuItemsElmntsGO = root;
    // The closer sits on the button's own object, so it can be bound only after the button exists.
    // Clearing first drops the binding given to MakeButton and leaves one handler per tap.
    close->onClick.Clear();
    close->onClick.Bind(closer, "ClosePotsMenu");

    Object* scroll = World::CreateObject("ScrollView", p);
    scroll->localPosition = {0, 290, 0};
    auto* scrollView = scroll->AddComponent<engine::UIScrollView>();
    // 5 * 150 - 20 = 730 high, enough for the five rows of the grid without the outer gaps.
    scrollView->viewSize = {1400, 5 * kRowHeight - 20};
    Object* gridObj = World::CreateObject("Grid", scroll);
    auto* grid = gridObj->AddComponent<engine::UIGrid>();
    grid->cellHeight = kRowHeight;
    grid->cellWidth = 1400;
    view->potsMenuUIGrid = grid;

    // Must follow the row order of the kind's rowNames, since row r is stored in entry r.
    std::array<engine::Ref<Object>*, 5> rows{&view->plasticPot_GO, &view->ceramicPot_GO, &view->smartPot_GO,
                                             &view->airPot_GO, &view->ultraPot_GO};
    for (int r = 0; r < 5; ++r) {
        PotTypeScrollElmnts* row = AddRow(gridObj, view, hub, district, r);
        *rows[static_cast<std::size_t>(r)] = row->gameObject();
        // The same row is kept twice, under its named field and by index. The index order comes
        // from adding the rows in order of r.
        view->potsGOArr.emplace_back(row->gameObject());
    }
    // Handed over switched off, so no menu shows until its view is opened.
    field = Hidden(root);
}
}  // namespace

void AddPotMenus(Object* ui, InfoClickManager* hub, int district) {
    auto* menus = World::CreateObject("MenuForPotsController")->AddComponent<MenuForPotsController>();
    menus->infoClickManager = hub;
    // The controller and the hub each hold the other, and both links are set before the menus and
    // their buttons are built.
    hub->menuForPotsController = menus;
    std::array<engine::Ref<Object>*, 5> fields{&menus->pot1Menu_GO, &menus->pot2Menu_GO, &menus->pot3Menu_GO,
                                               &menus->pot4Menu_GO, &menus->pot5Menu_GO};
    // i = 0 fills pot1Menu_GO, the object MenuOfSlot returns for slot 1.
    for (int i = 0; i < 5; ++i) AddMenu(ui, menus, hub, district, i, *fields[static_cast<std::size_t>(i)]);
}
