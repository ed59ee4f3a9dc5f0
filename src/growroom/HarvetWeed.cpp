/*
 * Works out a pot's harvest and books it. OnClick leads to Harvest, which checks the saved growth,
 * computes the yield through BaseYield, YieldWithBoosts and PotLevelBonus, writes the stash and
 * then clears the pot. A pot's state lives twice, in PotInfo's fields and in the preference store,
 * and both copies have to be reset together. The fertiliser values must be read before that reset,
 * because the yield depends on them. Between harvests, the fixed step keeps the water of an empty
 * pot at zero.
 */
#include "growroom/HarvetWeed.h"

#include <climits>

#include "growroom/GrowroomRecords.h"
#include "growroom/InfoClickManager.h"
#include "growroom/PotInfo.h"
#include "growroom/RepairManager.h"
#include "growroom/WaterHeight.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/save/prefs.h"
#include "shell/Globals.h"
#include "shell/Progress.h"
#include "shell/RemoteValues.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/SmoothFollow2D.h"

using engine::Prefs;
using growroom::PotKey;
namespace potkey = growroom::potkey;

namespace {
// The grower board's identifier; the leaderboard service reads it from its own settings.
constexpr const char* kBestGrowerBoard = "grower_board";

// The sums are made in long long and pinned here, so a huge stash stops at the int limit instead
// of wrapping round to a negative count.
int ClampToInt(long long v) {
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}
}  // namespace

// The tuning values are read at each call, so a changed value counts from the next harvest.
// Harvest turns unknown strains away before it gets here, so the default of 7 serves other callers
// only.
int HarvetWeed::BaseYield(const std::string& weedType) {
    switch (growroom::StrainNumber(weedType)) {
        case 1:
            return RemoteValuesHolder::weedStashHarvestAmount_SD;
        case 2:
            return RemoteValuesHolder::weedStashHarvestAmount_LS;
        case 3:
            return RemoteValuesHolder::weedStashHarvestAmount_BG;
        case 4:
            return RemoteValuesHolder::weedStashHarvestAmount_Sen;
        case 5:
            return RemoteValuesHolder::weedStashHarvestAmount_PH;
        default:
            return 7;
    }
}

int HarvetWeed::YieldWithBoosts(int base, int stashReward, int localStashReward) {
    const float f = static_cast<float>(base) / 100.0f;
    const float common = f * static_cast<float>(stashReward);
    const float local = f * static_cast<float>(localStashReward);
    return ClampToInt(static_cast<long long>(base) + static_cast<long long>(common) +
                      static_cast<long long>(local));
}

// Multiplies before dividing, so the integer division loses only the final fraction: 10 at level 3
// is 150 / 100 = 1, while 10 at level 1 is 50 / 100 = 0.
long long HarvetWeed::PotLevelBonus(long long amount, int potLevel) {
    return amount * potLevel * 5 / 100;
}

void HarvetWeed::OnStart() {
    if (PotInfo* pot = potInfo.Get())
        if (RepairManager* repairs = pot->repairManager.Get()) {
            // The hub is reached through the pot's repair manager. If a link of that chain is
            // empty the references stay as they were, and Harvest merely leaves out its message
            // when there is no hub.
            infoClickManager = repairs->infoClickManager;
            if (InfoClickManager* hub = infoClickManager.Get()) lampsManager = hub->lampsManager;
        }
    leader_bestGrower = kBestGrowerBoard;
}

void HarvetWeed::OnFixedStep() {
    PotInfo* pot = potInfo.Get();
    WaterHeight* wh = waterHeight.Get();
    if (pot && wh && pot->WeedGrowth == 0 && wh->water != 0) wh->water = 0;
}

void HarvetWeed::OnDisable() {
    engine::Object* self = gameObject();
    if (self && !self->IsDestroying()) OnFixedStep();
}

void HarvetWeed::OnClick() {
    Harvest();
}

bool HarvetWeed::Harvest() {
    PotInfo* pot = potInfo.Get();
    engine::Object* potObj = ThePot.Get();
    if (!pot || !potObj) return false;
    // Ripeness (stage 4) is judged by the saved growth, not by the field, so code that ripens a
    // pot must write the store as well.
    if (Prefs::GetInt(PotKey(potkey::kWeedGrowth, pot->PotName), 0) != 4) return false;
    if ((Globals::PowerUIOn || Globals::SeedsUIOn || Globals::FreezeCam) && !Globals::isTutorial)
        return false;

    const std::string strain = pot->WeedType;
    if (growroom::StrainNumber(strain) == 0) {
        // A stash key is made of a strain's name: anything else would write a stray key.
        engine::Log::Error("HarvetWeed: " + potObj->name + " holds no known strain (\"" + strain +
                           "\"); nothing is harvested");
        return false;
    }
    engine::Log::Info("stashType: " + strain);
    const std::string stashKey = growroom::StashKey(strain);
    const int before = Prefs::GetInt(stashKey, 0);
    engine::Log::Info("Count before: " + std::to_string(before));

    const int base = BaseYield(strain);
    // The common fertiliser comes from the pot's field, the local one from the store.
    // amountForStash holds the yield without the pot-level bonus, which is added to the stash
    // separately.
    amountForStash = YieldWithBoosts(base, pot->StashReward,
                                     Prefs::GetInt(PotKey(potkey::kLocalStashReward, pot->PotName), 0));

    pot->WeedGrowth = 0;
    pot->WeedType = std::string(growroom::kNoStrain);
    Prefs::SetFloat(PotKey(potkey::kGrowStage, pot->PotName), 0);

    const int level = Prefs::GetInt(growroom::PotLevelKey(potObj->name), 0);
    const long long bonus = PotLevelBonus(amountForStash, level);
    const int after = ClampToInt(static_cast<long long>(before) + amountForStash + bonus);
    Prefs::SetInt(stashKey, after);
    engine::Log::Info("Pot level benefits: " + std::to_string(bonus));

    const engine::Vec3 at = gameObject()->position();
    engine::AudioSource::PlayClipAtPoint(clip, {at.x, at.y, -10});

    pot->StashReward = 0;
    pot->LightningGrow = 0;
    LevelBarMove();

    Prefs::SetString(PotKey(potkey::kWeedType, pot->PotName), growroom::kNoStrain);
    // With the saved growth at 0, a second tap fails the ripeness check, so one plant cannot be
    // harvested twice.
    Prefs::SetInt(PotKey(potkey::kWeedGrowth, pot->PotName), 0);
    Prefs::SetInt(PotKey(potkey::kStashReward, pot->PotName), 0);
    Prefs::SetInt(PotKey(potkey::kLocalStashReward, pot->PotName), 0);
    Prefs::SetFloat(PotKey(potkey::kLightningGrow, pot->PotName), 0);
    if (WaterHeight* wh = waterHeight.Get()) wh->growth = 0;
    // Runs after the boosts are cleared in both the fields and the store, so it finds none left
    // whichever copy it looks at.
    pot->BoostCheck();

    if (!Globals::isTutorial)
        if (engine::Object* cam = MainCamera.Get())
            if (auto* follow = cam->GetComponent<SmoothFollow2D>()) follow->target = nullptr;

    // Measured from the clamped stash, so the message and the grower total count only what really
    // went in: a stash 5 below the int limit gains 5 from a harvest of 10.
    const long long gained = static_cast<long long>(after) - before;
    InfoClickManager* hub = infoClickManager.Get();
    if (ScreenMessageCtrl* messages = hub ? hub->screenMessageCtrl.Get() : nullptr)
        messages->CreateHarvestWeedMessage("+" + std::to_string(gained), pot->Pot1.Get());
    const std::string bestKey(growroom::kBestGrowerKey);
    Prefs::SetInt(bestKey, ClampToInt(static_cast<long long>(Prefs::GetInt(bestKey, 0)) + gained));
    return true;
}

void HarvetWeed::LevelBarMove() {
    Progress::AddLvlProgr();
}

// Harvest itself is not registered: OnClick is its registered entry and drops the true or false
// result.
void HarvetWeed::Register() {
    using engine::Bindings;
    Bindings::Field<&HarvetWeed::ThePot>("ThePot");
    Bindings::Field<&HarvetWeed::potInfo>("potInfo");
    Bindings::Field<&HarvetWeed::waterHeight>("waterHeight");
    Bindings::Field<&HarvetWeed::amountForStash>("amountForStash");
    Bindings::Field<&HarvetWeed::clip>("clip");
    Bindings::Field<&HarvetWeed::MainCamera>("MainCamera");
    Bindings::Field<&HarvetWeed::infoClickManager>("infoClickManager");
    Bindings::Field<&HarvetWeed::lampsManager>("lampsManager");
    Bindings::Field<&HarvetWeed::leader_bestGrower>("leader_bestGrower");
    Bindings::Method<&HarvetWeed::OnClick>("OnClick");
    Bindings::Method<&HarvetWeed::LevelBarMove>("LevelBarMove");
}
