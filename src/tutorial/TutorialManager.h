#pragma once
// The older hand-pointer overlay of the grow room: a character's speech in one of two
// bubbles, a pointing hand with named clips, Next and Skip. It follows three tracks kept in
// Globals (the first-run guide on TutorialStage, the equipment tour and the police tip on
// brokenPotAndPoliceStage, the newspaper tour on newsPaperTutorialStage), polls them every
// frame and reacts to a stage once, when guideStageChange is raised; the reaction clears
// it. Other components raise the flag whether or not a scene holds the overlay.
// A name, tag or clip the overlay does not find skips that action with one log line.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/core/watched.h"

namespace engine {
class Text;
class UIButton;
}  // namespace engine
class InfoClickManager;
class NewspaperController;
class QuestGenerator;
class Reloader;

class TutorialManager : public engine::Behaviour {
    KV_CLASS(TutorialManager)
public:
    // The hand pointer (its parent is shown with it in some stages) and the newspaper
    // track's hand, whose child "Hand2ForNewspaperTutor" plays that animator state.
    engine::Ref<engine::Object> Hand, handForNewspapTutor;
    engine::Ref<engine::Object> BubbleLeft, BubbleRight;
    engine::Ref<engine::Text> label, label1;
    engine::Ref<engine::Object> NextBtn, NextBtn2, SkipBtn;
    // Shown only while no guide runs.
    engine::Ref<engine::Object> CloseFirstMenu, CloseFirstMenu2;
    engine::Ref<engine::UIButton> ShopButton, SettingsButton;
    // The room camera's object (SmoothFollow2D and Pan).
    engine::Ref<engine::Object> mainCamera, conditionerGO, lampCordGO, phoneGO, mainKnockingContainer;
    engine::Ref<InfoClickManager> infoClickManager;
    engine::Ref<NewspaperController> newspaperController;
    std::vector<engine::Ref<QuestGenerator>> questGenerators;
    engine::Ref<Reloader> reloader;
    // The overlay's 37 texts, filled at scene start and when the tour or the police tip
    // begins.
    std::vector<std::string> tempStr;
    bool allowNextStepNewspaperTutor = false;
    // The knock display was shown when the newspaper track hid it.
    bool isKnockingContainerActive = false;
    bool isInited = false;
    // This overlay has shown and closed the police tip.
    bool isLastTutorShowed = false;

    // Watched: the steps that raise it rest while it stays raised.
    static inline engine::Watched<bool> guideStageChange = false;

    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // Both Next buttons.
    void Next();
    // The Skip button: the first-run guide's end state, then the scene again.
    void SkipTutorial();
    // The newspaper and phone controls: the newspaper track's next stage.
    void MoveNewspaperAnimToNextStage();
    void MoveCamToPhone();

    // Timed helpers (scaled time; the caller does not wait).
    // 0.5 s later: the left or the right bubble.
    void showText(bool left);
    // 0.6 s later: the hand placed by code.
    void HandAppearenceDelay(int code);
    // 1.3 s later "Hand10"; once the camera has reached the door, the overlay goes.
    void nextMove1();
    // Every object tagged "Tutorial" hidden; at tour stage 13 the scene reloads.
    void HideTutorial();
    void HidePoliceTutor();
    // Every newspaper ad but the fourth gets its take button disabled.
    void LockAllNewspaperButtons();
    void FixHandRotation();
    void FillTexts();

    static const std::vector<std::string>& Texts();
    static void Register();

    // The bubble texts as drawn: a text's child "Lines" shows it broken into lines that fit
    // the bubble (the text itself keeps the words as given).
    static std::string BubbleLines(std::string_view text);

private:
    void SyncLines(engine::Text* text, std::string& drawnFrom);
    std::string leftDrawnFrom_, rightDrawnFrom_;
    engine::Routine DoorMove();
    // The hand's animation plays the clip; a clip it does not hold is logged and skipped.
    void PlayHand(std::string_view clip);
    void TurnHand(float degrees);
    void HandToX(float x);
    void HandToY(float y);
    // An active object by name, or null after one log line.
    engine::Object* Named(std::string_view name) const;
    void SetLabel(bool left, int index);
    void NextBtn2Text(std::string_view text);
    void FirstRunReaction(int stage);
    void TourReaction(int stage);
    void NewspaperTrack();
    void PoliceDeactivator(double delay);
    void HandCode(int code);
};
