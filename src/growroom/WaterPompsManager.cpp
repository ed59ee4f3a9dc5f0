/*
 * Manages the five pumps of a grow room: their stored levels, pictures, broken marks and menu
 * figures. One stored number per slot and district holds the level, which is decoded into a model
 * and its leaves whenever either is needed. The first fixed step dresses the pumps of the visible
 * pots and then rests. On the menu side, SelectItem turns a pressed object into pressedPompNum,
 * and the broken flag, the unlock and the repair then act on that slot. Slots count from 0, while
 * object names and saved keys count from 1.
 */
#include "growroom/WaterPompsManager.h"

#include "growroom/GrowroomRecords.h"
#include "growroom/InfoClickManager.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "growroom/PompsMenuItemsElmnts.h"
#include "growroom/PotInfo.h"
#include "growroom/RepairManager.h"
#include "growroom/RoomItemsClicks.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/UIAtlasesHolder.h"

using engine::Object;
using engine::Prefs;

namespace {
// Must be checked before At, which turns -1 into a huge index instead of rejecting it.
bool SlotOk(int slot) {
    return slot >= 0 && slot < 5;
}
std::size_t At(int slot) {
    return static_cast<std::size_t>(slot);
}
// Wraps the figure in the label's colour markup, so 40 becomes [2DC8FF]40%[-].
std::string Capacity(int cap) {
    return "[2DC8FF]" + std::to_string(cap) + "%[-]";
}
}  // namespace

// Slot 0 maps to the key numbered 1. The slot is converted unchecked, so callers must pass 0 to 4.
const engine::PrefKey& WaterPompsManager::PompKey(int slot) {
    static growroom::DistrictKeys<5> keys;
    return keys.Get(static_cast<std::size_t>(slot),
                    [](std::size_t i) { return Globals::DKey("PompePots", static_cast<int>(i) + 1); });
}

EquipmentMenuView* WaterPompsManager::View() const {
    return pompsMenuItemsElmnts.Get();
}

void WaterPompsManager::OnStart() {
    // Gathers the five separate arrays by slot. SetPompImage and CloseAllPompsAddElmnts check
    // sizes before indexing, so a call made before this point simply skips the extra parts.
    pompsAdditEltsArrList = {pomp0AdditEltsArr, pomp1AdditEltsArr, pomp2AdditEltsArr, pomp3AdditEltsArr,
                             pomp4AdditEltsArr};
    // A district whose first pump was never stored starts all five at level 0, before the
    // energy balance's first reading writes the first one.
    if (!Prefs::HasKey(PompKey(0)))
        for (int i = 0; i < 5; ++i) Prefs::SetInt(PompKey(i), 0);
    TieredEquipmentManager::OnStart();
}

void WaterPompsManager::OnFixedStep() {
    if (!isInited) Init();
    Rest();  // set up once; a script clearing the flag wakes it
}

void WaterPompsManager::Init() {
    if (isInited) return;
    // Raised before the work, so a run that finds no hub is not tried again until the flag is
    // cleared.
    isInited = true;
    SetStartPompParams();
}

void WaterPompsManager::SetStartPompParams() {
    InfoClickManager* hub = infoClickManager.Get();
    if (!hub) return;
    RepairManager* repair = hub->repairManager.Get();
    for (int n = 0; n < 5; ++n) {
        Object* pot = hub->potsGOArray[At(n)].Get();
        // Slots whose pot is missing or hidden are passed over: they get no picture and no IsPomp
        // mark here.
        if (!pot || !pot->activeInHierarchy()) continue;
        SetPompImage(n, GetPompIntType(n));
        if (repair) repair->IsPomp[At(n)] = true;
        Object* broken = BrokenImageOf(n);
        // Brings the broken picture in line with the repair flag in both directions; hiding is
        // skipped when the picture is already off.
        if (needRepairArr[At(n)]) {
            if (broken) broken->SetActive(true);
        } else if (broken && broken->activeSelf()) {
            broken->SetActive(false);
        }
    }
}

// Reading has a side effect: a slot with no stored level gets 0 written before it is returned. A
// slot outside 0 to 4 also returns 0, so the caller cannot tell it from a real level 0 except by
// the log.
int WaterPompsManager::GetCurPompLvl(int POMP_GO_NUM) {
    if (!SlotOk(POMP_GO_NUM)) {
        engine::Log::Info("WaterPompsManager: no pump slot " + std::to_string(POMP_GO_NUM));
        return 0;
    }
    const engine::PrefKey& key = PompKey(POMP_GO_NUM);
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, 0);
    return Prefs::GetInt(key, 0);
}

// A bad slot is ignored without a log, and the level is stored as given, with no range check.
void WaterPompsManager::SetNewPompLvl(int POMP_GO_NUM, int NEW_POMP_LVL) {
    if (SlotOk(POMP_GO_NUM)) Prefs::SetInt(PompKey(POMP_GO_NUM), NEW_POMP_LVL);
}

int WaterPompsManager::GetProgressPompLvl(int POMP_LVL) {
    return tiered::Decode0(POMP_LVL).leaves;
}

// Goes through GetCurPompLvl, so it can store a first level 0, and a bad slot yields the model of
// level 0.
int WaterPompsManager::GetPompIntType(int POMP_GO_NUM) {
    return tiered::Decode0(GetCurPompLvl(POMP_GO_NUM)).model;
}

int WaterPompsManager::GetPompCapacity(int CUR_POMP_LVL) {
    const tiered::Decoded d = tiered::Decode0(CUR_POMP_LVL);
    return tiered::PompCapacity(d.model, d.leaves);
}

Object* WaterPompsManager::GetCurPompGO(int POMP_GO_NUM) {
    return SlotOk(POMP_GO_NUM) ? pompsGOArr[At(POMP_GO_NUM)].Get() : nullptr;
}

// The broken picture hangs on the pump's click component. If the slot, the pump, the component or
// the picture is missing, the result is null, so callers test it before use.
Object* WaterPompsManager::BrokenImageOf(int POMP_GO_NUM) {
    Object* pomp = GetCurPompGO(POMP_GO_NUM);
    auto* clicks = pomp ? pomp->GetComponent<RoomItemsClicks>() : nullptr;
    return clicks ? clicks->brokenGO.Get() : nullptr;
}

Object* WaterPompsManager::GetCurBrokenPompImage() {
    engine::Log::Info("!!!pressedPompNum: " + std::to_string(pressedPompNum));
    return BrokenImageOf(pressedPompNum);
}

// Switches the picture alone; needRepairArr keeps its value, so the next SetStartPompParams may
// switch it back.
void WaterPompsManager::StopPomp(int POMP_GO_NUM) {
    if (Object* broken = BrokenImageOf(POMP_GO_NUM)) broken->SetActive(true);
}

void WaterPompsManager::StartPomp(int POMP_GO_NUM) {
    if (Object* broken = BrokenImageOf(POMP_GO_NUM)) broken->SetActive(false);
}

void WaterPompsManager::CloseAllPompsAddElmnts(int POMP_GO_NUM) {
    if (!SlotOk(POMP_GO_NUM) || At(POMP_GO_NUM) >= pompsAdditEltsArrList.size()) return;
    for (auto& part : pompsAdditEltsArrList[At(POMP_GO_NUM)])
        if (Object* o = part.Get()) o->SetActive(false);
}

void WaterPompsManager::SetPompImage(int POMP_GO_NUM, int POMP_TYPE) {
    if (!SlotOk(POMP_GO_NUM) || POMP_TYPE < 0 || POMP_TYPE > 4) return;
    // Types count from 0 and sprite names from 1, so type 2 uses PompeBotBlock3. The atlas holder,
    // when present, then turns that into the name to draw.
    std::string sprite = "PompeBotBlock" + std::to_string(POMP_TYPE + 1);
    InfoClickManager* hub = infoClickManager.Get();
    if (UIAtlasesHolder* atlas = hub ? hub->uiAtlasesHolder.Get() : nullptr) sprite = atlas->RoomItem(sprite);
    if (Object* image = pompsSpritesGOArr[At(POMP_GO_NUM)].Get())
        if (auto* s = image->GetComponent<engine::SpriteWidget>()) s->spriteName = sprite;
    if (At(POMP_GO_NUM) < pompsAdditEltsArrList.size()) {
        auto& parts = pompsAdditEltsArrList[At(POMP_GO_NUM)];
        auto show = [&](std::size_t i) {
            if (i < parts.size())
                if (Object* o = parts[i].Get()) o->SetActive(true);
        };
        // Type 2 adds part 0 to whatever is shown. Types 3 and 4 first hide all parts of the slot,
        // then show part 1 or part 2, so their extras replace the earlier ones. Types 0 and 1
        // leave the parts alone.
        if (POMP_TYPE == 2) show(0);
        if (POMP_TYPE >= 3) {
            CloseAllPompsAddElmnts(POMP_GO_NUM);
            show(POMP_TYPE == 3 ? 1 : 2);
        }
    }
    if (PotInfo* pot = hub ? hub->PotInfoOfSlot(POMP_GO_NUM) : nullptr) {
        // The pot's lamps sit at a different place on each pump model, so both position tables
        // need an entry for all five types.
        const engine::Vec2 g = greenLampsPosesArr[At(POMP_TYPE)], r = redLampsPosesArr[At(POMP_TYPE)];
        if (Object* green = pot->GreenLamp.Get()) green->localPosition = {g.x, g.y, 0};
        if (Object* red = pot->RedLamp.Get()) red->localPosition = {r.x, r.y, 0};
    }
}

// Marks the slot as having a pump and redraws it, but does not store a level; that has to be done
// separately.
void WaterPompsManager::UnlockPompForOldUsersBtn(int pompNum, int pompType) {
    if (!SlotOk(pompNum)) return;
    InfoClickManager* hub = infoClickManager.Get();
    if (RepairManager* repair = hub ? hub->repairManager.Get() : nullptr) repair->IsPomp[At(pompNum)] = true;
    SetPompImage(pompNum, pompType);
}

// With no valid pump selected, the answer is not broken, and SetBroken likewise does nothing.
bool WaterPompsManager::Broken() {
    return SlotOk(pressedPompNum) && needRepairArr[At(pressedPompNum)];
}

void WaterPompsManager::SetBroken(bool broken) {
    if (SlotOk(pressedPompNum)) needRepairArr[At(pressedPompNum)] = broken;
}

// PompePots1 selects slot 0 and PompePots5 slot 4. A null item or any other name keeps the
// previous selection.
void WaterPompsManager::SelectItem(Object* item) {
    if (!item) return;
    for (int i = 0; i < 5; ++i)
        if (item->name == "PompePots" + std::to_string(i + 1)) pressedPompNum = i;
}

void WaterPompsManager::SetParmsLblsToStartVals() {
    auto* view = pompsMenuItemsElmnts.Get();
    if (!view) return;
    for (int r = 0; r < 5; ++r) {
        // The number carries its own colour tag inside the outer one, so a capacity of 40 gives
        // [2DC8FF][2DC8FF]40[-]%[-]. Figures are those of each model with no leaves.
        if (auto* l = EquipmentMenuView::LabelAt(view->capacityTextGOArr, r))
            l->text = "[2DC8FF]" + ("[2DC8FF]" + std::to_string(tiered::PompCapacity(r, 0)) + "[-]") + "%[-]";
        if (auto* l = EquipmentMenuView::LabelAt(view->energyTextGOArr, r))
            l->text = std::to_string(tiered::PompDraw(r, 0));
    }
    view->HideAllWeedIcons();
}

void WaterPompsManager::FillInstalledFigures(int row) {
    auto* view = pompsMenuItemsElmnts.Get();
    if (!view) return;
    // The columns are indexed directly, so the row must be one that exists in both of them.
    for (auto* column : {&view->capacityTextGOArr, &view->iconCapacityGOArr})
        if (Object* o = (*column)[At(row)].Get()) o->SetActive(true);
    if (auto* l = EquipmentMenuView::LabelAt(view->capacityTextGOArr, row))
        l->text = Capacity(GetPompCapacity(Level()));
}

void WaterPompsManager::FillUpgradeFigures(int level, bool /*afterUpgrade*/) {
    auto* view = pompsMenuItemsElmnts.Get();
    if (!view) return;
    const int row = RowOf(level);
    std::string text = Capacity(GetPompCapacity(level));
    // The yellow gain appears while the model has fewer than five leaves. With capacity 40 now and
    // 44 at the next level, the label reads 40% followed by +4%. From level 29 on the gain is 0,
    // so level 30 is never looked up.
    if (LeavesOf(level) < 5) {
        const int up = level + 1 >= 30 ? 0 : GetPompCapacity(level + 1) - GetPompCapacity(level);
        text += "[F1FF00]+" + std::to_string(up) + "%[-]";
    }
    for (auto* column : {&view->capacityTextGOArr, &view->iconCapacityGOArr})
        if (Object* o = (*column)[At(row)].Get()) o->SetActive(true);
    if (auto* l = EquipmentMenuView::LabelAt(view->capacityTextGOArr, row)) l->text = text;
}

void WaterPompsManager::AfterUnlock(int row) {
    UnlockPompForOldUsersBtn(pressedPompNum, row);
}

void WaterPompsManager::MarkRepaired() {
    InfoClickManager* hub = infoClickManager.Get();
    if (RepairManager* repair = hub ? hub->repairManager.Get() : nullptr) {
        // Resets the selected pump's work value. The size test also rejects a slot of -1, which At
        // turns into a huge index. The timer name uses the slot counted from 0, so the first pump
        // is Pomp0, unlike its saved key.
        if (At(pressedPompNum) < repair->pomp_work.size()) repair->pomp_work[At(pressedPompNum)] = 0;
        repair->SaveTimerOf("Pomp" + std::to_string(pressedPompNum));
    }
}

void WaterPompsManager::PlayOpenSound() {
    if (ItemsSoundsCtrl* sounds = itemsSoundsCtrl.Get()) sounds->PlayWaterDrainSound();
}

// Reads the hub's energy table; a missing hub or a bad slot counts as no draw, and ItemDrawStep
// follows the same rule.
int WaterPompsManager::ItemDraw(int num) {
    InfoClickManager* hub = infoClickManager.Get();
    return hub && SlotOk(num) ? hub->pompEnergyArr[At(num)] : 0;
}

int WaterPompsManager::ItemDrawStep(int num) {
    InfoClickManager* hub = infoClickManager.Get();
    return hub && SlotOk(num) ? hub->pompDecreseEnergyArr[At(num)] : 0;
}

void WaterPompsManager::Register() {
    using engine::Bindings;
    using W = WaterPompsManager;
    RegisterTieredManager<W>("Pomp", "pomp");
    Bindings::Field<&W::pompsMenuItemsElmnts>("pompsMenuItemsElmnts");
    Bindings::Field<&W::pompsGOArr>("pompsGOArr");
    Bindings::Field<&W::pompsSpritesGOArr>("pompsSpritesGOArr");
    Bindings::Field<&W::needRepairArr>("needRepairArr");
    Bindings::Field<&W::scrollItemUnlockableArray>("scrollItemUnlockableArray");
    Bindings::Field<&W::pressedPompNum>("pressedPompNum");
    Bindings::Field<&W::pomp0AdditEltsArr>("pomp0AdditEltsArr");
    Bindings::Field<&W::pomp1AdditEltsArr>("pomp1AdditEltsArr");
    Bindings::Field<&W::pomp2AdditEltsArr>("pomp2AdditEltsArr");
    Bindings::Field<&W::pomp3AdditEltsArr>("pomp3AdditEltsArr");
    Bindings::Field<&W::pomp4AdditEltsArr>("pomp4AdditEltsArr");
    Bindings::Field<&W::pompsAdditEltsArrList>("pompsAdditEltsArrList");
    Bindings::Field<&W::greenLampsPosesArr>("greenLampsPosesArr");
    Bindings::Field<&W::redLampsPosesArr>("redLampsPosesArr");
    Bindings::Method<&W::Init>("Init");
    Bindings::Method<&W::SetStartPompParams>("SetStartPompParams");
    Bindings::Method<&W::GetCurPompLvl>("GetCurPompLvl");
    Bindings::Method<&W::SetNewPompLvl>("SetNewPompLvl");
    Bindings::Method<&W::GetPompIntType>("GetPompIntType");
    Bindings::Method<&W::GetPompCapacity>("GetPompCapacity");
    Bindings::Method<&W::SetPompImage>("SetPompImage");
    Bindings::Method<&W::CloseAllPompsAddElmnts>("CloseAllPompsAddElmnts");
    Bindings::Method<&W::StopPomp>("StopPomp");
    Bindings::Method<&W::StartPomp>("StartPomp");
    Bindings::Method<&W::UnlockPompForOldUsersBtn>("UnlockPompForOldUsersBtn");
    // Bound under its full class name because it is static: it decodes a given level and needs no
    // manager object.
    Bindings::StaticMethod("WaterPompsManager.GetProgressPompLvl", &WaterPompsManager::GetProgressPompLvl);
}
