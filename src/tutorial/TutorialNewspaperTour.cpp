// The newspaper and phone tour of TutorialController: six steps from the newspaper's first
// opening at level 3 to a phone deal, on the guided tutorial's panel. Each step counts
// itself in Globals::newsPaperTutorialStage and arranges the room's controls so that only
// its own action can be taken; the trade's components test that stage (the door holds
// its knocks, the phone opens over the open panels, the call list stays open at 4).
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/click_list.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/TextsHolder.h"
#include "shell/UIHelpers.h"
#include "trade/NewspaperController.h"
#include "trade/QuestGenerator.h"
#include "tutorial/TutorClickTempComponent.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialRecords.h"

using engine::Object;
using engine::Prefs;
using engine::Ref;

namespace {

// Written when the tour starts: present = the tour never starts again in this save.
constexpr std::string_view kTourStartedKey = "TutorNewspaperComplete";
// 1 while the newspaper waits for its first tap, -1 from then on (the ads are drawn
// afresh at each opening of the newspaper only while it is -1).
constexpr std::string_view kNewspaperStageKey = "NewspaperTutorStage";
// The tour's order, placed in ad slot 3 and sold by phone at the end.
constexpr std::size_t kTourAd = 2;
constexpr const char* kTourAdId = "3";
constexpr const char* kTourStrain = "Sour Diesel";
constexpr const char* kTourCompany = "Manson Pharmacy";
constexpr int kTourUnits = 5;
// The stash is raised to this at step 2, so the order can be sold.
constexpr int kTourStock = 10;
constexpr const char* kTriggerSuffix = "Newspap";
constexpr double kOrderDelay = 0.5;
constexpr double kBlockDelay = 0.2;
constexpr float kHandDelay = 0.25f;

std::string Key(std::string_view k) {
    return std::string(k);
}
void Show(Object* o) {
    if (o) engine::UiShow(o);
}
void Hide(Object* o) {
    if (o) engine::UiHide(o);
}
bool Shown(const Ref<Object>& o) {
    return o && o->activeSelf();
}

// The click list a tap on the object runs: its toolkit button's or its engine-style button's.
engine::ClickList* ClickListOf(Object* o) {
    if (!o) return nullptr;
    if (auto* b = o->GetComponent<engine::UIButton>()) return &b->onClick;
    if (auto* b = o->GetComponent<engine::Button>()) return &b->onClick;
    return nullptr;
}
void AddClick(Object* o, TutorialController* t, const char* method) {
    if (engine::ClickList* list = ClickListOf(o)) list->Add(t, method);
}
void RemoveClick(Object* o, TutorialController* t, const char* method) {
    if (engine::ClickList* list = ClickListOf(o)) list->Remove(t, method);
}

void SetUsable(Object* o, bool on) {
    if (!o) return;
    if (auto* b = o->GetComponent<engine::UIButton>()) b->isEnabled = on;
    if (auto* b = o->GetComponent<engine::Button>()) b->interactable = on;
}

// The object's own tap collider on or off (a tap then reaches what lies under it).
void SetCollider(Object* o, bool on) {
    if (!o) return;
    if (auto* c = o->GetComponent<engine::BoxCollider>()) c->enabled = on;
}

// A one-shot tap trigger on a world object that sends "TutorStep<n>Newspap".
void AddTrigger(TutorialController* t, Object* target, int step) {
    if (!target) return;
    auto* trigger = target->AddComponent<TutorClickTempComponent>();
    trigger->tutorCtrl = t;
    trigger->tutorStepNum = step;
    trigger->additTutorStepName = kTriggerSuffix;
}

// The remove button of the call-list entry whose call button the tour points at.
Object* RemoveButtonBeside(Object* callBtn) {
    Object* entry = callBtn ? callBtn->parent() : nullptr;
    return entry ? entry->FindChild("RemoveBtn") : nullptr;
}

QuestGenerator* TourAd(const TutorialController& t) {
    return kTourAd < t.questGenerators.size() ? t.questGenerators[kTourAd].Get() : nullptr;
}

// The objects the tour's steps arm, lock or point at; empty when the room holds them all.
std::string MissingTourObjects(const TutorialController& t) {
    const std::pair<const char*, bool> needed[] = {
        {"tutorPanel_GO", bool(t.tutorPanel_GO)},
        {"tutorBubble_GO", bool(t.tutorBubble_GO)},
        {"nextBtn", bool(t.nextBtn)},
        {"hand_GO", bool(t.hand_GO)},
        {"newsPaper_GO", bool(t.newsPaper_GO)},
        {"newsPaperTeargForHand_GO", bool(t.newsPaperTeargForHand_GO)},
        {"newspaperCtrl", bool(t.newspaperCtrl)},
        {"closeNewspPanSprite", bool(t.closeNewspPanSprite)},
        {"getQuestNewspapBtn", ClickListOf(t.getQuestNewspapBtn.Get()) != nullptr},
        {"questGenerators[2]", TourAd(t) != nullptr},
        {"phone_GO", bool(t.phone_GO)},
        {"callInCallListBtn", ClickListOf(t.callInCallListBtn.Get()) != nullptr},
        {"closeQuestCallListBtn", bool(t.closeQuestCallListBtn)},
        {"darkPanelCallListGO", bool(t.darkPanelCallListGO)},
        {"plusPricePhoneBtn", bool(t.plusPricePhoneBtn)},
        {"minusPricePhoneBtn", bool(t.minusPricePhoneBtn)},
        {"yesSellPhoneBtn", ClickListOf(t.yesSellPhoneBtn.Get()) != nullptr},
        {"noSellPhoneBtn", bool(t.noSellPhoneBtn)},
    };
    std::string missing;
    for (const auto& [name, present] : needed)
        if (!present) missing += missing.empty() ? name : std::string(", ") + name;
    return missing;
}

// The tour's order written into ad 3's labels and saved as its record. A draw of the
// ad that is still pending would overwrite it, so it is called off.
void PlaceTourOrder(TutorialController& t) {
    QuestGenerator* ad = TourAd(t);
    if (!ad) return;
    ad->CancelCalls("Generation");
    ad->StopAllRoutines();
    ad->noData = false;
    if (auto* l = ad->needText.Get()) l->text = kTourStrain;
    if (auto* l = ad->headerText.Get()) l->text = kTourCompany;
    if (auto* l = ad->needCountText.Get()) l->text = std::to_string(kTourUnits);
    ad->SaveData(kTourAdId, 0, 0, 0, kTourUnits);
}

void BlockTakeButtons(TutorialController& t) {
    for (const Ref<Object>& b : t.newsPaperGetQuestBtnArr) SetUsable(b.Get(), false);
    SetUsable(t.getQuestNewspapBtn.Get(), false);
}

// The flags every step writes first.
void EnterStage(int stage) {
    Globals::FreezeCam = 1;
    Globals::isTutorial = true;
    Globals::newsPaperTutorialStage = stage;
}

}  // namespace

void TutorialController::TutorStep1Newspap() {
    if (Prefs::HasKey(Key(kTourStartedKey))) return;
    // A room without the tour's objects (a district without the trade's desk) shows no
    // tour and keeps it for a room that has them.
    if (const std::string missing = MissingTourObjects(*this); !missing.empty()) {
        engine::Log::Info("TutorStep1Newspap: no " + missing + "; the newspaper tour does not start");
        return;
    }
    Prefs::SetInt(Key(kTourStartedKey), 1);
    Prefs::SetInt(Key(kNewspaperStageKey), 1);
    engine::Log::Info("TutorStep1Newspap");

    if (auto* l = nextBtnTextLbl.Get()) l->text = TextsHolder::nextBtnText;
    EnterStage(1);
    SetText(TextsHolder::tutorialTextStep34);
    HideHand();

    ShowArrows(false);
    Show(tutorPanel_GO.Get());
    Show(rastaman_GO.Get());
    Show(tutorBubble_GO.Get());
    if (auto* skip = skipBtn.Get()) Hide(skip->gameObject());
    ShowNext(false);
    Hide(darkBg_GO.Get());
    if (auto* next = nextBtn.Get()) {
        next->onClick.Clear();
        if (auto* blink = next->gameObject()->GetComponent<engine::UITweener>()) blink->enabled = false;
    }

    if (Object* paper = newsPaper_GO.Get()) MoveCameraX(paper->position().x);
    SetBubblePos({117, 200});
    SetRightTopBubble();
    MoveRastaFromLeft();

    SetCollider(newsPaper_GO.Get(), true);
    SetCollider(phone_GO.Get(), false);
    ShowHand(kHandDelay, newsPaperTeargForHand_GO.Get(), {0, 0, 13});
    AddTrigger(this, newsPaper_GO.Get(), 2);
    Hide(shortTutorBubble_GO.Get());
}

void TutorialController::TutorStep2Newspap() {
    engine::Log::Info("TutorStep2Newspap");
    EnterStage(2);
    Prefs::SetInt(Key(kNewspaperStageKey), -1);
    SetText(TextsHolder::tutorialTextStep35);
    HideHand();

    const std::string stash = Globals::DKey(tutorial::kSourDieselBase);
    if (Prefs::GetInt(stash, 0) < kTourStock) Prefs::SetInt(stash, kTourStock);

    SetQuestTutorParams();
    BlockNewspaperBtns();
    SetRightBotBubble();
    SetBubblePos({98, -160});
    // The newspaper stays open until its ad is taken.
    SetCollider(closeNewspPanSprite.Get(), false);

    if (auto* next = nextBtn.Get()) next->onClick.Clear();
    ShowNext(true);
    AddClick(nextBtn ? nextBtn->gameObject() : nullptr, this, "TutorStep3Newspap");
}

void TutorialController::SetQuestTutorParams() {
    CallLater("SetQuestTutorParams", kOrderDelay, [this] { PlaceTourOrder(*this); });
}

void TutorialController::BlockNewspaperBtns() {
    CallLater("BlockNewspaperBtns", kBlockDelay, [this] { BlockTakeButtons(*this); });
}

void TutorialController::TutorStep3Newspap() {
    engine::Log::Info("TutorStep3Newspap");
    RemoveClick(nextBtn ? nextBtn->gameObject() : nullptr, this, "TutorStep3Newspap");
    EnterStage(3);
    // A Next tapped before step 2's timed work came due: it is done now, so that the take
    // button is neither locked after this step frees it nor takes an ad still being drawn.
    if (IsCalling("BlockNewspaperBtns")) {
        CancelCalls("BlockNewspaperBtns");
        BlockTakeButtons(*this);
    }
    if (IsCalling("SetQuestTutorParams")) {
        CancelCalls("SetQuestTutorParams");
        PlaceTourOrder(*this);
    }

    SetRightTopBubble();
    // Below the top row of ads, so that ad 3 and its take button stay in view.
    SetBubblePos({62, -160});
    ShowNext(false);
    SetText(TextsHolder::tutorialTextStep36);
    HideHand();
    ShowHand(kHandDelay, getQuestNewspapBtn.Get(), {0, 0, 22});
    SetUsable(getQuestNewspapBtn.Get(), true);
    AddClick(getQuestNewspapBtn.Get(), this, "TutorStep4Newspap");
}

void TutorialController::TutorStep4Newspap() {
    engine::Log::Info("TutorStep4Newspap");
    EnterStage(4);
    RemoveClick(getQuestNewspapBtn.Get(), this, "TutorStep4Newspap");
    HideHand();

    // The newspaper closes as its close sprite would close it.
    if (Object* close = closeNewspPanSprite.Get()) {
        for (auto* off : close->GetComponents<SetOnOffObject>()) off->SetOffTarget();
    }
    if (NewspaperController* paper = newspaperCtrl.Get()) paper->ClosePanel();
    SetCollider(closeNewspPanSprite.Get(), true);
    Hide(closeNewspPanSprite.Get());
    Hide(botPhoneIconNewspapGO.Get());

    // A visitor's knock waits: its bubble is put away until the end.
    isKnockingContainerActive = Shown(mainKnockingContainerGO);
    if (isKnockingContainerActive) Hide(mainKnockingContainerGO.Get());

    SetCollider(newsPaper_GO.Get(), false);
    SetCollider(phone_GO.Get(), true);
    Show(phone_GO.Get());
    ShowNext(false);
    if (Object* phone = phone_GO.Get()) MoveCameraX(phone->position().x);

    SetRightBotBubble();
    SetBubblePos({124, -201});
    SetText(TextsHolder::tutorialTextStep37);
    ShowHand(kHandDelay, phone_GO.Get(), {0, 0, -50});
    AddTrigger(this, phone_GO.Get(), 5);
}

void TutorialController::TutorStep5Newspap() {
    engine::Log::Info("TutorStep5Newspap");
    EnterStage(5);
    SetUsable(closeQuestCallListBtn.Get(), false);
    HideHand();
    Hide(rastaman_GO.Get());
    Hide(tutorBubble_GO.Get());
    ShowHand(kHandDelay, callInCallListBtn.Get(), {0, 0, 50});

    // Only the call and the sale at the offered price: no tap beside the list, no refusal,
    // no price change.
    SetCollider(darkPanelCallListGO.Get(), false);
    SetUsable(noSellPhoneBtn.Get(), false);
    SetCollider(plusPricePhoneBtn.Get(), false);
    SetCollider(minusPricePhoneBtn.Get(), false);
    // The call list's own lock holds only while the stage is 4, and this tap has moved it
    // on: removing the tour's entry now would leave the tour with nothing to call.
    SetUsable(RemoveButtonBeside(callInCallListBtn.Get()), false);

    AddClick(callInCallListBtn.Get(), this, "HideRastaAndBubble");
    AddClick(yesSellPhoneBtn.Get(), this, "TutorStep6Newspap");

    SetCollider(newsPaper_GO.Get(), true);
    SetCollider(phone_GO.Get(), true);
    // Step 4 hid the newspaper's close sprite inside the closed panel; the panel's opening
    // does not show it again, so it is back before the newspaper can be opened.
    Show(closeNewspPanSprite.Get());
}

void TutorialController::HideRastaAndBubble() {
    HideHand();
    Hide(rastaman_GO.Get());
    Hide(tutorBubble_GO.Get());
}

void TutorialController::TutorStep6Newspap() {
    engine::Log::Info("TutorStep6Newspap");
    EnterStage(6);
    RemoveClick(yesSellPhoneBtn.Get(), this, "TutorStep6Newspap");
    RemoveClick(callInCallListBtn.Get(), this, "HideRastaAndBubble");

    SetCollider(darkPanelCallListGO.Get(), true);
    SetUsable(noSellPhoneBtn.Get(), true);
    SetCollider(plusPricePhoneBtn.Get(), true);
    SetCollider(minusPricePhoneBtn.Get(), true);
    SetUsable(closeQuestCallListBtn.Get(), true);
    SetUsable(RemoveButtonBeside(callInCallListBtn.Get()), true);

    HideHand();
    Show(rastaman_GO.Get());
    Show(tutorBubble_GO.Get());
    SetText(TextsHolder::tutorialTextStep39);
    ShowArrows(true);
    ShowNext(true);
    if (auto* l = nextBtnTextLbl.Get()) l->text = TextsHolder::finishBtnText;

    SetBubblePos(topBublePos);
    MoveRastaFromLeft();
    SetRightTopBubble();
    AddClick(nextBtn ? nextBtn->gameObject() : nullptr, this, "FinishNewsPaperTutor");
}

void TutorialController::FinishNewsPaperTutor() {
    engine::Log::Info("FinishNewsPaperTutor");
    RemoveClick(nextBtn ? nextBtn->gameObject() : nullptr, this, "FinishNewsPaperTutor");
    Globals::newsPaperTutorialStage = 0;
    Prefs::SetInt(Key(kNewspaperStageKey), -1);
    CloseTutorPanel();
    if (isKnockingContainerActive) Show(mainKnockingContainerGO.Get());
}
