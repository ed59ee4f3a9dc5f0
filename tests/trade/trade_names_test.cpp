// Every field and method the reputation, the visitor characters' holders and the bakery's
// customer records name resolves by the name a script writes.
#include <string>
#include <vector>

#include "platform/core/bindings.h"
#include "trade_fixture.h"

using engine::Bindings;

namespace {

// Checks a handwritten table of class, field and method names against the bindings that scripts
// use. Names builds the table, Plus joins the lists that two classes share, and the single test
// looks up each entry. A lookup goes by exact spelling, so renaming a member in a class means
// changing its binding, this table and the scripts together, even where the name looks misspelt.
struct ClassNames {
    std::string cls;
    std::vector<std::string> fields;
    std::vector<std::string> methods;
};

// Both reputation controllers must have all of these, so a name added here is demanded of each of
// them. Fields that only one controller has belong in its own entry in Names.
const std::vector<std::string> kPopupAndScreen{"personsUI_Elmnts",
                                               "businessUI_Elmnts",
                                               "availablePersonsList",
                                               "availableCnockIconsList",
                                               "showReputPopup",
                                               "reputPopupTS",
                                               "reputPopupTextLbl",
                                               "reputAdditWeedNumTextLbl",
                                               "reputAdditWeedNumSprite_GO",
                                               "reputPopupNextPersonSprite",
                                               "topReputationTextLbl",
                                               "pers1InRow1",
                                               "pers1InRow2",
                                               "pers1InRow3"};
// Shared by the two tab button classes in the same way. They differ in the field that points to
// their controller: reputationController in one, reputCtrl in the other.
const std::vector<std::string> kTabFields{
    "repBtnType",           "reputPeopleBtn",        "reputBusinessBtn",
    "reputPeopleScreenGO",  "reputBusinessScreenGO", "activeBtnSpritePos",
    "inactiveBtnSpritePos", "activeBtnSpriteSize",   "inactiveBtnSpriteSize"};

// Takes the first list by value and extends that copy, so the shared lists stay as they are and
// can be used for more than one class. The order of the result does not matter, because each name
// is looked up separately.
std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// An entry holds the class, its fields and its methods, in that order. An empty list means that
// nothing of that kind is checked, as with the methods of NewspaperController. The two controllers
// need separate method lists because their names differ: GetPeopleReputation in one is
// GetPersReput in the other.
std::vector<ClassNames> Names() {
    return {
        {"ReputationController",
         Plus({"infoClickManager", "newspaperController", "whoIsInManager", "doorManager", "testTextLbl"},
              kPopupAndScreen),
         {"GetPeopleReputation", "AddPeopleReputation", "CheckForUnlockNewPerson", "GetPersonNumByName",
          "GetNextPersonNumByCurPerson", "UpdateAvailablePersonLists", "AddToAvailPersList",
          "GetBusinnesReputation", "AddBusinnesReputation", "GetAdditReputNeedAmountByCustName",
          "GetCompanyNumByName", "DeleteAllBusinessReputation", "ShowReputationPopup", "HideReputationPopup",
          "SetReputPeopleScreenView", "SetReputBusinessScreenView", "CloseReputationUIScreen",
          "ShowTestReputation"}},
        {"ReputationCtrlD3",
         Plus({"custPersCtrl", "custCompCtrl", "screenMessageCtrl"}, kPopupAndScreen),
         {"GetPersReput", "AddPeopleReputation", "CheckForUnlockNewPerson", "GetNextPersNumByCurPers",
          "GetPersonNumByName", "GetSpriteNameByPersNum", "UpdateAvailablePersonLists", "AddToAvailPersList",
          "GetBusinessReput", "AddBusinnesReputation", "AdditProdFromRepByCustName", "GetCompanyNumByName",
          "DeleteAllBusinessReputation", "ShowReputationPopup", "HideReputationPopup",
          "SetReputPeopleScreenView", "SetReputBusinessScreenView", "GetUISpriteNameByUIElmNum",
          "CloseReputationUIScreen"}},
        {"ReputSwitchTypeBtn",
         Plus({"reputationController"}, kTabFields),
         {"ShowReputScreenView", "CreateMessage"}},
        {"ReputSwitchTypeBtnD3", Plus({"reputCtrl"}, kTabFields), {"ShowReputScreenView"}},
        {"CustCollabHistory",
         {"customers", "maxNeedAmount", "pushStep"},
         {"SetNewCustomersInStart", "SaveNewCustomerState", "SaveNextCustomerState", "GetCustomerState",
          "ClearCustHistoryInfo"}},
        {"NewspaperController", {"headerTextList"}, {}},
        {"WhoIsInManager",
         {"personList", "CharacterContainer", "LargeText", "customers", "CycleOnce", "doorManager"},
         {"AllowNextCustomerArrive"}},
        {"DoorManager", {"iconsList", "Words", "CycleOnce", "WhichPerson"}, {}},
        {"CustomersPersCtrl",
         {"customersSprites", "customerArr", "custInDoorSprites", "persContainerGO"},
         {"AllowArriveCustomer", "LoadCustomersInfo"}},
        {"CustomersCompCtrl", {"customerArr", "compNamesArr"}, {"LoadCustomersInfo"}},
    };
}

// Loads no room, since the lookups ask only whether a name is bound and need no object of the
// class in a scene.
class TradeNamesTest : public TradeTest {};

TEST_F(TradeNamesTest, EveryNamedFieldAndMethodResolves) {
    // The table returned by Names is a temporary, which the range-based for keeps alive until the
    // loop ends, so the references to its entries stay valid.
    for (const ClassNames& c : Names()) {
        // A field is looked up by one joined name, such as "ReputationCtrlD3.custPersCtrl". EXPECT
        // lets the loop go on after a miss, so one run lists every name that does not resolve.
        for (const std::string& f : c.fields)
            EXPECT_NE(Bindings::FindField(c.cls + "." + f), nullptr) << "field " << c.cls << "." << f;
        // A method is looked up by class and name as two separate arguments, unlike a field.
        for (const std::string& m : c.methods)
            EXPECT_NE(Bindings::Find(c.cls, m), nullptr) << "method " << c.cls << "." << m;
    }
}

}  // namespace
