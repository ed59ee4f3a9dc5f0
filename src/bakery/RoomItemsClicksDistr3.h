#pragma once
// A tappable object of the bakery room (ovens, pans, gas bags, the conditioner, the
// switchboard, the bake-info bubbles, the fridge, the newspaper, the call list): a tap is
// refused while a panel is open, glides the camera to the ovens, pans, gas bags, newspaper
// and call list first, then runs the object's OnClick list, whose handlers the scene binds.
// Hood taps are left to the hoods' own binding.
#include "platform/core/object.h"
#include "platform/ui/click_list.h"

class RoomItemsClicksDistr3 : public engine::Behaviour {
    KV_CLASS(RoomItemsClicksDistr3)
public:
    enum class ItemTYPE {
        OVEN = 0,
        EX_HOOD = 1,
        PAN = 2,
        GASBAG = 3,
        COND = 4,
        EL_SHIELD = 5,
        OVEN_BAKE_INF = 6,
        PAN_BAKE_INF = 7,
        FRIDGE = 8,
        NEWSPAPER = 9,
        CALL_LIST = 10
    };

    ItemTYPE itemType = ItemTYPE::OVEN;
    engine::ClickList OnClick;

    // A tap on the object (bound to its tap trigger by the scene).
    void Clicked();

    static void Register();
};
