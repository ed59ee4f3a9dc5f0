#pragma once
// The room's phone. Its notebook holds the call list, the newspaper ads the player took
// (three strings per entry: company, unit count, internal strain name), kept in
// "Quests.xml"; an entry's call button opens the call dialog with the company, and the
// deal follows the door sale's rules with the company's business reputation.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/input/input.h"
#include "shell/SaveRecords.h"

namespace engine {
class UILabel;
class UIButton;
class Animator;
class UITweener;
}  // namespace engine
class QuestGenerator;
class ScreenMessageCtrl;
class ReputationController;
class PriceManagerPlax;

class PhoneDialogs : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(PhoneDialogs)
public:
    // --- The notebook and the call list ---
    engine::Ref<engine::Object> NotebookPanel;
    // The eight ad objects of the newspaper.
    engine::Ref<engine::Object> QuestData1, QuestData2, QuestData3, QuestData4, QuestData5, QuestData6,
        QuestData7, QuestData8;
    engine::Ref<engine::Object> darkNotebookPanel_GO;
    engine::Ref<engine::Object> phoneBigNotebookPanel_GO;
    // One entry object per call-list place, and its labels and call button.
    std::vector<engine::Ref<engine::Object>> questsInTheNotebookArr;
    std::vector<engine::Ref<engine::UILabel>> headerLblsInNotebookArr;
    std::vector<engine::Ref<engine::UILabel>> countLblsInNotebookArr;
    std::vector<engine::Ref<engine::UILabel>> needLblsInNotebookArr;
    std::vector<engine::Ref<engine::UIButton>> callBtnsInNotebookArr;
    // The ad records and the call list, handed over by the room start.
    std::shared_ptr<QuestDataBase> questData1, questData2, questData3, questData4, questData5, questData6,
        questData7, questData8;
    std::shared_ptr<GottenQuests> quests;
    engine::Ref<QuestGenerator> questGenerator1, questGenerator2, questGenerator3, questGenerator4,
        questGenerator5, questGenerator6, questGenerator7, questGenerator8;
    std::vector<engine::Ref<QuestGenerator>> questGeneratorsArr;
    // An entry is shrinking away: calls and removals wait.
    bool notClick = false;
    // The ads are redrawn when the notebook opens only while this newspaper is shown.
    engine::Ref<engine::Object> Newspaper;
    engine::Ref<engine::Object> phoneGO;
    engine::Ref<engine::Object> newsPaperUIGO;
    // The call list's fill, shown on the open newspaper ("2/6").
    engine::Ref<engine::UILabel> numOfChoosedQuests;
    int maxQuestListLength = 3;
    // A call is open.
    bool isPhoneChatPAnelActive = false;
    // The door's knock bubble, and the same while the phone hides it.
    engine::Ref<engine::Object> knockContainerGO;
    engine::Ref<engine::Object> knockContainerGO_Temp;
    engine::Ref<ScreenMessageCtrl> screenMessageCtrl;
    engine::Ref<ReputationController> reputationController;
    engine::Ref<engine::Object> mainCamera;
    float updateNumOfChoosenQuestsDelay = 0.2f;
    float nextCalcNumOfChoosenQuests = 0.2f;
    // The entry acted on last.
    engine::Ref<engine::Object> whatLastQuestGO;

    // --- The call ---
    engine::Ref<PriceManagerPlax> thePrice;
    // The company's offer per unit, the deal's units and its internal strain name.
    int CashOffered = 0;
    int AmountNeeded = 0;
    std::string weedTypeToBuy;
    // "TalkStep2": the company answered that the price is too high.
    engine::Ref<engine::Animator> phoneCallAnimator;
    engine::Ref<engine::Object> phoneChatPanel;
    engine::Ref<engine::UILabel> phoneCallPopup1Text, phoneCallPopup2Text, phoneCallPopup3Text,
        phoneCallPopup4Text;
    // The police-interest slider: a child "PoliceSliderBg" blinks, the clip "SliderPolice" plays.
    engine::Ref<engine::Object> sliderPolice;
    // The order card: units, strain code, company.
    engine::Ref<engine::UILabel> weedCountTextPhoneChatJar;
    engine::Ref<engine::UILabel> needTextPhoneChatJar;
    engine::Ref<engine::UILabel> weedHeaderTextPhoneChatJar;
    // False only between a second too-high price and the refusal it brings.
    bool wentWithoutDeal = true;
    std::string leader_weedMarvek;
    std::string leader_bestSeller;
    std::string neededWeedAmountTmp;
    std::string currentCustomerTmp;

    // Called by the room start with the eight ad records and the call list.
    void GetQuestInfo(const std::array<std::shared_ptr<QuestDataBase>, 8>& questDatas,
                      std::shared_ptr<GottenQuests> callList);

    void OnStart() override;
    void OnFixedStep() override;
    // The tap (its release) on the phone opens the notebook.
    void OnPress(bool pressed) override;

    void ChangeQuestList();
    void QuestListShow();
    void GetQuest1();
    void GetQuest2();
    void GetQuest3();
    void GetQuest4();
    void GetQuest5();
    void GetQuest6();
    void GetQuest7();
    void GetQuest8();
    void GetQuest(int n);
    void RemoveQuest();
    void RemoveQuestAfterGoodDeal();
    void OnRemoveQuest();
    void RefreshQuestInfo();
    void ClosePanel();
    void OnCloseNotebookPannel();
    int CheckCallListBlocksLocking();
    // True when the stash of the entry that starts at string i holds its unit count.
    bool IsButtonActive(int i);
    void Test();

    void Call();
    void MakeAweragePrice(std::string weedType);
    void Yes();
    void No();
    engine::Routine ShowReputMsg(int reputAmount, bool isPositiveReput);
    void StartShowReputMsg(int reputAmount, bool isPositiveReput);

    // Internal strain name -> the code the call list shows in the current district.
    static std::string ShortWeedTypeName(const std::string& weedName);
    // A strain code shown in the current district as its district-1 code ("GDP" -> "LS").
    static std::string GetTrueShortWeedTypeName(const std::string& weedName);
    static std::string WeedTypeNeed(int index);

    // The ad record n (1..8) and its ad, or null.
    std::shared_ptr<QuestDataBase> RecordOf(int n) const;
    QuestGenerator* GeneratorOf(int n) const;
    // Entries whole in the call list.
    int EntryCount() const;

    static void Register();

private:
    // The entry object the pressed button stands in, and its place (-1 when none).
    int PlaceOf(engine::Object* entry) const;
    engine::Object* PressedEntry() const;
    void WriteCallList();
    void ShowKnockAgain();
    void CloseCall();
    void RaisePoliceSlider(int interestBefore);
    void ReportScore(const std::string& board, long long score, const char* table, std::string_view key);
    // The place whose entry the current removal takes out; cleared once it is out, so that
    // the second pass after a deal takes nothing more.
    int removePlace_ = -1;
};
