/*
 * Drives the first-run guide, the equipment tour with the police tip, and the newspaper track as
 * three stage counters kept in Globals. OnFrame polls the counters. For the guide and the tour, a
 * raised guideStageChange lets one reaction run, which sets the bubble text, places the hand and
 * lowers the flag. The newspaper track uses allowNextStepNewspaperTutor in the same way. Next and
 * MoveNewspaperAnimToNextStage move the counters on, while showText and HandAppearenceDelay put
 * bubbles and hand up a little later. FillTexts must run before a label can be set, and progress
 * that has to outlive the scene goes into Prefs.
 */
#include "tutorial/TutorialManager.h"

#include <algorithm>

#include "growroom/InfoClickManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/media/animation.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"
#include "shell/ChoosePanel.h"
#include "shell/Globals.h"
#include "shell/Pan.h"
#include "shell/Reloader.h"
#include "shell/SmoothFollow2D.h"
#include "trade/NewspaperController.h"
#include "trade/QuestGenerator.h"

using engine::Log;
using engine::Object;
using engine::Prefs;
using engine::World;

namespace {

// Zero or absent means the first-run guide still has to run: OnStart then prepares the welcome,
// and OnFrame holds the camera and the two buttons.
constexpr std::string_view kFirstPlayKey = "FirstPlay";
constexpr std::string_view kItemsShownKey = "ItemsTutorialShown";
constexpr std::string_view kPoliceShownKey = "PoliceTutorialShown";
constexpr std::string_view kInstantGrowKey = "Power3";
// Holds the newspaper track's stage across scenes: 1 to 5 while it runs, -1 once it has ended. An
// absent key is read as 0, for which NewspaperTrack does nothing.
constexpr std::string_view kNewspaperStageKey = "NewspaperTutorStage";
constexpr std::string_view kLicenseKey = "License";
constexpr std::string_view kBottlesKey = "Bottles";
constexpr std::string_view kTutorialTag = "Tutorial";
// Serves as both the name of the child under the newspaper hand and the name of the animator state
// played on it, so the two have to stay the same.
constexpr std::string_view kNewspaperHandState = "Hand2ForNewspaperTutor";
// The tutorial's ad: the fourth of the eight.
constexpr std::size_t kTutorialAd = 3;

// The first-run track has ended: no guide runs.
constexpr int kNoGuide = 100;

// Takes an unset or destroyed reference as nothing to do, so the steps can show and hide optional
// objects without checking them first.
void Show(const engine::Ref<Object>& o, bool on) {
    if (Object* p = o.Get()) p->SetActive(on);
}

}  // namespace

// The position in this list is the contract: the reactions pass plain indices to SetLabel, so a
// text inserted in the middle shifts the ones behind it to the wrong steps. The guide's indices
// equal its stage numbers, and the newspaper's are its stage plus 31, so stage 1 shows text 32.
const std::vector<std::string>& TutorialManager::Texts() {
    static const std::vector<std::string> texts{
        "Here you are, hi! Welcome to the Era of Legalization, there's no more need to do your business "
        "secretly.But it doesn't mean that everything is going to be easy. Listen to me and we'll become the "
        "Weed Marveks!",  // 0
        "Since you are a beginner, let me show you what you will do in our tandem. <color=yellow>Click on "
        "the place under the pot</color> -  my hand shows where exactly you should click on. Always watch "
        "this hand, it will lead you to wealthy and glory.",  // 1
        "So, <color=yellow>tap to buy</color>, we need equipment to start working. \nHeh, I have to teach "
        "you over and over again.",  // 2
        "Well, you see our new pot, it's beautiful, it is full of success. \nHehehe. Next, to grow a plant "
        "you need to start with a seed, do it. <color=yellow>Click on the pot.</color>",                // 3
        "Do you see the Seeds icon? My hand is pointing at it. \n<color=yellow>Tap the icon.</color>",  // 4
        "We're in the shop. Let's take Sour Diesel, that's \nexactly what is needed for the beginner. "
        "\n<color=yellow>Tap to buy.</color>",  // 5
        "Excellent seeds, but we have not finished with the purchases, \n<color=yellow>Press the tab with "
        "water.</color>",  // 6
        " Water is the most necessary in your case. Without it we can't grow anything. Thought looking at "
        "you I'm not sure. Hehehe. 10 bottles of water should be enough for start. \n<color=yellow>Click on "
        "the button Buy.</color>",                                                                     // 7
        "Now you need to plant the seeds you bought. \n<color=yellow>Press on the Pot icon.</color>",  // 8
        "Now <color=yellow>tap the Seeds icon</color>",                                                // 9
        "Here you'll find all seeds variety for planting, but now there is only\nSour Diesel available that "
        "we bought.\n<color=yellow>Press the Sour Diesel icon.</color>",  // 10
        "Plants will not grow without watering. \n<color=yellow>Press on the pot</color>, then on the water "
        "icon to water your first seedling",  // 11
        "So I'm not going to mess with you all day long, let's speed up the growth of our plant. I have a "
        "very good fertilizer \"Instant Grow Bag\" in the stash, I think it will help us. "
        "\n<color=yellow>Press the pot icon.</color>",  // 12
        "Can you see, now you have a Boost icon besides \nthe Water icon. <color=yellow>Tap it.</color> ",  // 13
        "There are all new boosters available, <color=yellow>tap \"Instant Grow Bag\".</color> ",  // 14
        "Our plant is ready to harvest. \n<color=yellow>Click on the plant to crop it.</color> ",  // 15
        "So we got bumps for sale. Soon there will be a client, you'll see. Believe me, these guys have a "
        "locator to find a good product.",  // 16
        "But at first we have to secure our backup. We need the license, \nsure if you don't want to meet "
        "the cops. \n<color=yellow>Open the store.</color>",  // 17
        "The license is given for a certain number of sales, \nlet's get the first one. <color=yellow>Tap to "
        "buy.</color>",  // 18
        "Here comes the customer, it's not polite to make him wait, \n<color=yellow>swipe to the "
        "right</color> in order to get to the hall.",  // 19
        "Things used to broke, mainly at a wrong time. You can't use or get bonuses from things while they "
        "are in bad condition. It may be a pot just like now, or a conditioner, or ventilation. "
        "<color=yellow>Click on the pot.</color>",                                                      // 20
        "In this tab we're going to  fix our equipment. <color=yellow>Tap the Repair button.</color>",  // 21
        "Well, let me tell you about the equipment we have.",                                           // 22
        "The conditioner allows you to increase pots' quantity. If the ones you have aren't enough, feel "
        "free to order upgrade for the conditioner, and a new place for the pot will be opened every five "
        "levels. \n<color=yellow>Tap the conditioner.</color>",  // 23
        "This tab includes item description, item repair and upgrade. It works equal for the conditioner, "
        "pot, vent system, pump, lamp and electric shield.",  // 24
        "There's a <color=yellow>vent system</color> as well, it's necessary if you don't want to smell like "
        "a premium marijuana shrub. Haha. Vent system's presence allows to increase growing stash quantity.",  // 25
        "This is the item we can't work without, powerful<color=yellow> lamp</color> which helps to increase "
        "our plants' growth.",  // 26
        "<color=yellow>Water pump</color>, a true friend of our pot, we fill it with water for irrigation. "
        "Upgrading the pump you can add more water in it.",  // 27
        "And the last in the list, but the first at work - special<color=yellow> electric shield</color>. "
        "This buddy will help us to energize all our equipment. Air conditioner, pumps, vent system and lamp "
        "won't work without it.",  // 28
        "Track the <color=yellow>energy level</color>, with lack of energy you can't \nupgrade the "
        "equipment.",  // 29
        "That's it, now I can let you float freely, I told you everything \nyou need to know. Good luck with "
        "your business.",  // 30
        "Well, you grabed the attention of the cops. If you deal without a license, they just can't stay "
        "away. <color=yellow>Extend your license</color>. Otherwise you should buy a "
        "<color=yellow>lockbox</color>, cause the police will take all we've got.",  // 31
        "Look what we have here — <color=yellow>fresh press</color>. Read it and you will definitelly find "
        "something interesting for you",  // 32
        "You see! I knew it — there are lots of ads from potential customers here. Click on "
        "<color=yellow>“Add Contact”</color>",                                                    // 33
        "Now let’s go to our phone, cause if we have contract — we should call it.",              // 34
        "Look, the number that we got appears in the contact list. <color=yellow>Call.</color>",  // 35
        "Great, now repeat it 100 times and we are going to be rich!",                            // 36
    };
    return texts;
}

// SetLabel reads this copy, not Texts(), so nothing can be shown before the first fill. The tour's
// first stage and the police tip fill it again, which discards any change made to tempStr in
// between.
void TutorialManager::FillTexts() {
    tempStr = Texts();
}

// Returns null when the object is not found, after logging it. Callers test the result and leave
// out just that part of the step, so a room lacking one object still gets the rest of it.
Object* TutorialManager::Named(std::string_view name) const {
    Object* o = World::Find(name);
    if (!o) Log::Info("TutorialManager: no object named " + std::string(name) + "; skipped");
    return o;
}

// Looks the clip up in the component's list before playing it, so a missing clip is logged and the
// hand keeps whatever it was doing.
void TutorialManager::PlayHand(std::string_view clip) {
    Object* hand = Hand.Get();
    auto* anim = hand ? hand->GetComponent<engine::Animation>() : nullptr;
    if (!anim || std::find(anim->clips.begin(), anim->clips.end(), clip) == anim->clips.end()) {
        Log::Info("TutorialManager: the hand has no clip " + std::string(clip) + "; skipped");
        return;
    }
    anim->Play(clip);
}

// The turn is relative and adds up over the steps, so running a reaction twice would leave the
// hand at a wrong angle. FixHandRotation is the way back to a fixed angle.
void TutorialManager::TurnHand(float degrees) {
    if (Object* hand = Hand.Get()) hand->localEulerAngles.z += degrees;
}

// Works in world space and keeps y and z, so a step can line the hand up with a target along one
// axis without disturbing the other.
void TutorialManager::HandToX(float x) {
    if (Object* hand = Hand.Get()) {
        engine::Vec3 p = hand->position();
        p.x = x;
        hand->SetPosition(p);
    }
}

void TutorialManager::HandToY(float y) {
    if (Object* hand = Hand.Get()) {
        engine::Vec3 p = hand->position();
        p.y = y;
        hand->SetPosition(p);
    }
}

// Writes to label for the left bubble and to label1 for the right one. A negative index becomes a
// huge unsigned number in the cast and fails the same bounds test as one past the end; in both
// cases the old text stays.
void TutorialManager::SetLabel(bool left, int index) {
    const std::size_t i = static_cast<std::size_t>(index);
    engine::Text* t = (left ? label : label1).Get();
    if (t && i < tempStr.size()) t->text = tempStr[i];
}

void TutorialManager::NextBtn2Text(std::string_view text) {
    Object* b = NextBtn2.Get();
    if (auto* t = b ? b->GetComponentInChildren<engine::TextWidget>(true) : nullptr)
        t->text = std::string(text);
}

// Sets z to -45 outright instead of adding to it, dropping the turns gathered by earlier steps,
// and takes x and y from this object. The alpha of the hand's widgets goes to 1, so it is opaque
// however it was left.
void TutorialManager::FixHandRotation() {
    Object* hand = Hand.Get();
    if (!hand) return;
    const engine::Vec3 own = gameObject()->localEulerAngles;
    hand->localEulerAngles = {own.x, own.y, -45.0f};
    for (auto* w : hand->GetComponentsInChildren<engine::UIWidget>(true)) w->color.a = 1;
}

// ---- timed helpers ----

void TutorialManager::showText(bool left) {
    // The stage counters are read when the half second is over, not when the call is made, so the
    // button changes below follow the stage reached by then.
    CallLater("showText", 0.5, [this, left] {
        if (left) {
            Show(BubbleLeft, true);
            Show(BubbleRight, false);
        } else {
            // Once the police tip is done the right bubble stays hidden, even when this call was
            // already waiting at the time the tip was closed.
            Show(BubbleRight, !isLastTutorShowed);
            Show(BubbleLeft, false);
        }
        // Stage 16 has no object to tap, so Next is what leads on to stage 17. It appears together
        // with the bubble.
        if (Globals::TutorialStage == 16) Show(NextBtn2, true);
        if (Globals::brokenPotAndPoliceStage == 9) Show(SkipBtn, false);
    });
}

void TutorialManager::HandAppearenceDelay(int code) {
    // 0.6 s is a tenth longer than showText waits, so when both start together the bubble comes
    // first and the hand follows. Targets are looked up after the delay, when HandCode runs.
    CallLater("HandAppearenceDelay", 0.6, [this, code] { HandCode(code); });
}

// Codes 4, 9, 11 and 13 are first-run stages, 1101, 111 and 112 serve tour stages 8, 9 and 10, and
// 113 to 116 are newspaper stages 1 to 4. An unknown code does nothing.
void TutorialManager::HandCode(int code) {
    Object* hand = Hand.Get();
    auto showHand = [&] {
        if (hand) hand->SetActive(true);
    };
    switch (code) {
        case 4:
        case 9:
            showHand();
            TurnHand(140);
            if (Object* o = Named("SeedsPotPanel")) HandToX(o->position().x + 0.6f);
            PlayHand("Hand14");
            break;
        case 11:
            guideStageChange = false;
            if (Object* o = Named("Power")) {
                // The lock is applied to both button kinds, since the object may carry either one.
                // With the boost button off, the water button is the one left for this step.
                if (auto* b = o->GetComponent<engine::Button>()) b->interactable = false;
                if (auto* b = o->GetComponent<engine::UIButton>()) b->isEnabled = false;
            }
            TurnHand(-220);
            showHand();
            if (Object* o = Named("WaterPotPanel")) HandToX(o->position().x + 0.8f);
            PlayHand("Hand14");
            break;
        case 13:
            if (Object* o = Named("WaterPotPanel")) {
                // The reverse of code 11: here the water button is locked and the hand goes to the
                // boost button.
                if (auto* b = o->GetComponent<engine::Button>()) b->interactable = false;
                if (auto* b = o->GetComponent<engine::UIButton>()) b->isEnabled = false;
            }
            showHand();
            TurnHand(320);
            if (Object* o = Named("Power")) HandToX(o->position().x + 0.5f);
            PlayHand("Hand14");
            break;
        case 111:
            // The camera is moved in its parent's space, while the hand below is placed by the
            // pump's world x.
            if (Object* cam = mainCamera.Get()) cam->localPosition.x = -7.55f;
            showHand();
            FixHandRotation();
            if (Object* o = Named("PompePots1")) HandToX(o->position().x);
            PlayHand("Hand1");
            break;
        case 112:
            showHand();
            TurnHand(45);
            if (InfoClickManager* hub = infoClickManager.Get(); hub && hub->electricShield.Get())
                HandToY(hub->electricShield.Get()->position().y);
            else
                Log::Info("TutorialManager: no electric shield; the hand stays");
            PlayHand("Hand17");
            break;
        case 1101:
            showHand();
            if (InfoClickManager* hub = infoClickManager.Get(); hub && hub->lamp.Get())
                HandToX(hub->lamp.Get()->position().x + 3);
            else
                Log::Info("TutorialManager: no lamp; the hand stays");
            PlayHand("Hand16");
            break;
        case 113:
        case 114:
        case 115:
        case 116: {
            // Indexed by code minus 113, so code 115, newspaper stage 3, takes the third place,
            // (-66, -101, -30). A further code needs both a case label above and an entry here.
            // The places are local to the newspaper hand's parent.
            static constexpr engine::Vec3 kPlaces[] = {
                {503, -300, -30}, {441, -381.1f, -30}, {-66, -101, -30}, {-52, -20, -30}};
            Object* hand2 = handForNewspapTutor.Get();
            if (!hand2) {
                Log::Info("TutorialManager: no newspaper hand; skipped");
                break;
            }
            hand2->SetActive(true);
            hand2->localPosition = kPlaces[code - 113];
            Object* child = hand2->FindChild(kNewspaperHandState);
            auto* animator = child ? child->GetComponent<engine::Animator>() : nullptr;
            if (!animator || !animator->Play(kNewspaperHandState))
                Log::Info("TutorialManager: no newspaper hand state " + std::string(kNewspaperHandState));
            break;
        }
        default:
            break;
    }
}

void TutorialManager::nextMove1() {
    StartRoutine(DoorMove());
}

// Waits out the swipe to the hall: after 1.3 s the hand changes its clip, then the routine sleeps
// until the player has moved the camera to x -30 or further left. The guide's hand and bubble go
// away after that.
engine::Routine TutorialManager::DoorMove() {
    co_await engine::WaitSeconds(1.3);
    PlayHand("Hand10");
    if (!mainCamera) {
        Log::Info("TutorialManager: no room camera; the door move is skipped");
        co_return;
    }
    co_await engine::WaitUntil([this] {
        Object* cam = mainCamera.Get();
        // A camera destroyed during the wait also ends it, since otherwise the condition could
        // never come true. The check after the wait then tells the two outcomes apart and stops
        // without touching the flags.
        return !cam || cam->position().x <= -30.0f;
    });
    if (!mainCamera) co_return;
    // The panel flags are cleared and the hand and bubble hidden before moveToTarget is raised.
    // Switching off this object comes last, when nothing more is left to do.
    Globals::ShopUI = 0;
    Globals::PowerUIOn = 0;
    Globals::SeedsUIOn = 0;
    Show(Hand, false);
    Show(BubbleRight, false);
    Globals::moveToTarget = true;
    gameObject()->SetActive(false);
}

// Hides whatever carries the tutorial tag. At tour stage 13 it also reloads the scene, so a caller
// ending the tour must set the stage and write its Prefs before calling this. The police tip calls
// it at stage 15 and gets no reload.
void TutorialManager::HideTutorial() {
    for (Object* o : World::FindAllWithTag(kTutorialTag)) o->SetActive(false);
    if (Globals::brokenPotAndPoliceStage == 13) {
        if (Reloader* r = reloader.Get())
            r->Reload();
        else
            Log::Info("TutorialManager: no Reloader; the scene is not reloaded");
    }
}

// Setting isLastTutorShowed here is what stops PoliceDeactivator from starting again on the
// following frames, and it keeps showText from raising the right bubble.
void TutorialManager::HidePoliceTutor() {
    std::vector<Object*> tagged = World::FindAllWithTag(kTutorialTag);
    Log::Info("HideTutorial lenght: " + std::to_string(tagged.size()));
    for (Object* o : tagged) o->SetActive(false);
    isLastTutorShowed = true;
}

void TutorialManager::LockAllNewspaperButtons() {
    // After the delay, every ad button in the list except the one at index 3 is disabled, which
    // leaves the prepared order as the one ad to take. Empty entries and ads without a button are
    // passed over.
    CallLater("LockAllNewspaperButtons", 0.2, [this] {
        for (std::size_t i = 0; i < questGenerators.size(); ++i) {
            if (i == kTutorialAd) continue;
            if (QuestGenerator* q = questGenerators[i].Get())
                if (engine::UIButton* b = q->myUIButton.Get()) b->isEnabled = false;
        }
    });
}

// ---- scene start and the steps ----

void TutorialManager::OnStart() {
    // The texts have to be in place before the welcome is written by SetLabel further down.
    FillTexts();
    if (!reloader) {
        if (Object* o = Named("Reloader")) reloader = o->GetComponent<Reloader>();
    }
    // The room's shop and settings buttons, when the scene did not set them (shown or not:
    // the HUD may still be hidden behind the loading screen).
    auto button = [](std::string_view name) -> engine::UIButton* {
        // Walks the whole object list instead of using Named, as the comment above explains. A
        // same-named object without a UIButton does not end the search, and one that is being
        // destroyed is not accepted.
        for (Object* o : World::Objects())
            if (o->name == name && !o->IsDestroying())
                if (auto* b = o->GetComponent<engine::UIButton>()) return b;
        Log::Info("TutorialManager: no button named " + std::string(name) + "; skipped");
        return nullptr;
    };
    // A button set in the scene takes precedence; the search runs just for an empty reference.
    if (!ShopButton) ShopButton = button("ShopBtn");
    if (!SettingsButton) SettingsButton = button("SettingsBtn");
    if (Prefs::GetInt(kFirstPlayKey, 0) != 0) {
        Globals::whaitForTalk = false;
        if (engine::UIButton* b = SettingsButton.Get()) b->isEnabled = true;
    } else {
        // Raising the flag at stage 0 makes the first OnFrame call showText for the welcome, whose
        // text is written here beforehand.
        guideStageChange = true;
        PlayHand("Hand1");
        SetLabel(true, 0);
    }
    // Brings back the stage that MoveNewspaperAnimToNextStage saved, so a scene change does not
    // lose the place in the newspaper track.
    Globals::newsPaperTutorialStage =
        Prefs::HasKey(kNewspaperStageKey) ? Prefs::GetInt(kNewspaperStageKey, 0) : 0;
}

// Looks for the lamp target once, at the first fixed step. The flag is set before the search, so a
// target that is not found then is not searched for again, and tour stage 8 leaves the camera
// where it is.
void TutorialManager::OnFixedStep() {
    if (isInited) return;
    isInited = true;
    if (!lampCordGO) lampCordGO = Named("LampTutorTarget");
}

// Puts up one first-run stage and lowers guideStageChange. The text index equals the stage number
// in each case. Hand turns build on the earlier stages: stage 2 adds 45 and stage 3 takes it off,
// stage 6 adds 110 and stage 7 takes it off. Changing one angle therefore shifts the stages after
// it.
void TutorialManager::FirstRunReaction(int stage) {
    auto heightOf = [this](std::string_view name) {
        // The hand goes half a unit below the object's origin: a button at y 1.2 puts it at 0.7.
        if (Object* o = Named(name)) HandToY(o->position().y - 0.5f);
    };
    switch (stage) {
        case 2:
            // The right bubble comes up half a second from now through showText, while the left
            // one is hidden at once below, so the two do not overlap.
            showText(false);
            SetLabel(false, 2);
            Show(BubbleLeft, false);
            Show(NextBtn2, false);
            heightOf("YesButton1");
            TurnHand(45);
            PlayHand("Hand2");
            break;
        case 3:
            showText(true);
            SetLabel(true, 3);
            Show(BubbleRight, false);
            TurnHand(-45);
            PlayHand("Hand1");
            break;
        case 4:
            SetLabel(true, 4);
            // No showText here, because the left bubble from stage 3 is still up and just gets a
            // new text. The hand waits for the delay before it moves to the seeds button.
            HandAppearenceDelay(4);
            break;
        case 5:
            showText(false);
            SetLabel(false, 5);
            Show(BubbleLeft, false);
            Show(NextBtn2, false);
            TurnHand(-92);
            heightOf("BuyWithCashSeed");
            PlayHand("Hand15");
            break;
        case 6:
            SetLabel(false, 6);
            TurnHand(110);
            PlayHand("Hand4");
            break;
        case 7:
            SetLabel(false, 7);
            TurnHand(-110);
            heightOf("BuyWithCashWater");
            PlayHand("Hand15");
            break;
        case 8:
            showText(true);
            SetLabel(true, 8);
            Show(BubbleRight, false);
            TurnHand(-45);
            PlayHand("Hand1");
            break;
        case 9:
            SetLabel(true, 9);
            HandAppearenceDelay(9);
            break;
        case 10:
            showText(false);
            SetLabel(false, 10);
            Show(BubbleLeft, false);
            TurnHand(220);
            PlayHand("Hand18");
            break;
        case 11:
            showText(true);
            SetLabel(true, 11);
            Show(BubbleRight, false);
            HandAppearenceDelay(11);
            // The boost button is locked at once, and HandCode locks it again 0.6 s later through
            // a fresh lookup. If the object cannot be found now, the second try still covers it.
            if (Object* o = Named("Power")) {
                if (auto* b = o->GetComponent<engine::Button>()) b->interactable = false;
                if (auto* b = o->GetComponent<engine::UIButton>()) b->isEnabled = false;
            }
            break;
        case 12:
            SetLabel(true, 12);
            PlayHand("Hand7");
            // Overwrites the stored value instead of adding to it, so the booster that the next
            // texts talk about is at 1 whatever it was before.
            Prefs::SetInt(kInstantGrowKey, 1);
            break;
        case 13:
            SetLabel(true, 13);
            HandAppearenceDelay(13);
            break;
        case 14:
            SetLabel(true, 14);
            if (Object* o = Named("PowerBag3")) HandToX(o->position().x + 0.5f);
            break;
        case 15:
            SetLabel(true, 15);
            PlayHand("Hand8");
            break;
        case 16:
            showText(false);
            SetLabel(false, 16);
            Show(BubbleLeft, false);
            Show(Hand, false);
            break;
        case 18:
            showText(false);
            SetLabel(false, 18);
            Show(BubbleLeft, false);
            TurnHand(45);
            heightOf("BuyWithCashLicense");
            PlayHand("Hand15");
            // Opens the shop window's security tab from code, so that the licence the text asks
            // for is in view without another tap.
            if (Object* o = Named("SelectPanelManager")) {
                if (ChoosePanel* shop = o->GetComponent<ChoosePanel>())
                    shop->SelectSecurityPanel();
                else
                    Log::Info("TutorialManager: SelectPanelManager has no shop window; skipped");
            }
            break;
        case 19:
            showText(false);
            SetLabel(false, 19);
            Show(Hand, true);
            PlayHand("Hand9");
            // The routine is started while the camera is free, since OnFrame leaves FreezeCam at 0
            // for stage 19. With the camera held, the player could not reach the x that DoorMove
            // waits for.
            nextMove1();
            Globals::DoorKnocking = 1;
            break;
        default:
            // Stages without a case leave the flag raised so that TourReaction can still use it in
            // the same frame. Stage 17 is one of them, because Next sets its text and hand itself.
            // If the tour has no reaction either, the flag stays up and stage 18 is put up as soon
            // as the counter gets there.
            return;
    }
    // Lowered after one run. Otherwise the relative turns and the delayed calls above would repeat
    // on each frame.
    guideStageChange = false;
}

// Puts up one stage of the equipment tour, or the police tip at stage 14. Text indices are the
// stage plus 18 for the tour, so stage 4 shows 22 and stage 12 shows 30, while the tip at 14 shows
// 31.
void TutorialManager::TourReaction(int stage) {
    switch (stage) {
        case 4: {
            // SmoothMove and the follow target work as a pair: the target says where the camera
            // should go and the flag asks for the glide. The flag is set even when there is no
            // follow component.
            Globals::SmoothMove = true;
            Object* cam = mainCamera.Get();
            if (auto* follow = cam ? cam->GetComponent<SmoothFollow2D>() : nullptr)
                follow->target = conditionerGO;
            else
                Log::Info("TutorialManager: no camera glide; the camera stays");
            Globals::FreezeCam = 1;
            Globals::whaitForTalk = true;
            Globals::isTutorial = true;
            FixHandRotation();
            FillTexts();
            showText(false);
            SetLabel(false, 22);
            Show(NextBtn2, true);
            break;
        }
        case 8: {
            Globals::FreezeCam = 0;
            Globals::whaitForTalk = false;
            Object* lampCord = lampCordGO.Get();
            if (!lampCord) Log::Info("TutorialManager: no lamp target; the camera and hand stay");
            if (Object* cam = mainCamera.Get(); cam && lampCord) {
                engine::Vec3 p = cam->position();
                // Takes over x alone, so the camera jumps sideways to the lamp at its present
                // height and depth.
                p.x = lampCord->position().x;
                cam->SetPosition(p);
            }
            if (Object* hand = Hand.Get()) {
                hand->SetActive(true);
                // An active hand under an inactive parent would still not be seen, so the parent
                // is switched on as well.
                if (Object* parent = hand->parent()) parent->SetActive(true);
            }
            if (lampCord) HandToX(lampCord->position().x + 0.5f);
            // The hand first stands half a unit right of the lamp target, and 0.6 s later code
            // 1101 moves it to three units right of the hub's lamp.
            HandAppearenceDelay(1101);
            SetLabel(false, 26);
            break;
        }
        case 9:
            Show(NextBtn, true);
            Show(BubbleRight, false);
            showText(true);
            SetLabel(true, 27);
            HandAppearenceDelay(111);
            break;
        case 10:
            Show(Hand, false);
            Show(BubbleLeft, false);
            showText(false);
            SetLabel(false, 28);
            HandAppearenceDelay(112);
            break;
        case 11:
            if (Object* hand = Hand.Get())
                if (Object* parent = hand->parent()) parent->SetActive(true);
            SetLabel(false, 29);
            if (Object* move = Named("HandMove")) move->SetPosition({-1.5f, 0.5f, 0});
            TurnHand(110);
            PlayHand("Hand4");
            break;
        case 12:
            // The button keeps this label until it is changed again, which is why stage 14 writes
            // "Next" back.
            NextBtn2Text("Start");
            SetLabel(false, 30);
            Show(Hand, false);
            break;
        case 14:
            // Returns before the flag is lowered and shows nothing, so a tip already closed in
            // this scene does not come up twice.
            if (isLastTutorShowed) return;
            NextBtn2Text("Next");
            Globals::isTutorial = true;
            Globals::whaitForTalk = true;
            FillTexts();
            showText(false);
            SetLabel(false, 31);
            Show(Hand, true);
            PlayHand("Hand13");
            break;
        default:
            return;
    }
    guideStageChange = false;
}

// A police tip left open by an earlier scene of this run: closed without being shown.
void TutorialManager::PoliceDeactivator(double delay) {
    // OnFrame and OnLateFrame both call this, with 0.1 and 0.5 s. The first one to find stage 15
    // schedules the hiding and IsCalling turns the other away, so one delay counts. A tip closed
    // through Next has set isLastTutorShowed already and never gets past this line.
    if (Globals::brokenPotAndPoliceStage != 15 || isLastTutorShowed || IsCalling("HidePoliceTutor")) return;
    Log::Info("police tutorial deactivator");
    // A showText still waiting would otherwise put the bubble back up after it has been hidden
    // here.
    CancelCalls("showText");
    Show(BubbleRight, false);
    guideStageChange = false;
    HideTutorial();
    CallLater("HidePoliceTutor", delay, [this] { HidePoliceTutor(); });
}

// Runs one newspaper stage when MoveNewspaperAnimToNextStage has allowed it. Stages 0 and -1 fall
// out at the range test. Text index and hand code both follow from the stage: stage 2 shows text
// 33 and asks for hand code 114.
void TutorialManager::NewspaperTrack() {
    const int stage = Globals::newsPaperTutorialStage;
    // Set again on each frame of stage 1, ahead of the permission test, so the hold stays even if
    // something else clears these flags.
    if (stage == 1) {
        Globals::isTutorial = true;
        Globals::FreezeCam = 1;
        Globals::whaitForTalk = true;
    }
    if (stage < 1 || stage > 5 || !allowNextStepNewspaperTutor) return;
    // Used up before the stage runs, so the texts, the saved order and the delayed calls happen
    // once per stage.
    allowNextStepNewspaperTutor = false;
    Show(SkipBtn, false);
    switch (stage) {
        case 1: {
            Show(handForNewspapTutor, false);
            Show(BubbleLeft, true);
            Show(BubbleRight, false);
            SetLabel(true, 32);
            HandAppearenceDelay(113);
            showText(true);
            Show(NextBtn, false);
            Show(NextBtn2, false);
            InfoClickManager* hub = infoClickManager.Get();
            // The first pot gives the camera its x for this stage; y and z stay as they are.
            Object* pot = hub ? hub->pots1() : nullptr;
            if (Object* cam = mainCamera.Get(); cam && pot) {
                engine::Vec3 p = cam->position();
                p.x = pot->position().x;
                cam->SetPosition(p);
            } else {
                Log::Info("TutorialManager: no camera or first pot; the camera stays");
            }
            break;
        }
        case 2: {
            Globals::isTutorial = true;
            Globals::whaitForTalk = true;
            Globals::FreezeCam = 1;
            // Started on entry but acting 0.2 s later. The ad prepared below is the one that is
            // left enabled.
            LockAllNewspaperButtons();
            QuestGenerator* ad =
                kTutorialAd < questGenerators.size() ? questGenerators[kTutorialAd].Get() : nullptr;
            if (ad) {
                // The shown count, the saved count and the stash top-up below all use 5. Change
                // them together, or the player could be asked for more than the stash is sure to
                // hold.
                if (auto* t = ad->needText.Get()) t->text = "Sour Diesel";
                if (auto* t = ad->headerText.Get()) t->text = "Manson Pharmacy";
                if (auto* t = ad->needCountText.Get()) t->text = "5";
                ad->SaveData("4", 0, 0, 0, 5);
            } else {
                Log::Info("TutorialManager: no fourth newspaper ad; skipped");
            }
            const std::string stash = Globals::DKey("Sour Diesel");
            // Tops the stash up to the five the order asks for and takes nothing away: 3 becomes
            // 5, 7 stays 7.
            if (Prefs::GetInt(stash, 0) <= 4) Prefs::SetInt(stash, 5);
            showText(true);
            SetLabel(true, 33);
            HandAppearenceDelay(114);
            break;
        }
        case 3:
            Globals::FreezeCam = 0;
            if (NewspaperController* paper = newspaperController.Get())
                paper->ClosePanel();
            else
                Log::Info("TutorialManager: no newspaper; skipped");
            Globals::isTutorial = true;
            Globals::whaitForTalk = true;
            Show(phoneGO, true);
            showText(false);
            SetLabel(false, 34);
            HandAppearenceDelay(115);
            // The container is hidden only if it was showing, and the flag remembers that.
            // MoveNewspaperAnimToNextStage shows it again at the end of the track, so one that was
            // hidden from the start is not brought up by the tour.
            if (Object* knock = mainKnockingContainer.Get(); knock && knock->activeSelf()) {
                knock->SetActive(false);
                isKnockingContainerActive = true;
            }
            break;
        case 4:
            Globals::FreezeCam = 1;
            Globals::isTutorial = true;
            Globals::whaitForTalk = true;
            showText(false);
            SetLabel(false, 35);
            HandAppearenceDelay(116);
            break;
        case 5:
            Globals::FreezeCam = 0;
            Globals::isTutorial = true;
            Globals::whaitForTalk = true;
            Show(BubbleLeft, false);
            Show(BubbleRight, false);
            Show(handForNewspapTutor, false);
            break;
        default:
            break;
    }
}

// The order of the sections matters. The general hold comes first, then the guide and the tour,
// which may change the flags, then the hold of a running tutorial, which overrides the first, and
// the newspaper track last.
void TutorialManager::OnFrame() {
    engine::UIButton* shop = ShopButton.Get();
    engine::UIButton* settings = SettingsButton.Get();
    const int stage = Globals::TutorialStage;

    // 1. The guide or a dialog holds the camera and the two buttons.
    // Read every frame: a kept key finds its entry without hashing.
    static const engine::PrefKey kFirstPlay{std::string(kFirstPlayKey)};
    if (Prefs::GetInt(kFirstPlay, 0) == 0 || Globals::whaitForTalk) {
        // Two stages are exceptions to the hold: at 19 the camera is free for the swipe to the
        // hall, and at 17 the shop button works because the text asks the player to open the
        // store.
        Globals::FreezeCam = stage == 19 ? 0 : 1;
        if (shop) shop->isEnabled = stage == 17;
        if (settings) settings->isEnabled = false;
        // The welcome is handled here, as FirstRunReaction has no case for stage 0. OnStart has
        // already written its text, so the bubble is all that is needed.
        if (stage == 0 && guideStageChange) {
            guideStageChange = false;
            showText(true);
        }
    } else {
        if (shop) shop->isEnabled = true;
        if (settings) settings->isEnabled = true;
    }

    // 2. No guide: no pot or shop panel flags, the first menus' close objects shown.
    if (stage == kNoGuide) {
        Globals::ShopUI = 0;
        Globals::PowerUIOn = 0;
        Globals::SeedsUIOn = 0;
    }
    // Applied on every frame, so while the guide runs these two objects are put back to hidden
    // even if something else shows them.
    Show(CloseFirstMenu, stage == kNoGuide);
    Show(CloseFirstMenu2, stage == kNoGuide);

    // 3. The first-run guide.
    if (guideStageChange) FirstRunReaction(Globals::TutorialStage);

    // 4. The equipment tour and the police tip.
    if (guideStageChange) TourReaction(Globals::brokenPotAndPoliceStage);
    PoliceDeactivator(0.1);

    // 5. A running tutorial holds the camera and the two buttons.
    if (Globals::isTutorial) {
        // Runs after the reactions, so a FreezeCam that one of them cleared is set again in the
        // same frame while isTutorial is on. The exceptions for stages 17 and 19 do not hold here
        // either.
        Globals::FreezeCam = 1;
        if (shop) shop->isEnabled = false;
        if (settings) settings->isEnabled = false;
    }

    // 6. The newspaper track.
    NewspaperTrack();
}

void TutorialManager::OnLateFrame() {
    PoliceDeactivator(0.5);
    // Done in the late pass, so a text that OnFrame has just written is broken into lines within
    // the same frame.
    SyncLines(label.Get(), leftDrawnFrom_);
    SyncLines(label1.Get(), rightDrawnFrom_);
}

// Greedy wrapping: words are added to the line until the next one would take it past 52 visible
// characters. Breaks already in the text are kept and restart the count, and markup is copied
// through without being counted. Empty input gives an empty result.
std::string TutorialManager::BubbleLines(std::string_view text) {
    // Visible characters a bubble line holds at its font size; markup tags take no room.
    constexpr std::size_t kLineChars = 52;
    std::string out;
    std::size_t lineLen = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            out += '\n';
            lineLen = 0;
            ++i;
            continue;
        }
        if (text[i] == ' ') {
            out += ' ';
            ++lineLen;
            ++i;
            continue;
        }
        // A word with the tags inside or around it.
        std::size_t end = i, visible = 0;
        // Moves past at least one byte, since the word starts on neither a blank nor a line break,
        // so the outer loop is sure to end.
        while (end < text.size() && text[end] != ' ' && text[end] != '\n') {
            if (text[end] == '<') {
                // A closed tag is skipped as a whole, even with blanks inside it, so
                // "<color=yellow>tap" counts as 3. A '<' without a '>' is counted like any other
                // character.
                const std::size_t close = text.find('>', end);
                if (close != std::string_view::npos) {
                    end = close + 1;
                    continue;
                }
            }
            // A UTF-8 sequence counts once.
            if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) ++visible;
            ++end;
        }
        // With 47 characters on the line, the blank included, a word of 5 gives 52 and stays,
        // while one of 6 gives 53 and moves down. At the start of a line the test is left out, so
        // a word longer than 52 is kept whole instead of causing an empty line.
        if (lineLen > 0 && lineLen + visible > kLineChars) {
            // The blank before the word becomes the line break.
            if (!out.empty() && out.back() == ' ') out.pop_back();
            out += '\n';
            lineLen = 0;
        }
        out.append(text.substr(i, end - i));
        lineLen += visible;
        i = end;
    }
    return out;
}

// Copies the wrapped text into the label's "Lines" child and leaves the label itself alone. Each
// bubble has its own drawnFrom, so the wrapping is redone just when that bubble's text changes. It
// is updated before the child is looked up, so a missing child is not tried again until the next
// change.
void TutorialManager::SyncLines(engine::Text* text, std::string& drawnFrom) {
    if (!text || text->text == drawnFrom) return;
    drawnFrom = text->text;
    Object* lines = text->gameObject()->FindChild("Lines");
    if (auto* shown = lines ? lines->GetComponent<engine::Text>() : nullptr)
        shown->text = BubbleLines(drawnFrom);
}

// One handler for the Next taps of both the guide and the tour. The guide's stages are tested
// first and return, so a single tap cannot move both counters. Stages where the player must tap
// something else fall through to the tour's counter.
void TutorialManager::Next() {
    switch (Globals::TutorialStage) {
        case 0:
            Show(NextBtn, false);
            Show(SkipBtn, false);
            Show(Hand, true);
            Globals::TutorialStage = 1;
            // Stage 1 has no reaction of its own, so its text goes into the left bubble that is
            // already showing.
            SetLabel(true, 1);
            return;
        case 16:
            Show(NextBtn2, false);
            Globals::TutorialStage = 17;
            // This whole stage is put up here. The left bubble gets its text now and appears half
            // a second later, after the right one has gone.
            SetLabel(true, 17);
            Show(Hand, true);
            Show(BubbleRight, false);
            guideStageChange = true;
            showText(true);
            TurnHand(180);
            PlayHand("Hand3");
            return;
        case 11:
            Show(NextBtn, false);
            Globals::TutorialStage = 12;
            TurnHand(45);
            PlayHand("Hand7");
            return;
        default:
            break;
    }
    switch (Globals::brokenPotAndPoliceStage) {
        case 4: {
            Globals::FreezeCam = 1;
            Object* cam = mainCamera.Get();
            auto* follow = cam ? cam->GetComponent<SmoothFollow2D>() : nullptr;
            Object* target = Named("LampTutorTarget");
            if (follow && target) follow->target = target;
            Globals::SmoothMove = true;
            Show(Hand, true);
            // The tour goes from 4 straight to 8; the stages between have no case here or in
            // TourReaction.
            Globals::brokenPotAndPoliceStage = 8;
            guideStageChange = true;
            break;
        }
        case 8:
            Show(Hand, false);
            Globals::brokenPotAndPoliceStage = 9;
            guideStageChange = true;
            break;
        case 9: {
            Object* cam = mainCamera.Get();
            if (Pan* pan = cam ? cam->GetComponent<Pan>() : nullptr)
                pan->moveToShield = true;
            else
                Log::Info("TutorialManager: no camera pan; the run to the shield is skipped");
            Show(Hand, false);
            Show(NextBtn, false);
            Show(NextBtn2, true);
            Globals::brokenPotAndPoliceStage = 10;
            guideStageChange = true;
            break;
        }
        case 10:
            Globals::brokenPotAndPoliceStage = 11;
            guideStageChange = true;
            break;
        case 11:
            Globals::brokenPotAndPoliceStage = 12;
            guideStageChange = true;
            break;
        case 12:
            Globals::whaitForTalk = false;
            Globals::isTutorial = false;
            Globals::FreezeCam = 0;
            // Stage 13 and the stored flag have to be in place before HideTutorial, which reloads
            // the scene at that stage.
            Globals::brokenPotAndPoliceStage = 13;
            Prefs::SetInt(kItemsShownKey, 1);
            HideTutorial();
            break;
        case 14:
            // A second tap, after the tip has been closed, has no effect.
            if (isLastTutorShowed) break;
            Globals::isTutorial = false;
            Globals::whaitForTalk = false;
            Globals::brokenPotAndPoliceStage = 15;
            guideStageChange = true;
            Prefs::SetInt(kPoliceShownKey, 1);
            Globals::FreezeCam = 0;
            HideTutorial();
            // Set at once rather than waiting for HidePoliceTutor. It keeps PoliceDeactivator out
            // in the meantime and makes a showText that is still waiting hide the right bubble
            // instead of showing it.
            isLastTutorShowed = true;
            Show(BubbleLeft, false);
            Show(BubbleRight, false);
            CallLater("HidePoliceTutor", 0.1, [this] { HidePoliceTutor(); });
            break;
        default:
            break;
    }
}

// Moves the newspaper track on by one stage and allows NewspaperTrack to run it on the next frame.
// The step after 5 makes 6, which ends the track: the stage becomes -1 in memory and in Prefs, the
// permission is withdrawn and the hidden knocking container comes back.
void TutorialManager::MoveNewspaperAnimToNextStage() {
    allowNextStepNewspaperTutor = true;
    Globals::newsPaperTutorialStage += 1;
    Prefs::SetInt(kNewspaperStageKey, Globals::newsPaperTutorialStage);
    if (Globals::newsPaperTutorialStage < 6) return;
    allowNextStepNewspaperTutor = false;
    Globals::newsPaperTutorialStage = -1;
    Prefs::SetInt(kNewspaperStageKey, -1);
    if (isKnockingContainerActive) {
        Show(mainKnockingContainer, true);
        isKnockingContainerActive = false;
    }
    // The track is over: nothing holds the player any longer.
    Globals::isTutorial = false;
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
}

// Shows the phone before handing it to the camera as its target. The camera is frozen for the
// player first, then SmoothMove asks for the glide.
void TutorialManager::MoveCamToPhone() {
    Globals::FreezeCam = 1;
    Show(phoneGO, true);
    Object* cam = mainCamera.Get();
    if (auto* follow = cam ? cam->GetComponent<SmoothFollow2D>() : nullptr)
        follow->target = phoneGO;
    else
        Log::Info("TutorialManager: no camera glide; the camera stays");
    Globals::SmoothMove = true;
}

// Ends the guide and the tour for good by writing a fixed starting state straight into Prefs, then
// reloads so that the scene starts from it. The values replace what was stored, so progress made
// earlier under these keys is lost. The reload has to stay last.
void TutorialManager::SkipTutorial() {
    Prefs::SetInt(kItemsShownKey, 1);
    Prefs::SetInt(kFirstPlayKey, 1);
    Object* cam = mainCamera.Get();
    if (Pan* pan = cam ? cam->GetComponent<Pan>() : nullptr)
        pan->saveCameraPosition();
    else
        Log::Info("TutorialManager: no camera pan; the camera position is not saved");
    Globals::TutorialStage = kNoGuide;
    Prefs::SetInt(kLicenseKey, 10);
    Prefs::SetInt(Globals::DKey("Pots1"), 0);
    Prefs::SetInt(Globals::DKey("GlobalPots"), 5);
    Prefs::SetInt(Globals::DKey("Seed1"), 4);
    Prefs::SetInt(kBottlesKey, 9);
    // Both ends are included, so the player starts with 5 to 10 of it.
    Prefs::SetInt(Globals::DKey("Sour Diesel"), engine::Random::RangeInclusive(5, 10));
    for (int i = 1; i <= 5; ++i) Prefs::SetInt(Globals::DKey("PompePots", i), 0);
    Prefs::SetInt(Globals::DKey("Pots1Type"), 0);
    Globals::isSkiped = true;
    Prefs::SetInt(Globals::DKey("Pots"), 0);
    if (Reloader* r = reloader.Get())
        r->Reload();
    else
        Log::Info("TutorialManager: no Reloader; the scene is not reloaded");
}

// The strings are the names by which these members are reached from outside C++, so renaming a
// member must leave its string as it is, or whatever refers to it by name no longer finds it.
void TutorialManager::Register() {
    using engine::Bindings;
    using M = TutorialManager;
    Bindings::Field<&M::Hand>("Hand");
    Bindings::Field<&M::handForNewspapTutor>("handForNewspapTutor");
    Bindings::Field<&M::BubbleLeft>("BubbleLeft");
    Bindings::Field<&M::BubbleRight>("BubbleRight");
    Bindings::Field<&M::label>("label");
    Bindings::Field<&M::label1>("label1");
    Bindings::Field<&M::NextBtn>("NextBtn");
    Bindings::Field<&M::NextBtn2>("NextBtn2");
    Bindings::Field<&M::SkipBtn>("SkipBtn");
    Bindings::Field<&M::CloseFirstMenu>("CloseFirstMenu");
    Bindings::Field<&M::CloseFirstMenu2>("CloseFirstMenu2");
    Bindings::Field<&M::ShopButton>("ShopButton");
    Bindings::Field<&M::SettingsButton>("SettingsButton");
    Bindings::Field<&M::mainCamera>("mainCamera");
    Bindings::Field<&M::conditionerGO>("conditionerGO");
    Bindings::Field<&M::lampCordGO>("lampCordGO");
    Bindings::Field<&M::phoneGO>("phoneGO");
    Bindings::Field<&M::mainKnockingContainer>("mainKnockingContainer");
    Bindings::Field<&M::infoClickManager>("infoClickManager");
    Bindings::Field<&M::newspaperController>("newspaperController");
    Bindings::Field<&M::questGenerators>("questGenerators");
    Bindings::Field<&M::reloader>("reloader");
    Bindings::Field<&M::tempStr>("tempStr");
    Bindings::Field<&M::allowNextStepNewspaperTutor>("allowNextStepNewspaperTutor");
    Bindings::Field<&M::isKnockingContainerActive>("isKnockingContainerActive");
    Bindings::Field<&M::isInited>("isInited");
    Bindings::Field<&M::isLastTutorShowed>("isLastTutorShowed");
    // Registered by its raw storage under a qualified name, because the flag is shared by the
    // class and not held by one object.
    Bindings::Static("TutorialManager.guideStageChange", guideStageChange.Raw());
    Bindings::Method<&M::Next>("Next");
    Bindings::Method<&M::SkipTutorial>("SkipTutorial");
    Bindings::Method<&M::MoveNewspaperAnimToNextStage>("MoveNewspaperAnimToNextStage");
    Bindings::Method<&M::MoveCamToPhone>("MoveCamToPhone");
    Bindings::Method<&M::showText>("showText");
    Bindings::Method<&M::HandAppearenceDelay>("HandAppearenceDelay");
    Bindings::Method<&M::nextMove1>("nextMove1");
    Bindings::Method<&M::HideTutorial>("HideTutorial");
    Bindings::Method<&M::HidePoliceTutor>("HidePoliceTutor");
    Bindings::Method<&M::LockAllNewspaperButtons>("LockAllNewspaperButtons");
    Bindings::Method<&M::FixHandRotation>("FixHandRotation");
    Bindings::Method<&M::FillTexts>("FillTexts");
}
