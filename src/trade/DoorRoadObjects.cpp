/*
 * Builds the objects of the door visit for one room and joins their components by hand.
 * AddDoorRoad is the entry: it makes the door first, because the visit keeps a pointer to it, then
 * the knock timer and the licence counter, and last the visit object, which three helpers fill
 * with the person, the order dialog and the cop bubble. UI parts hang under ctx.uiRoot and
 * pictures in the room under ctx.room, each with its own scale of coordinates. Buttons reach their
 * handlers by method name, so those strings have to match the target classes. Parts that belong to
 * a knock or a visit start switched off.
 */
#include "trade/DoorRoadObjects.h"

#include <string>
#include <vector>

#include "growroom/InfoClickManager.h"
#include "platform/core/world.h"
#include "platform/media/audio.h"
#include "platform/ui/button.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui.h"
#include "shell/RoomContext.h"
#include "shell/TextsHolder.h"
#include "trade/DoorManager.h"
#include "trade/PoliceManager.h"
#include "trade/PriceManagerPlax.h"
#include "trade/PricePlusMinusPlax.h"
#include "trade/ReputationScreen.h"
#include "trade/TheyComeKnocking.h"
#include "trade/WhoIsInManager.h"

using engine::Object;
using engine::World;

namespace {

// Persons are numbered 0 to 9 in every district handled here.
constexpr int kPersons = 10;
const engine::Color kButtonText{0.15f, 0.1f, 0.05f, 1};
const engine::Color kOrderText{1, 0.85f, 0.2f, 1};

// Entry n is the picture of person n, so a person number indexes the list directly. The list has
// kPersons entries and is never empty, which is why callers can take [0] as a first picture.
std::vector<std::string> PersonSprites(int district) {
    std::vector<std::string> out;
    for (int n = 0; n < kPersons; ++n) out.push_back(trade::PersonPicture(n, district));
    return out;
}

engine::UILabel* ButtonLabel(Object* button, std::string name, std::string text, engine::Vec2 size,
                             int fontSize, int depth = 6) {
    // The label is a child of the button at {0, 0}, so it moves and hides with it. Its depth has
    // to lie above the button's: the defaults are 5 and 6, and callers with another button depth
    // pass one more for the label, as in 4 and 5 or 21 and 22.
    auto* label = engine::MakeLabel(button, std::move(name), std::move(text), {0, 0}, size, fontSize, depth);
    label->color = kButtonText;
    return label;
}

// A null target is passed for the two price steps, which bind their handler afterwards, and for
// the ad button.
engine::UIButton* Button(Object* parent, std::string name, engine::Vec2 pos, engine::Vec2 size,
                         engine::Behaviour* target, std::string_view method, int depth = 5) {
    return engine::MakeButton(parent, std::move(name), "ButtonYellow", pos, size, target, method, {}, depth);
}

// Returns the door so that AddDoorRoad can hand it to the visit and the hub. The hub may be null
// and is stored as given.
DoorManager* AddDoor(RoomContext& ctx, InfoClickManager* hub) {
    Object* doorObj = World::CreateObject("DoorManager", ctx.uiRoot);
    // Objects made with CreateObject get their UI layer by hand throughout these helpers.
    doorObj->layer = engine::Layer::UI;
    auto* door = doorObj->AddComponent<DoorManager>();
    door->iconsList = PersonSprites(ctx.district);
    auto* words = engine::MakeLabel(doorObj, "Words", "", {-600, 200}, {500, 80}, 28, 2);
    words->gameObject()->SetActive(false);
    door->Words = words;
    door->infoClickManager = hub;
    // main_Cam stays empty when the context has no camera or the camera object has no Camera
    // component.
    if (ctx.camera) door->main_Cam = ctx.camera->GetComponent<engine::Camera>();
    door->audioSource = doorObj->AddComponent<engine::AudioSource>();
    door->Knocking = {"Knock1", "Knock2", "Knock3"};

    // The visitor's picture at the door, in the room by the door frame.
    auto* icon = engine::MakeWorldSprite(ctx.room, "imageAtDoor", PersonSprites(ctx.district)[0],
                                         {-31.5f, 0.6f, 0}, {1.4f, 1.4f}, 9);
    // Person 0's picture is only a starting sprite. The door keeps both the object and its
    // renderer, so the picture can be changed before the icon is shown.
    icon->gameObject()->SetActive(false);
    door->imageAtDoor_GO = icon->gameObject();
    door->imageAtDoor_SprRend = icon;

    // The knock bubble with its answers, and the sign after a visitor was sent away.
    // The bubble object follows the door icon every frame; its picture and buttons sit
    // above the icon.
    Object* bubble = World::CreateObject("knockingDoorBubble", doorObj);
    bubble->layer = engine::Layer::UI;
    bubble->localPosition = {270, 60, 0};
    engine::MakeSprite(bubble, "bubbleBack", "Bubble", {0, 270}, {420, 200}, 3);
    door->knockingDoorBubble_GO = bubble;
    // Both let-in buttons run the same method. The buttons are 160 wide at x = -100, 0 and 100, so
    // the middle one would overlap its neighbours if it were shown with them; it is switched off
    // below.
    door->yesButtonGO =
        Button(bubble, "yesButton", {-100, 240}, {160, 90}, door, "DoorManager.LetThemIn", 4)->gameObject();
    door->yesButtonDeathGO =
        Button(bubble, "yesButtonDeath", {0, 240}, {160, 90}, door, "DoorManager.LetThemIn", 4)->gameObject();
    door->noButtonGO =
        Button(bubble, "noButton", {100, 240}, {160, 90}, door, "DoorManager.GetLost", 4)->gameObject();
    ButtonLabel(door->yesButtonGO.Get(), "Label", "Let in", {150, 60}, 28, 5);
    ButtonLabel(door->noButtonGO.Get(), "Label", "Go away", {150, 60}, 28, 5);
    door->yesButtonDeathGO->SetActive(false);
    // Hiding the bubble hides its children too, so the yes and no buttons stay active inside it
    // and appear together with it.
    bubble->SetActive(false);
    door->fingerUpGO =
        engine::MakeSprite(doorObj, "fingerUp", "FingerUp", {270, 330}, {140, 140}, 3)->gameObject();
    door->fingerUpGO->SetActive(false);
    return door;
}

void AddLicenceCounter(RoomContext& ctx) {
    // The licence counter, right of the top bar: its icons and the count.
    Object* counter = World::CreateObject("PoliceManager", ctx.uiRoot);
    counter->layer = engine::Layer::UI;
    auto* licences = counter->AddComponent<PoliceManager>();
    // Both icons take the same spot at {250, 490} and would cover each other if shown together.
    // They start hidden, and the choice between them is not made here.
    licences->License =
        engine::MakeSprite(counter, "License", "LicenseIcon", {250, 490}, {70, 70}, 1)->gameObject();
    licences->Police =
        engine::MakeSprite(counter, "Police", "PoliceIcon", {250, 490}, {70, 70}, 1)->gameObject();
    licences->licenseText = engine::MakeLabel(counter, "licenseText", "0", {320, 490}, {90, 60}, 36, 2);
    licences->License->SetActive(false);
    licences->Police->SetActive(false);
}

// The person in the room by the door, with the shadow under it; district 1's person 6
// floats over the shadow.
void AddCharacter(RoomContext& ctx, WhoIsInManager* visit) {
    Object* character = World::CreateObject("CharacterContainer", ctx.room);
    // The picture and the shadow are children placed relative to this point, so moving or hiding
    // the container takes both along.
    character->localPosition = {-30.5f, -1.2f, 0};
    auto* shadow =
        engine::MakeWorldSprite(character, "shadowCharacter", "Shadow", {0, -1.55f, 0}, {1.8f, 0.35f}, 7);
    shadow->color = {0, 0, 0, 0.35f};
    auto* picture = engine::MakeWorldSprite(character, "person", PersonSprites(ctx.district)[0], {0, 0, 0},
                                            {2.2f, 3.2f}, 8);
    visit->CharacterContainer = character;
    visit->person = picture->gameObject();
    // The float is a pair of ping-pong tweens: the picture rises by 0.35 while the shadow shrinks
    // to 0.7. They stay in step only while both durations are equal, here 1.2 s. In other
    // districts the visit's two references stay empty.
    if (ctx.district == 1) {
        auto* lev = picture->gameObject()->AddComponent<engine::TweenPosition>();
        lev->from = {0, 0, 0};
        lev->to = {0, 0.35f, 0};
        lev->duration = 1.2f;
        lev->style = engine::UITweener::Style::PingPong;
        // Starts disabled because one picture object serves all persons of the district and only
        // one of them floats.
        lev->enabled = false;
        auto* scale = shadow->gameObject()->AddComponent<engine::TweenScale>();
        scale->from = {1, 1, 1};
        scale->to = {0.7f, 0.7f, 1};
        scale->duration = 1.2f;
        scale->style = engine::UITweener::Style::PingPong;
        scale->enabled = false;
        visit->hinduLevitationTP = lev;
        visit->shadowCharacterTS = scale;
    }
    character->SetActive(false);
}

// The speech bubble with the person's line and the order, the three answers and the price
// widget, at the door's view.
void AddOrderDialog(Object* visitObj, WhoIsInManager* visit) {
    // The dialog is laid out around x = -430: the speech, the price panel, the no-weed answer and
    // the finger share it, and yes and no sit 200 to either side, at -630 and -230.
    Object* speech = engine::MakeSprite(visitObj, "largeSpeechGO", "BubblePanel", {-430, 170}, {860, 330}, 3)
                         ->gameObject();
    visit->largeSpeechGO = speech;
    visit->LargeText = engine::MakeLabel(speech, "LargeText", "", {0, 40}, {800, 210}, 30, 4);
    auto* count = engine::MakeLabel(speech, "CountText", "", {-90, -115}, {140, 60}, 40, 4);
    count->color = kOrderText;
    visit->CountText = count;
    auto* strain = engine::MakeLabel(speech, "WeedTypeText", "", {90, -115}, {180, 60}, 40, 4);
    strain->color = kOrderText;
    visit->WeedTypeText = strain;
    speech->SetActive(false);

    // The price widget: minus, the unit price, plus.
    Object* panel = engine::MakeSprite(visitObj, "pricePanelGO", "DarkTrackPanel", {-430, -70}, {520, 120}, 3)
                        ->gameObject();
    auto* widget = panel->AddComponent<PriceManagerPlax>();
    // The link runs both ways: the widget gets its visit here, and the visit gets the widget as
    // thePrice below.
    widget->whoIsInManager = visit;
    // This is the same label that shows the count in the speech bubble, not a second one.
    widget->weedNeededNumText = count;
    widget->priceText = engine::MakeLabel(panel, "priceText", "$10", {0, 0}, {200, 80}, 44, 5);
    // Made without a target, since the component that handles the tap is added to the button only
    // in the loop below.
    auto* minus = Button(panel, "minus", {-185, 0}, {120, 96}, nullptr, "PricePlusMinusPlax.Minus");
    auto* plus = Button(panel, "plus", {185, 0}, {120, 96}, nullptr, "PricePlusMinusPlax.Plus");
    ButtonLabel(minus->gameObject(), "Label", "-", {100, 80}, 56);
    ButtonLabel(plus->gameObject(), "Label", "+", {100, 80}, 56);
    for (engine::UIButton* b : {minus, plus}) {
        auto* step = b->gameObject()->AddComponent<PricePlusMinusPlax>();
        step->priceManager = widget;
        step->priceBubbleType = PriceBubbleType::personsBubble;
        // Whatever MakeButton bound is dropped first, so a tap runs one handler, on this button's
        // own step component.
        b->onClick.Clear();
        b->onClick.Bind(step, b == minus ? "Minus" : "Plus");
    }
    visit->thePrice = widget;
    visit->pricePanelGO = panel;
    panel->SetActive(false);

    auto* yes = Button(visitObj, "yesButtonGO", {-630, -230}, {260, 100}, visit, "WhoIsInManager.YesToThat");
    // The yes button's caption is a sum of money, so its label goes to the price widget rather
    // than keeping a fixed text.
    auto* total = ButtonLabel(yes->gameObject(), "yesBtnText", "$0", {240, 80}, 38);
    widget->yesBtnText = total;
    auto* no =
        Button(visitObj, "noButtonGO", {-230, -230}, {260, 100}, visit, "WhoIsInManager.NoToThat_True");
    ButtonLabel(no->gameObject(), "Label", "No deal", {240, 80}, 34);
    // Refusing and lacking weed call different methods, so the visit can tell them apart. This
    // button spans x = -610 to -250 and would overlap both yes (-760 to -500) and no (-360 to
    // -100), so it cannot stand beside them.
    auto* noWeed =
        Button(visitObj, "noWeedButtonGO", {-430, -230}, {360, 100}, visit, "WhoIsInManager.NoToThat_False");
    ButtonLabel(noWeed->gameObject(), "Label", "Not enough weed", {340, 80}, 32);
    visit->yesButtonGO = yes->gameObject();
    visit->noButtonGO = no->gameObject();
    visit->noWeedButtonGO = noWeed->gameObject();
    // The answers are siblings of the speech bubble, not children, so hiding the speech does not
    // hide them.
    for (engine::UIButton* b : {yes, no, noWeed}) b->gameObject()->SetActive(false);

    Object* finger =
        engine::MakeSprite(visitObj, "Finger", "FingerUp", {-430, 170}, {160, 160}, 6)->gameObject();
    // The finger has an audio source of its own, so its clip and the sale clip on the visit object
    // do not replace each other.
    finger->AddComponent<engine::AudioSource>()->clip = "FingerSound";
    finger->SetActive(false);
    visit->Finger = finger;
    visitObj->AddComponent<engine::AudioSource>()->clip = "SaleSound";
}

// The cop bubble at "GameMenu"/"CenterAnchor"/"CopBubble" and the officer at
// "Characters"/"Police-man".
void AddCopVisit(RoomContext& ctx, WhoIsInManager* visit) {
    // Keep these names and their nesting as given above; a lookup by that path would fail after a
    // rename.
    Object* menu = World::CreateObject("GameMenu", ctx.uiRoot);
    menu->layer = engine::Layer::UI;
    Object* anchor = World::CreateObject("CenterAnchor", menu);
    anchor->layer = engine::Layer::UI;
    // Depth 20 lifts the bubble above the door, counter and order dialog, whose parts use 1 to 6.
    // Its text and buttons follow at 21 and the captions at 22.
    Object* bubble =
        engine::MakeSprite(anchor, "CopBubble", "BubblePanel", {-360, 40}, {1000, 520}, 20)->gameObject();
    visit->copBubblePlax_GO = bubble;
    visit->copsBubblePlax_Lbl =
        engine::MakeLabel(bubble, "copsBubblePlax_Lbl", "", {0, 110}, {960, 240}, 28, 21);
    auto* bribe = Button(bubble, "copsBribePlax_Btn", {-320, -130}, {290, 100}, visit,
                         "WhoIsInManager.GiveBribeBtn", 21);
    // The bribe and fine captions start empty and are handed to the visit, while the other
    // captions are fixed here.
    visit->copsBribeBtnLbl = ButtonLabel(bribe->gameObject(), "copsBribeBtnLbl", "", {270, 80}, 34, 22);
    auto* fine = Button(bubble, "copsPenaltyPlax_Btn", {0, -130}, {290, 100}, visit,
                        "WhoIsInManager.GivePenaltyBtn", 21);
    visit->copsPenaltyBtnLbl = ButtonLabel(fine->gameObject(), "copsPenaltyBtnLbl", "", {270, 80}, 34, 22);
    auto* nothing = Button(bubble, "doNothingPlax_Btn", {320, -130}, {290, 100}, visit,
                           "WhoIsInManager.DoNothingBtn", 21);
    ButtonLabel(nothing->gameObject(), "Label", "Do nothing", {270, 80}, 34, 22);
    // The rewarded-ad button (the ads' cop ad) is hidden whenever the bubble opens.
    auto* ad = Button(bubble, "copsWatchRewVideoPlax_Btn", {0, -225}, {290, 70}, nullptr,
                      "VorneAds.ShowRewardedAdForCop", 21);
    ButtonLabel(ad->gameObject(), "Label", "Watch ad", {270, 60}, 28, 22);
    ad->gameObject()->SetActive(false);
    visit->copsBribePlax_Btn = bribe;
    visit->copsPenaltyPlax_Btn = fine;
    visit->doNothingPlax_Btn = nothing;
    visit->copsWatchRewVideoPlax_Btn = ad;
    bubble->SetActive(false);

    Object* characters = World::CreateObject("Characters", ctx.room);
    Object* officer =
        engine::MakeWorldSprite(characters, "Police-man", "Person", {-29.6f, -1.2f, 0}, {2.2f, 3.4f}, 8)
            ->gameObject();
    // The badge is a child of the officer, so it shows and hides with him.
    engine::MakeWorldText(officer, "badge", "POLICE", {0, 1.95f, 0}, 30, 9);
    officer->SetActive(false);
    visit->PoliceMan = officer;
}

}  // namespace

namespace trade {

// Each call makes a whole new set of objects, so a room's setup needs it just once.
void AddDoorRoad(RoomContext& ctx, InfoClickManager* hub) {
    DoorManager* door = AddDoor(ctx, hub);
    World::CreateObject("TheyComeKnocking", ctx.room)->AddComponent<TheyComeKnocking>();
    AddLicenceCounter(ctx);

    Object* visitObj = World::CreateObject("WhosInManager", ctx.uiRoot);
    visitObj->layer = engine::Layer::UI;
    auto* visit = visitObj->AddComponent<WhoIsInManager>();
    visit->infoClickManager = hub;
    visit->personList = PersonSprites(ctx.district);
    visit->doorManager = door;
    // The visit takes the camera object, whereas the door took the Camera component on it.
    visit->MainCamera = ctx.camera;
    AddCharacter(ctx, visit);
    AddOrderDialog(visitObj, visit);
    AddCopVisit(ctx, visit);

    // Without a hub the door and the visit still exist and are linked; only the hub's own
    // references are left out.
    if (hub) {
        hub->doorManager = door;
        hub->whoIsInManager = visit;
    }
}

}  // namespace trade
