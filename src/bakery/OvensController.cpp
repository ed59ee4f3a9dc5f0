#include "bakery/OvensController.h"

#include "bakery/OvensMenuItemsElmnts.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/json_record.h"
#include "platform/save/prefs.h"
#include "platform/ui/widget.h"

using engine::Object;

namespace {
constexpr std::array<int, 10> kCookieSmell{2, 3, 5, 7, 9, 10, 12, 13, 14, 16};
void SetSprite(Object* o, const std::string& sprite) {
    if (!o) return;
    if (auto* s = o->GetComponent<engine::SpriteWidget>()) s->spriteName = sprite;
}
}  // namespace

Oven* OvensController::At(int station) {
    if (station < 0 || station >= static_cast<int>(OvensArr.size())) return nullptr;
    return &OvensArr[static_cast<std::size_t>(station)];
}

void OvensController::OnCreate() {
    LoadOvenInfo();
    if (OvensArr[0].ovenLvl == bakery::kNotInstalled) OvensArr[0].ovenLvl = 0;
    SetOvensSlots();
    for (int i = 0; i < 5; ++i)
        if (OvensMenuItemsElmnts* view = ovensMenuItemsElmnts.Get())
            if (engine::UILabel* name = view->itemNameArr[static_cast<std::size_t>(i)].Get())
                name->text = itemNamesArr[static_cast<std::size_t>(i)];
}

void OvensController::OnAppPause(bool paused) {
    if (paused)
        SaveOvenInfo();
    else
        LoadOvenInfo();
}

void OvensController::LoadOvenInfo() {
    OvensArr.assign(3, Oven{});
    if (!engine::Prefs::HasKey(kSaveKey)) return;
    auto saved =
        engine::json::FromJsonItems<Oven>(engine::Prefs::GetString(kSaveKey), "OvensController.LoadOvenInfo");
    if (saved && saved->size() >= 3) {
        saved->resize(3);
        OvensArr = std::move(*saved);
        return;
    }
    engine::Log::Info("OvensController: \"OvensData\" holds no three ovens; the new records are kept");
}

void OvensController::SaveOvenInfo() {
    if (OvensArr.size() != 3) return;
    engine::Prefs::SetString(kSaveKey, engine::json::ToJsonItems(OvensArr));
    engine::Prefs::Save();
}

void OvensController::SetOvensSlots() {
    for (int i = 0; i < 3; ++i) {
        Object* slot = GetCurOvenGO(i);
        if (!slot) continue;
        if (OvensArr[static_cast<std::size_t>(i)].ovenLvl == bakery::kNotInstalled) {
            Object* prev = i > 0 ? GetCurOvenGO(i - 1) : nullptr;
            if (prev && prev->activeSelf() && GetCurOvenLvl(i - 1) != bakery::kNotInstalled)
                slot->SetActive(true);
        } else {
            slot->SetActive(true);
        }
        SetOvenImage(i);
    }
}

void OvensController::SetOvenImage(int OVEN_GO_NUM) {
    const int level = GetCurOvenLvl(OVEN_GO_NUM);
    SetSprite(GetCurOvenGO(OVEN_GO_NUM), level == bakery::kNotInstalled
                                             ? "Oven0"
                                             : "Oven" + std::to_string(GetOvenIntType(OVEN_GO_NUM) + 1));
}

int OvensController::GetCurOvenLvl(int OVEN_GO_NUM) {
    const Oven* o = At(OVEN_GO_NUM);
    return o ? o->ovenLvl : bakery::kNotInstalled;
}

int OvensController::GetOvenIntType(int OVEN_GO_NUM) {
    return KindOf().Decode(GetCurOvenLvl(OVEN_GO_NUM)).model;
}

int OvensController::GetProgressOvenLvl(int OVEN_LVL) {
    return KindOf().Decode(OVEN_LVL).leaves;
}

int OvensController::GetHeatByOvenGONum(int OVEN_GO_NUM) {
    const Oven* o = At(OVEN_GO_NUM);
    if (!o || o->ovenLvl == bakery::kNotInstalled || o->needRepair) return 0;
    const tiered::Decoded d = KindOf().Decode(o->ovenLvl);
    return d.leaves + 5 * d.model + 5;
}

int OvensController::TotalOvensHeat() {
    int heat = 0;
    for (int i = 0; i < static_cast<int>(OvensArr.size()); ++i) {
        Object* slot = GetCurOvenGO(i);
        const Oven& o = OvensArr[static_cast<std::size_t>(i)];
        if (slot && slot->activeSelf() && !o.needRepair && o.isProdInCurOven) heat += GetHeatByOvenGONum(i);
    }
    return heat;
}

int OvensController::GetSmellLvl() {
    int smell = 0;
    for (const Oven& o : OvensArr)
        if (o.isProdInCurOven) smell += GetSmellLvlByProdNum(o.bakingProdID);
    return smell;
}

int OvensController::GetSmellLvlByProdNum(int prodID) {
    return prodID >= 0 && prodID < 10 ? kCookieSmell[static_cast<std::size_t>(prodID)] : 0;
}

void OvensController::NeedRepair(int OVEN_NUM) {
    Oven* o = At(OVEN_NUM);
    if (!o) {
        engine::Log::Info("OvensController.NeedRepair: no station " + std::to_string(OVEN_NUM));
        return;
    }
    o->needRepair = true;
    if (Object* icon = allBrokenIcons[static_cast<std::size_t>(OVEN_NUM)].Get()) icon->SetActive(true);
}

Object* OvensController::GetCurOvenGO(int OVEN_GO_NUM) {
    return OVEN_GO_NUM >= 0 && OVEN_GO_NUM < 3 ? ovensGOArr[static_cast<std::size_t>(OVEN_GO_NUM)].Get()
                                               : nullptr;
}

EquipmentMenuView* OvensController::View() const {
    return ovensMenuItemsElmnts.Get();
}

void OvensController::WriteLevel(int level) {
    if (Oven* o = At(pressedOvenNum)) o->ovenLvl = level;
    SetOvenImage(pressedOvenNum);
}

bool OvensController::Broken() {
    const Oven* o = At(pressedOvenNum);
    return o && o->needRepair;
}

void OvensController::MarkRepaired() {
    Oven* o = At(pressedOvenNum);
    if (!o) return;
    o->needRepair = false;
    o->ovenWorkTime = 0;
    if (Object* icon = allBrokenIcons[static_cast<std::size_t>(pressedOvenNum)].Get()) icon->SetActive(false);
}

void OvensController::Register() {
    using C = OvensController;
    using engine::Bindings;
    RegisterAppliance<C>("oven", "ovenUnlockPrices");
    Bindings::Field<&C::OvensArr>("OvensArr");
    Bindings::Field<&C::pressedOvenNum>("pressedOvenNum");
    Bindings::Field<&C::ovensGOArr>("ovensGOArr");
    Bindings::Field<&C::allBrokenIcons>("allBrokenIcons");
    Bindings::Field<&C::ovensMenuItemsElmnts>("ovensMenuItemsElmnts");
    Bindings::Field<&C::scrollItemUnlockableArray>("scrollItemUnlockableArray");
    Bindings::Method<&C::LoadOvenInfo>("LoadOvenInfo");
    Bindings::Method<&C::SaveOvenInfo>("SaveOvenInfo");
    Bindings::Method<&C::GetCurOvenLvl>("GetCurOvenLvl");
    Bindings::Method<&C::GetOvenIntType>("GetOvenIntType");
    Bindings::Method<&C::GetProgressOvenLvl>("GetProgressOvenLvl");
    Bindings::Method<&C::GetHeatByOvenGONum>("GetHeatByOvenGONum");
    Bindings::Method<&C::GetSmellLvl>("GetSmellLvl");
    Bindings::Method<&C::NeedRepair>("NeedRepair");
    Bindings::Method<&C::GetCurOvenGO>("GetCurOvenGO");
    Bindings::ComputedField("OvensController.TotalOvensHeat", [](engine::Behaviour& b) {
        return std::to_string(static_cast<C&>(b).TotalOvensHeat());
    });
}
