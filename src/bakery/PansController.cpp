#include "bakery/PansController.h"

#include <algorithm>

#include "bakery/OvensController.h"
#include "bakery/PansMenuItemsElmnts.h"
#include "bakery/RecipesChocolate.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/json_record.h"
#include "platform/save/prefs.h"
#include "platform/ui/widget.h"

using engine::Object;

namespace {
constexpr std::array<int, 6> kChocolateSmell{2, 5, 8, 12, 14, 16};
constexpr std::array<int, 5> kEnergyBase{3, 8, 18, 33, 53};
void SetSprite(Object* o, const std::string& sprite) {
    if (!o) return;
    if (auto* s = o->GetComponent<engine::SpriteWidget>()) s->spriteName = sprite;
}
}  // namespace

PanObj* PansController::At(int station) {
    if (station < 0 || station >= static_cast<int>(PansArr.size())) return nullptr;
    return &PansArr[static_cast<std::size_t>(station)];
}

void PansController::OnCreate() {
    LoadPanInfo();
}

void PansController::OnStart() {
    OvensController* ovens = ovensCtrl.Get();
    if (!ovens) return;
    for (int i = 0; i < 3; ++i) {
        Object* oven = ovens->GetCurOvenGO(i);
        if (!oven || !oven->activeSelf() || ovens->GetCurOvenLvl(i) == bakery::kNotInstalled) continue;
        if (GetPanLvlByID(i) == bakery::kNotInstalled)
            SetEmptyPanImage(i);
        else
            SetPanImage(i);
    }
}

void PansController::OnAppPause(bool paused) {
    if (paused)
        SavePanInfo();
    else
        LoadPanInfo();
}

void PansController::LoadPanInfo() {
    PansArr.assign(3, PanObj{});
    if (!engine::Prefs::HasKey(kSaveKey)) return;
    auto saved =
        engine::json::FromJsonItems<PanObj>(engine::Prefs::GetString(kSaveKey), "PansController.LoadPanInfo");
    if (saved && saved->size() >= 3) {
        saved->resize(3);
        PansArr = std::move(*saved);
        return;
    }
    engine::Log::Info("PansController: \"PansData\" holds no three pans; the new records are kept");
}

void PansController::SavePanInfo() {
    if (PansArr.size() != 3) return;
    engine::Prefs::SetString(kSaveKey, engine::json::ToJsonItems(PansArr));
    engine::Prefs::Save();
}

int PansController::GetPanLvlByID(int station) {
    const PanObj* p = At(station);
    return p ? p->panLvl : bakery::kNotInstalled;
}

int PansController::GetPanIntType(int station) {
    return KindOf().Decode(GetPanLvlByID(station)).model;
}

int PansController::GetProgressPanLvl(int level) {
    return KindOf().Decode(level).leaves;
}

int PansController::GetHeatByPanGONum(int station) {
    const int level = GetPanLvlByID(station);
    if (level == bakery::kNotInstalled) return 0;
    const tiered::Decoded d = KindOf().Decode(level);
    return d.leaves + 5 * d.model + 5;
}

int PansController::GetEnergyExpByID(int station) {
    const tiered::Decoded d = KindOf().Decode(GetPanLvlByID(station));
    return kEnergyBase[static_cast<std::size_t>(d.model)] + d.leaves * (d.model + 1);
}

int PansController::TotalPansHeat() {
    int heat = 0;
    for (int i = 0; i < static_cast<int>(PansArr.size()); ++i) {
        Object* pan = GetCurPanGO(i);
        if (pan && pan->activeSelf() && PansArr[static_cast<std::size_t>(i)].isProdInCurPan)
            heat += GetHeatByPanGONum(i);
    }
    return heat;
}

int PansController::CountEnergyExp() {
    int draw = 0;
    for (int i = 0; i < static_cast<int>(PansArr.size()); ++i) {
        Object* pan = GetCurPanGO(i);
        if (pan && pan->activeSelf() && GetPanLvlByID(i) != bakery::kNotInstalled)
            draw += GetEnergyExpByID(i);
    }
    return draw;
}

int PansController::GetSmellLvl() {
    int smell = 0;
    for (const PanObj& p : PansArr)
        if (p.isProdInCurPan) smell += GetSmellLvlByProdNum(p.preparedProdID);
    return smell;
}

int PansController::GetSmellLvlByProdNum(int prodID) {
    return prodID >= 0 && prodID < 6 ? kChocolateSmell[static_cast<std::size_t>(prodID)] : 0;
}

void PansController::SetEmptyPanImage(int station) {
    Object* pan = GetCurPanGO(station);
    if (!pan) return;
    pan->SetActive(true);
    SetSprite(pan, "Pan0");
}

void PansController::SetPanImage(int station) {
    Object* pan = GetCurPanGO(station);
    if (!pan) return;
    pan->SetActive(true);
    SetSprite(pan, "Pan" + std::to_string(GetPanIntType(station) + 1));
}

Object* PansController::GetCurPanGO(int station) {
    return station >= 0 && station < 3 ? pansGOArr[static_cast<std::size_t>(station)].Get() : nullptr;
}

int PansController::GetCurMaxPansType() {
    int best = 0;
    for (int i = 0; i < 3; ++i) best = std::max(best, GetPanIntType(i));
    return best;
}

EquipmentMenuView* PansController::View() const {
    return pansMenuItemsElmnts.Get();
}

void PansController::WriteLevel(int level) {
    if (PanObj* p = At(pressedPanNum)) p->panLvl = level;
    SetPanImage(pressedPanNum);
}

void PansController::Register() {
    using C = PansController;
    using engine::Bindings;
    RegisterAppliance<C>("pan", "panUnlockPrices");
    Bindings::Field<&C::PansArr>("PansArr");
    Bindings::Field<&C::pressedPanNum>("pressedPanNum");
    Bindings::Field<&C::pansGOArr>("pansGOArr");
    Bindings::Field<&C::ovensCtrl>("ovensCtrl");
    Bindings::Field<&C::pansMenuItemsElmnts>("pansMenuItemsElmnts");
    Bindings::Field<&C::recipesChocolate>("recipesChocolate");
    Bindings::Field<&C::scrollItemUnlockableArr>("scrollItemUnlockableArr");
    Bindings::Method<&C::LoadPanInfo>("LoadPanInfo");
    Bindings::Method<&C::SavePanInfo>("SavePanInfo");
    Bindings::Method<&C::GetPanLvlByID>("GetPanLvlByID");
    Bindings::Method<&C::GetPanIntType>("GetPanIntType");
    Bindings::Method<&C::GetProgressPanLvl>("GetProgressPanLvl");
    Bindings::Method<&C::GetHeatByPanGONum>("GetHeatByPanGONum");
    Bindings::Method<&C::GetEnergyExpByID>("GetEnergyExpByID");
    Bindings::Method<&C::CountEnergyExp>("CountEnergyExp");
    Bindings::Method<&C::GetSmellLvl>("GetSmellLvl");
    Bindings::Method<&C::SetEmptyPanImage>("SetEmptyPanImage");
    Bindings::Method<&C::GetCurPanGO>("GetCurPanGO");
    Bindings::Method<&C::GetCurMaxPansType>("GetCurMaxPansType");
    Bindings::Field<&C::prodNamesArr>("prodNamesArr");
    Bindings::ComputedField("PansController.TotalPansHeat", [](engine::Behaviour& b) {
        return std::to_string(static_cast<C&>(b).TotalPansHeat());
    });
}
