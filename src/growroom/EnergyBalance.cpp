// The room energy balance of the hub: every fixed step the draw of the five lamps, the five
// pumps, the conditioner and the ventilation is held against the electric shield's capacity.
#include "growroom/EnergyBalance.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "growroom/ConditionerManager.h"
#include "growroom/ElectricShieldManager.h"
#include "growroom/GrowroomRecords.h"
#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "growroom/SmellManager.h"
#include "growroom/TieredEquipment.h"
#include "growroom/WaterPompsManager.h"
#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"

using engine::Prefs;

namespace energy {

namespace {
// Stores 0 under a missing key before reading it, so the first read of a level may also write to
// the prefs.
int ReadOrZero(const engine::PrefKey& key) {
    if (!Prefs::HasKey(key)) Prefs::SetInt(key, 0);
    return Prefs::GetInt(key, 0);
}
}  // namespace

// The key holder is a function static with a single slot, and the lambda spells the key from the
// current district.
const engine::PrefKey& CondKey() {
    static growroom::DistrictKeys<1> keys;
    return keys.Get(0, [](std::size_t) { return Globals::DKey("ConditionerLvl"); });
}
const engine::PrefKey& VentKey() {
    static growroom::DistrictKeys<1> keys;
    return keys.Get(0, [](std::size_t) { return Globals::DKey("VentilationLvl"); });
}
int GetCurCondLvl() {
    return ReadOrZero(CondKey());
}
// For example, level 8 gives (8 - 1) mod 6 = 1 leaf, and level 7, the first of the next six, gives
// 0.
int GetProgressCondLvl(int COND_LVL) {
    return tiered::Decode1(COND_LVL, true).leaves;
}
int GetCondIntType() {
    return tiered::Decode1(GetCurCondLvl(), true).model;
}
int GetCurVentLvl() {
    return ReadOrZero(VentKey());
}
int GetProgressVentLvl(int VENT_LVL) {
    return tiered::Decode1(VENT_LVL, false).leaves;
}
// The second argument decides what a level above 30 means: with false, level 31 gives model 0
// here, while the conditioner's true gives model 5.
int GetVentIntType() {
    return tiered::Decode1(GetCurVentLvl(), false).model;
}

}  // namespace energy

namespace {
// At only casts, so each caller has to pass this test or loop over 0..4 before it indexes a slot
// array.
bool SlotOk(int n) {
    return n >= 0 && n < 5;
}
std::size_t At(int n) {
    return static_cast<std::size_t>(n);
}
// The broken flags of the conditioner and the ventilation, kept by their managers.
bool CondBroken(const InfoClickManager& hub) {
    const ConditionerManager* cond = hub.conditionerManager.Get();
    return cond && cond->needRepair;
}
bool VentBroken(const InfoClickManager& hub) {
    const SmellManager* smell = hub.smellManager.Get();
    return smell && smell->needRepair;
}
}  // namespace

// Recounts one lamp into its slot of lampEnergyArr. The draw is a reference into that array, so
// every exit after the slot test leaves a fresh figure there. The total is not touched: usedEnergy
// follows only when EnergyCounter sums the slots.
void InfoClickManager::CountLampEnergy(int LAMP_GO_NUM) {
    if (!SlotOk(LAMP_GO_NUM)) return;
    LampsManager* lamps = lampsManager.Get();
    int& draw = lampEnergyArr[At(LAMP_GO_NUM)];
    if (!lamps) {
        draw = 0;
        return;
    }
    engine::Object* lampGO = lamps->lampsGOArr[At(LAMP_GO_NUM)].Get();
    const int level = lamps->GetCurLampLvl(LAMP_GO_NUM);
    // A lamp that is hidden, itself or through a parent, draws nothing, and neither does a broken
    // one. The no-lamp level must be caught here, before it reaches Decode0 as if it were a real
    // level. The slot's step figure keeps its last value on this path.
    if (!lampGO || !lampGO->activeInHierarchy() || lamps->needRepairArr[At(LAMP_GO_NUM)] ||
        level == tiered::kNoLampLvl) {
        draw = 0;
        return;
    }
    const tiered::Decoded d = tiered::Decode0(level);
    lampDecreseEnergyArr[At(LAMP_GO_NUM)] = tiered::LampDrawStep(d.model);
    draw = tiered::LampDraw(d.model, d.leaves);
}

// Works as the lamp count does, but has no test for a no-pump level. Pump objects are children of
// their pots, so a pump under a hidden pot counts as 0 too.
void InfoClickManager::CountPompEnergy(int POMP_GO_NUM) {
    if (!SlotOk(POMP_GO_NUM)) return;
    WaterPompsManager* pomps = pompsManager.Get();
    int& draw = pompEnergyArr[At(POMP_GO_NUM)];
    if (!pomps) {
        draw = 0;
        return;
    }
    engine::Object* pompGO = pomps->pompsGOArr[At(POMP_GO_NUM)].Get();
    if (!pompGO || !pompGO->activeInHierarchy() || pomps->needRepairArr[At(POMP_GO_NUM)]) {
        draw = 0;
        return;
    }
    const tiered::Decoded d = tiered::Decode0(pomps->GetCurPompLvl(POMP_GO_NUM));
    pompDecreseEnergyArr[At(POMP_GO_NUM)] = tiered::PompDrawStep(d.model);
    draw = tiered::PompDraw(d.model, d.leaves);
}

// Returns the figure of the last count without counting again, and 0 for a slot outside 0..4.
int InfoClickManager::whatPompeEnergy(int POMP_GO_NUM) const {
    return SlotOk(POMP_GO_NUM) ? pompEnergyArr[At(POMP_GO_NUM)] : 0;
}

int InfoClickManager::whatPompeDecreceEnergy(int POMP_GO_NUM) const {
    return SlotOk(POMP_GO_NUM) ? pompDecreseEnergyArr[At(POMP_GO_NUM)] : 0;
}

namespace {
// Zero when a and b hold the same bytes: folded word by word without branches, as the
// check below runs every step. Only for types whose bytes are their value (handles compare
// as kept, by slot and generation, whatever they name).
template <class T>
std::uint64_t BytesDiff(const T& a, const T& b) {
    // Padding bytes may differ between equal values, so a type that has them is refused at compile
    // time.
    static_assert(std::has_unique_object_representations_v<T>);
    const auto* p = reinterpret_cast<const unsigned char*>(&a);
    const auto* q = reinterpret_cast<const unsigned char*>(&b);
    std::uint64_t diff = 0;
    std::size_t i = 0;
    // Whole 8-byte words first, copied out with memcpy because the objects need not be aligned for
    // a 64-bit read. Six 4-byte ints take three rounds and leave no tail.
    for (; i + 8 <= sizeof(T); i += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, p + i, 8);
        std::memcpy(&y, q + i, 8);
        diff |= x ^ y;
    }
    // At most 7 bytes are left here, so one 4-byte step and up to three single bytes finish the
    // object. Five one-byte bools skip the loop above, take this step and then one single byte.
    if (i + 4 <= sizeof(T)) {
        std::uint32_t x, y;
        std::memcpy(&x, p + i, 4);
        std::memcpy(&y, q + i, 4);
        diff |= x ^ y;
        i += 4;
    }
    for (; i < sizeof(T); ++i) diff |= static_cast<unsigned>(p[i] ^ q[i]);
    return diff;
}
}  // namespace

// Tells whether the last count still holds. The cheap serials and the district are tested first,
// then the handles, then the slots, broken flags and figures behind them; before the first count
// the answer is false.
bool InfoClickManager::EnergyUnchanged() const {
    const EnergyWatch& w = energyWatch_;
    if (!energyCounted_ || w.prefs != Prefs::ChangeSerial() ||
        w.activity != engine::World::ActivitySerial() || w.district != Globals::curDistrictNum)
        return false;
    std::uint64_t diff = BytesDiff(w.shield, elShieldManager) | BytesDiff(w.lamps, lampsManager) |
                         BytesDiff(w.pomps, pompsManager) | BytesDiff(w.cond, conditionerManager) |
                         BytesDiff(w.smell, smellManager) | BytesDiff(w.label, energyText);
    // The comparisons below look into the managers, which makes sense only while the handles are
    // the ones kept at the last count.
    if (diff) return false;
    // The same handles with the activity serial unmoved: each names what it named then.
    if (const LampsManager* lamps = lampsManager.Get())
        diff |= BytesDiff(lamps->lampsGOArr, w.lampSlots) | BytesDiff(lamps->needRepairArr, w.lampBroken);
    if (const WaterPompsManager* pomps = pompsManager.Get())
        diff |= BytesDiff(pomps->pompsGOArr, w.pompSlots) | BytesDiff(pomps->needRepairArr, w.pompBroken);
    const ElectricShieldManager* shield = elShieldManager.Get();
    const std::array<bool, 3> broken{shield && shield->needRepair, CondBroken(*this), VentBroken(*this)};
    const EnergyFigureSet& f = w.figures;
    // The order must match the one KeepEnergyWatch stores, or the check would compare unlike
    // figures. The results are compared as well as the inputs, so a figure overwritten from
    // elsewhere, such as by a lone CountLampEnergy call, also brings a recount.
    const std::array<int, 6> figures{totalEnergy,       usedEnergy, condEnergy,
                                     condDecreceEnergy, ventEnergy, ventDecreceEnergy};
    diff |= BytesDiff(broken, w.broken) | BytesDiff(figures, f.scalars) | BytesDiff(lampEnergyArr, f.lamp) |
            BytesDiff(lampDecreseEnergyArr, f.lampStep) | BytesDiff(pompEnergyArr, f.pomp) |
            BytesDiff(pompDecreseEnergyArr, f.pompStep);
    return diff == 0;
}

// Stores what EnergyUnchanged compares. An input added to the count must be added in both places,
// or a change to it would go unseen until something else forced a recount.
void InfoClickManager::KeepEnergyWatch() {
    EnergyWatch& w = energyWatch_;
    w.prefs = Prefs::ChangeSerial();
    w.activity = engine::World::ActivitySerial();
    w.district = Globals::curDistrictNum;
    w.shield = elShieldManager;
    w.lamps = lampsManager;
    w.pomps = pompsManager;
    w.cond = conditionerManager;
    w.smell = smellManager;
    w.label = energyText;
    const LampsManager* lamps = lampsManager.Get();
    const WaterPompsManager* pomps = pompsManager.Get();
    // A missing manager is kept as empty slots and clear flags, so nothing of an earlier manager
    // stays in the watch.
    w.lampSlots = lamps ? lamps->lampsGOArr : std::array<engine::Ref<engine::Object>, 5>{};
    w.lampBroken = lamps ? lamps->needRepairArr : std::array<bool, 5>{};
    w.pompSlots = pomps ? pomps->pompsGOArr : std::array<engine::Ref<engine::Object>, 5>{};
    w.pompBroken = pomps ? pomps->needRepairArr : std::array<bool, 5>{};
    const ElectricShieldManager* shield = elShieldManager.Get();
    w.broken = {shield && shield->needRepair, CondBroken(*this), VentBroken(*this)};
    w.figures = {{totalEnergy, usedEnergy, condEnergy, condDecreceEnergy, ventEnergy, ventDecreceEnergy},
                 lampEnergyArr,
                 lampDecreseEnergyArr,
                 pompEnergyArr,
                 pompDecreseEnergyArr};
    energyCounted_ = true;
}

// The balance depends only on stored levels, objects' activity, the broken flags and the
// parts named above; while none of them (nor the figures it wrote) has changed since the
// last count, the count would give the same figures, so only the label is kept as written.
void InfoClickManager::EnergyCounter() {
    // Even without a recount the label is put back if other code has changed its text or colour.
    // It is written only on a difference.
    if (EnergyUnchanged()) {
        if (engine::UILabel* label = energyText.Get()) {
            const engine::Color color =
                usedEnergy < totalEnergy - 1 ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1};
            if (!(label->color == color)) label->color = color;
            if (label->text != energyShown_) label->text = energyShown_;
        }
        return;
    }
    ElectricShieldManager* shield = elShieldManager.Get();
    // Without a shield the capacity is 0, so the label turns red even when nothing draws power.
    totalEnergy = shield ? shield->GetMaxElectricLvl(shield->GetCurElShieldLvl()) : 0;

    const int ventLvl = energy::GetCurVentLvl();
    const int ventModel = tiered::Decode1(ventLvl, false).model;
    // Broken is tested before the model here: a broken ventilation draws 0 but keeps its last step
    // figure, while having no ventilation clears both.
    if (VentBroken(*this)) {
        ventEnergy = 0;
    } else if (ventModel <= 0) {
        ventEnergy = ventDecreceEnergy = 0;
    } else {
        ventDecreceEnergy = ventModel;
        ventEnergy = tiered::CondVentDraw(ventModel, energy::GetProgressVentLvl(ventLvl));
    }

    for (int i = 0; i < 5; ++i) CountLampEnergy(i);
    for (int i = 0; i < 5; ++i) CountPompEnergy(i);

    const int condLvl = energy::GetCurCondLvl();
    const int condModel = tiered::Decode1(condLvl, true).model;
    // Here the model is tested first, so having no conditioner clears both figures whatever the
    // broken flag says.
    if (condModel <= 0) {
        condEnergy = condDecreceEnergy = 0;
    } else if (CondBroken(*this)) {
        condEnergy = 0;
    } else {
        condDecreceEnergy = condModel;
        condEnergy = tiered::CondVentDraw(condModel, energy::GetProgressCondLvl(condLvl));
    }

    // The sum comes after the lamp and pump loops because it reads the slots they have just
    // filled.
    usedEnergy = condEnergy + ventEnergy;
    for (int i = 0; i < 5; ++i) usedEnergy += pompEnergyArr[At(i)] + lampEnergyArr[At(i)];

    energyShown_ = std::to_string(usedEnergy) + "/" + std::to_string(totalEnergy);
    if (engine::UILabel* label = energyText.Get()) {
        // The warning starts one unit below capacity: of 50 units, 48 used shows white and 49
        // already shows red.
        label->color = usedEnergy < totalEnergy - 1 ? engine::Color{1, 1, 1, 1} : engine::Color{1, 0, 0, 1};
        label->text = energyShown_;
    }
    // Counting may have written a missing level key (as 0): keep the inputs after it.
    KeepEnergyWatch();
}

// The names are given apart from the member pointers, so renaming a member in C++ leaves its
// registered name as it is.
void InfoClickManager::RegisterEnergy() {
    using engine::Bindings;
    using C = InfoClickManager;
    Bindings::Field<&C::pompsManager>("pompsManager");
    Bindings::Field<&C::elShieldManager>("elShieldManager");
    Bindings::Field<&C::lamp>("lamp");
    Bindings::Field<&C::electricShield>("electricShield");
    Bindings::Field<&C::totalEnergy>("totalEnergy");
    Bindings::Field<&C::usedEnergy>("usedEnergy");
    Bindings::Field<&C::lampEnergyArr>("lampEnergyArr");
    Bindings::Field<&C::lampDecreseEnergyArr>("lampDecreseEnergyArr");
    Bindings::Field<&C::pompEnergyArr>("pompEnergyArr");
    Bindings::Field<&C::pompDecreseEnergyArr>("pompDecreseEnergyArr");
    Bindings::Field<&C::condEnergy>("condEnergy");
    Bindings::Field<&C::condDecreceEnergy>("condDecreceEnergy");
    Bindings::Field<&C::ventEnergy>("ventEnergy");
    Bindings::Field<&C::ventDecreceEnergy>("ventDecreceEnergy");
    Bindings::Field<&C::energyText>("energyText");
    Bindings::Method<&C::EnergyCounter>("EnergyCounter");
    Bindings::Method<&C::CountLampEnergy>("CountLampEnergy");
    Bindings::Method<&C::CountPompEnergy>("CountPompEnergy");
    Bindings::Method<&C::whatPompeEnergy>("whatPompeEnergy");
    Bindings::Method<&C::whatPompeDecreceEnergy>("whatPompeDecreceEnergy");
}
