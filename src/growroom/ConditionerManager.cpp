/*
 * Derives the room conditioner's model, leaves, cooling and visible image from one stored level.
 * The level is written under a key supplied by the energy helpers and is read back through those
 * same helpers. The shared menu flows reach this class through its overrides, which hand out the
 * view's arrays, the energy draw and the repair bookkeeping. The needRepair flag alone takes the
 * cooling to 0, while the stop and start methods change only the picture and the fans. Init acts
 * once, so needRepair has to be set before it for a broken conditioner to be shown as such.
 */
#include "growroom/ConditionerManager.h"

#include <algorithm>
#include <string>

#include "growroom/CondMenuItemsElmnts.h"
#include "growroom/EnergyBalance.h"
#include "growroom/GlowRotation.h"
#include "growroom/InfoClickManager.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "growroom/RepairManager.h"
#include "growroom/RoomItemsClicks.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"

namespace {
constexpr int kMaxLevel = 30;
}  // namespace

int ConditionerManager::CoolingOf(int model, int leaves) {
    return tiered::CondCooling(model, leaves);
}

EquipmentMenuView* ConditionerManager::View() const {
    return condMenuItemsElmnts.Get();
}

// The base start runs first, then the image is chosen from the stored level, so the room matches
// the save whatever image the scene had active.
void ConditionerManager::OnStart() {
    TieredEquipmentManager::OnStart();
    SetConditionerImage(GetCondIntType());
}

void ConditionerManager::Init() {
    // Later calls return here, so a breakdown after the first call has to go through
    // StopConditioners itself.
    if (isInited) return;
    isInited = true;
    SetUnlockPrices();
    if (needRepair) StopConditioners();
}

void ConditionerManager::NoteRowAvailable(int row, bool available) {
    // Rows count from 0 while entry 0 of the array stands for no model, hence the shift: row 0
    // sets entry 1 and row 4 sets entry 5. Rows outside 0 to 4 are ignored.
    if (row >= 0 && row < 5) scrollItemUnlockableArray[static_cast<std::size_t>(row + 1)] = available;
}

void ConditionerManager::SelectItem(engine::Object* item) {
    pressedCondName = item ? item->name : "";
}

// Hands out the address of the view's own array, so a write through it changes the view. The
// result is null when no view is set.
std::array<engine::Ref<engine::Object>, 5>* ConditionerManager::FigureTexts() const {
    CondMenuItemsElmnts* view = condMenuItemsElmnts.Get();
    return view ? &view->coolTextGOArr : nullptr;
}

std::array<engine::Ref<engine::Object>, 5>* ConditionerManager::FigureIcons() const {
    CondMenuItemsElmnts* view = condMenuItemsElmnts.Get();
    return view ? &view->iconCoolGOArr : nullptr;
}

// The row is not used: the image follows the stored level, so the new level must be written before
// this runs.
void ConditionerManager::AfterUnlock(int /*row*/) {
    InfoClickManager* hub = infoClickManager.Get();
    if (RepairManager* repair = hub ? hub->repairManager.Get() : nullptr) repair->isCon = true;
    SetConditionerImage(GetCondIntType());
}

void ConditionerManager::MarkRepaired() {
    InfoClickManager* hub = infoClickManager.Get();
    if (RepairManager* repair = hub ? hub->repairManager.Get() : nullptr) {
        // The counter is zeroed before the save call, so the save is made with the reset value in
        // place.
        repair->con_work = 0;
        repair->SaveTimerOf("Conditioner");
    }
}

void ConditionerManager::PlayOpenSound() {
    if (ItemsSoundsCtrl* sounds = itemsSoundsCtrl.Get()) sounds->PlayConditSound();
}

int ConditionerManager::ItemDraw(int /*num*/) {
    InfoClickManager* hub = infoClickManager.Get();
    return hub ? hub->condEnergy : 0;
}

int ConditionerManager::ItemDrawStep(int /*num*/) {
    InfoClickManager* hub = infoClickManager.Get();
    return hub ? hub->condDecreceEnergy : 0;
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

// The model comes from the stored level but the leaves come from COND_LVL. With level 8 stored,
// asking for 9 gives (9 - 1) mod 6 = 2 leaves on the model of level 8, which is how a next step
// within the same model can be previewed.
int ConditionerManager::GetCoolLvl(int COND_LVL) {
    if (needRepair) return 0;
    return CoolingOf(GetCondIntType(), GetProgressCondLvl(COND_LVL));
}

void ConditionerManager::SetConditionerLvl(int newLvlNum) {
    // Only the top is capped: 31 is stored as 30, while 0 passes unchanged and means no
    // conditioner.
    engine::Prefs::SetInt(energy::CondKey(), std::min(newLvlNum, kMaxLevel));
}

engine::Object* ConditionerManager::GetCurCondGO() {
    const int model = GetCondIntType();
    // Model 0 is a valid index here and yields the image for no conditioner, so a non-null result
    // does not mean that one is installed.
    return model >= 0 && model < static_cast<int>(conditionerGOArr.size())
               ? conditionerGOArr[static_cast<std::size_t>(model)].Get()
               : nullptr;
}

engine::Object* ConditionerManager::GetCurBrokenCondImage() {
    engine::Object* cond = GetCurCondGO();
    // The result is null if the image, its RoomItemsClicks or the broken image is missing, so
    // callers test it before use.
    auto* clicks = cond ? cond->GetComponentInChildren<RoomItemsClicks>(true) : nullptr;
    return clicks ? clicks->brokenGO.Get() : nullptr;
}

// Switches every fan under the current model's image only. Fans of the other images keep their
// flag, so a change of model does not carry the state over.
void ConditionerManager::SetFan(bool on) {
    engine::Object* cond = GetCurCondGO();
    if (!cond) return;
    for (auto* fan : cond->GetComponentsInChildren<GlowRotation>(true)) fan->allowRotate = on;
}

// Leaves needRepair alone; whoever reports the breakdown sets the flag, and the flag is what cuts
// the cooling.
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

// Hiding comes before the range check, so at most one image stays active and a model outside 0 to
// 5 leaves them all hidden.
void ConditionerManager::SetConditionerImage(int COND_TYPE) {
    HideAllConditioners();
    if (COND_TYPE < 0 || COND_TYPE >= static_cast<int>(conditionerGOArr.size())) return;
    if (auto* cond = conditionerGOArr[static_cast<std::size_t>(COND_TYPE)].Get()) cond->SetActive(true);
}

void ConditionerManager::Register() {
    using engine::Bindings;
    using C = ConditionerManager;
    RegisterTieredManager<C>("Cond", "cond", "conditionerUnlockPrices");
    Bindings::Field<&C::needRepair>("needRepair");
    Bindings::Field<&C::conditionerGOArr>("conditionerGOArr");
    Bindings::Field<&C::condMenuItemsElmnts>("condMenuItemsElmnts");
    Bindings::Field<&C::pressedCondName>("pressedCondName");
    Bindings::Field<&C::scrollItemUnlockableArray>("scrollItemUnlockableArray");
    Bindings::Field<&C::topMenuCondNameYpos>("topMenuCondNameYpos");
    Bindings::Field<&C::topMenuTextsYpos>("topMenuTextsYpos");
    Bindings::Field<&C::topMenuIconsYpos>("topMenuIconsYpos");
    Bindings::Field<&C::centerMenuCondNameYpos>("centerMenuCondNameYpos");
    Bindings::Field<&C::centerMenuIconsYpos>("centerMenuIconsYpos");
    Bindings::Method<&C::Init>("Init");
    // The cooling has no field behind it, so it is worked out at each read and handed over as
    // text.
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
