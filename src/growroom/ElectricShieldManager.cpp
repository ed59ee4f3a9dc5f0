/*
 * Turns one stored shield level into a model, its leaves, a capacity and the room image that is
 * shown, and opens the menu when the shield is tapped. Start-up stores level 1 if there is no
 * level yet, then shows the matching image. The shared menu flows call the overrides here for the
 * figures, the sound and the repair bookkeeping. While needRepair is set the capacity reads 0,
 * also in the menu's figures. Init acts once, so the flag has to be set before it for the broken
 * image to appear.
 */
#include "growroom/ElectricShieldManager.h"

#include "growroom/ElShieldMenuItemsElmnts.h"
#include "growroom/GrowroomRecords.h"
#include "growroom/InGameButtons.h"
#include "growroom/InfoClickManager.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "growroom/RepairManager.h"
#include "growroom/RoomItemsClicks.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "platform/ui/layout.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"

using engine::Object;
using engine::Prefs;

// The key cache is static so that the returned reference outlives the call. It is declared for a
// single key, which is why the index is 0 and the builder ignores its argument.
const engine::PrefKey& ElectricShieldManager::ElShieldKey() {
    static growroom::DistrictKeys<1> keys;
    return keys.Get(0, [](std::size_t) { return Globals::DKey("ElShieldLvl"); });
}

EquipmentMenuView* ElectricShieldManager::View() const {
    return elShieldMenuItemsElmnts.Get();
}

void ElectricShieldManager::OnStart() {
    TieredEquipmentManager::OnStart();
    InfoClickManager* hub = infoClickManager.Get();
    if (RepairManager* repair = hub ? hub->repairManager.Get() : nullptr) repair->isShield = true;
    // This must come before the image is chosen: GetElShieldIntType would otherwise store 0 for
    // the missing key, and the room would show the image of model 0.
    if (!Prefs::HasKey(ElShieldKey())) Prefs::SetInt(ElShieldKey(), 1);
    SetElShieldImage(GetElShieldIntType());
}

void ElectricShieldManager::Init() {
    if (isInited) return;
    isInited = true;
    SetUnlockPrices();
    // Reached on the first call only; a later breakdown needs its own call to StopElShields.
    if (needRepair) StopElShields();
}

int ElectricShieldManager::GetCurElShieldLvl() {
    const engine::PrefKey& key = ElShieldKey();
    // Reading has a side effect: a missing key is stored as 0. From then on HasKey is true, so the
    // default of 1 in OnStart no longer applies.
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, 0);
    return Prefs::GetInt(key, 0);
}

void ElectricShieldManager::SetElShieldLvl(int newLvlNum) {
    Prefs::SetInt(ElShieldKey(), std::min(newLvlNum, 30));
}

int ElectricShieldManager::GetElShieldIntType() {
    // No stored level at all: no model, so no capacity.
    if (!Prefs::HasKey(ElShieldKey())) {
        // Called only for its side effect of storing the 0; the result is dropped.
        GetCurElShieldLvl();
        return 0;
    }
    return tiered::DecodeShield(GetCurElShieldLvl()).model;
}

int ElectricShieldManager::GetProgressElShieldLvl(int elShieldLv) {
    return tiered::DecodeShield(elShieldLv).leaves;
}

// The stored level decides whether there is a shield at all, but the capacity is that of the level
// passed in. This lets FillUpgradeFigures ask for level + 1 before it is bought.
int ElectricShieldManager::GetMaxElectricLvl(int EL_SHIELD_LVL) {
    if (needRepair || GetElShieldIntType() <= 0) return 0;
    return tiered::ShieldCapacityAt(EL_SHIELD_LVL);
}

void ElectricShieldManager::HideAllElShields() {
    for (auto& ref : elShieldGOArr)
        if (Object* o = ref.Get(); o && o->activeSelf()) o->SetActive(false);
}

void ElectricShieldManager::SetElShieldImage(int EL_SHIELD_TYPE) {
    // The range check comes before the hiding, so a model outside 0 to 5 leaves the present image
    // as it is.
    if (EL_SHIELD_TYPE < 0 || EL_SHIELD_TYPE > 5) return;
    HideAllElShields();
    if (Object* o = elShieldGOArr[static_cast<std::size_t>(EL_SHIELD_TYPE)].Get()) o->SetActive(true);
}

Object* ElectricShieldManager::GetCurElShieldsGO() {
    const int model = GetElShieldIntType();
    return model >= 0 && model <= 5 ? elShieldGOArr[static_cast<std::size_t>(model)].Get() : nullptr;
}

// Looks for RoomItemsClicks on the image itself. A missing image, component or broken image gives
// null, and the callers then do nothing.
Object* ElectricShieldManager::GetCurBrokenElShieldImage() {
    Object* image = GetCurElShieldsGO();
    auto* clicks = image ? image->GetComponent<RoomItemsClicks>() : nullptr;
    return clicks ? clicks->brokenGO.Get() : nullptr;
}

// Changes the picture only. The loss of capacity comes from needRepair, which is not touched here.
void ElectricShieldManager::StopElShields() {
    if (Object* broken = GetCurBrokenElShieldImage()) broken->SetActive(true);
}

void ElectricShieldManager::StartElShields() {
    if (Object* broken = GetCurBrokenElShieldImage()) broken->SetActive(false);
}

// Shows the model it is given without reading or writing the stored level.
void ElectricShieldManager::UnlockElShieldForOldUsersBtn(int elShieldType) {
    InfoClickManager* hub = infoClickManager.Get();
    if (RepairManager* repair = hub ? hub->repairManager.Get() : nullptr) repair->isShield = true;
    SetElShieldImage(elShieldType);
}

void ElectricShieldManager::InfoClick(Object* item) {
    // PlaxOpened works as a gate: it is set just below, so further taps are ignored until it is
    // cleared elsewhere.
    if (Globals::PlaxOpened) return;
    // A close routine still pending from the last menu is stopped first, so that it cannot act on
    // the menu being opened.
    StopRoutine(closeRoutine_);
    Globals::whaitForTalk = true;
    Globals::PlaxOpened = true;
    const int playerLevel = Prefs::GetInt(tiered::kLevelKey, 0);
    OpenMenuRoot();
    InfoClickManager* hub = infoClickManager.Get();
    // The call goes by bound name, so the text must match the name under which InGameButtons
    // registers the method.
    if (InGameButtons* buttons = hub ? hub->inGameButtons.Get() : nullptr)
        engine::Bindings::Invoke(*buttons, "CloseMenus");
    pressedElShieldName = item ? item->name : "";
    // The image of model k hides the k - 1 rows below it.
    int hidden = 0;
    // For "ElectricShield4" the match at k = 4 gives 3, so rows 0 to 2 are switched off.
    // "ElectricShield0" and "ElectricShield1" match nothing and keep all rows.
    for (int k = 2; k <= 5; ++k)
        if (pressedElShieldName == "ElectricShield" + std::to_string(k)) hidden = k - 1;
    for (int r = 0; r < hidden; ++r)
        if (Object* row = scrollMenuItems[static_cast<std::size_t>(r)].Get()) row->SetActive(false);
    SetUnlockableScrollItems(playerLevel);
    SetUpgradePrice();
    SetUnlockPrices();
    if (needRepair) StartRoutine(NextStep(&TieredEquipmentManager::SetRepairMenuView));
    // Runs after the rows above are switched off, so the layout is worked out with their final
    // visibility.
    RecalcScrollItemsPoses();
    // Names 0 and 1 hide no rows, so the flag is off for them; for any other name it is on.
    if (engine::UIScrollView* view = menuScrView.Get())
        view->disableDragIfFits =
            pressedElShieldName != "ElectricShield0" && pressedElShieldName != "ElectricShield1";
    PlayOpenSound();
}

void ElectricShieldManager::FillInstalledFigures(int row) {
    auto* view = elShieldMenuItemsElmnts.Get();
    if (auto* l = view ? EquipmentMenuView::LabelAt(view->energyTextGOArr, row) : nullptr)
        l->text = std::to_string(GetMaxElectricLvl(Level()));
}

// Writes the capacity of the level plus the gain of the next one: if they are 10 and 15, the text
// is "10+5". At 5 leaves the model has no further step, so the plain figure stands alone. While
// needRepair is set both capacities are 0 and the gain reads "+0".
void ElectricShieldManager::FillUpgradeFigures(int level, bool /*afterUpgrade*/) {
    auto* view = elShieldMenuItemsElmnts.Get();
    auto* l = view ? EquipmentMenuView::LabelAt(view->energyTextGOArr, RowOf(level)) : nullptr;
    if (!l) return;
    std::string text = std::to_string(GetMaxElectricLvl(level));
    if (LeavesOf(level) < 5)
        text += "+" + std::to_string(GetMaxElectricLvl(level + 1) - GetMaxElectricLvl(level));
    l->text = text;
}

void ElectricShieldManager::AfterUnlock(int row) {
    // Rows count from 0 and models from 1, so row 0 shows model 1.
    UnlockElShieldForOldUsersBtn(row + 1);
}

void ElectricShieldManager::MarkRepaired() {
    InfoClickManager* hub = infoClickManager.Get();
    if (RepairManager* repair = hub ? hub->repairManager.Get() : nullptr) {
        // The counter is reset before the save call, so the save is made with the 0 already in
        // place.
        repair->shield_work = 0;
        repair->SaveTimerOf("ElectricShield");
    }
}

void ElectricShieldManager::PlayOpenSound() {
    if (ItemsSoundsCtrl* sounds = itemsSoundsCtrl.Get()) sounds->PlayElShieldSound();
}

void ElectricShieldManager::Register() {
    using engine::Bindings;
    using E = ElectricShieldManager;
    RegisterTieredManager<E>("ElShield", "elShield");
    Bindings::Field<&E::elShieldMenuItemsElmnts>("elShieldMenuItemsElmnts");
    Bindings::Field<&E::needRepair>("needRepair");
    Bindings::Field<&E::elShieldGOArr>("elShieldGOArr");
    Bindings::Field<&E::scrollItemUnlockableArray>("scrollItemUnlockableArray");
    Bindings::Field<&E::pressedElShieldName>("pressedElShieldName");
    // The capacity depends on the stored level and needRepair, so it is computed at each read
    // instead of being bound as a field.
    Bindings::ComputedField("ElectricShieldManager.MaxElectricLvl", [](engine::Behaviour& b) {
        return std::to_string(static_cast<E&>(b).MaxElectricLvl());
    });
    Bindings::Method<&E::Init>("Init");
    Bindings::Method<&E::GetCurElShieldLvl>("GetCurElShieldLvl");
    Bindings::Method<&E::SetElShieldLvl>("SetElShieldLvl");
    Bindings::Method<&E::GetElShieldIntType>("GetElShieldIntType");
    Bindings::Method<&E::GetMaxElectricLvl>("GetMaxElectricLvl");
    Bindings::Method<&E::SetElShieldImage>("SetElShieldImage");
    Bindings::Method<&E::HideAllElShields>("HideAllElShields");
    Bindings::Method<&E::StopElShields>("StopElShields");
    Bindings::Method<&E::StartElShields>("StartElShields");
    Bindings::Method<&E::UnlockElShieldForOldUsersBtn>("UnlockElShieldForOldUsersBtn");
    // A static method has no object to be called on, so it is registered under its full name with
    // the class in front.
    Bindings::StaticMethod("ElectricShieldManager.GetProgressElShieldLvl",
                           &ElectricShieldManager::GetProgressElShieldLvl);
}
