/*
 * Keeps the reputation of persons and companies in Prefs and derives from it who may visit, how
 * many extra units an ad asks for and what the two reputation tabs show. For persons the existence
 * of a key is the unlock itself: AddPeopleReputation creates it, and the two lists of available
 * persons are then filled from the keys. Companies have no locked state. OnStart must run first,
 * as it fetches the visit and door managers those lists are built from. showReputPopup carries a
 * pending popup from a change of reputation until HideReputationPopup clears it.
 */
#include "trade/ReputationController.h"

#include <algorithm>

#include "growroom/InfoClickManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "shell/RemoteValues.h"
#include "shell/TextsHolder.h"
#include "trade/DoorManager.h"
#include "trade/NewspaperController.h"
#include "trade/ReputationCore.h"
#include "trade/WhoIsInManager.h"

using engine::Prefs;

std::string ReputationController::PeopleKey(int personNum) {
    return Globals::DKey("ReputPeoplePerson", personNum);
}

// Built from the company's index, so a new order in kCompanyNames would hand saved values to other
// companies. Unlike PeopleKey it does not go through Globals::DKey.
std::string ReputationController::BusinessKey(int companyNum) {
    return "ReputBusinessCompany" + std::to_string(companyNum);
}

std::string ReputationController::PersonSpriteName(int personNum) {
    return reputation::PersonSprite(personNum, true);
}

// Points at the visit manager's own list, not a copy; null when there is no manager, which callers
// must test.
std::vector<std::string>* ReputationController::PersonList() const {
    WhoIsInManager* who = whoIsInManager.Get();
    return who ? &who->personList : nullptr;
}

std::vector<std::string>* ReputationController::IconsList() const {
    DoorManager* door = doorManager.Get();
    return door ? &door->iconsList : nullptr;
}

void ReputationController::OnStart() {
    // Comes before the list update below, which gives up when either manager is missing.
    if (InfoClickManager* hub = infoClickManager.Get()) {
        whoIsInManager = hub->whoIsInManager.Get();
        doorManager = hub->doorManager.Get();
    }
    for (int starter : {pers1InRow1, pers1InRow2, pers1InRow3})
        if (!Prefs::HasKey(PeopleKey(starter)))
            Prefs::SetInt(PeopleKey(starter), RemoteValuesHolder::p_start_reputation);
    UpdateAvailablePersonLists();
    showReputPopup = 0;
    ConvertOldBusinessKeys();
}

// -1 means the person is still locked, while 0 is an unlocked person with no reputation left.
// CheckForUnlockNewPerson and the people tab rely on that difference.
int ReputationController::GetPeopleReputation(int personNum) {
    const std::string key = PeopleKey(personNum);
    return Prefs::HasKey(key) ? Prefs::GetInt(key) : -1;
}

// Also unlocks a person, since it writes the key even when there was none; a missing or negative
// old value counts as 0. With a maximum of 100, 95 + 10 is stored as 100 and 3 - 5 as 0.
void ReputationController::AddPeopleReputation(int personNum, int addReput) {
    const std::string key = PeopleKey(personNum);
    const int old = Prefs::HasKey(key) ? Prefs::GetInt(key) : 0;
    int value = std::max(old, 0) + addReput;
    value = std::max(std::min(value, RemoteValuesHolder::p_max_reputation), 0);
    Prefs::SetInt(key, value);
    // Gets the old value as stored and the new one after the limits, so a gain cut off at the
    // maximum is judged by what was really saved.
    showReputPopup = reputation::FlagAfterChange(old, value, showReputPopup);
    engine::Log::Info("Saved new reputation: " + std::to_string(value));
}

// Gives the person after each one who has reached p_next_customer_access a starting reputation, if
// that next person is still locked. Persons are checked in rising order, so someone unlocked in
// this pass can be looked at again later in the same pass.
void ReputationController::CheckForUnlockNewPerson() {
    std::vector<std::string>* persons = PersonList();
    const int count = persons ? static_cast<int>(persons->size()) : 0;
    for (int a = 0; a < count; ++a) {
        if (GetPeopleReputation(a) < RemoteValuesHolder::p_next_customer_access) continue;
        const int next = GetNextPersonNumByCurPerson(a);
        // Skips persons already unlocked; without this the start value would be added again at
        // every check.
        if (GetPeopleReputation(next) != -1) continue;
        AddPeopleReputation(next, RemoteValuesHolder::p_start_reputation);
        UpdateAvailablePersonLists();
        // Set after AddPeopleReputation, which may put its own value into the flag; the unlock has
        // the last word.
        showReputPopup = 3;
    }
}

// Drops one trailing character and compares the rest, so "person4a" gives 4. An unknown name gives
// 0, which cannot be told from person 0. The argument is a copy, so the caller's string stays
// whole.
int ReputationController::GetPersonNumByName(std::string spriteName) {
    if (!spriteName.empty()) spriteName.pop_back();
    for (int n = 0; n < 10; ++n)
        if (spriteName == "person" + std::to_string(n)) return n;
    return 0;
}

int ReputationController::GetNextPersonNumByCurPerson(int personNum) {
    return reputation::NextPerson(personNum);
}

// Only adds, never removes, so it can be called again after each unlock. Starters go in first and
// without a look at their keys; the others follow through AddToAvailPersList if they have one.
void ReputationController::UpdateAvailablePersonLists() {
    std::vector<std::string>* persons = PersonList();
    std::vector<std::string>* icons = IconsList();
    if (!persons || !icons) {
        engine::Log::Info("ReputationController: no visit or door to list the persons of");
        return;
    }
    for (int starter : {pers1InRow1, pers1InRow2, pers1InRow3}) {
        // Both lists are checked before either is read, because one index is used for the two.
        if (!reputation::InRange(starter, persons->size(), "WhoIsInManager.personList") ||
            !reputation::InRange(starter, icons->size(), "DoorManager.iconsList"))
            continue;
        const std::string& picture = (*persons)[static_cast<std::size_t>(starter)];
        if (std::find(availablePersonsList.begin(), availablePersonsList.end(), picture) !=
            availablePersonsList.end())
            continue;
        // The picture and its icon are added together, so the same index in both available lists
        // means the same person. Adding to one alone would shift all later pairs.
        availablePersonsList.push_back(picture);
        availableCnockIconsList.push_back((*icons)[static_cast<std::size_t>(starter)]);
    }
    // With pers1InRow2 at 3 and pers1InRow3 at 6 the loops cover 0..2, 3..5 and 6 upward. The
    // lower bounds are fixed numbers, so a change of the row fields has to be matched here.
    // Starters met again are dropped by the duplicate check.
    for (int n = 0; n < pers1InRow2; ++n) AddToAvailPersList(n);
    for (int n = 3; n < pers1InRow3; ++n) AddToAvailPersList(n);
    for (int n = 6; n < static_cast<int>(personsUI_Elmnts.size()); ++n) AddToAvailPersList(n);
}

void ReputationController::AddToAvailPersList(int personNum) {
    // No key means locked, and the person stays out of both lists.
    if (!Prefs::HasKey(PeopleKey(personNum))) return;
    std::vector<std::string>* persons = PersonList();
    std::vector<std::string>* icons = IconsList();
    if (!persons || !icons) return;
    if (!reputation::InRange(personNum, persons->size(), "WhoIsInManager.personList") ||
        !reputation::InRange(personNum, icons->size(), "DoorManager.iconsList"))
        return;
    const std::string& picture = (*persons)[static_cast<std::size_t>(personNum)];
    if (std::find(availablePersonsList.begin(), availablePersonsList.end(), picture) !=
        availablePersonsList.end())
        return;
    availablePersonsList.push_back(picture);
    availableCnockIconsList.push_back((*icons)[static_cast<std::size_t>(personNum)]);
}

// Without a key a company has the remote start value, not -1, so it follows that value until
// something is written for it.
int ReputationController::GetBusinnesReputation(int companyNum) {
    const std::string key = BusinessKey(companyNum);
    return Prefs::HasKey(key) ? Prefs::GetInt(key) : RemoteValuesHolder::c_start_reputation;
}

void ReputationController::AddBusinnesReputation(int companyNum, int addReput) {
    const int current = GetBusinnesReputation(companyNum);
    // A negative stored value counts as 0. The sum is then held between 0 and c_max_reputation:
    // with a maximum of 100, 95 + 10 gives 100 and 5 - 20 gives 0.
    const int sum = current < 0 ? addReput : current + addReput;
    Prefs::SetInt(BusinessKey(companyNum), std::max(0, std::min(RemoteValuesHolder::c_max_reputation, sum)));
}

// Goes from name to number to reputation to surcharge; QuestGenerator adds the result to an ad's
// base units.
int ReputationController::GetAdditReputNeedAmountByCustName(std::string companyName) {
    return reputation::Surcharge(GetBusinnesReputation(GetCompanyNumByName(std::move(companyName))));
}

int ReputationController::GetCompanyNumByName(std::string companyName) {
    return reputation::CompanyNumByName(companyName);
}

void ReputationController::DeleteAllBusinessReputation() {
    // Written, not deleted: a later change of the remote start value no longer moves them.
    for (std::size_t n = 0; n < kCompanyNames.size(); ++n)
        Prefs::SetInt(BusinessKey(static_cast<int>(n)), RemoteValuesHolder::c_start_reputation);
}

// Moves values saved under the plain company name to the numbered keys. An old value of 50 becomes
// 5 * (40 / 2) = 100, and 15 becomes 5 * 2 = 10, since 5 / 2 is cut to 2.
void ReputationController::ConvertOldBusinessKeys() {
    for (std::size_t n = 0; n < kCompanyNames.size(); ++n) {
        const std::string oldKey(kCompanyNames[n]);
        const std::string newKey = BusinessKey(static_cast<int>(n));
        // A numbered key that already exists wins, so newer progress is not overwritten by the old
        // value.
        if (!Prefs::HasKey(oldKey) || Prefs::HasKey(newKey)) continue;
        // Units ordered (10..50) -> reputation; the division rounds toward zero.
        const int value = 5 * ((Prefs::GetInt(oldKey) - 10) / 2);
        // A value no higher than the start one is not stored, because GetBusinnesReputation gives
        // the start value for a missing key anyway.
        if (value > RemoteValuesHolder::c_start_reputation) Prefs::SetInt(newKey, value);
        // Deleted whether or not a new key was written, so the company is not converted again at
        // the next start.
        Prefs::DeleteKey(oldKey);
    }
}

using reputation::PopupOf;

// Takes the number of the person who earned the unlock and shows the picture of the one who
// follows.
void ReputationController::ShowReputationPopup(std::string msgText, int curPersNum) {
    reputation::ShowUnlockPopup(PopupOf(*this), msgText,
                                PersonSpriteName(GetNextPersonNumByCurPerson(curPersNum)));
}

void ReputationController::ShowReputationPopup(std::string msgText, std::string additWeedNum) {
    reputation::ShowTierPopup(PopupOf(*this), msgText, additWeedNum);
}

// Hides the visitor before the next customer is let in, so that the old one does not stay in view.
// The flag is cleared even without a visit manager, or the popup would remain pending.
void ReputationController::HideReputationPopup() {
    reputation::HidePopup(PopupOf(*this));
    if (WhoIsInManager* who = whoIsInManager.Get()) {
        if (engine::Object* visitor = who->CharacterContainer.Get()) engine::UiHide(visitor);
        who->AllowNextCustomerArrive();
    }
    showReputPopup = 0;
}

void ReputationController::SetReputPeopleScreenView() {
    reputation::SetTitle(topReputationTextLbl.Get(), TextsHolder::reputationLocalTopMenuText);
    const int maxValue = RemoteValuesHolder::p_max_reputation;
    for (std::size_t n = 0; n < personsUI_Elmnts.size(); ++n) {
        const int person = static_cast<int>(n);
        const int value = GetPeopleReputation(person);
        // A locked person's element is left just as the scene has it.
        if (value == -1) continue;
        engine::Object* element = personsUI_Elmnts[n].Get();
        if (!element) {
            engine::Log::Info("ReputationController: people element " + std::to_string(n) + " is gone");
            continue;
        }
        // Starters are passed without a sprite name; for others a pointer to look is passed, which
        // is valid only during this turn of the loop.
        const bool starter = person == pers1InRow1 || person == pers1InRow2 || person == pers1InRow3;
        const std::string look = PersonSpriteName(person);
        reputation::FillPersonElement(element, value, maxValue, starter ? nullptr : &look);
    }
}

void ReputationController::SetReputBusinessScreenView() {
    reputation::SetTitle(topReputationTextLbl.Get(), TextsHolder::reputationBusinessTopMenuText);
    for (std::size_t n = 0; n < businessUI_Elmnts.size(); ++n) {
        engine::Object* element = businessUI_Elmnts[n].Get();
        if (!element) {
            engine::Log::Info("ReputationController: business element " + std::to_string(n) + " is gone");
            continue;
        }
        // The element's position is the company number, so businessUI_Elmnts must follow the order
        // behind BusinessKey.
        const int company = static_cast<int>(n);
        reputation::FillBusinessElement(element, GetBusinnesReputation(company),
                                        RemoteValuesHolder::c_max_reputation, CompanySpriteName(company));
    }
}

// Resets only the global flags; hiding the screen's objects is not done here.
void ReputationController::CloseReputationUIScreen() {
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
}

void ReputationController::ShowTestReputation(int reput) {
    if (engine::UILabel* label = testTextLbl.Get()) label->text = std::to_string(reput);
    CallLater("ShowTestReputation", 5.0, [this] {
        // The label is fetched again after the 5 s, as it may be gone by then.
        if (engine::UILabel* label = testTextLbl.Get()) label->text = "...";
    });
}

void ReputationController::Register() {
    using C = ReputationController;
    using engine::Bindings;
    Bindings::Field<&C::infoClickManager>("infoClickManager");
    Bindings::Field<&C::newspaperController>("newspaperController");
    Bindings::Field<&C::personsUI_Elmnts>("personsUI_Elmnts");
    Bindings::Field<&C::businessUI_Elmnts>("businessUI_Elmnts");
    Bindings::Field<&C::whoIsInManager>("whoIsInManager");
    Bindings::Field<&C::doorManager>("doorManager");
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
    Bindings::Field<&C::testTextLbl>("testTextLbl");

    Bindings::Method<&C::GetPeopleReputation>("GetPeopleReputation");
    Bindings::Method<&C::AddPeopleReputation>("AddPeopleReputation");
    Bindings::Method<&C::CheckForUnlockNewPerson>("CheckForUnlockNewPerson");
    Bindings::Method<&C::GetPersonNumByName>("GetPersonNumByName");
    Bindings::Method<&C::GetNextPersonNumByCurPerson>("GetNextPersonNumByCurPerson");
    Bindings::Method<&C::UpdateAvailablePersonLists>("UpdateAvailablePersonLists");
    Bindings::Method<&C::AddToAvailPersList>("AddToAvailPersList");
    Bindings::Method<&C::GetBusinnesReputation>("GetBusinnesReputation");
    Bindings::Method<&C::AddBusinnesReputation>("AddBusinnesReputation");
    Bindings::Method<&C::GetAdditReputNeedAmountByCustName>("GetAdditReputNeedAmountByCustName");
    Bindings::Method<&C::GetCompanyNumByName>("GetCompanyNumByName");
    Bindings::Method<&C::DeleteAllBusinessReputation>("DeleteAllBusinessReputation");
    // ShowReputationPopup has two overloads, so its bare address would be ambiguous in a Method
    // line like the others.
    reputation::RegisterPopupOverloads<C>();
    Bindings::Method<&C::HideReputationPopup>("HideReputationPopup");
    Bindings::Method<&C::SetReputPeopleScreenView>("SetReputPeopleScreenView");
    Bindings::Method<&C::SetReputBusinessScreenView>("SetReputBusinessScreenView");
    Bindings::Method<&C::CloseReputationUIScreen>("CloseReputationUIScreen");
    Bindings::Method<&C::ShowTestReputation>("ShowTestReputation");
}
