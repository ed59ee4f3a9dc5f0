/*
 * Runs reputation on customer records that two other objects hold: walk-in persons and companies,
 * each reached by its index. A person's value below 0 means locked. Adding points to a person
 * notes a tier change in showReputPopup, the unlock check overwrites that with 3 when it opens
 * someone new, and hiding the popup sets it back to 0. The picture and door icon lists are filled
 * from the same records and must stay in step, entry by entry. Popups and screen elements are
 * drawn by the shared reputation functions.
 */
#include "trade/ReputationCtrlD3.h"

#include <algorithm>

#include "bakery/CustomersCtrl.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "shell/RemoteValues.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/TextsHolder.h"
#include "trade/ReputationController.h"
#include "trade/ReputationCore.h"

// Gives the record itself, not a copy, so a change through the pointer changes the list. Fetch it
// anew for each use, because a list that changes size can leave an old pointer dangling. Null
// covers both a missing controller and a number outside the list, and each is logged.
CustomerPers* ReputationCtrlD3::Person(int personNum) {
    CustomersPersCtrl* persons = custPersCtrl.Get();
    if (!persons) {
        engine::Log::Info("ReputationCtrlD3: no walk-in customers");
        return nullptr;
    }
    if (!reputation::InRange(personNum, persons->customerArr.size(), "CustomersPersCtrl.customerArr"))
        return nullptr;
    return &persons->customerArr[static_cast<std::size_t>(personNum)];
}

// Works as Person does, for the company list, with the company number as the index.
CustomerComp* ReputationCtrlD3::Company(int companyNum) {
    CustomersCompCtrl* companies = custCompCtrl.Get();
    if (!companies) {
        engine::Log::Info("ReputationCtrlD3: no company customers");
        return nullptr;
    }
    if (!reputation::InRange(companyNum, companies->customerArr.size(), "CustomersCompCtrl.customerArr"))
        return nullptr;
    return &companies->customerArr[static_cast<std::size_t>(companyNum)];
}

void ReputationCtrlD3::OnStart() {
    // The room's message service is built after the trade's objects: without a scene
    // wiring, the controller takes the room's one by its name.
    if (!screenMessageCtrl)
        if (engine::Object* messages = engine::World::Find("ScreenMessageCtrl"))
            screenMessageCtrl = messages->GetComponent<ScreenMessageCtrl>();
    // Needs custPersCtrl to be set by now; without it the lists stay as they are and only a log
    // line is written.
    UpdateAvailablePersonLists();
    showReputPopup = 0;
}

// -1 can mean a locked person or no record at all, so this value alone doesn't prove that the
// person exists.
int ReputationCtrlD3::GetPersReput(int personNum) {
    CustomerPers* p = Person(personNum);
    return p ? p->reput : -1;
}

void ReputationCtrlD3::AddPeopleReputation(int personNum, int addReput) {
    CustomerPers* p = Person(personNum);
    if (!p) return;
    // A locked person counts from 0, not from -1: adding 5 asks for 5, not 4. The same floor gives
    // the tier comparison below a sensible start.
    const int old = std::max(p->reput, 0);
    p->SetReput(old + addReput);
    // The cap is a second write after the first. With a maximum of 300, 297 + 5 asks for 302 and
    // then for 300, and the flag compares 297 with the value read back from the record, so tier 29
    // to 30 gives 1.
    if (p->reput > RemoteValuesHolder::p_max_reputation) p->SetReput(RemoteValuesHolder::p_max_reputation);
    showReputPopup = reputation::FlagAfterChange(old, p->reput, showReputPopup);
    engine::Log::Info("Saved new reputation: " + std::to_string(p->reput));
}

void ReputationCtrlD3::CheckForUnlockNewPerson() {
    CustomersPersCtrl* persons = custPersCtrl.Get();
    // Without a controller the count is 0, so the loop body never touches the null pointer.
    const int count = persons ? static_cast<int>(persons->customerArr.size()) : 0;
    for (int a = 0; a < count; ++a) {
        if (persons->customerArr[static_cast<std::size_t>(a)].reput <
            RemoteValuesHolder::p_next_customer_access)
            continue;
        // Several persons can lead to the same next one. When person 2 has unlocked 9, persons 5
        // and 8 find 9 at 0 or more and skip it, so the start reputation is given once. A person
        // unlocked here with a higher number than a is still visited in this pass.
        const int next = GetNextPersNumByCurPers(a);
        CustomerPers* n = Person(next);
        if (!n || n->reput >= 0) continue;
        // The order matters. The reputation comes first because the list update takes in only
        // persons at 0 or more, starters aside. The flag comes last because adding the start
        // reputation can itself set it to 1, for example when it lifts the person from tier 0 to
        // tier 1.
        AddPeopleReputation(next, RemoteValuesHolder::p_start_reputation);
        UpdateAvailablePersonLists();
        showReputPopup = 3;
    }
}

int ReputationCtrlD3::GetNextPersNumByCurPers(int personNum) {
    return reputation::NextPerson(personNum);
}

// Reads the one character after the six of "person", so "person4" and any text behind it give 4.
// The prefix itself is not compared. A short name or a character that is no digit gives 0, the
// same answer as for person 0.
int ReputationCtrlD3::GetPersonNumByName(std::string spriteName) {
    if (spriteName.size() < 7) return 0;
    const char c = spriteName[6];
    return c >= '0' && c <= '9' ? c - '0' : 0;
}

// Not limited to ten persons, as the number of records can differ: person 10 gives "person10" and
// the district.
std::string ReputationCtrlD3::GetSpriteNameByPersNum(int personNum) {
    return reputation::PersonSprite(personNum, false);
}

// Adds what is missing and removes nothing, so it can run again after each unlock. The starters go
// in first, then the unlocked persons in number order.
void ReputationCtrlD3::UpdateAvailablePersonLists() {
    CustomersPersCtrl* persons = custPersCtrl.Get();
    if (!persons) {
        engine::Log::Info("ReputationCtrlD3: no walk-in customers to list");
        return;
    }
    auto append = [&](int n) {
        // Both sprite lists are checked before anything is added. Adding a picture without its
        // door icon would shift all later pairs by one.
        if (!reputation::InRange(n, persons->customersSprites.size(), "CustomersPersCtrl.customersSprites") ||
            !reputation::InRange(n, persons->custInDoorSprites.size(), "CustomersPersCtrl.custInDoorSprites"))
            return;
        const std::string& picture = persons->customersSprites[static_cast<std::size_t>(n)];
        // The picture name serves as the identity of an entry, so a person already listed is not
        // added twice.
        if (std::find(availablePersonsList.begin(), availablePersonsList.end(), picture) !=
            availablePersonsList.end())
            return;
        availablePersonsList.push_back(picture);
        availableCnockIconsList.push_back(persons->custInDoorSprites[static_cast<std::size_t>(n)]);
    };
    // Starters are listed whatever their reputation says; the persons below must be unlocked.
    for (int starter : {pers1InRow1, pers1InRow2, pers1InRow3}) append(starter);
    // Records and elements may differ in number (the records come from a saved text).
    const int count = static_cast<int>(std::min(personsUI_Elmnts.size(), persons->customerArr.size()));
    // With starters 0, 3 and 6 the loops visit 1..2, 3..5 and 6 up to count - 1. Starters 3 and 6
    // come up again and are dropped as duplicates. Only the last loop is bounded by count; in the
    // first two, a number without a record is turned away by AddToAvailPersList.
    for (int n = pers1InRow1 + 1; n < pers1InRow2; ++n) AddToAvailPersList(n);
    for (int n = pers1InRow2; n < pers1InRow3; ++n) AddToAvailPersList(n);
    for (int n = pers1InRow3; n < count; ++n) AddToAvailPersList(n);
}

// Adds one person under the same pairing rule as the starters, but only when the record exists and
// its value is 0 or more.
void ReputationCtrlD3::AddToAvailPersList(int personNum) {
    CustomersPersCtrl* persons = custPersCtrl.Get();
    CustomerPers* p = Person(personNum);
    if (!persons || !p || p->reput < 0) return;
    if (!reputation::InRange(personNum, persons->customersSprites.size(),
                             "CustomersPersCtrl.customersSprites") ||
        !reputation::InRange(personNum, persons->custInDoorSprites.size(),
                             "CustomersPersCtrl.custInDoorSprites"))
        return;
    const std::string& picture = persons->customersSprites[static_cast<std::size_t>(personNum)];
    if (std::find(availablePersonsList.begin(), availablePersonsList.end(), picture) !=
        availablePersonsList.end())
        return;
    availablePersonsList.push_back(picture);
    availableCnockIconsList.push_back(persons->custInDoorSprites[static_cast<std::size_t>(personNum)]);
}

// A missing company counts as 0, unlike a missing person's -1, so the surcharge worked out from it
// is 0 too.
int ReputationCtrlD3::GetBusinessReput(int companyNum) {
    CustomerComp* c = Company(companyNum);
    return c ? c->reput : 0;
}

// The sum is capped before the single write. Unlike the persons' version this leaves
// showReputPopup alone, so a company's tier change raises no popup flag.
void ReputationCtrlD3::AddBusinnesReputation(int companyNum, int addReput) {
    if (CustomerComp* c = Company(companyNum))
        c->SetReput(std::min(c->reput + addReput, RemoteValuesHolder::c_max_reputation));
}

// Takes the company's number, not its name. A reputation of 45 is tier 4 and gives 2 x 3 = 6.
int ReputationCtrlD3::AdditProdFromRepByCustName(int companyNum) {
    return reputation::Surcharge(GetBusinessReput(companyNum));
}

// The result can be used directly as an index for Company, but an unknown name then leads to
// company 0.
int ReputationCtrlD3::GetCompanyNumByName(std::string companyName) {
    return reputation::CompanyNumByName(companyName);
}

void ReputationCtrlD3::DeleteAllBusinessReputation() {
    // The loop goes by reference, so the records themselves are reset and their number and order
    // stay the same.
    if (CustomersCompCtrl* companies = custCompCtrl.Get())
        for (CustomerComp& c : companies->customerArr) c.SetReput(RemoteValuesHolder::c_start_reputation);
}

using reputation::PopupOf;

// curPersNum is the person who reached the threshold, not the new one: passing 3 shows the picture
// of person 4.
void ReputationCtrlD3::ShowReputationPopup(std::string msgText, int curPersNum) {
    reputation::ShowUnlockPopup(PopupOf(*this), msgText,
                                GetSpriteNameByPersNum(GetNextPersNumByCurPers(curPersNum)));
}

// additWeedNum goes onto the badge as it is, sign included.
void ReputationCtrlD3::ShowReputationPopup(std::string msgText, std::string additWeedNum) {
    reputation::ShowTierPopup(PopupOf(*this), msgText, additWeedNum);
}

// Closes the visit along with the popup, which the shared HidePopup doesn't do. The visitor's
// container is hidden before AllowArriveCustomer, so that hiding can't hit anything that call may
// bring up. The flag is cleared even when the popup or the customers are missing.
void ReputationCtrlD3::HideReputationPopup() {
    const reputation::PopupParts parts = PopupOf(*this);
    if (parts.popup) engine::UiHide(parts.popup);
    if (CustomersPersCtrl* persons = custPersCtrl.Get()) {
        if (engine::Object* visitor = persons->persContainerGO.Get()) engine::UiHide(visitor);
    }
    if (parts.unitsBadge) engine::UiHide(parts.unitsBadge);
    if (CustomersPersCtrl* persons = custPersCtrl.Get()) persons->AllowArriveCustomer();
    showReputPopup = 0;
}

void ReputationCtrlD3::SetReputPeopleScreenView() {
    reputation::SetTitle(topReputationTextLbl.Get(), TextsHolder::reputationLocalTopMenuText);
    CustomersPersCtrl* persons = custPersCtrl.Get();
    if (!persons) return;
    // Element i belongs to person i. The shorter list sets the limit, so neither index can run
    // past its end, and a difference is logged.
    const std::size_t count = std::min(personsUI_Elmnts.size(), persons->customerArr.size());
    if (count < std::max(personsUI_Elmnts.size(), persons->customerArr.size()))
        engine::Log::Info("ReputationCtrlD3: " + std::to_string(persons->customerArr.size()) +
                          " person records for " + std::to_string(personsUI_Elmnts.size()) +
                          " elements; the first " + std::to_string(count) + " are shown");
    for (std::size_t i = 0; i < count; ++i) {
        const int value = persons->customerArr[i].reput;
        // A locked person's element is not touched and keeps the look it already has.
        if (value == -1) continue;
        // Passing a look tells FillPersonElement to swap the lock for the bar and the number.
        const std::string look = GetSpriteNameByPersNum(static_cast<int>(i));
        reputation::FillPersonElement(personsUI_Elmnts[i].Get(), value, RemoteValuesHolder::p_max_reputation,
                                      &look);
    }
}

// Fills each element that has a record, with no locked state: a company at 0 is drawn with an
// empty bar. The title is set even when there are no company records.
void ReputationCtrlD3::SetReputBusinessScreenView() {
    reputation::SetTitle(topReputationTextLbl.Get(), TextsHolder::reputationBusinessTopMenuText);
    CustomersCompCtrl* companies = custCompCtrl.Get();
    if (!companies) return;
    const std::size_t count = std::min(businessUI_Elmnts.size(), companies->customerArr.size());
    if (count < std::max(businessUI_Elmnts.size(), companies->customerArr.size()))
        engine::Log::Info("ReputationCtrlD3: " + std::to_string(companies->customerArr.size()) +
                          " company records for " + std::to_string(businessUI_Elmnts.size()) +
                          " elements; the first " + std::to_string(count) + " are shown");
    for (std::size_t i = 0; i < count; ++i)
        reputation::FillBusinessElement(businessUI_Elmnts[i].Get(), companies->customerArr[i].reput,
                                        RemoteValuesHolder::c_max_reputation,
                                        GetUISpriteNameByUIElmNum(static_cast<int>(i)));
}

// The same form that GetCompanyNumByName reads back, so "comp3" gives 3 again for numbers within
// the company table.
std::string ReputationCtrlD3::GetUISpriteNameByUIElmNum(int companyNum) {
    return "comp" + std::to_string(companyNum);
}

// Clears the three flags that SetScreenOpenFlags sets when the people tab is opened.
void ReputationCtrlD3::CloseReputationUIScreen() {
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
}

// The strings are the names by which bindings find these members, so renaming a member in the code
// must not change its string unless everything that uses the name changes too.
void ReputationCtrlD3::Register() {
    using C = ReputationCtrlD3;
    using engine::Bindings;
    Bindings::Field<&C::custPersCtrl>("custPersCtrl");
    Bindings::Field<&C::custCompCtrl>("custCompCtrl");
    Bindings::Field<&C::screenMessageCtrl>("screenMessageCtrl");
    Bindings::Field<&C::personsUI_Elmnts>("personsUI_Elmnts");
    Bindings::Field<&C::businessUI_Elmnts>("businessUI_Elmnts");
    Bindings::Field<&C::availablePersonsList>("availablePersonsList");
    Bindings::Field<&C::availableCnockIconsList>("availableCnockIconsList");
    Bindings::Field<&C::showReputPopup>("showReputPopup");
    Bindings::Field<&C::reputPopupTS>("reputPopupTS");
    Bindings::Field<&C::reputPopupTextLbl>("reputPopupTextLbl");
    Bindings::Field<&C::reputAdditWeedNumTextLbl>("reputAdditWeedNumTextLbl");
    Bindings::Field<&C::reputAdditWeedNumSprite_GO>("reputAdditWeedNumSprite_GO");
    Bindings::Field<&C::reputPopupNextPersonSprite>("reputPopupNextPersonSprite");
    Bindings::Field<&C::topReputationTextLbl>("topReputationTextLbl");
    Bindings::Field<&C::pers1InRow1>("pers1InRow1");
    Bindings::Field<&C::pers1InRow2>("pers1InRow2");
    Bindings::Field<&C::pers1InRow3>("pers1InRow3");

    Bindings::Method<&C::GetPersReput>("GetPersReput");
    Bindings::Method<&C::AddPeopleReputation>("AddPeopleReputation");
    Bindings::Method<&C::CheckForUnlockNewPerson>("CheckForUnlockNewPerson");
    Bindings::Method<&C::GetNextPersNumByCurPers>("GetNextPersNumByCurPers");
    Bindings::Method<&C::GetPersonNumByName>("GetPersonNumByName");
    Bindings::Method<&C::GetSpriteNameByPersNum>("GetSpriteNameByPersNum");
    Bindings::Method<&C::UpdateAvailablePersonLists>("UpdateAvailablePersonLists");
    Bindings::Method<&C::AddToAvailPersList>("AddToAvailPersList");
    Bindings::Method<&C::GetBusinessReput>("GetBusinessReput");
    Bindings::Method<&C::AddBusinnesReputation>("AddBusinnesReputation");
    Bindings::Method<&C::AdditProdFromRepByCustName>("AdditProdFromRepByCustName");
    Bindings::Method<&C::GetCompanyNumByName>("GetCompanyNumByName");
    Bindings::Method<&C::DeleteAllBusinessReputation>("DeleteAllBusinessReputation");
    // ShowReputationPopup has two overloads, so its bare address would be ambiguous as a template
    // argument; the shared helper registers one entry that chooses between them.
    reputation::RegisterPopupOverloads<C>();
    Bindings::Method<&C::HideReputationPopup>("HideReputationPopup");
    Bindings::Method<&C::SetReputPeopleScreenView>("SetReputPeopleScreenView");
    Bindings::Method<&C::SetReputBusinessScreenView>("SetReputBusinessScreenView");
    Bindings::Method<&C::GetUISpriteNameByUIElmNum>("GetUISpriteNameByUIElmNum");
    Bindings::Method<&C::CloseReputationUIScreen>("CloseReputationUIScreen");
}
