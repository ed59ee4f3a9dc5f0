/*
 * Handles a tap on a pot, from selecting it to opening the right panel. Tap first checks whether
 * taps are allowed, then records the pot in the hub and in Globals, points the camera at it, and
 * either calls Decide for the action panel or opens the repair view. Decide shapes that panel by
 * what the pot holds. The manager references are looked up by object name at start, with a search
 * by type as a fallback at each use.
 */
#include "growroom/PotClicks.h"

#include "growroom/GrowroomRecords.h"
#include "growroom/InGameButtons.h"
#include "growroom/InfoClickManager.h"
#include "growroom/PotInfo.h"
#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/SmoothFollow2D.h"
#include "shell/TextsHolder.h"

namespace {
bool TapAllowedInTutorial(int stage) {
    return stage == 6 || stage == 11 || stage == 12 || stage == 16;
}
void SetInteractable(engine::Object* o, bool on) {
    if (!o) return;
    if (auto* b = o->GetComponent<engine::UIButton>()) b->isEnabled = on;
}
}  // namespace

void PotClicks::OnStart() {
    if (!infoClickManager)
        if (engine::Object* o = engine::World::Find("InfoClickManager"))
            infoClickManager = o->GetComponent<InfoClickManager>();
    if (!inGameButtons)
        if (engine::Object* o = engine::World::Find("ButtonsManager"))
            inGameButtons = o->GetComponent<InGameButtons>();
}

// Falls back to a search of the world when the reference is unset, and does not store what it
// finds, so the search runs again on the next call. The result can still be null.
InfoClickManager* PotClicks::Hub() const {
    if (InfoClickManager* h = infoClickManager.Get()) return h;
    return engine::World::FindObjectOfType<InfoClickManager>();
}

InGameButtons* PotClicks::Buttons() const {
    if (InGameButtons* b = inGameButtons.Get()) return b;
    return engine::World::FindObjectOfType<InGameButtons>();
}

// The marker object is the state read here, not PotInfo::broken, which Step clears while the
// marker stays shown.
bool PotClicks::IsBroken() const {
    PotInfo* info = GetComponent<PotInfo>();
    engine::Object* marker = info ? info->brokenPotGO.Get() : nullptr;
    return marker && marker->activeSelf();
}

void PotClicks::Tap() {
    // With isTutorial set, a tap at stage 7 ends here, while one at stage 11 goes on, even with
    // PlaxOpened set.
    if ((Globals::PlaxOpened || Globals::isTutorial) && !TapAllowedInTutorial(Globals::TutorialStage)) return;
    engine::Object* pot = gameObject();
    InfoClickManager* hub = Hub();
    if (hub) hub->itemName = pot->name;
    if (IsBroken())
        if (engine::Object* power = WaterAndPowerUIPanel.Get(); power && power->activeSelf())
            engine::UiHide(power);
    if (hub)
        if (engine::Object* rec = hub->recordOptionsGO.Get(); rec && rec->activeSelf()) engine::UiHide(rec);
    Globals::RecordUIOn = 0;

    Globals::CurrentPot = pot;
    SmoothFollow2D* follow = engine::World::FindObjectOfType<SmoothFollow2D>();
    if (follow) follow->target = pot;
    Globals::SmoothMove = true;
    const int stage = Globals::TutorialStage;
    // At these stages the flags are cleared so that the check below cannot end the tap the
    // tutorial lets through.
    if (stage == 11 || stage == 12 || stage == 16) {
        Globals::PowerUIOn = 0;
        Globals::SeedsUIOn = 0;
        Globals::RecordUIOn = 0;
    }
    // The pot is already selected and the camera target set by now; an open seed or power panel
    // only keeps the action panel and the repair view from opening.
    if (Globals::SeedsUIOn || Globals::PowerUIOn || Globals::RecordUIOn) return;

    PotInfo* info = GetComponent<PotInfo>();
    const int growth = info ? info->WeedGrowth : 0;
    // Stages 0 to 3 of an unbroken pot open the action panel. A broken pot at stage 2 falls to the
    // other branch and gets the repair panel, while at stage 4 neither branch runs, broken or not.
    if (growth <= 3 && !IsBroken()) {
        if (stage == 100) {
            if (follow) follow->target = pot;
        } else if (engine::Object* cam = MainCamera.Get()) {
            engine::Vec3 p = cam->position();
            // Only x is changed, so the camera keeps its height and depth.
            p.x = pot->position().x;
            cam->SetPosition(p);
        }
        Decide();
    } else if (growth != 4 && hub) {
        hub->InfoClick(pot->name);
        hub->OpenRepairPanel();
    }
}

void PotClicks::Decide() {
    engine::Object* panel = PotPanel.Get();
    if (!panel) return;
    // The panel's children are found by position: 1 is the main button, 2 the power button and 3
    // one more button, so their order in the scene must not change.
    engine::Object* main = panel->GetChild(1);
    if (main)
        if (engine::Object* hint = main->GetChild(0)) engine::UiHide(hint);
    engine::UiShow(panel);
    PotInfo* info = GetComponent<PotInfo>();
    const bool empty = !info || info->WeedType == growroom::kNoStrain;
    engine::Object* power = panel->GetChild(2);
    if (main) {
        // The object's name changes with the pot's content, so code that looks this button up by
        // name must expect both forms.
        main->name = empty ? "SeedsPotPanel" : "WaterPotPanel";
        // An empty pot shows the grey seed picture when SeedTotal is 0 and the normal one from 1
        // seed on.
        if (auto* b = main->GetComponent<engine::UIButton>())
            b->SetNormalSprite(!empty ? "water" : InGameButtons::SeedTotal() >= 1 ? "seeds" : "seedsGrey");
        if (auto* label = main->GetComponentInChildren<engine::UILabel>())
            label->text = empty ? "Seeds" : TextsHolder::waterText;
    }
    // In the tutorial the buttons keep whatever enabled state they already have.
    if (Globals::isTutorial) return;
    if (empty) {
        SetInteractable(main, true);
        SetInteractable(panel->GetChild(3), true);
        // An empty pot takes no boost.
        if (power && power->name == "Power") SetInteractable(power, false);
    } else {
        SetInteractable(power, true);
    }
}

void PotClicks::OpenPanel(bool seedsPanel) {
    InGameButtons* buttons = Buttons();
    if (!buttons) return;
    if (seedsPanel)
        buttons->OpenSeedsPanel();
    else
        buttons->WaterButton();
}

void PotClicks::OpenPowerPanel() {
    Globals::PowerUIOn = 1;
    if (engine::Object* p = WaterAndPowerUIPanel.Get()) engine::UiShow(p);
}

void PotClicks::Register() {
    using engine::Bindings;
    Bindings::Field<&PotClicks::MainCamera>("MainCamera");
    Bindings::Field<&PotClicks::SeedsUIPanel>("SeedsUIPanel");
    Bindings::Field<&PotClicks::WaterAndPowerUIPanel>("WaterAndPowerUIPanel");
    Bindings::Field<&PotClicks::PotPanel>("PotPanel");
    Bindings::Field<&PotClicks::infoClickManager>("infoClickManager");
    Bindings::Field<&PotClicks::inGameButtons>("inGameButtons");
    Bindings::Field<&PotClicks::uiAtlasesHolder>("uiAtlasesHolder");
    Bindings::Method<&PotClicks::Tap>("Tap");
    Bindings::Method<&PotClicks::OpenPanel>("OpenPanel");
    Bindings::Method<&PotClicks::OpenPowerPanel>("OpenPowerPanel");
    Bindings::Method<&PotClicks::Decide>("Decide");
}
