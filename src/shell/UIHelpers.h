#pragma once
// Helpers that buttons and animations of the scenes call: show, hide or destroy an
// object, and set or clear the UI-open flag.
#include "platform/core/object.h"
#include "platform/input/input.h"

// Shows or hides its target (its own object unless the scene sets another).
class SetOnOffObject : public engine::Behaviour {
    KV_CLASS(SetOnOffObject)
    static void Register();

public:
    engine::Ref<engine::Object> target;
    void OnStart() override;
    void SetOnTarget();
    void SetOffTarget();

private:
    engine::Object* Target();
};

// Destroys its target (its own object unless the scene sets another).
class DestroyPlaxObject : public engine::Behaviour {
    KV_CLASS(DestroyPlaxObject)
    static void Register();

public:
    engine::Ref<engine::Object> target;
    void OnStart() override;
    void DestroyTarget();
};

// Destroys its own object (the end of a message's or popup's animation).
class DestroyMyself : public engine::Behaviour {
    KV_CLASS(DestroyMyself)
    static void Register();

public:
    void DestroySelf();
};

// Sets or clears Globals.PlaxOpened when its object is tapped (the dark backgrounds of
// panels use it to hand input back to the room).
class SetGlobalsPlaxOpened : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(SetGlobalsPlaxOpened)
    static void Register();

public:
    enum class SetTo { SetTrue = 0, SetFalse = 1 };
    // The component created last; nothing reads it.
    static inline engine::Ref<SetGlobalsPlaxOpened> instance;
    SetTo setTo = SetTo::SetTrue;

    void OnCreate() override { instance = this; }
    void OnClick() override;
    void SetGlobalsPlaxOpenedTrue();
    void SetGlobalsPlaxOpenedFalse();
};
