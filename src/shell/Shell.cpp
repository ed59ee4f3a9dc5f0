/*
 * Ties the shell to the rest of the game: one function registers its classes and templates, the
 * other builds its part of a scene. The scene and pass in RoomContext choose what is built. A
 * district needs two calls with the same context, Frame and then Screens, because the second pass
 * uses handles that the first pass and the other folders have stored there.
 */
#include "shell/Shell.h"

#include <string>

#include "platform/core/world.h"
#include "shell/AgreementPopup.h"
#include "shell/AmountsManager.h"
#include "shell/BackFromShop.h"
#include "shell/ChoosePanel.h"
#include "shell/CongratulationText.h"
#include "shell/DataSettingsPopup.h"
#include "shell/DeviceServices.h"
#include "shell/DistrObj.h"
#include "shell/GameSprites.h"
#include "shell/GameUITextsCtrl.h"
#include "shell/GdprCanvasScaler.h"
#include "shell/Globals.h"
#include "shell/GoToMapBtn.h"
#include "shell/LoaderController.h"
#include "shell/Loading.h"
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
#include "shell/StartSceneManager.h"
#include "shell/StringCopyToClipBoard.h"
#include "shell/TextsHolder.h"
#include "shell/TopBarPoliceSwitch.h"
#include "shell/UIAtlasesHolder.h"
#include "shell/UIBehaviours.h"
#include "shell/UIHelpers.h"
#include "shell/UITextManager.h"
#include "shell/XMLSerializer.h"

// A class with its own Register needs a line here, or its bound fields and methods stay unknown by
// name. Some of these calls do more than bind: ScreenMessageCtrl::Register also registers the
// message templates, so this has to run before a scene that shows messages.
void RegisterShell() {
    RegisterGameSprites();
    Globals::Register();
    TextsHolder::Register();
    StringCopyToClipBoard::Register();
    RemoteValuesHolder::Register();
    RemoteConfigController::Register();
    RSManager::Register();
    StartSceneManager::Register();
    XMLSerializer::Register();
    LoaderController::Register();
    Loading::Register();
    MapController::Register();
    DistrObj::Register();
    GoToMapBtn::Register();
    Reloader::Register();
    BackFromShop::Register();
    ResetManager::Register();
    QeltGDPR::Register();
    AgreementPopup::Register();
    DataSettingsPopup::Register();
    GdprCanvasScaler::Register();
    UITextManager::Register();
    GameUITextsCtrl::Register();
    AmountsManager::Register();
    CheckConnection::Register();
    PushServiceController::Register();
    GetBuildVersion::Register();
    SetQualitySettings::Register();
    ShowDailyRewardPopup::Register();
    ChangeLangEentListener::Register();
    ScreenMessageCtrl::Register();
    SnapToSceneGO::Register();
    ScreenMessageLife::Register();
    Progress::Register();
    CongratulationText::Register();
    ChoosePanel::Register();
    PanelNameText::Register();
    Pan::Register();
    SmoothFollow2D::Register();
    MoveCamToTarget::Register();
    ScreenNavBtn::Register();
    CameraMovingManager::Register();
    SetOnOffObject::Register();
    DestroyPlaxObject::Register();
    DestroyMyself::Register();
    SetGlobalsPlaxOpened::Register();
    UIAtlasesHolder::Register();
    ResizeMenusDependToAspectRatio::Register();
    AutoHideUIScrollbar::Register();
    TextColorManager::Register();
    SpriteText::Register();
    UIPosTweener::Register();
    UITest_Plax::Register();
    IPhoneXLeftMoveBtnRepos::Register();
    TopBarPoliceSwitch::Register();
    // The builder is handed over as a function, not called here.
    engine::World::RegisterTemplate(std::string(QeltGDPR::kTemplate), shell::BuildConsentTemplate);
}

// The pass matters only for a district; the loader and the map are built whole in one call.
void AddShellObjects(RoomContext& ctx) {
    switch (ctx.scene) {
        case RoomContext::Scene::Loader:
            shell::BuildLoader();
            return;
        case RoomContext::Scene::Map:
            // The map's root is the only handle this branch stores in the context.
            ctx.uiRoot = shell::BuildMap();
            return;
        case RoomContext::Scene::District:
            break;
    }
    // Stops after the frame so that the other folders can add their objects and queue their
    // finishers before the screens are built.
    if (ctx.pass == RoomContext::Pass::Frame) {
        shell::AddRoomFrame(ctx);
        return;
    }
    shell::AddTopBarAndMessages(ctx);
    shell::AddShopAndCamera(ctx);
    shell::AddRoomMenus(ctx);
    // Comes after the other steps because it copies handles out of the context, such as
    // screenMessageCtrl, newsPaper and phone. One that is set later would be copied as null.
    shell::AddRoomStart(ctx);
    // Runs last, in the order the finishers were added. Empty entries are skipped, since calling
    // an empty std::function throws. A finisher must not add to this list, as growing the vector
    // would invalidate the loop.
    for (auto& finish : ctx.roomFinishers)
        if (finish) finish(ctx);
}
