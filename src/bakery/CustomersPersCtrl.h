#pragma once
// The bakery's walk-in persons: ten person records (reputation -1 while locked), saved as
// "CustomPersData", and the visit: 25 s after the previous visit a person knocks with an
// order; let in, the person may bring the police (licence cop or smell cop) or bargain and
// buy inside; every deal changes the person's reputation through ReputationCtrlD3.
#include <string>
#include <vector>

#include "bakery/BakeryRecords.h"
#include "bakery/CustomersCtrl.h"

class ExhaustHoodController;

class CustomersPersCtrl : public CustomersCtrl {
    KV_SUBCLASS(CustomersPersCtrl, CustomersCtrl)
public:
    // The persons' pictures inside the bakery, by person number; their count sets the
    // number of records.
    std::vector<std::string> customersSprites;
    std::vector<CustomerPers> customerArr;
    // The persons' pictures at the door, by person number.
    std::vector<std::string> custInDoorSprites;
    // The person inside; its child "Person" shows the picture.
    engine::Ref<engine::Object> persContainerGO;
    // The bubble: "TextLabel", "ProdSprite" (first child: the amount), "Price" (stepper,
    // "YesBtn", "NoBtn") and "NoProdBtn".
    engine::Ref<engine::Object> persSpeechPopupGO;
    engine::Ref<engine::Object> imageAtDoorGO;
    // The door popup: "ComeInBtn", "GetOffBtn", "ComeInBtnDeath".
    engine::Ref<engine::Object> inDoorPopupGO;
    engine::Ref<engine::Object> getOffSpriteGO;
    int sellChoicesNum = 0;
    engine::Ref<ExhaustHoodController> exHoodCtrl;
    engine::Ref<engine::Object> copContainerGO;
    // The officer's bubble: "BribeBtn", "PenaltyBtn", "TextLabel" and further buttons.
    engine::Ref<engine::Object> copsSpeechPopupT;
    int bribeAmount = 0;
    int penaltyAmount = 0;
    engine::Ref<engine::Object> vorneAdsCtrl;
    bool isLackLicense = true;
    // Set while an officer stands at the bakery (HideCop acts only then).
    bool copVisit = false;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnAppQuit() override;
    void OnAppPause(bool paused) override;
    void OnLateFrame() override;

    void LoadCustomersInfo();
    void SaveCustomersInfo();
    // Clears the UI-open flags and restarts the one arrival timer (25 s).
    void AllowArriveCustomer();
    void GetOrder() override;
    int GetReputSurcharge(int CUST_ID);
    void ComeInBtn();
    void CopComes();
    void AllowComeInCustomer();
    void SellProdBtn() override;
    void GetOffBtn() override;
    void ShowReputPopup(int PERS_NUM);
    void BribeBtn();
    void PenaltyBtn();
    void DoNothingBtn();
    void HideCop();
    void ShowGetOffSprite();

    static constexpr double kArriveDelay = 25.0;

    // Raised when a bakery cop visit ends, after it may have changed "License".
    using ChangeLicenseNumAction = engine::Event;
    static inline ChangeLicenseNumAction OnChangeLicenseNum;

    static constexpr std::string_view kSaveKey = "CustomPersData";
    static void Register();

private:
    void Arrive();
    void EndVisit();
    int PersonNum() const { return curSellOrder.customerID; }
};
