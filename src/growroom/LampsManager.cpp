/*
 * Keeps a saved level for five lamp slots and turns it into sprites, lights, heat and menu
 * figures. A level is decoded into a model, which picks the picture and the menu row, and a leaf
 * count, which raises the figures within that model. Init draws the room once from the saved
 * levels, the pots and the repair flags. After that the menu hooks act on pressedLampNum, which
 * SelectItem sets from the tapped object's name, so selection has to come first. Hooks that change
 * a lamp leave its light in lampLightNumForBlink, and StartLightBlinkSetOn later flickers that
 * light on.
 */
#include "growroom/LampsManager.h"

#include "growroom/GrowroomRecords.h"
#include "growroom/InfoClickManager.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "growroom/LampsMenuItemsElmnts.h"
#include "growroom/RepairManager.h"
#include "growroom/RoomItemsClicks.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/UIAtlasesHolder.h"

using engine::Object;
using engine::Prefs;

namespace {
// Guards the slot arrays, which hold five entries. Methods that take a slot from outside test it
// here before indexing.
bool SlotOk(int slot) {
    return slot >= 0 && slot < 5;
}
// Only converts the type: -1 would become a huge index, so the value must already be known to be
// in range.
std::size_t At(int slot) {
    return static_cast<std::size_t>(slot);
}
struct LampModel {
    const char* roomSprite;
    const char* lightSprite;
    engine::Vec2 lightPos;
};
// Indexed by the decoded model, not by the digit in the sprite name: model 1 shows "Lamp4" with
// the green light, and model 2 shows "Lamp2". Reordering the entries would change the look of
// lamps already saved.
constexpr std::array<LampModel, 5> kModels{{{"Lamp1", "LampLightYellow", {0.039f, -4.296f}},
                                            {"Lamp4", "LampLightGreen", {0.131f, -4.171f}},
                                            {"Lamp2", "LampLightBlue", {0.05f, -4.27f}},
                                            {"Lamp5", "LampLightWhite", {0.184f, -4.394f}},
                                            {"Lamp3", "LampLightRed", {0.206f, -4.2f}}}};
void SetSprite(Object* o, const std::string& sprite) {
    if (!o) return;
    if (auto* s = o->GetComponent<engine::SpriteWidget>()) s->spriteName = sprite;
}
// The bracketed codes are label markup: the first sets the text colour and [-] ends it, so further
// coloured parts can be appended.
std::string Heat(int heat) {
    return "[F43877]" + std::to_string(heat) + "[-]";
}
// The bonus is shown on top of a base of 100, so a bonus of 20 reads as 120%.
std::string Grow(int bonus) {
    return "[00F006]" + std::to_string(100 + bonus) + "%[-]";
}
}  // namespace

// The key set is static, so it is shared by all managers, and callers get a reference into it.
// There is no range check here, so callers test the slot first.
const engine::PrefKey& LampsManager::LampKey(int slot) {
    static growroom::DistrictKeys<5> keys;
    return keys.Get(static_cast<std::size_t>(slot),
                    [](std::size_t i) { return Globals::DKey("LampLvl_", static_cast<int>(i)); });
}

EquipmentMenuView* LampsManager::View() const {
    return lampsMenuItemsElmnts.Get();
}

// Reading has a side effect: a slot without a saved key gets kNoLampLvl written to it. A bad slot
// is logged and also answers kNoLampLvl, without touching the store.
int LampsManager::GetCurLampLvl(int LAMP_GO_NUM) {
    if (!SlotOk(LAMP_GO_NUM)) {
        engine::Log::Info("LampsManager: no lamp slot " + std::to_string(LAMP_GO_NUM));
        return tiered::kNoLampLvl;
    }
    const engine::PrefKey& key = LampKey(LAMP_GO_NUM);
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, tiered::kNoLampLvl);
    return Prefs::GetInt(key, tiered::kNoLampLvl);
}

void LampsManager::SetNewLampLvl(int LAMP_GO_NUM, int NEW_LAMP_LVL) {
    if (SlotOk(LAMP_GO_NUM)) Prefs::SetInt(LampKey(LAMP_GO_NUM), NEW_LAMP_LVL);
}

int LampsManager::GetProgressLampLvl(int LAMP_LVL) {
    return tiered::Decode0(LAMP_LVL).leaves;
}

int LampsManager::GetLampIntType(int LAMP_GO_NUM) {
    return tiered::Decode0(GetCurLampLvl(LAMP_GO_NUM)).model;
}

// Mixes two sources: the model comes from the level stored for the slot, the leaf count from the
// level passed in. The answer therefore fits only levels of the model now in that slot.
float LampsManager::GetLampGrowSpeed(int LAMP_GO_NUM, int LAMP_LVL) {
    return static_cast<float>(
        tiered::LampGrowBonus(GetLampIntType(LAMP_GO_NUM), GetProgressLampLvl(LAMP_LVL)));
}

// A bad slot, a lamp awaiting repair and an empty slot all give 0, so callers can add the result
// up without testing first.
int LampsManager::GetHeatFromLampGONum(int LAMP_GO_NUM) {
    if (!SlotOk(LAMP_GO_NUM) || needRepairArr[At(LAMP_GO_NUM)]) return 0;
    const int level = GetCurLampLvl(LAMP_GO_NUM);
    if (level == tiered::kNoLampLvl) return 0;
    const tiered::Decoded d = tiered::Decode0(level);
    return tiered::LampHeat(d.model, d.leaves);
}

// Takes the model from the pressed lamp and only the leaves from the argument, so the result
// depends on the current selection.
int LampsManager::GetHeatFromLampLvl(int LAMP_LVL) {
    if (LAMP_LVL == tiered::kNoLampLvl) return 0;
    return tiered::LampHeat(GetLampIntType(pressedLampNum), GetProgressLampLvl(LAMP_LVL));
}

int LampsManager::totalLampsHeat() {
    int sum = 0;
    for (int i = 0; i < 5; ++i) {
        // The lamp must be active in the hierarchy, so a lamp under a hidden parent adds no heat
        // even if it is itself switched on.
        Object* lamp = lampsGOArr[At(i)].Get();
        if (lamp && lamp->activeInHierarchy() && !needRepairArr[At(i)]) sum += GetHeatFromLampGONum(i);
    }
    return sum;
}

Object* LampsManager::GetCurLampGO(int LAMP_GO_NUM) {
    return SlotOk(LAMP_GO_NUM) ? lampsGOArr[At(LAMP_GO_NUM)].Get() : nullptr;
}

// The broken image is reached through the tap handler on the lamp sprite. A missing sprite,
// handler or image gives null, which callers have to test.
Object* LampsManager::GetCurBrokenLampImage(int LAMP_GO_NUM) {
    if (!SlotOk(LAMP_GO_NUM)) return nullptr;
    Object* sprite = lampSpritesGOArr[At(LAMP_GO_NUM)].Get();
    auto* clicks = sprite ? sprite->GetComponent<RoomItemsClicks>() : nullptr;
    return clicks ? clicks->brokenGO.Get() : nullptr;
}

void LampsManager::SetLampImage(int LAMP_GO_NUM, int LAMP_TYPE) {
    if (!SlotOk(LAMP_GO_NUM) || LAMP_TYPE < 0 || LAMP_TYPE > 4) return;
    std::string sprite = kModels[At(LAMP_TYPE)].roomSprite;
    InfoClickManager* hub = infoClickManager.Get();
    // The atlas holder may map the plain name to another one. Without a hub or holder the plain
    // name is used as it is.
    if (UIAtlasesHolder* atlas = hub ? hub->uiAtlasesHolder.Get() : nullptr) sprite = atlas->RoomItem(sprite);
    SetSprite(lampSpritesGOArr[At(LAMP_GO_NUM)].Get(), sprite);
}

void LampsManager::SetEmptyLampImage(int LAMP_GO_NUM) {
    if (!SlotOk(LAMP_GO_NUM)) return;
    // "Lamp0" here is the sprite of an empty fitting, not the scene object of slot 0, which has
    // the same name.
    std::string sprite = "Lamp0";
    InfoClickManager* hub = infoClickManager.Get();
    if (UIAtlasesHolder* atlas = hub ? hub->uiAtlasesHolder.Get() : nullptr) sprite = atlas->RoomItem(sprite);
    SetSprite(lampSpritesGOArr[At(LAMP_GO_NUM)].Get(), sprite);
    if (Object* light = lightSpritesGOArr[At(LAMP_GO_NUM)].Get()) light->SetActive(false);
}

void LampsManager::ActivateLampImage(int LAMP_GO_NUM, bool activate) {
    if (Object* lamp = GetCurLampGO(LAMP_GO_NUM)) lamp->SetActive(activate);
}

// Picks the light by the stored level's model, so the level must be saved before this is called.
// It also switches the light on, and a broken lamp has to be put out afterwards.
void LampsManager::SetLightSprite(int LAMP_GO_NUM) {
    if (!SlotOk(LAMP_GO_NUM)) return;
    Object* light = lightSpritesGOArr[At(LAMP_GO_NUM)].Get();
    if (!light) return;
    const LampModel& m = kModels[At(GetLampIntType(LAMP_GO_NUM))];
    SetSprite(light, m.lightSprite);
    light->localPosition = {m.lightPos.x, m.lightPos.y, 0};
    light->SetActive(true);
}

// Flickers through three off-on pairs, then settles on setOn. The fixed waits add up to 0.42 s and
// the first is random, so a run lasts about 0.44 to 0.62 s and lamps started together do not blink
// in step. The reference is taken by value because the routine outlives the call, and it is
// resolved again at each step in case the light has gone.
engine::Routine LampsManager::LightBlink(engine::Ref<Object> light, bool setOn) {
    auto set = [&](bool on) {
        if (Object* o = light.Get()) o->SetActive(on);
    };
    set(false);
    co_await engine::WaitSeconds{engine::Random::Range(0.02f, 0.2f)};
    set(true);
    co_await engine::WaitSeconds{0.07};
    set(false);
    co_await engine::WaitSeconds{0.12};
    set(true);
    co_await engine::WaitSeconds{0.08};
    set(false);
    co_await engine::WaitSeconds{0.1};
    set(true);
    co_await engine::WaitSeconds{0.05};
    set(setOn);
}

void LampsManager::SetOnLampLight(int LAMP_GO_NUM) {
    if (!SlotOk(LAMP_GO_NUM)) return;
    // The slot's earlier flicker is stopped first; otherwise two routines would switch the same
    // light and the older one could decide its final state.
    StopRoutine(blinks_[At(LAMP_GO_NUM)]);
    blinks_[At(LAMP_GO_NUM)] = StartRoutine(LightBlink(lightSpritesGOArr[At(LAMP_GO_NUM)], true));
}

void LampsManager::SetOffLampLight(int LAMP_GO_NUM) {
    if (!SlotOk(LAMP_GO_NUM)) return;
    StopRoutine(blinks_[At(LAMP_GO_NUM)]);
    blinks_[At(LAMP_GO_NUM)] = StartRoutine(LightBlink(lightSpritesGOArr[At(LAMP_GO_NUM)], false));
}

void LampsManager::StartLightBlinkSetOn() {
    // Takes itself off the close button first, so a handler added by AfterRepair serves one close
    // only.
    if (engine::UIButton* close = closeMenuBtn.Get()) close->onClick.Remove(this, "StartLightBlinkSetOn");
    // The remembered light is tested for null before the comparison, so that an unset light does
    // not match a slot whose own light is unset.
    for (int i = 0; i < 5; ++i)
        if (lampLightNumForBlink.Get() && lightSpritesGOArr[At(i)] == lampLightNumForBlink.Get()) {
            // A remembered light comes on only over a working lamp.
            if (!needRepairArr[At(i)] && GetCurLampLvl(i) != tiered::kNoLampLvl) SetOnLampLight(i);
        }
}

void LampsManager::OnFixedStep() {
    if (!isInited) Init();
    Rest();  // set up once; a script clearing the flag wakes it
}

void LampsManager::Init() {
    if (isInited) return;
    // The flag is set before the work, so a further call returns at once until something clears
    // it.
    isInited = true;
    InfoClickManager* hub = infoClickManager.Get();
    RepairManager* repair = hub ? hub->repairManager.Get() : nullptr;
    for (int n = 0; n < 5; ++n) {
        const int level = GetCurLampLvl(n);
        // Without a hub every pot counts as absent, and the loop below then hides all lamps.
        Object* pot = hub ? hub->potsGOArray[At(n)].Get() : nullptr;
        const bool potThere = pot && pot->activeInHierarchy();
        Object* lamp = lampsGOArr[At(n)].Get();
        if (!potThere) {
            if (lamp) lamp->SetActive(false);
            continue;
        }
        // An empty slot over a visible pot still shows its object, because the empty fitting is
        // part of the picture.
        if (level == tiered::kNoLampLvl) {
            if (lamp) lamp->SetActive(true);
            SetEmptyLampImage(n);
            continue;
        }
        SetLampImage(n, tiered::Decode0(level).model);
        if (lamp) lamp->SetActive(true);
        if (repair) repair->IsLamp[At(n)] = true;
        // This turns the light on even for a broken lamp. The flicker started below then leaves it
        // off or on according to the repair flag.
        SetLightSprite(n);
        Object* broken = GetCurBrokenLampImage(n);
        if (needRepairArr[At(n)]) {
            SetOffLampLight(n);
            if (broken) broken->SetActive(true);
        } else {
            SetOnLampLight(n);
            if (broken && broken->activeSelf()) broken->SetActive(false);
        }
    }
}

bool LampsManager::Broken() {
    return SlotOk(pressedLampNum) && needRepairArr[At(pressedLampNum)];
}

void LampsManager::SetBroken(bool broken) {
    if (SlotOk(pressedLampNum)) needRepairArr[At(pressedLampNum)] = broken;
}

// Rows match models one to one, and -1 stands for no lamp, so callers must test for it before
// indexing.
int LampsManager::RowOf(int level) const {
    return level == tiered::kNoLampLvl ? -1 : tiered::Decode0(level).model;
}

// The name must match exactly: "Lamp3" selects slot 3. Any other name leaves the earlier selection
// in place.
void LampsManager::SelectItem(Object* item) {
    engine::Log::Info("LAMP InfoClick: " + std::to_string(Globals::TutorialStage));
    if (!item) return;
    for (int i = 0; i < 5; ++i)
        if (item->name == "Lamp" + std::to_string(i)) pressedLampNum = i;
}

// Treats each row number as a model with no leaves, so the rows show what a newly bought lamp of
// that model gives, whatever is installed.
void LampsManager::SetParmsLblsToStartVals() {
    auto* view = lampsMenuItemsElmnts.Get();
    if (!view) return;
    for (int r = 0; r < 5; ++r) {
        if (auto* l = EquipmentMenuView::LabelAt(view->growSpeedTextGOArr, r))
            l->text = Grow(tiered::LampGrowBonus(r, 0));
        if (auto* l = EquipmentMenuView::LabelAt(view->temperatureTextGOArr, r))
            l->text = Heat(tiered::LampHeat(r, 0));
        if (auto* l = EquipmentMenuView::LabelAt(view->energyTextGOArr, r))
            l->text = std::to_string(tiered::LampDraw(r, 0));
    }
    view->HideAllWeedIcons();
}

// The row only chooses which labels to fill; the numbers come from the pressed lamp's stored
// level. The caller must pass a valid row, as it is used as an index unchecked.
void LampsManager::FillInstalledFigures(int row) {
    auto* view = lampsMenuItemsElmnts.Get();
    if (!view) return;
    const int level = Level();
    const tiered::Decoded d = tiered::Decode0(level);
    for (auto* column : {&view->growSpeedTextGOArr, &view->iconGrowSpeedGOArr, &view->temperatureTextGOArr,
                         &view->iconTemperatureGOArr})
        if (Object* o = (*column)[At(row)].Get()) o->SetActive(true);
    if (auto* l = EquipmentMenuView::LabelAt(view->temperatureTextGOArr, row))
        l->text = Heat(tiered::LampHeat(d.model, d.leaves));
    if (auto* l = EquipmentMenuView::LabelAt(view->growSpeedTextGOArr, row))
        l->text = Grow(tiered::LampGrowBonus(d.model, d.leaves));
}

// Shows the current figure with the gain of the next step after it. If heat goes from 10 to 12,
// the label reads 10 followed by +2 in another colour.
void LampsManager::FillUpgradeFigures(int level, bool afterUpgrade) {
    auto* view = lampsMenuItemsElmnts.Get();
    if (!view) return;
    const int row = RowOf(level);
    if (row < 0) return;
    const tiered::Decoded d = tiered::Decode0(level);
    const int t = GetLampIntType(pressedLampNum);
    // Level 29 is the last, so there the next level is the same one and the heat gain comes out as
    // 0.
    const int nextLevel = level >= 29 ? level : level + 1;
    const int heat = tiered::LampHeat(d.model, d.leaves);
    const int heatUp =
        tiered::LampHeat(tiered::Decode0(nextLevel).model, tiered::Decode0(nextLevel).leaves) - heat;
    const int bonusUp = tiered::LampGrowBonus(t, d.leaves + 1) - tiered::LampGrowBonus(t, d.leaves);
    std::string heatText = Heat(heat);
    std::string growText = Grow(tiered::LampGrowBonus(t, d.leaves));
    // With five leaves the model is full, and the gains worked out above are left off the labels.
    if (d.leaves < 5) {
        heatText += "[F1FF00]+" + std::to_string(heatUp) + "[-]";
        growText += (afterUpgrade ? "[F1FF00] +" : "[F1FF00]+") + std::to_string(bonusUp) + "%[-]";
    }
    for (auto* column : {&view->growSpeedTextGOArr, &view->iconGrowSpeedGOArr, &view->temperatureTextGOArr,
                         &view->iconTemperatureGOArr})
        if (Object* o = (*column)[At(row)].Get()) o->SetActive(true);
    if (auto* l = EquipmentMenuView::LabelAt(view->temperatureTextGOArr, row)) l->text = heatText;
    if (auto* l = EquipmentMenuView::LabelAt(view->growSpeedTextGOArr, row)) l->text = growText;
    if (!afterUpgrade)
        if (engine::UILabel* name = view->itemNameArr[At(row)].Get())
            engine::Log::Info("Name " + name->text.str());
}

// The slot must be valid and its new level already stored, since both the picture and the light
// are chosen from it. The flicker is not started here; the light is only remembered for it.
void LampsManager::LightUp(int slot) {
    InfoClickManager* hub = infoClickManager.Get();
    if (RepairManager* repair = hub ? hub->repairManager.Get() : nullptr) repair->IsLamp[At(slot)] = true;
    SetLampImage(slot, GetLampIntType(slot));
    SetLightSprite(slot);
    lampLightNumForBlink = lightSpritesGOArr[At(slot)].Get();
}

void LampsManager::AfterUnlock(int /*row*/) {
    LightUp(pressedLampNum);
}

void LampsManager::AfterToolUpgrade() {
    lampLightNumForBlink = lightSpritesGOArr[At(pressedLampNum)].Get();
}

void LampsManager::MarkRepaired() {
    InfoClickManager* hub = infoClickManager.Get();
    if (RepairManager* repair = hub ? hub->repairManager.Get() : nullptr) {
        // The work list can be shorter than the slot number, so its entry is reset only if it
        // exists. The timer is saved in either case.
        if (pressedLampNum < static_cast<int>(repair->lamp_work.size()))
            repair->lamp_work[At(pressedLampNum)] = 0;
        repair->SaveTimerOf("Lamp" + std::to_string(pressedLampNum));
    }
}

// The light does not flicker at once: the handler waits for a click on the close button, so the
// effect starts when the menu is closed.
void LampsManager::AfterRepair() {
    lampLightNumForBlink = lightSpritesGOArr[At(pressedLampNum)].Get();
    if (engine::UIButton* close = closeMenuBtn.Get()) close->onClick.Add(this, "StartLightBlinkSetOn");
}

void LampsManager::AfterDelayedClose() {
    StartLightBlinkSetOn();
}

void LampsManager::PlayOpenSound() {
    if (ItemsSoundsCtrl* sounds = itemsSoundsCtrl.Get()) sounds->PlayLampSound();
}

// The energy figures live in the hub rather than here. No hub or a bad slot reads as 0.
int LampsManager::ItemDraw(int num) {
    InfoClickManager* hub = infoClickManager.Get();
    return hub && SlotOk(num) ? hub->lampEnergyArr[At(num)] : 0;
}

int LampsManager::ItemDrawStep(int num) {
    InfoClickManager* hub = infoClickManager.Get();
    return hub && SlotOk(num) ? hub->lampDecreseEnergyArr[At(num)] : 0;
}

// Overwrites whatever level the slot had. The level is written before LightUp reads it, and the
// pending close handler is removed because the flicker is started right here.
void LampsManager::UnlockLampForOldUsers(int LAMP_LVL, int lampNum) {
    if (!SlotOk(lampNum)) return;
    SetNewLampLvl(lampNum, LAMP_LVL);
    if (Object* lamp = GetCurLampGO(lampNum)) lamp->SetActive(true);
    LightUp(lampNum);
    if (engine::UIButton* close = closeMenuBtn.Get()) close->onClick.Remove(this, "StartLightBlinkSetOn");
    SetOnLampLight(lampNum);
}

void LampsManager::UnlockLampFromSkipTutorBtn() {
    // Puts a level 0 lamp, the lowest level, in slot 0.
    UnlockLampForOldUsers(0, 0);
}

void LampsManager::Register() {
    using engine::Bindings;
    using L = LampsManager;
    RegisterTieredManager<L>("Lamp", "lamp");
    Bindings::Field<&L::lampsMenuItemsElmnts>("lampsMenuItemsElmnts");
    Bindings::Field<&L::lampsGOArr>("lampsGOArr");
    Bindings::Field<&L::lampSpritesGOArr>("lampSpritesGOArr");
    Bindings::Field<&L::lightSpritesGOArr>("lightSpritesGOArr");
    Bindings::Field<&L::needRepairArr>("needRepairArr");
    Bindings::Field<&L::scrollItemUnlockableArray>("scrollItemUnlockableArray");
    Bindings::Field<&L::pressedLampNum>("pressedLampNum");
    Bindings::Field<&L::lampLightNumForBlink>("lampLightNumForBlink");
    // The total is worked out on each read and handed over as text; no field stores it.
    Bindings::ComputedField("LampsManager.totalLampsHeat", [](engine::Behaviour& b) {
        return std::to_string(static_cast<L&>(b).totalLampsHeat());
    });
    Bindings::Method<&L::Init>("Init");
    Bindings::Method<&L::GetCurLampLvl>("GetCurLampLvl");
    Bindings::Method<&L::SetNewLampLvl>("SetNewLampLvl");
    Bindings::Method<&L::GetLampIntType>("GetLampIntType");
    Bindings::Method<&L::GetLampGrowSpeed>("GetLampGrowSpeed");
    Bindings::Method<&L::GetHeatFromLampGONum>("GetHeatFromLampGONum");
    Bindings::Method<&L::GetHeatFromLampLvl>("GetHeatFromLampLvl");
    Bindings::Method<&L::SetLampImage>("SetLampImage");
    Bindings::Method<&L::SetEmptyLampImage>("SetEmptyLampImage");
    Bindings::Method<&L::ActivateLampImage>("ActivateLampImage");
    Bindings::Method<&L::SetLightSprite>("SetLightSprite");
    Bindings::Method<&L::SetOnLampLight>("SetOnLampLight");
    Bindings::Method<&L::SetOffLampLight>("SetOffLampLight");
    // AfterRepair names this method by the same string when it hooks the close button, so the two
    // must stay equal.
    Bindings::Method<&L::StartLightBlinkSetOn>("StartLightBlinkSetOn");
    Bindings::Method<&L::UnlockLampFromSkipTutorBtn>("UnlockLampFromSkipTutorBtn");
    Bindings::Method<&L::UnlockLampForOldUsers>("UnlockLampForOldUsers");
    Bindings::StaticMethod("LampsManager.GetProgressLampLvl", &LampsManager::GetProgressLampLvl);
}
