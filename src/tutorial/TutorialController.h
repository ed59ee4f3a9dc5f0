#pragma once
// The guided first-run tutorial of district 1 and the tutorial panel it owns: the speech
// bubble with its four pointers, the character that slides in from an edge, the pointing
// hand, Next and Skip, and the short-rules bubble. Each of the thirty steps shows a text,
// points the hand at one target, locks what must not be used and arms exactly one trigger
// that starts the next step. The tutorial never blocks input itself: it writes the
// Globals flags that the gameplay components test.
// The same controller runs the one-shot topic tips and the start of the newspaper tour.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {
class UILabel;
class UIButton;
class UITweener;
class TweenPosition;
class ClickList;
}  // namespace engine
class InGameButtons;
class InfoClickManager;
class SmoothFollow2D;
class LampsManager;
class LampsMenuItemsElmnts;
class ChoosePanel;
class NewspaperController;
class QuestGenerator;

class TutorialController : public engine::Behaviour {
    KV_CLASS(TutorialController)
public:
    engine::Ref<engine::Object> leaderBoardController;  // not used
    engine::Ref<InGameButtons> inGameButtons;
    engine::Ref<InfoClickManager> infoClickManager;
    engine::Ref<engine::Object> mainCam, myUiCam;
    engine::Ref<engine::Object> topAnchor_T, botAnchor_T, leftAnchor_T, rightAnchor_T;
    // The character's vertical position.
    static inline float rastaYpos = -363.8f;
    engine::Vec3 leftRastaPos, rightRastaPos;
    engine::Ref<engine::Object> moveBtnLeftGO, moveBtnRightGO;
    engine::Ref<SmoothFollow2D> smoothFollow;

    engine::Ref<engine::Object> tutorPanel_GO, tutorBubble_GO, shortTutorBubble_GO;
    engine::Ref<engine::Object> tutorBubleLeftTopTriangle_GO, tutorBubleLeftBotTriangle_GO,
        tutorBubleRightTopTriangle_GO, tutorBubleRightBotTriangle_GO;
    engine::Ref<engine::Object> rastaman_GO, hand_GO, darkBg_GO;
    engine::Ref<engine::UILabel> tutorTextLbl;
    engine::Ref<engine::UIButton> nextBtn;
    engine::Ref<engine::UILabel> nextBtnTextLbl;
    engine::Ref<engine::UIButton> skipBtn;
    engine::Ref<engine::UILabel> skipBtnTextLbl, skipBtnShortTutorTextLbl, nextBtnShortTutorTextLbl,
        shortTutorTextLbl;

    // Step targets and the controls the steps lock.
    engine::Ref<engine::Object> pot1_GO, potPlace1_GO, unlockPot1Btn_GO, closePot1MenuBtn_GO;
    engine::Ref<engine::Object> lamp1_TutorTarget, lamp1_Sprite, unlockLamp1Btn, closeLamp1MenuBtn;
    engine::Ref<LampsManager> lampsManager;
    engine::Ref<LampsMenuItemsElmnts> lampsMenuItemsElmnts;
    engine::Ref<engine::Object> temperScaleUI_GO, seedsBtn_GO, powerBtn_GO, potSettingsBtn_GO;
    engine::Ref<ChoosePanel> choosePanel;
    engine::Ref<engine::Object> shopSourDeiselBtn_GO;
    std::vector<engine::Ref<engine::Object>> shopSeedsBtnsForDeactArr;
    engine::Ref<engine::Object> closeShopPanelBtn;
    std::vector<engine::Ref<engine::Object>> shopWaterBtnsForDeactArr;
    engine::Ref<engine::Object> shopWater10Btn_GO, shopWaterPanelBtn_GO;
    std::vector<engine::Ref<engine::Object>> seedsBtnsForDeactArr;
    engine::Ref<engine::Object> SD_seedBtn_GO, backSeedsMenuBtn, smellScaleIconTarget, potMenuPanel;
    std::vector<engine::Ref<engine::Object>> fertilizeBtnssForDeactArr;
    engine::Ref<engine::Object> instGrowMenuBtn, backPowerMenuBtn, plant1GO;
    std::vector<engine::Ref<engine::Object>> shopLicensesBtnsForDeactArr;
    engine::Ref<engine::Object> shopLicense10Btn_GO, shopBtn_GO, swipeHandGO;
    engine::Ref<engine::Object> getOutCustBuubleBtn, yesCustBubbleBtn, noCustBubbleBtn, minusPriceBtnGO,
        plusPriceBtnGO, characterContainerGO;
    engine::Ref<engine::Object> pomp1GO, elShieldGO, tableGO, energyScaleTargetGO;
    engine::Ref<engine::Object> copsInterestScale_GO;

    // The newspaper and phone tour's controls.
    engine::Ref<engine::Object> newsPaper_GO, newsPaperTeargForHand_GO;
    std::vector<engine::Ref<engine::Object>> newsPaperGetQuestBtnArr;
    engine::Ref<engine::Object> closeNewspPanSprite, botPhoneIconNewspapGO, getQuestNewspapBtn;
    engine::Ref<NewspaperController> newspaperCtrl;
    std::vector<engine::Ref<QuestGenerator>> questGenerators;
    engine::Ref<engine::Object> phone_GO, callInCallListBtn, closeQuestCallListBtn, darkPanelCallListGO;
    engine::Ref<engine::Object> plusPricePhoneBtn, minusPricePhoneBtn, yesSellPhoneBtn, noSellPhoneBtn;
    engine::Ref<engine::Object> mainKnockingContainerGO;
    bool isKnockingContainerActive = false;
    engine::Ref<engine::Object> phoneDialogsCtrl;  // not used
    // While one of these is shown the topic tips stay silent.
    engine::Ref<engine::Object> newspapPlaxPanelGO, notebookPlaxPanelGO, chatCallPlaxPanelGO;

    // Top-bar buttons disabled while the tutorial runs.
    engine::Ref<engine::Object> settingsBtn, reputationBtn, stashBtn;
    engine::Vec2 topBublePos{129, 190};
    engine::Vec2 botBublePos{129, -238};
    engine::Ref<engine::UILabel> debugText3, debugText4;
    bool isInited = false;
    // The lamp-menu buttons step 4 disabled, for step 5.
    std::vector<engine::Ref<engine::Object>> tempBtnsStateList;

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;

    // The set-up; the per-step driver calls it until it has run once.
    void Init();
    // The choice of way: the welcome's Next, then "Start game" shows the short rules.
    void TutorShowChooseTutWay();
    void TutorShowShortTut();

    void TutorStep1();
    void TutorStep2();
    void TutorStep3();
    void TutorStep4();
    void TutorStep5();
    void TutorStep6();
    void TutorStep7();
    void TutorStep8();
    void TutorStep9();
    void TutorStep10();
    void TutorStep11();
    void TutorStep12();
    void TutorStep13();
    void TutorStep14();
    void TutorStep15();
    void TutorStep16();
    void TutorStep17();
    void TutorStep18();
    void TutorStep19();
    void TutorStep20();
    void TutorStep21();
    void TutorStep22();
    void TutorStep23();
    void TutorStep24();
    void TutorStep25();
    void TutorStep26();
    void TutorStep27();
    void TutorStep28();
    void TutorStep29();
    void TutorStep30();
    // The bodies of the steps that run a moment after their tap, so that the tap's own
    // handlers still see the previous stage.
    void _TutorStep2();
    void _TutorStep7();
    void _TutorStep9();
    void _TutorStep10();
    void _TutorStep22();
    // Next is re-armed a moment after the tap that ran the step, so one tap runs one step.
    void SetNextBtnCallback28();
    void SetNextBtnCallback29();
    void SetNextBtnCallback30();
    void SetNextBtnCallbackFinishTutor();

    // Ends the tutorial after step 30, or skips it from the short rules.
    void FinishTutor();
    void SkipTutor();
    // The tips' and the tour's Ok.
    void CloseTutorPanel();

    // Presentation.
    // Timed: each acts once after its delay; the caller does not wait.
    void ShowHand(float delay, engine::Object* target, engine::Vec3 rot);
    // ShowHand with the z angle alone, as scripts call it.
    void ShowHandAt(float delay, engine::Object* target, float angle) {
        ShowHand(delay, target, {0, 0, angle});
    }
    void HideHand(float delay);
    void HideHand();
    void MoveRastaFromLeft();
    void MoveRastaFromRight();
    void SetLeftTopBubble();
    void SetLeftBotBubble();
    void SetRightTopBubble();
    void SetRightBotBubble();
    void SetGlobalPlaxOpenedTrue(float delay);
    void SetGlobalFreezeCamTrue(float delay);

    // Locks (started 0.15 s late) and restores (at once).
    void DeactivePot1MenuBtns(float delay);
    void ReactivatePot1MenuBtns();
    void DeactivateLamp1MenuBtns(float delay);
    void ReactivateLamp1MenuBtns();
    void DeactivePot1WaterSeedsMenuBtns(float delay);
    void ReactivatePot1WaterSeedsMenuBtns();
    void DeactivatePot1SeedsMenuBtns(float delay);
    void ReactivatePot1SeedsMenuBtns();
    void DeactivateShopSeedsBtns(float delay);
    void ReactivateShopSeedsBtns();
    void DeactivateShopWaterBtns(float delay);
    void ReactivateShopWaterBtns();

    // The one-shot tips; safe to call on every fixed step (each returns at once while
    // something else is on screen, outside district 1, or once shown).
    void TutorCopStep();
    void TutorBrokeItemStep();
    void TutorSmellStep();
    void TutorHighTemperStep();
    bool IsPhoneCallsPanelsOpend() const;
    // The newspaper and phone tour (TutorialNewspaperTour.cpp). The start, from the level-up
    // popup at level 3: once per save, and only in a room that holds the tour's objects.
    void TutorStep1Newspap();
    // The newspaper tap, Next, ad 3's take button, the phone tap and the deal's Yes.
    void TutorStep2Newspap();
    void TutorStep3Newspap();
    void TutorStep4Newspap();
    void TutorStep5Newspap();
    void TutorStep6Newspap();
    // Timed, 0.5 s and 0.2 s after the call: the tour's order written into ad 3, and every
    // take button of the newspaper disabled.
    void SetQuestTutorParams();
    void BlockNewspaperBtns();
    // The call button: the hand, the character and the bubble hidden.
    void HideRastaAndBubble();
    // Next labelled "Finish".
    void FinishNewsPaperTutor();

    // The stage the running tutorial last wrote (-1 outside it); a write by someone else is
    // put back at the next fixed step.
    int keptStage() const { return keptStage_; }
    // The step method the current trigger runs, "" when none is armed.
    const std::string& armedStep() const { return armedMethod_; }
    // The step whose text the bubble shows (0 the welcome, -1 another text), and the object
    // the hand points at (null while it is hidden or on its way).
    int textStep() const { return textStep_; }
    engine::Object* handTarget() const;

    static void Register();

private:
    // Writes the step's stage and freezes the camera (step 23 frees it), logs its name,
    // and removes the trigger that started it.
    void BeginStep(int n);
    // Arms `method` on the click list of the target's button or event trigger, after the
    // target's own handlers. False (and the tutorial ended) when there is none.
    bool ArmClick(engine::Object* target, const char* method);
    bool ArmNext(const char* method);
    // A temporary click trigger on a world object: "TutorStep<n>".
    bool ArmTrigger(engine::Object* target, int stepNum);
    void Disarm();
    void SetText(const std::string& text);
    void SetBubblePos(engine::Vec2 pos);
    void SetHandFlip(bool flipped);
    void ShowNext(bool shown);
    void MoveCameraX(float x);
    void ShowArrows(bool shown);
    void SetTopBarButtons(bool enabled);
    void SetStrayTaps(bool allowed);
    // Ends the guided tutorial writing only its finish flags (no stock or equipment),
    // restoring every lock and the arrows: a save past its first sale, or a step whose
    // target is missing.
    void EndFlagsOnly();
    void Fail(const std::string& why);
    // Shows tip 0 to 3 (police, smell, broken item, high temperature) when nothing else
    // is on screen; its key is written as it is shown.
    void OneShotTip(std::size_t tip);
    [[gnu::noinline]] void ShowTip(std::size_t tip);
    // The rarer parts of the fixed step, apart so that its usual path stays short.
    [[gnu::noinline]] void ShowDebugFlags(engine::UILabel& label);
    [[gnu::noinline]] void ShowDebugTutorial(engine::UILabel& label);
    [[gnu::noinline]] void GuidedStep();
    // Runs fn once after `delay` seconds of game time, or at the next fixed step.
    engine::RoutineId After(double delay, std::function<void()> fn);
    engine::RoutineId AtNextFixedStep(std::function<void()> fn);
    bool Running() const;

    engine::Ref<engine::Object> armedTarget_;
    engine::Ref<engine::Behaviour> armedTrigger_;
    std::string armedMethod_;
    int keptStage_ = -1;
    int textStep_ = -1;
    engine::Ref<engine::Object> handTarget_;
    engine::RoutineId handShow_, handHide_;
    bool guided_ = false;  // this scene runs the guided tutorial
};
