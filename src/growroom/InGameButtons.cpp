#include "growroom/InGameButtons.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "shell/ChoosePanel.h"
#include "shell/Globals.h"
#include "shell/SmoothFollow2D.h"

namespace {
SmoothFollow2D* CameraFollow() {
    return engine::World::FindObjectOfType<SmoothFollow2D>();
}
}  // namespace

ChoosePanel* InGameButtons::Shop() const {
    if (ChoosePanel* c = choosePanel.Get()) return c;
    return ChoosePanel::Find();
}

void InGameButtons::GoToShop() {
    const int stage = Globals::TutorialStage;
    if (Globals::isTutorial && stage != 7 && stage != 8 && stage != 9 && stage != 21) return;
    Globals::IsShopOpen = true;
    Globals::ShopUI = 1;
    Globals::whaitForTalk = true;
    Globals::PlaxOpened = true;
    if (ChoosePanel* shop = Shop())
        shop->ShowShopPanel();
    else
        engine::Log::Error("InGameButtons: no shop window in this room");
}

void InGameButtons::GoToSecurity() {
    if (Globals::PlaxOpened || Globals::whaitForTalk) return;
    Globals::isSecurityPanelOpen = true;
    GoToShop();
    if (ChoosePanel* shop = Shop()) shop->SelectSecurityPanel();
    Globals::PlaxOpened = true;
}

void InGameButtons::LeaveShop() {
    if (!Globals::isTutorial) {
        Globals::PlaxOpened = false;
        Globals::whaitForTalk = false;
        Globals::ShopUI = 0;
        Globals::PowerUIOn = 0;
        Globals::SeedsUIOn = 0;
        // Every other way out of the shop frees the camera as well.
        Globals::FreezeCam = 0;
        if (SmoothFollow2D* sf = CameraFollow()) sf->target = nullptr;
    }
    if (ChoosePanel* shop = Shop()) shop->CloseShopScrollPanelsPanel();
    CallLater("LeaveShop.IsShopOpen", 0.2, [] { Globals::IsShopOpen = false; });
}

void InGameButtons::MoveToDoorBtn() {
    if (Globals::PlaxOpened && Globals::TutorialStage != 23) return;
    SmoothFollow2D* sf = CameraFollow();
    if (!sf) return;
    Globals::moveToTarget = false;
    Globals::SmoothMove = true;
    sf->target = doorGO;
    sf->moveCameraToDoor = true;
    sf->moveCameraToTable = false;
}

void InGameButtons::MoveToTableBtn() {
    if (Globals::PlaxOpened || Globals::whaitForTalk) return;
    SmoothFollow2D* sf = CameraFollow();
    if (!sf) return;
    Globals::moveToTarget = false;
    Globals::SmoothMove = true;
    sf->target = tableGO;
    sf->moveCameraToTable = true;
    sf->moveCameraToDoor = false;
    engine::Object* t = tableGO.Get();
    engine::Log::Info("MoveToTableBtn: " + (t ? t->name : std::string("null")));
}

void InGameButtons::Register() {
    using engine::Bindings;
    Bindings::Method<&InGameButtons::GoToShop>("GoToShop");
    Bindings::Method<&InGameButtons::GoToSecurity>("GoToSecurity");
    Bindings::Method<&InGameButtons::LeaveShop>("LeaveShop");
    Bindings::Method<&InGameButtons::MoveToDoorBtn>("MoveToDoorBtn");
    Bindings::Method<&InGameButtons::MoveToTableBtn>("MoveToTableBtn");
}
