#pragma once
// Reputation with people and companies of the grow districts, and the trade's hub header.
//
// People reputation: "ReputPeoplePerson" + person + district, 0..p_max_reputation; a
// person is unlocked exactly when the key exists, and writing it unlocks. Business
// reputation: "ReputBusinessCompany" + company (shared by districts 1 and 2),
// 0..c_max_reputation, c_start_reputation while absent. A person who reaches
// p_next_customer_access unlocks the next person of its chain. The controller keeps the
// two parallel lists of unlocked visitors (pictures and door icons) the door draws from,
// shows the reputation popup and fills the reputation screen's two tabs.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

namespace engine {
class UILabel;
class UISprite;
class TweenScale;
}  // namespace engine
class InfoClickManager;
class NewspaperController;
class WhoIsInManager;
class DoorManager;

// The company name table, by company number: the newspaper's headers, both reputation
// controllers and the bakery's companies read it.
inline constexpr std::array<std::string_view, 15> kCompanyNames{"Manson Pharmacy",
                                                                "Greenville Medical Center",
                                                                "Dr. Jenkins",
                                                                "Chartsnow Pharmacy",
                                                                "Northpole Nursing Home",
                                                                "Johnson Pharmacy",
                                                                "Keel's Pharmacy",
                                                                "Hope Dispensary",
                                                                "Dark Oaks Dispensary",
                                                                "Jasmine Pharmacy",
                                                                "Illoise Rehabilitation Center",
                                                                "Joe's Bakery",
                                                                "Flower Coffeeshop",
                                                                "Dodo Coffeeshop",
                                                                "Rich Coffeeshop"};

class ReputationController : public engine::Behaviour {
    KV_CLASS(ReputationController)
public:
    engine::Ref<InfoClickManager> infoClickManager;
    engine::Ref<NewspaperController> newspaperController;
    // One element per person number on the people tab, one per company on the business tab.
    std::vector<engine::Ref<engine::Object>> personsUI_Elmnts;
    std::vector<engine::Ref<engine::Object>> businessUI_Elmnts;
    // Taken from the hub at the scene start.
    engine::Ref<WhoIsInManager> whoIsInManager;
    engine::Ref<DoorManager> doorManager;
    // Parallel: entry i of both is the same unlocked person (picture, door icon).
    std::vector<std::string> availablePersonsList;
    std::vector<std::string> availableCnockIconsList;
    // 0 none, 1 the tier rose, 2 the tier fell, 3 a person was unlocked.
    int showReputPopup = 0;
    engine::Ref<engine::TweenScale> reputPopupTS;
    engine::Ref<engine::UILabel> reputPopupTextLbl;
    engine::Ref<engine::UILabel> reputAdditWeedNumTextLbl;
    engine::Ref<engine::Object> reputAdditWeedNumSprite_GO;
    engine::Ref<engine::UISprite> reputPopupNextPersonSprite;
    engine::Ref<engine::UILabel> topReputationTextLbl;
    // The starters of the three chains.
    int pers1InRow1 = 0;
    int pers1InRow2 = 3;
    int pers1InRow3 = 6;
    engine::Ref<engine::UILabel> testTextLbl;

    void OnStart() override;

    // The stored value, or -1 when the person is locked.
    int GetPeopleReputation(int personNum);
    void AddPeopleReputation(int personNum, int addReput);
    // Every person at the access threshold unlocks its next person when still locked.
    void CheckForUnlockNewPerson();
    // "person" + N + district -> N (0..9); any other name 0.
    int GetPersonNumByName(std::string spriteName);
    int GetNextPersonNumByCurPerson(int personNum);
    void UpdateAvailablePersonLists();
    void AddToAvailPersList(int personNum);

    int GetBusinnesReputation(int companyNum);
    void AddBusinnesReputation(int companyNum, int addReput);
    // 2 x max(0, tier - 1) of the company's business reputation.
    int GetAdditReputNeedAmountByCustName(std::string companyName);
    int GetCompanyNumByName(std::string companyName);
    // Every company back to the start reputation, written (not deleted).
    void DeleteAllBusinessReputation();

    // The unlock popup (with the picture of the person curPersNum unlocks) and the tier
    // popup (with the units badge).
    void ShowReputationPopup(std::string msgText, int curPersNum);
    void ShowReputationPopup(std::string msgText, std::string additWeedNum);
    void HideReputationPopup();
    void SetReputPeopleScreenView();
    void SetReputBusinessScreenView();
    void CloseReputationUIScreen();
    // Developer label: the delta, and "..." 5 s later.
    void ShowTestReputation(int reput);

    // The key families.
    static std::string PeopleKey(int personNum);
    static std::string BusinessKey(int companyNum);
    // "person" + N + district for N 0..9, else "".
    static std::string PersonSpriteName(int personNum);
    static std::string CompanySpriteName(int companyNum) { return "comp" + std::to_string(companyNum); }

    static void Register();

private:
    // The older business keys (company names holding ordered units) into the current ones.
    void ConvertOldBusinessKeys();
    std::vector<std::string>* PersonList() const;
    std::vector<std::string>* IconsList() const;
};
