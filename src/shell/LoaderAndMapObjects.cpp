// The loader scene, the city map and the privacy consent popups.
#include <array>

#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/services/service_settings.h"
#include "platform/ui/ui.h"
#include "shell/AgreementPopup.h"
#include "shell/DataSettingsPopup.h"
#include "shell/DistrObj.h"
#include "shell/GdprCanvasScaler.h"
#include "shell/LoaderController.h"
#include "shell/MapController.h"
#include "shell/QeltGDPR.h"
#include "shell/RemoteConfig.h"
#include "shell/RemoteValues.h"
#include "shell/ShellObjects.h"
#include "shell/ShellStyle.h"

using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::Vec3;
using engine::World;

namespace shell {

namespace {

// ---- the consent popups ------------------------------------------------------------

// Sizes of one layout, in the units of its canvas: the landscape layouts are drawn for a
// 3200-wide screen, the portrait ones for a 1080-wide one (GdprCanvasScaler).
struct PopupMetrics {
    // The blocker is larger than the layout's screen, 3400 against 3200 wide in landscape, so no
    // uncovered strip is left at the sides.
    Vec2 blocker, window;
    int title, body, button;
    Vec2 buttonSize;
    float scale;  // of positions laid out for the landscape window
};
// The scale of exactly 1 also marks this layout as the landscape one: the builders below test
// m.scale == 1.0f to choose positions and texts. Changing it would send them down the portrait
// branches.
constexpr PopupMetrics kLandscape{{3400, 2000}, {2400, 1450}, 96, 60, 68, {540, 190}, 1.0f};
// 0.4 is close to the ratio of the window widths, 1000 / 2400, so a landscape offset scaled by it
// stays inside the portrait window.
constexpr PopupMetrics kPortrait{{4000, 4000}, {1000, 1000}, 52, 32, 36, {400, 120}, 0.4f};

engine::Text* PopupText(Object* parent, std::string name, std::string text, Vec2 pos, Vec2 size, int font,
                        int depth, engine::TextAnchor align = engine::TextAnchor::MiddleCenter) {
    engine::Text* t = engine::MakeText(parent, std::move(name), std::move(text), pos, size, font, depth);
    t->alignment = align;
    return t;
}

// Depths stack upwards from the frame: blocker 0, window 1, texts 2, button 3 and its caption 4.
// The handler is passed as text, so the compiler does not check it; renaming a popup method means
// changing the string here too.
engine::Button* PopupButton(Object* parent, std::string name, std::string caption, Vec2 pos,
                            const PopupMetrics& m, engine::Behaviour* target, std::string_view method,
                            engine::BindArgs args = {}, bool plain = false) {
    engine::Button* b =
        engine::MakeEngineButton(parent, std::move(name), plain ? "ButtonGrey" : "ButtonYellow", pos,
                                 m.buttonSize, target, method, std::move(args), 3);
    engine::Text* label =
        PopupText(b->gameObject(), "Label", std::move(caption), {0, 0}, m.buttonSize, m.button, 4);
    // Light lettering goes with the grey button and dark lettering with the yellow one.
    label->color = plain ? kPaper : kInk;
    return b;
}

// The dark layer that keeps taps from the game below, and the window over it.
Object* PopupFrame(Object* parent, const std::string& name, const PopupMetrics& m) {
    // Everything in a layout hangs under this one object, so a popup can show or hide a whole
    // orientation through the pointer it gets back.
    Object* layout = World::CreateObject(name, parent);
    engine::Image* blocker = engine::MakeImage(layout, "Blocker", "", {0, 0}, m.blocker, 0);
    blocker->color = kDark;
    // The collider is what makes the layer catch taps; the dark picture alone would only dim the
    // screen.
    engine::AddCollider(blocker->gameObject());
    // An opaque back, so the screen below does not show through the window.
    engine::MakeImage(layout, "WindowBack", "", {0, 0}, m.window * 0.97f, 1)->color = {0.15f, 0.16f, 0.19f,
                                                                                       1};
    engine::MakeImage(layout, "Window", "PopupWindow", {0, 0}, m.window, 1);
    return layout;
}

// Converts a landscape position or size to the layout's own units: (2200, 160) stays as it is in
// landscape and becomes (880, 64) in portrait.
Vec2 At(const PopupMetrics& m, float x, float y) {
    return {x * m.scale, y * m.scale};
}

Object* AgreementLayout(Object* parent, const std::string& name, const PopupMetrics& m,
                        AgreementPopup* popup) {
    Object* layout = PopupFrame(parent, name, m);
    const bool wide = m.scale == 1.0f;
    // The portrait body is taller for its width: its title sits nearer the window's top.
    PopupText(layout, "Title", "Privacy agreement", wide ? Vec2{0, 560} : Vec2{0, 420}, At(m, 2200, 160),
              m.title, 2);
    // The line breaks are set by hand for each text box, 2200 wide at font 60 and 920 wide at font
    // 32. New wording has to be broken again in both versions.
    const std::string body =
        wide
            ? "Welcome to Kelvaroth! To show ads and keep the game free we use data\n"
              "such as your device's advertising identifier.\n\n"
              "Tap Agree to accept our Privacy Policy and Terms of Use.\n"
              "You can review your data settings at any time under Settings.\n"
              "If you disagree, the game closes."
            : "Welcome to Kelvaroth!\nTo show ads and keep the game free\nwe use data such as your device's\n"
              "advertising identifier.\n\nTap Agree to accept our Privacy\nPolicy and Terms of Use. You can\n"
              "review your data settings under\nSettings. Disagree closes the game.";
    PopupText(layout, "Body", body, At(m, 0, 120), wide ? Vec2{2200, 700} : Vec2{920, 560}, m.body, 2);
    PopupButton(layout, "AgreeBtn", "Agree", wide ? Vec2{420, -480} : Vec2{220, -370}, m, popup, "Agree");
    PopupButton(layout, "DisagreeBtn", "Disagree", wide ? Vec2{-420, -480} : Vec2{-220, -370}, m, popup,
                "Disagree", {}, true);
    return layout;
}

// One id line: the value, with its caption as a child so that both hide together.
engine::Text* IdLine(Object* layout, const std::string& name, const std::string& caption, float y,
                     const PopupMetrics& m) {
    const bool wide = m.scale == 1.0f;
    const float captionW = wide ? 760 : 330;
    const float valueW = wide ? 1400 : 590;
    const float left = wide ? -1080 : -460;
    // Positions are centres, so the value sits half its width past the caption. In landscape that
    // is -1080 + 760 + 700 = 380, a box from -320 to 1080.
    engine::Text* value = PopupText(layout, name, "", {left + captionW + valueW / 2, y},
                                    {valueW, m.body * 1.6f}, m.body, 2, engine::TextAnchor::MiddleLeft);
    // The offset counts from the value's centre: -(700 + 380) = -1080 in landscape puts the
    // caption at -700, covering -1080 to -320, where the value's box begins.
    PopupText(value->gameObject(), "Caption", caption, {-(valueW / 2 + captionW / 2), 0},
              {captionW, m.body * 1.6f}, m.body, 2, engine::TextAnchor::MiddleLeft);
    return value;
}

// The metrics decide sizes and positions, while the portrait flag decides the line names and which
// popup fields are filled. The two must agree: a wrong flag would overwrite the other layout's
// labels and leave its own fields unset.
Object* DataSettingsLayout(Object* parent, const std::string& name, const PopupMetrics& m,
                           DataSettingsPopup* popup, bool portrait) {
    Object* layout = PopupFrame(parent, name, m);
    const bool wide = m.scale == 1.0f;
    PopupText(layout, "Title", "Data settings", At(m, 0, 580), At(m, 2200, 160), m.title, 2);
    PopupText(
        layout, "Hint",
        wide ? "Only you see these ids. Copy them to send them with a request." : "Only you see these ids.",
        At(m, 0, 420), At(m, 2200, 100), m.body, 2);
    // Line boxes are 1.6 times the font size, 96 and about 51 units high, so rows 170 and 90 apart
    // do not overlap. The landscape lines fall at 220, 50 and -120, the portrait ones at 120, 30
    // and -60.
    const float row = wide ? 170 : 90;
    const float top = wide ? 220 : 120;
    // The lines are named after the popup's fields that hold them.
    const std::string side = portrait ? "Portrait" : "Landscape";
    engine::Text* idfa = IdLine(layout, "IDFA" + side, "Advertising ID:", top, m);
    engine::Text* attribution = IdLine(layout, "AttributionId" + side, "Attribution ID:", top - row, m);
    engine::Text* backend = IdLine(layout, "BackendId" + side, "Backend ID:", top - 2 * row, m);
    if (portrait) {
        popup->IDFAPortrait = idfa;
        popup->AttributionIdPortrait = attribution;
        popup->BackendIdPortrait = backend;
    } else {
        popup->IDFALandscape = idfa;
        popup->AttributionIdLandscape = attribution;
        popup->BackendIdLandscape = backend;
    }
    // The terms link is read once and stored in the button as its argument, so a setting changed
    // after the layout is built does not reach it. The privacy button passes no argument and
    // leaves the link to the popup's method.
    const std::string terms = engine::ServiceSettings::GetString(engine::setting::kLinkTerms);
    if (wide) {
        const float y = -480;
        // Four buttons 540 wide at steps of 580 leave gaps of 40 and end at 1140 on each side,
        // inside the window's half width of 1200.
        PopupButton(layout, "CopyBtn", "Copy IDs", {-870, y}, m, popup, "CopyToClipboard");
        PopupButton(layout, "PrivacyBtn", "Privacy Policy", {-290, y}, m, popup, "OpenPrivacyPolicy");
        PopupButton(layout, "TermsBtn", "Terms of Use", {290, y}, m, popup, "GoToURL", {terms});
        PopupButton(layout, "CloseBtn", "Close", {870, y}, m, popup, "TerminageMenu");
    } else {
        // One row of four would not fit the 1000-wide window, so the buttons stand two by two: 400
        // wide at -220 and 220, with a gap of 40 both across and between the rows.
        PopupButton(layout, "CopyBtn", "Copy IDs", {-220, -210}, m, popup, "CopyToClipboard");
        PopupButton(layout, "PrivacyBtn", "Privacy Policy", {220, -210}, m, popup, "OpenPrivacyPolicy");
        PopupButton(layout, "TermsBtn", "Terms of Use", {-220, -370}, m, popup, "GoToURL", {terms});
        PopupButton(layout, "CloseBtn", "Close", {220, -370}, m, popup, "TerminageMenu");
    }
    return layout;
}

}  // namespace

// "QeltGDPR/Agreement": its own canvas, child 0 the agreement, child 1 the data settings.
Object* BuildConsentTemplate() {
    Object* root = World::CreateObject("Agreement", nullptr, engine::Layer::UI);
    root->AddComponent<engine::UIRoot>();
    root->AddComponent<engine::CanvasScaler>();
    // Added after the CanvasScaler because it looks for one when enabled and adds its own if it
    // finds none.
    root->AddComponent<GdprCanvasScaler>();
    // Above every scene's own UI, for drawing and for taps.
    root->AddComponent<engine::UIPanel>()->depth = 100;

    // The two popups are created in the order of their child numbers, so swapping these blocks
    // would swap child 0 and child 1.
    Object* agreement = World::CreateObject("AgreementPopup", root);
    auto* ap = agreement->AddComponent<AgreementPopup>();
    ap->agreementPopupPortrait = AgreementLayout(agreement, "agreementPopupPortrait", kPortrait, ap);
    ap->agreementPopupLandscape = AgreementLayout(agreement, "agreementPopupLandscape", kLandscape, ap);
    // Both popups start hidden while the root stays active, so the template shows nothing until
    // one of them is switched on.
    agreement->SetActive(false);

    Object* data = World::CreateObject("DataSettingsPopup", root);
    auto* dp = data->AddComponent<DataSettingsPopup>();
    // The popup gets the whole canvas as its menu, not just its own object.
    dp->menu = root;
    dp->dataSettingsPortrait = DataSettingsLayout(data, "dataSettingsPortrait", kPortrait, dp, true);
    dp->dataSettingsLandscape = DataSettingsLayout(data, "dataSettingsLandscape", kLandscape, dp, false);
    data->SetActive(false);
    return root;
}

namespace {

// ---- the city map ------------------------------------------------------------------

// World layout of the map (units of the map camera, about 17.8 x 10 in view).
constexpr float kBgWidth = 24;
constexpr float kBgHeight = 10.5f;
// Cards 3.0 wide at steps of 3.4 leave gaps of 0.4. The first card's left edge is at -11.7, just
// inside the background's edge at -12.
constexpr std::array<float, 5> kCardX{-10.2f, -6.8f, -3.4f, 0.0f, 3.4f};
constexpr float kCardY = -0.4f;
constexpr Vec2 kCardSize{3.0f, 4.4f};
// Each district's card colour.
constexpr std::array<Color, 5> kCardTint{{{0.55f, 1.0f, 0.6f, 1},
                                          {0.55f, 0.8f, 1.0f, 1},
                                          {1.0f, 0.75f, 0.45f, 1},
                                          {0.5f, 1.0f, 0.95f, 1},
                                          {1.0f, 0.6f, 0.6f, 1}}};

// The default box of 2.8 fits within a card's width of 3.0; texts that stand outside the card pass
// their own size.
engine::WorldText* MapText(Object* parent, std::string name, std::string text, Vec3 pos, int font, int order,
                           Vec2 size = {2.8f, 0.6f}) {
    engine::WorldText* t = engine::MakeWorldText(parent, std::move(name), std::move(text), pos, font, order);
    t->width = size.x;
    t->height = size.y;
    return t;
}

// What BuildMap needs from a finished card; it stores the three pointers in the controller's
// arrays under the same slot.
struct MapCard {
    Object* container;
    DistrObj* card;
    Object* lock;
};

// n counts districts from 1 and has to stay within the five entries of the position, colour and
// name tables, which are read at n - 1. The number also goes into object and handler names, so
// district 3 binds "LoadDistrict_3" and "UnlockDistr3Btn".
MapCard BuildCard(Object* bg, MapController* map, int n) {
    const std::string d = std::to_string(n);
    const auto slot = static_cast<std::size_t>(n - 1);
    Object* container = World::CreateObject("DistrictContainer" + d, bg);
    container->localPosition = {kCardX[slot], kCardY, 0};

    engine::SpriteRenderer* frame = engine::MakeWorldSprite(
        container, "DistrictCard" + d, "DistrictFrame" + d, {0, 0, 0}, kCardSize, 10, true);
    frame->color = kCardTint[slot];
    Object* cardObj = frame->gameObject();
    auto* enter = cardObj->AddComponent<engine::UIButton>();
    enter->onClick.Bind(map, "LoadDistrict_" + d);
    auto* card = cardObj->AddComponent<DistrObj>();
    // The idle animation: a slow bob and breath.
    auto* tp = cardObj->AddComponent<engine::TweenPosition>();
    // The tween moves the card inside its container, so its positions are offsets from the slot.
    // The padlock and the row's texts hang on the container and stay still while the card bobs.
    tp->from = {0, 0, 0};
    tp->to = {0, 0.12f, 0};
    tp->duration = 1.6f;
    tp->style = engine::UITweener::Style::PingPong;
    tp->method = engine::UITweener::Method::EaseInOut;
    auto* ts = cardObj->AddComponent<engine::TweenScale>();
    ts->from = {1, 1, 1};
    ts->to = {1.03f, 1.03f, 1};
    ts->duration = 1.6f;
    ts->style = engine::UITweener::Style::PingPong;
    ts->method = engine::UITweener::Method::EaseInOut;
    card->myTP = tp;
    card->myTS = ts;

    MapText(cardObj, "DistrictTitle" + d, "District " + d, {0, 1.75f, 0}, 48, 12);
    Object* name =
        MapText(cardObj, "distrNameLblGO", kDistrictNames[slot], {0, 1.05f, 0}, 40, 12)->gameObject();
    name->SetActive(false);
    card->distrNameLblGO = name;
    // The required level is read from the card's component, which therefore has to be added first.
    // The text is put together once, here, and does not follow later changes of the field.
    Object* need =
        MapText(cardObj, "needLvlLabelGO",
                "Level " + std::to_string(card->unlockCurDistrGameLvl) + " required", {0, -0.62f, 0}, 30, 12)
            ->gameObject();
    need->SetActive(false);
    card->needLvlLabelGO = need;

    engine::SpriteRenderer* buy = engine::MakeWorldSprite(cardObj, "myUnlockDistrictBtn", "ButtonYellow",
                                                          {0, -1.45f, 0}, {2.6f, 0.9f}, 14, true);
    auto* buyBtn = buy->gameObject()->AddComponent<engine::UIButton>();
    // District 1 gets the button like the others, so the card's fields are set for each district,
    // but no unlock handler is bound to it.
    if (n >= 2) buyBtn->onClick.Bind(map, "UnlockDistr" + d + "Btn");
    engine::WorldText* buyLbl = MapText(buy->gameObject(), "myUnlockLbltBtn", "Locked", {0, 0, 0}, 40, 15);
    buyLbl->color = kInk;
    buy->gameObject()->SetActive(false);
    card->myUnlockDistrictBtn = buyBtn;
    card->myUnlockLbltBtn = buyLbl;

    Object* lock = engine::MakeWorldSprite(container, "Lock" + d, "Lock", {0, 0.2f, 0}, {0.95f, 0.95f}, 13)
                       ->gameObject();
    lock->SetActive(false);
    // Under the card in the row: its district's name, and while it is locked (the line
    // hides with the padlock) the level and the price that open it.
    MapText(container, "RowName" + d, kDistrictNames[slot], {0, -2.6f, 0}, 36, 12, {3.2f, 0.5f});
    // Hung on the padlock, so its height counts from there: 0.2 - 3.3 = -3.1 in the container,
    // half a unit below the name at -2.6.
    MapText(lock, "RowPrice" + d,
            "Level " + std::to_string(card->unlockCurDistrGameLvl) + " \u00b7 " +
                std::to_string(card->unlocCurDistrPrice) + "$",
            {0, -3.3f, 0}, 30, 12, {3.2f, 0.5f});
    // Shown by the map after its first tenth of a second.
    container->SetActive(false);
    return {container, card, lock};
}

}  // namespace

// Builds the start scene: the remote value objects, the camera, the title screen with its
// percentage and the controller that works with it, and last the consent object.
void BuildLoader() {
    Object* holder = World::CreateObject("RemoteValuesHolder");
    holder->AddComponent<RemoteValuesHolder>();
    Object* rs = World::CreateObject("RSManager");
    rs->AddComponent<RSManager>();
    rs->AddComponent<RemoteConfigController>();
    MakeRoomCamera();

    Object* ui = engine::MakeUiRoot("UI Root")->gameObject();
    engine::MakeSprite(ui, "Background", "LoaderBackground", {0, 0}, {1920, 1080}, -10);
    engine::MakeLabel(ui, "Title", "Kelvaroth", {0, 160}, {1200, 160}, 110);
    engine::MakeLabel(ui, "Subtitle", "Era of Legalization", {0, 40}, {1000, 70}, 44);
    // The text starts as the 0 percent form from LoadingPercent, the same helper the map's overlay
    // uses.
    engine::UILabel* percent =
        engine::MakeLabel(ui, "loadingPercentLbl", LoadingPercent::Text(0), {0, -330}, {700, 80}, 52);
    auto* loader = World::CreateObject("LoaderController")->AddComponent<LoaderController>();
    loader->loadingPercentLbl = percent;

    // The consent object lives from here to the end of the run.
    Object* consent = World::CreateObject("QeltGDPR", nullptr, engine::Layer::UI);
    consent->AddComponent<QeltGDPR>();
}

// Builds the map in two parts: world objects that the camera moves over, and a screen-fixed UI
// whose root is returned. MapController receives pointers to the pieces it works with, so a piece
// added for it has to be assigned here too.
Object* BuildMap() {
    Object* camObj = MakeRoomCamera();
    Object* world = World::CreateObject("Map");

    Object* bg = World::CreateObject("bgPanel", world);
    engine::SpriteRenderer* bgSprite =
        engine::MakeWorldSprite(bg, "MapBackground", "MapBackground", {0, 0, 5}, {kBgWidth, kBgHeight}, -100);
    bgSprite->color = {0.55f, 0.62f, 0.7f, 1};
    // The background's box gives the camera its limits; it takes no taps.
    auto* bounds = bg->AddComponent<engine::BoxCollider>();
    bounds->size = {kBgWidth, kBgHeight, 0};
    bounds->enabled = false;

    // Created before the overlay and the cards, because their buttons bind their handlers to it.
    auto* map = World::CreateObject("MapController")->AddComponent<MapController>();
    map->gameCamT = camObj;
    map->gameCam = camObj->GetComponent<engine::Camera>();
    map->bgPanel = bg;

    // Taps on the dark overlay put the card back in the row.
    engine::SpriteRenderer* dark =
        engine::MakeWorldSprite(world, "darkFadeBgPanel", "DarkPanel", {0, 0, 0}, {80, 40}, 500, true);
    dark->color = kDark;
    dark->gameObject()->AddComponent<engine::UIButton>()->onClick.Bind(map, "HideDarkBgPanel");
    dark->gameObject()->SetActive(false);
    map->darkFadeBgPanel = dark->gameObject();

    // Cards are numbered from 1 and the controller's arrays from 0, so district 1 is stored at
    // index 0 in all three.
    for (int n = 1; n <= MapController::kDistricts; ++n) {
        MapCard c = BuildCard(bg, map, n);
        const auto slot = static_cast<std::size_t>(n - 1);
        map->districtContainersGO_Arr[slot] = c.container;
        map->distrObj_Arr[slot] = c.card;
        map->locksIcons_Arr[slot] = c.lock;
    }

    // The pointer hint of the first visit: a hand over district 1.
    Object* hand = World::CreateObject("handContainer", world);
    // Below the row's names and prices.
    hand->localPosition = {kCardX[0], kCardY - 4.1f, 0};
    engine::MakeWorldSprite(hand, "Hand", "HandPointer", {0, 0, 0}, {0.9f, 0.9f}, 40);
    MapText(hand, "HandHint", "Tap a district to enter", {3.4f, -0.1f, 0}, 40, 40, {5.0f, 0.6f});
    auto* bob = hand->AddComponent<engine::TweenPosition>();
    // The tween works in absolute positions, so it starts from the place set above; zeros here
    // would pull the hand to the map's centre. It swings 0.3 upwards only, which keeps the hand
    // from dipping below the view.
    bob->from = hand->localPosition;
    bob->to = hand->localPosition + Vec3{0, 0.3f, 0};
    bob->duration = 0.7f;
    bob->style = engine::UITweener::Style::PingPong;
    hand->SetActive(false);
    map->handContainer = hand;

    // The screen-fixed part: cash, title and the district loading overlay.
    Object* ui = engine::MakeUiRoot("UI Root")->gameObject();
    engine::MakeSprite(ui, "TopBarPanel", "TopBarPanel", {0, 490}, {1920, 100}, 0)->color = {0.1f, 0.1f,
                                                                                             0.14f, 0.85f};
    engine::MakeLabel(ui, "MapTitle", "Kelvaroth - City map", {0, 490}, {900, 70}, 44, 1);
    engine::MakeSprite(ui, "CashIcon", "cash", {-880, 490}, {70, 70}, 1);
    // "0" only fills the label until the controller, which gets the pointer, writes the cash.
    map->moneyLbl = engine::MakeLabel(ui, "moneyLbl", "0", {-700, 490}, {260, 70}, 40, 1);
    map->moneyLbl->alignment = engine::TextAnchor::MiddleLeft;
    engine::MakeSprite(ui, "LevelIcon", "LevelIcon", {640, 490}, {70, 70}, 1);
    // The level is read from the save while the map is built, and no pointer to the label is kept,
    // so the text stays as it is until the map is built again.
    engine::UILabel* level =
        engine::MakeLabel(ui, "MapLevelLbl", "Level " + std::to_string(engine::Prefs::GetInt("Level", 0)),
                          {790, 490}, {220, 70}, 40, 1);
    level->alignment = engine::TextAnchor::MiddleLeft;

    Object* overlay = World::CreateObject("loaderScreenGO", ui);
    // Depth 50 lifts the overlay above the top bar and leaves it below the consent canvas at 100.
    overlay->AddComponent<engine::UIPanel>()->depth = 50;
    engine::UISprite* shade =
        engine::MakeSprite(overlay, "LoaderBackground", "LoaderBackground", {0, 0}, {1920, 1080}, 0);
    shade->color = {0.08f, 0.08f, 0.12f, 0.96f};
    // The shade fills the 1920 x 1080 canvas, so its collider takes the taps meant for what lies
    // below while a district loads.
    engine::AddCollider(shade->gameObject());
    engine::MakeLabel(overlay, "LoadingTitle", "Entering the district...", {0, 120}, {1000, 80}, 52, 1);
    map->loadingPercentLbl =
        engine::MakeLabel(overlay, "loadingPercentLbl", LoadingPercent::Text(0), {0, -40}, {700, 80}, 52, 1);
    map->loaderIconT =
        engine::MakeSprite(overlay, "loaderIconT", "LoaderIcon", {0, -220}, {140, 140}, 1)->gameObject();
    // Hidden only after its parts are built; the controller gets the overlay together with its
    // percentage label and icon.
    overlay->SetActive(false);
    map->loaderScreenGO = overlay;
    return ui;
}

}  // namespace shell
