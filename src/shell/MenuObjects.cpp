// The room's menus of the scene flow: the fake loading screen, the room's buttons to the
// map and the settings, the settings panel with its pages, and the room objects the flow
// looks up by name ("Review", "RepairManager").
#include <string>
#include <vector>

#include "growroom/RepairManager.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/BackFromShop.h"
#include "shell/GoToMapBtn.h"
#include "shell/LoaderController.h"
#include "shell/Loading.h"
#include "shell/Reloader.h"
#include "shell/ResetManager.h"
#include "shell/ShellObjects.h"
#include "shell/ShellStyle.h"
#include "shell/UIHelpers.h"
#include "trade/ReputationController.h"

using engine::Color;
using engine::Object;
using engine::Vec2;
using engine::World;

namespace shell {

namespace {

// A toolkit button with its caption.
engine::UIButton* CaptionButton(Object* parent, const std::string& name, const std::string& caption, Vec2 pos,
                                Vec2 size, engine::Behaviour* target, std::string_view method,
                                const std::string& sprite = "ButtonYellow", int depth = 3) {
    // The background sprite sits at depth and the caption one step above it, so a button placed
    // over other widgets needs two free depths. The button is returned so that callers can bind
    // its click later or fetch its collider.
    engine::UIButton* b = engine::MakeButton(parent, name, sprite, pos, size, target, method, {}, depth);
    engine::UILabel* label =
        engine::MakeLabel(b->gameObject(), "Label", caption, {0, 0}, size, 34, depth + 1);
    label->color = kInk;
    return b;
}

engine::BoxCollider* ColliderOf(engine::UIButton* b) {
    return b->gameObject()->GetComponent<engine::BoxCollider>();
}

// The room's decor panel, which answers "ResetAllItems" (built by the room extras).
Object* DecorPanelObject(const RoomContext& ctx) {
    return ctx.roomPanelManager;
}

// The fake loading screen over everything, and the room's own buttons it uncovers.
Object* AddLoadingScreen(RoomContext& ctx) {
    // Builds two siblings under the UI root: the covering screen, active from the start, and the
    // hidden content object. Loading holds references to both, and the content is returned so that
    // the caller can hang the room's buttons on it.
    Object* ui = ctx.uiRoot;
    // The component gets an object of its own beside the screen, so switching loadingScreenGO off
    // does not switch Loading off with it.
    auto* loading = World::CreateObject("Loading", ui)->AddComponent<Loading>();
    loading->AndroidImageSprite = "LoadingBackgroundAndroid";
    loading->IosImageSprite = "LoadingBackgroundIos";

    Object* screen = World::CreateObject("loadingScreenGO", ui);
    // Must stay the highest panel depth used here: the settings panel has 60 and the room's
    // buttons 5, and both have to lie under the loading picture.
    screen->AddComponent<engine::UIPanel>()->depth = 90;
    // An opaque back: the room being built never shows through the picture.
    engine::MakeImage(screen, "LoadingBack", "", {0, 0}, {1920, 1080}, 0)->color = {0.06f, 0.06f, 0.08f, 1};
    engine::Image* image =
        engine::MakeImage(screen, "ImageFull", "LoadingBackgroundAndroid", {0, 0}, {1920, 1080}, 0);
    // The picture fills the whole canvas, so its collider catches taps that would otherwise reach
    // whatever lies below the screen.
    engine::AddCollider(image->gameObject());
    engine::MakeText(screen, "LoadingTitle", "District " + std::to_string(ctx.district), {0, 90}, {1000, 110},
                     80, 1);
    engine::Text* counter =
        engine::MakeText(screen, "LoadingText", LoadingPercent::Text(0), {0, -360}, {700, 80}, 56, 1);
    loading->ImageFull = image->gameObject();
    loading->LoadingText = counter->gameObject();
    loading->loadingScreenGO = screen;

    Object* content = World::CreateObject("sceneGO", ui);
    // Whatever is parented here later, such as NewShopScene with the map and settings buttons,
    // stays inactive in the hierarchy until this object is switched on, whatever its own flag
    // says.
    content->SetActive(false);
    loading->sceneGO = content;
    return content;
}

// Fills the panel with the window, the main page of buttons and three further pages: reset
// confirmation, about and languages. The colliders list receives the ten buttons that lie under
// the confirmation page: close, sound, the seven table entries and reset. Buttons of the three
// further pages are not added to it.
void AddSettingsPages(Object* dark, ResetManager* settings,
                      std::vector<engine::Ref<engine::BoxCollider>>& colliders) {
    engine::MakeSprite(dark, "SettingsWindow", "SettingsWindow", {0, 0}, {1240, 900}, 1);
    engine::MakeLabel(dark, "SettingsTitle", "Settings", {0, 380}, {600, 80}, 56, 2);
    engine::UIButton* close = CaptionButton(dark, "CloseSettingsBtn", "X", {540, 370}, {120, 110}, settings,
                                            "ExitSettings", "ButtonGrey");
    colliders.push_back(ColliderOf(close));

    Object* page = World::CreateObject("ButtonsPanel", dark);
    settings->ButtonsPanel = page;
    // Two columns at x -270 and 270 with buttons 500 wide leave a gap of 40, and rows 120 apart
    // with a height of 100 leave 20. Sound takes the top left cell, and the seven entries below
    // fill the rest of the four rows.
    const Vec2 size{500, 100};
    struct Entry {
        const char* name;
        const char* caption;
        const char* method;
        Vec2 pos;
    };
    // The method column holds names passed on as text, so the compiler does not notice when a
    // handler of ResetManager is renamed; the string here has to change with it.
    const Entry entries[] = {
        {"LanguageBtn", "Language", "OpenLangPanel", {270, 240}},
        {"AboutUsBtn", "About us", "AboutUs", {-270, 120}},
        {"MoreAppsBtn", "More games", "MoreApps", {270, 120}},
        {"CommunityBtn", "Community", "ToFBPage", {-270, 0}},
        {"TermsBtn", "Terms of Use", "OnTermsClick", {270, 0}},
        {"PrivacyBtn", "Privacy Policy", "OnPrivacyClick", {-270, -120}},
        {"DataSettingsBtn", "Data settings", "OnDataSettingsClick", {270, -120}},
    };
    // The sound button's sprite shows the state ("Sound_on" / "Sound_off").
    engine::UIButton* sound =
        engine::MakeButton(page, "soundBtn", "Sound_on", {-270, 240}, size, settings, "SoundBtn", {}, 3);
    // Kept by the settings because its sprite is the only sign of the sound state: this button is
    // made without a caption.
    settings->soundBtn = sound;
    colliders.push_back(ColliderOf(sound));
    for (const Entry& e : entries)
        colliders.push_back(
            ColliderOf(CaptionButton(page, e.name, e.caption, e.pos, size, settings, e.method)));

    // The reset asks first: a page of its own over the panel.
    engine::UIButton* reset =
        CaptionButton(page, "ResetBtn", "New game (reset)", {0, -270}, {640, 100}, nullptr, "", "ButtonGrey");
    colliders.push_back(ColliderOf(reset));

    // A child of the panel, not of ButtonsPanel, so it does not depend on that page being shown.
    Object* confirm = World::CreateObject("ResetConfirm", dark);
    engine::UISprite* blocker =
        engine::MakeSprite(confirm, "ConfirmShade", "DarkPanel", {0, 0}, {1240, 900}, 5);
    blocker->color = kDark;
    // The shade is as large as the settings window and lies at depth 5, over the page's buttons at
    // 3 and their captions at 4. Its collider keeps taps beside the question from reaching them.
    engine::AddCollider(blocker->gameObject());
    // An opaque fill behind the window sprite. It is 30 narrower and 20 lower than the sprite, so
    // its edges stay 15 and 10 inside the frame.
    engine::MakeImage(confirm, "ConfirmBack", "", {0, 0}, {870, 500}, 6)->color = {0.15f, 0.16f, 0.19f, 1};
    engine::MakeSprite(confirm, "ConfirmWindow", "ConfirmWindow", {0, 0}, {900, 520}, 6);
    engine::MakeLabel(confirm, "ConfirmText",
                      "Start a new game?\nYour cash, levels, equipment and\ndistricts will be lost.", {0, 80},
                      {820, 240}, 38, 7);
    // The only button built here that names ResetGame; the reset button on the main page merely
    // opens this question.
    CaptionButton(confirm, "ResetYesBtn", "Start over", {-200, -150}, {340, 110}, settings, "ResetGame",
                  "ButtonYellow", 8);
    engine::UIButton* cancel = CaptionButton(confirm, "ResetCancelBtn", "Cancel", {200, -150}, {340, 110},
                                             nullptr, "", "ButtonGrey", 8);
    // One tween serves both directions: opening plays it from 0.9 to full size, cancelling plays
    // it back. Group 2 keeps it apart from the panel's closing fade, which is group 1.
    auto* pop = confirm->AddComponent<engine::TweenScale>();
    pop->from = {0.9f, 0.9f, 1};
    pop->to = {1, 1, 1};
    pop->duration = 0.15f;
    pop->tweenGroup = 2;
    // The reset button was made without a target, so this component is what its click drives.
    auto* open = reset->gameObject()->AddComponent<engine::UIPlayTween>();
    open->tweenTarget = confirm;
    open->tweenGroup = 2;
    open->resetOnPlay = true;
    open->trigger = engine::UIPlayTween::Trigger::OnClick;
    auto* back = cancel->gameObject()->AddComponent<engine::UIPlayTween>();
    back->tweenTarget = confirm;
    back->tweenGroup = 2;
    back->trigger = engine::UIPlayTween::Trigger::OnClick;
    // Playing backward is what makes the disable condition below fit: the page is switched off
    // once the reverse run ends, whereas the forward run that opens it leaves it on.
    back->clickPlaysForward = false;
    back->disableWhenFinished = engine::UIPlayTween::DisableCondition::DisableAfterReverse;
    confirm->SetActive(false);

    Object* about = World::CreateObject("AboutUsPanel", dark);
    settings->AboutUsPanel = about;
    engine::MakeLabel(about, "AboutText",
                      "Kelvaroth - Era of Legalization\nGrow, sell and expand across the city.\n\n"
                      "Made by the Kelvaroth team. Thanks for playing!",
                      {0, 90}, {1000, 360}, 36, 3);
    CaptionButton(about, "WebsiteBtn", "Our website", {-270, -250}, size, settings, "OurWebsite");
    // Back is bound on the language page too, so the handler has to cope with either page being
    // the open one.
    CaptionButton(about, "AboutBackBtn", "Back", {270, -250}, size, settings, "Back", "ButtonGrey");
    about->SetActive(false);

    Object* languages = World::CreateObject("LanguagePanel", dark);
    settings->LanguagePanel = languages;
    const std::pair<const char*, const char*> langs[] = {
        {"English", "ChangeToEngLang"}, {"Russian", "ChangeToRusLang"},  {"Spanish", "ChangeToSpanLang"},
        {"French", "ChangeToFrLang"},   {"German", "ChangeToGerLang"},   {"Portuguese", "ChangeToPortLang"},
        {"Polish", "ChangeToPolLang"},  {"Italian", "ChangeToItalLang"}, {"Chinese", "ChangeToChinLang"},
    };
    // Places the languages in rows of three. Portuguese, i = 5, has column 2 and row 1, which
    // gives x = -370 + 740 = 370 and y = 230 - 130 = 100. The bound is written out and must match
    // the table; a tenth entry would also land at y = -160 and overlap the Back button.
    for (int i = 0; i < 9; ++i) {
        const float x = -370.0f + 370.0f * static_cast<float>(i % 3);
        const float y = 230.0f - 130.0f * static_cast<float>(i / 3);
        CaptionButton(languages, std::string(langs[i].first) + "Btn", langs[i].first, {x, y}, {340, 100},
                      settings, langs[i].second);
    }
    CaptionButton(languages, "LanguageBackBtn", "Back", {0, -250}, size, settings, "Back", "ButtonGrey");
    languages->SetActive(false);
}

Object* AddSettingsPanel(Object* ui, ResetManager* settings) {
    Object* dark = World::CreateObject("darkPanel", ui);
    // Above the room's buttons at depth 5 and below the loading screen at 90.
    dark->AddComponent<engine::UIPanel>()->depth = 60;
    engine::UISprite* shade = dark->AddComponent<engine::UISprite>();
    shade->spriteName = "DarkPanel";
    shade->width = 1920;
    shade->height = 1080;
    shade->color = kDark;
    // Blocks the room while the panel is open; a tap on it keeps the panel flag raised,
    // and the panel's closing clears the flag through it.
    engine::AddCollider(dark);
    dark->AddComponent<SetGlobalsPlaxOpened>();
    // The closing fade: played forward, it hides the panel at its end.
    auto* fade = dark->AddComponent<engine::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->duration = 0.25f;
    fade->tweenGroup = 1;
    // Left off so that the fade does not start by itself as soon as the panel becomes active; it
    // waits to be played.
    fade->enabled = false;
    auto* closing = dark->AddComponent<engine::UIPlayTween>();
    closing->tweenGroup = 1;
    // Each closing starts again from alpha 1, although the previous one ended at 0.
    closing->resetOnPlay = true;
    closing->showTargetOnPlay = false;
    closing->disableWhenFinished = engine::UIPlayTween::DisableCondition::DisableAfterForward;
    settings->darkPanel = dark;
    AddSettingsPages(dark, settings, settings->buttonsColliders);
    // Only the panel itself is switched off here. The confirmation, about and language pages carry
    // their own off flags, so showing the panel again brings up the main page alone.
    dark->SetActive(false);
    return dark;
}

}  // namespace

void AddRoomMenus(RoomContext& ctx) {
    Object* ui = ctx.uiRoot;
    // Without a UI root nothing is created at all, not even the objects below that have no parent,
    // and the context stays as it was.
    if (!ui) return;

    // Room objects the flow reaches by name, unless their folders built them already.
    if (ctx.hub) {
        if (!ctx.repairManager) {
            auto* repairs = World::CreateObject("RepairManager")->AddComponent<RepairManager>();
            // Only a manager created here gets its two lists sized, to five zeros each; one
            // already in the context is left as it is.
            repairs->lamp_work.assign(5, 0.0f);
            repairs->pomp_work.assign(5, 0.0f);
            ctx.repairManager = repairs;
        }
        if (!ctx.reputationController)
            ctx.reputationController =
                World::CreateObject("ReputationController")->AddComponent<ReputationController>();
    }
    World::CreateObject("Reloader")->AddComponent<Reloader>();
    World::CreateObject("BackFromShop")->AddComponent<BackFromShop>();

    // Kept outside the panel, so that the reset's routine outlives the panel's closing.
    auto* settings = World::CreateObject("ResetManager", ui)->AddComponent<ResetManager>();
    ctx.resetManager = settings;
    // Copied once, so this has to come after the block above that may create the controller. The
    // decor panel on the next line is likewise read from the context at this moment.
    settings->reputationController = ctx.reputationController;
    settings->roomPanelManagerGO = DecorPanelObject(ctx);

    Object* content = AddLoadingScreen(ctx);
    Object* shop = World::CreateObject("NewShopScene", content);
    // The room's buttons sit with the HUD, under the panels and popups that open over them.
    shop->AddComponent<engine::UIPanel>()->depth = 5;
    settings->NewShopScene = shop;

    // Made without a target because its handler sits on the button's own object, which exists only
    // once the button does; the click is bound right after the component is added.
    engine::UIButton* mapBtn = CaptionButton(shop, "MapBtn", "Map", {-860, -470}, {170, 110}, nullptr, "");
    auto* toMap = mapBtn->gameObject()->AddComponent<GoToMapBtn>();
    toMap->isThisPlaxBtn = GoToMapBtn::IsThisPlaxBtn::yes;
    mapBtn->onClick.Bind(toMap, "GoToMapSceneBtn");
    CaptionButton(shop, "SettingsBtn", "Settings", {-660, -470}, {200, 110}, settings, "OpenSettings");
    // Where the player is: the district's number and name.
    if (ctx.district >= 1 && ctx.district <= static_cast<int>(kDistrictNames.size())) {
        // The range check guards the index: district 3 reads entry 2 of the names, while 0 or a
        // number past the list gets no label.
        engine::UILabel* where =
            engine::MakeLabel(shop, "DistrictNameLbl",
                              "District " + std::to_string(ctx.district) + " - " +
                                  kDistrictNames[static_cast<std::size_t>(ctx.district - 1)],
                              {560, 440}, {760, 60}, 34, 3);
        where->alignment = engine::TextAnchor::MiddleRight;
    }

    // Room hints that the settings clear away once opened: a badge on the settings button
    // and a tip line.
    Object* icons = World::CreateObject("Icons", shop);
    // The settings button reaches to x -560 and y -415, so the badge sits on its top right corner.
    // Depths 5 and 6 put it over the button's 3 and 4.
    engine::MakeSprite(icons, "SettingsBadge", "BadgeIcon", {-575, -420}, {56, 56}, 5);
    engine::MakeLabel(icons, "SettingsBadgeMark", "!", {-575, -420}, {56, 56}, 36, 6);
    engine::Text* tip =
        engine::MakeText(shop, "RoomTip", "Tip: Settings hold the sound switch, links and a new game",
                         {-400, -355}, {1100, 40}, 28, 3);
    tip->alignment = engine::TextAnchor::MiddleLeft;
    // The tip is not a child of Icons, so it needs this tag to be found separately from the badge.
    tip->gameObject()->tag = "destroytext";

    // The slot of a pot's water-and-boost panel; the settings hide it when it is shown.
    Object* power = World::CreateObject("PowerUI", shop);
    // Pan::Drag looks for this very tag and does not move the camera when it finds an object, so
    // the string has to stay the same in both places.
    power->tag = "PowerUI";
    power->SetActive(false);

    Object* panel = AddSettingsPanel(ui, settings);
    // Finds the window by the name given in AddSettingsPages and tints only that sprite; if the
    // name no longer matches, the tint is silently skipped.
    if (Object* window = panel ? panel->FindChild("SettingsWindow") : nullptr)
        if (auto* sprite = window->GetComponent<engine::UISprite>())
            sprite->color = DistrictTint(ctx.district);
}

}  // namespace shell
