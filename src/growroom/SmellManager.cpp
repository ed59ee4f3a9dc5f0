/*
 * Weighs the smell of the room's plants against what the ventilation can take, and runs the
 * ventilation's levels, models and fans. OnFixedStep repeats CheckSmellLvl every delay seconds;
 * the check leaves the excess in deltaSmell, which drives the smoke, the gauge, the tutorial step
 * and GetCopsAppearanceAbility. The level lives in Prefs, from 0 for none to 30, and is split into
 * five models of six steps each. Most other methods are hooks that supply the ventilation's part
 * to TieredEquipmentManager.
 */
#include "growroom/SmellManager.h"

#include <algorithm>

#include "growroom/GlowRotation.h"
#include "growroom/GrowroomRecords.h"
#include "growroom/InfoClickManager.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "growroom/PotInfo.h"
#include "growroom/RepairManager.h"
#include "growroom/RoomItemsClicks.h"
#include "growroom/VentMenuItemsElmnts.h"
#include "platform/core/bindings.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/RemoteValues.h"
#include "tutorial/TutorialController.h"

// Reading has a side effect: a missing key is created with level 0. The key is built on first use
// and kept for the life of this manager.
int SmellManager::GetCurVentLvl() {
    if (levelKey_.empty()) levelKey_ = growroom::VentilationLevelKey();
    if (!engine::Prefs::HasKey(levelKey_)) engine::Prefs::SetInt(levelKey_, 0);
    return engine::Prefs::GetInt(levelKey_, 0);
}

// Levels 1 to 6 give model 1, 7 to 12 model 2 and 25 to 30 model 5. Level 0 and levels out of
// range give 0.
int SmellManager::VentModelOfLevel(int level) {
    if (level <= 0 || level > 30) return 0;
    return (level - 1) / 6 + 1;
}

int SmellManager::GetVentIntType() {
    return VentModelOfLevel(GetCurVentLvl());
}

// Step within the model, 0 to 5: level 6 gives 5, and level 7 gives 0 because it starts model 2.
int SmellManager::GetProgressVentLvl(int ventLv) {
    return ventLv >= 1 && ventLv <= 30 ? (ventLv - 1) % 6 : 0;
}

// Stores the level as given, without a range check, and leaves the picture as it was.
void SmellManager::SetNewVentLvl(int NEW_VENT_LVL) {
    if (levelKey_.empty()) levelKey_ = growroom::VentilationLevelKey();
    engine::Prefs::SetInt(levelKey_, NEW_VENT_LVL);
}

// At level 30 this writes 30 again.
void SmellManager::AddVentilationLvl() {
    SetNewVentLvl(std::min(GetCurVentLvl() + 1, 30));
}

EquipmentMenuView* SmellManager::View() const {
    return ventMenuItemsElmnts.Get();
}

void SmellManager::OnStart() {
    TieredEquipmentManager::OnStart();
    SetStartVentParams();
}

// Must follow any change of the stored level for ventLvl and the picture to match it.
void SmellManager::SetStartVentParams() {
    ventLvl = GetCurVentLvl();
    SetVentilationImage(ventLvl);
}

// Runs its body once, however often it is called; OnFixedStep calls it after every check.
void SmellManager::Init() {
    if (isInited) return;
    isInited = true;
    SetUnlockPrices();
    if (needRepair) StopVentilators();
}

// Level 0 gives entry 0 of ventilationGO, so the array keeps an object for the state without
// ventilation as well.
engine::Object* SmellManager::GetCurVentGO() {
    const int model = GetVentIntType();
    return model >= 0 && model < static_cast<int>(ventilationGO.size())
               ? ventilationGO[static_cast<std::size_t>(model)].Get()
               : nullptr;
}

// Null when the current model is missing or has no RoomItemsClicks below it.
engine::Object* SmellManager::GetCurBrokenVentImage() {
    engine::Object* vent = GetCurVentGO();
    auto* clicks = vent ? vent->GetComponentInChildren<RoomItemsClicks>(true) : nullptr;
    return clicks ? clicks->brokenGO.Get() : nullptr;
}

// Only fans active in the hierarchy are switched, so those of a hidden model keep their last
// setting.
void SmellManager::SetFans(bool on) {
    for (auto& ref : ventilatorsGO) {
        engine::Object* fan = ref.Get();
        if (!fan || !fan->activeInHierarchy()) continue;
        if (auto* rotation = fan->GetComponent<GlowRotation>()) rotation->allowRotate = on;
    }
}

void SmellManager::StopVentilators() {
    SetFans(false);
}

void SmellManager::StartVentilators() {
    SetFans(true);
}

void SmellManager::HideAllVentilators() {
    for (auto& vent : ventilationGO)
        if (vent && vent->activeSelf()) vent->SetActive(false);
}

// Hides all models first so that one at most is shown. A level outside 0 to 30 leaves them all
// hidden.
void SmellManager::SetVentilationImage(int VENT_LVL) {
    HideAllVentilators();
    if (VENT_LVL < 0 || VENT_LVL > 30) return;
    // The model is 0 to 5, so ventilationGO must have at least six entries.
    if (engine::Object* vent = ventilationGO[static_cast<std::size_t>(VentModelOfLevel(VENT_LVL))].Get())
        vent->SetActive(true);
}

// Row 0 is stored at index 1 and row 4 at index 5; other rows are ignored.
void SmellManager::NoteRowAvailable(int row, bool available) {
    if (row >= 0 && row < 5) scrollItemUnlockableArray[static_cast<std::size_t>(row + 1)] = available;
}

// Null without a view, so callers have to test the result.
std::array<engine::Ref<engine::Object>, 5>* SmellManager::FigureTexts() const {
    VentMenuItemsElmnts* view = ventMenuItemsElmnts.Get();
    return view ? &view->smellTextGOArr : nullptr;
}

std::array<engine::Ref<engine::Object>, 5>* SmellManager::FigureIcons() const {
    VentMenuItemsElmnts* view = ventMenuItemsElmnts.Get();
    return view ? &view->iconSmellGOArr : nullptr;
}

// The picture is drawn from the stored level, so the new level must be saved before this is
// called.
void SmellManager::AfterUnlock(int /*row*/) {
    InfoClickManager* hub = infoClickManager.Get();
    if (RepairManager* repair = hub ? hub->repairManager.Get() : nullptr) repair->isVent = true;
    SetVentilationImage(GetCurVentLvl());
}

// Clears the wear and saves the timer together, so the saved state does not keep the old value.
void SmellManager::MarkRepaired() {
    InfoClickManager* hub = infoClickManager.Get();
    if (RepairManager* repair = hub ? hub->repairManager.Get() : nullptr) {
        repair->vent_work = 0;
        repair->SaveTimerOf("Ventilation");
    }
}

void SmellManager::PlayOpenSound() {
    if (ItemsSoundsCtrl* sounds = itemsSoundsCtrl.Get()) sounds->PlayVentSound();
}

// The item number plays no part: every ventilation item reports the same draw.
int SmellManager::ItemDraw(int /*num*/) {
    InfoClickManager* hub = infoClickManager.Get();
    return hub ? hub->ventEnergy : 0;
}

int SmellManager::ItemDrawStep(int /*num*/) {
    InfoClickManager* hub = infoClickManager.Get();
    return hub ? hub->ventDecreceEnergy : 0;
}

namespace {
// Holds addresses of the tuning values, not copies, so a table built once still follows later
// changes to them.
struct StrainSmell {
    const char* name;
    const int* base;
    const int* common;
    const int* strain;
};
// Read at each check: the values are remote tuning values.
const std::array<StrainSmell, 5>& StrainSmells() {
    using R = RemoteValuesHolder;
    static const std::array<StrainSmell, 5> kSmells{{
        {"Sour Diesel", &R::smell_SD, &R::smellCommonFert_SD, &R::smellFert_SD},
        {"Lemon Skunk", &R::smell_LS, &R::smellCommonFert_LS, &R::smellFert_LS},
        {"Bubble Gum", &R::smell_BG, &R::smellCommonFert_BG, &R::smellFert_BG},
        {"Sensi Star", &R::smell_SEN, &R::smellCommonFert_SEN, &R::smellFert_SEN},
        {"Purple Haze", &R::smell_PH, &R::smellCommonFert_PH, &R::smellFert_PH},
    }};
    return kSmells;
}
bool Shown(const engine::Ref<engine::Object>& o) {
    return o && o->activeInHierarchy();
}
}  // namespace

void SmellManager::OnFixedStep() {
    const float now = engine::Time::fixedTime();
    // The first check runs at the scene's first fixed step even when the clock still reads
    // 0; a check time set from outside holds.
    const bool first = !checked_ && nextCalcTime == 0;
    // With now = 10 and delay = 2 the next check comes at the first fixed step past 12, not at 12
    // itself.
    if (!first && now <= nextCalcTime) {
        RestUntil(nextCalcTime);  // a script setting the time wakes it too
        return;
    }
    checked_ = true;
    // The check comes before Init, so deltaSmell is set by the time the unlock prices are first
    // prepared.
    CheckSmellLvl();
    nextCalcTime = now + delay;
    Init();
}

// The strain is matched by its exact name; an unknown name or a null pot gives 0. A Sour Diesel
// plant with both boosts shown gives smell_SD + smellCommonFert_SD + smellFert_SD.
int SmellManager::GetSmellFromWeedType(PotInfo* curPotInfo) {
    if (!curPotInfo) return 0;
    for (const StrainSmell& s : StrainSmells()) {
        if (curPotInfo->WeedType != s.name) continue;
        int smell = *s.base;
        if (Shown(curPotInfo->CommonBoost)) smell += *s.common;
        if (Shown(curPotInfo->LocalBoost)) smell += *s.strain;
        return smell;
    }
    return 0;
}

int SmellManager::GetMaxAvailableSmell(int _ventLvl) {
    return tiered::VentCapacity(GetVentIntType(), GetProgressVentLvl(_ventLvl));
}

// Recounts the total from zero each time, so it can be called at any moment without adding up
// twice.
void SmellManager::CheckSmellLvl() {
    smellLvl = 0;
    InfoClickManager* hub = infoClickManager.Get();
    for (std::size_t i = 0; i < plantsGO.size(); ++i) {
        if (!Shown(plantsGO[i]) || !hub) continue;
        // Plant i stands in pot i, so the two arrays must keep the same order. A pot without
        // PotInfo adds 0.
        engine::Object* pot = hub->potsGOArray[i].Get();
        smellLvl += GetSmellFromWeedType(pot ? pot->GetComponent<PotInfo>() : nullptr);
    }
    // Broken ventilation takes nothing: smell 4 against a capacity of 3 leaves an excess of 1, but
    // 4 while it needs repair.
    const int capacity = needRepair ? 0 : GetMaxAvailableSmell(GetCurVentLvl());
    deltaSmell = smellLvl - capacity;
    for (std::size_t i = 0; i < plantsSmellSmokeGO.size(); ++i) {
        engine::Object* smoke = plantsSmellSmokeGO[i].Get();
        if (!smoke) continue;
        // Smoke shows from an excess of 3, and only over plants that are shown themselves.
        const bool want = deltaSmell >= 3 && Shown(plantsGO[i]);
        if (smoke->activeSelf() != want) smoke->SetActive(want);
    }
    // Repeats at each check until the key exists; it is not written here. The controller is looked
    // up once and then kept.
    if (deltaSmell >= 3 && !engine::Prefs::HasKey("TutorSmellComplete")) {
        if (!tutorialController) tutorialController = engine::World::FindObjectOfType<TutorialController>();
        if (auto* tutor = tutorialController.Get()) tutor->TutorSmellStep();
    }
    if (auto* gauge = smellScaleSpr.Get()) {
        // Green up to an excess of 1, orange at 2 and 3, red from 4.
        const engine::Color c = deltaSmell <= 1   ? engine::Color{0, 1, 0, 1}
                                : deltaSmell <= 3 ? orangeColor
                                                  : engine::Color{1, 0, 0, 1};
        // Alpha is carried over because the blink may be animating it.
        gauge->color = {c.r, c.g, c.b, gauge->color.a};
        if (auto* blink = gauge->GetComponent<engine::TweenAlpha>()) {
            blink->enabled = deltaSmell >= 5;
            // A stopped blink could leave the gauge half faded, so alpha goes back to full.
            if (deltaSmell < 5) gauge->color.a = 1;
        }
        // An excess of 3 fills 0.6 of the gauge. Zero or a negative excess still shows 0.1, and 5
        // or more fills it.
        gauge->SetFillAmount(std::clamp(static_cast<float>(deltaSmell) / 5.0f, 0.1f, 1.0f));
    }
}

// Changes smellLvl only: deltaSmell stays as it was, and the next check recounts the total.
void SmellManager::AddSmell(int smellNum) {
    smellLvl += smellNum;
}

void SmellManager::DecrSmell(int smellNum) {
    smellLvl = std::max(0, smellLvl - smellNum);
}

// Uses the excess found by the last check, and below 3 returns before a random number is drawn.
bool SmellManager::GetCopsAppearanceAbility() {
    if (deltaSmell < 3) return false;
    const int draw = engine::Random::RangeInclusive(1, 100);
    if (deltaSmell == 3) return true;
    return deltaSmell == 4 ? draw >= 70 : draw >= 50;
}

void SmellManager::Register() {
    using engine::Bindings;
    using S = SmellManager;
    RegisterTieredManager<S>("Vent", "vent", "ventilatorUnlockPrices");
    Bindings::Field<&S::ventMenuItemsElmnts>("ventMenuItemsElmnts");
    Bindings::Field<&S::ventilationGO>("ventilationGO");
    Bindings::Field<&S::ventilatorsGO>("ventilatorsGO");
    Bindings::Field<&S::scrollItemUnlockableArray>("scrollItemUnlockableArray");
    Bindings::Field<&S::topMenuVentNameYpos>("topMenuVentNameYpos");
    Bindings::Field<&S::topMenuTextsYpos>("topMenuTextsYpos");
    Bindings::Field<&S::topMenuIconsYpos>("topMenuIconsYpos");
    Bindings::Field<&S::centerMenuVentNameYpos>("centerMenuVentNameYpos");
    Bindings::Field<&S::centerMenuIconsYpos>("centerMenuIconsYpos");
    Bindings::Field<&S::ventLvl>("ventLvl");
    Bindings::Method<&S::Init>("Init");
    Bindings::Method<&S::SetStartVentParams>("SetStartVentParams");
    Bindings::Method<&S::SetNewVentLvl>("SetNewVentLvl");
    Bindings::Method<&S::AddVentilationLvl>("AddVentilationLvl");
    // Static, so it is bound under its full name rather than through the class's method binding.
    Bindings::StaticMethod("SmellManager.GetProgressVentLvl", &SmellManager::GetProgressVentLvl);
    Bindings::Method<&S::GetCurVentGO>("GetCurVentGO");
    Bindings::Method<&S::GetCurBrokenVentImage>("GetCurBrokenVentImage");
    Bindings::Method<&S::StopVentilators>("StopVentilators");
    Bindings::Method<&S::StartVentilators>("StartVentilators");
    Bindings::Method<&S::HideAllVentilators>("HideAllVentilators");
    Bindings::Method<&S::SetVentilationImage>("SetVentilationImage");
    Bindings::Field<&SmellManager::needRepair>("needRepair");
    Bindings::Field<&SmellManager::deltaSmell>("deltaSmell");
    Bindings::Method<&SmellManager::GetCurVentLvl>("GetCurVentLvl");
    Bindings::Method<&SmellManager::GetVentIntType>("GetVentIntType");
    Bindings::Method<&SmellManager::GetCopsAppearanceAbility>("GetCopsAppearanceAbility");
    Bindings::Field<&SmellManager::smellLvl>("smellLvl");
    Bindings::Field<&SmellManager::plantsGO>("plantsGO");
    Bindings::Field<&SmellManager::plantsSmellSmokeGO>("plantsSmellSmokeGO");
    Bindings::Field<&SmellManager::delay>("delay");
    Bindings::Field<&SmellManager::tutorialController>("tutorialController");
    Bindings::Field<&SmellManager::smellScaleSpr>("smellScaleSpr");
    Bindings::Field<&SmellManager::orangeColor>("orangeColor");
    Bindings::Field<&SmellManager::nextCalcTime>("nextCalcTime");
    Bindings::Method<&SmellManager::CheckSmellLvl>("CheckSmellLvl");
    Bindings::Method<&SmellManager::GetSmellFromWeedType>("GetSmellFromWeedType");
    Bindings::Method<&SmellManager::GetMaxAvailableSmell>("GetMaxAvailableSmell");
    Bindings::Method<&SmellManager::AddSmell>("AddSmell");
    Bindings::Method<&SmellManager::DecrSmell>("DecrSmell");
}
