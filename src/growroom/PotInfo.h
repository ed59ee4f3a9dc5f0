#pragma once
// One pot's plant record: strain, stage, boosts, broken state and the pot's visuals.
#include <array>
#include <string>
#include <vector>

#include "platform/core/object.h"

class PotInfo : public engine::Behaviour {
    KV_CLASS(PotInfo)
public:
    std::string WeedType = "None";
    int WeedGrowth = 0;
    bool WeedIsDead = false;
    std::string PotName = "PotNumber1";
    int potNumber = 0;
    int StashReward = 0;
    float LightningGrow = 0;
    bool isCurPotBroken = false;
    // The pot-level icons (leaves) on the pot.
    std::vector<engine::Ref<engine::Object>> onPotsWeedIconsGOArr;

    void OnCreate() override;
    // Hides every level icon, then shows icon i when progressLvl > 0 and i < progressLvl.
    void SetOnPotWeedIcon(int progressLvl);
};
