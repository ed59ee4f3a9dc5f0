/*
 * Runs the door from a knock to the player's answer. The fixed step takes up a waiting knock when
 * Globals::DoorKnocking is 1 and CycleOnce is 0; two seconds later Step1 picks a visitor and shows
 * the bubble with its buttons. LetThemIn passes the visitor on through Globals and the store,
 * while GetLost lowers the bubble, charges the reputation change and frees the door after a short
 * delay. DoorKnocking and CycleOnce together mark the door as busy, and both must return to 0
 * before another knock can be taken up.
 */
#include "trade/DoorManager.h"

#include <string>

#include "growroom/InfoClickManager.h"
#include "growroom/SmellManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/media/audio.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/RemoteValues.h"
#include "trade/ReputationController.h"
#include "trade/WhoIsInManager.h"

namespace {
// Lets callers pass objects the scene may not have set.
void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

void DoorManager::OnStart() {
    // References already set by the scene are kept; only empty ones are looked up.
    if (!audioSource) audioSource = gameObject()->GetComponent<engine::AudioSource>();
    // The knocks are made with the room, not in the frame of the first knock.
    for (const std::string& knock : Knocking) engine::AudioClips::Get(knock);
    if (imageAtDoor_GO && !imageAtDoor_SprRend)
        imageAtDoor_SprRend = imageAtDoor_GO->GetComponent<engine::SpriteRenderer>();
    // The HUD's to-door button sits beside the door in the room's UI root, built after it.
    engine::Object* root = gameObject()->parent();
    if (!moveToDoorBtn && root)
        if (engine::Object* btn = root->FindPath("ShopAndCameraHud/moveToDoorBtn"))
            moveToDoorBtn = btn->GetComponent<engine::UIButton>();
    // Unlike the references above, these two are overwritten by the hub's whenever there is a hub.
    if (InfoClickManager* hub = infoClickManager.Get()) {
        whoIsInManager = hub->whoIsInManager.Get();
        reputationController = hub->reputationController.Get();
    }
}

void DoorManager::SetDoorButton(const char* sprite) {
    if (engine::UIButton* b = moveToDoorBtn.Get()) b->SetNormalSprite(sprite);
}

// Leaves yesButtonDeathGO and fingerUpGO alone; GetLost handles those itself.
void DoorManager::HideBubble() {
    Show(imageAtDoor_GO.Get(), false);
    Show(knockingDoorBubble_GO.Get(), false);
    Show(yesButtonGO.Get(), false);
    Show(noButtonGO.Get(), false);
}

// A knock that cannot be taken up yet is not lost: DoorKnocking stays 1 and is tested again at a
// later step. Outside the tutorial it waits while whaitForTalk is set; in the tutorial that flag
// does not hold it back.
void DoorManager::OnFixedStep() {
    if (Globals::newsPaperTutorialStage != 0) return;
    if (Globals::DoorKnocking != 1 || CycleOnce != 0) return;
    if (!Globals::isTutorial && Globals::whaitForTalk) return;
    TakeUpKnock();
}

// Out of line, so that the step while no knock waits stays a few loads.
[[gnu::noinline]] void DoorManager::TakeUpKnock() {
    // Set before the delay starts, otherwise the following fixed steps would take up the same
    // knock again during the two seconds.
    CycleOnce = 1;
    SetDoorButton("GoToDoorKnockingBtn");
    if (!Knocking.empty()) {
        // The upper bound is inclusive, hence the minus one: three sounds give an index from 0 to
        // 2. An empty list is excluded above, as it would give the range 0 to -1.
        const int i = engine::Random::RangeInclusive(0, static_cast<int>(Knocking.size()) - 1);
        if (engine::AudioSource* src = audioSource.Get()) {
            src->clip = Knocking[static_cast<std::size_t>(i)];
            src->Play();
        }
    }
    engine::Log::Info("knocking icon will disappear in 2 sec.");
    CallLater("Step1", 2.0, [this] { Step1(); });
}

void DoorManager::Step1() {
    SetDoorButton("GoToDoorBtn");
    ReputationController* rep = reputationController.Get();
    // A missing reputation controller counts as an empty list and so drops the knock as well.
    const int count = rep ? static_cast<int>(rep->availablePersonsList.size()) : 0;
    if (count == 0) {
        // Nobody can stand at the door: the knock is dropped so the door does not stay busy.
        engine::Log::Info("door: no available visitor, the knock is dropped");
        Globals::DoorKnocking = 0;
        CycleOnce = 0;
        WhichPerson = 0;
        return;
    }
    // This is a position in the list of available persons, not a fixed person number: with four
    // available it is 0 to 3.
    WhichPerson = engine::Random::RangeInclusive(0, count - 1);
    SmbAtDoor(WhichPerson);
    Show(imageAtDoor_GO.Get(), true);
    Show(knockingDoorBubble_GO.Get(), true);
    // From 20 upwards, where the top bar's police fill is full (20 / 20), the police are certain.
    // At 19 or less the smell manager decides, and without one there are no police.
    if (engine::Prefs::GetInt("CopsInterest") > 19) {
        Globals::cops = true;
    } else {
        SmellManager* smell = infoClickManager ? infoClickManager->smellManager.Get() : nullptr;
        Globals::cops = smell && smell->GetCopsAppearanceAbility();
    }
}

// Puts the visitor's icon and the answer buttons up, but does not activate the icon object, which
// Step1 does. The index was drawn from the persons list and is used here on the icons list, so the
// two must run in parallel. If it is out of range the sprite stays as it was and the buttons still
// appear, so the player can answer.
void DoorManager::SmbAtDoor(int whichPerson) {
    WhichPerson = whichPerson;
    ReputationController* rep = reputationController.Get();
    if (rep && whichPerson >= 0 && whichPerson < static_cast<int>(rep->availableCnockIconsList.size())) {
        if (engine::SpriteRenderer* r = imageAtDoor_SprRend.Get())
            r->spriteName = rep->availableCnockIconsList[static_cast<std::size_t>(whichPerson)];
    } else {
        engine::Log::Info("door: no door icon for visitor " + std::to_string(whichPerson));
    }
    Show(knockingDoorBubble_GO.Get(), true);
    Show(yesButtonGO.Get(), true);
    Show(noButtonGO.Get(), true);
    Show(yesButtonDeathGO.Get(), false);
}

void DoorManager::LetThemIn() {
    // An open panel blocks the answer, except at tutorial stage 24.
    if (Globals::PlaxOpened && Globals::TutorialStage != 24) return;
    for (engine::Object* o : engine::World::FindAllWithTag("destroytext"))
        if (auto* t = o->GetComponent<engine::Text>()) t->text.clear();
    HideBubble();
    SetDoorButton("GoToDoorBtn");
    // The choice goes both to the store and to Globals::WhosIn. DoorKnocking and CycleOnce are not
    // reset here, so the door stays busy during the visit until something clears them.
    engine::Prefs::SetInt("WhichPerson", WhichPerson);
    Globals::whaitForTalk = true;
    Globals::ShowCharacter = 1;
    Globals::FreezeCam = 1;
    Globals::WhosIn = WhichPerson;
    // Letting the visitor in is what moves the tutorial on from stage 19; other stages are
    // untouched.
    if (Globals::TutorialStage == 19) Globals::TutorialStage = 100;
}

void DoorManager::GetLost() {
    if (Globals::PlaxOpened) return;
    ReputationController* rep = reputationController.Get();
    engine::SpriteRenderer* icon = imageAtDoor_SprRend.Get();
    // The person is found by the sprite shown at the door, because WhichPerson is only a position
    // in the available list. Without a controller or renderer the reputation change is skipped,
    // but the door is still cleared below.
    if (rep && icon) {
        rep->AddPeopleReputation(rep->GetPersonNumByName(icon->spriteName),
                                 RemoteValuesHolder::p_customer_leave_door);
        // Nobody is inside to show a popup to: a flag left here would pop up at the next
        // visit's answer as if that person's reputation had moved.
        rep->showReputPopup = 0;
    }
    HideBubble();
    Show(yesButtonDeathGO.Get(), false);
    SetDoorButton("GoToDoorBtn");
    Show(fingerUpGO.Get(), true);
    // The door stays busy while the finger shows, so no new knock is taken up during these 1.2
    // seconds.
    CallLater("BackToNormal", 1.2, [this] { BackToNormal(); });
}

engine::Vec3 DoorManager::WorldToLocal(engine::Object* trans, engine::Vec3 worldPos, engine::Camera* worldCam,
                                       engine::Camera* myCam) {
    // With no target object there is no local space to convert into, so the world position comes
    // back unchanged.
    if (!trans) return worldPos;
    return engine::UITools::WorldToLocal(trans, worldPos, worldCam, myCam);
}

// Keeps the bubble over the door icon as the view moves: the icon's world position is converted
// from the main camera to the UI camera's space. Nothing is computed while the bubble is hidden.
void DoorManager::OnLateFrame() {
    engine::Object* bubble = knockingDoorBubble_GO.Get();
    engine::Object* icon = imageAtDoor_GO.Get();
    if (!bubble || !icon || !bubble->activeInHierarchy()) return;
    engine::Camera* worldCam = main_Cam.Get();
    engine::Camera* uiCam = Plax_Cam.Get();
    const engine::Vec3 at = bubblePlace_.Get(bubble, icon->position(), worldCam, uiCam);
    // Only x and y are taken over, so the bubble keeps its own z.
    bubble->localPosition.x = at.x;
    bubble->localPosition.y = at.y;
}

// Ends a refused visit. Clearing both flags lets the fixed step react to the next knock; with
// CycleOnce left at 1 it would ignore every later one.
void DoorManager::BackToNormal() {
    Show(fingerUpGO.Get(), false);
    Globals::DoorKnocking = 0;
    CycleOnce = 0;
    WhichPerson = 0;
}

void DoorManager::Register() {
    using C = DoorManager;
    using engine::Bindings;
    Bindings::Field<&C::iconsList>("iconsList");
    Bindings::Field<&C::imageAtDoor_GO>("imageAtDoor_GO");
    Bindings::Field<&C::imageAtDoor_SprRend>("imageAtDoor_SprRend");
    Bindings::Field<&C::knockingDoorBubble_GO>("knockingDoorBubble_GO");
    Bindings::Field<&C::yesButtonGO>("yesButtonGO");
    Bindings::Field<&C::yesButtonDeathGO>("yesButtonDeathGO");
    Bindings::Field<&C::noButtonGO>("noButtonGO");
    Bindings::Field<&C::fingerUpGO>("fingerUpGO");
    Bindings::Field<&C::moveToDoorBtn>("moveToDoorBtn");
    Bindings::Field<&C::Words>("Words");
    Bindings::Field<&C::CycleOnce>("CycleOnce");
    Bindings::Field<&C::Knocking>("Knocking");
    Bindings::Field<&C::WhichPerson>("WhichPerson");
    Bindings::Field<&C::audioSource>("audioSource");
    Bindings::Field<&C::infoClickManager>("infoClickManager");
    Bindings::Field<&C::whoIsInManager>("whoIsInManager");
    Bindings::Field<&C::reputationController>("reputationController");
    Bindings::Field<&C::main_Cam>("main_Cam");
    Bindings::Field<&C::Plax_Cam>("Plax_Cam");
    Bindings::Method<&C::Step1>("Step1");
    Bindings::Method<&C::SmbAtDoor>("SmbAtDoor");
    Bindings::Method<&C::LetThemIn>("LetThemIn");
    Bindings::Method<&C::GetLost>("GetLost");
    Bindings::Method<&C::BackToNormal>("BackToNormal");
}
