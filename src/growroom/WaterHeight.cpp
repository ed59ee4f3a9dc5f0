/*
 * Runs the water and growth of one pot from two clocks that share the live water level. The fixed
 * step updates the pictures, moves the plant through its stages, adds growth and starts or stops a
 * repeating Drain call; Drain then lowers the water between steps. OnStart must come first,
 * because it builds the interval table and loads the saved values. The integer flags act as
 * latches that keep a stage-up, a ripening or a drain start from repeating on the next step. A
 * dry, empty pot rests between lamp checks instead of stepping.
 */
#include "growroom/WaterHeight.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "growroom/GrowroomRecords.h"
#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "growroom/PotInfo.h"
#include "growroom/TemperatureManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/reflect.h"
#include "platform/core/time.h"
#include "platform/media/audio.h"
#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "shell/Globals.h"

using engine::Prefs;
using growroom::PotKey;
namespace potkey = growroom::potkey;

namespace {
// Writes the active flag only on a real change, so calling this every step costs just a
// comparison. An empty reference is ignored.
void SetShown(const engine::Ref<engine::Object>& o, bool show) {
    engine::Object* obj = o.Get();
    if (obj && obj->activeSelf() != show) engine::UITools::SetActive(obj, show);
}
std::string FloatText(float v) {
    return engine::reflect::FormatFloatValue(static_cast<double>(v));
}
}  // namespace

// The step is added first and enlarged afterwards, so the gaps widen along the table: 0.03, 0.033,
// then 0.0363, because the step has become 0.0033. It stops growing after i = 24, at about 0.0279,
// and the last entries are evenly spaced.
std::array<float, 41> WaterHeight::BuildPompWaterList() {
    std::array<float, 41> list{};
    list[0] = 0.03f;
    float step = 0.003f;
    for (std::size_t i = 0; i + 1 < list.size(); ++i) {
        list[i + 1] = list[i] + step;
        if (i <= 6)
            step += 0.0003f;
        else if (i <= 13)
            step += 0.0009f;
        else if (i <= 24)
            step += 0.0015f;
    }
    return list;
}

// Levels below 1 drain like level 1, and levels above 4 share the last amount. At 0.001 per call
// and the level 0 interval of 0.03 s, a full pot lasts about 1000 calls, or 30 seconds.
float WaterHeight::DrainAmount(int t) {
    if (t <= 1) return 0.001f;
    if (t == 2) return 0.0012f;
    if (t == 3) return 0.001286f;
    if (t == 4) return 0.001375f;
    return 0.001556f;
}

float WaterHeight::DrainInterval(int pumpLevel) const {
    const int last = static_cast<int>(pompWaterList.size()) - 1;
    // The table has indexes 0 to 40, so a stored level of 45 reads entry 40 and -1 reads entry 0.
    // The log names the pot object, because the level is stored under that object's name.
    if (pumpLevel < 0 || pumpLevel > last) {
        const int nearest = std::clamp(pumpLevel, 0, last);
        engine::Log::Error("WaterHeight: pump level " + std::to_string(pumpLevel) + " of " + PotObjectName() +
                           " has no drain interval; level " + std::to_string(nearest) + " is used");
        pumpLevel = nearest;
    }
    return pompWaterList[static_cast<std::size_t>(pumpLevel)];
}

std::string WaterHeight::PotName() const {
    PotInfo* pot = myPotInfo.Get();
    return pot ? pot->PotName : std::string();
}

std::string WaterHeight::PotObjectName() const {
    return gameObject() ? gameObject()->name : std::string();
}

void WaterHeight::OnStart() {
    pompWaterList = BuildPompWaterList();
    // The ripe flag is not restored from the save. A pot loaded at stage 4 therefore ripens again
    // in its first full step, which shows the scissors and plays the sound.
    FullyGrown = 0;
    waterKey_ = PotKey(potkey::kWaterAmount, PotName());
    water = Prefs::GetFloat(waterKey_, 0);
    growth = Prefs::GetFloat(PotKey(potkey::kGrowStage, PotName()), 0);
    engine::Log::Error("Load WaterAmount: " + FloatText(water));
}

// If the pot, the hub or the lamps manager is missing, the previous lamp values stay in use. The
// grow speed depends on the level just read, so the two calls must keep this order.
void WaterHeight::GetMyLampLvl() {
    PotInfo* pot = myPotInfo.Get();
    InfoClickManager* hub = infoClickManager.Get();
    LampsManager* lamps = hub ? hub->lampsManager.Get() : nullptr;
    if (!pot || !lamps) return;
    myLampLvl = lamps->GetCurLampLvl(pot->potNumber);
    myLampGrowSpeedLvl = lamps->GetLampGrowSpeed(pot->potNumber, myLampLvl);
}

engine::Routine WaterHeight::ResetGrowOneStage() {
    co_await engine::WaitSeconds(0.4);
    GrowOneStage = 0;
}

void WaterHeight::OnFixedStep() {
    // Runs before the idle test so that the deadline is already moved forward when the pot rests
    // until it. With the default delay, the lamp is read about every 1.5 seconds.
    if (engine::Time::fixedTime() > nextLampLvlCountTime) {
        GetMyLampLvl();
        nextLampLvlCountTime = engine::Time::fixedTime() + delayLampLvlCount;
    }
    PotInfo* pot = myPotInfo.Get();
    // A dry, empty pot whose pictures are already hidden: the step would change nothing until
    // the next lamp check, a watering, a planting or a picture shown.
    if (pot && IsIdle(*pot)) {
        RestUntil(nextLampLvlCountTime);
        return;
    }
    Step(pot);
}

void WaterHeight::Step(PotInfo* pot) {
    // At time scale 0 the game is paused: nothing is shown, grown or drained by the step.
    if (engine::Time::timeScale() == 0) return;
    if (!pot) return;

    // 1. The water picture.
    const bool hasWater = water > 0;
    SetShown(WaterUp, hasWater);
    SetShown(WaterDown, hasWater);
    if (hasWater)
        if (engine::Object* up = WaterUp.Get())
            if (engine::Object* high = WaterHighPoint.Get()) {
                // Only the height follows the high point; x and z stay as they are.
                engine::Vec3 p = up->position();
                p.y = high->position().y;
                up->SetPosition(p);
            }
    // 2. A police raid takes the water too.
    if (Globals::takeAllWeeds) water = 0;
    // 3. An empty pot.
    if (pot->WeedGrowth == 0) {
        FullyGrown = 0;
        GrowOneStage = 0;
        SetShown(Snippers, false);
    }
    // 4. Stage-up, at most one per 0.4 s.
    if (growth >= kStageThreshold && pot->WeedGrowth <= 3 && GrowOneStage == 0) {
        GrowOneStage = 1;
        pot->WeedGrowth += 1;
        Prefs::SetInt(PotKey(potkey::kWeedGrowth, pot->PotName), pot->WeedGrowth);
        Prefs::SetFloat(PotKey(potkey::kGrowStage, pot->PotName), 0);
        growth = 0;
        StartRoutine(ResetGrowOneStage());
    }
    // 5. Ripening.
    if (pot->WeedGrowth == 4 && FullyGrown == 0) {
        // Stays set until the pot is emptied in part 3, so the sound plays once per ripening. It
        // also stops both growth and Drain, which leaves a ripe plant's water where it was.
        FullyGrown = 1;
        if (engine::AudioSource* source = audioSource.Get()) source->PlayOneShot(GrownSound);
        SetShown(Snippers, true);
        Prefs::SetFloat(PotKey(potkey::kWaterAmount, pot->PotName), water);
        Prefs::SetInt(PotKey(potkey::kIsWithering, pot->PotName), 0);
    }
    // 6. An emptied saved level empties the live one.
    if (water != 0 && Prefs::GetFloat(waterKey_, 0) == 0) water = 0;
    // 7. The water bar.
    if (engine::Object* bar = WaterLevel.Get()) bar->localScale.y = water;
    // 8. Growth.
    if (water > 0 && !Globals::whaitForTalk && FullyGrown == 0 && pot->WeedGrowth != 0 &&
        !pot->isCurPompBroken()) {
        engine::Object* brokenMarker = pot->brokenPotGO.Get();
        // The marker counts as broken only when its parents are shown as well.
        const bool potBroken = brokenMarker && brokenMarker->activeInHierarchy();
        if (!potBroken && !pot->isCurLampBroken()) {
            // The lamp speed works as a percentage bonus on the base rate. Speed 0 adds 0.0005 per
            // step, so a stage takes about 740 steps; speed 100 adds another 0.0005 and halves
            // that to about 370.
            const float speedPart = myLampGrowSpeedLvl * 0.0005f;
            growth += speedPart / 100.0f + 0.0005f;
        }
    }
    // 9. Drain start, at the interval of the pump level read now.
    if (water > 0 && Watering == 0) {
        Watering = 1;
        const float interval = DrainInterval(Prefs::GetInt(growroom::PumpLevelKey(PotObjectName()), 0));
        CallRepeating("Drain", 0, interval, [this] { Drain(); });
        return;
    }
    // 10. Drain stop.
    if ((water <= 0 && Watering == 1) || cancelDrain) {
        cancelDrain = false;
        CancelCalls("Drain");
        Watering = 0;
    }
    if (water == 0 && pot->WeedGrowth == 0)
        idlePictures_.Remember(IdlePictureKeys(), {WaterUp.Get(), WaterDown.Get(), Snippers.Get()});
}

// The order must match the object list given to Remember, so that each key stands for its own
// picture.
growroom::HiddenSeen<3>::Keys WaterHeight::IdlePictureKeys() const {
    return {WaterUp.Key(), WaterDown.Key(), Snippers.Key()};
}

// Every statement of the step is then a no-op: no water (+0, so even a raid's reset changes no
// bit) to show, drain or save, no plant to grow or ripen, the stage latch and the drain flags
// already clear, the bar already at that level.
bool WaterHeight::IsIdle(const PotInfo& pot) const {
    // Comparing bits accepts only +0, so a level that the last Drain took just below 0 does not
    // count as idle. The negated growth test also refuses a NaN, which a plain >= would let
    // through.
    if (std::bit_cast<std::uint32_t>(water) != 0 || pot.WeedGrowth != 0 || FullyGrown != 0 ||
        GrowOneStage != 0 || !(growth < kStageThreshold) || Watering == 1 || cancelDrain)
        return false;
    if (engine::Object* bar = WaterLevel.Get())
        if (std::bit_cast<std::uint32_t>(bar->localScale.y) != 0) return false;
    return idlePictures_.Holds(IdlePictureKeys());
}

// The repeating call keeps firing while a dialog is open, the plant is ripe or missing, or the
// pump or lamp is broken; it just takes nothing. The level may end slightly below 0, and part 10
// of the step then cancels the call.
void WaterHeight::Drain() {
    PotInfo* pot = myPotInfo.Get();
    if (!pot || Globals::whaitForTalk || FullyGrown == 1 || pot->WeedGrowth == 0 || pot->isCurPompBroken() ||
        pot->isCurLampBroken())
        return;
    InfoClickManager* hub = infoClickManager.Get();
    TemperatureManager* temperature = hub ? hub->temperatureManager.Get() : nullptr;
    // Without a temperature manager the level counts as 0, which drains the smallest amount.
    water -= DrainAmount(temperature ? temperature->totalTemperatureLvl : 0);
}

// Wakes a resting pot so the new water is handled without waiting for the next lamp check. Adding
// 0.5 to 0.8 gives 1, while adding 0.5 to -0.0004 gives exactly 0.5, since the negative remainder
// is dropped.
void WaterHeight::wat(float w) {
    Wake();
    if (water <= 0)
        water = w;
    else
        water = std::min(water + w, 1.0f);
}

void WaterHeight::Save(const char* logPrefix) {
    const std::string name = PotName();
    Prefs::SetFloat(PotKey(potkey::kWaterAmount, name), water);
    Prefs::SetFloat(PotKey(potkey::kGrowStage, name), growth);
    // The value is read back from the store, so the log shows what was really kept.
    engine::Log::Error(logPrefix + FloatText(Prefs::GetFloat(PotKey(potkey::kWaterAmount, name), 0)));
}

void WaterHeight::OnAppPause(bool paused) {
    if (paused) Save("Save WaterAmount OnPause: ");
}

void WaterHeight::OnAppQuit() {
    Save("Save WaterAmount OnQuit: ");
}

// Before OnStart both values are still the default 0, and saving them would wipe the stored water
// and growth.
void WaterHeight::OnDestroy() {
    // Only a pot that has started holds a level of its own to save.
    if (Started()) Save("Save WaterAmount OnPause: ");
}

void WaterHeight::Register() {
    using engine::Bindings;
    Bindings::Field<&WaterHeight::myPotInfo>("myPotInfo");
    Bindings::Field<&WaterHeight::infoClickManager>("infoClickManager");
    Bindings::Field<&WaterHeight::GrowOneStage>("GrowOneStage");
    Bindings::Field<&WaterHeight::GrownSound>("GrownSound");
    Bindings::Field<&WaterHeight::FullyGrown>("FullyGrown");
    Bindings::Field<&WaterHeight::Snippers>("Snippers");
    Bindings::Field<&WaterHeight::growth>("growth");
    Bindings::Field<&WaterHeight::WaterLevel>("WaterLevel");
    Bindings::Field<&WaterHeight::Watering>("Watering");
    Bindings::Field<&WaterHeight::water>("water");
    Bindings::Field<&WaterHeight::cancelDrain>("cancelDrain");
    Bindings::Field<&WaterHeight::pompWaterList>("pompWaterList");
    Bindings::Field<&WaterHeight::WaterUp>("WaterUp");
    Bindings::Field<&WaterHeight::WaterDown>("WaterDown");
    Bindings::Field<&WaterHeight::WaterHighPoint>("WaterHighPoint");
    Bindings::Field<&WaterHeight::audioSource>("audioSource");
    Bindings::Field<&WaterHeight::myLampLvl>("myLampLvl");
    Bindings::Field<&WaterHeight::myLampGrowSpeedLvl>("myLampGrowSpeedLvl");
    Bindings::Field<&WaterHeight::_growthVar>("_growthVar");
    Bindings::Field<&WaterHeight::delayLampLvlCount>("delayLampLvlCount");
    Bindings::Field<&WaterHeight::nextLampLvlCountTime>("nextLampLvlCountTime");
    Bindings::Method<&WaterHeight::wat>("wat");
    Bindings::Method<&WaterHeight::Drain>("Drain");
    Bindings::Method<&WaterHeight::GetMyLampLvl>("GetMyLampLvl");
    // Bound through a wrapper because the routine has to be handed to StartRoutine, just as the
    // stage-up does it.
    Bindings::Register("WaterHeight", "ResetGrowOneStage", 0,
                       [](engine::Behaviour& b, const engine::BindArgs&) {
                           auto& w = static_cast<WaterHeight&>(b);
                           w.StartRoutine(w.ResetGrowOneStage());
                       });
}
