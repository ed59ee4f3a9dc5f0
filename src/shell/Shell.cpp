#include "shell/Shell.h"

#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/script/event_registry.h"
#include "shell/AgreementPopup.h"
#include "shell/BackFromShop.h"
#include "shell/ChoosePanel.h"
#include "shell/CongratulationText.h"
#include "shell/DataSettingsPopup.h"
#include "shell/DeviceServices.h"
#include "shell/DistrObj.h"
#include "shell/GameUITextsCtrl.h"
#include "shell/Globals.h"
#include "shell/GoToMapBtn.h"
#include "shell/MapController.h"
#include "shell/MoveCamToTarget.h"
#include "shell/Pan.h"
#include "shell/Progress.h"
#include "shell/QeltGDPR.h"
#include "shell/Reloader.h"
#include "shell/RemoteConfig.h"
#include "shell/RemoteValues.h"
#include "shell/ResetManager.h"
#include "shell/RoomContext.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/ShellObjects.h"
#include "shell/SmoothFollow2D.h"
#include "shell/UIBehaviours.h"
#include "shell/UIHelpers.h"

void RegisterShell() {
    using engine::Bindings;
    Globals::RegisterStatics();
    RemoteValuesHolder::RegisterStatics();
    RemoteConfigController::RegisterStatics();
    RSManager::RegisterStatics();
    Progress::RegisterStatics();
    QeltGDPR::RegisterStatics();
    AgreementPopup::RegisterStatics();
    DataSettingsPopup::RegisterStatics();
    ResetManager::RegisterStatics();
    MapController::RegisterStatics();
    DistrObj::RegisterStatics();
    GoToMapBtn::RegisterStatics();
    Reloader::RegisterStatics();
    BackFromShop::RegisterStatics();
    ScreenMessageCtrl::RegisterTemplates();
    ScreenMessageCtrl::RegisterBindings();
    CongratulationText::RegisterBindings();
    RegisterDeviceServiceBindings();
    Bindings::Method<&GameUITextsCtrl::AnimateCopSlider>("AnimateCopSlider");
    ChoosePanel::RegisterBindings();
    MoveCamToTarget::RegisterStatics();
    Bindings::Method<&Pan::saveCameraPosition>("saveCameraPosition");
    Bindings::Method<&ScreenNavBtn::MoveToTarget>("MoveToTarget");
    Bindings::Method<&SetOnOffObject::SetOnTarget>("SetOnTarget");
    Bindings::Method<&SetOnOffObject::SetOffTarget>("SetOffTarget");
    Bindings::Method<&DestroyPlaxObject::DestroyTarget>("DestroyTarget");
    Bindings::Method<&DestroyMyself::DestroySelf>("DestroySelf");
    Bindings::Method<&SetGlobalsPlaxOpened::OnClick>("OnClick");
    Bindings::Method<&SetGlobalsPlaxOpened::SetGlobalsPlaxOpenedTrue>("SetGlobalsPlaxOpenedTrue");
    Bindings::Method<&SetGlobalsPlaxOpened::SetGlobalsPlaxOpenedFalse>("SetGlobalsPlaxOpenedFalse");
    Bindings::Method<&UIPosTweener::Move>("Move");

    Bindings::ObjectField("ChoosePanel.newShopSceneGO", [](engine::Behaviour& b) {
        return static_cast<ChoosePanel&>(b).newShopSceneGO.Get();
    });
    Bindings::ObjectField("ChoosePanel.shopScrollPanelsPanelGO", [](engine::Behaviour& b) {
        return static_cast<ChoosePanel&>(b).shopScrollPanelsPanelGO.Get();
    });
    Bindings::ObjectField("SmoothFollow2D.target",
                          [](engine::Behaviour& b) { return static_cast<SmoothFollow2D&>(b).target.Get(); });

    engine::Events::Register("ChoosePanel.OnGasShopPanSelected", &ChoosePanel::OnGasShopPanSelected);
    engine::Events::Register("ChoosePanel.OnIngrShopPanSelected", &ChoosePanel::OnIngrShopPanSelected);
    engine::Events::Register("ChoosePanel.OnRecipShopPanSelected", &ChoosePanel::OnRecipShopPanSelected);
    engine::Events::Register("ChoosePanel.OnRoomShopPanSelected", &ChoosePanel::OnRoomShopPanSelected);

    engine::World::RegisterTemplate(std::string(QeltGDPR::kTemplate), shell::BuildConsentTemplate);
}

void AddShellObjects(RoomContext& ctx) {
    switch (ctx.scene) {
        case RoomContext::Scene::Loader:
            shell::BuildLoader();
            return;
        case RoomContext::Scene::Map:
            shell::BuildMap();
            return;
        case RoomContext::Scene::District:
            break;
    }
    if (ctx.pass == RoomContext::Pass::Frame) {
        shell::AddRoomFrame(ctx);
        return;
    }
    shell::AddTopBarAndMessages(ctx);
    shell::AddShopAndCamera(ctx);
    shell::AddRoomMenus(ctx);
    shell::AddRoomStart(ctx);
}
