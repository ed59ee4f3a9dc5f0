#include "bakery/StationMenuView.h"

#include "platform/ui/tween.h"
#include "shell/Globals.h"

void StationMenuView::CloseMenu() {
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
    if (engine::UIPlayTween* pt = curMenu_PT.Get()) pt->Play(false);
    if (engine::UIPlayTween* pt = bgBlackSprite_PT.Get()) pt->Play(false);
    CallLater("SwitchOff", tweenScaleDuration, [this] { gameObject()->SetActive(false); });
}
