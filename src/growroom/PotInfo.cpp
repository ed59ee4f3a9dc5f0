/*
 * Keeps one pot's plant state and draws it. OnCreate turns the pot's name into its slot index,
 * OnStart clears a half-empty record and sets the boost icons, and the fixed step then draws the
 * plant by strain and stage through WeedControll, or rests when there is nothing to do. Breakdowns
 * come in through NeedRepair and end in Repaired; the brokenPotGO marker carries that state to
 * PotClicks. Pump and lamp state is read through the repair manager's hub.
 */
#include "growroom/PotInfo.h"

#include "growroom/GrowroomRecords.h"
#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "growroom/RepairManager.h"
#include "growroom/WaterHeight.h"
#include "growroom/WaterPompsManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"

using engine::Prefs;
using growroom::PotKey;
namespace potkey = growroom::potkey;

namespace {
// Acts only when the active state has to change, so the fixed step can call it on each pass
// without starting UiShow again.
void Show(const engine::Ref<engine::Object>& o) {
    if (engine::Object* obj = o.Get(); obj && !obj->activeSelf()) engine::UiShow(obj);
}
void Hide(const engine::Ref<engine::Object>& o) {
    if (engine::Object* obj = o.Get(); obj && obj->activeSelf()) engine::UiHide(obj);
}
void SetSprite(const engine::Ref<engine::Object>& o, const std::string& sprite) {
    if (engine::Object* obj = o.Get())
        if (auto* s = obj->GetComponent<engine::SpriteWidget>()) s->spriteName = sprite;
}
template <class Array>
bool FlagAt(const Array& flags, int i) {
    // The sign is tested before the cast, because -1 as std::size_t becomes a huge number. An
    // index outside the array reads as not set.
    return i >= 0 && static_cast<std::size_t>(i) < flags.size() && flags[static_cast<std::size_t>(i)];
}
}  // namespace

void PotInfo::OnCreate() {
    static const std::array<const char*, 5> names{"PotNumber1", "PotNumber2", "PotNumber3", "PotNumber4",
                                                  "PotNumber5"};
    // "PotNumber3" gives potNumber 2. A name outside the list leaves potNumber as it was.
    for (int i = 0; i < 5; ++i)
        if (PotName == names[static_cast<std::size_t>(i)]) potNumber = i;
}

void PotInfo::OnStart() {
    const int d = Globals::curDistrictNum;
    // In any other district the labels already held in weedNames stay.
    if (d == 1 || d == 2)
        for (std::size_t k = 0; k < weedNames.size(); ++k)
            weedNames[k] =
                std::string(d == 1 ? growroom::kStrains[k].labelD1 : growroom::kStrains[k].labelD2);
    // Strain and stage count only together: a strain at stage 0, or a stage without a strain,
    // becomes an empty pot. The saved keys are reset along with the fields, so that half a record
    // does not come back on the next load.
    if (WeedType == growroom::kNoStrain || WeedGrowth == 0) {
        WeedGrowth = 0;
        WeedType = std::string(growroom::kNoStrain);
        Prefs::SetString(PotKey(potkey::kWeedType, PotName), growroom::kNoStrain);
        Prefs::SetInt(PotKey(potkey::kWeedGrowth, PotName), 0);
        Hide(Snippers);
    }
    BoostCheck();
}

// Strain numbers start at 1. Step uses the same number for the sprite list and, less 1, for
// weedNames, so both must keep one strain order.
const std::vector<std::string>* PotInfo::SpriteListOf(int strain) const {
    switch (strain) {
        case 1:
            return &SDSpriteList;
        case 2:
            return &LSSpriteList;
        case 3:
            return &BGSpriteList;
        case 4:
            return &SENSpriteList;
        case 5:
            return &PHSpriteList;
        default:
            return nullptr;
    }
}

// The test has to cover the conditions under which Step acts. A new effect in Step needs its own
// clause here, or a resting pot would miss it.
void PotInfo::OnFixedStep() {
    // An empty pot with its plant already hidden and no breakdown to show: the step would
    // change nothing.
    if (!Globals::takeAllWeeds && WeedGrowth == 0 && !(broken && !Globals::whaitForTalk) &&
        WeedType == growroom::kNoStrain && PlantHidden()) {
        Rest();  // a planting, a breakdown or a raid wakes it
        return;
    }
    Step();
}

void PotInfo::Step() {
    // While game time stands still nothing is drawn or saved, and a raid empties the pot only once
    // time runs again.
    if (engine::Time::timeScale() == 0) return;
    // Comes before the drawing code so that the empty-pot check further down hides the plant in
    // this same step.
    if (Globals::takeAllWeeds) {
        WeedGrowth = 0;
        WeedType = std::string(growroom::kNoStrain);
        Prefs::SetString(PotKey(potkey::kWeedType, PotName), growroom::kNoStrain);
        Prefs::SetInt(PotKey(potkey::kWeedGrowth, PotName), 0);
        Hide(CommonBoost);
        Hide(LocalBoost);
        StashReward = 0;
        Prefs::SetInt(PotKey(potkey::kStashReward, PotName), 0);
        // The strain boost has no field in this class; its key is the only place to clear, and
        // BoostCheck reads it from there.
        Prefs::SetInt(PotKey(potkey::kLocalStashReward, PotName), 0);
    }
    if (const int k = growroom::StrainNumber(WeedType); k > 0) {
        // The list is dereferenced directly, which relies on StrainNumber giving no number above
        // 5.
        WeedControll(WeedGrowth, *SpriteListOf(k));
        if (engine::WorldText* label = text.Get()) label->text = weedNames[static_cast<std::size_t>(k - 1)];
    }
    if (WeedType == growroom::kNoStrain && WeedGrowth == 0)
        if (engine::SpriteRenderer* image = weedImage.Get())
            Hide(engine::Ref<engine::Object>(image->gameObject()));
    // NeedRepair has already shown the marker; this shows it again if it was hidden in the
    // meantime. Clearing the flag makes it happen once per report, and from then on only the
    // marker tells that the pot is broken.
    if (broken && WeedType == growroom::kNoStrain && !Globals::whaitForTalk) {
        broken = false;
        Show(brokenPotGO);
    }
}

bool PotInfo::PlantHidden() const {
    engine::SpriteRenderer* image = weedImage.Get();
    engine::Object* plant = image ? image->gameObject() : nullptr;
    // A pot without a renderer counts as hidden, so it can still rest.
    return !plant || !plant->activeSelf();
}

void PotInfo::BoostCheck() {
    const int s = Prefs::GetInt(stashRewardKey_.Get(PotName), 0);
    const int l = Prefs::GetInt(localStashRewardKey_.Get(PotName), 0);
    // CommonBoost is the first icon place, not a fixed kind. With s = 10 and l = 100 both icons
    // show; with s = 0 and l = 100 only CommonBoost shows, wearing the boost_100 sprite; with s =
    // 10 and l = 0 it shows alone with boost_50.
    if (s >= 10) {
        Show(CommonBoost);
        SetSprite(CommonBoost, boost_50);
        if (l == 100) {
            Show(LocalBoost);
            SetSprite(LocalBoost, boost_100);
        } else {
            Hide(LocalBoost);
        }
    } else if (l >= 100) {
        Show(CommonBoost);
        SetSprite(CommonBoost, boost_100);
        Hide(LocalBoost);
    } else {
        Hide(CommonBoost);
        Hide(LocalBoost);
    }
}

void PotInfo::NeedRepair(const std::string& itemName, int id) {
    if (itemName == "Pompe") return;
    broken = true;
    // An empty pot may be resting, and without this no step would run to handle the flag just set.
    Wake();
    isCurPotBroken = true;
    item = itemName;
    potId = id;
    Show(brokenPotGO);
}

void PotInfo::Repaired(const std::string& /*itemName*/, bool isRepaired, int /*brokenPotId*/) {
    if (isRepaired) return;
    broken = false;
    if (RepairManager* repairs = repairManager.Get()) {
        // The manager is told the name of the pot's object, not PotName. Save follows the report,
        // so the order of these two calls matters.
        if (engine::Object* pot = gameObject()) repairs->IsPotRepaired(pot->name, true);
        repairs->Save();
    } else {
        engine::Log::Error("PotInfo: no repair manager; the pot's wear timer is not restarted");
    }
    isCurPotBroken = false;
    // Reached without a repair manager as well, so the pot stops counting as broken even when the
    // wear timer was not restarted.
    Hide(brokenPotGO);
}

void PotInfo::SetOnPotWeedIcon(int progressLvl) {
    // Hiding all icons first lets the level go down: from 4 to 2, only icons 0 and 1 come back. A
    // level above the number of icons shows all there are.
    for (auto& icon : onPotsWeedIconsGOArr)
        if (engine::Object* o = icon.Get()) engine::UiHide(o);
    for (int i = 0; i < static_cast<int>(onPotsWeedIconsGOArr.size()); ++i)
        if (progressLvl > 0 && i < progressLvl)
            if (engine::Object* o = onPotsWeedIconsGOArr[static_cast<std::size_t>(i)].Get())
                engine::UiShow(o);
}

void PotInfo::WeedControll(int index, const std::vector<std::string>& spriteList) {
    engine::SpriteRenderer* image = weedImage.Get();
    if (!image) return;
    Show(engine::Ref<engine::Object>(image->gameObject()));
    if (index <= 0) {
        // Stage 0 keeps the renderer's object active and only takes its picture away.
        image->spriteName.clear();
        return;
    }
    // Stages count from 1, so the index may equal the list size: with four sprites stage 4 reads
    // entry 3, and stage 5 is the first without one.
    if (static_cast<std::size_t>(index) > spriteList.size()) {
        // A stage without a sprite shows none.
        image->spriteName.clear();
        // Step calls this on each pass, so the same stage is logged only once in a row.
        if (missingSpriteStage_ != index) {
            missingSpriteStage_ = index;
            engine::Log::Error("PotInfo: " + PotName + " has no plant sprite for stage " +
                               std::to_string(index));
        }
        return;
    }
    // Forgets the reported stage, so a later gap at that same stage is logged again.
    missingSpriteStage_ = -1;
    image->spriteName = spriteList[static_cast<std::size_t>(index - 1)];
}

InfoClickManager* PotInfo::Hub() const {
    RepairManager* repairs = repairManager.Get();
    return repairs ? repairs->infoClickManager.Get() : nullptr;
}

bool PotInfo::isCurPompBroken() const {
    InfoClickManager* hub = Hub();
    WaterPompsManager* pumps = hub ? hub->pompsManager.Get() : nullptr;
    // An unset reference anywhere on the way to the pump manager reads as not broken.
    return pumps && FlagAt(pumps->needRepairArr, potNumber);
}

bool PotInfo::isCurLampBroken() const {
    InfoClickManager* hub = Hub();
    LampsManager* lamps = hub ? hub->lampsManager.Get() : nullptr;
    return lamps && FlagAt(lamps->needRepairArr, potNumber);
}

void PotInfo::Register() {
    using engine::Bindings;
    Bindings::Field<&PotInfo::WeedType>("WeedType");
    Bindings::Field<&PotInfo::WeedGrowth>("WeedGrowth");
    Bindings::Field<&PotInfo::WeedIsDead>("WeedIsDead");
    Bindings::Field<&PotInfo::PotName>("PotName");
    Bindings::Field<&PotInfo::potNumber>("potNumber");
    Bindings::Field<&PotInfo::StashReward>("StashReward");
    Bindings::Field<&PotInfo::LightningGrow>("LightningGrow");
    Bindings::Field<&PotInfo::boost_50>("boost_50");
    Bindings::Field<&PotInfo::boost_100>("boost_100");
    Bindings::Field<&PotInfo::Pot1>("Pot1");
    Bindings::Field<&PotInfo::SDSpriteList>("SDSpriteList");
    Bindings::Field<&PotInfo::LSSpriteList>("LSSpriteList");
    Bindings::Field<&PotInfo::BGSpriteList>("BGSpriteList");
    Bindings::Field<&PotInfo::SENSpriteList>("SENSpriteList");
    Bindings::Field<&PotInfo::PHSpriteList>("PHSpriteList");
    Bindings::Field<&PotInfo::weedImage>("weedImage");
    Bindings::Field<&PotInfo::repairManager>("repairManager");
    Bindings::Field<&PotInfo::Snippers>("Snippers");
    Bindings::Field<&PotInfo::brokenPotGO>("brokenPotGO");
    Bindings::Field<&PotInfo::text>("text");
    Bindings::Field<&PotInfo::item>("item");
    Bindings::Field<&PotInfo::potId>("potId");
    Bindings::Field<&PotInfo::broken>("broken");
    Bindings::Field<&PotInfo::GreenLamp>("GreenLamp");
    Bindings::Field<&PotInfo::RedLamp>("RedLamp");
    Bindings::Field<&PotInfo::CommonBoost>("CommonBoost");
    Bindings::Field<&PotInfo::LocalBoost>("LocalBoost");
    Bindings::Field<&PotInfo::isCurPotBroken>("isCurPotBroken");
    Bindings::Field<&PotInfo::onPotsWeedIconsGOArr>("onPotsWeedIconsGOArr");
    Bindings::Field<&PotInfo::weedNames>("weedNames");
    Bindings::ComputedField("PotInfo.isCurPompBroken", [](engine::Behaviour& b) {
        return std::string(static_cast<PotInfo&>(b).isCurPompBroken() ? "true" : "false");
    });
    Bindings::Method<&PotInfo::BoostCheck>("BoostCheck");
    Bindings::Method<&PotInfo::NeedRepair>("NeedRepair");
    Bindings::Method<&PotInfo::Repaired>("Repaired");
    Bindings::Method<&PotInfo::SetOnPotWeedIcon>("SetOnPotWeedIcon");
    // The sprite list argument is a list of names, which a binding cannot pass: scripts
    // name the strain's list by its strain number instead.
    Bindings::Register("PotInfo", "WeedControll", 2, [](engine::Behaviour& b, const engine::BindArgs& args) {
        auto& pot = static_cast<PotInfo&>(b);
        // Arguments left out count as 0. A strain outside 1 to 5 has no list and gets the empty
        // one, so the plant object is shown without a picture, and a stage of 1 or more is logged
        // as having no sprite.
        const int index = args.empty() ? 0 : engine::detail::ArgToInt(args[0]);
        const int strain = args.size() < 2 ? 0 : engine::detail::ArgToInt(args[1]);
        static const std::vector<std::string> none;
        const std::vector<std::string>* list = pot.SpriteListOf(strain);
        pot.WeedControll(index, list ? *list : none);
    });
}
