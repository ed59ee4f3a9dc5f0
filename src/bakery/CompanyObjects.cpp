// District 3's company trade: the newspaper and the phone in the room by the door, the
// newspaper of eight ads, the call list of nine rows and the phone chat, built on the
// desk screens' shapes.
#include <string>

#include "bakery/CustomersCompCtrl.h"
#include "bakery/CustomersObjects.h"
#include "bakery/RoomItemsClicksDistr3.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/RoomContext.h"
#include "shell/ShellStyle.h"
#include "shell/UIHelpers.h"
#include "trade/DeskWidgets.h"

using engine::Object;
using engine::Vec2;
using engine::World;
using namespace trade::desk;

namespace {

// The screens' panel depths: the newspaper, the call list over it, the chat over both.
constexpr int kNewspaperDepth = 30;
constexpr int kCallListDepth = 32;
constexpr int kChatDepth = 34;
constexpr engine::Color kGreenInk{0.1f, 0.4f, 0.1f, 1};

// A room object whose tap (through the room's tap rules) runs `method` of the companies.
void RoomTap(Object* o, RoomItemsClicksDistr3::ItemTYPE type, CustomersCompCtrl* companies,
             const char* method) {
    auto* tap = o->AddComponent<RoomItemsClicksDistr3>();
    tap->itemType = type;
    // The tap takes two links: the trigger calls the tap component, and that component's own
    // OnClick holds the company handler. Binding the handler straight to the trigger would bypass
    // itemType. Both methods are given by name, so a misspelt one still compiles.
    o->AddComponent<engine::EventTrigger>()->onClick.Bind(tap, "Clicked");
    tap->OnClick.Bind(companies, method);
}

// A button's click also hides `target`.
void AlsoHides(engine::UIButton* button, Object* target) {
    // SetOnOffObject holds a single target, so each call adds another component; the newspaper's
    // close button ends up with three.
    auto* off = button->gameObject()->AddComponent<SetOnOffObject>();
    off->target = target;
    button->onClick.Add(off, "SetOffTarget");
}

// Prepares a quarter-second fade-in but leaves the tween disabled, so nothing plays until other
// code enables it. Returns the same object so that a creation call can be wrapped in it.
Object* Faded(Object* o) {
    auto* fade = o->AddComponent<engine::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = 0.25f;
    fade->enabled = false;
    return o;
}

// Builds the newspaper under one root: the dark layer, the sheet with its ads, and the phone icon,
// which sits beside the sheet rather than inside it. The controller receives the ads, the count
// label and the root.
void BuildNewspaper(RoomContext& ctx, CustomersCompCtrl* companies) {
    Object* root = PanelRoot(ctx.uiRoot, "newsPapPanelT", kNewspaperDepth);
    Object* dark = DarkLayer(root, "DarkPanel", 0.7f);
    Object* paper = World::CreateObject("NewspaperSprite", root);
    OpenTween(paper, {0.7f, 0.7f, 1});
    auto* sheet = engine::MakeImage(paper, "Sheet", "", {0, 0}, {1560, 920}, 1);
    sheet->color = {0.93f, 0.91f, 0.84f, 1};
    engine::AddCollider(sheet->gameObject());
    engine::MakeSprite(paper, "Masthead", "NewsPaper", {-620, 385}, {150, 100}, 2);
    Text(paper, "Title", "Bakers' Row Gazette: orders", {-100, 385}, {820, 80}, 48, 2);

    for (int i = 0; i < CustomersCompCtrl::newsPapOrdersNum; ++i) {
        Object* ad = World::CreateObject("Order" + std::to_string(i), paper);
        // Four columns 370 apart and two rows: ad 6 lands at x 185, y -165. With cards of 350 by
        // 315 this leaves a gap of 20 both ways.
        ad->localPosition = {-555.0f + 370.0f * static_cast<float>(i % 4), i < 4 ? 170.0f : -165.0f, 0};
        engine::MakeImage(ad, "Card", "", {0, 0}, {350, 315}, 2)->color = {1, 0.99f, 0.95f, 1};
        Text(ad, "HeaderText", "", {0, 100}, {340, 90}, 25, 3);
        engine::MakeSprite(ad, "ProdImg", "", {-90, 10}, {100, 100}, 3);
        Text(ad, "Units", "units:", {40, 10}, {110, 40}, 24, 3);
        Text(ad, "CountText", "", {120, 10}, {80, 50}, 30, 3, kGreenInk);
        // The button hands over the ad's index, which matches the ad's place in newsPapOrdersTArr
        // as long as that list was empty before the loop.
        YellowButton(ad, "GetButton", "Take", {0, -105}, {280, 80}, companies,
                     "CustomersCompCtrl.PushOrderToCallList", 3, 30, {i});
        companies->newsPapOrdersTArr.emplace_back(ad);
    }

    // The phone icon below the open newspaper, with the call list's fill.
    Object* bottom = Faded(World::CreateObject("BottomPhoneIcon", root));
    bottom->localPosition = {0, -390, 0};
    engine::MakeSprite(bottom, "PhoneIcon", "Phone", {-60, 0}, {60, 80}, 4);
    companies->newspBotNumOfOrdLbl = Text(bottom, "CountLabel", "0/3", {40, 0}, {140, 60}, 36, 4);

    auto* close = YellowButton(paper, "CloseBtn", "X", {700, 385}, {110, 90}, companies,
                               "CustomersCompCtrl.OnCloseNewspaper", 3, 44);
    // The dark layer and the phone icon are children of the root, not of the sheet, so hiding the
    // sheet alone would leave them on screen.
    for (Object* target : {paper, dark, bottom}) AlsoHides(close, target);
    // Hidden only after everything inside is built. The root is not switched off here; its parts
    // are shown and hidden separately.
    paper->SetActive(false);
    bottom->SetActive(false);
    companies->newsPapPanelT = root;
}

// Builds the call list with a fixed pool of nine rows. The rows are made once, empty and hidden,
// and handed to the controller through callListOrderTArr.
void BuildCallList(RoomContext& ctx, CustomersCompCtrl* companies) {
    Object* root = PanelRoot(ctx.uiRoot, "callListPanelT", kCallListDepth);
    DarkLayer(root, "DarkPanel", 0.75f);
    // The large phone picture stands next to the list under the root, so it has its own fade and
    // its own visibility.
    Object* phone = Faded(
        engine::MakeSprite(root, "phoneBigBotImgGO", "Phone", {-720, -40}, {300, 640}, 1)->gameObject());
    phone->SetActive(false);
    companies->phoneBigBotImgGO = phone;

    Object* list = World::CreateObject("orderListPanelT", root);
    list->localPosition = {170, -20, 0};
    OpenTween(list, {0.7f, 0.7f, 1});
    auto* sheet = engine::MakeImage(list, "Sheet", "", {0, 0}, {1240, 960}, 1);
    sheet->color = {0.98f, 0.96f, 0.86f, 1};
    engine::AddCollider(sheet->gameObject());
    Text(list, "Title", "Call list", {-300, 420}, {560, 80}, 46, 2);
    YellowButton(list, "CloseBtn", "X", {555, 420}, {110, 90}, companies, "CustomersCompCtrl.OnCloseCallList",
                 3, 44);

    constexpr float kTop = 320;
    constexpr float kStep = 88;
    for (int k = 0; k < 9; ++k) {
        Object* row = World::CreateObject("CallRow" + std::to_string(k), list);
        // Rows step down 88 with a line height of 80: row 0 is at 320 and row 8 at -384, whose
        // lower edge of -424 still fits the sheet's -480.
        row->localPosition = {0, kTop - kStep * static_cast<float>(k), 0};
        engine::MakeImage(row, "Line", "", {0, 0}, {1160, 80}, 2)->color = {0.9f, 0.86f, 0.7f, 1};
        Text(row, "CompName", "", {-330, 0}, {480, 70}, 30, 3);
        engine::MakeSprite(row, "ProdImg", "", {-40, 0}, {70, 70}, 3);
        Text(row, "Amount", "", {60, 0}, {110, 70}, 32, 3, kGreenInk);
        // Call and Remove both pass the row number k, not an order's own identity, so the
        // controller's orders have to stay in step with the rows shown.
        YellowButton(row, "CallBtn", "Call", {290, 0}, {200, 70}, companies, "CustomersCompCtrl.CallBtn", 3,
                     30, {k});
        YellowButton(row, "RemoveBtn", "Remove", {480, 0}, {160, 70}, companies,
                     "CustomersCompCtrl.RemoveOrderFromCallList", 3, 26, {k});
        // A row starts with empty texts and no picture, so it must be filled before it is shown.
        row->SetActive(false);
        companies->callListOrderTArr.emplace_back(row);
    }
    list->SetActive(false);
    // Two handles for two levels: the root covers the phone picture and the list, while
    // orderListPanelT is the list sheet alone.
    companies->callListPanelT = root;
    companies->orderListPanelT = list;
}

// Builds the phone chat. Everything hangs under the chat object, which is the handle the
// controller gets, so one switch shows or hides the whole conversation, unlike the newspaper with
// its separate parts.
void BuildChat(RoomContext& ctx, CustomersCompCtrl* companies) {
    Object* root = PanelRoot(ctx.uiRoot, "CompanyChatUI", kChatDepth);
    Object* chat = World::CreateObject("callChatPanelT", root);
    // The backdrop is a child of the chat, so it and its collider come and go with the
    // conversation.
    auto* dark = engine::MakeImage(chat, "Dark", "", {0, 0}, {1920, 1080}, 0);
    dark->color = {0, 0, 0, 0.7f};
    engine::AddCollider(dark->gameObject());
    engine::MakeImage(chat, "Frame", "", {0, 0}, {1500, 860}, 1)->color = {0.16f, 0.2f, 0.26f, 1};
    engine::MakeSprite(chat, "Handset", "Phone", {-700, 300}, {70, 130}, 2);
    companies->phoneCallPopup1Text = Bubble(chat, "Popup1", {-150, 300}, false);
    companies->phoneCallPopup2Text = Bubble(chat, "Popup2", {-110, 160}, true);
    companies->phoneCallPopup3Text = Bubble(chat, "Popup3", {-150, 20}, false);
    // The third and fourth bubbles share the same place, so only one of them can be readable at a
    // time; the fourth starts hidden.
    companies->phoneCallPopup4Text = Bubble(chat, "Popup4", {-150, 20}, false);
    chat->FindChild("Popup4")->SetActive(false);
    AddTalkAnimator(chat);

    // The product card: picture, company and amount.
    auto* card = engine::MakeImage(chat, "OrderCard", "", {550, 160}, {280, 300}, 2);
    card->color = {0.98f, 0.96f, 0.86f, 1};
    Object* picture =
        engine::MakeSprite(card->gameObject(), "prodImgChatPanT", "", {0, 20}, {130, 130}, 3)->gameObject();
    // The company name and amount are children of the picture, not of the card, so the single
    // handle prodImgChatPanT reaches all three. Their offsets count from the picture: the name at
    // 105 sits 125 above the card's centre.
    Text(picture, "CompName", "", {0, 105}, {270, 44}, 22, 4);
    Text(picture, "Amount", "", {0, -100}, {160, 60}, 36, 4, kGreenInk);
    companies->prodImgChatPanT = picture;

    // The price block: the stepper, the asked price and total, and the two answers (bound
    // by the companies at scene start).
    Object* price = World::CreateObject("Price", chat);
    price->localPosition = {0, -250, 0};
    engine::MakeImage(price, "PriceBg", "", {0, 0}, {220, 90}, 2)->color = {1, 1, 1, 1};
    companies->priceText = Text(price, "PriceLabel", "0", {0, 0}, {200, 80}, 40, 3);
    companies->totalPriceTexts.emplace_back(
        Text(price, "TotalLabel", "0", {0, -90}, {300, 50}, 30, 3, {1, 1, 1, 1}));
    // The stepper is bound at once, to the CustomersCtrl handlers on the same companies object.
    YellowButton(price, "Minus", "-", {-190, 0}, {110, 90}, companies, "CustomersCtrl.Minus", 3, 48);
    YellowButton(price, "Plus", "+", {190, 0}, {110, 90}, companies, "CustomersCtrl.Plus", 3, 48);
    // Both answers are made with no target and no method, so they do nothing until the scene start
    // binds them. Their object names need to stay as they are if that code looks them up by name.
    YellowButton(price, "YesBtn", "Sell", {420, 0}, {280, 100}, nullptr, "", 3, 36);
    YellowButton(price, "NoBtn", "Refuse", {-420, 0}, {280, 100}, nullptr, "", 3, 36);
    chat->SetActive(false);
    companies->callChatPanelT = chat;
}

}  // namespace

// Without a company controller nothing is built, since every button and handle here needs one. The
// room and the screens are independent: a context with no room still gets the three screens, and
// one with no UI root still gets the two tappable objects.
void AddCompanyObjects(RoomContext& ctx, CustomersCompCtrl* companies) {
    if (!companies) return;
    if (ctx.room) {
        using T = RoomItemsClicksDistr3::ItemTYPE;
        Object* paper = engine::MakeWorldSprite(ctx.room, "NewsPaperD3", "NewsPaper", {-28.2f, -2.3f, 0},
                                                {1.8f, 1.3f}, 6, true)
                            ->gameObject();
        RoomTap(paper, T::NEWSPAPER, companies, "OpenNewspaperBtn");
        Object* phone =
            engine::MakeWorldSprite(ctx.room, "CallListD3", "Phone", {-29.6f, 0.6f, 0}, {1.0f, 1.2f}, 6, true)
                ->gameObject();
        RoomTap(phone, T::CALL_LIST, companies, "OpenCallList");
    }
    if (!ctx.uiRoot) return;
    BuildNewspaper(ctx, companies);
    BuildCallList(ctx, companies);
    BuildChat(ctx, companies);
}
