/*
 * Runs one walk-in visit at a time as a chain of timer calls and button presses.
 * AllowArriveCustomer starts the timer, Arrive makes an order and opens the door popup, and
 * ComeInBtn leads to either the officer's bubble or the selling bubble. EndVisit and HideCop close
 * the visit and start the timer again. Between presses the state lives in curSellOrder, hasOrder,
 * sellPrice and copVisit. The person records are loaded on creation and on resume, and saved on
 * pause, quit and destruction. The small helpers at the top skip null objects, so a screen part
 * that was not built is passed over.
 */
#include "bakery/CustomersPersCtrl.h"

#include "bakery/ExhaustHoodController.h"
#include "extras/VorneAds.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/save/json_record.h"
#include "platform/save/prefs.h"
#include "platform/script/event_registry.h"
#include "platform/ui/button.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/RemoteValues.h"
#include "shell/TextsHolder.h"
#include "trade/ReputationCtrlD3.h"

// Copies the reflected int type and replaces just its parser, so that a negative number is stored
// as 0: "-5" gives 0 and "70" gives 70. Text that is not a number returns false and leaves the
// target untouched. The static is built once, so the returned pointer stays valid for later
// callers.
const engine::reflect::Type* bakery_detail::ReputType() {
    static const engine::reflect::Type type = [] {
        engine::reflect::Type t = *engine::reflect::TypeOf<int>();
        t.parse = [](void* p, std::string_view s) {
            long long v = 0;
            if (!engine::reflect::ParseInt(s, v)) return false;
            *static_cast<int*>(p) = v < 0 ? 0 : static_cast<int>(v);
            return true;
        };
        return t;
    }();
    return &type;
}

namespace {
using engine::Prefs;

engine::Object* Child(engine::Object* parent, std::string_view name) {
    return parent ? parent->FindChild(name) : nullptr;
}
void Show(engine::Object* o, bool on) {
    if (o) engine::UITools::SetActive(o, on);
}
void SetLabel(engine::Object* o, const std::string& text) {
    if (auto* l = o ? o->GetComponent<engine::UILabel>() : nullptr) l->text = text;
}
void SetPicture(engine::Object* o, const std::string& sprite) {
    if (!o) return;
    if (auto* s = o->GetComponent<engine::SpriteWidget>()) s->spriteName = sprite;
}
void Enable(engine::Object* o, bool on) {
    if (auto* b = o ? o->GetComponent<engine::UIButton>() : nullptr) b->isEnabled = on;
}
const std::string* UnlockText(int person) {
    // Holds pointers and not copies, so a text replaced in TextsHolder later is still picked up.
    // The order is the person number, 0 to 8; person 9 has no entry and gets nullptr.
    static const std::array<const std::string*, 9> texts{
        &TextsHolder::reputToNewCustomerText_Reper,   &TextsHolder::reputToNewCustomerText_Oldman,
        &TextsHolder::reputToNewCustomerText_Prostit, &TextsHolder::reputToNewCustomerText_Nurse,
        &TextsHolder::reputToNewCustomerText_Doctor,  &TextsHolder::reputToNewCustomerText_Businessman,
        &TextsHolder::reputToNewCustomerText_Hippie,  &TextsHolder::reputToNewCustomerText_Rasta,
        &TextsHolder::reputToNewCustomerText_Farmer};
    return person >= 0 && person < 9 ? texts[static_cast<std::size_t>(person)] : nullptr;
}
}  // namespace

void CustomersPersCtrl::OnCreate() {
    customerArr.assign(customersSprites.size(), CustomerPers{});
    LoadCustomersInfo();
}

void CustomersPersCtrl::OnStart() {
    // Looked up only when the reference was not already set from outside.
    if (!reputCtrl) reputCtrl = engine::World::FindObjectOfType<ReputationCtrlD3>();
    if (!exHoodCtrl) exHoodCtrl = engine::World::FindObjectOfType<ExhaustHoodController>();
    // Watching the ad ends the officer's visit without payment. The subscription must be paired
    // with the Remove in OnDestroy, or the event would call into a destroyed object.
    VorneAds::OnWatchCopRewAd.Add(this, &CustomersPersCtrl::HideCop);
    AllowArriveCustomer();
}

void CustomersPersCtrl::OnDestroy() {
    VorneAds::OnWatchCopRewAd.Remove(this, &CustomersPersCtrl::HideCop);
    SaveCustomersInfo();
}

void CustomersPersCtrl::OnAppQuit() {
    SaveCustomersInfo();
}

void CustomersPersCtrl::OnAppPause(bool paused) {
    // Resuming reads the records back from the save, so a change made to customerArr between the
    // pause and the resume is replaced.
    if (paused)
        SaveCustomersInfo();
    else
        LoadCustomersInfo();
}

void CustomersPersCtrl::OnLateFrame() {
    engine::Object* popup = inDoorPopupGO.Get();
    engine::Object* door = imageAtDoorGO.Get();
    if (popup && door && popup->activeInHierarchy())
        engine::UITools::OverlayPosition(popup, door->position());
}

void CustomersPersCtrl::LoadCustomersInfo() {
    const std::size_t count = customersSprites.size();
    if (engine::Prefs::HasKey(kSaveKey)) {
        auto saved = engine::json::FromJsonItems<CustomerPers>(engine::Prefs::GetString(kSaveKey),
                                                               "CustomersPersCtrl.LoadCustomersInfo");
        // A save with more records than pictures is taken whole, while a shorter one is rejected,
        // since later code indexes customerArr by person number. With 10 pictures, 10 or 12 saved
        // records load and 9 do not. Text that cannot be read also falls through to the new-game
        // records, without the message below.
        if (saved && saved->size() >= count) {
            customerArr = std::move(*saved);
            return;
        }
        if (saved)
            engine::Log::Info("CustomersPersCtrl: \"CustomPersData\" holds " + std::to_string(saved->size()) +
                              " persons of " + std::to_string(count) + "; the new-game records are kept");
    }
    customerArr.assign(count, CustomerPers{});
    for (std::size_t i = 0; i < count; ++i) {
        customerArr[i].ID = static_cast<int>(i);
        customerArr[i].spriteName = customersSprites[i];
        // Three persons get a starting reputation, so a new game has someone who can knock; the
        // others keep the default of CustomerPers until they are unlocked.
        if (i == 0 || i == 3 || i == 6) customerArr[i].SetReput(RemoteValuesHolder::p_start_reputation);
    }
}

void CustomersPersCtrl::SaveCustomersInfo() {
    Prefs::SetString(kSaveKey, engine::json::ToJsonItems(customerArr));
    Prefs::Save();
}

void CustomersPersCtrl::AllowArriveCustomer() {
    // Clears the three flags that ComeInBtn sets, so each way of ending a visit has to come
    // through here to release them.
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
    Globals::PlaxOpened = false;
    // One timer: a restart replaces the waiting arrival instead of adding a second one.
    CancelCalls("AllowArriveCust");
    CallLater("AllowArriveCust", kArriveDelay, [this] { Arrive(); });
}

void CustomersPersCtrl::Arrive() {
    std::vector<std::string> persons;
    if (ReputationCtrlD3* rep = reputCtrl.Get()) {
        // The list must be refreshed before GetOrder runs, because GetOrder picks its person from
        // the same availablePersonsList without updating it.
        rep->UpdateAvailablePersonLists();
        persons = rep->availablePersonsList;
    }
    // Also taken when there is no reputation controller. The timer is set again, because nothing
    // else would call Arrive while no visit is running.
    if (persons.empty()) {
        engine::Log::Info("CustomersPersCtrl: no unlocked person; the door waits another 25 s");
        CancelCalls("AllowArriveCust");
        CallLater("AllowArriveCust", kArriveDelay, [this] { Arrive(); });
        return;
    }
    GetOrder();
    const int person = PersonNum();
    if (person >= 0 && static_cast<std::size_t>(person) < custInDoorSprites.size())
        SetPicture(imageAtDoorGO.Get(), custInDoorSprites[static_cast<std::size_t>(person)]);
    Show(imageAtDoorGO.Get(), true);
    engine::Object* popup = inDoorPopupGO.Get();
    Show(popup, true);
    // Person 9 gets a single let-in button in place of the let-in and send-away pair.
    const bool death = person == 9;
    Show(Child(popup, "ComeInBtn"), !death);
    Show(Child(popup, "GetOffBtn"), !death);
    Show(Child(popup, "ComeInBtnDeath"), death);
}

void CustomersPersCtrl::GetOrder() {
    // The random order supplies the product and the price; the customer and the amount are then
    // overwritten, since the amount depends on who is knocking.
    Order order = CreateRanOrder();
    std::vector<std::string> persons;
    if (ReputationCtrlD3* rep = reputCtrl.Get()) persons = rep->availablePersonsList;
    int person = 0;
    if (!persons.empty()) {
        const std::string& name = persons[static_cast<std::size_t>(
            engine::Random::RangeInclusive(0, static_cast<int>(persons.size()) - 1))];
        // reputCtrl can be used without a check here: the list is non-empty only if the controller
        // was found above. With an empty list the order falls to person 0.
        person = reputCtrl->GetPersonNumByName(name);
    }
    order.customerID = person;
    order.amount = GetReputSurcharge(person);
    order.hash = 0;
    curSellOrder = order;
    hasOrder = true;
}

int CustomersPersCtrl::GetReputSurcharge(int CUST_ID) {
    if (CUST_ID < 0 || CUST_ID > 9) return 0;
    int reput = -1;
    if (static_cast<std::size_t>(CUST_ID) < customerArr.size())
        reput = customerArr[static_cast<std::size_t>(CUST_ID)].reput;
    // Reputation picks the column: below 70 is 0, 70 to 299 is 1, and 300 or more is 2. A person
    // without a record counts as -1 and lands in column 0.
    const int band = reput >= 300 ? 2 : reput >= 70 ? 1 : 0;
    static constexpr int kLows[4][3] = {{1, 7, 31}, {7, 14, 37}, {14, 21, 44}, {51, 57, 81}};
    static constexpr int kHighs[4][3] = {{5, 12, 35}, {12, 19, 42}, {19, 26, 49}, {56, 64, 86}};
    // Persons 0 to 8 share three rows by remainder, and person 9 has a row of its own. Person 4
    // with reputation 80 uses row 1, column 1, so the result is 14 to 19, both ends included.
    // GetOrder uses it as the order's amount.
    const int row = CUST_ID == 9 ? 3 : CUST_ID % 3;
    return engine::Random::RangeInclusive(kLows[row][band], kHighs[row][band]);
}

void CustomersPersCtrl::ComeInBtn() {
    Globals::whaitForTalk = true;
    Globals::FreezeCam = 1;
    Globals::PlaxOpened = true;
    Show(imageAtDoorGO.Get(), false);
    Show(inDoorPopupGO.Get(), false);
    const int L = Prefs::GetInt("License", 0);
    const int S = exHoodCtrl ? exHoodCtrl->deltaSmell : 0;
    // With a licence and a smell difference of at most 1 no officer can come, so no roll is made.
    // A missing hood controller counts as 0.
    if (L > 0 && S <= 1) {
        AllowComeInCustomer();
        return;
    }
    engine::Log::Error("(1) Cop comes step1");
    // One roll serves both checks below. With License 0 and a smell difference of 2, a roll of 95
    // or more brings the licence officer, 90 to 94 the smell officer, and less lets the customer
    // in.
    const int r = engine::Random::RangeInclusive(0, 100);
    isLackLicense = true;
    if (L <= 0) {
        bribeAmount = 150;
        penaltyAmount = 250;
        engine::Log::Error("(2) Cop comes step2");
        // Each step below 0 lowers the bar by 5: License 0 gives 95, -1 gives 90 and -3 gives 80.
        // From -4 down the bar is 0, so the officer is certain.
        const int bar = L <= -4 ? 0 : 95 + 5 * L;
        if (r >= bar) {
            CopComes();
            return;
        }
    }
    if (S >= 2) {
        // Replaces the licence amounts set above when that roll did not bring an officer. The flag
        // also picks the officer's text in CopComes and decides whether HideCop touches "License".
        isLackLicense = false;
        bribeAmount = 50;
        penaltyAmount = 150;
        engine::Log::Error("(3) Cop comes step3, deltaSmell: " + std::to_string(S));
        // A difference of 2 or 3 needs a roll of 90, 4 needs 60, and 5 or more needs just 10,
        // which is 91 of the 101 possible rolls.
        const int bar = S <= 3 ? 90 : S == 4 ? 60 : 10;
        if (r >= bar) {
            CopComes();
            return;
        }
    }
    AllowComeInCustomer();
}

void CustomersPersCtrl::CopComes() {
    const int cash = Prefs::GetInt("Cash", 0);
    engine::Object* bubble = copsSpeechPopupT.Get();
    if (bubble)
        for (engine::Object* c : bubble->children()) Show(c, true);
    engine::Object* bribe = Child(bubble, "BribeBtn");
    engine::Object* penalty = Child(bubble, "PenaltyBtn");
    // A choice the player cannot pay for stays visible but disabled. With 200 cash and the licence
    // amounts, the bribe of 150 is open and the fine of 250 is not.
    Enable(bribe, cash >= bribeAmount);
    SetLabel(Child(Child(bribe, "Background"), "Label"),
             TextsHolder::bribeText + std::to_string(bribeAmount));
    Enable(penalty, cash >= penaltyAmount);
    SetLabel(Child(Child(penalty, "Background"), "Label"),
             TextsHolder::fineText + std::to_string(penaltyAmount));
    SetLabel(Child(bubble, "TextLabel"), isLackLicense ? TextsHolder::copsTextSoldWithoutLicense
                                                       : TextsHolder::copsTextNeighboursFeelSmell);
    Show(bubble, true);
    Show(copContainerGO.Get(), true);
    copVisit = true;
}

void CustomersPersCtrl::AllowComeInCustomer() {
    // Bargaining starts afresh for each person; SellProdBtn allows one refused price per visit
    // before the person must leave.
    sellChoicesNum = 0;
    const int person = PersonNum();
    engine::Object* inside = persContainerGO.Get();
    // The picture goes to the child "Person" if there is one, otherwise to the container itself,
    // as with the figure that AddCustomersObjects builds.
    if (person >= 0 && static_cast<std::size_t>(person) < customersSprites.size())
        SetPicture(Child(inside, "Person") ? Child(inside, "Person") : inside,
                   customersSprites[static_cast<std::size_t>(person)]);
    Show(inside, true);
    engine::Object* bubble = persSpeechPopupGO.Get();
    if (person >= 0 && person < 10)
        SetLabel(Child(bubble, "TextLabel"), *TextsHolder::personsTextsD3[static_cast<std::size_t>(person)]);
    engine::Object* prod = Child(bubble, "ProdSprite");
    SetPicture(prod, ProductSprite(curSellOrder.prodType, curSellOrder.prodID));
    if (prod && !prod->children().empty())
        SetLabel(prod->children().front(), std::to_string(curSellOrder.amount));
    // The stepper starts at the price the person offers, so selling without touching it counts as
    // the standard price.
    sellPrice = curSellOrder.price;
    ShowPrices();
    Show(bubble, true);
    // Either the price group or the "not in stock" button is shown, so an order larger than the
    // stock can only be turned down.
    const bool covered = MirrorOf(curSellOrder.prodType, curSellOrder.prodID) >= curSellOrder.amount;
    Show(Child(bubble, "Price"), covered);
    Show(Child(bubble, "NoProdBtn"), !covered);
}

void CustomersPersCtrl::SellProdBtn() {
    // Guards against a second press after the order is closed, which would sell the same goods
    // twice.
    if (!hasOrder) return;
    engine::Object* bubble = persSpeechPopupGO.Get();
    // The stock may have changed since the bubble opened (a company sale over it).
    if (StockOf(curSellOrder.prodType, curSellOrder.prodID) < curSellOrder.amount) {
        Show(Child(bubble, "Price"), false);
        Show(Child(bubble, "NoProdBtn"), true);
        return;
    }
    const int P = curSellOrder.price;
    const int person = PersonNum();
    ReputationCtrlD3* rep = reputCtrl.Get();
    if (sellPrice <= P) {
        engine::Log::Error("sellPrice: " + std::to_string(sellPrice));
        engine::Log::Error("curSellOrder.amount: " + std::to_string(curSellOrder.amount));
        // The last argument is the total, not the unit price: 14 pieces offered at 10 and sold at
        // 9 bring 126, and count as a low price.
        SellProduct(curSellOrder.prodType, curSellOrder.prodID, curSellOrder.amount,
                    curSellOrder.amount * sellPrice);
        const int change = sellPrice < P ? RemoteValuesHolder::p_customer_low_price
                                         : RemoteValuesHolder::p_customer_standart_price;
        if (rep) rep->AddPeopleReputation(person, change);
        ShowReputMsg(change, true);
        if (rep) rep->CheckForUnlockNewPerson();
        // A pending reputation popup takes over here. The order is closed so that it cannot be
        // sold again, but EndVisit is not called, so this path does not start the next arrival
        // itself.
        if (rep && rep->showReputPopup != 0) {
            Show(bubble, false);
            hasOrder = false;
            ShowReputPopup(person);
            return;
        }
        EndVisit();
        return;
    }
    // A price above the offer is still accepted on 31 of the 101 possible rolls, at the cost of
    // the high-price reputation change.
    if (engine::Random::RangeInclusive(0, 100) <= 30) {
        SellProduct(curSellOrder.prodType, curSellOrder.prodID, curSellOrder.amount,
                    curSellOrder.amount * sellPrice);
        if (rep) rep->AddPeopleReputation(person, RemoteValuesHolder::p_customer_high_price);
        ShowReputMsg(RemoteValuesHolder::p_customer_high_price, false);
        if (rep) rep->CheckForUnlockNewPerson();
        EndVisit();
        return;
    }
    // After the first refused price the person stays half of the time and asks for a lower one,
    // leaving the bubble and the order open. Otherwise, or on the second refusal, the code falls
    // through and the visit ends without a sale.
    if (sellChoicesNum == 0) {
        sellChoicesNum = 1;
        if (engine::Random::RangeInclusive(0, 1) == 0) {
            SetLabel(Child(bubble, "TextLabel"), TextsHolder::customerYourPriceTooHighText);
            return;
        }
    }
    if (rep) rep->AddPeopleReputation(person, RemoteValuesHolder::p_customer_high_price);
    ShowReputMsg(RemoteValuesHolder::p_customer_high_price, false);
    EndVisit();
}

void CustomersPersCtrl::EndVisit() {
    hasOrder = false;
    Show(persContainerGO.Get(), false);
    Show(persSpeechPopupGO.Get(), false);
    AllowArriveCustomer();
}

void CustomersPersCtrl::ShowReputPopup(int PERS_NUM) {
    ReputationCtrlD3* rep = reputCtrl.Get();
    if (!rep) return;
    switch (rep->showReputPopup) {
        case 1:
            rep->ShowReputationPopup(TextsHolder::reputationText1, std::string("+1"));
            break;
        case 2:
            rep->ShowReputationPopup(TextsHolder::reputationText2, std::string("-1"));
            break;
        case 3:
            // An unlock message exists for persons 0 to 8 only; for another number the popup is
            // closed, since there is nothing to show.
            if (const std::string* text = UnlockText(PERS_NUM))
                rep->ShowReputationPopup(*text, PERS_NUM);
            else
                rep->HideReputationPopup();
            break;
        default:
            break;
    }
}

void CustomersPersCtrl::GetOffBtn() {
    engine::Object* inside = persContainerGO.Get();
    // Three buttons lead here, so the reputation change depends on the stage. At the door it is
    // the door value; inside, it depends on whether the stock covered the order, meaning the
    // player refused or had nothing to sell.
    int change = RemoteValuesHolder::p_customer_leave_door;
    if (inside && inside->activeInHierarchy())
        change = MirrorOf(curSellOrder.prodType, curSellOrder.prodID) >= curSellOrder.amount
                     ? RemoteValuesHolder::p_customer_leave_user
                     : RemoteValuesHolder::p_customer_leave_weed;
    if (ReputationCtrlD3* rep = reputCtrl.Get()) rep->AddPeopleReputation(PersonNum(), change);
    ShowReputMsg(change, false);
    Show(imageAtDoorGO.Get(), false);
    Show(inDoorPopupGO.Get(), false);
    EndVisit();
}

void CustomersPersCtrl::BribeBtn() {
    // Checked again although CopComes disabled the button, since the cash may have changed while
    // the bubble was open.
    if (Prefs::GetInt("Cash", 0) < bribeAmount) return;
    GiveBribe(bribeAmount);
    HideCop();
}

void CustomersPersCtrl::PenaltyBtn() {
    if (Prefs::GetInt("Cash", 0) < penaltyAmount) return;
    GivePenalty(penaltyAmount);
    HideCop();
}

void CustomersPersCtrl::DoNothingBtn() {
    // No cash is needed for this choice, so it remains open when both paid buttons are disabled.
    SafeCheck();
    DelAllStock();
    HideCop();
}

void CustomersPersCtrl::HideCop() {
    // The ad event can arrive when no officer is present; without this check it would drop a
    // customer's order and restart the arrival timer.
    if (!copVisit) return;
    copVisit = false;
    hasOrder = false;
    // ComeInBtn sends a licence officer only at 0 or below, so this lifts a negative count back to
    // 0 and the raised risk with it. A smell visit leaves the number alone.
    if (isLackLicense) Prefs::SetInt("License", 0);
    // Raised after the write so that listeners read the new number; it is raised for smell visits
    // too.
    OnChangeLicenseNum.Raise();
    Show(copsSpeechPopupT.Get(), false);
    Show(copContainerGO.Get(), false);
    AllowArriveCustomer();
}

void CustomersPersCtrl::ShowGetOffSprite() {
    Show(getOffSpriteGO.Get(), true);
    PlayClip(getOffSound);
    CallLater("ShowGetOffSprite", 2.0, [this] { Show(getOffSpriteGO.Get(), false); });
}

void CustomersPersCtrl::Register() {
    using C = CustomersPersCtrl;
    using engine::Bindings;
    // The quoted names are what string lookups see, such as the "CustomersPersCtrl.BribeBtn"
    // action of a button, so renaming a member must not change its string by accident.
    Bindings::Field<&C::customersSprites>("customersSprites");
    Bindings::Field<&C::customerArr>("customerArr");
    Bindings::Field<&C::custInDoorSprites>("custInDoorSprites");
    Bindings::Field<&C::persContainerGO>("persContainerGO");
    Bindings::Field<&C::persSpeechPopupGO>("persSpeechPopupGO");
    Bindings::Field<&C::imageAtDoorGO>("imageAtDoorGO");
    Bindings::Field<&C::inDoorPopupGO>("inDoorPopupGO");
    Bindings::Field<&C::getOffSpriteGO>("getOffSpriteGO");
    Bindings::Field<&C::sellChoicesNum>("sellChoicesNum");
    Bindings::Field<&C::exHoodCtrl>("exHoodCtrl");
    Bindings::Field<&C::copContainerGO>("copContainerGO");
    Bindings::Field<&C::copsSpeechPopupT>("copsSpeechPopupT");
    Bindings::Field<&C::bribeAmount>("bribeAmount");
    Bindings::Field<&C::penaltyAmount>("penaltyAmount");
    Bindings::Field<&C::vorneAdsCtrl>("vorneAdsCtrl");
    Bindings::Field<&C::isLackLicense>("isLackLicense");
    Bindings::Method<&C::LoadCustomersInfo>("LoadCustomersInfo");
    Bindings::Method<&C::SaveCustomersInfo>("SaveCustomersInfo");
    Bindings::Method<&C::AllowArriveCustomer>("AllowArriveCustomer");
    Bindings::Method<&C::GetReputSurcharge>("GetReputSurcharge");
    Bindings::Method<&C::ComeInBtn>("ComeInBtn");
    Bindings::Method<&C::CopComes>("CopComes");
    Bindings::Method<&C::AllowComeInCustomer>("AllowComeInCustomer");
    Bindings::Method<&C::ShowReputPopup>("ShowReputPopup");
    Bindings::Method<&C::BribeBtn>("BribeBtn");
    Bindings::Method<&C::PenaltyBtn>("PenaltyBtn");
    Bindings::Method<&C::DoNothingBtn>("DoNothingBtn");
    Bindings::Method<&C::HideCop>("HideCop");
    Bindings::Method<&C::ShowGetOffSprite>("ShowGetOffSprite");
    engine::Events::Register("CustomersPersCtrl.OnChangeLicenseNum", &OnChangeLicenseNum);
}
