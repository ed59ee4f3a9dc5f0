#include "shell/Globals.h"

#include "platform/core/bindings.h"

void Globals::Register() {
    using engine::Bindings;
    // A handle: scripts read it as its object's name and set it by naming an object.
    Bindings::StaticValue("Globals.CurrentPot", &CurrentPot);
    Bindings::Static("Globals.PowerUIOn", &PowerUIOn);
    Bindings::Static("Globals.SeedsUIOn", &SeedsUIOn);
    Bindings::Static("Globals.RecordUIOn", &RecordUIOn);
    Bindings::Static("Globals.DoorKnocking", &DoorKnocking);
    Bindings::Static("Globals.WhosIn", &WhosIn);
    Bindings::Static("Globals.ShowCharacter", &ShowCharacter);
    Bindings::Static("Globals.FreezeCam", &FreezeCam);
    Bindings::Static("Globals.TutorialStage", &TutorialStage);
    Bindings::Static("Globals.SmoothMove", &SmoothMove);
    Bindings::Static("Globals.cops", &cops);
    Bindings::Static("Globals.takeAllWeeds", &takeAllWeeds);
    Bindings::Static("Globals.whaitForTalk", &whaitForTalk);
    Bindings::Static("Globals.isSecurityPanelOpen", &isSecurityPanelOpen);
    Bindings::Static("Globals.moveToTarget", &moveToTarget);
    Bindings::Static("Globals.brokenPotAndPoliceStage", &brokenPotAndPoliceStage);
    Bindings::Static("Globals.isTutorial", &isTutorial);
    Bindings::Static("Globals.isSkiped", &isSkiped);
    Bindings::Static("Globals.pauseNewspaperAnimation", &pauseNewspaperAnimation);
    Bindings::Static("Globals.newsPaperTutorialStage", &newsPaperTutorialStage);
    Bindings::Static("Globals.PlaxOpened", &PlaxOpened);
    Bindings::Static("Globals.curDistrictNum", &curDistrictNum);
    Bindings::Static("Globals.ShopUI", &ShopUI);
    Bindings::Static("Globals.IsShopOpen", &IsShopOpen);
    Bindings::Static("Globals.isPotPanelOpen", &isPotPanelOpen);
    Bindings::Static("Globals.isSeedsPanelOpen", &isSeedsPanelOpen);
}
