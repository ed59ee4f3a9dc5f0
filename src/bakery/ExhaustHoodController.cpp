/*
 * Keeps three hood slots, with levels in the prefs and broken flags in an array, and turns a level
 * into numbers by decoding it to a model and a leaf count. Vent power, cold and power draw are
 * then a base by model plus a step per leaf. The fixed step weighs the vent power against the
 * smell of the ovens and pans and sets smoke and gauge from the result. The menu half works on one
 * open slot: OnExHoodBtn stores it in pressedExHoodNum, and the overridden level, repair and label
 * methods read it from there.
 */
#include "bakery/ExhaustHoodController.h"

#include <algorithm>

#include "bakery/ElectricShieldMngrDistr3.h"
#include "bakery/ExhaustHoodsMenuItemsElmnts.h"
#include "bakery/OvensController.h"
#include "bakery/PansController.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/media/draw_list.h"
#include "platform/save/prefs.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"

using engine::Object;
using engine::Prefs;

namespace {
// Vent power added per leaf, by model: a level that decodes to model 2 with 3 leaves vents 13 + 3
// * 2 = 19.
constexpr std::array<int, 5> kVentStep{1, 1, 2, 2, 4};
// A negative int would turn into a huge index, so the methods that take a slot test it with SlotOk
// before they index with it.
std::size_t U(int i) {
    return static_cast<std::size_t>(i);
}
void SetLabel(const EquipmentMenuView::Row& column, int row, const std::string& text) {
    if (engine::UILabel* l = EquipmentMenuView::LabelAt(column, row)) l->text = text;
}
// The colour opens a run of text and [-] ends it: Wrap("F43877", 15) gives [F43877]15[-].
std::string Wrap(std::string_view colour, int value) {
    return "[" + std::string(colour) + "]" + std::to_string(value) + "[-]";
}
}  // namespace

// The result is a save key, "ExHoodLvl_2" for slot 2; with another spelling the stored hoods would
// read as not installed.
std::string ExhaustHoodController::LvlKey(int slot) {
    return "ExHoodLvl_" + std::to_string(slot);
}

std::string ExhaustHoodController::WorkTimeKey(int slot) {
    return "ExHood" + std::to_string(slot) + "WorkTime";
}

void ExhaustHoodController::OnStart() {
    // The default makes a missing key look like an empty slot, so both cases give station 0 a hood
    // at level 0. The write comes before the loop below, which then draws that hood instead of the
    // empty picture.
    const int first = Prefs::GetInt(LvlKey(0), bakery::kNotInstalled);
    if (first == bakery::kNotInstalled) SetNewExHoodLvl(0, 0);
    if (OvensController* ovens = ovensCtrl.Get())
        for (int i = 0; i < 3; ++i) {
            Object* oven = ovens->GetCurOvenGO(i);
            // A station without a shown, installed oven is skipped, and its hood object is left as
            // it was.
            if (!oven || !oven->activeSelf() || ovens->GetCurOvenLvl(i) == bakery::kNotInstalled) continue;
            if (GetExHoodLvlByID(i) == bakery::kNotInstalled)
                SetEmptyExHoodImage(i);
            else
                SetExHoodImage(i, GetExHoodIntType(i));
        }
    BindRowButtons();
}

void ExhaustHoodController::OnFixedStep() {
    // The limit starts at 0, so the first step computes at once; after that at least
    // delayCalcSmell seconds pass between two runs.
    if (engine::Time::fixedTime() < nextCalcSmellTime) return;
    CalcSmell();
    nextCalcSmellTime = engine::Time::fixedTime() + delayCalcSmell;
}

void ExhaustHoodController::CalcSmell() {
    OvensController* ovens = ovensCtrl.Get();
    PansController* pans = pansCtrl.Get();
    // A missing ovens or pans controller adds no smell. With 9 from the ovens, 6 from the pans and
    // a vent power of 11 the excess is 4; strong ventilation makes it negative.
    deltaSmell = (ovens ? ovens->GetSmellLvl() : 0) + (pans ? pans->GetSmellLvl() : 0) - GetTotalVentPower();
    for (int i = 0; i < 3; ++i) {
        Object* panSmoke = smellSmokePanArr[U(i)].Get();
        Object* ovenSmoke = smellSmokeOvenArr[U(i)].Get();
        // Smoke needs an excess of at least 3 and a product in this station's own pan. The size
        // test keeps the index valid when the list does not hold its three entries.
        const bool panOn =
            deltaSmell > 2 && pans && pans->PansArr.size() == 3 && pans->PansArr[U(i)].isProdInCurPan;
        const bool ovenOn =
            deltaSmell > 2 && ovens && ovens->OvensArr.size() == 3 && ovens->OvensArr[U(i)].isProdInCurOven;
        // The fit to the pan's model is made only on the change from hidden to shown and before
        // SetActive, so the smoke appears at the right size and a running one is not disturbed.
        if (panSmoke && panOn && !panSmoke->activeSelf()) {
            const int model = pans->GetPanIntType(i);
            if (Object* bot = panSmoke->FindChild("SmellSmoke_Bot"))
                if (auto* grow = bot->GetComponent<engine::TweenScale>()) {
                    // Only the width is replaced, the other two axes keep their values: over a pan
                    // of model 1 the smoke grows from 2.5 to 3.1.
                    grow->from = {smellXScaleByPanType[U(model)], grow->from.y, grow->from.z};
                    grow->to = {smellXScaleByPanType[U(model)] + 0.6f, grow->to.y, grow->to.z};
                }
            panSmoke->localPosition.y = smellYPosByPanType[U(model)];
        }
        if (panSmoke && panSmoke->activeSelf() != panOn) panSmoke->SetActive(panOn);
        if (ovenSmoke && ovenSmoke->activeSelf() != ovenOn) ovenSmoke->SetActive(ovenOn);
    }
    if (engine::UISprite* gauge = smellScaleSpr.Get()) {
        // Up to 1 is green, 2 and 3 are orange, and 4 or more is red.
        const engine::Color c = deltaSmell <= 1   ? engine::Color{0, 1, 0, 1}
                                : deltaSmell <= 3 ? orangeColor
                                                  : engine::Color{1, 0, 0, 1};
        // The alpha is carried over because the blink tween animates it; a fixed value here would
        // break into the blinking at each run.
        gauge->color = {c.r, c.g, c.b, gauge->color.a};
        if (auto* blink = gauge->GetComponent<engine::TweenAlpha>()) {
            blink->enabled = deltaSmell >= 5;
            // A tween switched off in mid-blink would leave the gauge half faded, so the alpha
            // goes back to full.
            if (deltaSmell < 5) gauge->color.a = 1;
        }
        // An excess of 3 fills 0.6 of the gauge; zero or less still shows 0.1, and 5 or more fills
        // it.
        gauge->SetFillAmount(std::clamp(static_cast<float>(deltaSmell) / 5.0f, 0.1f, 1.0f));
    }
}

void ExhaustHoodController::OnExHoodBtn(int slot) {
    if (!SlotOk(slot)) {
        engine::Log::Info("ExhaustHoodController.OnExHoodBtn: no hood slot " + std::to_string(slot));
        return;
    }
    if (!BeginOpen()) return;
    // The slot is stored before the rows are opened because Level, Broken and the label methods
    // work on it.
    pressedExHoodNum = slot;
    OpenRows(true);
}

int ExhaustHoodController::GetExHoodLvlByID(int slot) {
    if (!SlotOk(slot)) return bakery::kNotInstalled;
    const std::string key = LvlKey(slot);
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, bakery::kNotInstalled);
    return Prefs::GetInt(key, bakery::kNotInstalled);
}

// A slot outside 0..2 is ignored without a log line; the level is written as given.
void ExhaustHoodController::SetNewExHoodLvl(int slot, int level) {
    if (SlotOk(slot)) Prefs::SetInt(LvlKey(slot), level);
}

int ExhaustHoodController::GetExHoodIntType(int slot) {
    return GetExHoodIntTypeByLvl(GetExHoodLvlByID(slot));
}

int ExhaustHoodController::GetExHoodIntTypeByLvl(int level) {
    return KindOf().Decode(level).model;
}

int ExhaustHoodController::GetProgressExHoodLvl(int level) {
    return KindOf().Decode(level).leaves;
}

int ExhaustHoodController::GetVentPowByID(int slot) {
    return GetVentPowByLvl(GetExHoodLvlByID(slot));
}

int ExhaustHoodController::GetVentPowByLvl(int level) {
    const tiered::Decoded d = KindOf().Decode(level);
    return initialByTypeSmellArr[U(d.model)] + d.leaves * kVentStep[U(d.model)];
}

// The first model gives 5, each further model 5 more and each leaf 1: model 2 with 3 leaves gives
// 3 + 10 + 5 = 18.
int ExhaustHoodController::GetColdByExHoodGONum(int slot) {
    const int level = GetExHoodLvlByID(slot);
    if (!SlotOk(slot) || level == bakery::kNotInstalled || needRepairArr[U(slot)]) return 0;
    const tiered::Decoded d = KindOf().Decode(level);
    return d.leaves + 5 * d.model + 5;
}

// FillUpgradeLabels subtracts two of these results. Both use the same model, so the difference is
// purely the change in leaves.
int ExhaustHoodController::GetColdByExHoodLvl(int level) {
    if (level == bakery::kNotInstalled) return 0;
    return KindOf().Decode(level).leaves + 5 * GetExHoodIntType(pressedExHoodNum) + 5;
}

// A leaf costs more on a bigger model: model 2 with 3 leaves draws 18 + 3 * 3 = 27. Whether a hood
// is installed is not tested here, so CountEnergyExp does it before calling.
int ExhaustHoodController::GetEnergyExpByID(int slot) {
    const tiered::Decoded d = KindOf().Decode(GetExHoodLvlByID(slot));
    return initialByTypeEnergyArr[U(d.model)] + d.leaves * (d.model + 1);
}

// Only the broken flag is looked at; unlike the cold and power sums, this one does not ask whether
// the hood object is shown.
int ExhaustHoodController::GetTotalVentPower() {
    int vent = 0;
    for (int i = 0; i < 3; ++i)
        if (!needRepairArr[U(i)]) vent += GetVentPowByID(i);
    return vent;
}

int ExhaustHoodController::totalExHoodCold() {
    int cold = 0;
    for (int i = 0; i < 3; ++i) {
        Object* hood = exHoodsGOArr[U(i)].Get();
        if (hood && hood->activeSelf() && !needRepairArr[U(i)]) cold += GetColdByExHoodGONum(i);
    }
    return cold;
}

int ExhaustHoodController::CountEnergyExp() {
    int draw = 0;
    for (int i = 0; i < 3; ++i) {
        Object* hood = exHoodsGOArr[U(i)].Get();
        // An empty slot is shown too, with its own picture, so an active object does not prove
        // that a hood is there and the level is tested as well.
        if (hood && hood->activeSelf() && !needRepairArr[U(i)] &&
            GetExHoodLvlByID(i) != bakery::kNotInstalled)
            draw += GetEnergyExpByID(i);
    }
    return draw;
}

// The stored level is not touched, so after MarkRepaired the hood works with the level it had.
void ExhaustHoodController::NeedRepair(int slot) {
    if (!SlotOk(slot)) {
        engine::Log::Info("ExhaustHoodController.NeedRepair: no hood slot " + std::to_string(slot));
        return;
    }
    needRepairArr[U(slot)] = true;
    if (Object* icon = allBrokenIcons[U(slot)].Get()) icon->SetActive(true);
}

void ExhaustHoodController::SetExHoodImage(int slot, int model) {
    Object* hood = GetCurExHoodGO(slot);
    if (!hood || model < 0 || model > 4) return;
    hood->SetActive(true);
    // Picture names count from 1: model 0 is "ExhaustHood1", and "ExhaustHood0" is the empty
    // slot's picture.
    if (auto* s = hood->GetComponent<engine::SpriteWidget>())
        s->spriteName = "ExhaustHood" + std::to_string(model + 1);
}

void ExhaustHoodController::SetEmptyExHoodImage(int slot) {
    Object* hood = GetCurExHoodGO(slot);
    if (!hood) return;
    hood->SetActive(true);
    if (auto* s = hood->GetComponent<engine::SpriteWidget>()) s->spriteName = "ExhaustHood0";
}

Object* ExhaustHoodController::GetCurExHoodGO(int slot) {
    return SlotOk(slot) ? exHoodsGOArr[U(slot)].Get() : nullptr;
}

EquipmentMenuView* ExhaustHoodController::View() const {
    return exHoodsMenuItemsElmnts.Get();
}

bool ExhaustHoodController::Broken() {
    return SlotOk(pressedExHoodNum) && needRepairArr[U(pressedExHoodNum)];
}

void ExhaustHoodController::MarkRepaired() {
    if (!SlotOk(pressedExHoodNum)) return;
    needRepairArr[U(pressedExHoodNum)] = false;
    if (Object* icon = allBrokenIcons[U(pressedExHoodNum)].Get()) icon->SetActive(false);
    // The saved work time starts from 0 again with each repair.
    Prefs::SetFloat(WorkTimeKey(pressedExHoodNum), 0);
}

bool ExhaustHoodController::IsLowEnergy() {
    ElectricShieldMngrDistr3* shield = electricShieldMngr.Get();
    // Without a switchboard the power counts as sufficient.
    return shield && shield->IsLowEnergy();
}

void ExhaustHoodController::SetParmsLblsToStartVals() {
    ExhaustHoodsMenuItemsElmnts* view = exHoodsMenuItemsElmnts.Get();
    if (!view) return;
    // These are the values of a model without leaves: row 2 shows 13 vent power, 15 cold and 18
    // power draw.
    for (int r = 0; r < 5; ++r) {
        SetLabel(view->smellTextGOArr, r, Wrap("00F006", initialByTypeSmellArr[U(r)]));
        SetLabel(view->coldTextGOArr, r, Wrap("F43877", 5 + 5 * r));
        SetLabel(view->energyTextGOArr, r, std::to_string(initialByTypeEnergyArr[U(r)]));
    }
    view->HideAllWeedIcons();
}

void ExhaustHoodController::FillOwnedRow(int row) {
    ExhaustHoodsMenuItemsElmnts* view = exHoodsMenuItemsElmnts.Get();
    if (!view) return;
    // The cold is asked by slot and so reads 0 while the hood is broken; the vent power is asked
    // by level and keeps its value.
    SetLabel(view->coldTextGOArr, row, Wrap("F43877", GetColdByExHoodGONum(pressedExHoodNum)));
    SetLabel(view->smellTextGOArr, row, Wrap("00F006", GetVentPowByLvl(Level())));
}

void ExhaustHoodController::FillUpgradeLabels(int level, bool afterUpgrade) {
    ExhaustHoodsMenuItemsElmnts* view = exHoodsMenuItemsElmnts.Get();
    const int row = KindOf().OwnedRow(level);
    if (!view || row < 0) return;
    // The cold comes from the slot's stored level but the vent power from the argument, so the two
    // agree only if that level has already been written.
    std::string cold = Wrap("F43877", GetColdByExHoodGONum(pressedExHoodNum));
    std::string vent = Wrap("00F006", GetVentPowByLvl(level));
    // The gain is the difference to the next level and is left off once the model has its 5
    // leaves.
    if (KindOf().Decode(level).leaves < 5) {
        cold +=
            "[F1FF00]+" + std::to_string(GetColdByExHoodLvl(level + 1) - GetColdByExHoodLvl(level)) + "[-]";
        // The flag changes nothing but the space before the plus sign.
        vent += std::string(afterUpgrade ? "[F1FF00] +" : "[F1FF00]+") +
                std::to_string(GetVentPowByLvl(level + 1) - GetVentPowByLvl(level)) + "[-]";
    }
    SetLabel(view->coldTextGOArr, row, cold);
    SetLabel(view->smellTextGOArr, row, vent);
}

void ExhaustHoodController::SetEnergyLabel(int row, bool withGain) {
    ExhaustHoodsMenuItemsElmnts* view = exHoodsMenuItemsElmnts.Get();
    if (!view || row < 0) return;
    const tiered::Decoded d = KindOf().Decode(Level());
    std::string text = std::to_string(GetEnergyExpByID(pressedExHoodNum));
    // The gain is the step per leaf that GetEnergyExpByID uses: model 2 with 3 leaves shows
    // "27+3".
    if (withGain && d.leaves < 5) text += "+" + std::to_string(d.model + 1);
    SetLabel(view->energyTextGOArr, row, text);
}

void ExhaustHoodController::PlayOpenSound() {
    if (ItemsSoundsCtrl* sounds = itemsSoundsCtrl.Get()) sounds->PlayExHoodSound();
}

void ExhaustHoodController::Register() {
    using C = ExhaustHoodController;
    using engine::Bindings;
    RegisterAppliance<C>("exHood", "exHoodUnlockPrices");
    // The scroll view is a member of the base class, so its pointer names ApplianceCtrl and the
    // class it is bound for is given separately.
    Bindings::FieldOf<C, &ApplianceCtrl::menuScrView>("exHoodMenuScrView");
    Bindings::Field<&C::initialByTypeSmellArr>("initialByTypeSmellArr");
    Bindings::Field<&C::initialByTypeEnergyArr>("initialByTypeEnergyArr");
    Bindings::Field<&C::smellXScaleByPanType>("smellXScaleByPanType");
    Bindings::Field<&C::smellYPosByPanType>("smellYPosByPanType");
    Bindings::Field<&C::exHoodsGOArr>("exHoodsGOArr");
    Bindings::Field<&C::needRepairArr>("needRepairArr");
    Bindings::Field<&C::allBrokenIcons>("allBrokenIcons");
    Bindings::Field<&C::smellSmokePanArr>("smellSmokePanArr");
    Bindings::Field<&C::smellSmokeOvenArr>("smellSmokeOvenArr");
    Bindings::Field<&C::deltaSmell>("deltaSmell");
    Bindings::Field<&C::delayCalcSmell>("delayCalcSmell");
    Bindings::Field<&C::nextCalcSmellTime>("nextCalcSmellTime");
    Bindings::Field<&C::smellScaleSpr>("smellScaleSpr");
    Bindings::Field<&C::orangeColor>("orangeColor");
    Bindings::Field<&C::exHoodsMenuItemsElmnts>("exHoodsMenuItemsElmnts");
    Bindings::Field<&C::scrollItemUnlockableArray>("scrollItemUnlockableArray");
    Bindings::Field<&C::pressedExHoodNum>("pressedExHoodNum");
    Bindings::Field<&C::ovensCtrl>("ovensCtrl");
    Bindings::Field<&C::pansCtrl>("pansCtrl");
    Bindings::Field<&C::electricShieldMngr>("electricShieldMngr");
    Bindings::Method<&C::OnExHoodBtn>("OnExHoodBtn");
    Bindings::Method<&C::GetExHoodLvlByID>("GetExHoodLvlByID");
    Bindings::Method<&C::SetNewExHoodLvl>("SetNewExHoodLvl");
    Bindings::Method<&C::GetExHoodIntType>("GetExHoodIntType");
    Bindings::Method<&C::GetExHoodIntTypeByLvl>("GetExHoodIntTypeByLvl");
    Bindings::Method<&C::GetProgressExHoodLvl>("GetProgressExHoodLvl");
    Bindings::Method<&C::GetVentPowByID>("GetVentPowByID");
    Bindings::Method<&C::GetVentPowByLvl>("GetVentPowByLvl");
    Bindings::Method<&C::GetColdByExHoodGONum>("GetColdByExHoodGONum");
    Bindings::Method<&C::GetColdByExHoodLvl>("GetColdByExHoodLvl");
    Bindings::Method<&C::GetEnergyExpByID>("GetEnergyExpByID");
    Bindings::Method<&C::GetTotalVentPower>("GetTotalVentPower");
    Bindings::Method<&C::CountEnergyExp>("CountEnergyExp");
    Bindings::Method<&C::NeedRepair>("NeedRepair");
    Bindings::Method<&C::SetExHoodImage>("SetExHoodImage");
    Bindings::Method<&C::SetEmptyExHoodImage>("SetEmptyExHoodImage");
    // The name is overloaded; the cast picks the form that takes a slot.
    Bindings::Method<static_cast<Object* (C::*)(int)>(&C::GetCurExHoodGO)>("GetCurExHoodGO");
    // No field holds this sum: it is added up anew at each read and handed out as text.
    Bindings::ComputedField("ExhaustHoodController.totalExHoodCold", [](engine::Behaviour& b) {
        return std::to_string(static_cast<C&>(b).totalExHoodCold());
    });
}
