#include "trade/Trade.h"

#include <string>

#include "bakery/CustomersCtrl.h"
#include "growroom/InfoClickManager.h"
#include "platform/core/world.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"
#include "shell/RoomContext.h"
#include "shell/UIHelpers.h"
#include "trade/CallListLockPanelsCtrl.h"
#include "trade/CustCollabHistory.h"
#include "trade/DoorManager.h"
#include "trade/LicenseCtrl.h"
#include "trade/NewspaperController.h"
#include "trade/PhoneDialogs.h"
#include "trade/PhoneObjects.h"
#include "trade/PoliceManager.h"
#include "trade/QuestGenerator.h"
#include "trade/ReputSwitchTypeBtn.h"
#include "trade/ReputSwitchTypeBtnD3.h"
#include "trade/ReputationController.h"
#include "trade/ReputationCtrlD3.h"
#include "trade/ReputationScreen.h"
#include "trade/SecurityPanelManager.h"
#include "trade/TheyComeKnocking.h"
#include "trade/WhoIsInManager.h"

using engine::Object;
using engine::World;

void RegisterTrade() {
    ReputationController::Register();
    ReputSwitchTypeBtn::Register();
    ReputationCtrlD3::Register();
    ReputSwitchTypeBtnD3::Register();
    CustCollabHistory::Register();
    NewspaperController::Register();
    TheyComeKnocking::Register();
    DoorManager::Register();
    PoliceManager::Register();
    WhoIsInManager::Register();
    SecurityPanelManager::Register();
    LicenseCtrl::Register();
    QuestGenerator::Register();
    PhoneDialogs::Register();
    CallListLockPanelsCtrl::Register();
}

namespace {

constexpr int kPersons = 10;
const std::vector<int> kStarters{0, 3, 6};

std::vector<std::string> PersonSprites(int district) {
    std::vector<std::string> out;
    for (int n = 0; n < kPersons; ++n) out.push_back(trade::PersonPicture(n, district));
    return out;
}

// The tab buttons, the close button and the top-bar button of a screen, for either
// controller: Tab is the tab-button class, Ctrl the controller.
template <class Tab, class Ctrl>
void WireScreen(const trade::ReputationScreenParts& s, Ctrl* ctrl) {
    Tab* tabs[2] = {s.peopleBtn->gameObject()->template AddComponent<Tab>(),
                    s.businessBtn->gameObject()->template AddComponent<Tab>()};
    tabs[1]->repBtnType = Tab::RepBtnType::reputBusiness;
    for (Tab* tab : tabs) {
        if constexpr (requires { tab->reputCtrl; })
            tab->reputCtrl = ctrl;
        else
            tab->reputationController = ctrl;
        tab->reputPeopleBtn = s.peopleBtn;
        tab->reputBusinessBtn = s.businessBtn;
        tab->reputPeopleScreenGO = s.peopleScreen;
        tab->reputBusinessScreenGO = s.businessScreen;
    }
    s.peopleBtn->onClick.Bind(tabs[0], "ShowReputScreenView");
    s.businessBtn->onClick.Bind(tabs[1], "ShowReputScreenView");

    auto* hide = s.close->gameObject()->template AddComponent<SetOnOffObject>();
    hide->target = s.screen;
    s.close->onClick.Bind(hide, "SetOffTarget");
    s.close->onClick.Add(ctrl, "CloseReputationUIScreen");

    // The top-bar button shows the screen and opens its people tab.
    engine::UIButton* open = trade::BuildReputationButton(s.screen->parent());
    auto* show = open->gameObject()->template AddComponent<SetOnOffObject>();
    show->target = s.screen;
    open->onClick.Bind(show, "SetOnTarget");
    open->onClick.Add(tabs[0], "ShowReputScreenView");
}

template <class Ctrl>
void WireControllerParts(Ctrl* ctrl, trade::ReputationScreenParts& s, const trade::ReputationPopupParts& p) {
    ctrl->personsUI_Elmnts = std::move(s.personsUI_Elmnts);
    ctrl->businessUI_Elmnts = std::move(s.businessUI_Elmnts);
    ctrl->topReputationTextLbl = s.title;
    ctrl->reputPopupTS = p.tween;
    ctrl->reputPopupTextLbl = p.text;
    ctrl->reputAdditWeedNumTextLbl = p.unitsText;
    ctrl->reputAdditWeedNumSprite_GO = p.unitsBadge;
    ctrl->reputPopupNextPersonSprite = p.nextPerson;
    p.ok->onClick.Bind(ctrl, "HideReputationPopup");
}

// The door and the visit (their least forms): the persons' door icons and room pictures,
// the small label at the door, the visitor and the visitor's line.
void AddDoorAndVisit(RoomContext& ctx, InfoClickManager* hub) {
    Object* doorObj = World::CreateObject("DoorManager", ctx.uiRoot);
    doorObj->layer = engine::Layer::UI;
    auto* door = doorObj->AddComponent<DoorManager>();
    door->iconsList = PersonSprites(ctx.district);
    auto* words = engine::MakeLabel(doorObj, "Words", "", {-600, 200}, {500, 80}, 28, 2);
    words->gameObject()->SetActive(false);
    door->Words = words;
    door->infoClickManager = hub;
    door->audioSource = doorObj->AddComponent<engine::AudioSource>();
    door->Knocking = {"Knock1", "Knock2", "Knock3"};

    // The visitor's picture at the door, in the room by the door frame.
    auto* icon = engine::MakeWorldSprite(ctx.room, "imageAtDoor", PersonSprites(ctx.district)[0],
                                         {-31.5f, 0.6f, 0}, {1.4f, 1.4f}, 9);
    icon->gameObject()->SetActive(false);
    door->imageAtDoor_GO = icon->gameObject();
    door->imageAtDoor_SprRend = icon;

    // The knock bubble with its answers, and the sign after a visitor was sent away.
    Object* bubble =
        engine::MakeSprite(doorObj, "knockingDoorBubble", "Bubble", {270, 330}, {420, 200}, 3)->gameObject();
    door->knockingDoorBubble_GO = bubble;
    door->yesButtonGO = engine::MakeButton(bubble, "yesButton", "ButtonYellow", {-100, -30}, {160, 90}, door,
                                           "DoorManager.LetThemIn", {}, 4)
                            ->gameObject();
    door->yesButtonDeathGO = engine::MakeButton(bubble, "yesButtonDeath", "ButtonYellow", {0, -30}, {160, 90},
                                                door, "DoorManager.LetThemIn", {}, 4)
                                 ->gameObject();
    door->noButtonGO = engine::MakeButton(bubble, "noButton", "ButtonYellow", {100, -30}, {160, 90}, door,
                                          "DoorManager.GetLost", {}, 4)
                           ->gameObject();
    engine::MakeLabel(door->yesButtonGO.Get(), "Label", "Let in", {0, 0}, {150, 60}, 28, 5);
    engine::MakeLabel(door->noButtonGO.Get(), "Label", "Go away", {0, 0}, {150, 60}, 28, 5);
    door->yesButtonDeathGO->SetActive(false);
    bubble->SetActive(false);
    door->fingerUpGO =
        engine::MakeSprite(doorObj, "fingerUp", "FingerUp", {270, 330}, {140, 140}, 3)->gameObject();
    door->fingerUpGO->SetActive(false);

    World::CreateObject("TheyComeKnocking", ctx.room)->AddComponent<TheyComeKnocking>();

    // The licence counter, right of the top bar: its icons and the count.
    Object* counter = World::CreateObject("PoliceManager", ctx.uiRoot);
    counter->layer = engine::Layer::UI;
    auto* licences = counter->AddComponent<PoliceManager>();
    licences->License =
        engine::MakeSprite(counter, "License", "LicenseIcon", {250, 490}, {70, 70}, 1)->gameObject();
    licences->Police =
        engine::MakeSprite(counter, "Police", "PoliceIcon", {250, 490}, {70, 70}, 1)->gameObject();
    licences->licenseText = engine::MakeLabel(counter, "licenseText", "0", {320, 490}, {90, 60}, 36, 2);
    licences->License->SetActive(false);
    licences->Police->SetActive(false);

    Object* visitObj = World::CreateObject("WhosInManager", ctx.uiRoot);
    visitObj->layer = engine::Layer::UI;
    auto* visit = visitObj->AddComponent<WhoIsInManager>();
    visit->personList = PersonSprites(ctx.district);
    visit->doorManager = door;
    Object* character =
        engine::MakeWorldSprite(ctx.room, "CharacterContainer", PersonSprites(ctx.district)[0],
                                {-30.5f, -1.2f, 0}, {2.2f, 3.2f}, 8)
            ->gameObject();
    character->SetActive(false);
    visit->CharacterContainer = character;
    auto* line = engine::MakeLabel(visitObj, "LargeText", "", {0, 250}, {900, 160}, 30, 2);
    line->gameObject()->SetActive(false);
    visit->LargeText = line;

    if (hub) {
        hub->doorManager = door;
        hub->whoIsInManager = visit;
    }
}

void AddGrowRoomReputation(RoomContext& ctx, Object* newsPaper) {
    InfoClickManager* hub = ctx.infoClickManager;
    AddDoorAndVisit(ctx, hub);

    auto* ctrl = World::CreateObject("ReputationController")->AddComponent<ReputationController>();
    ctrl->infoClickManager = hub;
    ctrl->newspaperController = newsPaper->AddComponent<NewspaperController>();
    if (hub) hub->reputationController = ctrl;
    ctx.reputationController = ctrl;
    World::CreateObject("CustCollabHistory")->AddComponent<CustCollabHistory>();

    trade::ReputationScreenParts screen =
        trade::BuildReputationScreen(ctx.uiRoot, ctx.district, kStarters, kPersons);
    const trade::ReputationPopupParts popup = trade::BuildReputationPopup(ctx.uiRoot);
    WireScreen<ReputSwitchTypeBtn>(screen, ctrl);
    WireControllerParts(ctrl, screen, popup);
}

void AddBakeryReputation(RoomContext& ctx) {
    auto* ctrl = World::CreateObject("ReputationCtrlD3")->AddComponent<ReputationCtrlD3>();
    ctrl->custPersCtrl = ctx.customersPersCtrl;
    ctrl->custCompCtrl = ctx.customersCompCtrl;
    trade::ReputationScreenParts screen =
        trade::BuildReputationScreen(ctx.uiRoot, ctx.district, kStarters, kPersons);
    const trade::ReputationPopupParts popup = trade::BuildReputationPopup(ctx.uiRoot);
    WireScreen<ReputSwitchTypeBtnD3>(screen, ctrl);
    WireControllerParts(ctrl, screen, popup);
}

}  // namespace

void AddTradeObjects(RoomContext& ctx) {
    if (ctx.scene != RoomContext::Scene::District || !ctx.uiRoot) return;
    trade::AddDeskObjects(ctx);
    if (ctx.district == 3) {
        AddBakeryReputation(ctx);
        return;
    }
    if (ctx.district != 1 && ctx.district != 2) return;
    Object* room = ctx.room;

    // The newspaper and the phone come at player level 3.
    Object* newsPaper =
        engine::MakeWorldSprite(room, "NewsPaper", "NewsPaper", {7.7f, -3.3f, 0}, {2, 1.4f}, 6, true)
            ->gameObject();
    newsPaper->SetActive(false);
    Object* phone = engine::MakeWorldSprite(room, "Phone", "Phone", {7.7f, -1.3f, 0}, {1.2f, 1.4f}, 6, true)
                        ->gameObject();
    phone->AddComponent<PhoneDialogs>();
    phone->SetActive(false);
    Object* ads = World::CreateObject("NewsPaperAds", newsPaper);
    for (int i = 0; i < 8; ++i) {
        Object* q = World::CreateObject("Quest" + std::to_string(i + 1), ads);
        q->AddComponent<QuestGenerator>()->slot = i + 1;
        ctx.quests[static_cast<std::size_t>(i)] = q;
    }
    ctx.newsPaper = newsPaper;
    ctx.phone = phone;

    AddGrowRoomReputation(ctx, newsPaper);
}
