/*
 * Sells two further blocks of the call list and keeps their covers and buy buttons in line with
 * the saved game. The fixed step copies flags, cash and level from the store when its change
 * serial moves, derives the button states from those copies, and then rests. The two Unlock
 * methods do not touch the covers or buttons: they check the conditions against the store, write
 * the block's key and the reduced cash, and leave the display to the next step. Block 3 depends on
 * block 2 throughout.
 */
#include "trade/CallListLockPanelsCtrl.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "trade/TradeKeys.h"

using engine::Prefs;
namespace key = trade::key;

namespace {
// Lowest player levels for each purchase; the level itself counts, so level 5 is enough for block
// 2 and level 4 is not.
constexpr int kBlock2Level = 5;
constexpr int kBlock3Level = 10;
const char* TrueFalse(bool b) {
    return b ? "True" : "False";
}

// Read every step: kept keys skip the lookup.
const engine::PrefKey kKeptBlock2(std::string(key::kCallListBlock2)),
    kKeptBlock3(std::string(key::kCallListBlock3)), kKeptCash(std::string(key::kCash)),
    kKeptLevel(std::string(key::kLevel));
}  // namespace

// A block is unlocked by the mere presence of its key, whatever number is stored there. A block 3
// key without the block 2 key reads as locked.
void CallListLockPanelsCtrl::ReadFlags() {
    callListBlock2IsUnlocked = Prefs::HasKey(kKeptBlock2);
    callListBlock3IsUnlocked = callListBlock2IsUnlocked && Prefs::HasKey(kKeptBlock3);
}

void CallListLockPanelsCtrl::OnStart() {
    ReadFlags();
    engine::Log::Info(std::string("callListBlock2IsUnlocked ") + TrueFalse(callListBlock2IsUnlocked));
    engine::Log::Info(std::string("callListBlock3IsUnlocked ") + TrueFalse(callListBlock3IsUnlocked));
}

void CallListLockPanelsCtrl::OnFixedStep() {
    const unsigned long long serial = Prefs::ChangeSerial();
    // The serial is taken before the reads and kept after them, so a step with an unmoved serial
    // does no store lookups.
    if (serial != readSerial_) {
        ReadFlags();
        storeBlock2_ = callListBlock2IsUnlocked;
        storeBlock3_ = callListBlock3IsUnlocked;
        storeCash_ = Prefs::GetInt(kKeptCash, 0);
        storeLevel_ = Prefs::GetInt(kKeptLevel, 0);
        readSerial_ = serial;
    }
    // The statics are the store's flags after every step, whatever a script set them to.
    callListBlock2IsUnlocked = storeBlock2_;
    callListBlock3IsUnlocked = storeBlock3_;
    const int cash = storeCash_;
    const int level = storeLevel_;
    // With the default price, 3000 cash at level 5 enables the button, while 2999 cash or level 4
    // does not. Once the block is bought this flag is no longer computed and keeps its last value.
    if (!callListBlock2IsUnlocked)
        unlockPanel2BtnIsActive = cash >= unlockCallListBlock2Price && level >= kBlock2Level;
    if (!callListBlock3IsUnlocked)
        unlockPanel3BtnIsActive =
            callListBlock2IsUnlocked && cash >= unlockCallListBlock3Price && level >= kBlock3Level;
    // The cover should be active exactly while the block is locked, so equal values mean a
    // mismatch. For example, an active cover on an unlocked block gives true == true and is
    // hidden; a cover already right is left alone.
    if (engine::Object* cover = lockPanel_2.Get(); cover && cover->activeSelf() == callListBlock2IsUnlocked)
        cover->SetActive(!callListBlock2IsUnlocked);
    if (engine::Object* cover = lockPanel_3.Get(); cover && cover->activeSelf() == callListBlock3IsUnlocked)
        cover->SetActive(!callListBlock3IsUnlocked);
    if (engine::UIButton* b = unlockPanel2Btn.Get()) b->isEnabled = unlockPanel2BtnIsActive;
    if (engine::UIButton* b = unlockPanel3Btn.Get()) b->isEnabled = unlockPanel3BtnIsActive;
    // What it read can change only by a store write, a script, a cover shown or hidden or a
    // watched flag set, and each of those wakes it.
    Rest();
}

// Reads the store directly instead of the step's copies or the button flag, so a call from
// elsewhere meets the same conditions. Too little cash, too low a level or a block already bought
// leaves everything unchanged. With 3200 cash at level 5 the purchase leaves 200.
void CallListLockPanelsCtrl::Unlock2ndCallListBlock() {
    ReadFlags();
    const int cash = Prefs::GetInt(key::kCash, 0);
    if (cash < unlockCallListBlock2Price || Prefs::GetInt(key::kLevel, 0) < kBlock2Level ||
        callListBlock2IsUnlocked)
        return;
    Prefs::SetInt(key::kCallListBlock2, 1);
    Prefs::SetInt(key::kCash, cash - unlockCallListBlock2Price);
}

// As for block 2, but it also requires block 2 to be unlocked, so the blocks can be bought only in
// order.
void CallListLockPanelsCtrl::Unlock3ndCallListBlock() {
    ReadFlags();
    const int cash = Prefs::GetInt(key::kCash, 0);
    if (cash < unlockCallListBlock3Price || Prefs::GetInt(key::kLevel, 0) < kBlock3Level ||
        callListBlock3IsUnlocked || !callListBlock2IsUnlocked)
        return;
    Prefs::SetInt(key::kCallListBlock3, 1);
    Prefs::SetInt(key::kCash, cash - unlockCallListBlock3Price);
}

void CallListLockPanelsCtrl::Register() {
    using C = CallListLockPanelsCtrl;
    using engine::Bindings;
    Bindings::Field<&C::unlockCallListBlock2Price>("unlockCallListBlock2Price");
    Bindings::Field<&C::unlockCallListBlock3Price>("unlockCallListBlock3Price");
    Bindings::Field<&C::lockPanel_2>("lockPanel_2");
    Bindings::Field<&C::lockPanel_3>("lockPanel_3");
    Bindings::Field<&C::unlockPanel2Btn>("unlockPanel2Btn");
    Bindings::Field<&C::unlockPanel3Btn>("unlockPanel3Btn");
    // Statics are bound under their full name with the class in front, as they belong to no single
    // component.
    Bindings::Static("CallListLockPanelsCtrl.callListBlock2IsUnlocked", callListBlock2IsUnlocked.Raw());
    Bindings::Static("CallListLockPanelsCtrl.callListBlock3IsUnlocked", callListBlock3IsUnlocked.Raw());
    Bindings::Field<&C::unlockPanel2BtnIsActive>("unlockPanel2BtnIsActive");
    Bindings::Field<&C::unlockPanel3BtnIsActive>("unlockPanel3BtnIsActive");
    Bindings::Method<&C::Unlock2ndCallListBlock>("Unlock2ndCallListBlock");
    Bindings::Method<&C::Unlock3ndCallListBlock>("Unlock3ndCallListBlock");
}
