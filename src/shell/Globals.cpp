#include "shell/Globals.h"

#include "platform/core/bindings.h"

void Globals::Register() {
    using engine::Bindings;
    Bindings::Static(
        "Globals.CurrentPot",
        [] {
            engine::Object* o = CurrentPot.Get();
            return o ? o->name : std::string();
        },
        [](std::string_view) { return false; }, [] { CurrentPot.Reset(); });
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
