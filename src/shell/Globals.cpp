/*
 * Gives the script driver access by name to the shared state of Globals. The fields are inline
 * statics with their storage in the header, so registration is the only work here. CurrentPot goes
 * in as an object handle, the watched numbers and flags through Raw().
 */
#include "shell/Globals.h"

#include "platform/core/bindings.h"

void Globals::Register() {
    using engine::Bindings;
    // A handle: scripts read it as its object's name and set it by naming an object.
    Bindings::StaticValue("Globals.CurrentPot", &CurrentPot);
    // The text keys are not derived from the fields, so a field that is added or renamed needs its
    // line here changed by hand. The odd spellings are part of the keys, and scripts have to use
    // them as they stand.
    Bindings::Static("Globals.PowerUIOn", PowerUIOn.Raw());
    Bindings::Static("Globals.SeedsUIOn", SeedsUIOn.Raw());
    Bindings::Static("Globals.RecordUIOn", RecordUIOn.Raw());
    Bindings::Static("Globals.DoorKnocking", DoorKnocking.Raw());
    Bindings::Static("Globals.WhosIn", WhosIn.Raw());
    Bindings::Static("Globals.ShowCharacter", ShowCharacter.Raw());
    Bindings::Static("Globals.FreezeCam", FreezeCam.Raw());
    Bindings::Static("Globals.TutorialStage", TutorialStage.Raw());
    Bindings::Static("Globals.SmoothMove", SmoothMove.Raw());
    Bindings::Static("Globals.cops", cops.Raw());
    Bindings::Static("Globals.takeAllWeeds", takeAllWeeds.Raw());
    Bindings::Static("Globals.whaitForTalk", whaitForTalk.Raw());
    Bindings::Static("Globals.isSecurityPanelOpen", isSecurityPanelOpen.Raw());
    Bindings::Static("Globals.moveToTarget", moveToTarget.Raw());
    Bindings::Static("Globals.brokenPotAndPoliceStage", brokenPotAndPoliceStage.Raw());
    Bindings::Static("Globals.isTutorial", isTutorial.Raw());
    Bindings::Static("Globals.isSkiped", isSkiped.Raw());
    Bindings::Static("Globals.pauseNewspaperAnimation", pauseNewspaperAnimation.Raw());
    Bindings::Static("Globals.newsPaperTutorialStage", newsPaperTutorialStage.Raw());
    Bindings::Static("Globals.PlaxOpened", PlaxOpened.Raw());
    Bindings::Static("Globals.curDistrictNum", curDistrictNum.Raw());
    Bindings::Static("Globals.ShopUI", ShopUI.Raw());
    Bindings::Static("Globals.IsShopOpen", IsShopOpen.Raw());
    Bindings::Static("Globals.isPotPanelOpen", isPotPanelOpen.Raw());
    Bindings::Static("Globals.isSeedsPanelOpen", isSeedsPanelOpen.Raw());
}
