/*
 * Registers the trade classes and builds the trade objects of a district room, wiring them to one
 * another. AddTradeObjects is the way in: it adds the desk objects, then takes the bakery path for
 * district 3 or the path with newspaper, phone and quests for districts 1 and 2. Both paths create
 * a controller, a reputation screen and a popup, and two templates do the wiring so that the two
 * controller classes share it. Click handlers are bound by method name, so those names must match
 * what the classes register.
 */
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
#include "trade/DoorRoadObjects.h"
#include "trade/LicenseCtrl.h"
#include "trade/NewspaperController.h"
#include "trade/PhoneDialogs.h"
#include "trade/PhoneObjects.h"
#include "trade/PoliceManager.h"
#include "trade/PriceManager.h"
#include "trade/PriceManagerPlax.h"
#include "trade/PriceMinus.h"
#include "trade/PricePlus.h"
#include "trade/PricePlusMinusPlax.h"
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

// Each Register publishes its class to the engine's bindings, as WhoIsInManager::Register does
// with its fields and methods. A new trade class needs its own line here.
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
    PriceManagerPlax::Register();
    PricePlusMinusPlax::Register();
    PriceManager::Register();
    PricePlus::Register();
    PriceMinus::Register();
    SecurityPanelManager::Register();
    LicenseCtrl::Register();
    QuestGenerator::Register();
    PhoneDialogs::Register();
    CallListLockPanelsCtrl::Register();
}

namespace {

// Both reputation screens, the grow room's and the bakery's, are built from these same two values.
constexpr int kPersons = 10;
const std::vector<int> kStarters{0, 3, 6};

// The tab buttons, the close button and the top-bar button of a screen, for either
// controller: Tab is the tab-button class, Ctrl the controller.
template <class Tab, class Ctrl>
void WireScreen(const trade::ReputationScreenParts& s, Ctrl* ctrl) {
    // Index 0 is the people tab and index 1 the business tab; the bindings further down rely on
    // that order.
    Tab* tabs[2] = {s.peopleBtn->gameObject()->template AddComponent<Tab>(),
                    s.businessBtn->gameObject()->template AddComponent<Tab>()};
    tabs[1]->repBtnType = Tab::RepBtnType::reputBusiness;
    for (Tab* tab : tabs) {
        // The two tab classes name their controller field differently. The choice is made at
        // compile time, and the assignment that does not fit the class is discarded, so each class
        // needs only its own field.
        if constexpr (requires { tab->reputCtrl; })
            tab->reputCtrl = ctrl;
        else
            tab->reputationController = ctrl;
        // Each tab gets both buttons and both screens, not just its own pair.
        tab->reputPeopleBtn = s.peopleBtn;
        tab->reputBusinessBtn = s.businessBtn;
        tab->reputPeopleScreenGO = s.peopleScreen;
        tab->reputBusinessScreenGO = s.businessScreen;
    }
    s.peopleBtn->onClick.Bind(tabs[0], "ShowReputScreenView");
    s.businessBtn->onClick.Bind(tabs[1], "ShowReputScreenView");

    // One click does two things: it hides the screen and tells the controller that it was closed.
    auto* hide = s.close->gameObject()->template AddComponent<SetOnOffObject>();
    hide->target = s.screen;
    s.close->onClick.Bind(hide, "SetOffTarget");
    s.close->onClick.Add(ctrl, "CloseReputationUIScreen");

    // The top-bar button shows the screen and opens its people tab.
    engine::UIButton* open = trade::BuildReputationButton(s.screen->parent());
    // The button was built under the screen's parent, not inside the screen, so it does not vanish
    // when the screen is hidden.
    auto* show = open->gameObject()->template AddComponent<SetOnOffObject>();
    show->target = s.screen;
    open->onClick.Bind(show, "SetOnTarget");
    open->onClick.Add(tabs[0], "ShowReputScreenView");
}

// Gives the controller the screen's and the popup's widgets. The two element lists are moved out
// of `s`, so they must not be read from it afterwards; this is why `s` is not const here while
// WireScreen takes it as const.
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

// Builds the door and the reputation parts of districts 1 and 2. The hub may be null.
void AddGrowRoomReputation(RoomContext& ctx, Object* newsPaper) {
    InfoClickManager* hub = ctx.infoClickManager;
    trade::AddDoorRoad(ctx, hub);

    auto* ctrl = World::CreateObject("ReputationController")->AddComponent<ReputationController>();
    ctrl->infoClickManager = hub;
    ctrl->newspaperController = newsPaper->AddComponent<NewspaperController>();
    // WhoIsInManager::OnStart fetches its reputation controller from the hub, so without this link
    // a visitor cannot be looked up and the visit is cleared.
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

// Does nothing outside a district scene or without a UI root, since the screens and popups are
// built under that root.
void AddTradeObjects(RoomContext& ctx) {
    if (ctx.scene != RoomContext::Scene::District || !ctx.uiRoot) return;
    trade::AddDeskObjects(ctx);
    if (ctx.district == 3) {
        AddBakeryReputation(ctx);
        return;
    }
    // Any district other than 1, 2 and 3 gets the desk objects alone.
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
    // The ads hang under the newspaper, so they are hidden and shown with it.
    Object* ads = World::CreateObject("NewsPaperAds", newsPaper);
    for (int i = 0; i < 8; ++i) {
        Object* q = World::CreateObject("Quest" + std::to_string(i + 1), ads);
        // Slots and object names count from 1, the context's array from 0: i = 0 gives Quest1 with
        // slot 1, stored in quests[0].
        q->AddComponent<QuestGenerator>()->slot = i + 1;
        ctx.quests[static_cast<std::size_t>(i)] = q;
    }
    ctx.newsPaper = newsPaper;
    ctx.phone = phone;

    AddGrowRoomReputation(ctx, newsPaper);
}
