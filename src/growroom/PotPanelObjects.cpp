/*
 * Builds the panels that belong to a tap on a pot, hides them at once and hands references to them
 * to the code that shows them: the room's buttons, the hub, the counters and a tap handler on the
 * pots. Presses are bound by method name to InGameButtons, except for the StrainFert button, which
 * gets its own controller. The hub's arrays of pots and places have to be filled beforehand,
 * because the last loop silently passes over empty slots. Nothing is built when the UI root, the
 * buttons or the hub is missing.
 */
#include "growroom/PotPanelObjects.h"

#include <string>

#include "growroom/FertilizerController.h"
#include "growroom/FreeBoostObject.h"
#include "growroom/InGameButtons.h"
#include "growroom/InfoClickManager.h"
#include "growroom/MaxFontSizeChange.h"
#include "growroom/PotClicks.h"
#include "growroom/PotInfo.h"
#include "growroom/PotPlacesScript.h"
#include "growroom/SeedsUIManager.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "platform/ui/ui.h"
#include "shell/AmountsManager.h"
#include "shell/RoomContext.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/ShellStyle.h"
#include "shell/TextsHolder.h"
#include "shell/UIAtlasesHolder.h"
#include "shell/UIHelpers.h"

namespace {
using engine::Object;
using engine::World;

// Returns the object it was given, so a finished panel can be hidden and stored in one expression.
Object* Hidden(Object* o) {
    o->SetActive(false);
    return o;
}

// The depth orders whole panels against one another: the action panel takes 30, the seed and water
// panels 31, so those two lie above it.
Object* Panel(Object* ui, const char* name, int depth) {
    Object* panel = World::CreateObject(name, ui);
    panel->AddComponent<engine::UIPanel>()->depth = depth;
    return panel;
}
// The panel's board, drawn under its buttons whatever its place among the children.
void Board(Object* panel, engine::Vec2 size) {
    // Depth 0 leaves room for the layers above: buttons at 2, captions at 3 and counters at 4.
    auto* back = engine::MakeSprite(panel, "Board", "MenuPanel", {0, 0}, size, 0);
    back->color = shell::kPaper;
    engine::AddCollider(back->gameObject());
}

// The caption sits just inside the lower edge and the optional hint above the upper one: for a
// height of 150 the label's y is -75 + 22 = -53 and the hint's is 75 + 20 = 95. The hint starts
// empty and inactive. The method travels as a string, so it has to match a name bound on the
// target.
engine::UIButton* LabelledButton(Object* parent, const char* name, const char* sprite, engine::Vec2 pos,
                                 engine::Vec2 size, engine::Behaviour* target, const char* method,
                                 engine::BindArgs args, const std::string& text, bool withHint = false) {
    auto* b = engine::MakeButton(parent, name, sprite, pos, size, target, method, std::move(args), 2);
    if (withHint)
        Hidden(engine::MakeLabel(b->gameObject(), "Hint", "", {0, size.y * 0.5f + 20}, {220, 40}, 24, 3)
                   ->gameObject());
    engine::MakeLabel(b->gameObject(), "Label", text, {0, -size.y * 0.5f + 22}, {size.x, 40}, 26, 3)->color =
        shell::kInk;
    return b;
}
}  // namespace

void AddPotPanelObjects(RoomContext& ctx) {
    Object* ui = ctx.uiRoot;
    InGameButtons* buttons = ctx.inGameButtons;
    InfoClickManager* hub = ctx.infoClickManager;
    if (!ui || !buttons || !hub) return;
    buttons->infoClickManager = hub;
    buttons->screenMessageCtrl = ctx.screenMessageCtrl;

    // The action panel: 0 a hint, 1 the main button, 2 the boost button, 3 the close button.
    Object* potPanel = Panel(ui, "PotPanel", 30);
    engine::MakeLabel(potPanel, "Hint", "", {0, 130}, {500, 40}, 26, 1);
    // The main and the boost button share one handler and differ only in the argument, 0 here and
    // 1 for the boost.
    auto* mainButton = LabelledButton(potPanel, "SeedsPotPanel", "seeds", {-150, 0}, {150, 150}, buttons,
                                      "PotPanelChoise", {0}, TextsHolder::waterText, true);
    LabelledButton(potPanel, "Power", "Power1", {20, 0}, {150, 150}, buttons, "PotPanelChoise", {1}, "Boost");
    auto* close = engine::MakeButton(potPanel, "CloseBtn", "ButtonGrey", {190, 0}, {100, 100}, buttons,
                                     "CloseMenus", {}, 2);
    engine::MakeLabel(close->gameObject(), "Label", "X", {0, 0}, {100, 100}, 44, 3)->color = shell::kPaper;
    auto* infinity = engine::MakeLabel(potPanel, "infinity", "\u221E", {-90, 60}, {60, 50}, 40, 3);
    infinity->color = shell::kInk;
    // The mark's keeper stays active while the panel is hidden, so the count is kept up.
    World::CreateObject("UnlimitedWaterMark", ui)->AddComponent<MaxFontSizeChange>()->infinity = infinity;
    // The board comes last here so that the child numbers listed above stay true; added first, it
    // would push the hint to 1 and the main button to 2.
    Board(potPanel, {560, 220});
    buttons->PotPanel = Hidden(potPanel);
    // A pot menu that opens hides it.
    hub->potPanels = potPanel;

    // The seed panel: children 1 to 5 the seed buttons, then back.
    Object* seeds = Panel(ui, "SeedsUIPanel", 31);
    // Here the board comes first and takes child 0, which is what makes seed button k child k.
    Board(seeds, {1020, 240});
    for (int k = 1; k <= 5; ++k) {
        const std::string n = std::to_string(k);
        // Button 1 stands at x = -400 and button 5 at -400 + 640 = 240, clear of the back button
        // at 420. The number also selects the icon and the handler, SeedType1 to SeedType5.
        auto* b = engine::MakeButton(seeds, "Seed" + n, "IconSeed" + n, {-400.0f + 160.0f * (k - 1), 10},
                                     {140, 140}, buttons, "SeedType" + n, {}, 2);
        engine::MakeLabel(b->gameObject(), "Count", "", {40, -50}, {80, 40}, 28, 3)->color = shell::kInk;
    }
    auto* back =
        engine::MakeButton(seeds, "BackBtn", "ButtonGrey", {420, 10}, {120, 100}, buttons, "Back", {}, 2);
    engine::MakeLabel(back->gameObject(), "Label", "Back", {0, 0}, {120, 100}, 30, 3)->color = shell::kPaper;
    buttons->SeedsUIPanel = Hidden(seeds);
    // The older seed row, laid out around the current pot by a scene control.
    Object* seedsUI = World::CreateObject("SeedsUI", ui);
    auto* seedRow = seedsUI->AddComponent<SeedsUIManager>();
    // The array counts from 0 and the names from 1, so SeedBag1 goes to entry 0. These buttons
    // call the same SeedType handlers as the seed panel.
    for (int k = 1; k <= 5; ++k)
        seedRow->seedsButtons[static_cast<std::size_t>(k - 1)] =
            engine::MakeButton(seedsUI, "SeedBag" + std::to_string(k), "IconSeed" + std::to_string(k),
                               {-400.0f + 160.0f * (k - 1), 0}, {120, 120}, buttons,
                               "SeedType" + std::to_string(k), {}, 2)
                ->gameObject();
    seedRow->RemoveAndClose = engine::MakeButton(seedsUI, "RemoveAndClose", "ButtonGrey", {420, 0},
                                                 {100, 100}, buttons, "CloseMenus", {}, 2)
                                  ->gameObject();
    buttons->SeedsUI = Hidden(seedsUI);

    // The water-and-boost panel: instant grow, common fertiliser, back and close.
    Object* power = Panel(ui, "WaterAndPowerUIPanel", 31);
    Board(power, {1000, 240});
    power->tag = "PowerUI";
    auto* instantGrow = LabelledButton(power, "InstantGrow", "Power3", {-380, 10}, {150, 150}, buttons,
                                       "MiracleGrowBag", {}, "Grow");
    auto* commonFert = LabelledButton(power, "CommonFert", "Power1", {-200, 10}, {150, 150}, buttons,
                                      "IncreaseStashYield", {}, "+50%");
    // Made without a target because its controller sits on the button's own object and can be
    // added only once the button exists; the click is bound right after that.
    auto* fert =
        LabelledButton(power, "StrainFert", "Power4", {100, 10}, {150, 150}, nullptr, "", {}, "+100%");
    auto* fertCtrl = fert->gameObject()->AddComponent<FertilizerController>();
    fert->onClick.Add(fertCtrl, "UseLocalFertilizer");
    fertCtrl->screenMessageCtrl = ctx.screenMessageCtrl;
    fertCtrl->button = fert;
    fertCtrl->fertNameText =
        engine::MakeLabel(fert->gameObject(), "fertNameText", "", {0, 50}, {140, 40}, 28, 3);
    fertCtrl->fertNameText->color = shell::kInk;
    auto* pBack =
        engine::MakeButton(power, "BackBtn", "ButtonGrey", {280, 10}, {140, 100}, buttons, "Back", {}, 2);
    engine::MakeLabel(pBack->gameObject(), "Label", "Back", {0, 0}, {140, 100}, 30, 3)->color = shell::kPaper;
    auto* pClose = engine::MakeButton(power, "CloseBtn", "ButtonGrey", {300, 10}, {100, 100}, buttons,
                                      "CloseMenus", {}, 2);
    engine::MakeLabel(pClose->gameObject(), "Label", "X", {0, 0}, {100, 100}, 44, 3)->color = shell::kPaper;
    // A notice of a boost given for free, fading in when shown.
    auto* freeBoost = engine::MakeLabel(power, "FreeBoost", "Free boost!", {0, 150}, {400, 50}, 32, 3);
    freeBoost->color = shell::kInk;
    auto* fade = freeBoost->gameObject()->AddComponent<engine::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = 0.5f;
    // Switched off so that the fade does not start with the scene; FreeBoostObject holds it in
    // myTA.
    fade->enabled = false;
    freeBoost->gameObject()->AddComponent<FreeBoostObject>()->myTA = fade;
    Hidden(freeBoost->gameObject());
    buttons->WaterAndPowerUIPanel = Hidden(power);

    // The panels' counters, kept up every fixed step while their panel is shown.
    auto* amounts = World::CreateObject("AmountsManager")->AddComponent<AmountsManager>();
    amounts->uiAtlasesHolder = ctx.uiAtlasesHolder;
    amounts->potPanelsGO = potPanel;
    amounts->powerPanelsGO = power;
    // A counter is placed towards the button's upper right corner, at depth 4, so that it lies
    // over the caption at 3.
    auto count = [](engine::UIButton* b, const char* name) {
        auto* t = engine::MakeText(b->gameObject(), name, "", {48, 52}, {90, 44}, 30, 4);
        t->color = shell::kInk;
        return t;
    };
    amounts->waterAmount = count(mainButton, "waterAmount");
    amounts->Power3 = count(instantGrow, "Power3");
    amounts->Power1 = count(commonFert, "Power1");
    buttons->bannerPopup = Hidden(World::CreateObject("bannerPopup", ui));

    // Slots count from 0 in the hub's arrays but from 1 in potPlaceNum. The place is wired before
    // the pot is looked up, so a slot without a PotInfo still gets its offer and misses only the
    // tap handler.
    for (int slot = 0; slot < 5; ++slot) {
        if (Object* place = hub->potsPlacesGOArr[static_cast<std::size_t>(slot)].Get()) {
            auto* offer = place->AddComponent<PotPlacesScript>();
            offer->potPlaceNum = slot + 1;
            offer->inGameButtons = buttons;
        }
        PotInfo* info = hub->PotInfoOfSlot(slot);
        if (!info) continue;
        auto* clicks = info->gameObject()->AddComponent<PotClicks>();
        clicks->MainCamera = ctx.camera;
        clicks->PotPanel = potPanel;
        clicks->SeedsUIPanel = seeds;
        clicks->WaterAndPowerUIPanel = power;
        clicks->infoClickManager = hub;
        clicks->inGameButtons = buttons;
    }
}
