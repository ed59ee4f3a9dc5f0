#pragma once
// Reputation of district 3 (the bakery): the grow districts' rules on the bakery's own
// records, the walk-in persons' (reput -1 while locked) and the companies'. The values
// stay in the records, which the bakery saves; this controller keeps the lists of
// unlocked walk-ins, shows the reputation popup and fills the reputation screen.
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace engine {
class UILabel;
class UISprite;
class TweenScale;
}  // namespace engine
class CustomersPersCtrl;
class CustomersCompCtrl;
class ScreenMessageCtrl;
struct CustomerPers;
struct CustomerComp;

class ReputationCtrlD3 : public engine::Behaviour {
    KV_CLASS(ReputationCtrlD3)
public:
    engine::Ref<CustomersPersCtrl> custPersCtrl;
    engine::Ref<CustomersCompCtrl> custCompCtrl;
    engine::Ref<ScreenMessageCtrl> screenMessageCtrl;
    std::vector<engine::Ref<engine::Object>> personsUI_Elmnts;
    std::vector<engine::Ref<engine::Object>> businessUI_Elmnts;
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
    int pers1InRow1 = 0;
    int pers1InRow2 = 3;
    int pers1InRow3 = 6;

    void OnStart() override;

    // The record's reput: -1 while locked.
    int GetPersReput(int personNum);
    void AddPeopleReputation(int personNum, int addReput);
    void CheckForUnlockNewPerson();
    int GetNextPersNumByCurPers(int personNum);
    // The digit at position 6 of "person" + N + district; 0 for a letter or a name
    // shorter than seven characters.
    int GetPersonNumByName(std::string spriteName);
    // "person" + N + district, for any N.
    std::string GetSpriteNameByPersNum(int personNum);
    void UpdateAvailablePersonLists();
    void AddToAvailPersList(int personNum);

    int GetBusinessReput(int companyNum);
    void AddBusinnesReputation(int companyNum, int addReput);
    // 2 x max(0, tier - 1) of the company's business reputation, by company number.
    int AdditProdFromRepByCustName(int companyNum);
    int GetCompanyNumByName(std::string companyName);
    void DeleteAllBusinessReputation();

    void ShowReputationPopup(std::string msgText, int curPersNum);
    void ShowReputationPopup(std::string msgText, std::string additWeedNum);
    void HideReputationPopup();
    void SetReputPeopleScreenView();
    void SetReputBusinessScreenView();
    std::string GetUISpriteNameByUIElmNum(int companyNum);
    void CloseReputationUIScreen();

    static void Register();

private:
    // Record N, or null (logged) when there is none.
    CustomerPers* Person(int personNum);
    CustomerComp* Company(int companyNum);
};
