/*
 * Runs a shop tab that sells one item, with ownership held in a saved key and the price in a
 * constant. OnStart subscribes to the tab event, sets up the button and caption from that key, and
 * ends with a cash check. Choosing the tab repeats the check and clears old messages.
 * BuyMusicCenter tests cash and ownership again itself, then charges, records the purchase and
 * updates the view.
 */
#include "extras/RoomPanelManagerDistr3.h"

#include "extras/DecorKeys.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/ChoosePanel.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/TextsHolder.h"

using engine::Prefs;
namespace key = extras::keys;

namespace {
// The presence of the key counts, not its value.
bool Owned() {
    return Prefs::HasKey(key::kMusicBoxDistr3Unlocked);
}
engine::UIButton* Button0(const std::vector<engine::Ref<engine::UIButton>>& buttons) {
    return buttons.empty() ? nullptr : buttons[0].Get();
}
}  // namespace

// Returns null when the button, the child path or the label component is absent, so callers must
// test the result.
engine::UILabel* RoomPanelManagerDistr3::Caption(const engine::UIButton* button) {
    engine::Object* o = button ? button->gameObject()->FindPath("Background/Label") : nullptr;
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

void RoomPanelManagerDistr3::OnStart() {
    ChoosePanel::OnRoomShopPanSelected.Add(this, &RoomPanelManagerDistr3::OnRoomShopPanSelected);
    itemsPricesArr = {kMusicCenterPrice};
    engine::UIButton* button = Button0(shopRoomBtnArr);
    engine::UILabel* caption = Caption(button);
    if (Owned()) {
        if (caption) caption->text = TextsHolder::alreadyPurchasedText;
        if (musicCenterGO) musicCenterGO->SetActive(true);
        if (button) button->isEnabled = false;
    } else {
        if (button) {
            // The handler is attached only while the item is unowned; after a restart with the key
            // saved, the button has no purchase behind it.
            button->onClick.Add(this, "BuyMusicCenter");
            button->isEnabled = true;
        }
        if (caption) caption->text = "$" + std::to_string(kMusicCenterPrice);
        if (musicCenterGO) musicCenterGO->SetActive(false);
    }
    // The button follows the cash from the start, not only once the tab is chosen.
    CheckBuyBtnsState();
}

void RoomPanelManagerDistr3::OnDestroy() {
    // Matches the Add in OnStart, so the event does not keep a handler to a destroyed object.
    ChoosePanel::OnRoomShopPanSelected.Remove(this, &RoomPanelManagerDistr3::OnRoomShopPanSelected);
}

void RoomPanelManagerDistr3::CheckBuyBtnsState() {
    const int cash = Prefs::GetInt(key::kCash, 0);
    // A button without a price is switched off: with one price in the list, button 1 stays
    // disabled at any cash. Exactly 5000 cash enables button 0, 4999 does not.
    for (std::size_t i = 0; i < shopRoomBtnArr.size(); ++i)
        if (engine::UIButton* b = shopRoomBtnArr[i].Get())
            b->isEnabled = i < itemsPricesArr.size() && cash >= itemsPricesArr[i];
    // Ownership overrides the cash test, so this has to come after the loop.
    if (Owned())
        if (engine::UIButton* b = Button0(shopRoomBtnArr)) b->isEnabled = false;
}

void RoomPanelManagerDistr3::OnRoomShopPanSelected() {
    CheckBuyBtnsState();
    for (auto& ref : shopRoomBtnArr) {
        engine::UILabel* caption = Caption(ref.Get());
        if (!caption) continue;
        if (engine::Object* msg = caption->gameObject()->FindChild("ShopMessageLabel"))
            engine::UITools::Destroy(msg);
    }
}

void RoomPanelManagerDistr3::BuyMusicCenter() {
    const int cash = Prefs::GetInt(key::kCash, 0);
    // The button's state guards the purchase only until the next check; a tap that comes
    // through anyway must not buy twice or on too little cash.
    if (Owned() || cash < kMusicCenterPrice) return;
    Prefs::SetInt(key::kCash, cash - kMusicCenterPrice);
    if (musicCenterGO) musicCenterGO->SetActive(true);
    // The owned key is not written yet, so this check looks at cash alone: from 12000 the
    // remaining 7000 would leave the button enabled. The last line of the method switches it off.
    CheckBuyBtnsState();
    Prefs::SetInt(key::kMusicBoxDistr3Unlocked, 1);
    engine::UIButton* button = Button0(shopRoomBtnArr);
    engine::UILabel* caption = Caption(button);
    if (caption && scrMsgCtrl)
        scrMsgCtrl->CreateShopBtnMessage(std::to_string(kMusicCenterPrice), caption->gameObject(),
                                         {1, 1, 1, 1}, caption->depth + 1);
    if (caption) caption->text = TextsHolder::alreadyPurchasedText;
    if (button) button->isEnabled = false;
}

void RoomPanelManagerDistr3::Register() {
    using engine::Bindings;
    using R = RoomPanelManagerDistr3;
    Bindings::Field<&R::shopRoomBtnArr>("shopRoomBtnArr");
    Bindings::Field<&R::itemsPricesArr>("itemsPricesArr");
    Bindings::Field<&R::musicCenterGO>("musicCenterGO");
    Bindings::Field<&R::scrMsgCtrl>("scrMsgCtrl");
    Bindings::Method<&R::BuyMusicCenter>("BuyMusicCenter");
    Bindings::Method<&R::CheckBuyBtnsState>("CheckBuyBtnsState");
    Bindings::Method<&R::OnRoomShopPanSelected>("OnRoomShopPanSelected");
}
