#pragma once
// The visit of a grow room: once a visitor is let in at the door it shows the person with
// the person's order (amount, strain, offered unit price), takes the player's price from
// the price widget and answers the sale, the send-off and the short stock; a police
// visitor gets the cop bubble instead (bribe, fine, do nothing), with the raid and the
// strongbox cap. Every outcome clears the visit so that the next knock can come. The room
// hub holds it.
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "trade/CustomerBase.h"

namespace engine {
class UILabel;
class UIButton;
class TweenPosition;
class TweenScale;
}  // namespace engine
class DoorManager;
class InfoClickManager;
class PriceManagerPlax;
class ReputationController;
class ScreenMessageCtrl;

class WhoIsInManager : public engine::Behaviour {
    KV_CLASS(WhoIsInManager)
public:
    engine::Ref<InfoClickManager> infoClickManager;
    engine::Ref<DoorManager> doorManager;
    // The top bar's police gauge: its child "PoliceSliderBg" blinks by an alpha tween, the
    // object swells by the clip "SliderPolice".
    engine::Ref<engine::Object> sliderPolice;
    // The admitted person in the room.
    engine::Ref<engine::Object> CharacterContainer;
    // The room pictures of the district's persons, by person number ("person" + N + d).
    std::vector<std::string> personList;
    // District 1's levitation of person 6 and the scaling of the person's shadow.
    engine::Ref<engine::TweenPosition> hinduLevitationTP;
    engine::Ref<engine::TweenScale> shadowCharacterTS;
    // The cop bubble: the officer's text, bribe and fine with their labels, the ad button
    // and the do-nothing button.
    engine::Ref<engine::Object> copBubblePlax_GO;
    engine::Ref<engine::UILabel> copsBubblePlax_Lbl;
    engine::Ref<engine::UIButton> copsBribePlax_Btn;
    engine::Ref<engine::UILabel> copsBribeBtnLbl;
    engine::Ref<engine::UIButton> copsPenaltyPlax_Btn;
    engine::Ref<engine::UILabel> copsPenaltyBtnLbl;
    engine::Ref<engine::UIButton> copsWatchRewVideoPlax_Btn;
    engine::Ref<engine::UIButton> doNothingPlax_Btn;
    // The admitted person's picture (a sprite renderer named "person" + N + d).
    engine::Ref<engine::Object> person;
    engine::Ref<engine::Object> MainCamera;
    // The sign that a customer leaves, with its own audio source.
    engine::Ref<engine::Object> Finger;
    // The police officer in the room.
    engine::Ref<engine::Object> PoliceMan;
    // The person's speech bubble and the order's answers.
    engine::Ref<engine::Object> largeSpeechGO;
    engine::Ref<engine::Object> yesButtonGO;
    engine::Ref<engine::Object> noButtonGO;
    engine::Ref<engine::Object> noWeedButtonGO;
    engine::Ref<engine::Object> pricePanelGO;
    // The current visit has been taken up.
    int CycleOnce = 0;
    // Units asked and the offered unit price.
    int AmountNeeded = 0;
    int CashOffered = 0;
    // The person's line (later the reply to a too-high price), the strain code, the amount.
    engine::Ref<engine::UILabel> LargeText;
    engine::Ref<engine::UILabel> WeedTypeText;
    engine::Ref<engine::UILabel> CountText;
    // The finger's sound has been played.
    bool oneSound = false;
    // The district's visitor characters by person number, built at the scene start.
    std::vector<std::shared_ptr<CustomerBase>> customers;
    std::array<std::string, 5> weedTypeList;
    // The order's internal strain name, and its code as shown in this district.
    std::string weedTypeToBuy;
    std::string weedTypeToBabbleText;
    // The price widget; its price is the player's unit price.
    engine::Ref<PriceManagerPlax> thePrice;
    // Board ids of the money total and the units-sold total.
    std::string leader_weedMarvek;
    std::string leader_bestSeller;
    engine::Ref<ReputationController> reputationController;
    // The current bribe and fine, set when a cop visit opens.
    int bribeAmount = 0;
    int penaltyAmount = 0;
    // Sprite name of the admitted person.
    std::string curPersonName;
    engine::Ref<ScreenMessageCtrl> screenMessageCtrl;

    void OnStart() override;
    void OnFixedStep() override;
    void OnDestroy() override;

    // Shows the admitted person and the person's line; false (the visit cleared) when the
    // person cannot be shown.
    bool WhosIn();
    // CashOffered and the shown strain code from weedTypeToBuy.
    void MakeAweragePrice();
    // The strain code in the current district for a district-1 code.
    std::string WeedName(std::string name);
    // The sell button.
    void YesToThat();
    // The send-off button (isFinger) and the short-stock button.
    void NoToThat(bool isFinger);
    void NoToThat_True() { NoToThat(true); }
    void NoToThat_False() { NoToThat(false); }
    void ShowReputPopup();
    void AllowNextCustomerArrive();
    // After 1 s, the floating reputation message ("+1", "0", "-2").
    void ShowReputMsg(int reputAmount, bool isPositiveReput);
    // Hides the finger.
    void BackToNormal();

    // The cop visit.
    engine::Object* CopBubblePlax_GO();
    engine::Object* POLICE_MAN_GO();
    void OpenCopVisit();
    void GiveBribeBtn();
    void GivePenaltyBtn();
    void DoNothingBtn();
    void OnCopWatchedAd();
    void YesToBribePlax();
    void NoToBribePlax();
    // Sweeps the pots for 1 s.
    void takeAllWeeds();
    // The strongbox cap, while the police are in.
    void SafeCheck();
    void AfterCopGo();

    // The base amount's range for a person number and reputation (both ends included).
    static std::pair<int, int> AmountRange(int personNum, int reputation);
    // The cash a raid leaves at a strongbox level: -1 for all of it.
    static int SafeCap(int safeLevel);

    // The order's keys.
    static constexpr std::string_view kWhichPersonKey = "WhichPerson";
    static constexpr std::string_view kAmountNeededKey = "AmountNeeded";
    static constexpr std::string_view kWeedTypeToBuyKey = "weedTypeToBuy";
    static void Register();

private:
    void StartVisit();
    void MakeOrder();
    void ShowOrder();
    void HideAnswers();
    void WrapLargeText();
    void SetBlink(bool on);
    void AfterInterestRise(int interestBefore);
    void EmptyStock();
    int PersonNum();
    void FirstVisitMarker();
    bool sweeping_ = false;
};
