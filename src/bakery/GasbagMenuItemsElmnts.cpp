#include "bakery/GasbagMenuItemsElmnts.h"

#include <algorithm>

#include "bakery/GasbagController.h"
#include "platform/core/bindings.h"
#include "platform/media/draw_list.h"
#include "platform/ui/tween.h"
#include "shell/Globals.h"

using engine::Object;

namespace {
// The menu panel's width with a margin: a narrower canvas shrinks the panel to fit.
constexpr float kPanelWidth = 1460;
}  // namespace

Object* GasbagMenuItemsElmnts::At(const Row& column, int row) {
    return row >= 0 && row < 5 ? column[static_cast<std::size_t>(row)].Get() : nullptr;
}

void GasbagMenuItemsElmnts::OpenMenu() {
    // A close still pending from an earlier opening must not switch the new one off.
    CancelCalls("SwitchOff");
    Globals::PlaxOpened = true;
    Globals::whaitForTalk = true;
    Globals::FreezeCam = 1;
    if (engine::UIPlayTween* pt = curMenu_PT.Get()) {
        engine::FitScaleTweensToCanvas(pt, kPanelWidth);
        pt->Play(true);
    }
    if (engine::UIPlayTween* pt = bgBlackSprite_PT.Get()) {
        pt->Play(true);
        for (engine::UITweener* t : pt->Tweens())
            if (dynamic_cast<engine::TweenAlpha*>(t)) tweenScaleDuration = t->duration;
    }
}

void GasbagMenuItemsElmnts::CloseMenu() {
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
    if (engine::UIPlayTween* pt = curMenu_PT.Get()) pt->Play(false);
    if (engine::UIPlayTween* pt = bgBlackSprite_PT.Get()) pt->Play(false);
    CallLater("SwitchOff", tweenScaleDuration, [this] { gameObject()->SetActive(false); });
}

void GasbagMenuItemsElmnts::CloseAllBtnsInGasbagUIItem(int gasbagTypeNum) {
    for (Object* o : GetGasbagTypeMenuBtns(gasbagTypeNum)) o->SetActive(false);
}

std::vector<Object*> GasbagMenuItemsElmnts::GetGasbagTypeMenuBtns(int gasbagTypeNum) const {
    std::vector<Object*> out;
    if (Object* o = At(unlockBtnGOArr, gasbagTypeNum)) out.push_back(o);
    return out;
}

void GasbagMenuItemsElmnts::Register() {
    using V = GasbagMenuItemsElmnts;
    using engine::Bindings;
    Bindings::Field<&V::gasbagCtrl>("gasbagCtrl");
    Bindings::Field<&V::gasbagMenuItemsGOArr>("gasbagMenuItemsGOArr");
    Bindings::Field<&V::gasbagItemNameArr>("gasbagItemNameArr");
    Bindings::Field<&V::capacityTextGOArr>("capacityTextGOArr");
    Bindings::Field<&V::iconCapacityGOArr>("iconCapacityGOArr");
    Bindings::Field<&V::unlockBtnGOArr>("unlockBtnGOArr");
    Bindings::Field<&V::curMenu_PT>("curMenu_PT");
    Bindings::Field<&V::bgBlackSprite_PT>("bgBlackSprite_PT");
    Bindings::Field<&V::tweenScaleDuration>("tweenScaleDuration");
    Bindings::Method<&V::OpenMenu>("OpenMenu");
    Bindings::Method<&V::CloseMenu>("CloseMenu");
    Bindings::Method<&V::CloseAllBtnsInGasbagUIItem>("CloseAllBtnsInGasbagUIItem");
    Bindings::Method<&V::GetGasbagTypeMenuBtns>("GetGasbagTypeMenuBtns");
}
