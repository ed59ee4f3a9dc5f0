#pragma once
// One pot's plant record: strain, stage, boosts, broken state and the pot's visuals. The
// record's values are restored from the pot's keys by the room start; every fixed step the
// pot shows its plant at its stage, empties itself during a police raid and shows a
// breakdown reported while a plant grew once the pot is empty.
#include <array>
#include <string>
#include <vector>

#include "growroom/GrowroomRecords.h"
#include "platform/core/object.h"

namespace engine {
class SpriteRenderer;
class WorldText;
}  // namespace engine
class RepairManager;
class InfoClickManager;

class PotInfo : public engine::Behaviour {
    KV_CLASS(PotInfo)
public:
    // An empty pot's step and its water step rest: code that plants, grows or breaks a pot
    // without a store write in the same step calls Wake() on both (or World::WakeResting()).
    std::string WeedType = "None";
    int WeedGrowth = 0;
    bool WeedIsDead = false;
    std::string PotName = "PotNumber1";
    int potNumber = 0;
    int StashReward = 0;
    float LightningGrow = 0;
    // Sprite names of the common-fertiliser and strain-fertiliser icons.
    std::string boost_50 = "Boost50";
    std::string boost_100 = "Boost100";
    // Anchor of the floating messages over this pot.
    engine::Ref<engine::Object> Pot1;
    // Per strain, the plant sprite of stages 1 to 4 (entry stage - 1).
    std::vector<std::string> SDSpriteList, LSSpriteList, BGSpriteList, SENSpriteList, PHSpriteList;
    engine::Ref<engine::SpriteRenderer> weedImage;
    engine::Ref<RepairManager> repairManager;
    engine::Ref<engine::Object> Snippers;
    // While this marker is active the pot counts as broken.
    engine::Ref<engine::Object> brokenPotGO;
    engine::Ref<engine::WorldText> text;
    // The last breakdown reported to the pot.
    std::string item;
    int potId = 0;
    bool broken = false;
    engine::Ref<engine::Object> GreenLamp, RedLamp;
    engine::Ref<engine::Object> CommonBoost, LocalBoost;
    bool isCurPotBroken = false;
    // The pot-level icons (leaves) on the pot.
    std::vector<engine::Ref<engine::Object>> onPotsWeedIconsGOArr;
    // The strain codes of the district's pot labels.
    std::array<std::string, 5> weedNames;

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;

    // The boost icons from the pot's "StashReward" and "LocalStashReward" keys.
    void BoostCheck();
    // A breakdown from the wear step; "Pompe" breaks nothing here.
    void NeedRepair(const std::string& item, int potId);
    // The pot repair: acts only when isRepaired is false.
    void Repaired(const std::string& item, bool isRepaired, int brokenPotId);
    // Hides every level icon, then shows icon i when progressLvl > 0 and i < progressLvl.
    void SetOnPotWeedIcon(int progressLvl);
    // Shows the plant with sprite spriteList[index - 1] (no sprite for index 0).
    void WeedControll(int index, const std::vector<std::string>& spriteList);
    // The pump of this pot's slot is broken.
    bool isCurPompBroken() const;
    // The lamp above this pot's slot is broken.
    bool isCurLampBroken() const;
    InfoClickManager* Hub() const;
    const std::vector<std::string>* SpriteListOf(int strain) const;

    static void Register();

private:
    // The step of a pot that has something to show or change.
    void Step();
    // No plant picture is shown (or there is none).
    bool PlantHidden() const;
    // The stage last reported as having no sprite, so the log says it once.
    int missingSpriteStage_ = -1;
    // The boost keys read every step, built again only when PotName or the district changes.
    growroom::PotKeyCache stashRewardKey_{growroom::potkey::kStashReward};
    growroom::PotKeyCache localStashRewardKey_{growroom::potkey::kLocalStashReward};
};
