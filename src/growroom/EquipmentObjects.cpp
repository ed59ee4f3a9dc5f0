/*
 * Builds the room's equipment by code: five lamps, a pump for each pot, the shield images, their
 * tap handlers and broken marks, and then the menus of the three kinds. AddEquipmentObjects
 * creates the pump and shield managers itself but takes the lamp manager from the hub, and stores
 * each object in the slot its manager will look in. BuildMenu does the same for a menu, filling
 * the view's row arrays and leaf lists from a layout. Most parts start hidden, since later code
 * decides what the stored levels show.
 */
#include "growroom/EquipmentObjects.h"

#include <array>
#include <string>
#include <vector>

#include "growroom/ElShieldMenuItemsElmnts.h"
#include "growroom/ElectricShieldManager.h"
#include "growroom/InfoClickManager.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "growroom/LampsManager.h"
#include "growroom/LampsMenuItemsElmnts.h"
#include "growroom/MenuButtonsPlax.h"
#include "growroom/PompsMenuItemsElmnts.h"
#include "growroom/RepairManager.h"
#include "growroom/RoomItemsClicks.h"
#include "growroom/WaterPompsManager.h"
#include "platform/core/world.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"
#include "shell/RoomContext.h"
#include "shell/ShellStyle.h"
#include "shell/UIAtlasesHolder.h"

using engine::Object;
using engine::World;

namespace {
// Five slots 2.8 units apart, centred on the middle of the room.
constexpr std::array<float, 5> kSlotX{-5.6f, -2.8f, 0.0f, 2.8f, 5.6f};
constexpr float kLampY = 2.6f;
// The lamp object is scaled so that the lights' positions of the lamp table fall under the
// picture.
constexpr float kLampScale = 0.28f;
// Also the grid's row pitch: the row background is 14 units lower, 136, which leaves a gap between
// rows.
constexpr float kRowHeight = 150;

// Returns its argument so that an object can be built, hidden and stored in one expression. It
// must not be null.
Object* Hidden(Object* o) {
    o->SetActive(false);
    return o;
}

// A button whose price or caption text is the first child of its first child.
Object* MakeCaptionButton(Object* parent, const std::string& name, const std::string& sprite,
                          engine::Vec2 pos, engine::Vec2 size, engine::Behaviour* target,
                          const std::string& method, const std::string& caption, int depth) {
    auto* button = engine::MakeButton(parent, name, sprite, pos, size, target, method, {}, depth);
    // The text is found by position, so a child added before Content or before its label would
    // break that path.
    Object* content = engine::UITools::AddChild(button->gameObject(), "Content");
    engine::MakeLabel(content, "Label", caption, {0, 0}, size, 30, depth + 1)->color = shell::kInk;
    return button->gameObject();
}

using equipment::Column;
using equipment::MenuLayout;

// The menu panel of one kind: dark background, panel, rows in a scroll view, close button.
Object* BuildMenu(const MenuLayout& layout, TieredEquipmentManager* manager, EquipmentMenuView* view) {
    // The view must already sit on the menu's root object, as the whole menu is built under the
    // view's own object.
    Object* root = view->gameObject();
    root->AddComponent<engine::UIPanel>()->depth = 48;
    // Handler names are joined from this name and the layout's word, for example
    // ElectricShieldManager, Upgrde, ElShield and ForCashBtn. Changing the word changes which
    // methods the buttons call.
    const std::string className(manager->ClassName());

    auto* dark = engine::MakeBackdrop(root, shell::kDark, true);
    auto* fadePlay = dark->gameObject()->AddComponent<engine::UIPlayTween>();
    fadePlay->tweenTarget = dark->gameObject();
    view->bgBlackSprite_PT = fadePlay;

    auto* panel = engine::MakeSprite(root, "Panel", "MenuPanel", {0, -20}, {1500, 940}, 1);
    engine::AddCollider(panel->gameObject());
    auto* grow = panel->gameObject()->AddComponent<engine::TweenScale>();
    grow->from = {0.8f, 0.8f, 1};
    grow->to = {1, 1, 1};
    // Equal to the view's default tweenScaleDuration. If this were longer than the wait in
    // CloseMenu, the menu would be switched off before the panel had finished shrinking.
    grow->duration = 0.25f;
    // Off until the play-tween starts it, so that the panel does not grow on its own.
    grow->enabled = false;
    auto* growPlay = panel->gameObject()->AddComponent<engine::UIPlayTween>();
    growPlay->tweenTarget = panel->gameObject();
    view->curMenu_PT = growPlay;
    Object* p = panel->gameObject();
    engine::MakeLabel(p, "Title", layout.title, {0, 410}, {900, 80}, 50, 2);

    // The handler is a component of the button itself and cannot exist yet, so the button is made
    // with no target and bound below.
    auto* close = engine::MakeButton(p, "CloseButton", "ButtonGrey", {680, 410}, {100, 100}, nullptr,
                                     "MenuButtonsPlax.Close" + layout.word + "Menu", {}, 3);
    engine::MakeLabel(close->gameObject(), "Label", "X", {0, 0}, {100, 100}, 44, 4)->color = shell::kInk;
    close->gameObject()->AddComponent<MenuButtonsPlax>()->menuItemsElmntsGO = root;
    // Clears whatever MakeButton bound with the null target, so that a click runs only the handler
    // bound next.
    close->onClick.Clear();
    close->onClick.Bind(close->gameObject()->GetComponent<MenuButtonsPlax>(), "Close" + layout.word + "Menu");
    manager->closeMenuBtn = close;

    // Lamps and pumps ask for this notice; the shield does not, and its lowEnergyGO is not set
    // here.
    if (layout.lowEnergyNotice) {
        auto* notice =
            engine::MakeLabel(p, "LowEnergy", "[FF4040]Not enough power: upgrade the electric shield[-]",
                              {0, -420}, {1200, 60}, 34, 6);
        manager->lowEnergyGO = Hidden(notice->gameObject());
    }

    engine::UIScrollView* scrollView = nullptr;
    auto* grid = engine::MakeScrollGrid(p, {0, 290}, 1400, kRowHeight, 5, &scrollView);
    Object* gridObj = grid->gameObject();
    manager->menuScrView = scrollView;
    manager->menuUIGrid = grid;
    manager->menuPlaxGO = root;

    // Pointers to the view's own lists, so that row r fills list r in place.
    std::array<std::vector<engine::Ref<Object>>*, 5> leafLists{
        &view->progressIconList0, &view->progressIconList1, &view->progressIconList2,
        &view->progressIconList3, &view->progressIconList4};
    for (int r = 0; r < 5; ++r) {
        const auto i = static_cast<std::size_t>(r);
        // The row object carries the model row's name: the unlock button's parent.
        Object* row = World::CreateObject(std::string(layout.kind->rowNames[i]), gridObj);
        engine::MakeImage(row, "RowBg", "", {0, 0}, {1380, kRowHeight - 14}, 2)->color = {0.93f, 0.88f, 0.72f,
                                                                                          1};
        view->rowsGOArr[i] = row;
        manager->scrollMenuItems[i] = row;
        auto* name = engine::MakeLabel(row, "Name", layout.displayNames[i], {-340, 32}, {380, 50}, 32, 3);
        name->color = shell::kInk;
        view->itemNameArr[i] = name;
        engine::MakeSprite(row, "Picture", layout.pictures[i], {-610, 0}, {120, 120}, 3);

        // Each column places its icon 70 left and its text 40 right of its x: for x = 100 the icon
        // is at 30 and the text at 140. The objects go straight into the view arrays the column
        // points to.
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
        // Leaves stand at x = -120, -60, 0, 60 and 120 around the block. They are added from left
        // to right because the view treats a leaf's place in the list as its number. Five leaves
        // cover progress 0 to 5.
        for (int k = 0; k < 5; ++k) {
            auto* leaf = engine::MakeSprite(leaves, "Leaf" + std::to_string(k + 1), "WeedLeafIcon",
                                            {-120 + 60.0f * static_cast<float>(k), 0}, {48, 48}, 4);
            auto* blink = leaf->gameObject()->AddComponent<engine::TweenColor>();
            // The blink starts at plain white, so resetting it to the beginning gives the look of
            // a steady leaf.
            blink->from = {1, 1, 1, 1};
            blink->to = {0.3f, 1, 0.3f, 0.35f};
            blink->duration = 0.5f;
            blink->style = engine::UITweener::Style::PingPong;
            // Disabled until SetUpgrLvlWeedTweener plays it on the next leaf to be earned.
            blink->enabled = false;
            leafLists[i]->emplace_back(Hidden(leaf->gameObject()));
        }

        // Both upgrade buttons share this parent, so showing or hiding the block handles the pair.
        // Only the block is hidden below; the buttons stay active inside it.
        Object* block = World::CreateObject("UpgradeBtns", row);
        block->localPosition = {520, 0, 0};
        Object* cash = MakeCaptionButton(block, "UpgradeWithCashButton", "ButtonYellow", {0, 30}, {260, 60},
                                         manager, className + ".Upgrde" + layout.word + "ForCashBtn", "$", 4);
        // ToolCost takes a model number: row 0 is model 1 for a 1-based kind and model 0 for the
        // others.
        const int toolCost = layout.kind->ToolCost(layout.kind->oneBased ? r + 1 : r);
        Object* tool = MakeCaptionButton(block, "UpgradeWithToolButton", "ButtonYellow", {0, -35}, {260, 56},
                                         manager, className + ".Upgrde" + layout.word + "UpgrToolBtn",
                                         std::to_string(toolCost) + (toolCost == 1 ? " tool" : " tools"), 4);
        view->upgradeBtnsBlockGOArr[i] = Hidden(block);
        view->upgradeWithCashBtnsGOArr[i] = cash;
        view->upgradeWithUpgrToolBtnsGOArr[i] = tool;
        // This button, the unlock button, the repair button and the upgrade block all sit at x =
        // 520, so only one of them should show at a time. All start hidden, and
        // CloseAllBtnsInUIItem hides the same four.
        view->openUpgrBlockBtnGOArr[i] =
            Hidden(MakeCaptionButton(row, "OpenUpgradeButton", "ButtonYellow", {520, 0}, {260, 80}, manager,
                                     className + ".OpenUpgradeBlockBtn", "Upgrade", 4));
        // The object's name comes from the kind and not from the layout's word, unlike the
        // handler's name.
        view->unlockBtnGOArr[i] = Hidden(
            MakeCaptionButton(row, std::string(layout.kind->unlockButtonName), "ButtonYellow", {520, 0},
                              {260, 80}, manager, className + ".Unlock" + layout.word + "Btn", "Buy $", 4));
        view->repairBtnGOArr[i] =
            Hidden(MakeCaptionButton(row, "RepairButton", "ButtonGrey", {520, 0}, {260, 80}, manager,
                                     className + ".Repair" + layout.word + "Btn", "Repair $", 4));
    }
    // Hidden once everything is in place. Activating the root later runs the view's OnEnable,
    // which plays the opening.
    root->SetActive(false);
    return root;
}

// Makes one sound controller with one audio source and hands it to the room context and to all
// three managers, none of which may be null.
void AddSounds(RoomContext& ctx, std::array<TieredEquipmentManager*, 3> managers) {
    Object* o = World::CreateObject("ItemsSoundsCtrl");
    auto* source = o->AddComponent<engine::AudioSource>();
    auto* sounds = o->AddComponent<ItemsSoundsCtrl>();
    ctx.itemsSoundsCtrl = sounds;
    sounds->audioSource = source;
    sounds->conditionerSound = "conditioner";
    sounds->elShieldSound = "electric_shield";
    sounds->lampSound = "lamp_switch";
    sounds->ventSound1 = "vent_1";
    sounds->ventSound2 = "vent_2";
    sounds->waterDrainSound = "water_drain";
    sounds->chainSound = "chain";
    sounds->fridgeOpenSound = "fridge_open";
    sounds->fridgeCloseSound = "fridge_close";
    for (TieredEquipmentManager* m : managers) m->itemsSoundsCtrl = sounds;
    (void)ctx;
}
}  // namespace

// Gives other files access to the builder, which is local to this one.
Object* BuildEquipmentMenu(const MenuLayout& layout, TieredEquipmentManager* manager,
                           EquipmentMenuView* view) {
    return BuildMenu(layout, manager, view);
}

void AddEquipmentObjects(RoomContext& ctx) {
    InfoClickManager* hub = ctx.infoClickManager;
    LampsManager* lamps = hub ? hub->lampsManager.Get() : nullptr;
    // The hub must already hold its lamp manager when this runs; without it, the hub or the room,
    // nothing at all is built. The atlas, the repair manager and the UI root are optional and
    // tested where they are used.
    if (!hub || !lamps || !ctx.room) return;
    // The pump pictures come from the room-items atlas, as the lamps' do.
    if (UIAtlasesHolder* atlas = ctx.uiAtlasesHolder)
        for (int k = 1; k <= 5; ++k) atlas->roomItemsAtlasList.push_back("PompeBotBlock" + std::to_string(k));
    RepairManager* repairs = ctx.repairManager;
    // Passes each mark to the repair manager if there is one; without it the marks are still made
    // and stay reachable through brokenGO.
    auto addBroken = [&](Object* marker) {
        if (repairs) repairs->AddBroken(marker);
    };

    // Lamps: the lamp object holds the tappable picture and the light.
    Object* lampRow = World::CreateObject("Lamps", ctx.room);
    // The index i is the lamp number the manager and the energy count use, so slot, object name
    // and array entry must agree.
    for (int i = 0; i < 5; ++i) {
        const auto s = static_cast<std::size_t>(i);
        Object* lamp = World::CreateObject("Lamp" + std::to_string(i), lampRow);
        lamp->localPosition = {kSlotX[s], kLampY, 0};
        lamp->localScale = {kLampScale, kLampScale, 1};
        // Sizes are divided by the lamp's scale to cancel it: 1.6 / 0.28 is about 5.71, which
        // scaled by 0.28 is 1.6 again.
        auto* sprite = engine::MakeWorldSprite(lamp, "LampSprite", "Lamp0", {0, 0, 0},
                                               {1.6f / kLampScale, 1.2f / kLampScale}, 5, true);
        auto* clicks = sprite->gameObject()->AddComponent<RoomItemsClicks>();
        clicks->infoClickManager = hub;
        clicks->itemType = RoomItemsClicks::ItemTYPE::LAMP;
        Object* broken = Hidden(engine::MakeWorldSprite(sprite->gameObject(), "BrokenLamp", "BrokenMark",
                                                        {0, 0, 0}, {2.2f, 2.2f}, 7)
                                    ->gameObject());
        clicks->brokenGO = broken;
        addBroken(broken);
        // The offset is scaled with the lamp: -4.296 * 0.28 puts the light about 1.2 units below
        // it.
        auto* light = engine::MakeWorldSprite(lamp, "Light", "LampLightYellow", {0.039f, -4.296f, 0},
                                              {1.4f / kLampScale, 1.4f / kLampScale}, 4);
        // A hidden lamp counts as drawing 0, so an empty slot adds nothing to the balance until
        // its lamp is shown.
        lamps->lampsGOArr[s] = Hidden(lamp);
        lamps->lampSpritesGOArr[s] = sprite->gameObject();
        lamps->lightSpritesGOArr[s] = Hidden(light->gameObject());
    }
    hub->lamp = lampRow;

    // Pumps: each pot's pump object gets its picture, broken mark and extra parts.
    auto* pomps = World::CreateObject("WaterPompsManager")->AddComponent<WaterPompsManager>();
    // The links go both ways: the manager reaches the hub, and the hub's energy count reaches the
    // pumps.
    pomps->infoClickManager = hub;
    hub->pompsManager = pomps;
    std::array<std::vector<engine::Ref<Object>>*, 5> extras{
        &pomps->pomp0AdditEltsArr, &pomps->pomp1AdditEltsArr, &pomps->pomp2AdditEltsArr,
        &pomps->pomp3AdditEltsArr, &pomps->pomp4AdditEltsArr};
    for (int i = 0; i < 5; ++i) {
        const auto s = static_cast<std::size_t>(i);
        // Pump names count from 1 while slots count from 0, so slot 0 holds PompePots1.
        const std::string name = "PompePots" + std::to_string(i + 1);
        Object* pot = hub->potsGOArray[s].Get();
        // A missing pot leaves its pump slot empty, which the energy count reads as a draw of 0.
        if (!pot) continue;
        Object* pump = pot->FindChild(name);
        // A pump already under the pot is reused with its own position; only a new one is placed
        // here.
        if (!pump) {
            pump = World::CreateObject(name, pot);
            pump->localPosition = {1.2f, -0.45f, 0};
        }
        // The pump's own sprite is switched off because the PompeImage child below carries the
        // picture.
        if (auto* own = pump->GetComponent<engine::SpriteWidget>()) own->enabled = false;
        // A pump that already has a box collider keeps it as its tap area; otherwise it gets one
        // here.
        if (!pump->GetComponent<engine::BoxCollider>()) {
            auto* box = pump->AddComponent<engine::BoxCollider2D>();
            box->size = {0.5f, 0.7f, 0};
        }
        auto* clicks = pump->AddComponent<RoomItemsClicks>();
        clicks->infoClickManager = hub;
        clicks->itemType = RoomItemsClicks::ItemTYPE::POMP;
        auto* image =
            engine::MakeWorldSprite(pump, "PompeImage", "PompeBotBlock1", {0, 0.1f, 0}, {0.8f, 1.0f}, 3);
        // The three parts are stacked 0.05 apart, at heights 0.42, 0.47 and 0.52, and start
        // hidden.
        for (int k = 0; k < 3; ++k)
            extras[s]->emplace_back(
                Hidden(engine::MakeWorldSprite(
                           pump, "PompePart" + std::to_string(k + 1), "PompePart" + std::to_string(k + 1),
                           {0, 0.42f + 0.05f * static_cast<float>(k), 0}, {0.42f, 0.16f}, 4)
                           ->gameObject()));
        Object* broken =
            Hidden(engine::MakeWorldSprite(pump, "BrokenPompe", "BrokenMark", {0, 0, 0}, {0.6f, 0.6f}, 7)
                       ->gameObject());
        clicks->brokenGO = broken;
        addBroken(broken);
        // Unlike a lamp, the pump is not hidden here, so whether it counts as active also depends
        // on its pot.
        pomps->pompsGOArr[s] = pump;
        pomps->pompsSpritesGOArr[s] = image->gameObject();
    }
    // The pot's indicator lights move with the pump's size.
    for (int t = 0; t < 5; ++t) {
        // Each step raises both lights by 0.04, from -0.62 at t = 0 to -0.46 at t = 4; green stays
        // 0.22 to the left of red.
        const float y = -0.62f + 0.04f * static_cast<float>(t);
        pomps->greenLampsPosesArr[static_cast<std::size_t>(t)] = {-0.62f, y};
        pomps->redLampsPosesArr[static_cast<std::size_t>(t)] = {-0.4f, y};
    }

    // The electric shield: one room image per model, one shown.
    auto* shield = World::CreateObject("ElectricShieldManager")->AddComponent<ElectricShieldManager>();
    shield->infoClickManager = hub;
    hub->elShieldManager = shield;
    Object* shieldRow = World::CreateObject("ElectricShield", ctx.room);
    shieldRow->localPosition = {7.6f, 1.4f, 0};
    // Runs to 5 inclusive, as there is an image for model 0 besides the five models that have menu
    // rows. The index is the model itself, not the row.
    for (int m = 0; m <= 5; ++m) {
        const std::string name = "ElectricShield" + std::to_string(m);
        auto* image = engine::MakeWorldSprite(shieldRow, name, name, {0, 0, 0}, {1.5f, 2.0f}, 3, true);
        auto* clicks = image->gameObject()->AddComponent<RoomItemsClicks>();
        clicks->infoClickManager = hub;
        clicks->itemType = RoomItemsClicks::ItemTYPE::EL_SHIELD;
        // Each image has its own mark as a child, so a mark can be seen only while its shield
        // image is shown.
        Object* broken = Hidden(engine::MakeWorldSprite(image->gameObject(), "BrokenShield", "BrokenMark",
                                                        {0, 0, 0}, {1.0f, 1.0f}, 7)
                                    ->gameObject());
        clicks->brokenGO = broken;
        addBroken(broken);
        shield->elShieldGOArr[static_cast<std::size_t>(m)] = Hidden(image->gameObject());
    }
    hub->electricShield = shieldRow;

    Object* ui = ctx.uiRoot;
    // Without a UI root the room objects and managers still work: energyText stays empty and the
    // energy count skips the label.
    if (ui) {
        // The text shows used/total and stands only until the first energy count replaces it.
        auto* energy = engine::MakeLabel(ui, "energyText", "0/0", {820, 380}, {260, 60}, 40, 30);
        hub->energyText = energy;
        engine::MakeSprite(ui, "EnergyIcon", "IconEnergy", {660, 380}, {56, 56}, 30);

        auto* lampView = World::CreateObject("menuLampPlax_GO", ui)->AddComponent<LampsMenuItemsElmnts>();
        lamps->lampsMenuItemsElmnts = lampView;
        // Lamp pictures are not numbered by row: the second row uses Lamp4. In each column the
        // text array comes before the icon array; for the energy column both are of the same type,
        // so the compiler would not notice a swap.
        BuildMenu(
            {"menuLampPlax_GO",
             "Lamps",
             "Lamp",
             &tiered::LampKind(),
             {"Regular lamp", "Sodium vapor lamp", "Dual fluorescent", "Triple fluorescent",
              "TLED growing lamp"},
             {"Lamp1", "Lamp4", "Lamp2", "Lamp5", "Lamp3"},
             {{"IconGrowSpeed", -60, &lampView->growSpeedTextGOArr, &lampView->iconGrowSpeedGOArr},
              {"IconTemperature", 120, &lampView->temperatureTextGOArr, &lampView->iconTemperatureGOArr},
              {"IconEnergy", 300, &lampView->energyTextGOArr, &lampView->iconEnergyGOArr}},
             true},
            lamps, lampView);

        auto* pompView = World::CreateObject("menuPompPlax_GO", ui)->AddComponent<PompsMenuItemsElmnts>();
        // The pump view also gets a link back to its manager, set before its menu is built.
        pompView->pompsManager = pomps;
        pomps->pompsMenuItemsElmnts = pompView;
        BuildMenu({"menuPompPlax_GO",
                   "Water pumps",
                   "Pomp",
                   &tiered::PompKind(),
                   {"Water pump XS", "Water pump S", "Water pump M", "Water pump L", "Water pump XL"},
                   {"PompeBotBlock1", "PompeBotBlock2", "PompeBotBlock3", "PompeBotBlock4", "PompeBotBlock5"},
                   {{"IconCapacity", -60, &pompView->capacityTextGOArr, &pompView->iconCapacityGOArr},
                    {"IconEnergy", 220, &pompView->energyTextGOArr, &pompView->iconEnergyGOArr}},
                   true},
                  pomps, pompView);

        auto* shieldView =
            World::CreateObject("menuElShieldPlax_GO", ui)->AddComponent<ElShieldMenuItemsElmnts>();
        shield->elShieldMenuItemsElmnts = shieldView;
        // The word ElShield goes into the handler names, such as CloseElShieldMenu. The shield has
        // a single figure column, and the final false leaves out the low-energy notice.
        BuildMenu(
            {"menuElShieldPlax_GO",
             "Electric shield",
             "ElShield",
             &tiered::ElShieldKind(),
             {"Electric shield 1", "Electric shield 2", "Electric shield 3", "Electric shield 4",
              "Electric shield 5"},
             {"ElectricShield1", "ElectricShield2", "ElectricShield3", "ElectricShield4", "ElectricShield5"},
             {{"IconEnergy", 100, &shieldView->energyTextGOArr, &shieldView->iconEnergyGOArr}},
             false},
            shield, shieldView);
        // The capacities of the rows not yet installed, as laid out.
        constexpr std::array<int, 5> kShieldFirst{50, 100, 225, 470, 850};
        // Row 0 gets 50 and row 4 gets 850. These figures are written here by hand and are not
        // taken from GetMaxElectricLvl, so a change of capacities has to be made in both places.
        for (int r = 0; r < 5; ++r)
            if (auto* l = EquipmentMenuView::LabelAt(shieldView->energyTextGOArr, r))
                l->text = std::to_string(kShieldFirst[static_cast<std::size_t>(r)]);
    }
    // Stands outside the UI branch, so the managers get their sounds even without menus, and comes
    // last because all three must exist by then.
    AddSounds(ctx, {lamps, pomps, shield});
}
