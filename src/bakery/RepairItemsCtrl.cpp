/*
 * Wears the kitchen's equipment out and keeps one shared list of what is broken. At start the
 * saved breakdowns are marked again through their controllers and listed; after that each fixed
 * step passes the timers of working items through Wear, which may break an item and list it. The
 * go-to button reads the same list: its visibility is refreshed on a delay, and a tap visits the
 * entries in turn. A repaired item has to be taken out through RemBrokenItemFromArr, since its
 * entry counts towards the limit of two.
 */
#include "bakery/RepairItemsCtrl.h"

#include <algorithm>
#include <functional>

#include "bakery/ConditionerControllerDistr3.h"
#include "bakery/ElectricShieldMngrDistr3.h"
#include "bakery/ExhaustHoodController.h"
#include "bakery/OvensController.h"
#include "platform/core/bindings.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "shell/MoveCamToTarget.h"

using engine::Object;
using engine::Prefs;

// Raising the lower end makes a break likelier: from 0, 6 of the 101 whole numbers up to 100 reach
// 95 (about 5.9%); from 25, 6 of 76 do (about 7.9%). Without a conditioner controller the roll
// starts from 0.
int RepairItemsCtrl::BrokeChance() {
    ConditionerControllerDistr3* cond = condCtrl.Get();
    return cond && cond->deltaTemp >= 5 ? 25 : 0;
}

// The limit of two is not applied here: whatever was saved as broken is listed. OvensArr has to be
// filled before this runs, because its flags decide which ovens are marked.
void RepairItemsCtrl::CheckForBrokenItems() {
    if (OvensController* ovens = ovensCtrl.Get())
        for (int i = 0; i < static_cast<int>(ovens->OvensArr.size()); ++i)
            if (ovens->OvensArr[static_cast<std::size_t>(i)].needRepair) {
                ovens->NeedRepair(i);
                brokenItemsArr.emplace_back(ovens->GetCurOvenGO(i));
            }
    if (ExhaustHoodController* hoods = exHoodsCtrl.Get())
        for (int i = 0; i < 3; ++i)
            if (hoods->needRepairArr[static_cast<std::size_t>(i)]) {
                hoods->NeedRepair(i);
                brokenItemsArr.emplace_back(hoods->GetCurExHoodGO(i));
            }
    if (ElectricShieldMngrDistr3* shield = elShCtrl.Get())
        if (Prefs::GetInt(ElectricShieldMngrDistr3::kNeedRepairKey, 0) == 1) {
            shield->NeedRepair();
            brokenItemsArr.emplace_back(shield->elShieldGO.Get());
        }
    if (ConditionerControllerDistr3* cond = condCtrl.Get())
        if (Prefs::GetInt(ConditionerControllerDistr3::kNeedRepairKey, 0) == 1) {
            cond->NeedRepair();
            brokenItemsArr.emplace_back(cond->conditionerGO.Get());
        }
    if (Object* o = goToBrokenItemBtn.Get())
        if (auto* button = o->GetComponent<engine::UIButton>())
            button->onClick.Add(this, "GoToBrokenItemsBtn");
}

// Below the limit the timer just grows by one fixed step. At the limit there are three ways out:
// held back at 340, broken with the timer left as it is, or back to 0 for another full run.
float RepairItemsCtrl::Wear(float timer, Object* item, const std::function<void()>& breakIt) {
    if (timer < kWearLimit) return timer + engine::Time::fixedDeltaTime();
    // Tested before the roll, so a full list costs the item no roll: its timer drops to 340 and it
    // tries again some 10 s later instead of after 350 s.
    if (brokenItemsArr.size() >= 2) return kHoldTime;
    if (engine::Random::RangeInclusive(BrokeChance(), 100) >= 95) {
        // The callback has to set the flag that OnFixedStep tests; otherwise the item would come
        // back here and could be listed twice.
        breakIt();
        brokenItemsArr.emplace_back(item);
        return timer;
    }
    return 0;
}

// Items are handled in a fixed order, and Wear reads the list as it stands, so when one place is
// left an oven that breaks takes it before a hood can roll in the same step.
void RepairItemsCtrl::OnFixedStep() {
    if (OvensController* ovens = ovensCtrl.Get())
        for (int i = 0; i < static_cast<int>(ovens->OvensArr.size()) && i < 3; ++i) {
            Oven& o = ovens->OvensArr[static_cast<std::size_t>(i)];
            // An oven that is not installed or already broken keeps its timer unchanged.
            if (o.ovenLvl == bakery::kNotInstalled || o.needRepair) continue;
            o.ovenWorkTime =
                Wear(o.ovenWorkTime, ovens->GetCurOvenGO(i), [ovens, i] { ovens->NeedRepair(i); });
        }
    if (ExhaustHoodController* hoods = exHoodsCtrl.Get())
        for (int i = 0; i < 3; ++i) {
            if (hoods->GetExHoodLvlByID(i) == bakery::kNotInstalled ||
                hoods->needRepairArr[static_cast<std::size_t>(i)])
                continue;
            const std::string key = ExhaustHoodController::WorkTimeKey(i);
            // Hood timers live in Prefs under a key per hood, unlike oven timers, which sit in the
            // Oven record. The new value is stored after Wear returns, so after any break it
            // caused.
            Prefs::SetFloat(key, Wear(Prefs::GetFloat(key, 0), hoods->GetCurExHoodGO(i),
                                      [hoods, i] { hoods->NeedRepair(i); }));
        }
    if (ElectricShieldMngrDistr3* shield = elShCtrl.Get())
        if (Prefs::GetInt(ElectricShieldMngrDistr3::kNeedRepairKey, 0) == 0) {
            constexpr std::string_view key = ElectricShieldMngrDistr3::kWorkTimeKey;
            Prefs::SetFloat(key, Wear(Prefs::GetFloat(key, 0), shield->elShieldGO.Get(),
                                      [shield] { shield->NeedRepair(); }));
        }
    if (ConditionerControllerDistr3* cond = condCtrl.Get())
        if (cond->GetCondIntType() > 0 &&
            Prefs::GetInt(ConditionerControllerDistr3::kNeedRepairKey, 0) == 0) {
            constexpr std::string_view key = ConditionerControllerDistr3::kWorkTimeKey;
            Prefs::SetFloat(key, Wear(Prefs::GetFloat(key, 0), cond->conditionerGO.Get(),
                                      [cond] { cond->NeedRepair(); }));
        }
    // nextShowTime starts at 0, so the first step already refreshes the button; later ones wait
    // for the delay.
    if (engine::Time::fixedTime() >= nextShowTime) ShowGoToBrokItemsBtn();
}

void RepairItemsCtrl::ShowGoToBrokItemsBtn() {
    if (Object* button = goToBrokenItemBtn.Get()) {
        const bool want = !brokenItemsArr.empty();
        // SetActive is called only on a change, as this runs several times a second.
        if (button->activeSelf() != want) button->SetActive(want);
    }
    nextShowTime = engine::Time::fixedTime() + showBrItemsBtnDelay;
}

// Matches by object identity and removes one entry. A null is refused first, because it would
// otherwise match an entry whose object is gone.
void RepairItemsCtrl::RemBrokenItemFromArr(Object* repairedItemT) {
    if (!repairedItemT) return;
    const auto it =
        std::find_if(brokenItemsArr.begin(), brokenItemsArr.end(),
                     [repairedItemT](const engine::Ref<Object>& r) { return r.Get() == repairedItemT; });
    if (it != brokenItemsArr.end()) brokenItemsArr.erase(it);
}

// Dropping the dead entries first is what lets the code below use the object without a null test.
// It also frees their places under the limit of two.
void RepairItemsCtrl::GoToBrokenItemsBtn() {
    // An item whose object is gone leaves the list: it can't be visited.
    std::erase_if(brokenItemsArr, [](const engine::Ref<Object>& r) { return !r.Get(); });
    if (brokenItemsArr.empty()) return;
    // The list may have shrunk since the last tap, so the index is checked before use. With two
    // items the taps go 0, 1, then 2 wraps to 0.
    if (nextItemMoveInd >= static_cast<int>(brokenItemsArr.size()) || nextItemMoveInd < 0)
        nextItemMoveInd = 0;
    MoveCamToTarget::MoveCamToPos(
        brokenItemsArr[static_cast<std::size_t>(nextItemMoveInd)].Get()->position());
    ++nextItemMoveInd;
}

void RepairItemsCtrl::Register() {
    using C = RepairItemsCtrl;
    using engine::Bindings;
    Bindings::Field<&C::ovensCtrl>("ovensCtrl");
    Bindings::Field<&C::exHoodsCtrl>("exHoodsCtrl");
    Bindings::Field<&C::elShCtrl>("elShCtrl");
    Bindings::Field<&C::condCtrl>("condCtrl");
    Bindings::Field<&C::brokenItemsNum>("brokenItemsNum");
    Bindings::Field<&C::brokenItemsArr>("brokenItemsArr");
    Bindings::Field<&C::goToBrokenItemBtn>("goToBrokenItemBtn");
    Bindings::Field<&C::showBrItemsBtnDelay>("showBrItemsBtnDelay");
    Bindings::Field<&C::nextShowTime>("nextShowTime");
    Bindings::Field<&C::nextItemMoveInd>("nextItemMoveInd");
    Bindings::Method<&C::CheckForBrokenItems>("CheckForBrokenItems");
    Bindings::Method<&C::RemBrokenItemFromArr>("RemBrokenItemFromArr");
    Bindings::Method<&C::GoToBrokenItemsBtn>("GoToBrokenItemsBtn");
    Bindings::Method<&C::ShowGoToBrokItemsBtn>("ShowGoToBrokItemsBtn");
    // Exposed as a computed field, so the value is worked out from the current temperature on each
    // read.
    Bindings::ComputedField("RepairItemsCtrl.BrokeChance", [](engine::Behaviour& b) {
        return std::to_string(static_cast<C&>(b).BrokeChance());
    });
}
