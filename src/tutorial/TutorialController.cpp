/*
 * Drives a guided tutorial of thirty steps in district 1 and, outside it, short tips shown in the
 * same panel. Init, run from the first fixed step or by an earlier tip, either clears the flags,
 * ends the tutorial or begins a guided run. In a guided run each step goes through BeginStep,
 * which drops the old trigger and sets the stage, then locks buttons, places hand, bubble and
 * character, and arms whatever starts the next step. Globals and Prefs carry the state shared with
 * the rest of the game, while guided_ and keptStage_ hold the controller's own record, which
 * GuidedStep enforces. FinishTutor, SkipTutor and EndFlagsOnly are the ways out, and all three
 * write the completion key that keeps Init from starting again.
 */
#include "tutorial/TutorialController.h"

#include <array>
#include <string>

#include "growroom/InGameButtons.h"
#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "growroom/LampsMenuItemsElmnts.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/reflect.h"
#include "platform/core/world.h"
#include "platform/input/camera.h"
#include "platform/input/input.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/click_list.h"
#include "platform/ui/tools.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"
#include "shell/ChoosePanel.h"
#include "shell/Globals.h"
#include "shell/SmoothFollow2D.h"
#include "shell/TextsHolder.h"
#include "tutorial/TutorClickTempComponent.h"
#include "tutorial/TutorialRecords.h"

using engine::Behaviour;
using engine::Object;
using engine::Prefs;
using engine::Ref;

namespace {

// An empty reference counts as not shown, and so does an object that is switched on itself but
// sits under a hidden parent.
bool Shown(const Ref<Object>& o) {
    return o && o->activeInHierarchy();
}
// A null object is skipped, which lets the steps pass Get() results straight in without testing
// each one.
void Show(Object* o) {
    if (o) engine::UiShow(o);
}
void Hide(Object* o) {
    if (o) engine::UiHide(o);
}
std::string Flag(bool b) {
    return b ? "True" : "False";
}
std::string Key(std::string_view k) {
    return std::string(k);
}

// Labels do not wrap: the bubble's text is broken into lines at spaces.
std::string Wrapped(const std::string& text, std::size_t width = 46) {
    // A greedy wrap that only swaps spaces for newlines, so the result has the length of the
    // input. A word longer than width has no space to break at and runs past the limit. Width
    // counts bytes, so text in a multi-byte encoding breaks after fewer letters than the number
    // says.
    std::string out;
    std::size_t lineStart = 0, lastSpace = std::string::npos;
    for (char c : text) {
        out.push_back(c);
        // A newline already in the text starts the count again, and the spaces before it are
        // forgotten so that a finished line is not broken a second time.
        if (c == '\n') {
            lineStart = out.size();
            lastSpace = std::string::npos;
            continue;
        }
        if (c == ' ') lastSpace = out.size() - 1;
        // The test runs after the character is added, so a line of exactly width characters is
        // left alone. With width 5, "abc def" reaches six characters at the e; the space at index
        // 3 becomes a newline, the new line starts at index 4 and the result is "abc" over "def".
        if (out.size() - lineStart > width && lastSpace != std::string::npos && lastSpace >= lineStart) {
            out[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            // The space just used was the latest one seen, so the line that starts after it holds
            // none yet.
            lastSpace = std::string::npos;
        }
    }
    return out;
}

// The click list a tap on the object runs: its toolkit button's, its engine-style
// button's or its event trigger's.
engine::ClickList* ClickListOf(Object* o) {
    // The first kind of component found wins, in this order, even if the object carries several.
    // ArmClick adds through this lookup and Disarm removes through it, so an object's button
    // components should not change while a step is armed on it. The result points into the
    // component and is used at once, not kept.
    if (!o) return nullptr;
    if (auto* b = o->GetComponent<engine::UIButton>()) return &b->onClick;
    if (auto* b = o->GetComponent<engine::Button>()) return &b->onClick;
    if (auto* t = o->GetComponent<engine::EventTrigger>()) return &t->onClick;
    return nullptr;
}

// Enables (toolkit) or makes interactable (engine-style) the object's button.
void SetUsable(Object* o, bool on) {
    // Unlike ClickListOf, this sets both kinds of button if the object has both. Only the button's
    // own switch changes: click entries and colliders stay as they are, and an object without a
    // button is left alone.
    if (!o) return;
    if (auto* b = o->GetComponent<engine::UIButton>()) b->isEnabled = on;
    if (auto* b = o->GetComponent<engine::Button>()) b->interactable = on;
}
void SetUsable(const std::vector<Ref<Object>>& list, bool on) {
    for (const Ref<Object>& o : list) SetUsable(o.Get(), on);
}

// The text of the button's first child (its caption).
void SetCaptionColor(Object* button, engine::Color c) {
    if (!button) return;
    // Children are tried in order until one yields a text; texts in later children keep their
    // colour.
    for (Object* child : button->children())
        if (auto* t = child->GetComponentInChildren<engine::TextWidget>(true)) {
            t->color = c;
            return;
        }
}

// Colliders on the object (and its children) switched on or off.
void SetTappable(Object* o, bool on) {
    if (!o) return;
    for (auto* c : o->GetComponentsInChildren<engine::BoxCollider>(true)) c->enabled = on;
}

const std::array<const std::string*, 31>& StepTexts() {
    // The index is the step number, so the order of the entries is a rule: 31 entries for steps 0
    // to 30. Pointers are kept instead of copies, so a step shows what the string holds when the
    // step begins, and SetText can recognise step 0 by its address.
    static const std::array<const std::string*, 31> texts{
        &TextsHolder::tutorialTextStep0,  &TextsHolder::tutorialTextStep1,  &TextsHolder::tutorialTextStep2,
        &TextsHolder::tutorialTextStep3,  &TextsHolder::tutorialTextStep4,  &TextsHolder::tutorialTextStep5,
        &TextsHolder::tutorialTextStep6,  &TextsHolder::tutorialTextStep7,  &TextsHolder::tutorialTextStep8,
        &TextsHolder::tutorialTextStep9,  &TextsHolder::tutorialTextStep10, &TextsHolder::tutorialTextStep11,
        &TextsHolder::tutorialTextStep12, &TextsHolder::tutorialTextStep13, &TextsHolder::tutorialTextStep14,
        &TextsHolder::tutorialTextStep15, &TextsHolder::tutorialTextStep16, &TextsHolder::tutorialTextStep17,
        &TextsHolder::tutorialTextStep18, &TextsHolder::tutorialTextStep19, &TextsHolder::tutorialTextStep20,
        &TextsHolder::tutorialTextStep21, &TextsHolder::tutorialTextStep22, &TextsHolder::tutorialTextStep23,
        &TextsHolder::tutorialTextStep24, &TextsHolder::tutorialTextStep25, &TextsHolder::tutorialTextStep26,
        &TextsHolder::tutorialTextStep27, &TextsHolder::tutorialTextStep28, &TextsHolder::tutorialTextStep29,
        &TextsHolder::tutorialTextStep30};
    return texts;
}

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

// --- Timing ---

engine::RoutineId TutorialController::After(double delay, std::function<void()> fn) {
    // The lambda takes what it needs as parameters and captures nothing. Parameters are copied
    // into the coroutine's frame, but captures would live in the lambda object, a temporary that
    // is gone long before the wait ends. The returned id is what ShowHand and HideHand keep to
    // cancel a pending call.
    return StartRoutine(
        [](TutorialController* self, double wait, std::function<void()> act) -> engine::Routine {
            co_await engine::WaitSeconds(wait);
            // An action that falls due after the controller has died is dropped, since the actions
            // passed in work on this controller's fields.
            if (!self->IsDead()) act();
        }(this, delay, std::move(fn)));
}

// Built like After, with parameters instead of captures, but it waits for a fixed step and not for
// a time in seconds. That moves the work out of the click dispatch that asked for it.
engine::RoutineId TutorialController::AtNextFixedStep(std::function<void()> fn) {
    return StartRoutine([](TutorialController* self, std::function<void()> act) -> engine::Routine {
        co_await engine::WaitFixedStep();
        if (!self->IsDead()) act();
    }(this, std::move(fn)));
}

// Both halves are set together in Init and cleared together by the three ends. Stage 0, the choice
// of way, already counts as running; -1 does not. The shared Globals::TutorialStage is not asked
// because other code writes it too.
bool TutorialController::Running() const {
    return guided_ && keptStage_ >= 0;
}

// --- Engine-driven ---

void TutorialController::OnCreate() {
    // A save that showed the older overlay's equipment tour starts with this tutorial done
    // (district 1 only: elsewhere the controller writes no key).
    if (Globals::curDistrictNum == 1 && Prefs::HasKey(Key(tutorial::kItemsTutorialShownKey)) &&
        Prefs::GetInt(Key(tutorial::kItemsTutorialShownKey), 0) == 1)
        Prefs::SetInt(Key(tutorial::kTutorCompleteKey), 1);
}

void TutorialController::OnStart() {
    // With a camera set, this replaces whatever smoothFollow held, even if the camera turns out to
    // have no such component; later uses test the reference before they follow it.
    if (Object* cam = mainCam.Get()) smoothFollow = cam->GetComponent<SmoothFollow2D>();
}

// Init comes before the Running test, so a guided run that begins here gets its first GuidedStep
// in the same tick. A visible debug label keeps the controller from resting, because the readout
// is refreshed only from this method.
void TutorialController::OnFixedStep() {
    // The debug readout, only while its labels are shown.
    bool readout = false;
    if (auto* l = debugText3.Get(); l && l->gameObject()->activeInHierarchy()) {
        readout = true;
        ShowDebugFlags(*l);
    }
    if (auto* l = debugText4.Get(); l && l->gameObject()->activeInHierarchy()) {
        readout = true;
        ShowDebugTutorial(*l);
    }
    if (!isInited) Init();
    if (Running())
        GuidedStep();
    else if (!readout)
        Rest();  // a guided step begins with a stage change, which wakes it
}

void TutorialController::ShowDebugFlags(engine::UILabel& l) {
    l.text = "PlaxOpened: " + Flag(Globals::PlaxOpened) +
             ", FreezeCam: " + std::to_string(Globals::FreezeCam) +
             ", WaitForTalk: " + Flag(Globals::whaitForTalk);
}

void TutorialController::ShowDebugTutorial(engine::UILabel& l) {
    l.text = "isTutorial: " + Flag(Globals::isTutorial);
}

// First makes keptStage_ win over whatever wrote the shared stage, so that the tests below and the
// delayed callbacks that compare Globals::TutorialStage see this controller's numbering. Then it
// serves stages 23 and 24, which depend on where the camera stands and not only on a tap.
void TutorialController::GuidedStep() {
    // The older overlay's hooks follow another numbering of the same stage: put ours back.
    if (Globals::TutorialStage != keptStage_) {
        engine::Log::Info("Tutorial: stage " + std::to_string(Globals::TutorialStage) + " put back to " +
                          std::to_string(keptStage_));
        Globals::TutorialStage = keptStage_;
    }
    // Without a camera x reads as 0, which lies past neither limit: stage 23 then goes on waiting
    // and stage 24 leaves the camera unfrozen.
    const float camX = mainCam ? mainCam->position().x : 0.0f;
    if (Globals::TutorialStage == 23) {
        // Both flags are written again on every fixed step, so a delayed SetGlobalPlaxOpenedTrue
        // left over from step 22 does not hold for long. At x = -22 the step goes on waiting; at
        // -24 the swipe hand, character and bubble go and step 24 begins.
        Globals::PlaxOpened = false;
        Globals::FreezeCam = 0;
        if (camX < -23.0f) {
            Hide(swipeHandGO.Get());
            Hide(rastaman_GO.Get());
            Hide(tutorBubble_GO.Get());
            TutorStep24();
        }
    }
    // This is a separate test and not an else, so a step 24 begun just above gets its flags in the
    // same tick. They replace the freeze that BeginStep put on: at x = -30 the camera is free, at
    // -34 it is frozen and PlaxOpened is set.
    if (Globals::TutorialStage == 24) {
        const bool atDoor = camX < -33.5f;
        Globals::FreezeCam = atDoor ? 1 : 0;
        Globals::PlaxOpened = atDoor;
    }
}

// --- Set-up and the choice of way ---

void TutorialController::Init() {
    // Init can be reached from the first fixed step, from a tip that comes earlier and through its
    // binding; a second pass would start the choice of way over in the middle of a step.
    if (isInited) return;
    // The presence of the key decides, whatever number is stored under it.
    const bool complete = Prefs::HasKey(Key(tutorial::kTutorCompleteKey));
    // Only district 1 runs the guided tutorial; elsewhere the controller serves the tips.
    if (complete || Globals::curDistrictNum != 1) {
        Hide(tutorPanel_GO.Get());
        Globals::whaitForTalk = false;
        // 100 lies outside the steps 0 to 30 and is the same value the three ends write, so the
        // stage tests in this class do not match it.
        Globals::TutorialStage = 100;
        Globals::isTutorial = false;
        Globals::PlaxOpened = false;
    } else if (Prefs::GetInt(Key(tutorial::kFirstPlayKey), 0) > 0) {
        // A save past its first sale never gets a step armed on what its room has hidden.
        engine::Log::Info("Tutorial: a continued game without TutorComplete ends the tutorial");
        EndFlagsOnly();
    } else {
        Show(tutorPanel_GO.Get());
        Show(tutorBubble_GO.Get());
        Show(rastaman_GO.Get());
        ShowNext(true);
        if (auto* skip = skipBtn.Get()) Hide(skip->gameObject());
        Globals::FreezeCam = 1;
        Globals::PlaxOpened = true;
        MoveCameraX(-30.0f);
        Globals::TutorialStage = 0;
        Globals::whaitForTalk = false;
        Globals::isTutorial = true;
        ShowArrows(false);
        // The top bar stays locked for the whole guided run; FinishTutor, SkipTutor and
        // EndFlagsOnly release it.
        SetTopBarButtons(false);
        // These two go together, as Running needs both. Stage 0 is the time before step 1, and the
        // delayed callback in TutorShowChooseTutWay checks for it.
        guided_ = true;
        keptStage_ = 0;
        SetStrayTaps(false);
    }
    // From here on the set-up is common to every branch, even where the panel was just hidden,
    // because the tips use the same label, button, bubble and character positions. The Next
    // callback added below does not leak into a tip: ShowTip clears the list first.
    SetText(TextsHolder::tutorialTextStep0);
    if (auto* l = nextBtnTextLbl.Get()) l->text = TextsHolder::nextBtnText;
    if (auto* next = nextBtn.Get()) {
        if (auto* blink = next->gameObject()->GetComponent<engine::UITweener>()) blink->enabled = true;
        next->onClick.Add(this, "TutorShowChooseTutWay");
    }
    SetBubblePos(topBublePos);
    const float leftX = leftAnchor_T ? leftAnchor_T->localPosition.x : -960.0f;
    const float rightX = rightAnchor_T ? rightAnchor_T->localPosition.x : 960.0f;
    // The character stands 153.2 units in from each edge. With no anchors the edges are -960 and
    // 960, which gives -806.8 on the left and 806.8 on the right. The slide-in methods use these
    // as their end points, so they rely on Init having run.
    leftRastaPos = {leftX + 153.2f, rastaYpos, 0};
    rightRastaPos = {rightX - 153.2f, rastaYpos, 0};
    if (Object* rasta = rastaman_GO.Get()) rasta->localPosition = leftRastaPos;
    isInited = true;
}

void TutorialController::TutorShowChooseTutWay() {
    // The second screen of stage 0: Next now offers the tutorial and Skip offers to start the
    // game. The old handlers go at once and the new ones come a fixed step later, so taps in
    // between find neither TutorShowShortTut nor TutorStep1.
    engine::Log::Info("TutorShowChooseTutWay");
    auto* next = nextBtn.Get();
    auto* skip = skipBtn.Get();
    if (next) next->onClick.Remove(this, "TutorShowChooseTutWay");
    if (skip) Show(skip->gameObject());
    SetText(TextsHolder::tutorialTextChooseTutorWay);
    if (auto* l = skipBtnTextLbl.Get()) l->text = TextsHolder::startGameText;
    if (skip) skip->onClick.Clear();
    if (auto* l = nextBtnTextLbl.Get()) l->text = TextsHolder::showTutorialText;
    // Not during the tap that ran this: that tap must not also start step 1.
    AtNextFixedStep([this] {
        // The tutorial may have ended before this fixed step came; adding the handlers then would
        // let a later tap on Next start step 1 in a finished tutorial.
        if (Globals::TutorialStage != 0 || !guided_) return;
        if (auto* s = skipBtn.Get()) s->onClick.Add(this, "TutorShowShortTut");
        if (auto* n = nextBtn.Get()) n->onClick.Add(this, "TutorStep1");
    });
}

void TutorialController::TutorShowShortTut() {
    // Swaps the normal bubble for the short one while the stage stays 0, so TutorStep1 can still
    // begin from here and hides the short bubble itself. This method only sets the captions of the
    // two buttons in the short bubble; it does not attach anything to them.
    engine::Log::Info("TutorShowShortTut");
    Hide(tutorBubble_GO.Get());
    Show(shortTutorBubble_GO.Get());
    // The short bubble's lines are twice as long as the usual 46.
    if (auto* l = shortTutorTextLbl.Get()) l->text = Wrapped(TextsHolder::tutorialTextShortTutorText, 92);
    ShowNext(false);
    if (auto* skip = skipBtn.Get()) Hide(skip->gameObject());
    if (auto* l = skipBtnShortTutorTextLbl.Get()) l->text = TextsHolder::iGotItLetsPlayText;
    if (auto* l = nextBtnShortTutorTextLbl.Get()) l->text = TextsHolder::iWantFullTutorialText;
}

// --- Presentation ---

void TutorialController::ShowHand(float delay, Object* target, engine::Vec3 rot) {
    // A new request replaces one still waiting, so the hand never jumps to an older step's target
    // after the newer one was asked for.
    if (handShow_) StopRoutine(handShow_);
    Ref<Object> t = target;
    handShow_ = After(delay, [this, t, rot] {
        Object* hand = hand_GO.Get();
        // The target is looked up again after the delay; if it or the hand is gone by then,
        // nothing is shown.
        Object* at = t.Get();
        if (!hand || !at) return;
        // The hand's own local z is saved here and put back after the move, so that taking over
        // the target's position does not change the hand's depth.
        const float z = hand->localPosition.z;
        // A target on the UI layer gives its world position as it is; for one in the room,
        // OverlayPosition works out the place with the main camera. Since this happens after the
        // delay, it uses the camera as it stands then.
        if (at->layer == engine::Layer::UI) {
            engine::Vec3 p = at->position();
            hand->SetPosition(p);
        } else {
            const engine::Camera* cam = mainCam ? mainCam->GetComponent<engine::Camera>() : nullptr;
            engine::UITools::OverlayPosition(hand, at->position(), cam);
        }
        hand->localPosition.z = z;
        hand->localEulerAngles = rot;
        // Recorded only when the hand really appears, so a cancelled or failed request leaves the
        // former target in place.
        handTarget_ = at;
        engine::Log::Info("Hand rot: (" + std::to_string(rot.x) + ", " + std::to_string(rot.y) + ", " +
                          std::to_string(rot.z) + "), TutorStep: " + std::to_string(Globals::TutorialStage));
        Show(hand);
    });
}

void TutorialController::HideHand(float delay) {
    // This cancels an earlier delayed hide but not a pending show, and ShowHand in turn does not
    // cancel the hide. A step that uses both must give the hide the shorter delay, as step 2 does
    // with 0.02 and 0.35 seconds, or the hand would vanish just after it came.
    if (handHide_) StopRoutine(handHide_);
    handHide_ = After(delay, [this] { Hide(hand_GO.Get()); });
}

// The immediate form also cancels a show that is still waiting. A step therefore calls it before
// its own ShowHand; the other way round it would cancel the hand it had just asked for.
void TutorialController::HideHand() {
    if (handShow_) StopRoutine(handShow_);
    Hide(hand_GO.Get());
}

// The flip stays until another call changes it, so each step that turns it on needs a later one to
// turn it off: 15 is undone by 16, 25 by 27 and 29 by 30.
void TutorialController::SetHandFlip(bool flipped) {
    Object* hand = hand_GO.Get();
    Object* sprite = hand ? hand->GetChild(0) : nullptr;
    if (!sprite) return;
    if (auto* s = sprite->GetComponent<engine::SpriteWidget>()) s->flipY = flipped;
}

void TutorialController::MoveRastaFromLeft() {
    Object* rasta = rastaman_GO.Get();
    auto* tween = rasta ? rasta->GetComponent<engine::TweenPosition>() : nullptr;
    if (!tween) return;
    // The slide starts 200 units beyond the edge and keeps its height: without an anchor it runs
    // from -1160 to -806.8. The tween is reset before it plays, so a slide that has already
    // finished runs again from its start.
    const float edge = leftAnchor_T ? leftAnchor_T->localPosition.x : -960.0f;
    tween->from = {edge - 200.0f, leftRastaPos.y, 0};
    tween->to = leftRastaPos;
    tween->ResetToBeginning();
    tween->PlayForward();
}

void TutorialController::MoveRastaFromRight() {
    Object* rasta = rastaman_GO.Get();
    auto* tween = rasta ? rasta->GetComponent<engine::TweenPosition>() : nullptr;
    if (!tween) return;
    // The mirror image of the slide from the left: without an anchor, from 1160 to 806.8.
    const float edge = rightAnchor_T ? rightAnchor_T->localPosition.x : 960.0f;
    tween->from = {edge + 200.0f, rightRastaPos.y, 0};
    tween->to = rightRastaPos;
    tween->ResetToBeginning();
    tween->PlayForward();
}

namespace {
// The triangle to be shown is left out of the hiding, so it is not switched off and on again when
// it is already up. If it is null, the other triangles are still hidden.
void OneTriangle(Object* shown, std::array<Object*, 4> all) {
    for (Object* o : all)
        if (o && o != shown) Hide(o);
    Show(shown);
}
}  // namespace

// In these four setters the corner in the name and the triangle shown are diagonal opposites: left
// top shows the right bottom one, left bottom the right top one, and the two right-hand setters do
// the reverse. Where a step also moves the character, the left setters go with an entry from the
// right and the right setters with one from the left.
void TutorialController::SetLeftTopBubble() {
    OneTriangle(tutorBubleRightBotTriangle_GO.Get(),
                {tutorBubleLeftTopTriangle_GO.Get(), tutorBubleLeftBotTriangle_GO.Get(),
                 tutorBubleRightTopTriangle_GO.Get(), tutorBubleRightBotTriangle_GO.Get()});
}
void TutorialController::SetLeftBotBubble() {
    OneTriangle(tutorBubleRightTopTriangle_GO.Get(),
                {tutorBubleLeftTopTriangle_GO.Get(), tutorBubleLeftBotTriangle_GO.Get(),
                 tutorBubleRightTopTriangle_GO.Get(), tutorBubleRightBotTriangle_GO.Get()});
}
void TutorialController::SetRightTopBubble() {
    OneTriangle(tutorBubleLeftBotTriangle_GO.Get(),
                {tutorBubleLeftTopTriangle_GO.Get(), tutorBubleLeftBotTriangle_GO.Get(),
                 tutorBubleRightTopTriangle_GO.Get(), tutorBubleRightBotTriangle_GO.Get()});
}
void TutorialController::SetRightBotBubble() {
    OneTriangle(tutorBubleLeftTopTriangle_GO.Get(),
                {tutorBubleLeftTopTriangle_GO.Get(), tutorBubleLeftBotTriangle_GO.Get(),
                 tutorBubleRightTopTriangle_GO.Get(), tutorBubleRightBotTriangle_GO.Get()});
}

void TutorialController::SetGlobalPlaxOpenedTrue(float delay) {
    // Steps set the flag at once and ask for it again here, so that a clear made by other code in
    // the meantime is overruled. Running is tested when the delay is over, not when the call is
    // made, because the tutorial may have ended by then. The repeat is not tied to the step that
    // asked and may land in the following one.
    After(delay, [this] {
        if (Running()) Globals::PlaxOpened = true;
    });
}

void TutorialController::SetGlobalFreezeCamTrue(float delay) {
    After(delay, [this] {
        if (Running()) Globals::FreezeCam = 1;
    });
}

void TutorialController::SetText(const std::string& text) {
    if (auto* l = tutorTextLbl.Get()) l->text = Wrapped(text);
    // The address is compared, not the wording: step 0's own string gives 0 and anything else -1.
    // BeginStep therefore sets textStep_ after calling this, or its number would be overwritten.
    textStep_ = &text == &TextsHolder::tutorialTextStep0 ? 0 : -1;
}

// Null while the hand is hidden, although handTarget_ still remembers the last target. Only the
// hand's own switch is asked, so a hidden panel around it makes no difference.
engine::Object* TutorialController::handTarget() const {
    return hand_GO && hand_GO->activeSelf() ? handTarget_.Get() : nullptr;
}

void TutorialController::SetBubblePos(engine::Vec2 pos) {
    // The buttons are placed from the same point as the bubble. For the position (-85, 216) Next
    // goes to (145, 16) and Skip to (-175, 16).
    if (Object* b = tutorBubble_GO.Get()) b->localPosition = {pos.x, pos.y, 0};
    // Next and Skip stand under the bubble's right half, wherever it goes.
    if (auto* next = nextBtn.Get()) next->gameObject()->localPosition = {pos.x + 230, pos.y - 200, 0};
    if (auto* skip = skipBtn.Get()) skip->gameObject()->localPosition = {pos.x - 90, pos.y - 200, 0};
}

void TutorialController::ShowNext(bool shown) {
    if (auto* next = nextBtn.Get()) {
        if (shown)
            Show(next->gameObject());
        else
            Hide(next->gameObject());
    }
}

void TutorialController::MoveCameraX(float x) {
    Object* cam = mainCam.Get();
    if (!cam) return;
    engine::Vec3 p = cam->position();
    p.x = x;
    cam->SetPosition(p);
}

void TutorialController::ShowArrows(bool shown) {
    for (Object* o : {moveBtnLeftGO.Get(), moveBtnRightGO.Get()}) {
        if (!o) continue;
        if (shown)
            Show(o);
        else
            Hide(o);
    }
}

void TutorialController::SetTopBarButtons(bool enabled) {
    SetUsable(settingsBtn.Get(), enabled);
    SetUsable(reputationBtn.Get(), enabled);
    SetUsable(stashBtn.Get(), enabled);
}

// The shop button and pot places 2 to 5 would open what no step expects.
void TutorialController::SetStrayTaps(bool allowed) {
    SetUsable(shopBtn_GO.Get(), allowed);
    if (InfoClickManager* hub = infoClickManager.Get())
        for (std::size_t i = 1; i < hub->potsPlacesGOArr.size(); ++i)
            SetTappable(hub->potsPlacesGOArr[i].Get(), allowed);
}

// --- Locks and restores ---

namespace {
// The menu that holds the pot-1 unlock button: its view holder four parents above it;
// null (one log line) when the walk misses it.
Object* PotMenuOf(Object* unlockBtn) {
    // The walk stops early if the hierarchy is shallower than four parents. The class check at the
    // end means that a rearranged menu leads to a skipped lock and not to buttons being switched
    // on some other object.
    Object* o = unlockBtn;
    for (int i = 0; i < 4 && o; ++i) o = o->parent();
    if (o && engine::reflect::ComponentOn(o, "PotsMenuItemsElmnts")) return o;
    engine::Log::Info("Tutorial: no pot-type menu four parents above the pot-1 unlock button; lock skipped");
    return nullptr;
}
// Calls the method on every component of the class in the menu's rows.
int CallOnRows(Object* menu, std::string_view cls, std::string_view method) {
    // Both the class and the method are looked up by name at run time, so a name that no longer
    // matches shows up as a count of 0 and not as a compile error. A null menu also gives 0, which
    // lets PotMenuOf's result be passed on unchecked.
    int n = 0;
    if (!menu) return 0;
    for (auto* b : menu->GetComponentsInChildren<engine::Behaviour>(true))
        if (b->IsA(cls) && engine::Bindings::Invoke(*b, method)) ++n;
    return n;
}
}  // namespace

void TutorialController::DeactivePot1MenuBtns(float delay) {
    After(delay, [this] {
        Object* menu = PotMenuOf(unlockPot1Btn_GO.Get());
        if (!menu) return;
        // The order matters: the rows first switch off all their buttons, then the one that step 2
        // waits for is switched on again.
        CallOnRows(menu, "PotTypeScrollElmnts", "DeactivateAllBtns");
        SetUsable(unlockPot1Btn_GO.Get(), true);
    });
}

void TutorialController::ReactivatePot1MenuBtns() {
    // Tested here so that an unset button does not reach PotMenuOf, which would write a log line
    // about a menu that was never expected.
    if (!unlockPot1Btn_GO) return;
    CallOnRows(PotMenuOf(unlockPot1Btn_GO.Get()), "PotTypeScrollElmnts", "ActivateAllBtns");
}

void TutorialController::DeactivateLamp1MenuBtns(float delay) {
    After(delay, [this] {
        LampsMenuItemsElmnts* view = lampsMenuItemsElmnts.Get();
        if (!view) {
            engine::Log::Info("DeactivateLamp1MenuBtns: no lamp menu; lock skipped");
            return;
        }
        // Goes through rows 1 to 4 and takes only buttons that are switched on themselves. They
        // are remembered in tempBtnsStateList, the one place ReactivateLamp1MenuBtns looks.
        for (int row = 1; row <= 4; ++row)
            for (Object* b : view->GetLampTypeMenuBtns(row))
                if (b && b->activeSelf()) {
                    tempBtnsStateList.emplace_back(b);
                    SetUsable(b, false);
                }
        // Comes after the loop, since the loop may just have locked this very button along with
        // its row.
        SetUsable(unlockLamp1Btn.Get(), true);
    });
}

void TutorialController::ReactivateLamp1MenuBtns() {
    const int cash = Prefs::GetInt(Key(tutorial::kCashKey), 0);
    // Of the remembered buttons only those named UnlockLampButton are released, and only if the
    // cash covers the price, which is looked up by the name of the button's parent. With 300 in
    // cash a lamp at 300 is released and one at 301 stays locked. Without a lampsManager the price
    // counts as 0.
    for (const Ref<Object>& r : tempBtnsStateList) {
        Object* b = r.Get();
        if (!b || b->name != "UnlockLampButton") continue;
        const std::string row = b->parent() ? b->parent()->name : std::string();
        const int price = lampsManager ? lampsManager->GetUnlockLampPriceByName(row) : 0;
        if (cash >= price) SetUsable(b, true);
    }
}

void TutorialController::DeactivePot1WaterSeedsMenuBtns(float delay) {
    // The seeds button is kept usable because it is the one that steps 7, 12 and 14 wait for; only
    // the power and settings buttons are locked.
    After(delay, [this] {
        SetUsable(seedsBtn_GO.Get(), true);
        SetCaptionColor(seedsBtn_GO.Get(), kWhite);
        SetUsable(powerBtn_GO.Get(), false);
        SetUsable(potSettingsBtn_GO.Get(), false);
    });
}

void TutorialController::ReactivatePot1WaterSeedsMenuBtns() {
    SetUsable(seedsBtn_GO.Get(), true);
    // Puts back the caption that step 17 turns grey, which matters when EndFlagsOnly stops the
    // tutorial after that step.
    SetCaptionColor(seedsBtn_GO.Get(), kWhite);
    SetUsable(powerBtn_GO.Get(), true);
    SetUsable(potSettingsBtn_GO.Get(), true);
}

void TutorialController::DeactivatePot1SeedsMenuBtns(float delay) {
    // The list is locked as a whole and no single button is freed afterwards. Step 13 waits for a
    // tap on SD_seedBtn_GO, so that button has to be left out of the list. The same holds for the
    // shop's seed and water lists and the buttons that steps 8 and 10 wait for.
    After(delay, [this] { SetUsable(seedsBtnsForDeactArr, false); });
}

void TutorialController::ReactivatePot1SeedsMenuBtns() {
    SetUsable(seedsBtnsForDeactArr, true);
}

void TutorialController::DeactivateShopSeedsBtns(float delay) {
    After(delay, [this] {
        engine::Log::Info("DeactivateShopSeedsBtns");
        SetUsable(shopSeedsBtnsForDeactArr, false);
    });
}

void TutorialController::ReactivateShopSeedsBtns() {
    SetUsable(shopSeedsBtnsForDeactArr, true);
}

void TutorialController::DeactivateShopWaterBtns(float delay) {
    After(delay, [this] { SetUsable(shopWaterBtnsForDeactArr, false); });
}

void TutorialController::ReactivateShopWaterBtns() {
    SetUsable(shopWaterBtnsForDeactArr, true);
}

// --- Triggers ---

void TutorialController::Disarm() {
    // Covers the three ways a step can wait. A tap entry is taken out of its list and an added
    // component is removed from its object. Step 23 waits for the camera and has only a method
    // name, so ClickListOf gets null and just the name is cleared. With nothing armed the call
    // changes nothing, which lets the ends call it at any point.
    if (!armedMethod_.empty())
        if (engine::ClickList* list = ClickListOf(armedTarget_.Get())) list->Remove(this, armedMethod_);
    if (Behaviour* t = armedTrigger_.Get())
        if (t->gameObject()) t->gameObject()->RemoveComponent(t);
    armedTarget_ = nullptr;
    armedTrigger_ = nullptr;
    armedMethod_.clear();
}

bool TutorialController::ArmClick(Object* target, const char* method) {
    // Only one armed trigger is remembered, so Disarm or BeginStep must have run before; otherwise
    // the older entry would stay in its list with nothing left to remove it. If there is no list,
    // Fail has already ended the whole tutorial by the time this returns, which is why the steps
    // arm last.
    engine::ClickList* list = ClickListOf(target);
    if (!list) {
        Fail(std::string(method) + ": its trigger is missing");
        return false;
    }
    list->Add(this, method);
    armedTarget_ = target;
    armedMethod_ = method;
    return true;
}

bool TutorialController::ArmNext(const char* method) {
    auto* next = nextBtn.Get();
    // A missing Next button is passed on as null, so it ends the tutorial through ArmClick like
    // any other missing trigger.
    return ArmClick(next ? next->gameObject() : nullptr, method);
}

bool TutorialController::ArmTrigger(Object* target, int stepNum) {
    // The name is only kept as a record of what is armed. The tap itself is served by the added
    // component, which is given this controller and the step number. armedTarget_ stays empty, so
    // Disarm removes the component and looks for no click entry.
    const std::string method = "TutorStep" + std::to_string(stepNum);
    if (!target) {
        Fail(method + ": its target is missing");
        return false;
    }
    auto* trigger = target->AddComponent<TutorClickTempComponent>();
    trigger->tutorCtrl = this;
    trigger->tutorStepNum = stepNum;
    armedTrigger_ = trigger;
    armedMethod_ = method;
    return true;
}

void TutorialController::BeginStep(int n) {
    // The old trigger goes first, so a step that begins never leaves the previous one's tap in
    // place. The shared stage and keptStage_ are written together; if only the shared one changed,
    // the next GuidedStep would put the old number back. Step 23 alone leaves the camera free, as
    // it waits for the camera to be moved.
    Disarm();
    Globals::TutorialStage = n;
    keptStage_ = n;
    Globals::FreezeCam = n == 23 ? 0 : 1;
    if (n >= 0 && n < static_cast<int>(StepTexts().size())) {
        SetText(*StepTexts()[static_cast<std::size_t>(n)]);
        textStep_ = n;
    }
}

// --- The steps ---

void TutorialController::TutorStep1() {
    engine::Log::Info("TutorStep1");
    // A call that comes after the tutorial has ended, or when it never began, must not start the
    // steps.
    if (!guided_) return;
    // The two handlers of the choice screen are removed by hand, because Disarm only knows
    // triggers that went through the Arm methods.
    if (auto* next = nextBtn.Get()) next->onClick.Remove(this, "TutorStep1");
    if (auto* skip = skipBtn.Get()) skip->onClick.Remove(this, "TutorShowShortTut");
    BeginStep(1);
    Show(tutorBubble_GO.Get());
    Hide(shortTutorBubble_GO.Get());
    if (auto* next = nextBtn.Get())
        if (auto* blink = next->gameObject()->GetComponent<engine::UITweener>()) blink->enabled = false;
    Hide(darkBg_GO.Get());
    ShowNext(false);
    if (auto* skip = skipBtn.Get()) Hide(skip->gameObject());
    if (auto* l = nextBtnTextLbl.Get()) l->text = TextsHolder::nextBtnText;
    Globals::whaitForTalk = false;
    Globals::ShowCharacter = 0;
    // The camera is sent to the first pot place. The follow target stays set through the following
    // steps until step 25 clears it.
    if (auto* follow = smoothFollow.Get()) follow->target = potPlace1_GO;
    Globals::moveToTarget = true;
    Globals::SmoothMove = true;
    Globals::PlaxOpened = true;
    DeactivePot1WaterSeedsMenuBtns(0.15f);
    engine::Log::Info("TestTutor isTutorial 4: " + Flag(Globals::isTutorial));
    ShowHand(0.6f, potPlace1_GO.Get(), {0, 0, -50});
    ArmTrigger(potPlace1_GO.Get(), 2);
}

void TutorialController::TutorStep2() {
    engine::Log::Info("TutorStep2");
    // The trigger goes at once and the body follows 0.04 seconds later, so a second tap in between
    // finds nothing armed and cannot start the step twice. Until then the stage is still 1. Steps
    // 7, 9, 10 and 22 are split in the same way.
    Disarm();
    After(0.04, [this] { _TutorStep2(); });
}

void TutorialController::_TutorStep2() {
    BeginStep(2);
    Globals::PlaxOpened = true;
    SetGlobalPlaxOpenedTrue(0.5f);
    SetGlobalFreezeCamTrue(0.5f);
    DeactivePot1MenuBtns(0.15f);
    // With the menu's close button locked, the player cannot leave without unlocking the pot,
    // which would leave step 3's trigger out of reach. Step 3 releases the button.
    SetUsable(closePot1MenuBtn_GO.Get(), false);
    HideHand(0.02f);
    ShowHand(0.35f, unlockPot1Btn_GO.Get(), {0, 0, 10});
    SetBubblePos(botBublePos);
    SetRightBotBubble();
    ArmClick(unlockPot1Btn_GO.Get(), "TutorStep3");
}

void TutorialController::TutorStep3() {
    engine::Log::Info("TutorStep3");
    BeginStep(3);
    Globals::PlaxOpened = true;
    SetGlobalPlaxOpenedTrue(0.5f);
    SetGlobalFreezeCamTrue(0.5f);
    ReactivatePot1MenuBtns();
    SetUsable(closePot1MenuBtn_GO.Get(), true);
    HideHand(0.01f);
    ShowHand(0.2f, lamp1_TutorTarget.Get(), {0, 0, 50});
    SetBubblePos({-85, -238});
    SetLeftBotBubble();
    MoveRastaFromRight();
    // The hand is placed on lamp1_TutorTarget but the tap is awaited on lamp1_Sprite, so both
    // references have to be set for this step.
    ArmTrigger(lamp1_Sprite.Get(), 4);
}

void TutorialController::TutorStep4() {
    engine::Log::Info("TutorStep4");
    BeginStep(4);
    SetGlobalFreezeCamTrue(0.5f);
    DeactivateLamp1MenuBtns(0.15f);
    // Locked for the same reason as the pot menu's close button in step 2; step 5 releases it and
    // then closes the menu itself.
    SetUsable(closeLamp1MenuBtn.Get(), false);
    HideHand(0.01f);
    ShowHand(0.2f, unlockLamp1Btn.Get(), {0, 0, 40});
    SetBubblePos(botBublePos);
    SetRightBotBubble();
    MoveRastaFromLeft();
    ArmClick(unlockLamp1Btn.Get(), "TutorStep5");
}

void TutorialController::TutorStep5() {
    engine::Log::Info("TutorStep5");
    BeginStep(5);
    Globals::PlaxOpened = true;
    SetGlobalPlaxOpenedTrue(0.5f);
    SetGlobalFreezeCamTrue(0.5f);
    SetUsable(closeLamp1MenuBtn.Get(), true);
    ReactivateLamp1MenuBtns();
    // Closed as its close button would: the lamp menu's view holder and the room's flags.
    if (Object* closeBtn = closeLamp1MenuBtn.Get())
        if (Behaviour* close = closeBtn->GetComponentByClass("MenuButtonsPlax"))
            engine::Bindings::Invoke(*close, "CloseLampMenu");
    HideHand(0.01f);
    ShowHand(0.25f, temperScaleUI_GO.Get(), {0, 0, 47});
    SetBubblePos({-85, -151.5f});
    SetLeftTopBubble();
    MoveRastaFromRight();
    // A step that waits for Next must also show it, and the next step that waits for something
    // else hides it again. Steps 5, 15, 20 and 25 show it; 6, 16 and 21 hide it.
    ShowNext(true);
    ArmNext("TutorStep6");
}

void TutorialController::TutorStep6() {
    engine::Log::Info("TutorStep6");
    BeginStep(6);
    Globals::PlaxOpened = true;
    SetGlobalPlaxOpenedTrue(0.5f);
    SetGlobalFreezeCamTrue(0.5f);
    HideHand();
    ShowHand(0.4f, pot1_GO.Get(), {0, 0, -50});
    SetBubblePos(topBublePos);
    SetRightTopBubble();
    MoveRastaFromLeft();
    ShowNext(false);
    // The hand points at the pot, but the trigger goes on the pot's parent. With pot1_GO unset the
    // target is null, and ArmTrigger then ends the tutorial.
    ArmTrigger(pot1_GO ? pot1_GO->parent() : nullptr, 7);
}

void TutorialController::TutorStep7() {
    engine::Log::Info("TutorStep7");
    Disarm();
    After(0.04, [this] { _TutorStep7(); });
}

void TutorialController::_TutorStep7() {
    BeginStep(7);
    Globals::PlaxOpened = true;
    SetGlobalPlaxOpenedTrue(0.5f);
    SetGlobalFreezeCamTrue(0.5f);
    DeactivePot1WaterSeedsMenuBtns(0.15f);
    HideHand();
    ShowHand(0.4f, seedsBtn_GO.Get(), {0, 0, -33});
    SetBubblePos({-75, -225});
    SetLeftBotBubble();
    MoveRastaFromRight();
    ArmClick(seedsBtn_GO.Get(), "TutorStep8");
}

void TutorialController::TutorStep8() {
    engine::Log::Info("TutorStep8");
    BeginStep(8);
    Globals::PlaxOpened = true;
    // The shop opened over pot 1's action panel, which would cover its rows.
    Hide(potMenuPanel.Get());
    if (ChoosePanel* shop = choosePanel.Get()) shop->SetShopMenuView(1);
    DeactivateShopSeedsBtns(0.15f);
    // The shop's close button stays locked from here to step 23. Step 11 still gets the window
    // shut because it calls the button's component directly and needs no tap.
    SetUsable(closeShopPanelBtn.Get(), false);
    HideHand();
    ShowHand(0.4f, shopSourDeiselBtn_GO.Get(), {0, 0, -13});
    SetBubblePos(botBublePos);
    SetRightBotBubble();
    MoveRastaFromLeft();
    ArmClick(shopSourDeiselBtn_GO.Get(), "TutorStep9");
}

void TutorialController::TutorStep9() {
    engine::Log::Info("TutorStep9");
    Disarm();
    After(0.04, [this] { _TutorStep9(); });
}

void TutorialController::_TutorStep9() {
    BeginStep(9);
    SetUsable(shopSourDeiselBtn_GO.Get(), false);
    Globals::PlaxOpened = true;
    SetUsable(closeShopPanelBtn.Get(), false);
    HideHand();
    ShowHand(0.35f, shopWaterPanelBtn_GO.Get(), {0, 0, 60});
    SetBubblePos({-75, -225});
    SetLeftBotBubble();
    MoveRastaFromRight();
    ArmClick(shopWaterPanelBtn_GO.Get(), "TutorStep10");
}

void TutorialController::TutorStep10() {
    engine::Log::Info("TutorStep10");
    Disarm();
    After(0.04, [this] { _TutorStep10(); });
}

void TutorialController::_TutorStep10() {
    BeginStep(10);
    // Lifts the seed lock of step 8 while the shop is still open, before the water buttons get
    // theirs.
    ReactivateShopSeedsBtns();
    Globals::PlaxOpened = true;
    DeactivateShopWaterBtns(0.15f);
    HideHand();
    ShowHand(0.25f, shopWater10Btn_GO.Get(), {0, 0, -20});
    ArmClick(shopWater10Btn_GO.Get(), "TutorStep11");
}

namespace {
// Hides the shop window as its close button's SetOnOffObject would.
void HideShopWindow(Object* closeBtn) {
    // Works on the button's component by class and method name, so it also works while the button
    // is locked. Without a button or such a component nothing happens.
    if (!closeBtn) return;
    if (Behaviour* off = closeBtn->GetComponentByClass("SetOnOffObject"))
        engine::Bindings::Invoke(*off, "SetOffTarget");
}
}  // namespace

void TutorialController::TutorStep11() {
    engine::Log::Info("TutorStep11");
    BeginStep(11);
    ReactivateShopWaterBtns();
    // This step waits for a tap on the pot in the room, so the shop is left and its window hidden
    // before the trigger is armed.
    if (InGameButtons* buttons = inGameButtons.Get()) buttons->LeaveShop();
    HideShopWindow(closeShopPanelBtn.Get());
    HideHand();
    ShowHand(0.3f, pot1_GO.Get(), {0, 0, -50});
    SetBubblePos(topBublePos);
    SetRightTopBubble();
    MoveRastaFromLeft();
    ArmTrigger(pot1_GO ? pot1_GO->parent() : nullptr, 12);
}

void TutorialController::TutorStep12() {
    engine::Log::Info("TutorStep12");
    BeginStep(12);
    Globals::PlaxOpened = true;
    SetGlobalPlaxOpenedTrue(1.0f);
    DeactivePot1WaterSeedsMenuBtns(0.15f);
    HideHand();
    ShowHand(0.4f, seedsBtn_GO.Get(), {0, 0, -33});
    SetBubblePos({-75, -225});
    SetLeftBotBubble();
    MoveRastaFromRight();
    ArmClick(seedsBtn_GO.Get(), "TutorStep13");
}

void TutorialController::TutorStep13() {
    engine::Log::Info("TutorStep13");
    BeginStep(13);
    Globals::PlaxOpened = true;
    SetGlobalPlaxOpenedTrue(1.0f);
    DeactivatePot1SeedsMenuBtns(0.15f);
    // The way back is locked until step 14, so that the seed button armed below cannot be left
    // behind.
    SetUsable(backSeedsMenuBtn.Get(), false);
    HideHand();
    ShowHand(0.6f, SD_seedBtn_GO.Get(), {0, 0, -33});
    ArmClick(SD_seedBtn_GO.Get(), "TutorStep14");
}

void TutorialController::TutorStep14() {
    engine::Log::Info("TutorStep14");
    BeginStep(14);
    ReactivatePot1SeedsMenuBtns();
    SetUsable(backSeedsMenuBtn.Get(), true);
    DeactivePot1WaterSeedsMenuBtns(0.15f);
    HideHand();
    ShowHand(0.6f, seedsBtn_GO.Get(), {0, 0, -33});
    ArmClick(seedsBtn_GO.Get(), "TutorStep15");
}

void TutorialController::TutorStep15() {
    engine::Log::Info("TutorStep15");
    BeginStep(15);
    Hide(potMenuPanel.Get());
    HideHand();
    ShowHand(0.3f, smellScaleIconTarget.Get(), {0, 0, 150});
    SetHandFlip(true);
    SetBubblePos({129, -47});
    SetRightTopBubble();
    MoveRastaFromLeft();
    ShowNext(true);
    ArmNext("TutorStep16");
}

void TutorialController::TutorStep16() {
    engine::Log::Info("TutorStep16");
    BeginStep(16);
    // Releases the power and settings buttons that step 14 locked, before step 17 sets its own mix
    // of locks.
    ReactivatePot1WaterSeedsMenuBtns();
    Globals::PlaxOpened = true;
    HideHand();
    SetHandFlip(false);
    ShowHand(0.3f, pot1_GO.Get(), {0, 0, -50});
    SetBubblePos({-85, 143});
    SetLeftTopBubble();
    MoveRastaFromRight();
    ShowNext(false);
    ArmTrigger(pot1_GO ? pot1_GO->parent() : nullptr, 17);
}

void TutorialController::TutorStep17() {
    engine::Log::Info("TutorStep17");
    BeginStep(17);
    // The player holds exactly one instant-grow bag.
    Prefs::SetInt(Key(tutorial::kPower3Key), 1);
    // The reverse of the lock used for the seeds steps: here power is the button to tap, and seeds
    // is locked with a grey caption. It is applied at once and not after a delay.
    SetUsable(seedsBtn_GO.Get(), false);
    SetCaptionColor(seedsBtn_GO.Get(), kGrey);
    SetUsable(powerBtn_GO.Get(), true);
    SetUsable(potSettingsBtn_GO.Get(), false);
    HideHand();
    ShowHand(0.3f, powerBtn_GO.Get(), {0, 0, -33});
    SetBubblePos({-85, -237});
    SetLeftBotBubble();
    ArmClick(powerBtn_GO.Get(), "TutorStep18");
}

void TutorialController::TutorStep18() {
    engine::Log::Info("TutorStep18");
    BeginStep(18);
    SetUsable(fertilizeBtnssForDeactArr, false);
    // Comes after the list is locked, so the button this step waits for is usable even if the list
    // contains it.
    SetUsable(instGrowMenuBtn.Get(), true);
    HideHand();
    ShowHand(0.3f, instGrowMenuBtn.Get(), {0, 0, -33});
    ArmClick(instGrowMenuBtn.Get(), "TutorStep19");
}

void TutorialController::TutorStep19() {
    engine::Log::Info("TutorStep19");
    BeginStep(19);
    SetUsable(fertilizeBtnssForDeactArr, true);
    HideHand();
    ShowHand(0.3f, plant1GO.Get(), {0, 0, -50});
    SetBubblePos({-85, 216});
    SetLeftTopBubble();
    ArmTrigger(plant1GO.Get(), 20);
}

void TutorialController::TutorStep20() {
    engine::Log::Info("TutorStep20");
    BeginStep(20);
    HideHand();
    SetBubblePos({-85, 216});
    SetLeftTopBubble();
    ShowNext(true);
    ArmNext("TutorStep21");
}

void TutorialController::TutorStep21() {
    engine::Log::Info("TutorStep21");
    BeginStep(21);
    Globals::PlaxOpened = true;
    SetGlobalPlaxOpenedTrue(1.0f);
    HideHand();
    ShowHand(0.4f, shopBtn_GO.Get(), {0, 0, -13});
    SetBubblePos(topBublePos);
    SetRightTopBubble();
    MoveRastaFromLeft();
    ShowNext(false);
    // The shop button has been locked since Init by SetStrayTaps and must be released before a tap
    // on it can be awaited. The other pot places stay locked until the tutorial ends.
    SetUsable(shopBtn_GO.Get(), true);
    ArmClick(shopBtn_GO.Get(), "TutorStep22");
}

void TutorialController::TutorStep22() {
    engine::Log::Info("TutorStep22");
    Disarm();
    // Scheduled with CallLater and not through After, which is why EndFlagsOnly calls CancelCalls
    // besides StopAllRoutines.
    CallLater("_TutorStep22", 0.1, [this] { _TutorStep22(); });
}

void TutorialController::_TutorStep22() {
    BeginStep(22);
    Globals::PlaxOpened = true;
    SetGlobalPlaxOpenedTrue(1.0f);
    if (ChoosePanel* shop = choosePanel.Get()) shop->SetShopMenuView(4);
    SetUsable(shopLicensesBtnsForDeactArr, false);
    SetUsable(closeShopPanelBtn.Get(), false);
    HideHand();
    ShowHand(0.4f, shopLicense10Btn_GO.Get(), {0, 0, -13});
    SetBubblePos(botBublePos);
    SetRightBotBubble();
    ArmClick(shopLicense10Btn_GO.Get(), "TutorStep23");
}

void TutorialController::TutorStep23() {
    engine::Log::Info("TutorStep23");
    BeginStep(23);
    SetUsable(shopLicensesBtnsForDeactArr, true);
    SetUsable(closeShopPanelBtn.Get(), true);
    if (InGameButtons* buttons = inGameButtons.Get()) buttons->LeaveShop();
    HideShopWindow(closeShopPanelBtn.Get());
    // The door answers this knock at once, and the first visitor's order is fixed.
    Globals::DoorKnocking = 1;
    Globals::PlaxOpened = false;
    // The arrows have been hidden since Init; they come back here because this step goes on only
    // when the camera is moved.
    ShowArrows(true);
    const std::string stash = Globals::DKey(tutorial::kSourDieselBase);
    // A smaller stock is raised to kFirstSaleStock and a larger one is kept, so the player loses
    // nothing here.
    if (Prefs::GetInt(stash, 0) < tutorial::kFirstSaleStock) Prefs::SetInt(stash, tutorial::kFirstSaleStock);
    Show(swipeHandGO.Get());
    HideHand();
    SetBubblePos({-85, 216});
    SetLeftTopBubble();
    MoveRastaFromRight();
    // Armed: the camera test of the fixed step.
    armedMethod_ = "TutorStep24";
}

void TutorialController::TutorStep24() {
    engine::Log::Info("TutorStep24");
    BeginStep(24);
    // Refusing and changing the price are both taken away, which leaves Yes as the answer that
    // leads on to step 25. Step 25 gives all four controls back.
    SetUsable(getOutCustBuubleBtn.Get(), false);
    SetUsable(noCustBubbleBtn.Get(), false);
    Hide(minusPriceBtnGO.Get());
    Hide(plusPriceBtnGO.Get());
    HideHand();
    ArmClick(yesCustBubbleBtn.Get(), "TutorStep25");
}

void TutorialController::TutorStep25() {
    engine::Log::Info("TutorStep25");
    BeginStep(25);
    // Ends the camera follow that step 1 began, before steps 27 to 29 place the camera themselves
    // with MoveCameraX.
    Globals::SmoothMove = false;
    if (auto* follow = smoothFollow.Get()) {
        follow->target = nullptr;
        follow->moveCameraToDoor = false;
    }
    Globals::moveToTarget = false;
    Globals::whaitForTalk = false;
    Globals::ShowCharacter = 0;
    SetUsable(getOutCustBuubleBtn.Get(), true);
    SetUsable(noCustBubbleBtn.Get(), true);
    Show(minusPriceBtnGO.Get());
    Show(plusPriceBtnGO.Get());
    Hide(characterContainerGO.Get());
    // GuidedStep hid the character and the bubble when the camera came near the door; the
    // remaining steps need both again.
    Show(rastaman_GO.Get());
    Show(tutorBubble_GO.Get());
    HideHand();
    SetHandFlip(true);
    ShowHand(0.25f, reputationBtn.Get(), {0, 0, -147});
    SetBubblePos({-85, 216});
    SetLeftTopBubble();
    MoveRastaFromRight();
    ShowNext(true);
    ArmNext("TutorStep26");
}

void TutorialController::TutorStep26() {
    engine::Log::Info("TutorStep26");
    BeginStep(26);
    HideHand();
    // The tap that ran this dispatches the list as it stood: the new entry waits for the next.
    ArmNext("TutorStep27");
}

void TutorialController::TutorStep27() {
    engine::Log::Info("TutorStep27");
    BeginStep(27);
    HideHand();
    SetHandFlip(false);
    ShowHand(0.25f, pomp1GO.Get(), {0, 0, -50});
    // The camera is moved after ShowHand was called but before its 0.25 seconds are over, so the
    // hand is placed with the camera already in its new position. Steps 28 and 29 rely on the same
    // timing.
    if (Object* pot = pot1_GO.Get()) MoveCameraX(pot->position().x);
    // BeginStep has already removed this step's own entry from Next, so taps in the first 0.1
    // seconds do nothing and a quick double tap does not skip a text. Steps 28 and 29 wait in the
    // same way.
    After(0.1, [this] { SetNextBtnCallback28(); });
}

void TutorialController::SetNextBtnCallback28() {
    // The number in the name is the step to be armed, so the stage tested is one lower. The test
    // keeps a callback that comes late from arming a step when the tutorial has ended or moved on.
    if (Globals::TutorialStage == 27) ArmNext("TutorStep28");
}

void TutorialController::TutorStep28() {
    engine::Log::Info("TutorStep28");
    BeginStep(28);
    HideHand();
    ShowHand(0.25f, elShieldGO.Get(), {0, 0, 0});
    SetBubblePos({-85, -77});
    if (Object* table = tableGO.Get()) MoveCameraX(table->position().x);
    After(0.1, [this] { SetNextBtnCallback29(); });
}

void TutorialController::SetNextBtnCallback29() {
    if (Globals::TutorialStage == 28) ArmNext("TutorStep29");
}

void TutorialController::TutorStep29() {
    engine::Log::Info("TutorStep29");
    BeginStep(29);
    HideHand();
    SetHandFlip(true);
    ShowHand(0.25f, energyScaleTargetGO.Get(), {0, 0, 134});
    if (Object* pot = pot1_GO.Get()) MoveCameraX(pot->position().x);
    After(0.1, [this] { SetNextBtnCallback30(); });
}

void TutorialController::SetNextBtnCallback30() {
    if (Globals::TutorialStage == 29) ArmNext("TutorStep30");
}

void TutorialController::TutorStep30() {
    engine::Log::Info("TutorStep30");
    BeginStep(30);
    SetHandFlip(false);
    HideHand();
    SetBubblePos(topBublePos);
    SetRightTopBubble();
    MoveRastaFromLeft();
    if (auto* l = nextBtnTextLbl.Get()) l->text = TextsHolder::startBtnText;
    // The last tap on Next runs FinishTutor and not another step; until the callback comes, the
    // button has nothing armed.
    After(0.02, [this] { SetNextBtnCallbackFinishTutor(); });
}

void TutorialController::SetNextBtnCallbackFinishTutor() {
    if (Globals::TutorialStage == 30) ArmNext("FinishTutor");
}

// --- The ends ---

void TutorialController::FinishTutor() {
    engine::Log::Info("FinishTutor");
    // Takes the FinishTutor entry off Next, since the same button serves the tips later.
    Disarm();
    Globals::TutorialStage = 100;
    Globals::isTutorial = false;
    Prefs::SetInt(Key(tutorial::kTutorCompleteKey), 1);
    engine::Log::Info("TutorComplete = 1");
    Prefs::SetInt(Key(tutorial::kItemsTutorialShownKey), 1);
    Prefs::SetInt(Key(tutorial::kFirstPlayKey), 1);
    // From here the save is set to a fixed starting state: pot slots here, the five kPompePotsBase
    // entries and the cash further down. Changes the steps made to these values do not survive.
    Prefs::SetInt(Globals::DKey(tutorial::kGlobalPotsBase), tutorial::kStartPotSlots);
    Globals::FreezeCam = 0;
    Globals::ShopUI = 0;
    Globals::PowerUIOn = 0;
    Globals::SeedsUIOn = 0;
    Globals::IsShopOpen = false;
    if (auto* follow = smoothFollow.Get()) follow->target = nullptr;
    Hide(tutorPanel_GO.Get());
    Globals::whaitForTalk = false;
    Globals::SmoothMove = false;
    Globals::PlaxOpened = false;
    SetTopBarButtons(true);
    for (int i = 1; i <= 5; ++i) Prefs::SetInt(Globals::DKey(tutorial::kPompePotsBase, i), 0);
    // Written as it stands, whatever was earned or spent on the way.
    Prefs::SetInt(Key(tutorial::kCashKey), tutorial::kStartCash);
    // Pending routines are not stopped here. A delayed SetGlobalPlaxOpenedTrue or
    // SetGlobalFreezeCamTrue that falls due later finds Running() false and leaves the flags
    // alone.
    guided_ = false;
    keptStage_ = -1;
    SetStrayTaps(true);
}

void TutorialController::SkipTutor() {
    // Reached through its binding; no method here calls it. It ends the tutorial as FinishTutor
    // does, but as the steps may not have been played it also writes licences, seeds, bottles and
    // stock, and has the first pot and lamp unlocked by their managers.
    engine::Log::Info("SkipTutor");
    Disarm();
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::isTutorial = false;
    Globals::SmoothMove = false;
    Globals::FreezeCam = 0;
    Globals::TutorialStage = 100;
    Prefs::SetInt(Key(tutorial::kItemsTutorialShownKey), 1);
    Prefs::SetInt(Key(tutorial::kFirstPlayKey), 1);
    Prefs::SetInt(Key(tutorial::kTutorCompleteKey), 1);
    Prefs::SetInt(Key(tutorial::kLicenseKey), tutorial::kSkipLicenses);
    Prefs::SetInt(Globals::DKey(tutorial::kPots1Base), 0);
    Prefs::SetInt(Globals::DKey(tutorial::kGlobalPotsBase), tutorial::kStartPotSlots);
    Prefs::SetInt(Globals::DKey(tutorial::kSeed1Base), tutorial::kSkipSeeds);
    Prefs::SetInt(Key(tutorial::kBottlesKey), tutorial::kSkipBottles);
    // The upper bound is excluded, so the stock is a whole number from 5 to 10.
    Prefs::SetInt(Globals::DKey(tutorial::kSourDieselBase), engine::Random::RangeExclusive(5, 11));
    Prefs::SetInt(Key(tutorial::kCashKey), tutorial::kStartCash);
    InfoClickManager* hub = infoClickManager.Get();
    // The scene is searched only if the field is unset. The lamps manager falls back on the one
    // the hub refers to, so the hub has to be found first. Whatever is still missing after that is
    // passed over, and the other settings are made all the same.
    if (!hub) hub = engine::World::FindObjectOfType<InfoClickManager>();
    if (hub) hub->UnlockPotFromSkipTutorBtn();
    LampsManager* lamps = lampsManager.Get();
    if (!lamps && hub) lamps = hub->lampsManager.Get();
    if (lamps) lamps->UnlockLampFromSkipTutorBtn();
    SetTopBarButtons(true);
    for (int i = 1; i <= 5; ++i) Prefs::SetInt(Globals::DKey(tutorial::kPompePotsBase, i), 0);
    Globals::isSkiped = true;
    Hide(tutorPanel_GO.Get());
    Hide(shortTutorBubble_GO.Get());
    // Init hid the arrows, and step 23, which would bring them back, is not played on this way
    // out.
    ShowArrows(true);
    guided_ = false;
    keptStage_ = -1;
    SetStrayTaps(true);
}

void TutorialController::CloseTutorPanel() {
    // A hand still on its way (the police tip's comes 0.25 s late) is not shown later
    // over whatever opens the panel next.
    HideHand();
    // Closes a tip. The stage and the saved keys are not touched, as ShowTip wrote the tip's key
    // when it opened the panel.
    Hide(tutorPanel_GO.Get());
    Globals::FreezeCam = 0;
    Globals::PlaxOpened = false;
    Globals::isTutorial = false;
}

// Ends the tutorial without the fixed starting state of the other two ends: cash, stock and pot
// slots stay as the save has them. Init uses it for a continued game and Fail for a step that
// cannot go on.
void TutorialController::EndFlagsOnly() {
    // Read first because keptStage_ is cleared further down. Below stage 1 no step has locked
    // anything yet, so the long restore is left out.
    const bool stepped = keptStage_ >= 1;
    // Waiting calls have to go before the restores below. A lock still in its 0.15 second delay
    // would otherwise land after them and leave buttons dead with no step left to release them.
    StopAllRoutines();
    CancelCalls();
    Disarm();
    Prefs::SetInt(Key(tutorial::kTutorCompleteKey), 1);
    Prefs::SetInt(Key(tutorial::kItemsTutorialShownKey), 1);
    Prefs::SetInt(Key(tutorial::kFirstPlayKey), 1);
    Globals::TutorialStage = 100;
    Globals::isTutorial = false;
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::SmoothMove = false;
    Globals::moveToTarget = false;
    Globals::FreezeCam = 0;
    Hide(tutorPanel_GO.Get());
    SetTopBarButtons(true);
    // Which step was reached is not worked out: every lock a step may have made is lifted. For a
    // lock that was never set, this just switches on again what is already on.
    if (stepped) {
        ReactivatePot1MenuBtns();
        SetUsable(closePot1MenuBtn_GO.Get(), true);
        ReactivateLamp1MenuBtns();
        SetUsable(closeLamp1MenuBtn.Get(), true);
        ReactivatePot1WaterSeedsMenuBtns();
        ReactivatePot1SeedsMenuBtns();
        SetUsable(backSeedsMenuBtn.Get(), true);
        SetUsable(fertilizeBtnssForDeactArr, true);
        ReactivateShopSeedsBtns();
        ReactivateShopWaterBtns();
        SetUsable(shopLicensesBtnsForDeactArr, true);
        SetUsable(closeShopPanelBtn.Get(), true);
        SetUsable(getOutCustBuubleBtn.Get(), true);
        SetUsable(noCustBubbleBtn.Get(), true);
        Show(minusPriceBtnGO.Get());
        Show(plusPriceBtnGO.Get());
        Hide(swipeHandGO.Get());
        SetHandFlip(false);
        ShowArrows(true);
    }
    Hide(hand_GO.Get());
    guided_ = false;
    keptStage_ = -1;
    // Comes after the restores and frees the shop button and the other pot places, locked since
    // Init.
    SetStrayTaps(true);
}

void TutorialController::Fail(const std::string& why) {
    // A step without its trigger would leave the player with locked buttons and nothing to tap, so
    // the tutorial is ended and the locks are lifted.
    engine::Log::Error("Tutorial: " + why + "; the tutorial ends");
    EndFlagsOnly();
}

// --- The one-shot tips ---

bool TutorialController::IsPhoneCallsPanelsOpend() const {
    // A panel whose field is not set counts as closed.
    return Shown(newspapPlaxPanelGO) || Shown(notebookPlaxPanelGO) || Shown(chatCallPlaxPanelGO);
}

namespace {
// One row per tip: what it logs, the key it writes, its text, where its bubble stands, and
// whether it is the police tip (character from the left, hand on the police gauge).
struct TipRow {
    const char* name;
    const char* key;
    // A pointer to the TextsHolder string, so the tip shows what it holds when the tip opens.
    const std::string* text;
    engine::Vec2 bubble;
    bool police;
};
// The values are indexes into Tips(), so the two orders must be kept the same when a tip is added.
enum Tip : std::size_t { kCopTip, kSmellTip, kBrokeItemTip, kHighTemperTip };
const std::array<TipRow, 4>& Tips() {
    using T = TextsHolder;
    static const std::array<TipRow, 4> rows{{
        {"TutorCopStep", "TutorCopComplete", &T::tutorialTextStep31, {138, -77}, true},
        {"TutorSmellStep", "TutorSmellComplete", &T::tutorialTextStep32, {-85, -77}, false},
        {"TutorBrokeItemStep", "TutorBrokeItemComplete", &T::tutorialTextStep33, {-85, -77}, false},
        {"TutorHighTemperStep", "TutorHighTemperComplete", &T::tutorialTextStep40, {-85, -77}, false},
    }};
    return rows;
}
}  // namespace

// A tip is turned down, with nothing written, when PlaxOpened is set, outside district 1, or while
// the tutorial panel or one of the phone and paper panels is open; the caller may ask again later.
// The tip's own key is not read here, so showing it only once depends on callers checking the key
// that ShowTip writes.
void TutorialController::OneShotTip(std::size_t tip) {
    // A caller's fixed step may come before this controller's own first one: the set-up
    // runs first, so that it neither hides the tip nor re-labels its button afterwards.
    if (!isInited) Init();
    // The flags first: the panels are looked up only when no flag already says no.
    if (Globals::PlaxOpened || Globals::curDistrictNum != 1 || tip >= Tips().size() || Shown(tutorPanel_GO) ||
        IsPhoneCallsPanelsOpend())
        return;
    ShowTip(tip);
}

void TutorialController::ShowTip(std::size_t tip) {
    const TipRow& row = Tips()[tip];
    engine::Log::Info(row.name);
    // Written when the tip opens and not when it is closed, so a tip left open when the game stops
    // already counts as shown.
    Prefs::SetInt(row.key, 1);
    if (auto* lbl = nextBtnTextLbl.Get()) lbl->text = TextsHolder::okBtnText;
    auto* next = nextBtn.Get();
    // Clears the whole list, which drops both the callback that Init added and the CloseTutorPanel
    // of an earlier tip. One tap on Ok then runs one handler.
    if (next) next->onClick.Clear();
    Globals::FreezeCam = 1;
    Globals::PlaxOpened = true;
    SetText(*row.text);
    // Also cancels a hand still on its way; it has to come before the ShowHand of the police tip
    // below.
    HideHand();
    Show(tutorPanel_GO.Get());
    // The room dims behind the tip, whose Ok is the only way on.
    Show(darkBg_GO.Get());
    Hide(shortTutorBubble_GO.Get());
    Show(rastaman_GO.Get());
    Show(tutorBubble_GO.Get());
    ShowNext(true);
    if (auto* skip = skipBtn.Get()) Hide(skip->gameObject());
    SetBubblePos(row.bubble);
    if (row.police) {
        SetRightTopBubble();
        MoveRastaFromLeft();
        // The flip is left as the last user set it, so it is put back before the hand is shown.
        SetHandFlip(false);
        ShowHand(0.25f, copsInterestScale_GO.Get(), {0, 0, -50});
    } else {
        SetLeftTopBubble();
        MoveRastaFromRight();
    }
    // Added directly and not through ArmNext, since no step is armed: a missing button must not
    // end the tutorial here. The entry stays on the button after the tip closes, until the next
    // tip clears the list.
    if (next) next->onClick.Add(this, "CloseTutorPanel");
}

void TutorialController::TutorCopStep() {
    OneShotTip(kCopTip);
}

void TutorialController::TutorBrokeItemStep() {
    OneShotTip(kBrokeItemTip);
}

void TutorialController::TutorSmellStep() {
    OneShotTip(kSmellTip);
}

void TutorialController::TutorHighTemperStep() {
    OneShotTip(kHighTemperTip);
}

// Publishes the fields, some read-only values and the methods by name. The steps hand over their
// successors as strings, such as "TutorStep3" in ArmClick, so a renamed or added step needs the
// same name here and at the place that arms it.
void TutorialController::Register() {
    using engine::Bindings;
    using C = TutorialController;
    Bindings::StaticValue("TutorialController.rastaYpos", &C::rastaYpos);
    // Object and value fields.
    Bindings::Field<&C::leaderBoardController>("leaderBoardController");
    Bindings::Field<&C::inGameButtons>("inGameButtons");
    Bindings::Field<&C::infoClickManager>("infoClickManager");
    Bindings::Field<&C::mainCam>("mainCam");
    Bindings::Field<&C::myUiCam>("myUiCam");
    Bindings::Field<&C::topAnchor_T>("topAnchor_T");
    Bindings::Field<&C::botAnchor_T>("botAnchor_T");
    Bindings::Field<&C::leftAnchor_T>("leftAnchor_T");
    Bindings::Field<&C::rightAnchor_T>("rightAnchor_T");
    Bindings::Field<&C::leftRastaPos>("leftRastaPos");
    Bindings::Field<&C::rightRastaPos>("rightRastaPos");
    Bindings::Field<&C::moveBtnLeftGO>("moveBtnLeftGO");
    Bindings::Field<&C::moveBtnRightGO>("moveBtnRightGO");
    Bindings::Field<&C::smoothFollow>("smoothFollow");
    Bindings::Field<&C::tutorPanel_GO>("tutorPanel_GO");
    Bindings::Field<&C::tutorBubble_GO>("tutorBubble_GO");
    Bindings::Field<&C::shortTutorBubble_GO>("shortTutorBubble_GO");
    Bindings::Field<&C::tutorBubleLeftTopTriangle_GO>("tutorBubleLeftTopTriangle_GO");
    Bindings::Field<&C::tutorBubleLeftBotTriangle_GO>("tutorBubleLeftBotTriangle_GO");
    Bindings::Field<&C::tutorBubleRightTopTriangle_GO>("tutorBubleRightTopTriangle_GO");
    Bindings::Field<&C::tutorBubleRightBotTriangle_GO>("tutorBubleRightBotTriangle_GO");
    Bindings::Field<&C::rastaman_GO>("rastaman_GO");
    Bindings::Field<&C::hand_GO>("hand_GO");
    Bindings::Field<&C::darkBg_GO>("darkBg_GO");
    Bindings::Field<&C::tutorTextLbl>("tutorTextLbl");
    Bindings::Field<&C::nextBtn>("nextBtn");
    Bindings::Field<&C::nextBtnTextLbl>("nextBtnTextLbl");
    Bindings::Field<&C::skipBtn>("skipBtn");
    Bindings::Field<&C::skipBtnTextLbl>("skipBtnTextLbl");
    Bindings::Field<&C::skipBtnShortTutorTextLbl>("skipBtnShortTutorTextLbl");
    Bindings::Field<&C::nextBtnShortTutorTextLbl>("nextBtnShortTutorTextLbl");
    Bindings::Field<&C::shortTutorTextLbl>("shortTutorTextLbl");
    Bindings::Field<&C::pot1_GO>("pot1_GO");
    Bindings::Field<&C::potPlace1_GO>("potPlace1_GO");
    Bindings::Field<&C::unlockPot1Btn_GO>("unlockPot1Btn_GO");
    Bindings::Field<&C::closePot1MenuBtn_GO>("closePot1MenuBtn_GO");
    Bindings::Field<&C::lamp1_TutorTarget>("lamp1_TutorTarget");
    Bindings::Field<&C::lamp1_Sprite>("lamp1_Sprite");
    Bindings::Field<&C::unlockLamp1Btn>("unlockLamp1Btn");
    Bindings::Field<&C::closeLamp1MenuBtn>("closeLamp1MenuBtn");
    Bindings::Field<&C::lampsManager>("lampsManager");
    Bindings::Field<&C::lampsMenuItemsElmnts>("lampsMenuItemsElmnts");
    Bindings::Field<&C::temperScaleUI_GO>("temperScaleUI_GO");
    Bindings::Field<&C::seedsBtn_GO>("seedsBtn_GO");
    Bindings::Field<&C::powerBtn_GO>("powerBtn_GO");
    Bindings::Field<&C::potSettingsBtn_GO>("potSettingsBtn_GO");
    Bindings::Field<&C::choosePanel>("choosePanel");
    Bindings::Field<&C::shopSourDeiselBtn_GO>("shopSourDeiselBtn_GO");
    Bindings::Field<&C::shopSeedsBtnsForDeactArr>("shopSeedsBtnsForDeactArr");
    Bindings::Field<&C::closeShopPanelBtn>("closeShopPanelBtn");
    Bindings::Field<&C::shopWaterBtnsForDeactArr>("shopWaterBtnsForDeactArr");
    Bindings::Field<&C::shopWater10Btn_GO>("shopWater10Btn_GO");
    Bindings::Field<&C::shopWaterPanelBtn_GO>("shopWaterPanelBtn_GO");
    Bindings::Field<&C::seedsBtnsForDeactArr>("seedsBtnsForDeactArr");
    Bindings::Field<&C::SD_seedBtn_GO>("SD_seedBtn_GO");
    Bindings::Field<&C::backSeedsMenuBtn>("backSeedsMenuBtn");
    Bindings::Field<&C::smellScaleIconTarget>("smellScaleIconTarget");
    Bindings::Field<&C::potMenuPanel>("potMenuPanel");
    Bindings::Field<&C::fertilizeBtnssForDeactArr>("fertilizeBtnssForDeactArr");
    Bindings::Field<&C::instGrowMenuBtn>("instGrowMenuBtn");
    Bindings::Field<&C::backPowerMenuBtn>("backPowerMenuBtn");
    Bindings::Field<&C::plant1GO>("plant1GO");
    Bindings::Field<&C::shopLicensesBtnsForDeactArr>("shopLicensesBtnsForDeactArr");
    Bindings::Field<&C::shopLicense10Btn_GO>("shopLicense10Btn_GO");
    Bindings::Field<&C::shopBtn_GO>("shopBtn_GO");
    Bindings::Field<&C::swipeHandGO>("swipeHandGO");
    Bindings::Field<&C::getOutCustBuubleBtn>("getOutCustBuubleBtn");
    Bindings::Field<&C::yesCustBubbleBtn>("yesCustBubbleBtn");
    Bindings::Field<&C::noCustBubbleBtn>("noCustBubbleBtn");
    Bindings::Field<&C::minusPriceBtnGO>("minusPriceBtnGO");
    Bindings::Field<&C::plusPriceBtnGO>("plusPriceBtnGO");
    Bindings::Field<&C::characterContainerGO>("characterContainerGO");
    Bindings::Field<&C::pomp1GO>("pomp1GO");
    Bindings::Field<&C::elShieldGO>("elShieldGO");
    Bindings::Field<&C::tableGO>("tableGO");
    Bindings::Field<&C::energyScaleTargetGO>("energyScaleTargetGO");
    Bindings::Field<&C::copsInterestScale_GO>("copsInterestScale_GO");
    Bindings::Field<&C::newsPaper_GO>("newsPaper_GO");
    Bindings::Field<&C::newsPaperTeargForHand_GO>("newsPaperTeargForHand_GO");
    Bindings::Field<&C::newsPaperGetQuestBtnArr>("newsPaperGetQuestBtnArr");
    Bindings::Field<&C::closeNewspPanSprite>("closeNewspPanSprite");
    Bindings::Field<&C::botPhoneIconNewspapGO>("botPhoneIconNewspapGO");
    Bindings::Field<&C::getQuestNewspapBtn>("getQuestNewspapBtn");
    Bindings::Field<&C::newspaperCtrl>("newspaperCtrl");
    Bindings::Field<&C::questGenerators>("questGenerators");
    Bindings::Field<&C::phone_GO>("phone_GO");
    Bindings::Field<&C::callInCallListBtn>("callInCallListBtn");
    Bindings::Field<&C::closeQuestCallListBtn>("closeQuestCallListBtn");
    Bindings::Field<&C::darkPanelCallListGO>("darkPanelCallListGO");
    Bindings::Field<&C::plusPricePhoneBtn>("plusPricePhoneBtn");
    Bindings::Field<&C::minusPricePhoneBtn>("minusPricePhoneBtn");
    Bindings::Field<&C::yesSellPhoneBtn>("yesSellPhoneBtn");
    Bindings::Field<&C::noSellPhoneBtn>("noSellPhoneBtn");
    Bindings::Field<&C::mainKnockingContainerGO>("mainKnockingContainerGO");
    Bindings::Field<&C::isKnockingContainerActive>("isKnockingContainerActive");
    Bindings::Field<&C::phoneDialogsCtrl>("phoneDialogsCtrl");
    Bindings::Field<&C::newspapPlaxPanelGO>("newspapPlaxPanelGO");
    Bindings::Field<&C::notebookPlaxPanelGO>("notebookPlaxPanelGO");
    Bindings::Field<&C::chatCallPlaxPanelGO>("chatCallPlaxPanelGO");
    Bindings::Field<&C::settingsBtn>("settingsBtn");
    Bindings::Field<&C::reputationBtn>("reputationBtn");
    Bindings::Field<&C::stashBtn>("stashBtn");
    Bindings::Field<&C::topBublePos>("topBublePos");
    Bindings::Field<&C::botBublePos>("botBublePos");
    Bindings::Field<&C::debugText3>("debugText3");
    Bindings::Field<&C::debugText4>("debugText4");
    Bindings::Field<&C::isInited>("isInited");
    Bindings::Field<&C::tempBtnsStateList>("tempBtnsStateList");
    // This and the three entries like it expose private state through its accessors. The two
    // numbers are given out as text, and the hand's target is null while the hand is hidden.
    Bindings::ComputedField("TutorialController.armedStep",
                            [](engine::Behaviour& b) { return static_cast<C&>(b).armedStep(); });
    Bindings::ComputedField("TutorialController.textStep", [](engine::Behaviour& b) {
        return std::to_string(static_cast<C&>(b).textStep());
    });
    Bindings::ObjectField("TutorialController.handTarget",
                          [](engine::Behaviour& b) { return static_cast<C&>(b).handTarget(); });
    Bindings::ComputedField("TutorialController.keptStage", [](engine::Behaviour& b) {
        return std::to_string(static_cast<C&>(b).keptStage());
    });

    // Methods; the steps also answer messages of their names.
    Bindings::Method<&C::Init>("Init");
    Bindings::Method<&C::TutorShowChooseTutWay>("TutorShowChooseTutWay");
    Bindings::Method<&C::TutorShowShortTut>("TutorShowShortTut");
    Bindings::Method<&C::TutorStep1>("TutorStep1");
    Bindings::Method<&C::TutorStep2>("TutorStep2");
    Bindings::Method<&C::TutorStep3>("TutorStep3");
    Bindings::Method<&C::TutorStep4>("TutorStep4");
    Bindings::Method<&C::TutorStep5>("TutorStep5");
    Bindings::Method<&C::TutorStep6>("TutorStep6");
    Bindings::Method<&C::TutorStep7>("TutorStep7");
    Bindings::Method<&C::TutorStep8>("TutorStep8");
    Bindings::Method<&C::TutorStep9>("TutorStep9");
    Bindings::Method<&C::TutorStep10>("TutorStep10");
    Bindings::Method<&C::TutorStep11>("TutorStep11");
    Bindings::Method<&C::TutorStep12>("TutorStep12");
    Bindings::Method<&C::TutorStep13>("TutorStep13");
    Bindings::Method<&C::TutorStep14>("TutorStep14");
    Bindings::Method<&C::TutorStep15>("TutorStep15");
    Bindings::Method<&C::TutorStep16>("TutorStep16");
    Bindings::Method<&C::TutorStep17>("TutorStep17");
    Bindings::Method<&C::TutorStep18>("TutorStep18");
    Bindings::Method<&C::TutorStep19>("TutorStep19");
    Bindings::Method<&C::TutorStep20>("TutorStep20");
    Bindings::Method<&C::TutorStep21>("TutorStep21");
    Bindings::Method<&C::TutorStep22>("TutorStep22");
    Bindings::Method<&C::TutorStep23>("TutorStep23");
    Bindings::Method<&C::TutorStep24>("TutorStep24");
    Bindings::Method<&C::TutorStep25>("TutorStep25");
    Bindings::Method<&C::TutorStep26>("TutorStep26");
    Bindings::Method<&C::TutorStep27>("TutorStep27");
    Bindings::Method<&C::TutorStep28>("TutorStep28");
    Bindings::Method<&C::TutorStep29>("TutorStep29");
    Bindings::Method<&C::TutorStep30>("TutorStep30");
    Bindings::Method<&C::_TutorStep2>("_TutorStep2");
    Bindings::Method<&C::_TutorStep7>("_TutorStep7");
    Bindings::Method<&C::_TutorStep9>("_TutorStep9");
    Bindings::Method<&C::_TutorStep10>("_TutorStep10");
    Bindings::Method<&C::_TutorStep22>("_TutorStep22");
    Bindings::Method<&C::SetNextBtnCallback28>("SetNextBtnCallback28");
    Bindings::Method<&C::SetNextBtnCallback29>("SetNextBtnCallback29");
    Bindings::Method<&C::SetNextBtnCallback30>("SetNextBtnCallback30");
    Bindings::Method<&C::SetNextBtnCallbackFinishTutor>("SetNextBtnCallbackFinishTutor");
    Bindings::Method<&C::FinishTutor>("FinishTutor");
    Bindings::Method<&C::SkipTutor>("SkipTutor");
    Bindings::Method<&C::CloseTutorPanel>("CloseTutorPanel");
    // The published name ShowHand leads to ShowHandAt and not to the ShowHand that the steps call
    // in this class.
    Bindings::Method<&C::ShowHandAt>("ShowHand");
    // HideHand is overloaded, so the cast picks the form with a delay; the immediate form is not
    // published.
    Bindings::Method<static_cast<void (C::*)(float)>(&C::HideHand)>("HideHand");
    Bindings::Method<&C::MoveRastaFromLeft>("MoveRastaFromLeft");
    Bindings::Method<&C::MoveRastaFromRight>("MoveRastaFromRight");
    Bindings::Method<&C::SetLeftTopBubble>("SetLeftTopBubble");
    Bindings::Method<&C::SetLeftBotBubble>("SetLeftBotBubble");
    Bindings::Method<&C::SetRightTopBubble>("SetRightTopBubble");
    Bindings::Method<&C::SetRightBotBubble>("SetRightBotBubble");
    Bindings::Method<&C::SetGlobalPlaxOpenedTrue>("SetGlobalPlaxOpenedTrue");
    Bindings::Method<&C::SetGlobalFreezeCamTrue>("SetGlobalFreezeCamTrue");
    Bindings::Method<&C::DeactivePot1MenuBtns>("DeactivePot1MenuBtns");
    Bindings::Method<&C::ReactivatePot1MenuBtns>("ReactivatePot1MenuBtns");
    Bindings::Method<&C::DeactivateLamp1MenuBtns>("DeactivateLamp1MenuBtns");
    Bindings::Method<&C::ReactivateLamp1MenuBtns>("ReactivateLamp1MenuBtns");
    Bindings::Method<&C::DeactivePot1WaterSeedsMenuBtns>("DeactivePot1WaterSeedsMenuBtns");
    Bindings::Method<&C::ReactivatePot1WaterSeedsMenuBtns>("ReactivatePot1WaterSeedsMenuBtns");
    Bindings::Method<&C::DeactivatePot1SeedsMenuBtns>("DeactivatePot1SeedsMenuBtns");
    Bindings::Method<&C::ReactivatePot1SeedsMenuBtns>("ReactivatePot1SeedsMenuBtns");
    Bindings::Method<&C::DeactivateShopSeedsBtns>("DeactivateShopSeedsBtns");
    Bindings::Method<&C::ReactivateShopSeedsBtns>("ReactivateShopSeedsBtns");
    Bindings::Method<&C::DeactivateShopWaterBtns>("DeactivateShopWaterBtns");
    Bindings::Method<&C::ReactivateShopWaterBtns>("ReactivateShopWaterBtns");
    Bindings::Method<&C::TutorCopStep>("TutorCopStep");
    Bindings::Method<&C::TutorBrokeItemStep>("TutorBrokeItemStep");
    Bindings::Method<&C::TutorSmellStep>("TutorSmellStep");
    Bindings::Method<&C::TutorHighTemperStep>("TutorHighTemperStep");
    Bindings::Method<&C::IsPhoneCallsPanelsOpend>("IsPhoneCallsPanelsOpend");
    Bindings::Method<&C::TutorStep1Newspap>("TutorStep1Newspap");
    Bindings::Method<&C::TutorStep2Newspap>("TutorStep2Newspap");
    Bindings::Method<&C::TutorStep3Newspap>("TutorStep3Newspap");
    Bindings::Method<&C::TutorStep4Newspap>("TutorStep4Newspap");
    Bindings::Method<&C::TutorStep5Newspap>("TutorStep5Newspap");
    Bindings::Method<&C::TutorStep6Newspap>("TutorStep6Newspap");
    Bindings::Method<&C::SetQuestTutorParams>("SetQuestTutorParams");
    Bindings::Method<&C::BlockNewspaperBtns>("BlockNewspaperBtns");
    Bindings::Method<&C::HideRastaAndBubble>("HideRastaAndBubble");
    Bindings::Method<&C::FinishNewsPaperTutor>("FinishNewsPaperTutor");
}
