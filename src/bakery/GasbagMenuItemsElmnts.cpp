/*
 * Plays the gas bag menu's opening and closing and hands out its row objects by model number.
 * Showing the menu object runs OpenMenu through OnEnable, and CloseMenu ends by deactivating that
 * same object, so the next showing opens the menu again. Row lookups go through At, which turns an
 * index outside 0..4 into null.
 */
#include "bakery/GasbagMenuItemsElmnts.h"

#include <algorithm>

#include "bakery/GasbagController.h"
#include "growroom/EquipmentMenuView.h"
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
    PlayMenuOpen(curMenu_PT.Get(), bgBlackSprite_PT.Get(), kPanelWidth, tweenScaleDuration);
}

void GasbagMenuItemsElmnts::CloseMenu() {
    PlayMenuClose(curMenu_PT.Get(), bgBlackSprite_PT.Get());
    // The object has to stay active while the backward tweens play, so it is switched off after
    // the same time the opening was given, 0.25 by default. The call is named because OpenMenu
    // cancels it by that name.
    CallLater("SwitchOff", tweenScaleDuration, [this] { gameObject()->SetActive(false); });
}

void GasbagMenuItemsElmnts::CloseAllBtnsInGasbagUIItem(int gasbagTypeNum) {
    for (Object* o : GetGasbagTypeMenuBtns(gasbagTypeNum)) o->SetActive(false);
}

std::vector<Object*> GasbagMenuItemsElmnts::GetGasbagTypeMenuBtns(int gasbagTypeNum) const {
    std::vector<Object*> out;
    // At gives null both for a row outside 0..4 and for an unset slot, so the list holds no nulls
    // and its entries can be used unchecked.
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
