/*
 * Builds the room's climate equipment and wires it to managers that already exist.
 * AddClimateObjects takes the managers from the hub, adds the conditioner and ventilation images
 * to the room, then the menus, smell smoke and gauges, and stores each new object in the manager
 * that will drive it. A missing manager, room or UI root leaves out just the parts that depend on
 * it. The images and the smoke are built hidden, so showing the right one is left to the managers.
 */
#include "growroom/ClimateObjects.h"

#include <string>

#include "growroom/CondMenuItemsElmnts.h"
#include "growroom/ConditionerManager.h"
#include "growroom/EquipmentObjects.h"
#include "growroom/GlowRotation.h"
#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "growroom/PotInfo.h"
#include "growroom/RepairManager.h"
#include "growroom/RoomItemsClicks.h"
#include "growroom/SmellManager.h"
#include "growroom/TemperatureManager.h"
#include "growroom/VentMenuItemsElmnts.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/RoomContext.h"
#include "shell/ShellStyle.h"

using engine::Object;
using engine::World;

namespace {

// Returns its argument so that an object can be built, hidden and stored in one expression; null
// passes through.
Object* Hidden(Object* o) {
    if (o) o->SetActive(false);
    return o;
}

// One room image per conditioner model (0: the empty wall mount), each tappable, with a
// broken image and, from model 1 on, a turning fan.
void AddConditioners(RoomContext& ctx, InfoClickManager* hub, ConditionerManager* cond) {
    Object* row = World::CreateObject("Conditioner", ctx.room);
    row->localPosition = {-7.4f, 3.2f, 0};
    // The loop number is the model, and it ties the parts together: model 3 uses the image
    // "Conditioner3", the blades "FanBlades3" and slot 3 of conditionerGOArr. That array therefore
    // needs six slots.
    for (int m = 0; m <= 5; ++m) {
        const std::string name = "Conditioner" + std::to_string(m);
        auto* image = engine::MakeWorldSprite(row, name, name, {0, 0, 0}, {2.0f, 1.2f}, 3, true);
        auto* clicks = image->gameObject()->AddComponent<RoomItemsClicks>();
        // The click component needs both the hub and the item type, since the same class serves
        // the ventilation with VENT.
        clicks->infoClickManager = hub;
        clicks->itemType = RoomItemsClicks::ItemTYPE::COND;
        // Model 0 is the bare mount and has nothing to turn. The fan is a child of the image, so
        // it is shown and hidden with it.
        if (m > 0) {
            auto* fan = engine::MakeWorldSprite(image->gameObject(), "Fan", "FanBlades" + std::to_string(m),
                                                {0.55f, 0, 0}, {0.6f, 0.6f}, 4);
            fan->gameObject()->AddComponent<GlowRotation>()->speed = 6;
        }
        Object* broken = Hidden(engine::MakeWorldSprite(image->gameObject(), "BrokenCond", "BrokenMark",
                                                        {0, 0, 0}, {1.0f, 1.0f}, 7)
                                    ->gameObject());
        // The same broken mark goes to the click component and to the repair manager, if there is
        // one. It starts hidden as a child of its image.
        clicks->brokenGO = broken;
        if (ctx.repairManager) ctx.repairManager->AddBroken(broken);
        cond->conditionerGOArr[static_cast<std::size_t>(m)] = Hidden(image->gameObject());
    }
}

// One room image per ventilation model (0: the empty wall duct), each tappable, with a
// broken image and, from model 1 on, a turning fan.
void AddVentilation(RoomContext& ctx, InfoClickManager* hub, SmellManager* smell) {
    Object* row = World::CreateObject("Ventilation", ctx.room);
    // On the left wall, under the conditioner and above the door.
    row->localPosition = {-7.5f, 1.45f, 0};
    for (int m = 0; m <= 5; ++m) {
        const std::string name = "Ventilator" + std::to_string(m);
        // Only model 0 has a sprite named differently from its object: the object is
        // "Ventilator0", its picture "VentilatorGrey".
        auto* image = engine::MakeWorldSprite(row, name, m == 0 ? "VentilatorGrey" : name, {0, 0, 0},
                                              {1.4f, 1.3f}, 3, true);
        auto* clicks = image->gameObject()->AddComponent<RoomItemsClicks>();
        clicks->infoClickManager = hub;
        clicks->itemType = RoomItemsClicks::ItemTYPE::VENT;
        if (m > 0) {
            auto* fan = engine::MakeWorldSprite(image->gameObject(), "Fan", "FanBlades" + std::to_string(m),
                                                {0, 0.08f, 0}, {0.8f, 0.8f}, 4);
            fan->gameObject()->AddComponent<GlowRotation>()->speed = 5;
            // Fans are appended from model 1 on, while ventilationGO is indexed by model. The two
            // are offset: starting from an empty list, the fan of model 1 is entry 0 and its image
            // is slot 1.
            smell->ventilatorsGO.emplace_back(fan->gameObject());
        }
        Object* broken = Hidden(engine::MakeWorldSprite(image->gameObject(), "BrokenVent", "BrokenMark",
                                                        {0, 0, 0}, {1.0f, 1.0f}, 7)
                                    ->gameObject());
        clicks->brokenGO = broken;
        if (ctx.repairManager) ctx.repairManager->AddBroken(broken);
        smell->ventilationGO[static_cast<std::size_t>(m)] = Hidden(image->gameObject());
    }
    // The hub gets the whole row, not a single model's image.
    hub->ventilation = row;
}

// The conditioner's and the ventilation's menus, on the shared equipment menu.
void AddClimateMenus(Object* ui, ConditionerManager* cond, SmellManager* smell) {
    if (cond) {
        // The view is created before the menu is described, because the description holds the
        // addresses of the view's arrays for BuildEquipmentMenu. The manager gets its link to the
        // view first as well.
        auto* view = World::CreateObject("menuCondPlax_GO", ui)->AddComponent<CondMenuItemsElmnts>();
        cond->condMenuItemsElmnts = view;
        BuildEquipmentMenu({"menuCondPlax_GO",
                            "Air conditioner",
                            "Cond",
                            &tiered::CondKind(),
                            {"Small air conditioner", "Air conditioner Snow", "Air conditioner Winter",
                             "Air Zudoravuvv 1500", "Air Zudoravuvv 3000"},
                            {"Conditioner1", "Conditioner2", "Conditioner3", "Conditioner4", "Conditioner5"},
                            {{"IconCooling", -60, &view->coolTextGOArr, &view->iconCoolGOArr},
                             {"IconEnergy", 220, &view->energyTextGOArr, &view->iconEnergyGOArr}},
                            true},
                           cond, view);
    }
    if (smell) {
        auto* view = World::CreateObject("menuVentPlax_GO", ui)->AddComponent<VentMenuItemsElmnts>();
        // This view also points back to its manager, so the two are linked both ways before the
        // menu is built.
        view->smellManager = smell;
        smell->ventMenuItemsElmnts = view;
        BuildEquipmentMenu({"menuVentPlax_GO",
                            "Ventilation",
                            "Vent",
                            &tiered::VentKind(),
                            {"Small carbon air filter", "Medium air carbon filter", "Large air carbon filter",
                             "Carbon hydro filter", "Large carbon hydro filter"},
                            {"Ventilator1", "Ventilator2", "Ventilator3", "Ventilator4", "Ventilator5"},
                            {{"IconSmell", -60, &view->smellTextGOArr, &view->iconSmellGOArr},
                             {"IconEnergy", 220, &view->energyTextGOArr, &view->iconEnergyGOArr}},
                            true},
                           smell, view);
    }
}

// A gauge at the top right: a filled bar whose alpha tween blinks it.
engine::UISprite* AddGauge(Object* ui, const std::string& name, const std::string& icon, float y,
                           const std::string& barName) {
    Object* gauge = World::CreateObject(name, ui);
    gauge->localPosition = {820, y, 0};
    engine::MakeSprite(gauge, icon, icon, {-150, 0}, {52, 52}, 30);
    engine::MakeSprite(gauge, "GaugeFrame", "LevelBarFrame", {0, 0}, {230, 46}, 29);
    engine::MakeSprite(gauge, "GaugeTrack", "DarkTrackPanel", {0, 0}, {216, 32}, 29);
    auto* bar = engine::MakeSprite(gauge, barName, "WhiteGaugeFill", {0, 0}, {208, 24}, 30);
    // The bar starts a fifth full and green, and is returned so that the caller can hand it to the
    // manager.
    bar->SetFillAmount(0.2f);
    bar->color = {0, 1, 0, 1};
    auto* blink = bar->gameObject()->AddComponent<engine::TweenAlpha>();
    blink->from = 1;
    blink->to = 0.3f;
    blink->duration = 0.5f;
    blink->style = engine::UITweener::Style::PingPong;
    // Built switched off, so the bar keeps a steady alpha until the tween is enabled. It then goes
    // from 1 to 0.3 in half a second and back, one blink a second.
    blink->enabled = false;
    return bar;
}

// The smell counts each pot's plant while it shows; a smoke rises over it when the room
// smells too much.
void AddSmellObjects(InfoClickManager* hub, SmellManager* smell) {
    // The pot's index is also the slot in plantsGO and plantsSmellSmokeGO, so both need room for
    // each pot. An empty pot or one without PotInfo is passed over and its slots stay as they
    // were.
    for (std::size_t i = 0; i < hub->potsGOArray.size(); ++i) {
        Object* pot = hub->potsGOArray[i].Get();
        PotInfo* info = pot ? pot->GetComponent<PotInfo>() : nullptr;
        if (!info) continue;
        // A pot without a plant image still gets its smoke below.
        if (info->weedImage) smell->plantsGO[i] = info->weedImage->gameObject();
        // Wisps of grey waves that drift up over the plant.
        Object* smoke = World::CreateObject("Smoke", pot);
        smoke->localPosition = {0, 2.4f, 0};
        // The wisps climb to the right and fade: the first sits at x -0.25, y 0 with alpha 0.85,
        // the third at x 0.25, y 0.7 with alpha 0.45.
        for (int k = 0; k < 3; ++k) {
            auto* wisp = engine::MakeWorldText(
                smoke, "Wisp" + std::to_string(k + 1), "~ ~",
                {0.25f * static_cast<float>(k - 1), 0.35f * static_cast<float>(k), 0}, 72, 9);
            wisp->color = {0.88f, 0.88f, 0.85f, 0.85f - 0.2f * static_cast<float>(k)};
        }
        // The tween moves the parent, so the three wisps rise together by 0.7 in 1.5 seconds and
        // then start again from the bottom.
        auto* rise = smoke->AddComponent<engine::TweenPosition>();
        rise->from = {0, 2.2f, 0};
        rise->to = {0, 2.9f, 0};
        rise->duration = 1.5f;
        rise->style = engine::UITweener::Style::Loop;
        smell->plantsSmellSmokeGO[i] = Hidden(smoke);
    }
}

}  // namespace

// Needs the hub with its managers and pots already set, since everything here is attached to them;
// without a hub it builds nothing.
void AddClimateObjects(RoomContext& ctx) {
    InfoClickManager* hub = ctx.infoClickManager;
    if (!hub) return;
    ConditionerManager* cond = hub->conditionerManager.Get();
    TemperatureManager* temperature = hub->temperatureManager.Get();
    SmellManager* smell = hub->smellManager.Get();
    // Each builder uses the room and its manager without testing them, so both are checked here.
    if (cond && ctx.room) AddConditioners(ctx, hub, cond);
    if (smell && ctx.room) AddVentilation(ctx, hub, smell);
    // The equipment sounds are the lamps' (the equipment builder runs first).
    if (LampsManager* lamps = hub->lampsManager.Get()) {
        if (cond) cond->itemsSoundsCtrl = lamps->itemsSoundsCtrl;
        if (smell) smell->itemsSoundsCtrl = lamps->itemsSoundsCtrl;
    }
    if (ctx.uiRoot) AddClimateMenus(ctx.uiRoot, cond, smell);
    if (smell) {
        // The smoke hangs on the pots, so it needs neither the room object nor the UI root; only
        // the gauge does.
        AddSmellObjects(hub, smell);
        if (ctx.uiRoot)
            smell->smellScaleSpr = AddGauge(ctx.uiRoot, "SmellGauge", "IconSmell", 240, "smellScaleSpr");
    }
    if (temperature) {
        // The colour is set even when there is no UI root and so no gauge. The two gauges stand 60
        // units apart at y 240 and 300, which leaves 14 between frames 46 high.
        temperature->orangeColor = {1, 0.55f, 0, 1};
        if (ctx.uiRoot)
            temperature->temperatureScaleSpr =
                AddGauge(ctx.uiRoot, "TemperatureGauge", "IconTemperature", 300, "temperatureScaleSpr");
    }
}
