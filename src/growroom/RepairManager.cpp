/*
 * Counts the seconds each room item has worked and decides when it breaks. OnStart restores the
 * timers through Load, and they must be in place before the first fixed step, where Init flags the
 * active pots and, in a continued game, replays saved breakdowns. Each later step counts the
 * active broken markers, updates the button and passes the timers to Wear, whose true result goes
 * on to BreakPot or BreakRoomItem. Timers live in memory between rolls and reach their keys when a
 * roll happens, when SaveTimerOf is called, or on pause and quit.
 */
#include "growroom/RepairManager.h"

#include <cstring>
#include <type_traits>

#include "growroom/GrowroomRecords.h"
#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "growroom/PotInfo.h"
#include "growroom/RoomItemsClicks.h"
#include "growroom/SmellManager.h"
#include "growroom/WaterPompsManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "shell/Globals.h"
#include "shell/SmoothFollow2D.h"
#include "tutorial/TutorialController.h"

using engine::Prefs;
namespace wearkey = growroom::wearkey;

namespace {
// A room item's breakdown handler; it acts by the item's name alone, so the first pump's
// or the first lamp's will do for any item, else any in the room.
RoomItemsClicks* AnyItemsClicks(InfoClickManager* hub) {
    // Null-tolerant lookup, so an empty slot 0 falls through to the next source instead of ending
    // the search.
    auto on = [](engine::Object* o) {
        return o ? o->GetComponentInChildren<RoomItemsClicks>(true) : nullptr;
    };
    if (hub) {
        if (WaterPompsManager* pumps = hub->pompsManager.Get())
            if (RoomItemsClicks* c = on(pumps->pompsGOArr[0].Get())) return c;
        if (LampsManager* lamps = hub->lampsManager.Get())
            if (RoomItemsClicks* c = on(lamps->lampsGOArr[0].Get())) return c;
    }
    // The scene-wide search comes last, reached when neither slot 0 gave a handler or there is no
    // hub.
    return engine::World::FindObjectOfType<RoomItemsClicks>();
}

// A timer key read when it exists; otherwise 0, written so the next start finds it.
float ReadOrCreate(const std::string& key) {
    if (Prefs::HasKey(key)) return Prefs::GetFloat(key, 0);
    Prefs::SetFloat(key, 0);
    return 0;
}
}  // namespace

// Pots are numbered from 1 here, so pot 3 is timers[2]. The pointer leads to the bound field
// itself, so writing through it changes the pot's timer. Outside 1 to 5 the result is null, and
// the loops that dereference it without a check keep to that range.
float* RepairManager::PotTimer(int n) {
    float* timers[] = {&pot1_work, &pot2_work, &pot3_work, &pot4_work, &pot5_work};
    return n >= 1 && n <= 5 ? timers[n - 1] : nullptr;
}

bool* RepairManager::PotFlag(int n) {
    bool* flags[] = {&isPot1, &isPot2, &isPot3, &isPot4, &isPot5};
    return n >= 1 && n <= 5 ? flags[n - 1] : nullptr;
}

void RepairManager::OnStart() {
    // The tutorial's panel is built after the room's own objects.
    if (!tutorialController) tutorialController = engine::World::FindObjectOfType<TutorialController>();
    Load();
}

// Fills the fields from the saved keys and breaks nothing itself; a timer restored as 1000 waits
// for RepairPause. The lists keep the sizes they already have, so Load restores only as many lamps
// and pumps as there are entries.
void RepairManager::Load() {
    isVent = Prefs::GetInt(growroom::VentilationLevelKey(), 0) > 0;
    // The shield has no level key to test, so it wears from the start, while ventilation and
    // conditioner wear only from level 1 up.
    isShield = true;
    isCon = Prefs::GetInt(growroom::ConditionerLevelKey(), 0) > 0;
    shield_work = Prefs::GetFloat(wearkey::Shield(), 0);
    con_work = Prefs::GetFloat(wearkey::Conditioner(), 0);
    for (std::size_t i = 0; i < lamp_work.size(); ++i) {
        const std::string key = wearkey::Lamp(static_cast<int>(i));
        if (i == 0 && !Prefs::HasKey(key) && Prefs::HasKey(wearkey::LegacyLamp0())) {
            // An older save kept lamp 0's timer under the lamp object's name.
            lamp_work[0] = Prefs::GetFloat(wearkey::LegacyLamp0(), 0);
            // The new key is written before the old one is deleted. From then on HasKey(key) is
            // true, so this move happens once per save.
            Prefs::SetFloat(key, lamp_work[0]);
            Prefs::DeleteKey(wearkey::LegacyLamp0());
            continue;
        }
        lamp_work[i] = ReadOrCreate(key);
    }
    vent_work = ReadOrCreate(wearkey::Ventilation());
    // Pot timers, like the shield's and the conditioner's, are read without creating a missing
    // key; Save or a roll writes them first.
    for (int n = 1; n <= 5; ++n) *PotTimer(n) = Prefs::GetFloat(wearkey::Pot(n), 0);
    for (std::size_t i = 0; i < pomp_work.size(); ++i)
        pomp_work[i] = ReadOrCreate(wearkey::Pump(static_cast<int>(i)));
    // A short list is only reported. The wear loops compare the slot with the list size before
    // indexing, so the remaining slots go on working.
    if (lamp_work.size() < 5 || pomp_work.size() < 5)
        engine::Log::Error("RepairManager: the scene gave " + std::to_string(lamp_work.size()) +
                           " lamp and " + std::to_string(pomp_work.size()) +
                           " pump timers of 5; the missing slots do not wear");
}

// A broken item is written as 1000 like any other value, which is how the next start knows to
// break it again.
void RepairManager::Save() {
    Prefs::SetFloat(wearkey::Shield(), shield_work);
    Prefs::SetFloat(wearkey::Conditioner(), con_work);
    Prefs::SetFloat(wearkey::Ventilation(), vent_work);
    for (std::size_t i = 0; i < lamp_work.size(); ++i)
        Prefs::SetFloat(wearkey::Lamp(static_cast<int>(i)), lamp_work[i]);
    for (std::size_t i = 0; i < pomp_work.size(); ++i)
        Prefs::SetFloat(wearkey::Pump(static_cast<int>(i)), pomp_work[i]);
    for (int n = 1; n <= 5; ++n) Prefs::SetFloat(wearkey::Pot(n), *PotTimer(n));
}

bool RepairManager::SaveTimerOf(std::string_view item) {
    // Accepts the prefix plus exactly one digit: "Lamp3" gives 3, while "Lamp" and "Lamp12" fail
    // the length test and give -1. The caller then checks the range, as "Pot0" yields 0 but pots
    // start at 1.
    auto slotOf = [&](std::string_view prefix) -> int {
        if (item.size() != prefix.size() + 1 || item.substr(0, prefix.size()) != prefix) return -1;
        const char c = item.back();
        return c >= '0' && c <= '9' ? c - '0' : -1;
    };
    if (item == "ElectricShield") {
        Prefs::SetFloat(wearkey::Shield(), shield_work);
    } else if (item == "Conditioner") {
        Prefs::SetFloat(wearkey::Conditioner(), con_work);
    } else if (item == "Ventilation") {
        Prefs::SetFloat(wearkey::Ventilation(), vent_work);
    } else if (int n = slotOf("Pot"); n >= 1 && n <= 5) {
        // The i >= 0 test in the next branches must precede the cast to size_t, because -1 would
        // turn into a huge index.
        Prefs::SetFloat(wearkey::Pot(n), *PotTimer(n));
    } else if (int i = slotOf("Lamp"); i >= 0 && static_cast<std::size_t>(i) < lamp_work.size()) {
        Prefs::SetFloat(wearkey::Lamp(i), lamp_work[static_cast<std::size_t>(i)]);
    } else if (int p = slotOf("Pomp"); p >= 0 && static_cast<std::size_t>(p) < pomp_work.size()) {
        Prefs::SetFloat(wearkey::Pump(p), pomp_work[static_cast<std::size_t>(p)]);
    } else {
        engine::Log::Error("RepairManager: no wear timer for \"" + std::string(item) + "\"");
        return false;
    }
    return true;
}

// Only entering the pause saves. Coming back reads nothing, since the fields in memory are still
// current.
void RepairManager::OnAppPause(bool paused) {
    if (paused) Save();
}

// A null marker is dropped. Markers are not compared with those already listed, so one added twice
// counts as two broken items while active. The longer list no longer matches brokensSeen_, which
// forces a recount.
void RepairManager::AddBroken(engine::Object* marker) {
    if (marker) brokens.emplace_back(marker);
}

namespace {
// Both lists entry by entry, the handles compared as kept (slot and generation).
bool SameHandles(const std::vector<engine::Ref<engine::Object>>& a,
                 const std::vector<engine::Ref<engine::Object>>& b) {
    // Comparing raw bytes is valid only if a handle has no padding, and this assertion stops the
    // build if that changes. The empty test below keeps memcmp from receiving the null pointer
    // that an empty vector may return.
    static_assert(std::has_unique_object_representations_v<engine::Ref<engine::Object>>);
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(a[0])) == 0);
}
}  // namespace

// A marker's activity changes only when the world's activity serial moves (a marker that is
// freed moves it too), so while it and both lists stay as they were, so does the count.
int RepairManager::BrokensLenght() {
    const unsigned long long activity = engine::World::ActivitySerial();
    // activeBrokens is public and bound, so it is compared with its own copy too; a change made
    // from outside leads to a rebuild rather than a wrong count.
    if (activity == brokensActivity_ && SameHandles(brokens, brokensSeen_) &&
        SameHandles(activeBrokens, activeBrokensSeen_))
        return static_cast<int>(activeBrokens.size());
    activeBrokens.clear();
    // Markers whose object is gone give null and are skipped, but stay in `brokens`. The order of
    // `brokens` is kept, and GoToBrokenItem relies on it for its index.
    for (auto& marker : brokens)
        if (engine::Object* o = marker.Get(); o && o->activeInHierarchy()) activeBrokens.emplace_back(o);
    brokensActivity_ = activity;
    brokensSeen_ = brokens;
    activeBrokensSeen_ = activeBrokens;
    return static_cast<int>(activeBrokens.size());
}

// Takes the pot number from 1 to 5, while the hub counts slots from 0, hence n - 1. Without a hub
// or a record the break is only logged; the timer stays at 1000.
void RepairManager::BreakPot(int n) {
    InfoClickManager* hub = infoClickManager.Get();
    if (PotInfo* pot = hub ? hub->PotInfoOfSlot(n - 1) : nullptr)
        pot->NeedRepair("Pot1", n - 1);
    else
        engine::Log::Error("RepairManager: pot " + std::to_string(n) + " broke but has no pot record");
}

void RepairManager::BreakRoomItem(const std::string& name) {
    // The breakdown handler acts by the item's name alone, so any room item's handler will do.
    if (RoomItemsClicks* clicks = AnyItemsClicks(infoClickManager.Get()))
        clicks->NeedRepair(name);
    else
        engine::Log::Error("RepairManager: no room item takes the breakdown of " + name);
    // The flag is also set here through this object's own reference, so the ventilation is marked
    // even when no handler was found above.
    if (name == "Ventilation")
        if (SmellManager* smell = smellManager.Get()) smell->needRepair = true;
}

template <class KeyFn>
bool RepairManager::Wear(float& timer, float threshold, bool advance, KeyFn key) {
    if (timer <= threshold && advance) timer += engine::Time::fixedDeltaTime();
    // 1000 lies above every threshold, so a broken item neither advances nor rolls again until its
    // timer is reset. The exact float comparison works because kBroken is assigned, never reached
    // by adding.
    if (timer < threshold || timer == kBroken) return false;
    timer = kBroken;
    const bool breaks = engine::Random::RangeInclusive(0, 100) > 94;
    if (!breaks) timer = 0;
    Prefs::SetFloat(key(), timer);
    return breaks;
}

void RepairManager::OnFixedStep() {
    // Init precedes the count, so breakdowns replayed from the save happen before this step looks
    // at the markers.
    Init();
    const int b = BrokensLenght();
    // The current state is tested first, so show and hide are requested on a change and not at
    // every step.
    if (engine::Object* btn = RepairBtn.Get()) {
        if (b == 0 && btn->activeSelf()) engine::UiHide(btn);
        if (b > 0 && !btn->activeSelf()) engine::UiShow(btn);
    }
    // Static, so the key object is built once instead of at each fixed step.
    static const engine::PrefKey kTutorBrokeItemComplete{std::string(growroom::kTutorBrokeItemCompleteKey)};
    if (b > 0 && !Prefs::HasKey(kTutorBrokeItemComplete))
        if (TutorialController* tutorial = tutorialController.Get()) tutorial->TutorBrokeItemStep();
    // The count is taken once per step, before any roll. From two broken items on, timers neither
    // advance nor roll, so their values are held until a repair.
    if (b >= 2) return;

    // An open dialogue stops all wear from advancing. The tutorial stops it as well, except for
    // pots 2 to 5, which are passed noDialog.
    const bool noDialog = !Globals::whaitForTalk;
    const bool working = noDialog && !Globals::isTutorial;
    InfoClickManager* hub = infoClickManager.Get();

    // Pot 1 must also be active in the scene right now and the tutorial stage must be 100; the
    // other pots go by their flag alone.
    engine::Object* pot1 = hub ? hub->pots1() : nullptr;
    if (isPot1 && pot1 && pot1->activeInHierarchy() && Globals::TutorialStage == 100)
        if (Wear(pot1_work, kPotThreshold, working, [] { return wearkey::Pot(1); })) BreakPot(1);
    for (int n = 2; n <= 5; ++n)
        if (*PotFlag(n) && Wear(*PotTimer(n), kPotThreshold, noDialog, [n] { return wearkey::Pot(n); }))
            BreakPot(n);
    // The flags always have five entries but the timer list may be shorter, so the size is tested
    // before indexing. && also keeps Wear from running for a slot that is not flagged.
    for (std::size_t i = 0; i < IsPomp.size(); ++i)
        if (IsPomp[i] && i < pomp_work.size() &&
            Wear(pomp_work[i], kPumpThreshold, working, [i] { return wearkey::Pump(static_cast<int>(i)); }))
            BreakRoomItem("Pomp" + std::to_string(i));
    if (isShield && Wear(shield_work, kShieldThreshold, working, wearkey::Shield))
        BreakRoomItem("ElectricShield");
    if (isCon && Wear(con_work, kConditionerThreshold, working, wearkey::Conditioner))
        BreakRoomItem("Conditioner");
    for (std::size_t i = 0; i < IsLamp.size(); ++i)
        if (IsLamp[i] && i < lamp_work.size() &&
            Wear(lamp_work[i], kLampThreshold, working, [i] { return wearkey::Lamp(static_cast<int>(i)); }))
            BreakRoomItem("Lamp" + std::to_string(i));
    // Besides the level read in Load, the ventilation wears only while GetVentIntType is above 0,
    // checked anew each step.
    SmellManager* smell = smellManager.Get();
    if (isVent && smell && smell->GetVentIntType() > 0 &&
        Wear(vent_work, kVentThreshold, working, wearkey::Ventilation))
        BreakRoomItem("Ventilation");
}

// Runs its body once; the pot flags are a snapshot of which pots are active then. A pot activated
// later gets its flag from IsPotRepaired.
void RepairManager::Init() {
    if (isInited) return;
    if (InfoClickManager* hub = infoClickManager.Get())
        for (int n = 1; n <= 5; ++n) {
            engine::Object* pot = hub->potsGOArray[static_cast<std::size_t>(n - 1)].Get();
            *PotFlag(n) = pot && pot->activeInHierarchy();
        }
    if (Prefs::GetInt(growroom::kFirstPlayKey, 0) != 0) RepairPause();
    isInited = true;
}

// Needed because Wear ignores a timer of 1000, so a breakdown restored by Load would otherwise
// never reach its item. Timers are left unchanged and nothing is rolled. A pot must also be active
// to be broken again.
void RepairManager::RepairPause() {
    if (shield_work == kBroken) BreakRoomItem("ElectricShield");
    if (con_work == kBroken) BreakRoomItem("Conditioner");
    for (std::size_t i = 0; i < lamp_work.size(); ++i)
        if (lamp_work[i] == kBroken) BreakRoomItem("Lamp" + std::to_string(i));
    for (std::size_t i = 0; i < pomp_work.size(); ++i)
        if (pomp_work[i] == kBroken) {
            engine::Log::Info("NeedRepair Pomp" + std::to_string(i));
            BreakRoomItem("Pomp" + std::to_string(i));
        }
    if (vent_work == kBroken) BreakRoomItem("Ventilation");
    InfoClickManager* hub = infoClickManager.Get();
    for (int n = 1; n <= 5; ++n) {
        engine::Object* pot = hub ? hub->potsGOArray[static_cast<std::size_t>(n - 1)].Get() : nullptr;
        if (*PotTimer(n) == kBroken && pot && pot->activeInHierarchy()) BreakPot(n);
    }
}

void RepairManager::GoToBrokenItem() {
    engine::Log::Info("GoToBrokenItem");
    if (Globals::PlaxOpened) return;
    // Besides counting, this call refreshes activeBrokens, so an index below b is valid in the
    // list used a few lines down.
    const int b = BrokensLenght();
    if (counter < b && !Globals::whaitForTalk) {
        engine::Object* cam = mainCamera.Get();
        if (auto* follow = cam ? cam->GetComponent<SmoothFollow2D>() : nullptr) {
            follow->target = activeBrokens[static_cast<std::size_t>(counter)];
            Globals::SmoothMove = true;
        }
    }
    // Alternates between 0 and 1: with two broken items, successive calls glide to the first and
    // then the second. It moves on even when a dialogue held the camera, but not when PlaxOpened
    // ended the call early.
    counter = counter == 1 ? 0 : counter + 1;
}

// Puts a pot back to work with a fresh timer; an inactive pot or a name that is no pot slot
// changes nothing. Only the fields change here, so the key keeps its old value until SaveTimerOf
// or Save writes it.
void RepairManager::IsPotRepaired(const std::string& potPlace, bool active) {
    if (!active) return;
    // The slot number from the hub starts at 0, so slot 0 becomes pot 1, which leaves 0 free to
    // mean no pot.
    const int n =
        InfoClickManager::IsPotSlotName(potPlace) ? InfoClickManager::GetPotNumByName(potPlace) + 1 : 0;
    if (n == 0) return;
    *PotFlag(n) = true;
    *PotTimer(n) = 0;
}

void RepairManager::Register() {
    using engine::Bindings;
    // Each string is the name under which the member is looked up, so it must keep its spelling
    // even if the C++ member is renamed.
    Bindings::Field<&RepairManager::shield_work>("shield_work");
    Bindings::Field<&RepairManager::con_work>("con_work");
    Bindings::Field<&RepairManager::vent_work>("vent_work");
    Bindings::Field<&RepairManager::pot1_work>("pot1_work");
    Bindings::Field<&RepairManager::pot2_work>("pot2_work");
    Bindings::Field<&RepairManager::pot3_work>("pot3_work");
    Bindings::Field<&RepairManager::pot4_work>("pot4_work");
    Bindings::Field<&RepairManager::pot5_work>("pot5_work");
    Bindings::Field<&RepairManager::isShield>("isShield");
    Bindings::Field<&RepairManager::isCon>("isCon");
    Bindings::Field<&RepairManager::isVent>("isVent");
    Bindings::Field<&RepairManager::isPot1>("isPot1");
    Bindings::Field<&RepairManager::isPot2>("isPot2");
    Bindings::Field<&RepairManager::isPot3>("isPot3");
    Bindings::Field<&RepairManager::isPot4>("isPot4");
    Bindings::Field<&RepairManager::isPot5>("isPot5");
    Bindings::Field<&RepairManager::IsLamp>("IsLamp");
    Bindings::Field<&RepairManager::lamp_work>("lamp_work");
    Bindings::Field<&RepairManager::IsPomp>("IsPomp");
    Bindings::Field<&RepairManager::pomp_work>("pomp_work");
    Bindings::Field<&RepairManager::RepairBtn>("RepairBtn");
    Bindings::Field<&RepairManager::counter>("counter");
    Bindings::Field<&RepairManager::mainCamera>("mainCamera");
    Bindings::Field<&RepairManager::infoClickManager>("infoClickManager");
    Bindings::Field<&RepairManager::smellManager>("smellManager");
    Bindings::Field<&RepairManager::tutorialController>("tutorialController");
    Bindings::Field<&RepairManager::brokens>("brokens");
    Bindings::Field<&RepairManager::isInited>("isInited");
    Bindings::Field<&RepairManager::activeBrokens>("activeBrokens");
    Bindings::Method<&RepairManager::Save>("Save");
    Bindings::Method<&RepairManager::Init>("Init");
    Bindings::Method<&RepairManager::RepairPause>("RepairPause");
    Bindings::Method<&RepairManager::BrokensLenght>("BrokensLenght");
    Bindings::Method<&RepairManager::GoToBrokenItem>("GoToBrokenItem");
    Bindings::Method<&RepairManager::IsPotRepaired>("IsPotRepaired");
}
