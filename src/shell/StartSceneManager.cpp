/*
 * Brings the saved game into the scene in one pass at creation: it fills in missing keys, clears
 * leftover flags, then either wipes the store for a new game or opens a continued one. After that
 * it copies the saved pot records into the PotInfo objects and shows the slots. Progress lives in
 * Prefs under keys that carry the district, and run-time state lives in Globals. The order
 * matters, because later steps read the keys and flags that earlier ones write.
 */
#include "shell/StartSceneManager.h"

#include <optional>

#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "growroom/PotInfo.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/Progress.h"
#include "shell/UIAtlasesHolder.h"
#include "tutorial/TutorialManager.h"

using engine::Prefs;

namespace {
// Scene references may be empty, so these two wrappers let callers pass on what Get() gives
// without a check.
void Show(engine::Object* o) {
    if (o) engine::UiShow(o);
}
void Hide(engine::Object* o) {
    if (o) engine::UiHide(o);
}
// SlotKey(2, "Type") gives "Pots2Type" followed by the district part from Globals::D().
std::string SlotKey(int n, const char* middle = "") {
    return "Pots" + std::to_string(n) + middle + Globals::D();
}
}  // namespace

void StartSceneManager::NewGameWipe() {
    // Whatever has to outlive the wipe is read before DeleteAll and written back after it.
    const int unlimitedBottles = Prefs::GetInt("UnlimitedBottles", 0);
    const int firstHand = Prefs::GetInt("IsFirstHandShowed", 0);
    // The consent and the sound switch are the player's app settings, not progress.
    const std::optional<int> policy = Prefs::HasKey("PolicyAgreement")
                                          ? std::optional<int>(Prefs::GetInt("PolicyAgreement", 0))
                                          : std::nullopt;
    // The optional keeps a missing key apart from a stored 0, so a switch the player has not
    // touched stays missing after the wipe.
    const std::optional<int> sound =
        Prefs::HasKey("IsSoundON") ? std::optional<int>(Prefs::GetInt("IsSoundON", 0)) : std::nullopt;

    Prefs::DeleteAll();
    if (firstHand >= 1) Prefs::SetInt("IsFirstHandShowed", firstHand);
    if (unlimitedBottles == 1) Prefs::SetInt("UnlimitedBottles", 1);
    if (policy) Prefs::SetInt("PolicyAgreement", *policy);
    if (sound) Prefs::SetInt("IsSoundON", *sound);

    const std::string d = Globals::D();
    Prefs::SetInt("Cash", 740);
    Prefs::SetInt("GlobalPots" + d, 4);
    Prefs::SetInt("Pots1" + d, 0);
    Prefs::SetInt("Level", 1);
    Prefs::SetInt("LevelAmount", 0);
    Prefs::SetFloat("LevelFill", 0.0f);
    Progress::Value = 0;
    Prefs::SetInt("Cops", 0);
    Prefs::SetInt("WhichPerson", 10);
    Prefs::SetInt("AmountNeeded", 0);
    Prefs::SetInt("CashOffered", 0);
    Prefs::SetInt("CopsInterest", 0);
    Prefs::SetInt("SafeLevel", 5);
    Prefs::SetInt("RemoveAds", 1);
    Prefs::SetInt("Posters", 11);
    Prefs::SetInt("FirstPlay", 0);
    Prefs::SetInt("PoliceTutorialShown", 0);
    Prefs::SetInt("ItemsTutorialShown", 0);
    for (int n = 1; n <= 5; ++n) Prefs::SetInt(Globals::DKey("PompePots", n), 0);
}

void StartSceneManager::OnCreate() {
    // May be null: the flags and the new-game decision don't need the hub, and the pot steps below
    // are skipped without it.
    InfoClickManager* hub = infoClickManager.Get();

    // 1. Every slot has a type key.
    for (int n = 1; n <= 5; ++n)
        if (!Prefs::HasKey(SlotKey(n, "Type"))) Prefs::SetInt(SlotKey(n, "Type"), 0);

    // 2. No visit or panel carries over from the last scene.
    Globals::ClearVisitAndPanelFlags();

    // 3. A new game.
    if (Prefs::GetInt("FirstPlay", 0) == 0) {
        // The wipe leaves FirstPlay at 0, so the continued-game branch below is not taken in the
        // same start. It also deletes the slot types written in step 1; the later reads then fall
        // back to 0.
        NewGameWipe();
        if (hub) Hide(hub->pots1());
        Globals::brokenPotAndPoliceStage = 0;
        Globals::FreezeCam = 1;
        Globals::TutorialStage = 0;
    }

    // 4. A continued game.
    if (Prefs::GetInt("FirstPlay", 0) > 0) {
        Globals::FreezeCam = 0;
        Globals::TutorialStage = 100;
        if (Prefs::GetInt("Level", 0) >= 3) {
            Show(Phone.Get());
            Show(NewsPaper.Get());
        }
    }

    // 5. The older overlay's equipment tour.
    if (Prefs::GetInt("ItemsTutorialShown", 0) == 0 && Globals::TutorialStage == 100) {
        // Stage 100 is what a continued game has just been given, so the tour is asked for on such
        // starts until ItemsTutorialShown is no longer 0.
        Globals::brokenPotAndPoliceStage = 4;
        TutorialManager::guideStageChange = true;
    }

    // 6.
    if (Globals::isSkiped) Globals::isSkiped = false;

    if (!hub) {
        engine::Log::Error("StartSceneManager: no room hub; the pots are not restored");
        return;
    }

    // 7. Pot records.
    for (int slot = 0; slot < 5; ++slot) {
        PotInfo* info = hub->PotInfoOfSlot(slot);
        if (!info) continue;
        std::string key = Globals::PotKey("WeedType", info->PotName);
        // An empty record counts as missing, so the loop below reads "None" for a pot without a
        // plant.
        if (Prefs::GetString(key, "").empty()) Prefs::SetString(key, "None");
    }
    for (int slot = 0; slot < 5; ++slot) {
        PotInfo* info = hub->PotInfoOfSlot(slot);
        if (!info) continue;
        info->WeedType = Prefs::GetString(Globals::PotKey("WeedType", info->PotName), "");
        info->WeedGrowth = Prefs::GetInt(Globals::PotKey("WeedGrowth", info->PotName), 0);
        info->StashReward = Prefs::GetInt(Globals::PotKey("StashReward", info->PotName), 0);
        info->LightningGrow = Prefs::GetFloat(Globals::PotKey("LightningGrow", info->PotName), 0.0f);
    }
    engine::World::WakeResting();  // the pots' steps see the plants just read

    // 8. Pot slots, in order, so that exactly the first place after the last owned slot shows.
    UIAtlasesHolder* atlas = hub->uiAtlasesHolder.Get();
    // Slots are numbered from 1 in keys and in these helpers, but from 0 in the hub's arrays and
    // in PotInfoOfSlot.
    auto place = [hub](int n) { return hub->potsPlacesGOArr[static_cast<std::size_t>(n - 1)].Get(); };
    auto pot = [hub](int n) { return hub->potsGOArray[static_cast<std::size_t>(n - 1)].Get(); };
    auto showPot = [&](int n, int type) {
        // Showing a pot replaces its own place and opens the next one. With pots in slots 1 and 2,
        // slot 1 shows place 2, then slot 2 hides it and shows place 3; in reverse order place 2
        // would stay visible behind its pot.
        Hide(place(n));
        Show(pot(n));
        std::string spriteName = InfoClickManager::GetPotTypeNameByNum(type);
        if (n == 1) engine::Log::Info("Test: " + spriteName);
        if (engine::Object* picture = hub->potsSpritesGOArr[static_cast<std::size_t>(n - 1)].Get())
            if (auto* s = picture->GetComponent<engine::SpriteWidget>())
                s->spriteName = atlas ? atlas->RoomItem(spriteName) : spriteName;
        if (n < 5) Show(place(n + 1));
        std::string potName = "Pots" + std::to_string(n);
        if (PotInfo* info = hub->PotInfoOfSlot(n - 1))
            info->SetOnPotWeedIcon(
                InfoClickManager::GetProgressPotLvl(potName, Prefs::GetInt(potName + Globals::D(), 0)));
    };
    // A type below 1 means an empty slot. Place 1 is then shown, and in district 2 the call after
    // it hides it again and unlocks the first pot.
    int type1 = Prefs::GetInt(SlotKey(1, "Type"), 0);
    if (type1 < 1) {
        Show(place(1));
        SetStartParamsForDistr2();
    } else {
        showPot(1, type1);
    }
    for (int n = 2; n <= 5; ++n) {
        int type = Prefs::GetInt(SlotKey(n, "Type"), 0);
        if (type > 0) showPot(n, type);
    }
}

void StartSceneManager::SetStartParamsForDistr2() {
    // The caller doesn't test the district, and scripts can call this too, so the guard sits here.
    if (Globals::curDistrictNum != 2) return;
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::isTutorial = false;
    Globals::SmoothMove = false;
    Globals::FreezeCam = 0;
    // The same stage as a continued game, so the tutorial counts as done.
    Globals::TutorialStage = 100;
    Prefs::SetInt(Globals::DKey("Pots1"), 0);
    Prefs::SetInt(Globals::DKey("GlobalPots"), 5);
    InfoClickManager* hub = infoClickManager.Get();
    if (hub) {
        // Index 0 is place 1, which OnCreate shows just before this call.
        Hide(hub->potsPlacesGOArr[0].Get());
        hub->UnlockPotFromSkipTutorBtn();
        if (LampsManager* lamps = hub->lampsManager.Get()) lamps->UnlockLampFromSkipTutorBtn();
    }
    for (int n = 1; n <= 5; ++n) Prefs::SetInt(Globals::DKey("PompePots", n), 0);
}

void StartSceneManager::Register() {
    using engine::Bindings;
    Bindings::Field<&StartSceneManager::NewsPaper>("NewsPaper");
    Bindings::Field<&StartSceneManager::Phone>("Phone");
    Bindings::Field<&StartSceneManager::infoClickManager>("infoClickManager");
    Bindings::Method<&StartSceneManager::SetStartParamsForDistr2>("SetStartParamsForDistr2");
}
