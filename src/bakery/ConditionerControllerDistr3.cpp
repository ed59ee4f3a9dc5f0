/*
 * Turns one stored level into the air conditioner's cooling, power draw, room picture and menu
 * labels, and turns the kitchen's heat balance into the colour and length of a gauge. The level
 * and the broken flag live in Prefs and are read again on each query, so a write there reaches the
 * next calculation without any cached copy to refresh. Decoding a level gives a model and its
 * leaves, and the tables here are indexed by model - 1. The fixed step drives the temperature,
 * while the inherited appliance code drives the menu through the overrides.
 */
#include "bakery/ConditionerControllerDistr3.h"

#include <algorithm>

#include "bakery/ElectricShieldMngrDistr3.h"
#include "bakery/ExhaustHoodController.h"
#include "bakery/OvensController.h"
#include "bakery/PansController.h"
#include "growroom/CondMenuItemsElmnts.h"
#include "growroom/GlowRotation.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/media/draw_list.h"
#include "platform/save/prefs.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"

using engine::Object;
using engine::Prefs;

namespace {
// Cooling added by one leaf, indexed by model - 1: a leaf of model 3 adds 5.
constexpr std::array<int, 5> kCoolStep{1, 3, 5, 8, 12};
// The cast would turn a negative index into a huge one, so callers rule out model 0 or clamp
// before they subtract or index.
std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}
void SetLabel(const EquipmentMenuView::Row& column, int row, const std::string& text) {
    if (engine::UILabel* l = EquipmentMenuView::LabelAt(column, row)) l->text = text;
}
// The bracketed code colours the number and "[-]" ends the colour, so text appended afterwards
// keeps its own.
std::string Cool(int value) {
    return "[00D2F0]" + std::to_string(value) + "[-]";
}
}  // namespace

void ConditionerControllerDistr3::OnCreate() {
    const int level = GetCondLvl();
    const int model = GetCondIntType(level);
    SetConditionerImage(model);
    engine::Log::Info("GetCondLvl(): " + std::to_string(level));
    engine::Log::Info("GetCondIntType(): " + std::to_string(model));
}

void ConditionerControllerDistr3::OnStart() {
    BindRowButtons();
}

void ConditionerControllerDistr3::OnFixedStep() {
    // Init runs from the first fixed step here, unless a caller has already run it; its own flag
    // makes repeated calls harmless.
    if (!isInited) Init();
    if (engine::Time::fixedTime() < nextTempCalcTime) return;
    CalcTemperature();
    // The next time counts from now and not from the missed deadline, so a long stall leads to one
    // calculation and not a burst of them.
    nextTempCalcTime = engine::Time::fixedTime() + delayTempCalc;
}

void ConditionerControllerDistr3::Init() {
    if (isInited) return;
    // Prices supplied by the kind replace the constructor's defaults; without a supplier the
    // defaults stay.
    if (Kind().remotePrices) unlockPrices = Kind().remotePrices();
    isInited = true;
}

void ConditionerControllerDistr3::CalcTemperature() {
    OvensController* ovens = ovensCtrl.Get();
    PansController* pans = pansCtrl.Get();
    ExhaustHoodController* hoods = exHoodsCtrl.Get();
    // The constant 4 is the excess with no heat and no cooling. Ovens 6, pans 3, cooling 7 and
    // hoods 2 give 6 + 3 - 7 - 2 + 4 = 4. A missing controller counts as 0, and deltaTemp is
    // stored even when there is no gauge to show it.
    deltaTemp = (ovens ? ovens->TotalOvensHeat() : 0) + (pans ? pans->TotalPansHeat() : 0) - CoolLvl() -
                (hoods ? hoods->totalExHoodCold() : 0) + 4;
    engine::UISprite* gauge = temperatureScaleSpr.Get();
    if (!gauge) return;
    const engine::Color c = deltaTemp <= 1   ? greenColor
                            : deltaTemp == 2 ? yellowColor
                            : deltaTemp <= 4 ? orangeColor
                                             : redColor;
    // Alpha is carried over because the blinking tween animates it; writing c.a would make the
    // blink jump.
    gauge->color = {c.r, c.g, c.b, gauge->color.a};
    if (auto* blink = gauge->GetComponent<engine::TweenAlpha>()) {
        // Blinking starts at 5, the same bound at which the colour turns red. Once the tween is
        // off, alpha is set back to 1, or the gauge would stay as faint as the blink left it.
        blink->enabled = deltaTemp > 4;
        if (deltaTemp <= 4) gauge->color.a = 1;
    }
    // An excess of 3 fills 0.6 of the gauge. Values of 1 or less stay at 0.2, so a short bar
    // remains visible, and 5 or more fill it.
    gauge->SetFillAmount(std::clamp(static_cast<float>(deltaTemp) / 5.0f, 0.2f, 1.0f));
}

void ConditionerControllerDistr3::OnCondBtn() {
    // Its close does nothing while the tutorial runs: the menu would never close.
    if (Globals::isTutorial) return;
    if (!BeginOpen()) return;
    OpenRows(true);
}

int ConditionerControllerDistr3::GetCondLvl() {
    // The key is written on the first read, so after any call here it exists in Prefs.
    if (!Prefs::HasKey(kLvlKey)) Prefs::SetInt(kLvlKey, 0);
    return Prefs::GetInt(kLvlKey, 0);
}

void ConditionerControllerDistr3::SetConditionerLvl(int level) {
    Prefs::SetInt(kLvlKey, std::min(level, 30));
}

int ConditionerControllerDistr3::GetCondIntType(int level) {
    return KindOf().Decode(level).model;
}

int ConditionerControllerDistr3::GetProgressCondLvl(int level) {
    return KindOf().Decode(level).leaves;
}

// The model comes from the stored level and only the leaves from the argument. With model 3 stored
// and a level of 2 leaves the result is 25 + 5 * 2 = 35. The early return also keeps model 0 from
// indexing entry -1.
int ConditionerControllerDistr3::GetCoolLvl(int level) {
    const int m = GetCondIntType();
    if (m <= 0 || Prefs::GetInt(kNeedRepairKey, 0) != 0) return 0;
    return initialByTypeColdArr[U(m - 1)] + kCoolStep[U(m - 1)] * GetProgressCondLvl(level);
}

// Works from the level alone and ignores whether the unit is broken or hidden, so the menu can
// quote the draw of a level. Model 3 with 2 leaves draws 18 + 3 * 2 = 24.
int ConditionerControllerDistr3::CountEnergyExp(int level) {
    const tiered::Decoded d = KindOf().Decode(level);
    if (d.model <= 0) return 0;
    return initialByTypeEnergyArr[U(d.model - 1)] + d.model * d.leaves;
}

// The actual draw at this moment, with the room object's visibility and the broken flag checked
// before the level is used.
int ConditionerControllerDistr3::CountEnergyExp() {
    Object* cond = conditionerGO.Get();
    if (!cond || !cond->activeInHierarchy() || Broken()) return 0;
    return CountEnergyExp(GetCondLvl());
}

void ConditionerControllerDistr3::SetFan(bool turning) {
    Object* fan = ventRotGO.Get();
    if (!fan) return;
    if (auto* rot = fan->GetComponent<GlowRotation>()) rot->allowRotate = turning;
}

void ConditionerControllerDistr3::SetConditionerImage(int model) {
    // The tables and pictures cover models 0 to 5; for another value the room stays as it was.
    if (model < 0 || model > 5) return;
    if (Object* cond = conditionerGO.Get())
        if (auto* s = cond->GetComponent<engine::SpriteWidget>())
            s->spriteName = "Cond_" + std::to_string(model);
    if (model > 0) {
        SetCondLampsOn();
    } else {
        if (Object* g = greenLampGO.Get()) g->SetActive(false);
        if (Object* r = redLampGO.Get()) r->SetActive(false);
    }
    Object* fan = ventRotGO.Get();
    // The fan's parent is switched, not the fan alone, so the whole block around it appears with
    // model 5 and disappears with the others.
    if (Object* block = fan ? fan->parent() : nullptr) block->SetActive(model == 5);
    SetFan(model == 5 && !Broken());
}

void ConditionerControllerDistr3::SetCondLampsOn() {
    // The lamp's place follows the stored level, not the model handed to SetConditionerImage, so
    // the level has to be written before the picture is changed.
    const int m = GetCondIntType();
    if (Object* g = greenLampGO.Get()) {
        g->localPosition = greenLampPosArr[U(std::clamp(m, 0, 5))];
        g->SetActive(true);
    }
    if (Object* r = redLampGO.Get()) r->SetActive(false);
}

void ConditionerControllerDistr3::BreakLampsOff() {
    const int m = GetCondIntType();
    if (Object* r = redLampGO.Get()) {
        r->localPosition = redLampPosArr[U(std::clamp(m, 0, 5))];
        r->SetActive(true);
    }
    if (Object* g = greenLampGO.Get()) g->SetActive(false);
}

void ConditionerControllerDistr3::NeedRepair() {
    if (Object* broken = brokenGO.Get()) broken->SetActive(true);
    // With this flag set, GetCoolLvl and CountEnergyExp() return 0, so the next temperature
    // calculation runs without the unit's cooling.
    Prefs::SetInt(kNeedRepairKey, 1);
    SetFan(false);
    BreakLampsOff();
}

EquipmentMenuView* ConditionerControllerDistr3::View() const {
    return condMenuItemsElmnts.Get();
}

bool ConditionerControllerDistr3::Broken() {
    return Prefs::GetInt(kNeedRepairKey, 0) != 0;
}

void ConditionerControllerDistr3::MarkRepaired() {
    if (Object* broken = brokenGO.Get()) broken->SetActive(false);
    // The work time restarts at 0 together with the flag, and both changes are stored in Prefs.
    Prefs::SetFloat(kWorkTimeKey, 0);
    Prefs::SetInt(kNeedRepairKey, 0);
    // The fan turns again only if the repaired unit is model 5, the one whose fan block is shown.
    SetFan(GetCondIntType() == 5);
    SetCondLampsOn();
}

bool ConditionerControllerDistr3::IsLowEnergy() {
    ElectricShieldMngrDistr3* shield = elShieldCtrl.Get();
    // Without a shield controller the answer is false, so its absence does not count as low
    // energy.
    return shield && shield->IsLowEnergy();
}

void ConditionerControllerDistr3::SetParmsLblsToStartVals() {
    CondMenuItemsElmnts* view = condMenuItemsElmnts.Get();
    if (!view) return;
    for (int r = 0; r < 5; ++r) {
        // Starting values are those of a model with no leaves, and row r shows model r + 1.
        SetLabel(view->coolTextGOArr, r, Cool(initialByTypeColdArr[U(r)]));
        SetLabel(view->energyTextGOArr, r, std::to_string(initialByTypeEnergyArr[U(r)]));
    }
}

void ConditionerControllerDistr3::FillOwnedRow(int row) {
    if (CondMenuItemsElmnts* view = condMenuItemsElmnts.Get())
        SetLabel(view->coolTextGOArr, row, Cool(CoolLvl()));
}

void ConditionerControllerDistr3::FillUpgradeLabels(int level, bool /*afterUpgrade*/) {
    CondMenuItemsElmnts* view = condMenuItemsElmnts.Get();
    // OwnedRow can give a negative row, for which there is no label to fill.
    const int row = KindOf().OwnedRow(level);
    if (!view || row < 0) return;
    std::string text = Cool(GetCoolLvl(level));
    // The gain is the difference to the next level. Model 1 with 2 leaves shows 5 + 1 * 2 = 7 and
    // "+1". At 5 leaves no gain is added, because the leaves of this model are used up.
    if (GetProgressCondLvl(level) < 5)
        text += "[F1FF00]+" + std::to_string(GetCoolLvl(level + 1) - GetCoolLvl(level)) + "[-]";
    SetLabel(view->coolTextGOArr, row, text);
}

void ConditionerControllerDistr3::SetEnergyLabel(int row, bool withGain) {
    CondMenuItemsElmnts* view = condMenuItemsElmnts.Get();
    if (!view || row < 0) return;
    const int level = GetCondLvl();
    // Uses the level-only overload, so the menu shows the draw even while the unit is broken.
    // Model 2 with 1 leaf gives 8 + 2 * 1 = 10, and its gain is "+2".
    std::string text = std::to_string(CountEnergyExp(level));
    if (withGain && GetProgressCondLvl(level) <= 4)
        text += "+" + std::to_string(CountEnergyExp(level + 1) - CountEnergyExp(level));
    SetLabel(view->energyTextGOArr, row, text);
}

void ConditionerControllerDistr3::AfterToolUpgrade() {
    engine::Log::Info("UpgrdeCondUpgrToolBtn 1");
}

void ConditionerControllerDistr3::PlayOpenSound() {
    if (ItemsSoundsCtrl* sounds = itemsSoundsCtrl.Get()) sounds->PlayConditSound();
}

void ConditionerControllerDistr3::Register() {
    using C = ConditionerControllerDistr3;
    using engine::Bindings;
    RegisterAppliance<C>("cond", "conditionerUnlockPrices");
    Bindings::Field<&C::initialByTypeColdArr>("initialByTypeColdArr");
    Bindings::Field<&C::initialByTypeEnergyArr>("initialByTypeEnergyArr");
    Bindings::Field<&C::deltaTemp>("deltaTemp");
    Bindings::Field<&C::delayTempCalc>("delayTempCalc");
    Bindings::Field<&C::nextTempCalcTime>("nextTempCalcTime");
    Bindings::Field<&C::temperatureScaleSpr>("temperatureScaleSpr");
    Bindings::Field<&C::greenColor>("greenColor");
    Bindings::Field<&C::yellowColor>("yellowColor");
    Bindings::Field<&C::redColor>("redColor");
    Bindings::Field<&C::orangeColor>("orangeColor");
    Bindings::Field<&C::conditionerGO>("conditionerGO");
    Bindings::Field<&C::ventRotGO>("ventRotGO");
    Bindings::Field<&C::brokenGO>("brokenGO");
    Bindings::Field<&C::greenLampGO>("greenLampGO");
    Bindings::Field<&C::redLampGO>("redLampGO");
    Bindings::Field<&C::greenLampPosArr>("greenLampPosArr");
    Bindings::Field<&C::redLampPosArr>("redLampPosArr");
    Bindings::Field<&C::condMenuItemsElmnts>("condMenuItemsElmnts");
    Bindings::Field<&C::scrollItemUnlockableArray>("scrollItemUnlockableArray");
    Bindings::Field<&C::ovensCtrl>("ovensCtrl");
    Bindings::Field<&C::pansCtrl>("pansCtrl");
    Bindings::Field<&C::exHoodsCtrl>("exHoodsCtrl");
    Bindings::Field<&C::elShieldCtrl>("elShieldCtrl");
    Bindings::Method<&C::Init>("Init");
    Bindings::Method<&C::OnCondBtn>("OnCondBtn");
    Bindings::Method<&C::GetCondLvl>("GetCondLvl");
    Bindings::Method<&C::SetConditionerLvl>("SetConditionerLvl");
    // The cast picks the overload without arguments; the name alone would be ambiguous.
    Bindings::Method<static_cast<int (C::*)()>(&C::GetCondIntType)>("GetCondIntType");
    Bindings::Method<&C::GetProgressCondLvl>("GetProgressCondLvl");
    Bindings::Method<&C::GetCoolLvl>("GetCoolLvl");
    Bindings::Method<static_cast<int (C::*)()>(&C::CountEnergyExp)>("CountEnergyExp");
    Bindings::Method<&C::SetConditionerImage>("SetConditionerImage");
    Bindings::Method<&C::SetCondLampsOn>("SetCondLampsOn");
    Bindings::Method<&C::BreakLampsOff>("BreakLampsOff");
    Bindings::Method<&C::NeedRepair>("NeedRepair");
    // Computed fields hand out the value as text, worked out when it is asked for.
    Bindings::ComputedField("ConditionerControllerDistr3.DeltaTemp", [](engine::Behaviour& b) {
        return std::to_string(static_cast<C&>(b).DeltaTemp());
    });
    Bindings::ComputedField("ConditionerControllerDistr3.CoolLvl", [](engine::Behaviour& b) {
        return std::to_string(static_cast<C&>(b).CoolLvl());
    });
}
