/*
 * Runs the company trade by phone: random ads appear in a newspaper, taken ads move to a call
 * list, and a call from that list ends in a sale or a refusal that changes the company's
 * reputation. An order is copied from slot to list to curSellOrder, and its hash tells whether a
 * newspaper ad is still on the list. Company records and the call list are saved to Prefs on
 * pause, quit and destruction. The panels share the Globals flags that block other panels and
 * freeze the camera, so each way of closing has to release them.
 */
#include "bakery/CustomersCompCtrl.h"

#include <algorithm>

#include "bakery/CustomersPersCtrl.h"
#include "bakery/OvensController.h"
#include "bakery/PansController.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/media/animation.h"
#include "platform/save/json_record.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/tools.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/RemoteValues.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/TextsHolder.h"
#include "trade/DeskWidgets.h"
#include "trade/ReputationController.h"
#include "trade/ReputationCtrlD3.h"
#include "trade/TradeKeys.h"

using engine::Prefs;

namespace {
// Animator flag of the chat: SellProdBtn raises it when a refused price may be tried again, and
// CallBtn and CloseChat lower it.
constexpr std::string_view kTalkStep2 = "TalkStep2";

// This and the helpers below accept null, so lookups can be nested: a missing panel gives a
// missing child, and the final write is simply skipped.
engine::Object* Child(engine::Object* parent, std::string_view name) {
    return parent ? parent->FindChild(name) : nullptr;
}
bool Shown(engine::Object* o) {
    return o && o->activeInHierarchy();
}
void Hide(engine::Object* o) {
    if (o) engine::UiHide(o);
}
void SetLabel(engine::Object* o, const std::string& text) {
    if (auto* l = o ? o->GetComponent<engine::UILabel>() : nullptr) l->text = text;
}
void SetLabel(engine::UILabel* l, const std::string& text) {
    if (l) l->text = text;
}
void SetPicture(engine::Object* o, const std::string& sprite) {
    if (auto* s = o ? o->GetComponent<engine::SpriteWidget>() : nullptr) s->spriteName = sprite;
}
void Enable(engine::Object* o, bool on) {
    if (auto* b = o ? o->GetComponent<engine::UIButton>() : nullptr) b->isEnabled = on;
}
engine::Animator* TalkOf(engine::Object* chat) {
    return chat ? chat->GetComponent<engine::Animator>() : nullptr;
}
}  // namespace

void CustomersCompCtrl::OnCreate() {
    if (!Prefs::HasKey(kCallListLengthKey)) Prefs::SetInt(kCallListLengthKey, 3);
    // The names come first because both loads depend on them: the record count and the check of an
    // order's company use the size of this list.
    compNamesArr.assign(kCompanyNames.begin(), kCompanyNames.end());
    customerArr.assign(compNamesArr.size(), CustomerComp{});
    LoadCustomersInfo();
    LoadCallListOrdersInf();
    ordersNewspArr.assign(static_cast<std::size_t>(newsPapOrdersNum), Order{});
    // Needs the loaded call list, since the label shows its length.
    UpdCallListOrdersLbl();
}

void CustomersCompCtrl::OnStart() {
    custPersCtrl = gameObject()->GetComponent<CustomersPersCtrl>();
    // References already set are kept; the scene is searched only for the missing ones.
    if (!reputCtrl) reputCtrl = engine::World::FindObjectOfType<ReputationCtrlD3>();
    if (!ovensCtrl) ovensCtrl = engine::World::FindObjectOfType<OvensController>();
    if (!pansCtrl) pansCtrl = engine::World::FindObjectOfType<PansController>();
    // The taken ads stay in the newspaper.
    const std::size_t kept = std::min(ordersNewspArr.size(), ordersCallListArr.size());
    // Slot i gets call-list order i with its hash, so CreateNewsPapOrders recognises it as taken
    // and does not replace it.
    for (std::size_t i = 0; i < kept; ++i) ordersNewspArr[i] = ordersCallListArr[i];
    // The chat's answers stand beside its price label.
    engine::UILabel* price = priceText.Get();
    engine::Object* answers = price ? price->gameObject()->parent() : nullptr;
    if (auto* yes = answers ? answers->FindChild("YesBtn") : nullptr)
        if (auto* b = yes->GetComponent<engine::UIButton>()) b->onClick.Bind(this, "SellProdBtn");
    if (auto* no = answers ? answers->FindChild("NoBtn") : nullptr)
        if (auto* b = no->GetComponent<engine::UIButton>()) b->onClick.Bind(this, "GetOffBtn");
}

void CustomersCompCtrl::OnDestroy() {
    SaveCustomersInfo();
    SaveCallListOrdersInf();
}

void CustomersCompCtrl::OnAppQuit() {
    SaveCustomersInfo();
    SaveCallListOrdersInf();
}

void CustomersCompCtrl::OnAppPause(bool paused) {
    if (paused) {
        SaveCustomersInfo();
        SaveCallListOrdersInf();
    } else {
        // Resuming reads back what the pause saved. An empty call list has no key by then, and the
        // load leaves the list as it is, which is empty too.
        LoadCustomersInfo();
        LoadCallListOrdersInf();
    }
}

// ---- Records ------------------------------------------------------------------

void CustomersCompCtrl::LoadCustomersInfo() {
    const std::size_t count = compNamesArr.size();
    if (Prefs::HasKey(kSaveKey)) {
        auto saved = engine::json::FromJsonItems<CustomerComp>(Prefs::GetString(kSaveKey),
                                                               "CustomersCompCtrl.LoadCustomersInfo");
        // A save with at least as many records as there are companies is taken over whole. A
        // shorter one would leave some company ids without a record, so it is passed over for new
        // records.
        if (saved && saved->size() >= count) {
            customerArr = std::move(*saved);
            return;
        }
        if (saved)
            engine::Log::Info("CustomersCompCtrl: \"CustomCompData\" holds " + std::to_string(saved->size()) +
                              " companies of " + std::to_string(count) + "; the new-game records are kept");
    }
    // Reached without a save, with an unreadable one or with a short one. Each record then gets
    // its index as ID and the starting reputation from the remote values.
    customerArr.assign(count, CustomerComp{});
    for (std::size_t i = 0; i < count; ++i) {
        customerArr[i].ID = static_cast<int>(i);
        customerArr[i].SetReput(RemoteValuesHolder::c_start_reputation);
        customerArr[i].name = compNamesArr[i];
    }
}

void CustomersCompCtrl::SaveCustomersInfo() {
    Prefs::SetString(kSaveKey, engine::json::ToJsonItems(customerArr));
    Prefs::Save();
}

bool CustomersCompCtrl::OrderValid(const Order& order) const {
    // The product type decides how many ids exist. An unknown type allows 0 ids, so no product id
    // can pass the check.
    const int ids = order.prodType == 0 ? kCookies : order.prodType == 1 ? kChocolates : 0;
    return order.prodID >= 0 && order.prodID < ids && order.customerID >= 0 &&
           static_cast<std::size_t>(order.customerID) < compNamesArr.size();
}

void CustomersCompCtrl::LoadCallListOrdersInf() {
    if (!Prefs::HasKey(kCallListKey)) return;
    auto saved = engine::json::FromJsonItems<Order>(Prefs::GetString(kCallListKey),
                                                    "CustomersCompCtrl.LoadCallListOrdersInf");
    // The list is cleared before the parse result is checked, so an unreadable save leaves an
    // empty list and not the previous orders.
    ordersCallListArr.clear();
    if (!saved) return;
    for (const Order& order : *saved) {
        // Dropping bad orders here lets later code use their ids for names and pictures; the valid
        // ones keep their sequence.
        if (OrderValid(order)) {
            ordersCallListArr.push_back(order);
            continue;
        }
        engine::Log::Info("CustomersCompCtrl: a call-list order of type " + std::to_string(order.prodType) +
                          ", product " + std::to_string(order.prodID) + ", company " +
                          std::to_string(order.customerID) + " names nothing that exists; dropped");
    }
}

void CustomersCompCtrl::SaveCallListOrdersInf() {
    // An empty list is stored as a missing key, which LoadCallListOrdersInf treats as nothing to
    // load.
    if (ordersCallListArr.empty()) {
        Prefs::DeleteKey(kCallListKey);
        return;
    }
    const std::string json = engine::json::ToJsonItems(ordersCallListArr);
    Prefs::SetString(kCallListKey, json);
    Prefs::Save();
    engine::Log::Error("ordersToJson: " + json);
}

// ---- Names --------------------------------------------------------------------

std::string CustomersCompCtrl::CompanyName(int companyNum) const {
    // An unknown number gives an empty name, so a row can be drawn without a check by its caller.
    if (companyNum < 0 || static_cast<std::size_t>(companyNum) >= compNamesArr.size()) return "";
    return compNamesArr[static_cast<std::size_t>(companyNum)];
}

// Names are owned by the ovens for type 0 and by the pans for type 1. An id out of range or a
// missing controller gives an empty string.
std::string CustomersCompCtrl::ProductName(const Order& order) const {
    if (order.prodType == 0 && order.prodID >= 0 && order.prodID < kCookies)
        if (const OvensController* ovens = ovensCtrl.Get())
            return ovens->prodNamesArr[static_cast<std::size_t>(order.prodID)];
    if (order.prodType == 1 && order.prodID >= 0 && order.prodID < kChocolates)
        if (const PansController* pans = pansCtrl.Get())
            return pans->prodNamesArr[static_cast<std::size_t>(order.prodID)];
    return "";
}

// ---- The newspaper --------------------------------------------------------------

bool CustomersCompCtrl::IsOrdersEqual(const Order& order, const std::vector<Order>& list) {
    // Hash 0 marks an order that was never drawn. Drawn ads get a hash of 1 or more, so two blank
    // orders are not taken for the same ad.
    if (order.hash == 0) return false;
    return std::any_of(list.begin(), list.end(), [&](const Order& o) { return o.hash == order.hash; });
}

bool CustomersCompCtrl::IsOrdersEqual(int newspaperSlot) const {
    if (newspaperSlot < 0 || static_cast<std::size_t>(newspaperSlot) >= ordersNewspArr.size()) return false;
    return IsOrdersEqual(ordersNewspArr[static_cast<std::size_t>(newspaperSlot)], ordersCallListArr);
}

// Renews the slots whose ad is not on the call list, so untaken ads change at each opening. An ad
// that has left the list through a call or a removal is replaced here as well.
void CustomersCompCtrl::CreateNewsPapOrders() {
    const int last = static_cast<int>(compNamesArr.size()) - 1;
    for (Order& slot : ordersNewspArr) {
        if (IsOrdersEqual(slot, ordersCallListArr)) continue;
        Order order = CreateRanOrder();
        // The company is drawn before the amount, because the extra units depend on its
        // reputation: an extra of 4 makes an order of 10 + 4 = 14.
        order.customerID = engine::Random::RangeInclusive(0, last);
        ReputationCtrlD3* rep = reputCtrl.Get();
        order.amount = 10 + (rep ? rep->AdditProdFromRepByCustName(order.customerID) : 0);
        order.hash = engine::Random::RangeInclusive(1, 2147483646);
        order.inProgress = false;
        slot = order;
    }
}

void CustomersCompCtrl::RefreshNewspapBtnsState() {
    // The shorter of the two lists sets the limit, so a scene with fewer rows than ads, or more,
    // stays within bounds.
    const std::size_t rows = std::min(newsPapOrdersTArr.size(), ordersNewspArr.size());
    for (std::size_t i = 0; i < rows; ++i) {
        engine::Object* row = newsPapOrdersTArr[i].Get();
        const Order& order = ordersNewspArr[i];
        SetLabel(Child(row, "HeaderText"), CompanyName(order.customerID));
        SetPicture(Child(row, "ProdImg"), ProductSprite(order.prodType, order.prodID));
        SetLabel(Child(row, "CountText"), std::to_string(order.amount));
        // A taken ad stays visible, but its button is off.
        Enable(Child(row, "GetButton"), !order.inProgress);
    }
}

void CustomersCompCtrl::OpenNewspaperBtn() {
    if (Globals::PlaxOpened || Globals::whaitForTalk) return;
    // New ads have to exist before the rows are drawn from them.
    CreateNewsPapOrders();
    RefreshNewspapBtnsState();
    engine::Object* panel = newsPapPanelT.Get();
    trade::desk::ShowAndPlay<engine::TweenScale>(Child(panel, "NewspaperSprite"));
    trade::desk::ShowAndPlay<engine::TweenAlpha>(Child(panel, "DarkPanel"));
    trade::desk::ShowAndPlay<engine::TweenAlpha>(Child(panel, "BottomPhoneIcon"));
    UpdCallListOrdersLbl();
    Globals::PlaxOpened = true;
}

// Releases the panel flag that OpenNewspaperBtn sets, and clears the talk and camera flags too, so
// no block is left behind.
void CustomersCompCtrl::OnCloseNewspaper() {
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
}

int CustomersCompCtrl::CallListLength() {
    return Prefs::GetInt(kCallListLengthKey, 3);
}

void CustomersCompCtrl::UpdCallListOrdersLbl() {
    // The capacity is worked out again from the purchased blocks: 3 without any, 6 with block 2,
    // and 9 with block 3, which wins whether or not block 2 is there. Two orders with block 2 read
    // "2/6".
    Prefs::SetInt(kCallListLengthKey, Prefs::HasKey(trade::key::kCallListBlock2) ? 6 : 3);
    if (Prefs::HasKey(trade::key::kCallListBlock3)) Prefs::SetInt(kCallListLengthKey, 9);
    SetLabel(newspBotNumOfOrdLbl.Get(),
             std::to_string(ordersCallListArr.size()) + "/" + std::to_string(CallListLength()));
}

void CustomersCompCtrl::PushOrderToCallList(int ORDER_ID) {
    if (ORDER_ID < 0 || static_cast<std::size_t>(ORDER_ID) >= ordersNewspArr.size()) {
        engine::Log::Info("CustomersCompCtrl: no newspaper ad " + std::to_string(ORDER_ID));
        return;
    }
    // The capacity is read before the label update at the end, so the check uses the last stored
    // value.
    const int n = CallListLength();
    if (static_cast<int>(ordersCallListArr.size()) < n) {
        Order& ad = ordersNewspArr[static_cast<std::size_t>(ORDER_ID)];
        // The mark is set before the copy is made, so the call-list order carries it too. An ad
        // restored from the list in OnStart then still has its button off.
        ad.inProgress = true;
        ordersCallListArr.push_back(ad);
        RefreshNewspapBtnsState();
    } else if (ScreenMessageCtrl* messages = screenMessageCtrl.Get()) {
        // A full list leaves the ad untouched and reports the limit twice, as in "(3/3)".
        messages->CreateMessage(TextsHolder::sorryYourQuestListIsFullText + " (" + std::to_string(n) + "/" +
                                    std::to_string(n) + ")",
                                engine::Color{0, 1, 0, 1});
    }
    UpdCallListOrdersLbl();
}

// ---- The call list ------------------------------------------------------------

void CustomersCompCtrl::RefrCallListOrdersState() {
    // The lower bound of 0 keeps a negative stored length from becoming a huge unsigned number.
    const std::size_t n = static_cast<std::size_t>(std::max(0, CallListLength()));
    for (std::size_t i = 0; i < callListOrderTArr.size(); ++i) {
        engine::Object* row = callListOrderTArr[i].Get();
        if (!row) continue;
        // A row is shown only if it lies within the capacity and has an order; the others are
        // switched off so that no old order remains on screen.
        const bool shown = i < n && i < ordersCallListArr.size();
        if (!shown) {
            row->SetActive(false);
            continue;
        }
        const Order& order = ordersCallListArr[i];
        row->SetActive(true);
        SetLabel(Child(row, "Amount"), std::to_string(order.amount));
        SetPicture(Child(row, "ProdImg"), ProductSprite(order.prodType, order.prodID));
        SetLabel(Child(row, "CompName"), CompanyName(order.customerID));
        // A call can be started only when the mirrored stock covers the full amount: 13 units are
        // not enough for an order of 14.
        Enable(Child(row, "CallBtn"), MirrorOf(order.prodType, order.prodID) >= order.amount);
    }
}

void CustomersCompCtrl::OpenCallList() {
    if (Globals::PlaxOpened || Globals::whaitForTalk) return;
    RefrCallListOrdersState();
    if (engine::Object* list = orderListPanelT.Get()) {
        engine::UiShow(list);
        if (auto* tween = list->GetComponent<engine::TweenScale>()) {
            // Handlers left from an earlier run of this tween are removed before it plays again,
            // so opening the list cannot trigger them.
            tween->onFinished.Clear();
            tween->ResetToBeginning();
            tween->PlayForward();
        }
    }
    trade::desk::ShowAndPlay<engine::TweenAlpha>(Child(callListPanelT.Get(), "DarkPanel"));
    trade::desk::ShowAndPlay<engine::TweenAlpha>(phoneBigBotImgGO.Get());
    Globals::PlaxOpened = true;
    Globals::whaitForTalk = true;
    Globals::FreezeCam = 1;
    CustomersPersCtrl* pers = custPersCtrl.Get();
    engine::Object* door = pers ? pers->inDoorPopupGO.Get() : nullptr;
    // The door popup is hidden only if it was showing, and it is remembered so that closing the
    // list brings back just what was taken away.
    if (Shown(door)) {
        Hide(door);
        inDoorPopupGO_Temp = door;
    }
}

void CustomersCompCtrl::OnCloseCallList() {
    Hide(orderListPanelT.Get());
    Hide(Child(callListPanelT.Get(), "DarkPanel"));
    Hide(phoneBigBotImgGO.Get());
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
    if (engine::Object* door = inDoorPopupGO_Temp.Get()) engine::UiShow(door);
    // The reference is emptied after use; otherwise a later close would show a popup that this
    // opening had not hidden.
    inDoorPopupGO_Temp = engine::Ref<engine::Object>();
}

void CustomersCompCtrl::RemoveOrderFromCallList(int ORDER_ID) {
    if (ordersCallListArr.empty()) return;
    if (ORDER_ID < 0 || static_cast<std::size_t>(ORDER_ID) >= ordersCallListArr.size()) {
        engine::Log::Info("CustomersCompCtrl: no call-list row " + std::to_string(ORDER_ID) + " to remove");
        return;
    }
    // Later orders move up one place and their row numbers change, so the rows have to be redrawn
    // at once.
    ordersCallListArr.erase(ordersCallListArr.begin() + ORDER_ID);
    RefrCallListOrdersState();
}

// ---- The call -----------------------------------------------------------------

void CustomersCompCtrl::CallBtn(int ORDER_ID) {
    engine::Object* chat = callChatPanelT.Get();
    // One call at a time: a second press while the chat is visible would replace the order being
    // discussed.
    if (Shown(chat)) return;
    if (ORDER_ID < 0 || static_cast<std::size_t>(ORDER_ID) >= ordersCallListArr.size()) {
        engine::Log::Info("CustomersCompCtrl: no call-list row " + std::to_string(ORDER_ID) + " to call");
        return;
    }
    // Copied before the erase below, which destroys the list's element. From here on the order
    // exists only in curSellOrder, so it does not return to the list however the call ends.
    curSellOrder = ordersCallListArr[static_cast<std::size_t>(ORDER_ID)];
    hasOrder = true;
    ordersCallListArr.erase(ordersCallListArr.begin() + ORDER_ID);
    RefrCallListOrdersState();
    // The offer starts at the order's own price and has to be set before ShowPrices displays it.
    sellPrice = curSellOrder.price;
    ShowPrices();

    const std::string company = CompanyName(curSellOrder.customerID);
    engine::Object* picture = prodImgChatPanT.Get();
    SetPicture(picture, ProductSprite(curSellOrder.prodType, curSellOrder.prodID));
    SetLabel(Child(picture, "CompName"), company);
    SetLabel(Child(picture, "Amount"), std::to_string(curSellOrder.amount));
    if (engine::UILabel* price = priceText.Get())
        Enable(Child(price->gameObject()->parent(), "YesBtn"), true);
    if (chat) engine::UiShow(chat);
    // Puts the talk back to its first step in case the flag is still raised.
    if (engine::Animator* talk = TalkOf(chat)) talk->SetBool(kTalkStep2, false);
    Globals::whaitForTalk = true;
    Globals::FreezeCam = 1;

    SetLabel(phoneCallPopup1Text.Get(), TextsHolder::hiYouCallNewspapText + " " + company + " " +
                                            TextsHolder::howCanIhalpYouNewspapText);
    SetLabel(phoneCallPopup2Text.Get(), "[FECA00FF]" + TextsHolder::iCallingYouRegardingNewspapText +
                                            " [FFF800FF]" + std::to_string(curSellOrder.amount) + " " +
                                            ProductName(curSellOrder) + "[-]");
    SetLabel(phoneCallPopup3Text.Get(), TextsHolder::tellMeYourPriceNewspapText);
    SetLabel(phoneCallPopup4Text.Get(), TextsHolder::yourPriceTooHighNewspapText);
}

// Ends a call whatever its result. Clearing hasOrder makes further presses of either answer do
// nothing, and the last step closes the call list behind the chat, releases the panel flag and
// restores the door popup.
void CustomersCompCtrl::CloseChat() {
    hasOrder = false;
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
    engine::Object* chat = callChatPanelT.Get();
    if (engine::Animator* talk = TalkOf(chat)) talk->SetBool(kTalkStep2, false);
    Hide(chat);
    OnCloseCallList();
}

void CustomersCompCtrl::SellProdBtn() {
    if (!hasOrder) return;
    // The stock may have gone since the call opened (a walk-in sale over it).
    if (StockOf(curSellOrder.prodType, curSellOrder.prodID) < curSellOrder.amount) {
        if (engine::UILabel* price = priceText.Get())
            Enable(Child(price->gameObject()->parent(), "YesBtn"), false);
        return;
    }
    const int P = curSellOrder.price;
    const int company = curSellOrder.customerID;
    ReputationCtrlD3* rep = reputCtrl.Get();
    // Shared by both selling branches. The total is the amount times the offered price, so 14
    // units at 25 bring 350.
    const auto sell = [this] {
        SellProduct(curSellOrder.prodType, curSellOrder.prodID, curSellOrder.amount,
                    curSellOrder.amount * sellPrice);
    };
    // A price up to the order's own is accepted without a roll. Below it the reputation change is
    // the low-price one, and exactly at it the standard one.
    if (sellPrice <= P) {
        sell();
        const int change = sellPrice < P ? RemoteValuesHolder::c_customer_low_price
                                         : RemoteValuesHolder::c_customer_standart_price;
        if (rep) rep->AddBusinnesReputation(company, change);
        ShowReputMsg(change, true);
    } else if (engine::Random::RangeInclusive(0, 100) <= 30) {
        sell();
        if (rep) rep->AddBusinnesReputation(company, RemoteValuesHolder::c_customer_high_price);
        ShowReputMsg(RemoteValuesHolder::c_customer_high_price, false);
    } else {
        // With sellChoicesNum at 0, a refused price has an even chance of another try. The counter
        // goes to 1 whatever the flip gives, so a refusal that finds it at 1 goes straight to the
        // end.
        if (sellChoicesNum == 0) {
            sellChoicesNum = 1;
            if (engine::Random::RangeInclusive(0, 1) == 0) {
                if (engine::Animator* talk = TalkOf(callChatPanelT.Get())) talk->SetBool(kTalkStep2, true);
                // Returns before CloseChat, so hasOrder and the flags stay set and the player can
                // answer again.
                return;
            }
        }
        // Final refusal: nothing is sold, and the reputation change is the same as for a sale at
        // too high a price.
        if (rep) rep->AddBusinnesReputation(company, RemoteValuesHolder::c_customer_high_price);
        ShowReputMsg(RemoteValuesHolder::c_customer_high_price, false);
    }
    CloseChat();
}

void CustomersCompCtrl::GetOffBtn() {
    if (!hasOrder) return;
    // The company is noted before the chat closes, since the reputation change comes after the
    // call has ended.
    const int company = curSellOrder.customerID;
    CloseChat();
    if (ReputationCtrlD3* rep = reputCtrl.Get())
        rep->AddBusinnesReputation(company, RemoteValuesHolder::c_customer_leave_user);
    ShowReputMsg(RemoteValuesHolder::c_customer_leave_user, false);
}

void CustomersCompCtrl::Register() {
    using C = CustomersCompCtrl;
    using engine::Bindings;
    Bindings::Field<&C::ovensCtrl>("ovensCtrl");
    Bindings::Field<&C::pansCtrl>("pansCtrl");
    Bindings::Field<&C::customerArr>("customerArr");
    Bindings::Field<&C::compNamesArr>("compNamesArr");
    // The number of ads is one value for the class, so it is bound under the class name and not as
    // a field.
    Bindings::Static("CustomersCompCtrl.newsPapOrdersNum", &newsPapOrdersNum);
    Bindings::Field<&C::ordersNewspArr>("ordersNewspArr");
    Bindings::Field<&C::ordersCallListArr>("ordersCallListArr");
    Bindings::Field<&C::newsPapPanelT>("newsPapPanelT");
    Bindings::Field<&C::newsPapOrdersTArr>("newsPapOrdersTArr");
    Bindings::Field<&C::custPersCtrl>("custPersCtrl");
    Bindings::Field<&C::newspBotNumOfOrdLbl>("newspBotNumOfOrdLbl");
    Bindings::Field<&C::callListPanelT>("callListPanelT");
    Bindings::Field<&C::orderListPanelT>("orderListPanelT");
    Bindings::Field<&C::phoneBigBotImgGO>("phoneBigBotImgGO");
    Bindings::Field<&C::callChatPanelT>("callChatPanelT");
    Bindings::Field<&C::inDoorPopupGO_Temp>("inDoorPopupGO_Temp");
    Bindings::Field<&C::callListOrderTArr>("callListOrderTArr");
    Bindings::Field<&C::prodImgChatPanT>("prodImgChatPanT");
    Bindings::Field<&C::phoneCallPopup1Text>("phoneCallPopup1Text");
    Bindings::Field<&C::phoneCallPopup2Text>("phoneCallPopup2Text");
    Bindings::Field<&C::phoneCallPopup3Text>("phoneCallPopup3Text");
    Bindings::Field<&C::phoneCallPopup4Text>("phoneCallPopup4Text");
    Bindings::Field<&C::sellChoicesNum>("sellChoicesNum");
    Bindings::Method<&C::OpenNewspaperBtn>("OpenNewspaperBtn");
    Bindings::Method<&C::OnCloseNewspaper>("OnCloseNewspaper");
    Bindings::Method<&C::CreateNewsPapOrders>("CreateNewsPapOrders");
    // Of the two overloads, the one taking a newspaper slot is bound; the cast selects it.
    Bindings::Method<static_cast<bool (C::*)(int) const>(&C::IsOrdersEqual)>("IsOrdersEqual");
    Bindings::Method<&C::RefreshNewspapBtnsState>("RefreshNewspapBtnsState");
    Bindings::Method<&C::PushOrderToCallList>("PushOrderToCallList");
    Bindings::Method<&C::OpenCallList>("OpenCallList");
    Bindings::Method<&C::OnCloseCallList>("OnCloseCallList");
    Bindings::Method<&C::RefrCallListOrdersState>("RefrCallListOrdersState");
    Bindings::Method<&C::RemoveOrderFromCallList>("RemoveOrderFromCallList");
    Bindings::Method<&C::UpdCallListOrdersLbl>("UpdCallListOrdersLbl");
    Bindings::Method<&C::CallBtn>("CallBtn");
    Bindings::Method<&C::LoadCustomersInfo>("LoadCustomersInfo");
    Bindings::Method<&C::SaveCustomersInfo>("SaveCustomersInfo");
    Bindings::Method<&C::LoadCallListOrdersInf>("LoadCallListOrdersInf");
    Bindings::Method<&C::SaveCallListOrdersInf>("SaveCallListOrdersInf");
}
