#pragma once
// The scissors of a ripe pot: a tap harvests the plant's yield into the district's stash of
// its strain, empties the pot, steps the level bar and adds the gain to the grower total.
#include <string>

#include "platform/core/object.h"
#include "platform/input/input.h"

class PotInfo;
class WaterHeight;
class InfoClickManager;
class LampsManager;

class HarvetWeed : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(HarvetWeed)
public:
    engine::Ref<engine::Object> ThePot;
    engine::Ref<PotInfo> potInfo;
    engine::Ref<WaterHeight> waterHeight;
    int amountForStash = 0;
    std::string clip = "Harvest";
    engine::Ref<engine::Object> MainCamera;
    engine::Ref<InfoClickManager> infoClickManager;
    engine::Ref<LampsManager> lampsManager;
    std::string leader_bestGrower;

    void OnStart() override;
    void OnFixedStep() override;
    // The scissors hide when their pot is emptied: the empty-pot rule gets its last step then.
    void OnDisable() override;
    void OnClick() override;

    // The harvest of a tap on the scissors; refused (false) when the pot is not ripe, a
    // pot panel is open outside the tutorial, or the strain is none of the five.
    bool Harvest();
    // One unit of the player level bar.
    void LevelBarMove();
    // The yield of a strain's base amount with the pot's two fertilisers: base plus
    // base / 100 of each, truncated.
    static int YieldWithBoosts(int base, int stashReward, int localStashReward);
    // The pot-level bonus: 5 % of the amount per level, truncated.
    static long long PotLevelBonus(long long amount, int potLevel);
    // The base yield of a strain from the tuning values; 7 for any other name.
    static int BaseYield(const std::string& weedType);

    static void Register();
};
