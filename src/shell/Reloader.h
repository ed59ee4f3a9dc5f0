#pragma once
// Reloads the current district's scene without its loading animation (the older tutorial
// overlay calls it at its skip and its end).
#include "platform/core/object.h"

class Reloader : public engine::Behaviour {
    KV_CLASS(Reloader)
    static void Register();

public:
    void Reload();
};
