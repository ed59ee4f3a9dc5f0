#pragma once
// The tap handler of a room object that may show a broken state (a pot, a pump): a release
// that was no camera drag, with no panel or popup open, sends the object's name to the room
// hub, whose pot menu offers the repair.
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/input/input.h"

class RepairManager;

class RepairClick : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(RepairClick)
public:
    // The camera position at the press.
    engine::Vec3 tmp;
    engine::Ref<engine::Object> MainCamera;
    engine::Ref<engine::Object> Prefab;
    engine::Ref<engine::Object> Item;
    engine::Ref<::RepairManager> RepairManager;
    bool notMove = false;

    void OnStart() override;
    void OnPress(bool pressed) override;

    // The release (Algorithm of the broken-item tap); also callable from scripts.
    void Released();

    static void Register();
};
