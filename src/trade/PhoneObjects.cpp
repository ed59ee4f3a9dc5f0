/*
 * Builds the trade desk's object trees in code and hands their labels, buttons and panels to the
 * components that drive them. AddDeskObjects only queues FillDesk; when that runs, district 3 gets
 * the licence counter, while districts 1 and 2 get the security rows and, if both controllers are
 * found, the newspaper, notebook and call dialog. The three screen builders record their panels in
 * one Desk, and WirePhone runs last because it passes those panels on. The screens' panels are
 * left inactive, under roots that stay active, so nothing shows until a controller opens it.
 */
#include "trade/PhoneObjects.h"

#include <algorithm>
#include <string>

#include "growroom/InfoClickManager.h"
#include "platform/core/world.h"
#include "platform/media/animation.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"
#include "shell/ChoosePanel.h"
#include "shell/Pan.h"
#include "shell/RoomContext.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/ShellStyle.h"
#include "shell/TextsHolder.h"
#include "shell/UIHelpers.h"
#include "trade/CallListLockPanelsCtrl.h"
#include "trade/DeskWidgets.h"
#include "trade/DoorManager.h"
#include "trade/LicenseCtrl.h"
#include "trade/NewspaperController.h"
#include "trade/PhoneDialogs.h"
#include "trade/PriceManagerPlax.h"
#include "trade/PricePlusMinusPlax.h"
#include "trade/QuestGenerator.h"
#include "trade/ReputationController.h"
#include "trade/SecurityPanelManager.h"
#include "tutorial/TutorialController.h"

using engine::Object;
using engine::Vec2;
using engine::World;

namespace {

// Zero-based index into the window's shopPanelsArr, so the fifth page; FillSecurityPage checks it
// against the array's size before use.
constexpr std::size_t kSecurityTab = 4;

// One row of the security page: background, picture, name (and a second line), and the buy
// button with its price on a holder, so that the bought message floats up from the holder.
struct Row {
    engine::UILabel* name = nullptr;
    // Passed on for the box row only; the licence rows keep this label with its empty text.
    engine::UILabel* line2 = nullptr;
    engine::UIButton* button = nullptr;
    engine::UILabel* price = nullptr;
};

// Builds one 700 x 150 row centred at the given place and returns the parts the caller has to pass
// on. The three labels start empty, so the row shows no words or price until something writes
// them. The method is a "Class.Method" name bound to the target for the buy button's tap.
Row MakeRow(Object* page, const std::string& name, Vec2 at, const std::string& picture,
            engine::Behaviour* target, const std::string& method) {
    Row r;
    Object* obj = World::CreateObject(name, page);
    obj->localPosition = {at.x, at.y, 0};
    engine::MakeImage(obj, "RowBg", "", {0, 0}, {700, 150}, 3)->color = {0.93f, 0.88f, 0.72f, 1};
    engine::MakeSprite(obj, "Picture", picture, {-280, 0}, {110, 110}, 4);
    r.name = engine::MakeLabel(obj, "Name", "", {-40, 30}, {340, 50}, 30, 4);
    r.name->color = shell::kInk;
    r.line2 = engine::MakeLabel(obj, "Capacity", "", {-40, -30}, {340, 44}, 24, 4);
    r.line2->color = {0.25f, 0.25f, 0.3f, 1};
    r.button = engine::MakeButton(obj, "BuyBtn", "ButtonYellow", {235, 0}, {190, 100}, target, method, {}, 4);
    Object* holder = engine::UITools::AddChild(r.button->gameObject(), "Content");
    r.price = engine::MakeLabel(holder, "Price", "", {0, 0}, {190, 100}, 34, 5);
    r.price->color = shell::kInk;
    return r;
}

// Puts four rows on the security page and gives their parts to the tab's component. All the
// lookups come before the first row, so a missing window, component or page leaves the page as it
// was rather than half built.
void FillSecurityPage(RoomContext& ctx) {
    ChoosePanel* shop = ctx.shopWindow;
    // The shell puts the tab's component beside the window, under the window's manager.
    Object* holder = shop ? shop->gameObject()->FindChild("SecurityPanelManager") : nullptr;
    SecurityPanelManager* tab = holder ? holder->GetComponent<SecurityPanelManager>() : nullptr;
    // A found tab implies a shop, since the holder is looked up only through it; that is why the
    // shop is used here without a check of its own.
    if (!tab || kSecurityTab >= shop->shopPanelsArr.size()) return;
    Object* page = shop->shopPanelsArr[kSecurityTab].Get();
    if (!page) return;
    tab->Shop = shop->newShopSceneGO;
    tab->screenMessageCtrl = ctx.screenMessageCtrl;

    // The box stands in the left column and the licences in the right. With centres at -362 and
    // 362 and rows 700 wide, the columns end at -12 and begin at 12, a gap of 24.
    Row box = MakeRow(page, "Box1", {-362, 140}, "SafeIcon", tab, "SecurityPanelManager.BuyBox1");
    tab->Box1BuyButton = box.button;
    tab->Box1Text = box.name;
    tab->BoxCapasityText = box.line2;
    tab->Box1PriceText = box.price;

    const char* methods[3] = {"SecurityPanelManager.BuyLicense1", "SecurityPanelManager.BuyLicense2",
                              "SecurityPanelManager.BuyLicense3"};
    Row packs[3];
    // The rows stand at y 140, -25 and -190: a step of 165 for a height of 150 leaves 15 between
    // them. The object names count from 1 while methods and packs count from 0.
    for (int i = 0; i < 3; ++i)
        packs[i] = MakeRow(page, "License" + std::to_string(i + 1),
                           {362, 140.0f - 165.0f * static_cast<float>(i)}, "LicenseIcon", tab, methods[i]);
    tab->License1BuyButton = packs[0].button;
    tab->License2BuyButton = packs[1].button;
    tab->License3BuyButton = packs[2].button;
    tab->License1PriceText = packs[0].price;
    tab->License2PriceText = packs[1].price;
    tab->License3PriceText = packs[2].price;
    tab->_10LicensesShopLbl = packs[0].name;
    tab->_50LicensesShopLbl = packs[1].name;
    tab->_100LicensesShopLbl = packs[2].name;
}

// District 3's licence counter, beside the top bar's police icon.
void AddBakeryLicenceCounter(RoomContext& ctx) {
    Object* bar = ctx.topBar;
    if (!bar) return;
    Object* holder = World::CreateObject("LicenseCtrl", bar);
    auto* counter = holder->AddComponent<LicenseCtrl>();
    counter->policeUI_GO = bar->FindChild("policeUIIconGO");
    auto* icon = engine::MakeSprite(holder, "licenseUI_GO", "LicenseIcon", {-250, 490}, {70, 70}, 2);
    counter->licenseUI_GO = icon->gameObject();
    auto* count = engine::MakeLabel(holder, "licenseLbl", "0", {-175, 490}, {90, 40}, 28, 3);
    counter->licenseLbl = count;
    // Only the icon starts hidden. The count label is its sibling under the holder, not its child,
    // so it isn't hidden along with it.
    icon->gameObject()->SetActive(false);
}

// Panel depths of the desk's screens: the newspaper, the notebook over it, the call over both.
constexpr int kNewspaperDepth = 30;
constexpr int kNotebookDepth = 32;
constexpr int kCallDepth = 34;

}  // namespace

namespace trade::desk {

// Makes the root of one screen with its own panel depth. The builders never switch this root off;
// they switch off the parts beneath it.
Object* PanelRoot(Object* ui, const std::string& name, int depth) {
    Object* o = World::CreateObject(name, ui);
    o->layer = engine::Layer::UI;
    o->AddComponent<engine::UIPanel>()->depth = depth;
    return o;
}

// A full-screen dark layer that takes every tap, fading in by its alpha tween.
Object* DarkLayer(Object* parent, const std::string& name, float alpha) {
    auto* dark = engine::MakeImage(parent, name, "", {0, 0}, {1920, 1080}, 0);
    // Full black here: how dark the room gets is set by the end value of the tween, 0.7 for the
    // newspaper and 0.75 for the notebook.
    dark->color = {0, 0, 0, 1};
    engine::AddCollider(dark->gameObject());
    auto* fade = dark->gameObject()->AddComponent<engine::TweenAlpha>();
    fade->from = 0;
    fade->to = alpha;
    fade->duration = 0.25f;
    // The layer is made both inactive and with its tween stopped, so opening a screen takes the
    // object being activated and the fade being started.
    fade->enabled = false;
    dark->gameObject()->SetActive(false);
    return dark->gameObject();
}

// Adds a stopped tween that grows the object from the given scale to full size in a quarter of a
// second, slowing towards the end. It stays on the object as a component, so the builders here can
// ignore the returned pointer.
engine::TweenScale* OpenTween(Object* obj, engine::Vec3 from) {
    auto* t = obj->AddComponent<engine::TweenScale>();
    t->from = from;
    t->to = {1, 1, 1};
    t->duration = 0.25f;
    t->method = engine::UITweener::Method::EaseOut;
    t->enabled = false;
    return t;
}

engine::UILabel* Text(Object* parent, const std::string& name, const std::string& text, Vec2 pos, Vec2 size,
                      int fontSize, int depth, engine::Color color) {
    auto* l = engine::MakeLabel(parent, name, text, pos, size, fontSize, depth);
    l->color = color;
    return l;
}

// The caption goes on a child at one depth above the button's face, 10 smaller each way. That
// child has to keep the name "Label": BuildNewspaper and BuildCallDialog look it up to hand the
// caption to a component that changes it.
engine::UIButton* YellowButton(Object* parent, const std::string& name, const std::string& caption, Vec2 pos,
                               Vec2 size, engine::Behaviour* target, const std::string& method, int depth,
                               int fontSize, engine::BindArgs args) {
    auto* b =
        engine::MakeButton(parent, name, "ButtonYellow", pos, size, target, method, std::move(args), depth);
    Text(b->gameObject(), "Label", caption, {0, 0}, {size.x - 10, size.y - 10}, fontSize, depth + 1,
         shell::kInk);
    return b;
}

// The call dialog's two steps: the company's "too high" line shows only in the second.
static void RegisterTalkClips() {
    // Each clip has a single moment, at time 0, and sets both popups there, so either step is
    // right whichever one came before it. The popups are addressed by object name, which ties the
    // clips to the names that BuildCallDialog gives its bubbles.
    engine::AnimationClip first;
    first.name = "PhoneTalkStep1";
    first.length = 0.1f;
    first.Key(engine::AnimProperty::Active, 0, 1, "Popup3").Key(engine::AnimProperty::Active, 0, 0, "Popup4");
    engine::AnimationClips::Register(first);
    engine::AnimationClip second;
    second.name = "PhoneTalkStep2";
    second.length = 0.1f;
    second.Key(engine::AnimProperty::Active, 0, 0, "Popup3")
        .Key(engine::AnimProperty::Active, 0, 1, "Popup4");
    engine::AnimationClips::Register(second);
}

// Returns the label inside the bubble, not the bubble itself; to show or hide the whole bubble,
// find it under the dialog by its name. The player's lines are light blue, the other side's white.
engine::UILabel* Bubble(Object* dialog, const std::string& name, Vec2 pos, bool player) {
    auto* b = engine::MakeImage(dialog, name, "", pos, {1000, 110}, 3);
    b->color = player ? engine::Color{0.82f, 0.93f, 1, 1} : engine::Color{1, 1, 1, 1};
    return Text(b->gameObject(), "Text", "", {0, 0}, {980, 100}, 24, 4);
}

// The clips are registered first because the states refer to them by name. The flag TalkStep2
// drives both directions: true leads from Talk1 to Talk2, false leads back, so a new call can
// start from the first step again.
engine::Animator* AddTalkAnimator(Object* chat) {
    RegisterTalkClips();
    auto* talk = chat->AddComponent<engine::Animator>();
    talk->AddState("Talk1", "PhoneTalkStep1").AddState("Talk2", "PhoneTalkStep2");
    talk->AddTransition("Talk1", "Talk2", "TalkStep2", true)
        .AddTransition("Talk2", "Talk1", "TalkStep2", false);
    return talk;
}

}  // namespace trade::desk

namespace {
using namespace trade::desk;

// What the builders share. FillDesk sets paper and phone and checks both before any builder runs,
// so the builders use them unchecked; each builder then sets its own panel for WirePhone.
struct Desk {
    NewspaperController* paper = nullptr;
    PhoneDialogs* phone = nullptr;
    Object* newspaperPanel = nullptr;
    Object* notebookPanel = nullptr;
    Object* chatPanel = nullptr;
};

// The newspaper's panel with its eight ads (the room's Quest1..Quest8 move under it).
void BuildNewspaper(RoomContext& ctx, Desk& desk) {
    NewspaperController* paper = desk.paper;
    Object* root = PanelRoot(ctx.uiRoot, "NewspaperUI", kNewspaperDepth);
    paper->newspaperDarkPanel = DarkLayer(root, "newspaperDarkPanel", 0.7f);

    Object* panel = World::CreateObject("NewspaperPanel", root);
    OpenTween(panel, {0.7f, 0.7f, 1});
    auto* sheet = engine::MakeImage(panel, "Sheet", "", {0, 0}, {1560, 920}, 1);
    sheet->color = {0.93f, 0.91f, 0.84f, 1};
    // The sheet has a collider of its own, so a tap between the ads lands on the newspaper and not
    // on what lies behind it.
    engine::AddCollider(sheet->gameObject());
    engine::MakeSprite(panel, "Masthead", "NewsPaper", {-620, 385}, {150, 100}, 2);
    Text(panel, "Title", "Kelvaroth Daily: orders", {-100, 385}, {820, 80}, 48, 2);
    auto* close = YellowButton(panel, "closeNewspaperBtn", "X", {700, 385}, {110, 90}, paper,
                               "NewspaperController.ClosePanel", 3, 44);
    // The close button's hiding of the screens, beside the controller's flags.
    for (Object* target : {panel, paper->newspaperDarkPanel.Get()}) {
        // Each SetOnOffObject holds one target, so the close button carries one for each object it
        // hides. The third, for the phone icon, is added further down because that object doesn't
        // exist yet.
        auto* off = close->gameObject()->AddComponent<SetOnOffObject>();
        off->target = target;
        close->onClick.Add(off, "SetOffTarget");
    }
    paper->NewspaperPanel = panel;
    desk.newspaperPanel = panel;

    // A missing ad, or one without its QuestGenerator, is skipped. The others keep their own place
    // and method number, since both come from i; headerTextLblArr gets entries only for the ads
    // that are built.
    for (int i = 0; i < 8; ++i) {
        Object* ad = ctx.quests[static_cast<std::size_t>(i)].Get();
        if (!ad) continue;
        QuestGenerator* gen = ad->GetComponent<QuestGenerator>();
        if (!gen) continue;
        // The parent has to change before the position is set, because localPosition counts from
        // the new parent.
        ad->SetParent(panel, false);
        ad->layer = engine::Layer::UI;
        // Two rows of four: x runs -555, -185, 185, 555, and cards 350 wide leave 20 between them.
        // For i = 5, i % 4 is 1, which gives x -185 in the lower row at y -165.
        const float x = -555.0f + 370.0f * static_cast<float>(i % 4);
        const float y = i < 4 ? 170.0f : -165.0f;
        ad->localPosition = {x, y, 0};
        auto* card = engine::MakeImage(ad, "Card", "", {0, 0}, {350, 315}, 2);
        card->color = {1, 0.99f, 0.95f, 1};
        gen->headerText = Text(ad, "headerText", "", {0, 100}, {340, 90}, 25, 3);
        engine::MakeSprite(ad, "Leaf", "weedicon", {-110, 15}, {70, 70}, 3);
        gen->needText = Text(ad, "needText", "", {50, 28}, {230, 50}, 26, 3, {0.1f, 0.4f, 0.1f, 1});
        Text(ad, "Units", "units:", {10, -25}, {120, 40}, 24, 3);
        gen->needCountText = Text(ad, "needCountText", "", {100, -25}, {90, 40}, 28, 3);
        // The phone's methods count from 1, so the ad at i = 0 calls GetQuest1 and the one at i =
        // 7 calls GetQuest8.
        const std::string n = std::to_string(i + 1);
        auto* take = YellowButton(ad, "TakeBtn", TextsHolder::addContactText, {0, -105}, {280, 80},
                                  desk.phone, "PhoneDialogs.GetQuest" + n, 3, 28);
        gen->myUIButton = take;
        gen->myUIButtonText = take->gameObject()->FindChild("Label")->GetComponent<engine::UILabel>();
        gen->infoClickManager = ctx.infoClickManager;
        gen->reputationController = ctx.reputationController;
        gen->newspaperCtrl = paper;
        paper->headerTextLblArr.emplace_back(gen->headerText);
    }

    // The phone icon at the bottom of the open newspaper, with the call list's fill.
    Object* bottom = World::CreateObject("botPhoneIconPanel", root);
    // The block hangs under the root, beside the newspaper's panel. It therefore doesn't grow with
    // the panel's opening tween, and hiding the panel doesn't hide it.
    bottom->localPosition = {0, -390, 0};
    auto* icon = engine::MakeSprite(bottom, "PhoneIcon", "Phone", {-60, 0}, {60, 80}, 4);
    // A separate tween for the icon alone, left at its default range; the fade of the whole block
    // is the one added to bottom.
    icon->gameObject()->AddComponent<engine::TweenAlpha>()->enabled = false;
    auto* fade = bottom->AddComponent<engine::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = 0.25f;
    fade->enabled = false;
    // The label stands in the newspaper's screen but is handed to the phone, so the phone can
    // write the count while the newspaper is open.
    desk.phone->numOfChoosedQuests = Text(bottom, "numOfChoosedQuests", "0/3", {40, 0}, {140, 60}, 36, 4);
    bottom->SetActive(false);
    paper->botPhoneIconPanel = bottom;
    auto* offBottom = close->gameObject()->AddComponent<SetOnOffObject>();
    offBottom->target = bottom;
    close->onClick.Add(offBottom, "SetOffTarget");
    panel->SetActive(false);
}

// The notebook: nine entries with their call and remove buttons, the covers of places 4-6
// and 7-9 with their buy buttons, and the close button.
void BuildNotebook(RoomContext& ctx, Desk& desk) {
    PhoneDialogs* phone = desk.phone;
    Object* root = PanelRoot(ctx.uiRoot, "NotebookUI", kNotebookDepth);
    phone->darkNotebookPanel_GO = DarkLayer(root, "darkNotebookPanel_GO", 0.75f);
    // The picture of the phone is a sibling of the book, so it has its own fade and its own switch
    // and doesn't scale with the book.
    auto* bigPhone =
        engine::MakeSprite(root, "phoneBigNotebookPanel_GO", "Phone", {-720, -40}, {300, 640}, 1);
    auto* phoneFade = bigPhone->gameObject()->AddComponent<engine::TweenAlpha>();
    phoneFade->from = 0;
    phoneFade->to = 1;
    phoneFade->duration = 0.25f;
    phoneFade->enabled = false;
    bigPhone->gameObject()->SetActive(false);
    phone->phoneBigNotebookPanel_GO = bigPhone->gameObject();

    Object* book = World::CreateObject("NotebookPanel", root);
    // Moved right to make room for the phone picture: the sheet, 1240 wide, starts at x -450,
    // while the picture ends at -570.
    book->localPosition = {170, -20, 0};
    OpenTween(book, {0.7f, 0.7f, 1});
    auto* sheet = engine::MakeImage(book, "Sheet", "", {0, 0}, {1240, 960}, 1);
    sheet->color = {0.98f, 0.96f, 0.86f, 1};
    engine::AddCollider(sheet->gameObject());
    Text(book, "Title", "Call list", {-300, 420}, {560, 80}, 46, 2);
    YellowButton(book, "closeNotebookBtn", "X", {555, 420}, {110, 90}, phone, "PhoneDialogs.ClosePanel", 3,
                 44);
    phone->NotebookPanel = book;
    desk.notebookPanel = book;

    // Shared by the entries and the covers, so that a change here moves both together. Entry k
    // stands at 320 - 88k, from 320 down to -384, and strips 80 high leave 8 between them.
    constexpr float kTop = 320;
    constexpr float kStep = 88;
    for (int k = 0; k < 9; ++k) {
        // Five arrays of the phone get one element in each pass, so index k means the same entry
        // in all of them. Skipping one of these additions for a row would shift every later index
        // of that array.
        Object* entry = World::CreateObject("Entry" + std::to_string(k + 1), book);
        entry->localPosition = {0, kTop - kStep * static_cast<float>(k), 0};
        // Folds the row by height only: x stays at 1 while y runs from 0 to 1. Played forwards it
        // opens the row, played in reverse it folds it away.
        auto* shrink = entry->AddComponent<engine::TweenScale>();
        shrink->from = {1, 0, 0};
        shrink->to = {1, 1, 0};
        shrink->duration = 0.25f;
        shrink->enabled = false;
        engine::MakeImage(entry, "Line", "", {0, 0}, {1160, 80}, 2)->color = {0.9f, 0.86f, 0.7f, 1};
        phone->headerLblsInNotebookArr.emplace_back(Text(entry, "Header", "", {-330, 0}, {480, 70}, 30, 3));
        phone->countLblsInNotebookArr.emplace_back(Text(entry, "Count", "", {-10, 0}, {110, 70}, 32, 3));
        phone->needLblsInNotebookArr.emplace_back(
            Text(entry, "Need", "", {110, 0}, {120, 70}, 32, 3, {0.1f, 0.4f, 0.1f, 1}));
        phone->callBtnsInNotebookArr.emplace_back(
            YellowButton(entry, "CallBtn", "Call", {310, 0}, {200, 70}, phone, "PhoneDialogs.Call", 3));
        YellowButton(entry, "RemoveBtn", "Remove", {490, 0}, {150, 70}, phone, "PhoneDialogs.RemoveQuest", 3,
                     26);
        entry->SetActive(false);
        phone->questsInTheNotebookArr.emplace_back(entry);
    }

    // The controller's object stands under the root, not under the book, so it isn't switched off
    // when the book is.
    auto* locks = World::CreateObject("CallListLockPanelsCtrl", root)->AddComponent<CallListLockPanelsCtrl>();
    struct Cover {
        const char* name;
        // Zero-based index of the first entry under the cover: 3 stands for Entry4 to Entry6,
        // shown to the player as places 4-6.
        int firstPlace;
        const char* caption;
        const char* method;
        // Used here for the button's caption only; the purchase itself is up to the bound method.
        int price;
    } covers[2] = {
        {"lockPanel_2", 3, "Places 4-6: level 5", "CallListLockPanelsCtrl.Unlock2ndCallListBlock", 3000},
        {"lockPanel_3", 6, "Places 7-9: level 10", "CallListLockPanelsCtrl.Unlock3ndCallListBlock", 5000}};
    for (const Cover& c : covers) {
        // Centres the cover on the middle one of its three rows. For firstPlace 3 that is 320 - 88
        // * 4 = -32, where Entry5 stands; the height of 258 then reaches from 97 to -161, just
        // past the outer strips' edges at 96 and -160.
        const float y = kTop - kStep * (static_cast<float>(c.firstPlace) + 1);
        auto* cover = engine::MakeImage(book, c.name, "", {0, y}, {1180, 3 * kStep - 6}, 6);
        cover->color = {0.2f, 0.18f, 0.15f, 0.9f};
        // Together with depth 6 this keeps taps on a covered place from the Call and Remove
        // buttons, which lie beneath at depth 3.
        engine::AddCollider(cover->gameObject());
        engine::MakeSprite(cover->gameObject(), "Lock", "lock", {-470, 0}, {110, 110}, 7);
        Text(cover->gameObject(), "Caption", c.caption, {-120, 0}, {520, 70}, 34, 7, {1, 1, 1, 1});
        auto* buy = YellowButton(cover->gameObject(), "BuyBtn", "$" + std::to_string(c.price), {380, 0},
                                 {260, 100}, locks, c.method, 7, 36);
        if (c.firstPlace == 3) {
            locks->lockPanel_2 = cover->gameObject();
            locks->unlockPanel2Btn = buy;
        } else {
            locks->lockPanel_3 = cover->gameObject();
            locks->unlockPanel3Btn = buy;
        }
    }
    book->SetActive(false);
}

// The call dialog: four speech lines, the order card, the price stepper, accept and refuse.
void BuildCallDialog(RoomContext& ctx, Desk& desk) {
    PhoneDialogs* phone = desk.phone;
    Object* root = PanelRoot(ctx.uiRoot, "PhoneChatUI", kCallDepth);
    Object* chat = World::CreateObject("phoneChatPanel", root);
    // Here the dark layer is a child of the dialog itself, with a fixed alpha and no tween, so it
    // comes and goes with phoneChatPanel and needs no handling of its own.
    auto* dark = engine::MakeSprite(chat, "Dark", "DarkBackground", {0, 0}, {1920, 1080}, 0);
    dark->color = {0, 0, 0, 0.7f};
    engine::AddCollider(dark->gameObject());
    auto* frame = engine::MakeImage(chat, "Frame", "", {0, 0}, {1500, 860}, 1);
    frame->color = {0.16f, 0.2f, 0.26f, 1};
    engine::MakeSprite(chat, "Handset", "Phone", {-700, 300}, {70, 130}, 2);
    phone->phoneCallPopup1Text = Bubble(chat, "Popup1", {-150, 300}, false);
    phone->phoneCallPopup2Text = Bubble(chat, "Popup2", {-110, 160}, true);
    phone->phoneCallPopup3Text = Bubble(chat, "Popup3", {-150, 20}, false);
    phone->phoneCallPopup4Text = Bubble(chat, "Popup4", {-150, 20}, false);
    // Popup3 and Popup4 share one place, so just one of them may show at a time. This sets the
    // state of the first step before the animator has run.
    chat->FindChild("Popup4")->SetActive(false);
    phone->phoneCallAnimator = AddTalkAnimator(chat);

    // The order card.
    auto* card = engine::MakeImage(chat, "OrderCard", "", {550, 160}, {280, 300}, 2);
    card->color = {0.98f, 0.96f, 0.86f, 1};
    Object* c = card->gameObject();
    engine::MakeSprite(c, "Jar", "weedicon", {0, 60}, {110, 110}, 3);
    phone->weedHeaderTextPhoneChatJar = Text(c, "weedHeaderTextPhoneChatJar", "", {0, 125}, {290, 44}, 22, 3);
    phone->weedCountTextPhoneChatJar = Text(c, "weedCountTextPhoneChatJar", "", {-60, -40}, {120, 60}, 36, 3);
    phone->needTextPhoneChatJar =
        Text(c, "needTextPhoneChatJar", "", {60, -40}, {120, 60}, 36, 3, {0.1f, 0.4f, 0.1f, 1});

    // The price stepper and the two answers.
    Object* price = World::CreateObject("phoneChatBubble", chat);
    price->localPosition = {0, -250, 0};
    auto* widget = price->AddComponent<PriceManagerPlax>();
    widget->phoneDialogs = phone;
    // The card's amount label is also the widget's input, so the card has to be built before the
    // stepper. The text must be a plain whole number: with "5" and a price of 10 the sell button
    // shows "$50", while other text counts as an amount of 0.
    widget->weedNeededNumText = phone->weedCountTextPhoneChatJar;
    auto* priceBg = engine::MakeImage(price, "PriceBg", "", {0, 0}, {220, 90}, 2);
    priceBg->color = {1, 1, 1, 1};
    // "$0" lasts only until the widget's first Refresh, which writes its real price.
    widget->priceText = Text(price, "priceText", "$0", {0, 0}, {200, 80}, 40, 3);
    for (bool plus : {false, true}) {
        // Made without a target, because the component that handles the tap sits on the button's
        // own object and can be added only once the button exists. The binding follows at the end
        // of the loop.
        auto* b = YellowButton(price, plus ? "Plus" : "Minus", plus ? "+" : "-", {plus ? 190.0f : -190.0f, 0},
                               {110, 90}, nullptr, "", 3, 48);
        auto* step = b->gameObject()->AddComponent<PricePlusMinusPlax>();
        step->priceManager = widget;
        step->priceBubbleType = PriceBubbleType::phoneChatBubble;
        b->onClick.Bind(step, plus ? "PricePlusMinusPlax.Plus" : "PricePlusMinusPlax.Minus");
    }
    auto* yes =
        YellowButton(chat, "YesBtn", "Sell", {420, -250}, {280, 100}, phone, "PhoneDialogs.Yes", 3, 36);
    // Refresh writes the total into this caption, so "Sell" is replaced as soon as the widget
    // runs.
    widget->yesBtnText = yes->gameObject()->FindChild("Label")->GetComponent<engine::UILabel>();
    YellowButton(chat, "NoBtn", "Refuse", {-420, -250}, {280, 100}, phone, "PhoneDialogs.No", 3, 36);
    phone->thePrice = widget;
    phone->phoneChatPanel = chat;
    desk.chatPanel = chat;
    chat->SetActive(false);
}

// Makes the links that need the finished screens, so it has to follow all three builders. The hub,
// its door, the top bar and the tutorial may be missing; the fields that depend on them are then
// left unset.
void WirePhone(RoomContext& ctx, Desk& desk) {
    PhoneDialogs* phone = desk.phone;
    Object* phoneObj = phone->gameObject();
    // The camera glides to the phone's first child. The phone stands past the room camera's
    // table stop, so the target stands at the stop: a glide that can never arrive would go
    // on pulling the camera at every step after the phone's first use.
    Object* camTarget = World::CreateObject("PhoneCamTarget", phoneObj);
    // Index 0 is needed because the camera takes the phone's first child; behind another child,
    // this target would not be used.
    camTarget->SetSiblingIndex(0);
    engine::Vec3 camAt = phoneObj->position();
    // Only a phone past the table stop is pulled back to it; one that stands before the stop keeps
    // its own x. The other coordinates stay the phone's.
    camAt.x = std::min(camAt.x, Pan::kTableX);
    camTarget->SetPosition(camAt);
    phone->phoneGO = phoneObj;
    phone->Newspaper = ctx.newsPaper;
    phone->newsPaperUIGO = desk.newspaperPanel;
    phone->mainCamera = ctx.camera;
    phone->screenMessageCtrl = ctx.screenMessageCtrl;
    phone->reputationController = ctx.reputationController;
    // Addresses of the phone's eight separate fields, so that the loop writes into the phone
    // itself. QuestData1 takes ctx.quests[0], and so on up to QuestData8 with index 7.
    engine::Ref<engine::Object>* ads[8] = {&phone->QuestData1, &phone->QuestData2, &phone->QuestData3,
                                           &phone->QuestData4, &phone->QuestData5, &phone->QuestData6,
                                           &phone->QuestData7, &phone->QuestData8};
    for (std::size_t i = 0; i < 8; ++i) *ads[i] = ctx.quests[i];
    if (InfoClickManager* hub = ctx.infoClickManager)
        if (DoorManager* door = hub->doorManager.Get()) phone->knockContainerGO = door->knockingDoorBubble_GO;
    if (ctx.topBar) phone->sliderPolice = ctx.topBar->FindChild("Police");
    auto* sound = phoneObj->AddComponent<engine::AudioSource>();
    sound->clip = "PhoneDeal";

    NewspaperController* paper = desk.paper;
    paper->infoClickManager = ctx.infoClickManager;
    if (InfoClickManager* hub = ctx.infoClickManager) paper->recordOptionsGO = hub->recordOptionsGO;

    if (TutorialController* tutor = ctx.tutorialController) {
        // The tutorial gets the panels that open and close, not their roots, which stay active and
        // so wouldn't tell whether a screen is open.
        tutor->newspapPlaxPanelGO = desk.newspaperPanel;
        tutor->notebookPlaxPanelGO = desk.notebookPanel;
        tutor->chatCallPlaxPanelGO = desk.chatPanel;
    }
}

void FillDesk(RoomContext& ctx) {
    if (ctx.district == 3) {
        AddBakeryLicenceCounter(ctx);
        return;
    }
    if (ctx.district != 1 && ctx.district != 2) return;
    // Done before the checks below, so the security page is filled even in a room without a
    // newspaper or a phone.
    FillSecurityPage(ctx);
    if (!ctx.uiRoot || !ctx.newsPaper || !ctx.phone) return;
    Desk desk;
    desk.paper = ctx.newsPaper->GetComponent<NewspaperController>();
    desk.phone = ctx.phone->GetComponent<PhoneDialogs>();
    // Both controllers are needed before anything is built, since each screen is bound to one of
    // them and the newspaper's ads to both.
    if (!desk.paper || !desk.phone) return;
    BuildNewspaper(ctx, desk);
    BuildNotebook(ctx, desk);
    BuildCallDialog(ctx, desk);
    WirePhone(ctx, desk);
}

}  // namespace

namespace trade {

// Builds nothing itself and ignores scenes other than a district. Each call queues one more
// filler, so one call per room is enough; a second would build the desk twice.
void AddDeskObjects(RoomContext& ctx) {
    if (ctx.scene != RoomContext::Scene::District) return;
    ctx.shopPageFillers.push_back(FillDesk);
}

}  // namespace trade
