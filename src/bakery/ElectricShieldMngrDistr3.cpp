/*
 * Keeps the level of the bakery's electric shield in Prefs and turns it into a model, a leaf count
 * and an energy capacity. OnFixedStep repeats CountEnergy at intervals, which adds up what the
 * hoods, pans, conditioner and fridge use and writes it against the capacity on the menu label.
 * The repair flag, also in Prefs, links NeedRepair, MarkRepaired and GetMaxElectricLvl: while it
 * is set the capacity is 0. The remaining overrides fill the shield's rows in the equipment menu
 * that OnElShieldBtn opens.
 */
#include "bakery/ElectricShieldMngrDistr3.h"

#include <algorithm>

#include "bakery/ConditionerControllerDistr3.h"
#include "bakery/ExhaustHoodController.h"
#include "bakery/FridgeController.h"
#include "bakery/PansController.h"
#include "growroom/ElShieldMenuItemsElmnts.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/media/draw_list.h"
#include "platform/save/prefs.h"
#include "platform/ui/widget.h"
#include "shell/ChoosePanel.h"
#include "shell/UIAtlasesHolder.h"

using engine::Object;
using engine::Prefs;

namespace {
// Energy added by each leaf, indexed by model 0 to 4.
constexpr std::array<int, 5> kCapacityStep{10, 25, 50, 75, 100};
}

void ElectricShieldMngrDistr3::OnStart() {
    GetCurElShieldLvl();
    SetElShieldImage();
    BindRowButtons();
}

void ElectricShieldMngrDistr3::OnFixedStep() {
    // Prices are set once, by whichever comes first, this step or a call to Init; the shared flag
    // stops the second.
    if (!isInited) {
        SetUnlockPrices();
        isInited = true;
    }
    if (engine::Time::fixedTime() < nextCalcTime) return;
    CountEnergy();
    // Counted from now and not from the planned time, so a long gap gives one recount and no
    // burst. Between recounts usedEnergy can be up to about countDelay old.
    nextCalcTime = engine::Time::fixedTime() + countDelay;
}

void ElectricShieldMngrDistr3::Init() {
    if (isInited) return;
    SetUnlockPrices();
    isInited = true;
}

void ElectricShieldMngrDistr3::CountEnergy() {
    ExhaustHoodController* hoods = exHoodCtrl.Get();
    PansController* pans = pansCtrl.Get();
    ConditionerControllerDistr3* cond = condCtrl.Get();
    // A controller that is not linked adds 0. The fridge's share is a static value, so it needs no
    // reference.
    usedEnergy = (hoods ? hoods->CountEnergyExp() : 0) + (pans ? pans->CountEnergyExp() : 0) +
                 (cond ? cond->CountEnergyExp() : 0) + FridgeController::energyExp;
    const int cap = TotalEnergy();
    if (engine::UILabel* label = energyMenuText.Get()) {
        label->text = std::to_string(usedEnergy) + "/" + std::to_string(cap);
        // Red warns when fewer than 2 units are left: 48/50 is white, while 49/50 and anything
        // over the capacity are red.
        label->color = cap - usedEnergy < 2 ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
    }
}

void ElectricShieldMngrDistr3::OnElShieldBtn() {
    if (!BeginOpen()) return;
    OpenRows(false);
}

int ElectricShieldMngrDistr3::GetCurElShieldLvl() {
    // Reading the level also creates the key on first use, so this getter can write to Prefs.
    if (!Prefs::HasKey(kLvlKey)) Prefs::SetInt(kLvlKey, 0);
    return Prefs::GetInt(kLvlKey, 0);
}

void ElectricShieldMngrDistr3::SetElShieldLvl(int newLvlNum) {
    // Levels stop at 30, so 31 is stored as 30. The picture is not refreshed here;
    // SetElShieldImage has to follow when the model changes.
    Prefs::SetInt(kLvlKey, std::min(newLvlNum, 30));
}

int ElectricShieldMngrDistr3::GetElShieldIntType() {
    return KindOf().Decode(GetCurElShieldLvl()).model;
}

int ElectricShieldMngrDistr3::GetProgressElShieldLvl(int ITEM_LVL) {
    return KindOf().Decode(ITEM_LVL).leaves;
}

int ElectricShieldMngrDistr3::GetMaxElectricLvl(int EL_SHIELD_LVL) {
    // A shield waiting for repair gives no energy at any level, until MarkRepaired clears the key.
    if (Prefs::GetInt(kNeedRepairKey, 0) != 0) return 0;
    // The model comes from the saved level and not from the argument, so pass only levels of the
    // current model. It must be 0 to 4 to index the arrays below.
    const auto t = static_cast<std::size_t>(GetElShieldIntType());
    // Model 2 with 3 leaves gives its initial value plus 50 * 3, which is 150 more than with no
    // leaves.
    return initialByTypeEnergyArr[t] + kCapacityStep[t] * GetProgressElShieldLvl(EL_SHIELD_LVL);
}

int ElectricShieldMngrDistr3::GetUnlockElShieldPriceByType(int ITEM_TYPE) {
    // A type outside 0 to 4 falls back to the price of type 0 instead of reading past the array.
    return unlockPrices[static_cast<std::size_t>(ITEM_TYPE >= 0 && ITEM_TYPE < 5 ? ITEM_TYPE : 0)];
}

void ElectricShieldMngrDistr3::NeedRepair() {
    Prefs::SetInt(kNeedRepairKey, 1);
    if (Object* broken = brokenGO.Get()) broken->SetActive(true);
}

void ElectricShieldMngrDistr3::SetElShieldImage() {
    Object* shield = elShieldGO.Get();
    if (!shield) return;
    shield->SetActive(true);
    const std::string name = "ElectShield" + std::to_string(GetElShieldIntType());
    // The atlas holder maps a name such as "ElectShield2" to its room picture; without a holder
    // the plain name is used.
    const UIAtlasesHolder* atlas = uiAtlasesHolder.Get();
    if (auto* s = shield->GetComponent<engine::SpriteWidget>())
        s->spriteName = atlas ? atlas->RoomItem(name) : name;
}

EquipmentMenuView* ElectricShieldMngrDistr3::View() const {
    return elShieldMenuItemsElmnts.Get();
}

bool ElectricShieldMngrDistr3::Broken() {
    return Prefs::GetInt(kNeedRepairKey, 0) == 1;
}

void ElectricShieldMngrDistr3::MarkRepaired() {
    if (Object* broken = brokenGO.Get()) broken->SetActive(false);
    // The work time goes back to 0 together with the flag, so a repaired shield does not keep the
    // time from before the repair.
    Prefs::SetFloat(kWorkTimeKey, 0);
    Prefs::SetInt(kNeedRepairKey, 0);
}

std::string ElectricShieldMngrDistr3::CapacityText(int level) {
    std::string text = std::to_string(GetMaxElectricLvl(level));
    // Below 5 leaves the gain of the next level is added to the text. For model 1, where the next
    // level has one more leaf, that is "+25"; during a needed repair both capacities are 0 and the
    // text reads "0+0".
    if (GetProgressElShieldLvl(level) < 5)
        text += "+" + std::to_string(GetMaxElectricLvl(level + 1) - GetMaxElectricLvl(level));
    return text;
}

void ElectricShieldMngrDistr3::FillOwnedRow(int row) {
    if (ElShieldMenuItemsElmnts* view = elShieldMenuItemsElmnts.Get())
        if (engine::UILabel* l = EquipmentMenuView::LabelAt(view->energyTextGOArr, row))
            l->text = std::to_string(TotalEnergy());
}

void ElectricShieldMngrDistr3::FillUpgradeLabels(int level, bool /*afterUpgrade*/) {
    // Both the view and the label may be absent, in which case nothing is written. The row is
    // derived from the level, and the text is the same before and after an upgrade.
    if (ElShieldMenuItemsElmnts* view = elShieldMenuItemsElmnts.Get())
        if (engine::UILabel* l = EquipmentMenuView::LabelAt(view->energyTextGOArr, KindOf().OwnedRow(level)))
            l->text = CapacityText(level);
}

void ElectricShieldMngrDistr3::AfterUnlock(int /*row*/) {
    // An unlock can change the model, which is part of the picture's name.
    SetElShieldImage();
}

void ElectricShieldMngrDistr3::PlayOpenSound() {
    if (ItemsSoundsCtrl* sounds = itemsSoundsCtrl.Get()) sounds->PlayElShieldSound();
}

void ElectricShieldMngrDistr3::Register() {
    using C = ElectricShieldMngrDistr3;
    using engine::Bindings;
    RegisterAppliance<C>("elShield", "elShieldUnlockPrices");
    // This inherited field is bound under a name that differs from the member's, so a lookup by
    // "uiAtlasesHolder" would not match this binding.
    Bindings::FieldOf<C, &ApplianceCtrl::uiAtlasesHolder>("atlasHolder");
    Bindings::Field<&C::exHoodCtrl>("exHoodCtrl");
    Bindings::Field<&C::pansCtrl>("pansCtrl");
    Bindings::Field<&C::condCtrl>("condCtrl");
    Bindings::Field<&C::chooseShopPan>("chooseShopPan");
    Bindings::Field<&C::elShieldGO>("elShieldGO");
    Bindings::Field<&C::brokenGO>("brokenGO");
    Bindings::Field<&C::elShieldMenuItemsElmnts>("elShieldMenuItemsElmnts");
    Bindings::Field<&C::scrollItemUnlockableArray>("scrollItemUnlockableArray");
    Bindings::Field<&C::usedEnergy>("usedEnergy");
    Bindings::Field<&C::energyMenuText>("energyMenuText");
    Bindings::Field<&C::initialByTypeEnergyArr>("initialByTypeEnergyArr");
    Bindings::Field<&C::countDelay>("countDelay");
    Bindings::Field<&C::nextCalcTime>("nextCalcTime");
    Bindings::Method<&C::Init>("Init");
    Bindings::Method<&C::OnElShieldBtn>("OnElShieldBtn");
    Bindings::Method<&C::GetCurElShieldLvl>("GetCurElShieldLvl");
    Bindings::Method<&C::SetElShieldLvl>("SetElShieldLvl");
    Bindings::Method<&C::GetElShieldIntType>("GetElShieldIntType");
    Bindings::Method<&C::GetProgressElShieldLvl>("GetProgressElShieldLvl");
    Bindings::Method<&C::GetMaxElectricLvl>("GetMaxElectricLvl");
    Bindings::Method<&C::GetUnlockElShieldPriceByType>("GetUnlockElShieldPriceByType");
    Bindings::Method<&C::NeedRepair>("NeedRepair");
    // Computed fields have no storage: the value is worked out at each read and returned as text,
    // here "true" or "false".
    Bindings::ComputedField("ElectricShieldMngrDistr3.IsLowEnergy", [](engine::Behaviour& b) {
        return static_cast<C&>(b).IsLowEnergy() ? "true" : "false";
    });
    Bindings::ComputedField("ElectricShieldMngrDistr3.TotalEnergy", [](engine::Behaviour& b) {
        return std::to_string(static_cast<C&>(b).TotalEnergy());
    });
}
