/*
 * Holds the purchase and display rules for rows of shop items, with the store as the only record
 * of what is owned. Parallel arrays are joined into rows once; the refresh functions then turn
 * cash and stored flags into label texts and enabled buttons, while the buy functions check the
 * same flags and cash again before writing. Buying changes no label: the next refresh shows the
 * result. Most helpers are static and keep no state, so a subclass passes in its own lists, keys
 * and timer.
 */
#include "extras/RoomPanelManager.h"

#include "extras/DecorKeys.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/TextsHolder.h"

using engine::Prefs;
namespace key = extras::keys;

std::string RoomPanelManager::PurchasedKey(std::string_view name) {
    return key::PurchasedKey(name);
}

void RoomPanelManager::ItemsList::ReflectMembers(engine::reflect::Type& t) {
    engine::reflect::AddMember(t, "itemNameList", &ItemsList::itemNameList);
    engine::reflect::AddMember(t, "btnsList", &ItemsList::btnsList);
    engine::reflect::AddMember(t, "btnLblsList", &ItemsList::btnLblsList);
    engine::reflect::AddMember(t, "btnPricesList", &ItemsList::btnPricesList);
}

// The button count sets the number of rows, and surplus names, labels or prices are dropped. All
// four lists come out equally long, which lets the other functions index each of them up to
// size(). With 6 buttons and 5 prices, row 5 gets price 0.
RoomPanelManager::ItemsList RoomPanelManager::BuildList(
    const std::vector<std::string>& names, const std::vector<engine::Ref<engine::UIButton>>& btns,
    const std::vector<engine::Ref<engine::UILabel>>& lbls, const std::vector<int>& prices,
    std::string_view what) {
    ItemsList list;
    const std::size_t n = btns.size();
    if (names.size() < n || lbls.size() < n || prices.size() < n)
        engine::Log::Error(std::string(what) +
                           ": fewer names, labels or prices than buttons; the missing read empty");
    for (std::size_t i = 0; i < n; ++i) {
        list.itemNameList.push_back(i < names.size() ? names[i] : std::string());
        list.btnsList.push_back(btns[i]);
        list.btnLblsList.push_back(i < lbls.size() ? lbls[i] : engine::Ref<engine::UILabel>());
        list.btnPricesList.push_back(i < prices.size() ? prices[i] : 0);
    }
    return list;
}

void RoomPanelManager::SetLabel(const engine::Ref<engine::UILabel>& label, const std::string& text) {
    if (label) label->text = text;
}

void RoomPanelManager::SetEnabled(const engine::Ref<engine::UIButton>& button, bool on) {
    if (button) button->isEnabled = on;
}

// A store without a cash entry counts as 0.
int RoomPanelManager::Cash() {
    return Prefs::GetInt(key::kCash, 0);
}

void RoomPanelManager::RefreshUnselect(const ItemsList& items, int cash) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (Prefs::HasKey(PurchasedKey(items.itemNameList[i]))) {
            SetLabel(items.btnLblsList[i], TextsHolder::alreadyPurchasedText);
            SetEnabled(items.btnsList[i], false);
        } else {
            SetLabel(items.btnLblsList[i], Price(items.btnPricesList[i]));
            // Cash equal to the price is enough, the same limit as in BuyUnselect.
            SetEnabled(items.btnsList[i], cash >= items.btnPricesList[i]);
        }
    }
}

// With rows 0 and 2 bought and 2 chosen, row 0 reads "Use", row 2 "Active" and row 1 its price.
// Without a stored choice each row shows its price, even where a flag exists. Bought rows stay
// enabled whatever the cash, since choosing them again costs nothing.
void RoomPanelManager::RefreshVariants(const ItemsList& items, int cash, bool hasChoice, int chosen,
                                       const std::function<std::string(const std::string&)>& flagKey) {
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (hasChoice && Prefs::HasKey(flagKey(items.itemNameList[i]))) {
            SetLabel(items.btnLblsList[i],
                     static_cast<int>(i) == chosen ? TextsHolder::activeText : TextsHolder::useText);
            SetEnabled(items.btnsList[i], true);
        } else {
            SetLabel(items.btnLblsList[i], Price(items.btnPricesList[i]));
            SetEnabled(items.btnsList[i], cash >= items.btnPricesList[i]);
        }
    }
}

bool RoomPanelManager::BuyUnselect(const ItemsList& items, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= items.size()) return false;
    const auto at = static_cast<std::size_t>(i);
    const std::string flag = PurchasedKey(items.itemNameList[at]);
    // A second tap before the next refresh disables the button must not charge again.
    if (Prefs::HasKey(flag)) return false;
    const int cash = Cash();
    const int price = items.btnPricesList[at];
    if (cash < price) return false;
    Prefs::SetInt(flag, 1);
    // Cash 500 and price 200 leave 300; the test above keeps the result from going below zero.
    Prefs::SetInt(key::kCash, cash - price);
    return true;
}

// An owned variant is handled first because choosing it needs neither a row nor a price: only the
// choice is written. A first purchase writes flag and choice together, as RefreshVariants needs
// both to treat the row as bought. True tells the caller to show variant i.
bool RoomPanelManager::BuyOrChooseVariant(const ItemsList& items, int i, const std::string& flag,
                                          std::string_view choiceKey) {
    if (Prefs::HasKey(flag)) {
        Prefs::SetInt(choiceKey, i);
        return true;
    }
    if (i < 0 || static_cast<std::size_t>(i) >= items.size()) return false;
    const int cash = Cash();
    const int price = items.btnPricesList[static_cast<std::size_t>(i)];
    if (cash < price) return false;
    Prefs::SetInt(flag, 1);
    Prefs::SetInt(choiceKey, i);
    Prefs::SetInt(key::kCash, cash - price);
    return true;
}

// The number may come straight from the store, so it is checked against the pictures: with 11
// sprites, 0 to 10 are valid and 11 hides the object. The sprite is set before the object is
// activated, so it does not appear with the former picture.
void RoomPanelManager::ShowVariant(const engine::Ref<engine::Object>& go,
                                   const std::vector<std::string>& sprites, int i, std::string_view what) {
    engine::Object* o = go.Get();
    if (!o) return;
    if (i < 0 || static_cast<std::size_t>(i) >= sprites.size()) {
        engine::Log::Error(std::string(what) + " " + std::to_string(i) + " has no picture; it is not shown");
        o->SetActive(false);
        return;
    }
    if (auto* sprite = o->GetComponent<engine::SpriteWidget>())
        sprite->spriteName = sprites[static_cast<std::size_t>(i)];
    o->SetActive(true);
}

void RoomPanelManager::RestoreVariant(const engine::Ref<engine::Object>& go,
                                      const std::vector<std::string>& sprites, std::string_view choiceKey,
                                      std::string_view what) {
    // Presence of the key decides, not its value, because 0 is a valid variant.
    if (Prefs::HasKey(choiceKey))
        ShowVariant(go, sprites, Prefs::GetInt(choiceKey, 0), what);
    else if (go)
        go->SetActive(false);
}

// The next time is counted from now, not from the missed one, so a page hidden for long gets one
// refresh and no burst. At time 10 with a delay of 0.15, nothing is due again until the time is
// past 10.15.
bool RoomPanelManager::RefreshTimeDue(float& nextCountTime, float delayTime) {
    const float now = engine::Time::fixedTime();
    if (now <= nextCountTime) return false;
    nextCountTime = now + delayTime;
    return true;
}

// Walks the bound names rather than built rows, so it does not depend on BuildList having run and
// also covers names without a button.
void RoomPanelManager::DeleteUnselectItemKeys() const {
    for (const std::string& name : unselectItemNamesArr)
        if (Prefs::HasKey(PurchasedKey(name))) Prefs::DeleteKey(PurchasedKey(name));
}

void RoomPanelManager::Register() {
    using engine::Bindings;
    using R = RoomPanelManager;
    Bindings::Field<&R::roomShopPanel>("roomShopPanel");
    Bindings::Field<&R::screenMessageCtrl>("screenMessageCtrl");
    Bindings::Field<&R::unselectItemNamesArr>("unselectItemNamesArr");
    Bindings::Field<&R::unselectBtnsArr>("unselectBtnsArr");
    Bindings::Field<&R::unselectBtnLblsArr>("unselectBtnLblsArr");
    Bindings::Field<&R::unselectBtnPricesArr>("unselectBtnPricesArr");
}
