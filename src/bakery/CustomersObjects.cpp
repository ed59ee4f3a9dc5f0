/*
 * Builds the bakery's customer objects for district 3: one holder object with the persons' and the
 * companies' components, the figures in the room, and three screen cards with their buttons. The
 * figures and cards start hidden, and CustomersPersCtrl later shows and fills them through the
 * references stored here and by looking up children by name. The child names and their nesting are
 * therefore a contract with that class. Button actions are given as "Class.Method" strings with
 * persons as the target. The message controller is filled in last, by a room finisher.
 */
#include "bakery/CustomersObjects.h"

#include <string>
#include <tuple>

#include "bakery/CustomersCtrl.h"
#include "platform/core/world.h"
#include "platform/media/audio.h"
#include "platform/ui/button.h"
#include "platform/ui/tools.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "shell/RoomContext.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/ShellStyle.h"
#include "shell/TextsHolder.h"
#include "trade/DeskWidgets.h"

namespace {
// Where the person or the officer stands once let in, and their bubble on the screen.
constexpr float kInsideX = -30.5f;
constexpr engine::Vec2 kBubblePos{-80, 230};

// A light card that takes the taps on it.
engine::Object* Card(engine::Object* parent, const char* name, engine::Vec2 pos, engine::Vec2 size,
                     int depth) {
    auto* card = engine::MakeImage(parent, name, "", pos, size, depth);
    card->color = {1, 0.98f, 0.92f, 0.97f};
    engine::AddCollider(card->gameObject());
    return card->gameObject();
}
}  // namespace

void AddCustomersObjects(RoomContext& ctx) {
    if (ctx.scene != RoomContext::Scene::District || ctx.district != 3) return;
    engine::Object* holder = engine::World::CreateObject("CustomersCtrl");
    // The pictures are set before the components are created: their count sets the records.
    auto* persons = holder->AddComponent<CustomersPersCtrl>();
    // Ten pictures, "person03" for person 0 up to "person93" for person 9, so
    // CustomersPersCtrl::OnCreate makes ten records. The index in both lists is the person number,
    // so the order must stay.
    for (int n = 0; n < 10; ++n) {
        const std::string picture = "person" + std::to_string(n) + "3";
        persons->customersSprites.push_back(picture);
        persons->custInDoorSprites.push_back(picture);
    }
    if (ctx.room) {
        // The person at the door (x -34); let in, the person or the officer stands just
        // inside it.
        const auto figure = [&](const char* name, const char* picture, float x) {
            engine::Object* o =
                engine::MakeWorldSprite(ctx.room, name, picture, {x, -1.2f, 0}, {2.2f, 3.2f}, 8)
                    ->gameObject();
            // Hidden until its moment in the visit: Arrive, AllowComeInCustomer and CopComes each
            // show one of the three figures.
            o->SetActive(false);
            return o;
        };
        // The person and the officer can share one spot because ComeInBtn leads to either CopComes
        // or AllowComeInCustomer, not both.
        persons->persContainerGO = figure("persContainerGO", "person03", kInsideX);
        persons->imageAtDoorGO = figure("imageAtDoorGO", "person03", -34);
        persons->copContainerGO = figure("copContainerGO", "Police-man", kInsideX);
    }
    if (ctx.uiRoot) {
        using engine::MakeLabel;
        using engine::MakeSprite;
        using trade::desk::Text;
        using trade::desk::YellowButton;
        // This position is just a start: OnLateFrame moves the open popup to the door figure.
        engine::Object* popup = Card(ctx.uiRoot, "inDoorPopupGO", {-500, 150}, {440, 130}, 40);
        YellowButton(popup, "ComeInBtn", "Let in", {-105, 0}, {190, 90}, persons,
                     "CustomersPersCtrl.ComeInBtn", 41);
        // Same action as ComeInBtn, but Arrive shows this one alone, for person 9, who cannot be
        // sent away at the door.
        YellowButton(popup, "ComeInBtnDeath", "Let in", {0, 0}, {190, 90}, persons,
                     "CustomersPersCtrl.ComeInBtn", 41);
        YellowButton(popup, "GetOffBtn", "Send away", {105, 0}, {190, 90}, persons,
                     "CustomersPersCtrl.GetOffBtn", 41, 26);
        popup->SetActive(false);
        persons->inDoorPopupGO = popup;

        engine::Object* bubble = Card(ctx.uiRoot, "persSpeechPopupGO", kBubblePos, {640, 420}, 40);
        Text(bubble, "TextLabel", "", {0, 140}, {600, 110}, 26, 41);
        engine::Object* prod = MakeSprite(bubble, "ProdSprite", "", {-220, 10}, {110, 110}, 41)->gameObject();
        // Must stay the first child of ProdSprite: AllowComeInCustomer writes the order's amount
        // into children().front().
        Text(prod, "Amount", "", {0, -75}, {120, 40}, 28, 42);
        // Groups the price texts, the stepper, Sell and Refuse so that one switch hides them
        // together. NoProdBtn stays outside because it is shown when this group is hidden.
        engine::Object* price = engine::World::CreateObject("Price", bubble);
        persons->priceText = Text(price, "PriceLabel", "", {20, 10}, {140, 50}, 34, 41);
        persons->totalPriceTexts.push_back(Text(price, "TotalLabel", "", {20, -45}, {200, 40}, 26, 41));
        YellowButton(price, "MinusBtn", "-", {-100, 10}, {80, 70}, persons, "CustomersCtrl.Minus", 42, 44);
        YellowButton(price, "PlusBtn", "+", {140, 10}, {80, 70}, persons, "CustomersCtrl.Plus", 42, 44);
        YellowButton(price, "YesBtn", "Sell", {-110, -140}, {200, 80}, persons,
                     "CustomersPersCtrl.SellProdBtn", 42);
        YellowButton(price, "NoBtn", "Refuse", {110, -140}, {200, 80}, persons, "CustomersPersCtrl.GetOffBtn",
                     42);
        YellowButton(bubble, "NoProdBtn", "Not in stock", {0, -140}, {260, 80}, persons,
                     "CustomersPersCtrl.GetOffBtn", 42, 28);
        bubble->SetActive(false);
        persons->persSpeechPopupGO = bubble;

        engine::Object* copBubble = Card(ctx.uiRoot, "copsSpeechPopupT", kBubblePos, {640, 380}, 40);
        Text(copBubble, "TextLabel", "", {0, 110}, {600, 120}, 26, 41);
        for (const auto& [name, method, x] :
             {std::tuple{"BribeBtn", "CustomersPersCtrl.BribeBtn", -200},
              std::tuple{"PenaltyBtn", "CustomersPersCtrl.PenaltyBtn", 0},
              std::tuple{"DoNothingBtn", "CustomersPersCtrl.DoNothingBtn", 200}}) {
            engine::Object* btn =
                engine::MakeButton(copBubble, name, "ButtonYellow", {static_cast<float>(x), -60}, {190, 90},
                                   persons, method, {}, 41)
                    ->gameObject();
            // CopComes finds the caption by the path button, "Background", "Label". A missing step
            // is ignored there without a message, so the names must match.
            engine::Object* back = engine::World::CreateObject("Background", btn);
            // name is a const char*, so it is wrapped in std::string to compare the text and not
            // the address. DoNothingBtn alone has a fixed caption; CopComes writes the other two
            // with the current amounts.
            Text(back, "Label",
                 std::string(name) == "DoNothingBtn" ? std::string("Do nothing") : std::string(), {0, 0},
                 {180, 70}, 24, 42, shell::kInk);
        }
        copBubble->SetActive(false);
        persons->copsSpeechPopupT = copBubble;
    }
    auto* companies = holder->AddComponent<CustomersCompCtrl>();
    AddCompanyObjects(ctx, companies);
    // One sound source for the sale, the stepper's click and the send-off.
    auto* sound = holder->AddComponent<engine::AudioSource>();
    persons->audioSrc = sound;
    companies->audioSrc = sound;
    // The floating messages are built with the top bar, after this folder.
    ctx.roomFinishers.push_back([persons, companies](RoomContext& room) {
        persons->screenMessageCtrl = room.screenMessageCtrl;
        companies->screenMessageCtrl = room.screenMessageCtrl;
    });
    ctx.customersPersCtrl = persons;
    ctx.customersCompCtrl = companies;
}
