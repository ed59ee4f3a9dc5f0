/*
 * Builds the objects of a district's grow room and registers the script classes they use.
 * AddGrowroomObjects makes the hub first, then the managers linked to it, then five pots and the
 * screen controls, and last calls the builders for equipment, climate, shop tabs and pot panels
 * with the same RoomContext. AddPot and AddStashShelf wire references as soon as each part exists
 * and use Hidden for parts that start switched off. Other room code reads a pot's children by
 * position, so a part must not be inserted between existing ones or moved.
 */
#include "growroom/Growroom.h"

#include <array>
#include <string>

#include "growroom/BoostPanelManagerDistr1.h"
#include "growroom/BoostPanelManagerDistr2.h"
#include "growroom/ClimateObjects.h"
#include "growroom/CondMenuItemsElmnts.h"
#include "growroom/ConditionerManager.h"
#include "growroom/DeadWeed.h"
#include "growroom/ElShieldMenuItemsElmnts.h"
#include "growroom/ElectricShieldManager.h"
#include "growroom/EquipmentObjects.h"
#include "growroom/FertilizerController.h"
#include "growroom/FreeBoostObject.h"
#include "growroom/GlowRotation.h"
#include "growroom/GrowroomRecords.h"
#include "growroom/HarvetWeed.h"
#include "growroom/InGameButtons.h"
#include "growroom/InfoClickManager.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "growroom/LampsManager.h"
#include "growroom/LampsMenuItemsElmnts.h"
#include "growroom/MaxFontSizeChange.h"
#include "growroom/MenuButtonsPlax.h"
#include "growroom/MenuForPotsController.h"
#include "growroom/PompsMenuItemsElmnts.h"
#include "growroom/PotClicks.h"
#include "growroom/PotInfo.h"
#include "growroom/PotMenuObjects.h"
#include "growroom/PotPanelObjects.h"
#include "growroom/PotPlacesScript.h"
#include "growroom/PotTypeScrollElmnts.h"
#include "growroom/PotsMenuItemsElmnts.h"
#include "growroom/Repair.h"
#include "growroom/RepairClick.h"
#include "growroom/RepairManager.h"
#include "growroom/RoomItemsClicks.h"
#include "growroom/SeedsPanelManagerDistr1.h"
#include "growroom/SeedsPanelManagerDistr2.h"
#include "growroom/SeedsUIManager.h"
#include "growroom/ShopTabObjects.h"
#include "growroom/SmellManager.h"
#include "growroom/StashManager.h"
#include "growroom/TemperatureManager.h"
#include "growroom/VentMenuItemsElmnts.h"
#include "growroom/WaterHeight.h"
#include "growroom/WaterPanelManager.h"
#include "growroom/WaterPompsManager.h"
#include "growroom/WeedGrowth.h"
#include "growroom/WitheringHeight.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"
#include "shell/RoomContext.h"
#include "shell/ShellStyle.h"
#include "shell/UIAtlasesHolder.h"
#include "shell/UIHelpers.h"

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using engine::World;

namespace {
// Where the five pot slots stand on the table.
constexpr std::array<float, 5> kSlotX{-5.6f, -2.8f, 0.0f, 2.8f, 5.6f};
// Shared by the pots and their empty places, so both stand at the same spot in a slot.
constexpr float kPotY = -2.2f;
// The pot picture's size in room units.
constexpr Vec2 kPotSize{1.8f, 1.6f};
// The water bar beside the pot: its bottom, and its height when full.
constexpr Vec3 kWaterBarBottom{-0.95f, -0.75f, 0};
// Measured at a vertical scale of 1. From the bottom at -0.75 a full bar therefore reaches 0.75 in
// the pot's coordinates.
constexpr float kWaterBarHeight = 1.5f;
// Five columns by five rows; the position sums in AddStashShelf rely on rows of five.
constexpr int kStashSlots = 25;

// Returns the same object, so a part can be switched off and stored in one expression.
Object* Hidden(Object* o) {
    o->SetActive(false);
    return o;
}

// Per strain, the plant sprites of stages 1 to 4 in the district's own strain codes.
std::vector<std::string> StageSprites(int district, int strain) {
    // Strain must be 1 to 5; 0 would wrap to a huge index.
    const auto& s = growroom::kStrains[static_cast<std::size_t>(strain - 1)];
    const std::string code(district == 2 ? s.codeD2 : s.codeD1);
    std::vector<std::string> out;
    // The stage number is appended to the code, so a code "AB" gives "AB1" to "AB4", and stage 1
    // sits at index 0.
    for (int stage = 1; stage <= 4; ++stage) out.push_back(code + std::to_string(stage));
    return out;
}

// One pot slot: the pot object with its record, water, withering bar and broken-item tap,
// and its children in the order the room code reads them.
Object* AddPot(Object* potRow, InfoClickManager* hub, RepairManager* repairs, Object* camera, int district,
               int slot) {
    const float x = kSlotX[static_cast<std::size_t>(slot)];
    // Slots count from 0 but names from 1: slot 0 becomes "Pots1" with the record name
    // "PotNumber1" and the pump "PompePots1".
    const std::string n = std::to_string(slot + 1);
    Object* pot = World::CreateObject("Pots" + n, potRow);
    pot->localPosition = {x, kPotY, 0};
    auto* info = pot->AddComponent<PotInfo>();
    // This name goes into the pot's Prefs keys, as in FertilizerController, so changing it would
    // cut the pot off from its saved values.
    info->PotName = "PotNumber" + n;
    info->repairManager = repairs;
    auto* water = pot->AddComponent<WaterHeight>();
    water->myPotInfo = info;
    water->infoClickManager = hub;
    auto* withering = pot->AddComponent<WitheringHeight>();
    withering->ThePot = pot;
    pot->AddComponent<RepairClick>();
    auto* collider = pot->AddComponent<engine::BoxCollider2D>();
    collider->size = {kPotSize.x, kPotSize.y, 0};
    auto* audio = pot->AddComponent<engine::AudioSource>();
    water->audioSource = audio;

    // 0: the anchor of the pot's floating messages.
    Object* anchor = World::CreateObject("Pot1", pot);
    // FertilizerController passes this object along with its message, so the height set here
    // places that message above the pot.
    anchor->localPosition = {0, 1.9f, 0};
    info->Pot1 = anchor;
    // 1: the broken-pot marker.
    info->brokenPotGO = Hidden(
        engine::MakeWorldSprite(pot, "brokenPotGO", "PotBroken", {0, 0, 0}, kPotSize, 4)->gameObject());
    // The repair manager must already exist here. Pots are built from slot 0 to 4, so their
    // markers are handed over in that order.
    repairs->AddBroken(info->brokenPotGO.Get());
    // 2: the pot picture; 3: the pot-level leaves.
    auto* picture = engine::MakeWorldSprite(pot, "PotSprite", "PotPlastic" + std::to_string(district),
                                            {0, 0, 0}, kPotSize, 2);
    hub->potsSpritesGOArr[static_cast<std::size_t>(slot)] = picture->gameObject();
    Object* icons = World::CreateObject("WeedIcons", pot);
    for (int k = 0; k < 5; ++k) {
        // The five leaves are centred under the pot, at x from -0.6 to 0.6 in steps of 0.3, and
        // their list index runs from left to right.
        auto* leaf =
            engine::MakeWorldSprite(icons, "WeedIcon" + std::to_string(k + 1), "WeedLeafIcon",
                                    {-0.6f + 0.3f * static_cast<float>(k), -1.05f, 0}, {0.28f, 0.28f}, 3);
        info->onPotsWeedIconsGOArr.push_back(Hidden(leaf->gameObject()));
    }
    // 4: the plant, with the strain label on the pot's front.
    auto* plant = engine::MakeWorldSprite(pot, "weedImage", "", {0, 1.2f, 0}, {1.7f, 1.9f}, 1);
    info->weedImage = plant;
    // The label is a child of the plant, so it is hidden with it. The plant stands at 1.2 and the
    // label 1.25 below, which puts it at -0.05, near the middle of the pot.
    auto* label = engine::MakeWorldText(plant->gameObject(), "text", "", {0, -1.25f, 0}, 30, 6);
    label->color = {1, 1, 1, 1};
    info->text = label;
    Hidden(plant->gameObject());
    // The numbers 1 to 5 must match the order of growroom::kStrains; swapping two would show one
    // strain's plant for another.
    info->SDSpriteList = StageSprites(district, 1);
    info->LSSpriteList = StageSprites(district, 2);
    info->BGSpriteList = StageSprites(district, 3);
    info->SENSpriteList = StageSprites(district, 4);
    info->PHSpriteList = StageSprites(district, 5);
    // 5: the scissors of a ripe plant, over the whole pot so that they take its taps.
    auto* scissors = engine::MakeWorldSprite(pot, "Snippers", "Snippers", {0.55f, 0.9f, 0}, {0.9f, 0.9f}, 8);
    auto* cut = scissors->gameObject()->AddComponent<engine::BoxCollider2D>();
    // The offset cancels the scissors' own x of 0.55, which centres the tap area on the pot at y
    // 0.35. With a height of 2.7 it reaches from -1.0 to 1.7, covering both the pot and much of
    // the plant.
    cut->center = {-0.55f, -0.55f, 0};
    cut->size = {kPotSize.x, kPotSize.y + 1.1f, 0};
    auto* harvest = scissors->gameObject()->AddComponent<HarvetWeed>();
    harvest->ThePot = pot;
    harvest->potInfo = info;
    harvest->waterHeight = water;
    harvest->MainCamera = camera;
    info->Snippers = Hidden(scissors->gameObject());
    // Both PotInfo and WaterHeight hold this one object, so a change of its active state by either
    // is seen by the other.
    water->Snippers = info->Snippers;
    // 6, 7: the boost icons; 8, 9: the pump's lights.
    info->CommonBoost =
        Hidden(engine::MakeWorldSprite(pot, "CommonBoost", "Boost50", {0.62f, -0.45f, 0}, {0.4f, 0.4f}, 5)
                   ->gameObject());
    info->LocalBoost =
        Hidden(engine::MakeWorldSprite(pot, "LocalBoost", "Boost100", {0.62f, 0.0f, 0}, {0.4f, 0.4f}, 5)
                   ->gameObject());
    info->GreenLamp =
        Hidden(engine::MakeWorldSprite(pot, "GreenLamp", "GreenLamp", {-0.62f, -0.62f, 0}, {0.18f, 0.18f}, 5)
                   ->gameObject());
    info->RedLamp =
        Hidden(engine::MakeWorldSprite(pot, "RedLamp", "RedLamp", {-0.4f, -0.62f, 0}, {0.18f, 0.18f}, 5)
                   ->gameObject());
    // 10: the water bar; its vertical scale is the level, so its parts stand on its bottom.
    Object* bar = World::CreateObject("WaterLevel", pot);
    bar->localPosition = kWaterBarBottom;
    // The bar starts empty. At a scale of 0.5 its top would stand 0.75 above the bottom, at y 0 in
    // the pot.
    bar->localScale.y = 0;
    water->WaterLevel = bar;
    // The sprite is centred half its height above the bar's origin, so its lower edge stays put
    // while the scale changes. Centred on the origin it would grow downwards as well.
    water->WaterDown = Hidden(engine::MakeWorldSprite(bar, "WaterDown", "WaterTankFillBar",
                                                      {0, kWaterBarHeight / 2, 0}, {0.2f, kWaterBarHeight}, 5)
                                  ->gameObject());
    Object* high = World::CreateObject("WaterHighPoint", bar);
    // An empty marker at the full height. It is scaled along with the bar, so its world position
    // follows the current water surface.
    high->localPosition = {0, kWaterBarHeight, 0};
    water->WaterHighPoint = high;
    water->WaterUp = Hidden(
        engine::MakeWorldSprite(bar, "WaterUp", "WaterSurface", {0, kWaterBarHeight, 0}, {0.3f, 0.08f}, 6)
            ->gameObject());
    // 11: the withering bar the tutorial shows.
    Object* wither = World::CreateObject("WitheringLevel", pot);
    wither->localPosition = {1.12f, -0.75f, 0};
    // Raised by half its height like the water fill, so that scaling the parent moves only the
    // upper end.
    engine::MakeWorldSprite(wither, "WitheringFill", "WitheringSlider", {0, 0.75f, 0}, {0.16f, 1.5f}, 5);
    withering->WitheringLevel = Hidden(wither);
    // 12: the pot's pump, whose equipment parts the equipment builder adds.
    Object* pump =
        engine::MakeWorldSprite(pot, "PompePots" + n, "WaterPomp", {1.2f, -0.45f, 0}, {0.5f, 0.7f}, 3, true)
            ->gameObject();
    // The pump has its own RepairClick besides the pot's, so each object has a separate component
    // for its repair taps.
    pump->AddComponent<RepairClick>();

    // Hiding the pot comes after all its parts are made and wired. The hub keeps it under the same
    // index as its picture and its empty place.
    hub->potsGOArray[static_cast<std::size_t>(slot)] = Hidden(pot);
    return pot;
}

// The shelf: its button in the bottom bar and the panel with its 25 slots.
void AddStashShelf(Object* ui, int district) {
    // The manager sits on an object of its own, outside the panel, so switching the panel off does
    // not switch off the manager that has to open it again.
    auto* stash = World::CreateObject("StashManager")->AddComponent<StashManager>();
    // The handler is given as text, so renaming ShelfOpen in the manager means changing this
    // string too.
    auto* open = engine::MakeButton(ui, "StashBtn", "ButtonYellow", {-420, -470}, {200, 110}, stash,
                                    "ShelfOpen", {}, 3);
    engine::MakeLabel(open->gameObject(), "Label", "Stash", {0, 0}, {200, 110}, 36, 4)->color = shell::kInk;

    Object* panel = World::CreateObject("StashPanel", ui);
    panel->AddComponent<engine::UIPanel>()->depth = 40;
    auto* dark = engine::MakeSprite(panel, "Dark", "DarkPanel", {0, 0}, {1920, 1080}, 0);
    dark->color = shell::kDark;
    // The collider lies on the full-screen backdrop, so the open shelf takes taps over the whole
    // screen and not just over its own picture.
    engine::AddCollider(dark->gameObject());
    engine::MakeSprite(panel, "Shelf", "ShelfPanel", {0, -10}, {1300, 860}, 1)->color =
        shell::DistrictTint(district);
    engine::MakeLabel(panel, "Title", "Stash", {0, 370}, {600, 80}, 52, 2);
    auto* close = engine::MakeButton(panel, "CloseBtn", "ButtonGrey", {565, 345}, {100, 100}, stash,
                                     "ShelfClose", {}, 3);
    engine::MakeLabel(close->gameObject(), "Label", "X", {0, 0}, {100, 100}, 44, 4)->color = shell::kPaper;
    // The close button also hides the panel itself.
    auto* hide = close->gameObject()->AddComponent<SetOnOffObject>();
    hide->target = panel;
    close->onClick.Add(hide, "SetOffTarget");
    for (int i = 0; i < kStashSlots; ++i) {
        // The remainder gives the column and the quotient the row. Slot 0 stands at (-480, 250),
        // slot 7 in column 2 of row 1 at (0, 100), and slot 24 at (480, -350).
        const float x = -480.0f + 240.0f * static_cast<float>(i % 5);
        const float y = 250.0f - 150.0f * static_cast<float>(i / 5);
        auto* slot =
            engine::MakeSprite(panel, "Slot" + std::to_string(i + 1), "stash(78_83)", {x, y}, {73, 78}, 2);
        engine::MakeLabel(slot->gameObject(), "Text", "", {0, -58}, {220, 40}, 28, 3);
        // The amount has a holder of its own, which keeps its "Text" label apart from the slot's
        // label of the same name.
        Object* count = World::CreateObject("Count", slot->gameObject());
        count->localPosition = {48, 30, 0};
        engine::MakeLabel(count, "Text", "", {0, 0}, {80, 40}, 30, 3)->color = {1, 0.92f, 0.2f, 1};
        // Slots are appended in loop order, so an index in StashType is also the position on the
        // shelf, row by row from the top left.
        stash->StashType.emplace_back(Hidden(slot->gameObject()));
    }
    stash->StashPanel = Hidden(panel);
}

}  // namespace

// Only registers bindings and creates no objects. A new room script whose fields or methods are
// reached by name needs its Register call added here.
void RegisterGrowroom() {
    InfoClickManager::Register();
    RepairManager::Register();
    InGameButtons::Register();
    // The hub's bindings are split over three calls: Register above, this one, and RegisterPotMenu
    // further down.
    InfoClickManager::RegisterEnergy();
    LampsManager::Register();
    WaterPompsManager::Register();
    ElectricShieldManager::Register();
    RoomItemsClicks::Register();
    LampsMenuItemsElmnts::Register();
    PompsMenuItemsElmnts::Register();
    ElShieldMenuItemsElmnts::Register();
    MenuButtonsPlax::Register();
    ItemsSoundsCtrl::Register();
    GlowRotation::Register();
    PotInfo::Register();
    WaterHeight::Register();
    WitheringHeight::Register();
    DeadWeed::Register();
    WeedGrowth::Register();
    HarvetWeed::Register();
    StashManager::Register();
    RepairClick::Register();
    // Pot taps.
    PotClicks::Register();
    FertilizerController::Register();
    MaxFontSizeChange::Register();
    Repair::Register();
    MenuForPotsController::Register();
    PotsMenuItemsElmnts::Register();
    PotTypeScrollElmnts::Register();
    SeedsUIManager::Register();
    PotPlacesScript::Register();
    FreeBoostObject::Register();
    InfoClickManager::RegisterPotMenu();
    ConditionerManager::Register();
    SmellManager::Register();
    TemperatureManager::Register();
    CondMenuItemsElmnts::Register();
    VentMenuItemsElmnts::Register();
    WaterPanelManager::Register();
    SeedsPanelManager::Register();
    SeedsPanelManagerDistr1::Register();
    SeedsPanelManagerDistr2::Register();
    BoostPanelManager::Register();
    BoostPanelManagerDistr1::Register();
    BoostPanelManagerDistr2::Register();
}

void AddGrowroomObjects(RoomContext& ctx) {
    // In another scene or district nothing is built and ctx stays unchanged. The strain tables
    // used here hold codes for districts 1 and 2 only.
    if (ctx.scene != RoomContext::Scene::District || (ctx.district != 1 && ctx.district != 2)) return;
    Object* room = ctx.room;
    const int district = ctx.district;

    Object* hubObj = World::CreateObject("InfoClickManager");
    // The context gets the hub both as an object and, below, as a component. Both are set before
    // the later builders receive ctx.
    ctx.hub = hubObj;
    auto* hub = hubObj->AddComponent<InfoClickManager>();
    ctx.infoClickManager = hub;
    hub->uiAtlasesHolder = ctx.uiAtlasesHolder;

    Object* lampsObj = World::CreateObject("LampsManager");
    auto* lamps = lampsObj->AddComponent<LampsManager>();
    lamps->infoClickManager = hub;
    // The link runs both ways: the manager can call the hub and the hub can reach the manager. The
    // climate managers below are joined in the same way.
    hub->lampsManager = lamps;

    auto* conditioner = World::CreateObject("ConditionerManager")->AddComponent<ConditionerManager>();
    conditioner->infoClickManager = hub;
    hub->conditionerManager = conditioner;
    auto* smell = World::CreateObject("SmellManager")->AddComponent<SmellManager>();
    smell->infoClickManager = hub;
    hub->smellManager = smell;
    auto* temperature = World::CreateObject("TemperatureManager")->AddComponent<TemperatureManager>();
    temperature->infoClickManager = hub;
    hub->temperatureManager = temperature;
    auto* buttons = World::CreateObject("ButtonsManager")->AddComponent<InGameButtons>();
    hub->inGameButtons = buttons;
    ctx.inGameButtons = buttons;

    auto* repairs = World::CreateObject("RepairManager")->AddComponent<RepairManager>();
    // Five zeroed entries each, so that indexes 0 to 4 are valid from the start.
    repairs->lamp_work.assign(5, 0.0f);
    repairs->pomp_work.assign(5, 0.0f);
    repairs->infoClickManager = hub;
    repairs->smellManager = smell;
    repairs->mainCamera = ctx.camera;
    hub->repairManager = repairs;
    ctx.repairManager = repairs;

    Object* potRow = World::CreateObject("Pots", room);
    for (int i = 0; i < 5; ++i) {
        const float x = kSlotX[static_cast<std::size_t>(i)];
        const std::string n = std::to_string(i + 1);

        auto* place =
            engine::MakeWorldSprite(potRow, "PotPlace" + n, "PotPlace", {x, kPotY, 0}, {1.8f, 1.6f}, 1, true);
        // The place starts hidden, as does the pot that AddPot creates at the same position.
        place->gameObject()->SetActive(false);
        hub->potsPlacesGOArr[static_cast<std::size_t>(i)] = place->gameObject();

        AddPot(potRow, hub, repairs, ctx.camera, district, i);
    }

    Object* ui = ctx.uiRoot;
    // Without a UI root the repair button, shelf, pot menus and record holder are left out, and
    // their references are not assigned here. The room itself is still completed.
    if (ui) {
        auto* repairBtn = engine::MakeButton(ui, "RepairBtn", "ButtonYellow", {-180, -470}, {220, 110},
                                             repairs, "GoToBrokenItem", {}, 3);
        engine::MakeLabel(repairBtn->gameObject(), "Label", "Repair!", {0, 0}, {220, 110}, 36, 4)->color = {
            0.8f, 0.1f, 0.1f, 1};
        repairs->RepairBtn = Hidden(repairBtn->gameObject());
        AddStashShelf(ui, district);
        AddPotMenus(ui, hub, district);
        hub->recordOptionsGO = Hidden(World::CreateObject("RecordOptions", ui));
    }
    // These builders come last because ctx by now carries the hub, the buttons and the repair
    // manager, and the pots with their pumps exist for the equipment parts to be added to.
    AddEquipmentObjects(ctx);
    AddClimateObjects(ctx);
    AddShopTabObjects(ctx);
    // Pot taps and the pot action panels.
    AddPotPanelObjects(ctx);
}
