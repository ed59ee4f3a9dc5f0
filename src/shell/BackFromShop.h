#pragma once
// Returns from a shop screen to the current district's scene.
#include "platform/core/object.h"

class BackFromShop : public engine::Behaviour {
    KV_CLASS(BackFromShop)
    static void Register();

public:
    void ReturnFromShop();
};
