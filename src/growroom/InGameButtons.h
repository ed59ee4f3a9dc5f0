#pragma once
// The handlers of the grow room's buttons (scene object "ButtonsManager"). This file so
// far holds the shop and camera buttons of the room.
#include "platform/core/object.h"

class ChoosePanel;

class InGameButtons : public engine::Behaviour {
    KV_CLASS(InGameButtons)
public:
    engine::Ref<ChoosePanel> choosePanel;
    // The points the to-door and to-table buttons glide the camera to.
    engine::Ref<engine::Object> doorGO;
    engine::Ref<engine::Object> tableGO;

    // Opens the shop window; during the tutorial only at stages 7, 8, 9 and 21.
    void GoToShop();
    // Opens the shop on its security tab; refused while a panel or dialog is open.
    void GoToSecurity();
    // Closes the shop's tab container; outside the tutorial the UI flags too.
    void LeaveShop();
    void MoveToDoorBtn();
    void MoveToTableBtn();

    static void Register();

private:
    ChoosePanel* Shop() const;
};
