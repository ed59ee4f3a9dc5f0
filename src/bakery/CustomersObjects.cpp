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
#include "shell/TextsHolder.h"

void AddCustomersObjects(RoomContext& ctx) {
    if (ctx.scene != RoomContext::Scene::District || ctx.district != 3) return;
    engine::Object* holder = engine::World::CreateObject("CustomersCtrl");
    // The pictures are set before the components are created: their count sets the records.
    auto* persons = holder->AddComponent<CustomersPersCtrl>();
    for (int n = 0; n < 10; ++n) {
        const std::string picture = "person" + std::to_string(n) + "3";
        persons->customersSprites.push_back(picture);
        persons->custInDoorSprites.push_back(picture);
    }
    if (ctx.room) {
        engine::Object* inside =
            engine::MakeWorldSprite(ctx.room, "persContainerGO", "person03", {4, -1.2f, 0}, {2.2f, 3.2f}, 8)
                ->gameObject();
        inside->SetActive(false);
        persons->persContainerGO = inside;
        // The person at the door (x -34) and the officer.
        engine::Object* door =
            engine::MakeWorldSprite(ctx.room, "imageAtDoorGO", "person03", {-34, -1.2f, 0}, {2.2f, 3.2f}, 8)
                ->gameObject();
        door->SetActive(false);
        persons->imageAtDoorGO = door;
        engine::Object* cop =
            engine::MakeWorldSprite(ctx.room, "copContainerGO", "Police-man", {4, -1.2f, 0}, {2.2f, 3.2f}, 8)
                ->gameObject();
        cop->SetActive(false);
        persons->copContainerGO = cop;
    }
    if (ctx.uiRoot) {
        using engine::MakeButton;
        using engine::MakeLabel;
        using engine::MakeSprite;
        engine::Object* popup =
            MakeSprite(ctx.uiRoot, "inDoorPopupGO", "Bubble", {-500, 150}, {420, 150}, 40)->gameObject();
        MakeButton(popup, "ComeInBtn", "BtnGreen", {-100, 0}, {180, 80}, persons,
                   "CustomersPersCtrl.ComeInBtn", {}, 41);
        MakeButton(popup, "ComeInBtnDeath", "BtnGreen", {0, 0}, {180, 80}, persons,
                   "CustomersPersCtrl.ComeInBtn", {}, 41);
        MakeButton(popup, "GetOffBtn", "BtnRed", {100, 0}, {180, 80}, persons, "CustomersPersCtrl.GetOffBtn",
                   {}, 41);
        popup->SetActive(false);
        persons->inDoorPopupGO = popup;

        engine::Object* bubble =
            MakeSprite(ctx.uiRoot, "persSpeechPopupGO", "Bubble", {300, 200}, {620, 420}, 40)->gameObject();
        MakeLabel(bubble, "TextLabel", "", {0, 140}, {580, 110}, 26, 41);
        engine::Object* prod =
            MakeSprite(bubble, "ProdSprite", "Cookie_0", {-200, 10}, {110, 110}, 41)->gameObject();
        MakeLabel(prod, "Amount", "", {0, -70}, {120, 40}, 26, 42);
        engine::Object* price = engine::World::CreateObject("Price", bubble);
        persons->priceText = MakeLabel(price, "PriceLabel", "", {20, 10}, {140, 50}, 30, 41);
        persons->totalPriceTexts.push_back(MakeLabel(price, "TotalLabel", "", {20, -40}, {200, 40}, 24, 41));
        MakeButton(price, "MinusBtn", "BtnMinus", {-80, 10}, {60, 60}, persons, "CustomersCtrl.Minus", {},
                   42);
        MakeButton(price, "PlusBtn", "BtnPlus", {130, 10}, {60, 60}, persons, "CustomersCtrl.Plus", {}, 42);
        MakeButton(price, "YesBtn", "BtnGreen", {-100, -140}, {180, 70}, persons,
                   "CustomersPersCtrl.SellProdBtn", {}, 42);
        MakeButton(price, "NoBtn", "BtnRed", {100, -140}, {180, 70}, persons, "CustomersPersCtrl.GetOffBtn",
                   {}, 42);
        MakeButton(bubble, "NoProdBtn", "BtnRed", {0, -140}, {200, 70}, persons,
                   "CustomersPersCtrl.GetOffBtn", {}, 42);
        bubble->SetActive(false);
        persons->persSpeechPopupGO = bubble;

        engine::Object* copBubble =
            MakeSprite(ctx.uiRoot, "copsSpeechPopupT", "Bubble", {300, 200}, {620, 380}, 40)->gameObject();
        MakeLabel(copBubble, "TextLabel", "", {0, 110}, {580, 120}, 26, 41);
        for (const auto& [name, method, x] :
             {std::tuple{"BribeBtn", "CustomersPersCtrl.BribeBtn", -190},
              std::tuple{"PenaltyBtn", "CustomersPersCtrl.PenaltyBtn", 0},
              std::tuple{"DoNothingBtn", "CustomersPersCtrl.DoNothingBtn", 190}}) {
            engine::Object* btn = MakeButton(copBubble, name, "BtnGreen", {static_cast<float>(x), -60},
                                             {180, 80}, persons, method, {}, 41)
                                      ->gameObject();
            engine::Object* back = engine::World::CreateObject("Background", btn);
            MakeLabel(back, "Label",
                      std::string(name) == "DoNothingBtn" ? std::string("Do nothing") : std::string(), {0, 0},
                      {170, 60}, 22, 42);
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
