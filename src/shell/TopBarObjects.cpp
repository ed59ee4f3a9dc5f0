// The top bar, floating messages, the level bar and its popup of a district room, and the
// room's small device services.
#include <algorithm>
#include <string>

#include "bakery/CustomersCtrl.h"
#include "growroom/InfoClickManager.h"
#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/media/animation.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/CongratulationText.h"
#include "shell/DeviceServices.h"
#include "shell/GameUITextsCtrl.h"
#include "shell/Progress.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/ShellObjects.h"
#include "shell/TextsHolder.h"
#include "shell/TopBarPoliceSwitch.h"
#include "shell/UIAtlasesHolder.h"
#include "shell/UITextManager.h"
#include "tutorial/TutorialController.h"

using engine::Object;
using engine::Vec2;
using engine::World;

namespace {

// Panel depths: the top bar under the room's windows, the popups and messages above.
constexpr int kTopBarPanel = 10;
constexpr int kCongratPanel = 44;
// The higher of the two, so a floating message still shows over an open level-up popup.
constexpr int kMessagePanel = 46;

// Shared height of everything on the bar. On a 1920 by 1080 layout the upper edge is at 540, and
// the 96 high background centred here reaches 538, just inside it.
constexpr float kBarY = 490;

// Returns the object rather than the panel component, because callers go on to use it as the
// parent of what they build.
Object* Panel(Object* parent, const std::string& name, int depth) {
    Object* o = World::CreateObject(name, parent);
    o->AddComponent<engine::UIPanel>()->depth = depth;
    return o;
}

const engine::Color kButtonText{0.16f, 0.12f, 0.04f, 1};

// The label starts with no text. Apart from the popup's close button, callers in this unit hand it
// to a component instead of writing a caption themselves.
engine::UILabel* Label(Object* parent, const std::string& name, Vec2 pos, Vec2 size, int fontSize, int depth,
                       engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    auto* lbl = engine::MakeLabel(parent, name, "", pos, size, fontSize, depth);
    lbl->alignment = align;
    return lbl;
}

// Carries the shared widgets from AddCommonCounters to whichever district builder runs next. The
// pointers are only passed along; the objects belong to the bar's tree.
struct Counters {
    engine::UILabel* level = nullptr;
    engine::UILabel* cash = nullptr;
    Object* safe = nullptr;
    engine::UILabel* safeLevel = nullptr;
};

// Level, level bar, cash and strongbox: the same places in every district, the objects
// named after the fields of the district's top bar.
Counters AddCommonCounters(Object* bar, Progress*& progress, bool bakery) {
    // The bakery flag changes object names only, never places or sizes. Besides the returned
    // widgets, the reference parameter progress is set here, and AddCongratulationPopup later
    // dereferences it without a check.
    Counters c;
    engine::MakeSprite(bar, "TopBarBackground", "DarkPanel", {-490, kBarY}, {940, 96}, 0);
    engine::MakeSprite(bar, "LevelIcon", "LevelIcon", {-910, kBarY}, {80, 80}, 1);
    c.level = Label(bar, bakery ? "levelLbl" : "Level", {-910, kBarY}, {80, 60}, 36, 2);
    // The level bar in its frame, so that an empty bar still reads as a bar.
    engine::MakeSprite(bar, "LevelBarFrame", "LevelBarFrame", {-760, kBarY}, {204, 46}, 1);
    engine::MakeSprite(bar, "LevelBarBackground", "DarkTrackPanel", {-760, kBarY}, {190, 32}, 1);
    // Frame, track and fill share one centre and shrink from 204 to 190 to 182 wide, which leaves
    // 4 units of track visible at each end of a full bar.
    auto* fill = engine::MakeSprite(bar, "foregroundSprite", "LevelGaugeFill", {-760, kBarY}, {182, 24}, 2);
    fill->SetFillAmount(0);
    Object* progressObj = World::CreateObject("Progress", bar);
    progress = progressObj->AddComponent<Progress>();
    progress->foregroundSprite = fill;

    engine::MakeSprite(bar, "CashIcon", "cash", {-615, kBarY}, {70, 70}, 1);
    c.cash = Label(bar, bakery ? "cashLbl" : "CashMoney", {-490, kBarY}, {170, 60}, 40, 2,
                   engine::TextAnchor::MiddleLeft);

    auto* safe =
        engine::MakeSprite(bar, bakery ? "safeUIIconGO" : "Safe", "SafeIcon", {-350, kBarY}, {70, 70}, 1);
    c.safe = safe->gameObject();
    // A child of the safe icon, so its position is relative to it: 46 below the icon's centre, or
    // 444 in bar coordinates. Hiding the icon hides the level with it.
    c.safeLevel = Label(c.safe, bakery ? "safeLevelLbl" : "SafeLevel", {0, -46}, {120, 36}, 28, 3);
    // Has to start hidden: ShowLevelSafeCash shows the icon when "SafeLevel" is above 0 but has no
    // branch that hides it again.
    c.safe->SetActive(false);
    return c;
}

void AddGrowRoomTopBar(Object* bar, const Counters& c, TutorialController* tutor, bool withPoliceBar) {
    Object* logic = World::CreateObject("UITextManager", bar);
    auto* texts = logic->AddComponent<UITextManager>();
    texts->Level = c.level;
    texts->CashMoney = c.cash;
    texts->Safe = c.safe;
    texts->SafeLevel = c.safeLevel;
    texts->tutorialController = tutor;
    // The counters are wired by now, so a room without the police bar still gets a working
    // controller; its Police and FillAreaPolice are simply not assigned here.
    if (!withPoliceBar) return;

    // Icon, fill and blinking back all hang under this sprite, so switching it off or animating it
    // affects the whole gauge at once.
    auto* police = engine::MakeSprite(bar, "Police", "DarkTrackPanel", {-130, kBarY}, {220, 40}, 1);
    engine::MakeSprite(police->gameObject(), "PoliceIcon", "PoliceIcon", {-135, 0}, {60, 60}, 3);
    auto* fill =
        engine::MakeSprite(police->gameObject(), "FillAreaPolice", "GaugeFillGrey", {0, 0}, {208, 28}, 2);
    fill->SetFillAmount(0);
    // The gauge's blinking back and its swell, played by the door's visit when a sale
    // raises the police interest.
    auto* blinkBg =
        engine::MakeSprite(police->gameObject(), "PoliceSliderBg", "PoliceSliderBg", {0, 0}, {232, 52}, 0);
    // Ping-pong over half a second each way gives one full blink per second. It is left disabled
    // so that the gauge does not blink from the moment the room is built.
    auto* blink = blinkBg->gameObject()->AddComponent<engine::TweenAlpha>();
    blink->from = 1;
    blink->to = 0.2f;
    blink->duration = 0.5f;
    blink->style = engine::UITweener::Style::PingPong;
    blink->enabled = false;
    police->gameObject()->AddComponent<engine::Animation>()->clips = {"SliderPolice"};
    police->gameObject()->SetActive(false);
    texts->Police = police->gameObject();
    texts->FillAreaPolice = fill->gameObject();
    // Placed on the logic object, which stays active, and not on the police bar that was
    // deactivated just above.
    logic->AddComponent<TopBarPoliceSwitch>()->Police = police->gameObject();
}

void AddBakeryTopBar(Object* bar, const Counters& c) {
    Object* logic = World::CreateObject("GameUITextsCtrl", bar);
    auto* texts = logic->AddComponent<GameUITextsCtrl>();
    texts->levelLbl = c.level;
    texts->cashLbl = c.cash;
    texts->safeUIIconGO = c.safe;
    texts->safeLevelLbl = c.safeLevel;

    // The licence gauge: an icon with the swelling slider under it.
    auto* icon = engine::MakeSprite(bar, "policeUIIconGO", "LicenseIcon", {-250, kBarY}, {70, 70}, 1);
    // Offset from the icon, so the slider's centre lands at -250 + 125 = -125 on the bar. The
    // swell clip is attached here and not to the icon, which therefore keeps its size while the
    // slider swells.
    Object* slider = World::CreateObject("PoliceSlider", icon->gameObject());
    slider->localPosition = {125, 0, 0};
    slider->AddComponent<engine::Animation>()->clips = {"SliderPolice"};
    engine::MakeSprite(slider, "PoliceSliderBack", "DarkTrackPanel", {0, 0}, {170, 36}, 1);
    auto* fill = engine::MakeSprite(slider, "fillSliderPoliceGO", "GaugeFillGrey", {0, 0}, {160, 26}, 2);
    // Here the fill itself pulses, unlike the grow room gauge, where a separate sprite behind the
    // fill does.
    auto* pulse = fill->gameObject()->AddComponent<engine::TweenAlpha>();
    pulse->from = 1;
    pulse->to = 0.25f;
    pulse->duration = 0.5f;
    pulse->style = engine::UITweener::Style::PingPong;
    pulse->enabled = false;
    texts->policeUIIconGO = icon->gameObject();
    texts->fillSliderPoliceGO = fill->gameObject();
}

// The level-up popup: header, the new level, three bonus items and the close button.
void AddCongratulationPopup(Object* ui, const RoomContext& ctx, Progress* progress,
                            TutorialController* tutor) {
    // The holder carries the panel and the controller, while everything visible goes under a child
    // object. Progress is given the holder, the controller the child.
    Object* holder = Panel(ui, "CongratulationsPopup", kCongratPanel);
    auto* congrat = holder->AddComponent<CongratulationText>();
    progress->CongratulationsPopup = holder;

    Object* popup = World::CreateObject("congratPopupGO", holder);
    auto* open = popup->AddComponent<engine::TweenScale>();
    open->from = {0.7f, 0.7f, 1};
    open->to = {1, 1, 1};
    open->duration = 0.25f;
    open->method = engine::UITweener::Method::EaseOut;
    open->enabled = false;

    // Takes every tap while the popup is open.
    auto* dark = engine::MakeSprite(popup, "darkBgPT", "DarkBackground", {0, 0}, {1920, 1080}, 0);
    dark->color = {0, 0, 0, 1};
    engine::AddCollider(dark->gameObject());
    // Fades the sheet from clear to 70 percent black. It waits disabled, and the controller
    // receives the UIPlayTween below, which targets this same object, as its way to start it.
    auto* fade = dark->gameObject()->AddComponent<engine::TweenAlpha>();
    fade->from = 0;
    fade->to = 0.7f;
    fade->duration = 0.3f;
    fade->enabled = false;
    auto* darkPlay = dark->gameObject()->AddComponent<engine::UIPlayTween>();
    darkPlay->tweenTarget = dark->gameObject();

    engine::MakeSprite(popup, "CongratPanel", "CongratPopupPanel", {0, 0}, {960, 680}, 1);
    auto* header = Label(popup, "congratulationsTextLbl", {0, 270}, {900, 80}, 56, 3);
    auto* level = Label(popup, "gameLvlTextLbl", {-330, 130}, {220, 150}, 48, 3);
    auto* text = Label(popup, "popupTextLbl", {80, 130}, {580, 130}, 34, 3);
    // The handler is named by a string, which the compiler does not check, so renaming the method
    // means changing this text too. The controller must already exist, as it is passed as the
    // target.
    auto* close = engine::MakeButton(popup, "CloseCongratBtn", "ButtonYellow", {0, -270}, {260, 90}, congrat,
                                     "CongratulationText.CloseCongratulationsPopup", {}, 3);
    auto* closeLbl = Label(close->gameObject(), "CloseCongratBtnLbl", {0, 0}, {240, 70}, 40, 4);
    // Read once, while the room is being built, so TextsHolder needs its texts before this runs.
    closeLbl->text = TextsHolder::okBtnText;
    closeLbl->color = kButtonText;

    congrat->congratPopupGO = popup;
    congrat->darkBgPT = darkPlay;
    congrat->congratulationsTextLbl = header;
    congrat->popupTextLbl = text;
    congrat->gameLvlTextLbl = level;
    congrat->tutorialController = tutor;

    for (int i = 0; i < 3; ++i) {
        // Spreads the three items evenly around the centre: -290, 0 and 290.
        const float x = -290.0f + 290.0f * static_cast<float>(i);
        // Object names count from 1 while the arrays count from 0, so the last item is
        // "BonusItem3" in slot 2.
        const std::string n = std::to_string(i + 1);
        const auto slot = static_cast<std::size_t>(i);
        // The bakery fills a different array, and its caption is a child of the sprite's object
        // that is not handed to the controller. At 100 below an object placed at -40, it sits at
        // the same -140 as the captions of the other districts.
        if (ctx.district == 3) {
            Object* o = World::CreateObject("BonusUISpr" + n, popup);
            o->localPosition = {x, -40, 0};
            auto* spr = o->AddComponent<engine::UI2DSprite>();
            spr->SetSize({120, 110});
            spr->depth = 3;
            Label(o, "ItemText", {0, -100}, {270, 60}, 30, 4);
            congrat->bonusUISprArr[slot] = spr;
            continue;
        }
        Object* o = World::CreateObject("BonusItem" + n, popup);
        o->localPosition = {x, -40, 0};
        auto* spr = o->AddComponent<engine::UI2DSprite>();
        spr->SetSize({120, 100});
        spr->depth = 3;
        congrat->bonusItemsSpriteArr[slot] = spr;
        congrat->bonusItemsLblArr[slot] = Label(popup, "BonusItemLbl" + n, {x, -140}, {280, 80}, 28, 4);
        // Only the third item has a second sprite, on the same spot and with fixed art. Both are
        // handed to the controller in separate fields, and neither is hidden here.
        if (i == 2) {
            Object* alt = World::CreateObject("bonusItem3UI2DSprite", popup);
            alt->localPosition = {x, -40, 0};
            auto* altSpr = alt->AddComponent<engine::UI2DSprite>();
            altSpr->spriteName = "BonusGift";
            altSpr->SetSize({120, 110});
            altSpr->depth = 3;
            congrat->bonusItem3UI2DSprite = altSpr;
        }
    }
    // Copied from the context as they are, so they have to be filled in before the top bar is
    // built; a null is passed on unnoticed.
    congrat->infoClickManager = ctx.infoClickManager;
    congrat->paperGO = ctx.newsPaper;
    congrat->phoneGO = ctx.phone;
}

ScreenMessageCtrl* AddMessages(Object* ui) {
    Object* panel = Panel(ui, "messagePanel_GO", kMessagePanel);
    panel->localPosition = {0, 180, 0};
    // The controller lives on an object of its own without a parent, apart from the panel it is
    // given.
    Object* holder = World::CreateObject("ScreenMessageCtrl");
    auto* messages = holder->AddComponent<ScreenMessageCtrl>();
    messages->messagePanel_GO = panel;
    return messages;
}

void AddDeviceServices(Object* ui) {
    World::CreateObject("PushServiceController")->AddComponent<PushServiceController>();
    World::CreateObject("SetQualitySettings")->AddComponent<SetQualitySettings>();
    World::CreateObject("CheckConnection")->AddComponent<CheckConnection>();

    // Right-aligned in a 260 wide box centred at 820, so the text ends at 950, within the 960 half
    // width of the layout.
    auto* version = Label(ui, "bundleText", {820, 515}, {260, 44}, 28, 1, engine::TextAnchor::MiddleRight);
    version->color = {1, 1, 1, 0.7f};
    version->gameObject()->AddComponent<GetBuildVersion>()->bundleText = version;
    version->gameObject()->AddComponent<ChangeLangEentListener>();

    // The platform draws the reward calendar; the scene only holds the object it switches on.
    Object* popup = World::CreateObject("target", ui);
    // Only the target is inactive; the component that refers to it sits on a separate, active
    // object.
    popup->SetActive(false);
    World::CreateObject("ShowDailyRewardPopup")->AddComponent<ShowDailyRewardPopup>()->target = popup;
}

// The counter and button sprites the pot and boost panels show.
void AddCounterSprites(const RoomContext& ctx) {
    UIAtlasesHolder* atlas = ctx.uiAtlasesHolder;
    if (!atlas) return;
    // Names already listed are skipped, so running this again adds nothing: a list that holds just
    // "water" gains the other five, once.
    for (const char* name : {"water", "waterGrey", "Power1", "Power1Grey", "Power2", "Power2Grey"})
        if (std::find(atlas->UIAtlasList.begin(), atlas->UIAtlasList.end(), name) == atlas->UIAtlasList.end())
            atlas->UIAtlasList.emplace_back(name);
}

}  // namespace

namespace shell {

// Without a UI root nothing is built and the context stays untouched. Otherwise topBar and
// screenMessageCtrl are written back into it for later users.
void AddTopBarAndMessages(RoomContext& ctx) {
    Object* ui = ctx.uiRoot;
    if (!ui) return;
    // District 3 gets the bakery bar. A district other than 1, 2 or 3 falls through to the grow
    // room bar, but with no police gauge, tutorial controller or counter sprites.
    const bool growRoom = ctx.district == 1 || ctx.district == 2;

    // Built by the tutorial folder in the frame pass.
    TutorialController* tutor = growRoom ? ctx.tutorialController : nullptr;

    Object* bar = Panel(ui, "TopBar", kTopBarPanel);
    ctx.topBar = bar;
    // Filled in by AddCommonCounters, which is why the bar has to be built before the popup.
    Progress* progress = nullptr;
    Counters counters = AddCommonCounters(bar, progress, ctx.district == 3);
    if (ctx.district == 3)
        AddBakeryTopBar(bar, counters);
    else
        AddGrowRoomTopBar(bar, counters, tutor, growRoom);

    if (growRoom) {
        AddCounterSprites(ctx);
    }

    AddCongratulationPopup(ui, ctx, progress, tutor);
    ctx.screenMessageCtrl = AddMessages(ui);
    AddDeviceServices(ui);
}

}  // namespace shell
