#include "tutorial/Tutorial.h"

#include <string>
#include <tuple>
#include <vector>

#include "growroom/InGameButtons.h"
#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "growroom/LampsMenuItemsElmnts.h"
#include "growroom/MenuForPotsController.h"
#include "platform/core/bindings.h"
#include "platform/core/reflect.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/tools.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "shell/ChoosePanel.h"
#include "shell/RoomContext.h"
#include "shell/ShellStyle.h"
#include "shell/TextsHolder.h"
#include "shell/UIHelpers.h"
#include "trade/DoorManager.h"
#include "trade/NewspaperController.h"
#include "trade/PhoneDialogs.h"
#include "trade/PriceManagerPlax.h"
#include "trade/QuestGenerator.h"
#include "trade/WhoIsInManager.h"
#include "tutorial/CheatObjects.h"
#include "tutorial/GiveMeTheMoney.h"
#include "tutorial/OverlayObjects.h"
#include "tutorial/TutorClickTempComponent.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialManager.h"

using engine::Object;
using engine::Ref;
using engine::World;

void RegisterTutorial() {
    TutorialManager::Register();
    GiveMeTheMoney::Register();
    TutorialController::Register();
    TutorClickTempComponent::Register();
}

namespace {

// Above the shop window, the menus, the popups and the floating messages.
constexpr int kTutorPanelDepth = 70;
// A dark bubble with light text: the texts mark what to tap in yellow.
const engine::Color kBubbleColor{0.12f, 0.11f, 0.16f, 0.96f};
const engine::Color kInk = shell::kPaper;
const engine::Color kButtonInk = shell::kInk;

// The first object of that name below root (root itself excluded), shown or not.
Object* FindBelow(Object* root, std::string_view name) {
    if (!root) return nullptr;
    for (Object* c : root->children()) {
        if (c->name == name) return c;
        if (Object* o = FindBelow(c, name)) return o;
    }
    return nullptr;
}
// The first object below root whose name starts with prefix and that holds a button.
Object* FindButtonBelow(Object* root, std::string_view prefix) {
    if (!root) return nullptr;
    for (Object* c : root->children()) {
        if (c->name.starts_with(prefix) &&
            (c->GetComponent<engine::UIButton>() || c->GetComponent<engine::Button>()))
            return c;
        if (Object* o = FindButtonBelow(c, prefix)) return o;
    }
    return nullptr;
}

// Some component of the object answers taps.
bool TakesTaps(const Object* o) {
    for (const auto& c : o->components())
        if (dynamic_cast<const engine::PointerHandler*>(c.get())) return true;
    return false;
}

engine::UILabel* Label(Object* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                       int fontSize, int depth) {
    auto* l = engine::MakeLabel(parent, name, "", pos, size, fontSize, depth);
    l->color = kInk;
    return l;
}

engine::UIButton* PanelButton(Object* parent, const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                              const std::string& labelName, engine::UILabel*& label, int depth) {
    auto* b = engine::MakeButton(parent, name, "ButtonYellow", pos, size, nullptr, "", {}, depth);
    label = Label(b->gameObject(), labelName, {0, 0}, {size.x - 20, size.y - 16}, 34, depth + 1);
    label->color = kButtonInk;
    return b;
}

// The panel: the dark layer, the character, the speech bubble with its pointers, the
// hand, Next and Skip, the short rules, the debug labels and the edge anchors.
void BuildPanel(Object* ui, TutorialController* t) {
    Object* panel = World::CreateObject("tutorPanel_GO", ui);
    panel->AddComponent<engine::UIPanel>()->depth = kTutorPanelDepth;
    t->tutorPanel_GO = panel;

    for (auto [name, x, y, field] : {std::tuple{"topAnchor_T", 0.0f, 540.0f, &t->topAnchor_T},
                                     std::tuple{"botAnchor_T", 0.0f, -540.0f, &t->botAnchor_T},
                                     std::tuple{"leftAnchor_T", -960.0f, 0.0f, &t->leftAnchor_T},
                                     std::tuple{"rightAnchor_T", 960.0f, 0.0f, &t->rightAnchor_T}}) {
        Object* a = World::CreateObject(name, panel);
        a->localPosition = {x, y, 0};
        *field = a;
    }

    // Takes every tap while the welcome and the choice are on screen.
    auto* dark = engine::MakeSprite(panel, "darkBg_GO", "DarkPanel", {0, 0}, {1920, 1920}, 0);
    dark->color = shell::kDark;
    engine::AddCollider(dark->gameObject());
    t->darkBg_GO = dark->gameObject();

    auto* rasta = engine::MakeSprite(panel, "rastaman_GO", "Person", {-806.8f, TutorialController::rastaYpos},
                                     {300, 480}, 2);
    auto* slide = rasta->gameObject()->AddComponent<engine::TweenPosition>();
    slide->duration = 0.35f;
    slide->enabled = false;
    t->rastaman_GO = rasta->gameObject();

    auto* bubble =
        engine::MakeImage(panel, "tutorBubble_GO", "", {t->topBublePos.x, t->topBublePos.y}, {760, 280}, 3);
    bubble->color = kBubbleColor;
    Object* b = bubble->gameObject();
    t->tutorBubble_GO = b;
    t->tutorTextLbl = Label(b, "tutorTextLbl", {0, 0}, {720, 250}, 28, 5);
    // The pointers: small squares turned on a corner, one shown at a time.
    for (auto [name, x, y, field] :
         {std::tuple{"tutorBubleLeftTopTriangle_GO", -320.0f, 150.0f, &t->tutorBubleLeftTopTriangle_GO},
          std::tuple{"tutorBubleLeftBotTriangle_GO", -320.0f, -150.0f, &t->tutorBubleLeftBotTriangle_GO},
          std::tuple{"tutorBubleRightTopTriangle_GO", 320.0f, 150.0f, &t->tutorBubleRightTopTriangle_GO},
          std::tuple{"tutorBubleRightBotTriangle_GO", 320.0f, -150.0f, &t->tutorBubleRightBotTriangle_GO}}) {
        auto* tri = engine::MakeImage(b, name, "", {x, y}, {50, 50}, 2);
        tri->color = kBubbleColor;
        tri->gameObject()->localEulerAngles = {0, 0, 45};
        tri->gameObject()->SetActive(false);
        *field = tri->gameObject();
    }
    t->tutorBubleLeftBotTriangle_GO->SetActive(true);

    engine::UILabel* nextLbl = nullptr;
    auto* next = PanelButton(panel, "nextBtn", {330, -20}, {280, 100}, "nextBtnTextLbl", nextLbl, 6);
    nextLbl->text = TextsHolder::nextBtnText;
    auto* blink = next->gameObject()->AddComponent<engine::TweenAlpha>();
    blink->from = 1;
    blink->to = 0.55f;
    blink->duration = 0.6f;
    blink->style = engine::UITweener::Style::PingPong;
    blink->enabled = false;
    t->nextBtn = next;
    t->nextBtnTextLbl = nextLbl;
    engine::UILabel* skipLbl = nullptr;
    auto* skip = PanelButton(panel, "skipBtn", {10, -20}, {280, 100}, "skipBtnTextLbl", skipLbl, 6);
    skipLbl->text = TextsHolder::skipBtnText;
    skip->gameObject()->SetActive(false);
    t->skipBtn = skip;
    t->skipBtnTextLbl = skipLbl;

    // The short rules: ten lines and the two ways on.
    auto* rules = engine::MakeImage(panel, "shortTutorBubble_GO", "", {60, 0}, {1400, 940}, 7);
    rules->color = kBubbleColor;
    engine::AddCollider(rules->gameObject());
    Object* r = rules->gameObject();
    t->shortTutorBubble_GO = r;
    t->shortTutorTextLbl = Label(r, "shortTutorTextLbl", {0, 70}, {1340, 740}, 26, 8);
    engine::UILabel* playLbl = nullptr;
    auto* play = PanelButton(r, "PlayBtn", {-320, -390}, {540, 110}, "skipBtnShortTutorTextLbl", playLbl, 9);
    play->onClick.Bind(t, "SkipTutor");
    engine::UILabel* fullLbl = nullptr;
    auto* full =
        PanelButton(r, "FullTutorBtn", {320, -390}, {540, 110}, "nextBtnShortTutorTextLbl", fullLbl, 9);
    full->onClick.Bind(t, "TutorStep1");
    t->skipBtnShortTutorTextLbl = playLbl;
    t->nextBtnShortTutorTextLbl = fullLbl;
    r->SetActive(false);

    // The hand: its first child is the picture, which the steps flip; it takes no taps.
    Object* hand = World::CreateObject("hand_GO", panel);
    engine::MakeSprite(hand, "handSprite", "hand", {0, -70}, {110, 140}, 10);
    hand->SetActive(false);
    t->hand_GO = hand;

    for (auto [name, y, field] : {std::tuple{"debugText3", 500.0f, &t->debugText3},
                                  std::tuple{"debugText4", 460.0f, &t->debugText4}}) {
        auto* l = engine::MakeLabel(panel, name, "", {0, y}, {1200, 40}, 24, 11);
        l->gameObject()->SetActive(false);
        *field = l;
    }
    panel->SetActive(false);
}

// Targets the room's own builder has made by now.
void WireRoom(RoomContext& ctx, TutorialController* t) {
    t->mainCam = ctx.camera;
    InfoClickManager* hub = ctx.infoClickManager;
    t->infoClickManager = hub;
    InGameButtons* buttons = ctx.inGameButtons;
    t->inGameButtons = buttons;
    t->newsPaper_GO = ctx.newsPaper;
    t->phone_GO = ctx.phone;
    // The newspaper tour's hand points a little above the newspaper's centre.
    if (Object* paper = ctx.newsPaper) {
        Object* target = World::CreateObject("newsPaperTeargForHand_GO", paper);
        target->localPosition = {0, 0.2f, 0};
        t->newsPaperTeargForHand_GO = target;
    }
    if (hub) {
        if (Object* pot = hub->potsGOArray[0].Get()) {
            t->pot1_GO = pot->GetChild(0);
            t->plant1GO = pot->FindChild("Snippers");
            t->pomp1GO = pot->FindChild("PompePots1");
        }
        t->potPlace1_GO = hub->potsPlacesGOArr[0];
        if (Object* place = hub->potsPlacesGOArr[0].Get(); place && buttons && !TakesTaps(place)) {
            // A pot place without its own tap handler: the tap opens pot 1's pot-type menu.
            auto* tap = place->AddComponent<engine::EventTrigger>();
            tap->onClick.Bind(buttons, "BuyPotConfirm", {1});
        }
        t->elShieldGO = hub->electricShield;
        if (auto* energy = hub->energyText.Get()) t->energyScaleTargetGO = energy->gameObject();
        if (MenuForPotsController* menus = hub->menuForPotsController.Get())
            if (Object* menu = menus->pot1Menu_GO.Get()) t->closePot1MenuBtn_GO = FindBelow(menu, "CloseBtn");
        if (LampsManager* lamps = hub->lampsManager.Get()) {
            t->lampsManager = lamps;
            t->lamp1_Sprite = lamps->lampSpritesGOArr[0];
            if (Object* lamp = lamps->lampsGOArr[0].Get()) {
                Object* target = World::CreateObject("LampTutorTarget", lamp);
                target->localPosition = {0, -0.4f, 0};
                t->lamp1_TutorTarget = target;
            }
            if (LampsMenuItemsElmnts* view = lamps->lampsMenuItemsElmnts.Get()) {
                t->lampsMenuItemsElmnts = view;
                t->unlockLamp1Btn = view->unlockBtnGOArr[0];
                t->closeLamp1MenuBtn = FindBelow(view->gameObject(), "CloseButton");
            }
        }
    }
    if (buttons) {
        if (Object* panel = buttons->PotPanel.Get()) {
            t->potMenuPanel = panel;
            t->seedsBtn_GO = panel->GetChild(1);
            t->powerBtn_GO = panel->GetChild(2);
            t->potSettingsBtn_GO = panel->GetChild(3);
        }
        if (Object* seeds = buttons->SeedsUIPanel.Get()) {
            t->SD_seedBtn_GO = seeds->FindChild("Seed1");
            for (int k = 2; k <= 5; ++k)
                if (Object* s = seeds->FindChild("Seed" + std::to_string(k)))
                    t->seedsBtnsForDeactArr.emplace_back(s);
            t->backSeedsMenuBtn = seeds->FindChild("BackBtn");
        }
        if (Object* power = buttons->WaterAndPowerUIPanel.Get()) {
            t->instGrowMenuBtn = power->FindChild("InstantGrow");
            t->backPowerMenuBtn = power->FindChild("BackBtn");
            for (const char* n : {"CommonFert", "StrainFert", "BackBtn"})
                if (Object* o = power->FindChild(n)) t->fertilizeBtnssForDeactArr.emplace_back(o);
        }
    }

    // The swipe hint at the room's door end.
    if (ctx.uiRoot) {
        Object* swipe = World::CreateObject("swipeHandGO", ctx.uiRoot);
        swipe->AddComponent<engine::UIPanel>()->depth = kTutorPanelDepth + 1;
        auto* sprite = engine::MakeSprite(swipe, "SwipeSprite", "hand", {0, -80}, {130, 160}, 1);
        auto* slide = sprite->gameObject()->AddComponent<engine::TweenPosition>();
        slide->from = {-260, -80, 0};
        slide->to = {260, -80, 0};
        slide->duration = 1.2f;
        slide->style = engine::UITweener::Style::Loop;
        swipe->SetActive(false);
        t->swipeHandGO = swipe;
    }
}

// The object a component's registered handle field names, or null (no such field).
Object* ObjectFieldOf(engine::Behaviour* b, std::string_view field) {
    if (!b) return nullptr;
    auto f = engine::Bindings::FindFieldFor(*b, field);
    if (f.value && f.value->type && f.value->type->kind == engine::reflect::Kind::Handle &&
        f.value->type->object)
        if (void* p = f.value->address(*b)) return f.value->type->object(p);
    if (f.object) return (*f.object)(*b);
    return nullptr;
}
// The first object at or below root holding a component of the class.
Object* ObjectWith(Object* root, std::string_view cls) {
    if (!root) return nullptr;
    if (engine::reflect::ComponentOn(root, cls)) return root;
    for (Object* c : root->children())
        if (Object* o = ObjectWith(c, cls)) return o;
    return nullptr;
}

// Pot 1's menu without a pot-type row: the least row the first step needs, an unlock
// button that gives slot 1 its first pot type and closes the menu. It stands four parents
// below the menu's view holder, as a real row's button does.
Object* AddPot1UnlockRow(Object* menu, InfoClickManager* hub, MenuForPotsController* menus) {
    Object* panel = menu->FindChild("curMenu_PT");
    if (!panel) return nullptr;
    Object* row = World::CreateObject("PotType1Row", panel);
    row->localPosition = {0, 40, 0};
    engine::MakeSprite(row, "Picture", "PotPlastic1", {-300, 0}, {160, 160}, 3);
    Label(row, "Name", {-40, 0}, {300, 60}, 34, 3)->text = "Plastic pot";
    Object* block = World::CreateObject("UnlockBlock", row);
    block->localPosition = {260, 0, 0};
    auto* unlock =
        engine::MakeButton(block, "UnlockPotButton", "ButtonYellow", {0, 0}, {260, 90}, nullptr, "", {}, 4);
    auto* price = Label(unlock->gameObject(), "Label", {0, 0}, {240, 70}, 32, 5);
    price->text = TextsHolder::buyDollarText + "0";
    price->color = kButtonInk;
    unlock->onClick.Bind(hub, "UnlockPotFromSkipTutorBtn");
    unlock->onClick.Bind(menus, "CloseMenuPot1");
    return unlock->gameObject();
}

// A shop page's buy buttons in row order (rows named from `rows` on): the first is the
// step's, the rest are locked.
std::vector<Object*> PageBuys(ChoosePanel* shop, std::size_t tab, std::string_view rows = "") {
    std::vector<Object*> out;
    if (!shop || tab >= shop->shopPanelsArr.size()) return out;
    Object* page = shop->shopPanelsArr[tab].Get();
    if (!page) return out;
    for (Object* row : page->children())
        if (row->name.starts_with(rows))
            if (Object* buy = FindButtonBelow(row, "BuyBtn")) out.push_back(buy);
    return out;
}

// Targets of the shop window, the HUD, the top bar and the visit, which stand once the
// shell's screens are built.
void WireScreens(RoomContext& ctx, TutorialController* t) {
    ChoosePanel* shop = ctx.shopWindow;
    t->choosePanel = shop;
    Object* ui = ctx.uiRoot;
    if (shop)
        if (Object* window = shop->newShopSceneGO.Get()) {
            t->closeShopPanelBtn = window->FindChild("closeShopPanelBtn");
            if (Object* tab = FindBelow(window, "WaterTab"))
                t->shopWaterPanelBtn_GO = tab->FindChild("Inactive");
        }
    auto fill = [](std::vector<Object*> buys, Ref<Object>& first, std::vector<Ref<Object>>& locks) {
        for (std::size_t i = 0; i < buys.size(); ++i) {
            if (i == 0)
                first = buys[0];
            else
                locks.emplace_back(buys[i]);
        }
    };
    fill(PageBuys(shop, 1), t->shopSourDeiselBtn_GO, t->shopSeedsBtnsForDeactArr);
    fill(PageBuys(shop, 0), t->shopWater10Btn_GO, t->shopWaterBtnsForDeactArr);
    // The security tab: its licence packs, not the strongbox.
    fill(PageBuys(shop, 4, "License"), t->shopLicense10Btn_GO, t->shopLicensesBtnsForDeactArr);
    if (ui) {
        t->shopBtn_GO = FindBelow(ui, "ShopBtn");
        t->moveBtnLeftGO = FindBelow(ui, "moveToDoorBtn");
        t->moveBtnRightGO = FindBelow(ui, "moveToTableBtn");
        t->settingsBtn = FindBelow(ui, "SettingsBtn");
        t->reputationBtn = FindBelow(ui, "reputationBtn");
        t->stashBtn = FindBelow(ui, "StashBtn");
        if (Object* g = ui->FindChild("TemperatureGauge")) t->temperScaleUI_GO = g;
        if (Object* g = ui->FindChild("SmellGauge")) t->smellScaleIconTarget = g;
        if (ctx.topBar) t->copsInterestScale_GO = ctx.topBar->FindChild("Police");
    }
    if (ctx.room) t->tableGO = FindBelow(ctx.room, "tableGO");
    if (InfoClickManager* hub = ctx.infoClickManager) {
        if (MenuForPotsController* menus = hub->menuForPotsController.Get()) {
            Object* menu = menus->pot1Menu_GO.Get();
            t->unlockPot1Btn_GO = FindButtonBelow(menu, "Unlock");
            if (!t->unlockPot1Btn_GO && menu) t->unlockPot1Btn_GO = AddPot1UnlockRow(menu, hub, menus);
        }
        if (WhoIsInManager* visit = hub->whoIsInManager.Get()) {
            t->characterContainerGO = visit->CharacterContainer;
            // The sale's answers and its price stepper, where the visit has them.
            t->yesCustBubbleBtn = ObjectFieldOf(visit, "yesButtonGO");
            t->noCustBubbleBtn = ObjectFieldOf(visit, "noButtonGO");
            t->getOutCustBuubleBtn = ObjectFieldOf(visit, "noWeedButtonGO");
            if (Object* stepper = ObjectFieldOf(visit, "pricePanelGO")) {
                t->minusPriceBtnGO = ObjectWith(stepper, "PriceMinus");
                t->plusPriceBtnGO = ObjectWith(stepper, "PricePlus");
            }
        }
    }
}

// The newspaper tour's controls on the desk's screens, which the trade builds with the
// shop window: the ads' take buttons, the newspaper's close and phone icon, the call
// list's first call, close and dark layer, the deal's answers and price steps, and the
// door's knock bubble.
void WireNewspaperTour(RoomContext& ctx, TutorialController* t) {
    if (ctx.newsPaper)
        if (auto* paper = ctx.newsPaper->GetComponent<NewspaperController>()) {
            t->newspaperCtrl = paper;
            t->closeNewspPanSprite = FindBelow(paper->NewspaperPanel.Get(), "closeNewspaperBtn");
            t->botPhoneIconNewspapGO = paper->botPhoneIconPanel;
        }
    t->questGenerators.clear();
    t->newsPaperGetQuestBtnArr.clear();
    for (const Ref<Object>& q : ctx.quests) {
        QuestGenerator* gen = q ? q->GetComponent<QuestGenerator>() : nullptr;
        t->questGenerators.emplace_back(gen);
        if (engine::UIButton* take = gen ? gen->myUIButton.Get() : nullptr)
            t->newsPaperGetQuestBtnArr.emplace_back(take->gameObject());
    }
    if (QuestGenerator* third = t->questGenerators.size() > 2 ? t->questGenerators[2].Get() : nullptr)
        if (engine::UIButton* take = third->myUIButton.Get()) t->getQuestNewspapBtn = take->gameObject();
    if (PhoneDialogs* phone = ctx.phone ? ctx.phone->GetComponent<PhoneDialogs>() : nullptr) {
        if (!phone->callBtnsInNotebookArr.empty())
            if (engine::UIButton* call = phone->callBtnsInNotebookArr[0].Get())
                t->callInCallListBtn = call->gameObject();
        t->closeQuestCallListBtn = FindBelow(phone->NotebookPanel.Get(), "closeNotebookBtn");
        t->darkPanelCallListGO = phone->darkNotebookPanel_GO;
        t->yesSellPhoneBtn = FindBelow(phone->phoneChatPanel.Get(), "YesBtn");
        t->noSellPhoneBtn = FindBelow(phone->phoneChatPanel.Get(), "NoBtn");
        if (PriceManagerPlax* price = phone->thePrice.Get()) {
            t->plusPricePhoneBtn = price->gameObject()->FindChild("Plus");
            t->minusPricePhoneBtn = price->gameObject()->FindChild("Minus");
        }
    }
    if (InfoClickManager* hub = ctx.infoClickManager)
        if (DoorManager* door = hub->doorManager.Get())
            t->mainKnockingContainerGO = door->knockingDoorBubble_GO;
}

}  // namespace

void AddTutorialObjects(RoomContext& ctx) {
    // The developer buttons; in its test scene the older overlay instead of the controller.
    AddCheatObjects(ctx);
    if (AddOverlayObjects(ctx)) return;
    // The grow rooms: district 1 runs the guided tutorial, both show the tips.
    if (ctx.scene != RoomContext::Scene::District || (ctx.district != 1 && ctx.district != 2) || !ctx.uiRoot)
        return;
    // On its own object outside the panel: its routines run while the panel is hidden.
    auto* tutor = World::CreateObject("TutorialController")->AddComponent<TutorialController>();
    ctx.tutorialController = tutor;
    BuildPanel(ctx.uiRoot, tutor);
    WireRoom(ctx, tutor);
    Ref<TutorialController> ref = tutor;
    ctx.roomFinishers.push_back([ref](RoomContext& c) {
        if (TutorialController* t = ref.Get()) {
            WireScreens(c, t);
            WireNewspaperTour(c, t);
        }
    });
}
