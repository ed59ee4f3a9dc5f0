/*
 * Builds the kitchen of district 3: the controllers, the three stations, the conditioner and
 * switchboard, the HUD and three appliance menus. The controllers come first and are wired to one
 * another, then the room objects are created and stored in their slots, and the UI follows if
 * there is a UI root. One shared routine builds the menus from a layout that names the rows,
 * pictures and columns and points at the arrays of the view to fill. What is not in use at the
 * start is built hidden, so the controllers have just to show it.
 */
#include "bakery/KitchenObjects.h"

#include <array>
#include <string>
#include <vector>

#include "bakery/ConditionerControllerDistr3.h"
#include "bakery/ElectricShieldMngrDistr3.h"
#include "bakery/ExhaustHoodController.h"
#include "bakery/ExhaustHoodsMenuItemsElmnts.h"
#include "bakery/OnClick.h"
#include "bakery/OvensController.h"
#include "bakery/PansController.h"
#include "bakery/RepairItemsCtrl.h"
#include "bakery/RoomItemsClicksDistr3.h"
#include "growroom/CondMenuItemsElmnts.h"
#include "growroom/ElShieldMenuItemsElmnts.h"
#include "growroom/GlowRotation.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "growroom/MenuButtonsPlax.h"
#include "platform/core/world.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"
#include "shell/RoomContext.h"
#include "shell/ShellStyle.h"
#include "shell/UIAtlasesHolder.h"

using engine::Object;
using engine::World;

namespace {
// The stations stand side by side at the table end of the room, the conditioner and the
// switchboard beside them; the room's left part keeps the door, fridge, shelves, newspaper
// and call list.
constexpr std::array<float, 3> kStationX{-6.5f, -3.0f, 0.5f};
// The heights go with the sprite sizes used below. An oven 2.6 high at -2.3 reaches up to -1.0,
// and a pan 0.9 high at -0.55 starts at -1.0, so the pan rests on the oven's top edge. Changing
// one height or size means adjusting the other.
constexpr float kOvenY = -2.3f;
constexpr float kPanY = -0.55f;
constexpr float kHoodY = 2.5f;
constexpr engine::Vec3 kCondPos{3.6f, 2.7f, 0};
constexpr engine::Vec3 kShieldPos{7.4f, -0.9f, 0};
constexpr float kRowHeight = 150;

// Returns its argument, so an object can be created, hidden and stored in one expression.
Object* Hidden(Object* o) {
    o->SetActive(false);
    return o;
}

// A tap on a room object runs `handler` through the object's tap trigger.
void TapRuns(Object* o, engine::Behaviour* handler, const char* method) {
    auto* trigger = o->AddComponent<engine::EventTrigger>();
    trigger->onClick.Bind(handler, method);
}

// The trigger calls Clicked on the tap component, which knows the kind of object from itemType.
// The component is returned so that a caller can bind its OnClick as well, as the conditioner and
// the switchboard do.
RoomItemsClicksDistr3* RoomTap(Object* o, RoomItemsClicksDistr3::ItemTYPE type) {
    auto* tap = o->AddComponent<RoomItemsClicksDistr3>();
    tap->itemType = type;
    TapRuns(o, tap, "Clicked");
    return tap;
}

// Grey wisps of smoke drifting up over a station.
void Wisps(Object* smoke) {
    for (int k = 0; k < 2; ++k) {
        auto* wisp =
            engine::MakeWorldText(smoke, "Wisp" + std::to_string(k + 1), "~ ~",
                                  {0.2f * static_cast<float>(k), 0.35f * static_cast<float>(k), 0}, 64, 9);
        // The second wisp is fainter and stands higher: alpha falls from 0.85 to 0.6 while the
        // text moves by 0.2 and 0.35.
        wisp->color = {0.88f, 0.88f, 0.85f, 0.85f - 0.25f * static_cast<float>(k)};
    }
}

// The mark is a child of its appliance, so it moves with it and cannot be seen while the appliance
// itself is hidden.
Object* BrokenMark(Object* parent, const std::string& name, engine::Vec2 size) {
    return Hidden(engine::MakeWorldSprite(parent, name, "BrokenMark", {0, 0, 0}, size, 9)->gameObject());
}

// A button whose price or caption text is the first child of its first child.
Object* CaptionButton(Object* parent, const std::string& name, const std::string& sprite, engine::Vec2 pos,
                      engine::Vec2 size, const std::string& caption, int depth) {
    auto* button = engine::MakeButton(parent, name, sprite, pos, size, nullptr, "", {}, depth);
    // Leaves the click list empty; nothing is bound to these buttons in this function or by
    // BuildMenu, which stores them in the view.
    button->onClick.Clear();
    Object* content = engine::UITools::AddChild(button->gameObject(), "Content");
    engine::MakeLabel(content, "Label", caption, {0, 0}, size, 30, depth + 1)->color = shell::kInk;
    return button->gameObject();
}

using Column = KitchenMenuColumn;
using MenuLayout = KitchenMenuLayout;

// One menu: dark background, panel, five model rows in a scroll view, close button.
void BuildMenu(const MenuLayout& layout, ApplianceCtrl* ctrl, EquipmentMenuView* view) {
    // The view component already sits on the menu's root object, so the caller creates both and
    // this routine adds the contents beneath.
    Object* root = view->gameObject();
    root->AddComponent<engine::UIPanel>()->depth = 48;

    auto* dark = engine::MakeBackdrop(root, shell::kDark, true);
    auto* fadePlay = dark->gameObject()->AddComponent<engine::UIPlayTween>();
    fadePlay->tweenTarget = dark->gameObject();
    view->bgBlackSprite_PT = fadePlay;

    auto* panel = engine::MakeSprite(root, "Panel", "MenuPanel", {0, -20}, {1500, 940}, 1);
    engine::AddCollider(panel->gameObject());
    auto* grow = panel->gameObject()->AddComponent<engine::TweenScale>();
    grow->from = {0.8f, 0.8f, 1};
    grow->to = {1, 1, 1};
    grow->duration = 0.25f;
    // Disabled so that the panel keeps its size until the play-tween on the same object starts the
    // growth from 0.8 to 1.
    grow->enabled = false;
    auto* growPlay = panel->gameObject()->AddComponent<engine::UIPlayTween>();
    growPlay->tweenTarget = panel->gameObject();
    view->curMenu_PT = growPlay;
    Object* p = panel->gameObject();
    engine::MakeLabel(p, "Title", layout.title, {0, 410}, {900, 80}, 50, 2);

    auto* close =
        engine::MakeButton(p, "CloseButton", "ButtonGrey", {680, 410}, {100, 100}, nullptr, "", {}, 3);
    engine::MakeLabel(close->gameObject(), "Label", "X", {0, 0}, {100, 100}, 44, 4)->color = shell::kInk;
    auto* plax = close->gameObject()->AddComponent<MenuButtonsPlax>();
    plax->menuItemsElmntsGO = root;
    close->onClick.Clear();
    // The handler is found by a name put together at run time: the word "ExHood" gives
    // "CloseExHoodMenu". A layout's word must therefore match a close method of MenuButtonsPlax,
    // and the compiler cannot check it.
    close->onClick.Bind(plax, "Close" + layout.word + "Menu");
    ctrl->closeMenuBtn = close;

    // Asked for by the hood and conditioner menus, whose appliances draw power. The switchboard
    // supplies it, so its menu has no notice and its controller's lowEnergyGO is not set here.
    if (layout.lowEnergyNotice) {
        auto* notice =
            engine::MakeLabel(p, "LowEnergy", "[FF4040]Not enough power: upgrade the switchboard[-]",
                              {0, -420}, {1200, 60}, 34, 6);
        ctrl->lowEnergyGO = Hidden(notice->gameObject());
    }

    engine::UIScrollView* scrollView = nullptr;
    auto* grid = engine::MakeScrollGrid(p, {0, 290}, 1400, kRowHeight, 5, &scrollView);
    Object* gridObj = grid->gameObject();
    ctrl->menuScrView = scrollView;
    ctrl->menuUIGrid = grid;
    ctrl->menuPlaxGO = root;

    // The view keeps its leaf icons in five separate lists, one per row. Pointers to them let the
    // loop below pick the list by row number.
    std::array<std::vector<engine::Ref<Object>>*, 5> leafLists{
        &view->progressIconList0, &view->progressIconList1, &view->progressIconList2,
        &view->progressIconList3, &view->progressIconList4};
    const bakery::ApplianceKind& kind = ctrl->Kind();
    // The row counter runs from 0 in the arrays, but firstDigit shifts the names: the hood rows
    // are "ExHoodRow0" to "ExHoodRow4", the conditioner rows "CondRow1" to "CondRow5". The digit
    // is what a buy button is told apart by, so it must agree with how the appliance's controller
    // counts.
    for (int r = 0; r < 5; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // The row holds the unlock button: its name ends in the row's model digit.
        Object* row = World::CreateObject(layout.rowName + std::to_string(r + layout.firstDigit), gridObj);
        engine::MakeImage(row, "RowBg", "", {0, 0}, {1380, kRowHeight - 14}, 2)->color = {0.93f, 0.88f, 0.72f,
                                                                                          1};
        // The same row object goes to the view and to the controller's scroll list; both must be
        // kept in step if rows are added or reordered.
        view->rowsGOArr[i] = row;
        ctrl->scrollMenuItems[i] = row;
        auto* name = engine::MakeLabel(row, "Name", ctrl->itemNamesArr[i], {-340, 32}, {380, 50}, 32, 3);
        name->color = shell::kInk;
        view->itemNameArr[i] = name;
        engine::MakeSprite(row, "Picture", layout.pictures[i], {-610, 0}, {120, 120}, 3);

        // A column's x lies between its icon and its text: at x = -80 the icon stands at -150 and
        // the text at -40. The pointers in the column lead to arrays in the view, so the objects
        // made here land directly in the fields of the concrete view class.
        for (const Column& c : layout.columns) {
            auto* icon = engine::MakeSprite(row, c.icon, c.icon, {c.x - 70, -25}, {44, 44}, 3);
            auto* text = engine::MakeLabel(row, c.icon + "Text", "", {c.x + 40, -25}, {190, 50}, 30, 3);
            text->color = shell::kInk;
            (*c.icons)[i] = icon->gameObject();
            (*c.texts)[i] = text->gameObject();
        }

        Object* leaves = World::CreateObject("ProgressIcons", row);
        leaves->localPosition = {-340, -30, 0};
        view->progressIconBlocksGOArr[i] = leaves;
        // Five leaves stand 60 apart and centred on the block, at x = -120, -60, 0, 60 and 120.
        for (int k = 0; k < 5; ++k) {
            auto* leaf = engine::MakeSprite(leaves, "Leaf" + std::to_string(k + 1), "WeedLeafIcon",
                                            {-120 + 60.0f * static_cast<float>(k), 0}, {48, 48}, 4);
            auto* blink = leaf->gameObject()->AddComponent<engine::TweenColor>();
            blink->from = {1, 1, 1, 1};
            blink->to = {0.3f, 1, 0.3f, 0.35f};
            blink->duration = 0.5f;
            blink->style = engine::UITweener::Style::PingPong;
            // Set up to swing back and forth without end but left off, so that a leaf blinks only
            // after its tween is enabled.
            blink->enabled = false;
            leafLists[i]->emplace_back(Hidden(leaf->gameObject()));
        }

        // Cash and tool buttons share one parent, so the pair is shown or hidden with a single
        // call on the block.
        Object* block = World::CreateObject("UpgradeBtns", row);
        block->localPosition = {520, 0, 0};
        Object* cash =
            CaptionButton(block, "UpgradeWithCashButton", "ButtonYellow", {0, 30}, {260, 60}, "$", 4);
        // The cost belongs to a model, so the row number is first turned into a model by the
        // appliance kind. The caption is fixed when the menu is built and takes the singular for a
        // cost of 1: "1 tool", but "2 tools".
        const int toolCost = kind.ToolCost(kind.ModelOfRow(r));
        Object* tool = CaptionButton(block, "UpgradeWithToolButton", "ButtonYellow", {0, -35}, {260, 56},
                                     std::to_string(toolCost) + (toolCost == 1 ? " tool" : " tools"), 4);
        view->upgradeBtnsBlockGOArr[i] = Hidden(block);
        view->upgradeWithCashBtnsGOArr[i] = cash;
        view->upgradeWithUpgrToolBtnsGOArr[i] = tool;
        // This button, the two below and the upgrade block share the spot at x = 520. All start
        // hidden, and at most one of them should be shown per row, or they would cover each other.
        view->openUpgrBlockBtnGOArr[i] = Hidden(
            CaptionButton(row, "OpenUpgradeButton", "ButtonYellow", {520, 0}, {260, 80}, "Upgrade", 4));
        view->unlockBtnGOArr[i] =
            Hidden(CaptionButton(row, layout.unlockName, "ButtonYellow", {520, 0}, {260, 80}, "Buy $", 4));
        view->repairBtnGOArr[i] =
            Hidden(CaptionButton(row, "RepairButton", "ButtonGrey", {520, 0}, {260, 80}, "Repair $", 4));
    }
    // Hidden after the view and the controller have their references, so a later showing finds the
    // menu complete.
    root->SetActive(false);
}

// A gauge under the top bar: a filled bar whose alpha tween blinks it.
engine::UISprite* AddGauge(Object* ui, const std::string& name, const std::string& icon, engine::Vec2 pos,
                           const std::string& barName) {
    Object* gauge = World::CreateObject(name, ui);
    gauge->localPosition = {pos.x, pos.y, 0};
    engine::MakeSprite(gauge, icon, icon, {-150, 0}, {52, 52}, 30);
    engine::MakeSprite(gauge, "GaugeFrame", "LevelBarFrame", {0, 0}, {230, 46}, 29);
    engine::MakeSprite(gauge, "GaugeTrack", "DarkTrackPanel", {0, 0}, {216, 32}, 29);
    // The three layers nest around one centre: the frame is 230 by 46, the track 216 by 32 and the
    // bar 208 by 24, which leaves a rim of 7 and then one of 4 on each side.
    auto* bar = engine::MakeSprite(gauge, barName, "WhiteGaugeFill", {0, 0}, {208, 24}, 30);
    // The bar starts a fifth full and green, with its blink tween disabled. It is returned so that
    // the controller can hold it and change fill and colour.
    bar->SetFillAmount(0.2f);
    bar->color = {0, 1, 0, 1};
    auto* blink = bar->gameObject()->AddComponent<engine::TweenAlpha>();
    blink->from = 1;
    blink->to = 0.3f;
    blink->duration = 0.5f;
    blink->style = engine::UITweener::Style::PingPong;
    blink->enabled = false;
    return bar;
}

ItemsSoundsCtrl* AddSounds() {
    Object* o = World::CreateObject("ItemsSoundsCtrl");
    auto* sounds = o->AddComponent<ItemsSoundsCtrl>();
    // The audio source is put on the same object as the sound controller, which all five appliance
    // controllers then share.
    sounds->audioSource = o->AddComponent<engine::AudioSource>();
    sounds->conditionerSound = "conditioner";
    sounds->elShieldSound = "electric_shield";
    sounds->fridgeOpenSound = "fridge_open";
    sounds->fridgeCloseSound = "fridge_close";
    return sounds;
}

// The sprites district 3 looks up by name.
void ListSprites(UIAtlasesHolder* atlas) {
    if (!atlas) return;
    // Both ends of the range are included: "Oven" with 0 and 5 adds the six names "Oven0" to
    // "Oven5". Names are appended without a check for ones already listed, so a second call on the
    // same atlas would repeat them.
    auto add = [](std::vector<std::string>& list, const std::string& stem, int from, int to) {
        for (int n = from; n <= to; ++n) list.push_back(stem + std::to_string(n));
    };
    add(atlas->backgroundAtlasList, "Oven", 0, 5);
    add(atlas->backgroundAtlasList, "Cookie", 0, 9);
    add(atlas->backgroundAtlasList, "Pan", 0, 5);
    add(atlas->backgroundAtlasList, "Chocolate", 0, 5);
    atlas->backgroundAtlasList.push_back("Chocolate1_Grey");
    atlas->backgroundAtlasList.push_back("Sun");
    // Starts at 1 because a bag's picture is numbered model + 1, so models 0..4 use "Gasbag1" to
    // "Gasbag5".
    add(atlas->backgroundAtlasList, "Gasbag", 1, 5);
    add(atlas->roomItemsAtlasList, "ElectShield", 0, 4);
}
}  // namespace

// Opens the file-local builder to other code, so that further appliance menus get the same rows
// and buttons. Neither the controller nor the view may be null, and the view must already sit on
// the menu's root.
void BuildKitchenMenu(const KitchenMenuLayout& layout, ApplianceCtrl* ctrl, EquipmentMenuView* view) {
    BuildMenu(layout, ctrl, view);
}

KitchenHandles AddKitchenObjects(RoomContext& ctx) {
    // In any other scene or district, or without a room, nothing is created and the handles come
    // back empty.
    if (ctx.scene != RoomContext::Scene::District || ctx.district != 3 || !ctx.room) return {};
    ListSprites(ctx.uiAtlasesHolder);
    ItemsSoundsCtrl* sounds = AddSounds();

    auto* ovens = World::CreateObject("OvensController")->AddComponent<OvensController>();
    auto* pans = World::CreateObject("PansController")->AddComponent<PansController>();
    auto* hoods = World::CreateObject("ExhaustHoodController")->AddComponent<ExhaustHoodController>();
    auto* cond =
        World::CreateObject("ConditionerControllerDistr3")->AddComponent<ConditionerControllerDistr3>();
    auto* shield = World::CreateObject("ElectricShieldMngrDistr3")->AddComponent<ElectricShieldMngrDistr3>();
    auto* repairs = World::CreateObject("RepairItemsCtrl")->AddComponent<RepairItemsCtrl>();
    // Taken before the room and UI are built, so the early return without a UI root gives the same
    // handles as the full run.
    const KitchenHandles handles{ovens, pans, hoods, sounds, repairs};
    // These five share the ApplianceCtrl base and get the same helpers in one pass. The repair
    // controller is one of those helpers and not an appliance, so it is left out.
    for (ApplianceCtrl* c : std::initializer_list<ApplianceCtrl*>{ovens, pans, hoods, cond, shield}) {
        c->itemsSoundsCtrl = sounds;
        c->repairItemsCtrl = repairs;
        c->uiAtlasesHolder = ctx.uiAtlasesHolder;
    }
    // Some references run both ways, such as between hoods and switchboard or conditioner and
    // switchboard. That is why all the controllers are created before the first one is wired.
    pans->ovensCtrl = ovens;
    hoods->ovensCtrl = ovens;
    hoods->pansCtrl = pans;
    hoods->electricShieldMngr = shield;
    cond->ovensCtrl = ovens;
    cond->pansCtrl = pans;
    cond->exHoodsCtrl = hoods;
    cond->elShieldCtrl = shield;
    shield->exHoodCtrl = hoods;
    shield->pansCtrl = pans;
    shield->condCtrl = cond;
    repairs->ovensCtrl = ovens;
    repairs->exHoodsCtrl = hoods;
    repairs->elShCtrl = shield;
    repairs->condCtrl = cond;

    // The stations: oven slot, pan over it, hood above, broken icons and smoke.
    Object* kitchen = World::CreateObject("Kitchen", ctx.room);
    for (int i = 0; i < 3; ++i) {
        const auto s = static_cast<std::size_t>(i);
        const std::string n = std::to_string(i);
        Object* station = World::CreateObject("Station" + n, kitchen);
        // The station is the parent of oven, pan, smoke and hood, so their x is relative to it.
        // Stations stand 3.5 apart and an oven is 3.2 wide, which leaves a gap of 0.3 between
        // neighbours.
        station->localPosition = {kStationX[s], 0, 0};

        Object* oven =
            engine::MakeWorldSprite(station, "Oven" + n, "Oven0", {0, kOvenY, 0}, {3.2f, 2.6f}, 4, true)
                ->gameObject();
        RoomTap(oven, RoomItemsClicksDistr3::ItemTYPE::OVEN);
        ovens->allBrokenIcons[s] = BrokenMark(oven, "BrokenOven" + n, {1.2f, 1.2f});
        // The first station shows its oven from the start; the other two ovens are built hidden,
        // but stored in their slots all the same.
        ovens->ovensGOArr[s] = i == 0 ? oven : Hidden(oven);
        Object* ovenSmoke = World::CreateObject("SmellSmokeOven" + n, station);
        // The smoke hangs on the station and not on the oven, so its visibility is set apart from
        // the oven's. Its height is -2.3 + 1.0 = -1.3, near the oven's top.
        ovenSmoke->localPosition = {0, kOvenY + 1.0f, 0};
        Wisps(ovenSmoke);
        hoods->smellSmokeOvenArr[s] = Hidden(ovenSmoke);

        Object* pan =
            engine::MakeWorldSprite(station, "Pan" + n, "Pan0", {0, kPanY, 0}, {2.6f, 0.9f}, 5, true)
                ->gameObject();
        RoomTap(pan, RoomItemsClicksDistr3::ItemTYPE::PAN);
        pans->pansGOArr[s] = Hidden(pan);
        Object* panSmoke = World::CreateObject("SmellSmokePan" + n, station);
        panSmoke->localPosition = {0, kPanY + 0.7f, 0};
        Object* bot = World::CreateObject("SmellSmoke_Bot", panSmoke);
        Wisps(bot);
        // Unlike the blink tweens, this one is not switched off here, so the wisps swell and
        // shrink sideways, between 1.23 and 1.83 of their width, while the pan's smoke is shown.
        auto* puff = bot->AddComponent<engine::TweenScale>();
        puff->from = {1.23f, 1, 1};
        puff->to = {1.83f, 1, 1};
        puff->duration = 1.5f;
        puff->style = engine::UITweener::Style::PingPong;
        hoods->smellSmokePanArr[s] = Hidden(panSmoke);

        Object* hood = engine::MakeWorldSprite(station, "ExhaustHood" + n, "ExhaustHood0", {0, kHoodY, 0},
                                               {3.0f, 1.8f}, 4, true)
                           ->gameObject();
        auto* relay = hood->AddComponent<OnClick>();
        // A hood needs its station number with the tap, so it goes through an OnClick relay that
        // carries i rather than through RoomTap. The path is trigger, relay, then OnExHoodBtn with
        // 0, 1 or 2.
        relay->onClick.Bind(hoods, "OnExHoodBtn", {i});
        TapRuns(hood, relay, "Clicked");
        hoods->allBrokenIcons[s] = BrokenMark(hood, "BrokenExHood" + n, {1.0f, 1.0f});
        hoods->exHoodsGOArr[s] = Hidden(hood);
    }

    // The conditioner: its picture by model, the fan block of model 5, lamps, broken mark.
    Object* condGO =
        engine::MakeWorldSprite(kitchen, "conditionerGO", "Cond_0", kCondPos, {3.0f, 1.7f}, 4, true)
            ->gameObject();
    RoomTap(condGO, RoomItemsClicksDistr3::ItemTYPE::COND)->OnClick.Bind(cond, "OnCondBtn");
    Object* fanBlock = World::CreateObject("FanBlock", condGO);
    fanBlock->localPosition = {0.9f, -0.1f, 0};
    Object* fan =
        engine::MakeWorldSprite(fanBlock, "ventRotGO", "FanBlades", {0, 0, 0}, {0.9f, 0.9f}, 6)->gameObject();
    fan->AddComponent<GlowRotation>()->speed = 6;
    // The block is hidden, not the blades inside it. The controller is handed the blades below,
    // and they can be seen only while their parent block is active too.
    Hidden(fanBlock);
    cond->conditionerGO = condGO;
    cond->ventRotGO = fan;
    cond->brokenGO = BrokenMark(condGO, "brokenGO", {1.0f, 1.0f});
    cond->greenLampGO = Hidden(
        engine::MakeWorldSprite(condGO, "greenLampGO", "LampLightGreen", {-1.2f, -0.6f, 0}, {0.22f, 0.22f}, 7)
            ->gameObject());
    cond->redLampGO = Hidden(
        engine::MakeWorldSprite(condGO, "redLampGO", "LampLightRed", {-1.2f, -0.6f, 0}, {0.22f, 0.22f}, 7)
            ->gameObject());
    // Six positions, for models 0 to 5, so both arrays need at least six entries. For model 5 the
    // green lamp is at x = -1.25 + 0.25 = -1.0 and y = -0.62 + 0.1 = -0.52, and the red one 0.3 to
    // its right at -0.7.
    for (int m = 0; m <= 5; ++m) {
        // Each model's lamp sits at its panel's lower left corner.
        const engine::Vec3 at{-1.25f + 0.05f * static_cast<float>(m), -0.62f + 0.02f * static_cast<float>(m),
                              0};
        cond->greenLampPosArr[static_cast<std::size_t>(m)] = at;
        cond->redLampPosArr[static_cast<std::size_t>(m)] = {at.x + 0.3f, at.y, 0};
    }

    // The switchboard: one picture by model and its broken mark.
    Object* shieldGO =
        engine::MakeWorldSprite(kitchen, "elShieldGO", "ElectShield0", kShieldPos, {1.8f, 2.4f}, 4, true)
            ->gameObject();
    RoomTap(shieldGO, RoomItemsClicksDistr3::ItemTYPE::EL_SHIELD)->OnClick.Bind(shield, "OnElShieldBtn");
    shield->elShieldGO = shieldGO;
    shield->brokenGO = BrokenMark(shieldGO, "brokenGO", {1.0f, 1.0f});

    Object* ui = ctx.uiRoot;
    // The room objects are complete at this point. Without a UI root the gauges, the power label,
    // the broken-item button and the three menus are not created, and the controllers' references
    // to them are not set here.
    if (!ui) return handles;
    // The HUD: both gauges, the power label and the go-to-broken-item button.
    hoods->smellScaleSpr = AddGauge(ui, "SmellGauge", "IconSmell", {790, 330}, "smellScaleSpr");
    // Stands 65 below the smell gauge, at 265 against 330, and the power label follows 65 lower at
    // 200.
    cond->temperatureScaleSpr =
        AddGauge(ui, "TemperatureGauge", "IconTemperature", {790, 265}, "temperatureScaleSpr");
    engine::MakeSprite(ui, "EnergyIcon", "IconEnergy", {640, 200}, {52, 52}, 30);
    auto* energy = engine::MakeLabel(ui, "energyMenuText", "0/0", {790, 200}, {230, 56}, 40, 30);
    shield->energyMenuText = energy;
    auto* goTo = engine::MakeButton(ui, "goToBrokenItemBtn", "ButtonYellow", {760, 125}, {290, 70}, nullptr,
                                    "", {}, 30);
    goTo->onClick.Clear();
    engine::MakeLabel(goTo->gameObject(), "Label", "Broken item", {0, 0}, {250, 70}, 30, 31)->color =
        shell::kInk;
    repairs->goToBrokenItemBtn = Hidden(goTo->gameObject());

    auto* hoodView =
        World::CreateObject("menuExHoodPlax_GO", ui)->AddComponent<ExhaustHoodsMenuItemsElmnts>();
    hoods->exHoodsMenuItemsElmnts = hoodView;
    // The layout holds the addresses of this view's arrays, so the view must exist before the
    // layout is written and must be the same one that is passed along. Rows count from 0 but
    // pictures from 1, as "ExhaustHood0" is the picture a hood is first built with.
    BuildMenu({"Exhaust hoods",
               "ExHood",
               "ExHoodRow",
               0,
               "UnlockButton",
               {"ExhaustHood1", "ExhaustHood2", "ExhaustHood3", "ExhaustHood4", "ExhaustHood5"},
               {{"IconSmell", -80, &hoodView->smellTextGOArr, &hoodView->iconSmellGOArr},
                {"IconTemperature", 110, &hoodView->coldTextGOArr, &hoodView->iconColdGOArr},
                {"IconEnergy", 300, &hoodView->energyTextGOArr, &hoodView->iconEnergyGOArr}},
               true},
              hoods, hoodView);

    auto* condView = World::CreateObject("menuCondPlax_GO", ui)->AddComponent<CondMenuItemsElmnts>();
    cond->condMenuItemsElmnts = condView;
    // Here the row digits and the pictures both start at 1, so "CondRow1" goes with "Cond_1";
    // "Cond_0" is the picture the conditioner is first built with.
    BuildMenu({"Air conditioner",
               "Cond",
               "CondRow",
               1,
               "UnlockCondButton",
               {"Cond_1", "Cond_2", "Cond_3", "Cond_4", "Cond_5"},
               {{"IconTemperature", -40, &condView->coolTextGOArr, &condView->iconCoolGOArr},
                {"IconEnergy", 200, &condView->energyTextGOArr, &condView->iconEnergyGOArr}},
               true},
              cond, condView);

    auto* shieldView =
        World::CreateObject("menuElShieldPlax_GO", ui)->AddComponent<ElShieldMenuItemsElmnts>();
    shield->elShieldMenuItemsElmnts = shieldView;
    // The switchboard's pictures start at 0, so its first row shows the same "ElectShield0" that
    // stands in the room at the start. It has a single column, for the capacity.
    BuildMenu({"Switchboard",
               "ElShield",
               "ElShieldRow",
               0,
               "UnlockElShieldButton",
               {"ElectShield0", "ElectShield1", "ElectShield2", "ElectShield3", "ElectShield4"},
               {{"IconEnergy", 100, &shieldView->energyTextGOArr, &shieldView->iconEnergyGOArr}},
               false},
              shield, shieldView);
    // The capacities of the rows not yet installed, as laid out.
    constexpr std::array<int, 5> kShieldFirst{50, 100, 225, 475, 850};
    // Runs after BuildMenu, which creates these labels with empty text. Row 2, for example, gets
    // "225"; a row without a label is skipped.
    for (int r = 0; r < 5; ++r)
        if (auto* l = EquipmentMenuView::LabelAt(shieldView->energyTextGOArr, r))
            l->text = std::to_string(kShieldFirst[static_cast<std::size_t>(r)]);
    return handles;
}
