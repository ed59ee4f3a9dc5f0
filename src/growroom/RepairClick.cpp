/*
 * Turns a press and release on an item into an info click carrying the object's name. The camera
 * position saved at the press is compared at the release, so dragging the view does not count as a
 * click. Open panels then stop the click, tutorial stages may move on, and InfoClickManager gets
 * what is left.
 */
#include "growroom/RepairClick.h"

#include <cmath>
#include <string>

#include "growroom/InfoClickManager.h"
#include "growroom/RepairManager.h"
#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "tutorial/TutorialManager.h"

using engine::World;

namespace {
bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}
// A panel named so is open: found active and, when it holds children (a holder such as the
// level-up popup's, which stays active), showing at least one of them.
bool Open(const char* name) {
    engine::Object* o = World::Find(name);
    if (!o) return false;
    if (o->childCount() == 0) return true;
    for (engine::Object* c : o->children())
        if (c->activeSelf()) return true;
    return false;
}
// The sprite of the first sprite renderer in the object or its children.
std::string FirstSpriteName(engine::Object* obj) {
    // Without a sprite renderer there is no name to match, so a pot cannot pass as broken in
    // Released.
    auto* sprite = obj->GetComponentInChildren<engine::SpriteRenderer>();
    return sprite ? sprite->spriteName : std::string();
}
}  // namespace

void RepairClick::OnStart() {
    MainCamera = World::Find("Main Camera");
    // The leading :: is needed because the member RepairManager hides the class of the same name.
    if (engine::Object* o = World::Find("RepairManager")) RepairManager = o->GetComponent<::RepairManager>();
}

void RepairClick::OnPress(bool pressed) {
    if (pressed) {
        if (engine::Object* cam = MainCamera.Get()) tmp = cam->position();
        return;
    }
    Released();
}

void RepairClick::Released() {
    if (Globals::pauseNewspaperAnimation) return;
    engine::Object* cam = MainCamera.Get();
    // Only sideways movement is measured; without a camera it counts as zero and the click goes
    // on.
    const float moved = cam ? std::fabs(cam->position().x - tmp.x) : 0.0f;
    // A move of 0.8 counts everywhere, 1.5 only while NewShopScene is not found, and 2.5 nowhere.
    const bool counts = moved <= 1 || (moved <= 2 && !World::Find("NewShopScene"));
    if (!counts) return;
    for (const char* name : {"Menu", "RecordOptions", "ReviewPanel", "CongratulationsPopup", "BuyPotPanel"})
        if (Open(name)) return;
    if (World::FindWithTag("PowerUI")) return;
    // Placed after the first panel checks but before the InfoPanelPopup one, so the stage moves on
    // even if that popup then stops the click.
    if (Globals::TutorialStage == 3) {
        Globals::TutorialStage = 4;
        TutorialManager::guideStageChange = true;
    }
    // Moving from 5 to 6 here also opens the test below in the same call, even while whaitForTalk
    // is set.
    if (Globals::isTutorial && Globals::brokenPotAndPoliceStage == 5) {
        Globals::brokenPotAndPoliceStage = 6;
        TutorialManager::guideStageChange = true;
    }
    if (Open("InfoPanelPopup")) return;
    engine::Object* self = gameObject();
    const std::string& name = self->name;
    // A name without "Pots" passes at once, as does one that also has "Pompe". Any other pot needs
    // "Broken" in its first sprite's name.
    if ((!Globals::whaitForTalk || Globals::brokenPotAndPoliceStage == 6) &&
        (!Contains(name, "Pots") || Contains(name, "Pompe") || Contains(FirstSpriteName(self), "Broken")))
        if (engine::Object* hubObj = World::Find("InfoClickManager"))
            if (auto* hub = hubObj->GetComponent<InfoClickManager>()) hub->InfoClick(name);
}

// Released can also be called by name, without a press; it then measures from the position last
// stored in tmp.
void RepairClick::Register() {
    using engine::Bindings;
    Bindings::Field<&RepairClick::tmp>("tmp");
    Bindings::Field<&RepairClick::MainCamera>("MainCamera");
    Bindings::Field<&RepairClick::Prefab>("Prefab");
    Bindings::Field<&RepairClick::Item>("Item");
    Bindings::Field<&RepairClick::RepairManager>("RepairManager");
    Bindings::Field<&RepairClick::notMove>("notMove");
    Bindings::Method<&RepairClick::Released>("Released");
}
