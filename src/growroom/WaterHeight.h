#pragma once
// A pot's live water level, its drain and the growth of its plant. The plant grows every
// fixed step while it has water, no dialog is open and its pot, pump and lamp work; the
// water drains by a repeating call whose interval grows with the pump level and whose
// amount grows with the room temperature. Water and growth are saved at pause, quit and
// when the pot object goes away.
#include <array>
#include <string>

#include "growroom/HiddenSeen.h"
#include "platform/core/hot.h"
#include "platform/core/object.h"
#include "platform/save/prefs.h"

namespace engine {
class AudioSource;
}
class PotInfo;
class InfoClickManager;

class WaterHeight : public engine::Behaviour {
    KV_CLASS(WaterHeight)
public:
    engine::Ref<PotInfo> myPotInfo;
    engine::Ref<InfoClickManager> infoClickManager;
    int GrowOneStage = 0;
    std::string GrownSound = "GrownSound";
    int FullyGrown = 0;
    engine::Ref<engine::Object> Snippers;
    float growth = 0;
    // The water bar: its vertical scale is the water level.
    engine::Ref<engine::Object> WaterLevel;
    int Watering = 0;
    float water = 0;
    bool cancelDrain = false;
    // Seconds between two Drain calls, by pump level.
    std::array<float, 41> pompWaterList{};
    engine::Ref<engine::Object> WaterUp, WaterDown, WaterHighPoint;
    engine::Ref<engine::AudioSource> audioSource;
    int myLampLvl = 0;
    float myLampGrowSpeedLvl = 0;
    float _growthVar = 0;
    float delayLampLvlCount = 1.5f;
    float nextLampLvlCountTime = 0;

    // A stage lasts until growth reaches this.
    static constexpr float kStageThreshold = 0.37f;

    void OnStart() override;
    KV_HOT void OnFixedStep() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;
    void OnDestroy() override;

    // Adds watering: a level at or below 0 becomes w, any other min(water + w, 1).
    void wat(float w);
    // The named repeating call that drains the water.
    void Drain();
    // Re-reads the lamp level and grow speed of the pot's slot.
    void GetMyLampLvl();
    // The stage-up latch: waits 0.4 s and lets the next stage-up happen.
    engine::Routine ResetGrowOneStage();
    // The drain interval table by pump level.
    static std::array<float, 41> BuildPompWaterList();
    // Water per Drain call at room temperature level t.
    static float DrainAmount(int temperatureLvl);
    // The drain interval for a pump level; a level outside the table reads as its nearest end.
    float DrainInterval(int pumpLevel) const;

    static void Register();

private:
    void Save(const char* logPrefix);
    // The pot's saved-water key, read every step (built once at scene start).
    engine::PrefKey waterKey_;
    // The pictures an idle pot keeps hidden (the water's two and the scissors).
    growroom::HiddenSeen<3> idlePictures_;
    growroom::HiddenSeen<3>::Keys IdlePictureKeys() const;
    bool IsIdle(const PotInfo& pot) const;
    // The step of a pot that is not idle.
    void Step(PotInfo* pot);
    std::string PotName() const;
    std::string PotObjectName() const;
};
