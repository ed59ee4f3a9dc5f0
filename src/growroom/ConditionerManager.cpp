#include "growroom/ConditionerManager.h"

#include <algorithm>
#include <string>

#include "growroom/EnergyBalance.h"
#include "growroom/GlowRotation.h"
#include "growroom/RoomItemsClicks.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"

namespace {
constexpr int kMaxLevel = 30;
}  // namespace

int ConditionerManager::CoolingOf(int model, int leaves) {
    switch (model) {
        case 1:
            return leaves + 5;
        case 2:
            return 3 * leaves + 10;
        case 3:
            return 5 * leaves + 25;
        case 4:
            return 8 * leaves + 50;
        case 5:
            return 12 * leaves + 90;
        default:
            return 0;
    }
}

void ConditionerManager::OnStart() {
    SetConditionerImage(GetCondIntType());
}

int ConditionerManager::GetCurCondLvl() {
    return energy::GetCurCondLvl();
}

int ConditionerManager::GetCondIntType() {
    return energy::GetCondIntType();
}

int ConditionerManager::GetProgressCondLvl(int condLv) {
    return energy::GetProgressCondLvl(condLv);
}

int ConditionerManager::GetCoolLvl(int COND_LVL) {
    if (needRepair) return 0;
    return CoolingOf(GetCondIntType(), GetProgressCondLvl(COND_LVL));
}

void ConditionerManager::SetConditionerLvl(int newLvlNum) {
    engine::Prefs::SetInt(energy::CondKey(), std::min(newLvlNum, kMaxLevel));
}

engine::Object* ConditionerManager::GetCurCondGO() {
    const int model = GetCondIntType();
    return model >= 0 && model < static_cast<int>(conditionerGOArr.size())
               ? conditionerGOArr[static_cast<std::size_t>(model)].Get()
               : nullptr;
}

engine::Object* ConditionerManager::GetCurBrokenCondImage() {
    engine::Object* cond = GetCurCondGO();
    auto* clicks = cond ? cond->GetComponentInChildren<RoomItemsClicks>(true) : nullptr;
    return clicks ? clicks->brokenGO.Get() : nullptr;
}

void ConditionerManager::SetFan(bool on) {
    engine::Object* cond = GetCurCondGO();
    if (!cond) return;
    for (auto* fan : cond->GetComponentsInChildren<GlowRotation>(true)) fan->allowRotate = on;
}

void ConditionerManager::StopConditioners() {
    if (engine::Object* broken = GetCurBrokenCondImage()) broken->SetActive(true);
    SetFan(false);
}

void ConditionerManager::StartConditioners() {
    if (engine::Object* broken = GetCurBrokenCondImage()) broken->SetActive(false);
    SetFan(true);
}

void ConditionerManager::HideAllConditioners() {
    for (auto& cond : conditionerGOArr)
        if (cond && cond->activeSelf()) cond->SetActive(false);
}

void ConditionerManager::SetConditionerImage(int COND_TYPE) {
    HideAllConditioners();
    if (COND_TYPE < 0 || COND_TYPE >= static_cast<int>(conditionerGOArr.size())) return;
    if (auto* cond = conditionerGOArr[static_cast<std::size_t>(COND_TYPE)].Get()) cond->SetActive(true);
}

void ConditionerManager::Register() {
    using engine::Bindings;
    using C = ConditionerManager;
    Bindings::Field<&C::infoClickManager>("infoClickManager");
    Bindings::Field<&C::needRepair>("needRepair");
    Bindings::Field<&C::conditionerGOArr>("conditionerGOArr");
    Bindings::ComputedField("ConditionerManager.CoolLvl", [](engine::Behaviour& b) {
        return std::to_string(static_cast<C&>(b).CoolLvl());
    });
    Bindings::Method<&C::GetCoolLvl>("GetCoolLvl");
    Bindings::Method<&C::GetCurCondLvl>("GetCurCondLvl");
    Bindings::Method<&C::GetCondIntType>("GetCondIntType");
    Bindings::Method<&C::GetProgressCondLvl>("GetProgressCondLvl");
    Bindings::Method<&C::SetConditionerLvl>("SetConditionerLvl");
    Bindings::Method<&C::GetCurCondGO>("GetCurCondGO");
    Bindings::Method<&C::GetCurBrokenCondImage>("GetCurBrokenCondImage");
    Bindings::Method<&C::StopConditioners>("StopConditioners");
    Bindings::Method<&C::StartConditioners>("StartConditioners");
    Bindings::Method<&C::HideAllConditioners>("HideAllConditioners");
    Bindings::Method<&C::SetConditionerImage>("SetConditionerImage");
}
