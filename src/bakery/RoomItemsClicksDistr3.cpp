/*
 * Decides what a tap on a room object does. A tap passes the type and panel checks, may move the
 * camera, and only then reaches the handlers in OnClick, so a refused tap runs none of them.
 */
#include "bakery/RoomItemsClicksDistr3.h"

#include "platform/core/bindings.h"
#include "platform/core/reflect.h"
#include "shell/Globals.h"
#include "shell/MoveCamToTarget.h"

void RoomItemsClicksDistr3::Clicked() {
    using T = ItemTYPE;
    const int type = static_cast<int>(itemType);
    // The number is tested because itemType is a bound field and could hold a value with no
    // enumerator. A new type above 10 is ignored until this bound is raised.
    if (itemType == T::EX_HOOD || type < 0 || type > 10) return;
    if (Globals::PlaxOpened) return;
    switch (itemType) {
        case T::OVEN:
        case T::PAN:
        case T::GASBAG:
        case T::NEWSPAPER:
        case T::CALL_LIST:
            MoveCamToTarget::MoveCamToPos(gameObject()->position());
            break;
        // The conditioner, switchboard, both bake-info types and the fridge leave the camera where
        // it is but still dispatch.
        default:
            break;
    }
    OnClick.Dispatch();
}

void RoomItemsClicksDistr3::Register() {
    using C = RoomItemsClicksDistr3;
    using engine::Bindings;
    using T = C::ItemTYPE;
    engine::reflect::EnumNames<T>({{T::OVEN, "OVEN"},
                                   {T::EX_HOOD, "EX_HOOD"},
                                   {T::PAN, "PAN"},
                                   {T::GASBAG, "GASBAG"},
                                   {T::COND, "COND"},
                                   {T::EL_SHIELD, "EL_SHIELD"},
                                   {T::OVEN_BAKE_INF, "OVEN_BAKE_INF"},
                                   {T::PAN_BAKE_INF, "PAN_BAKE_INF"},
                                   {T::FRIDGE, "FRIDGE"},
                                   {T::NEWSPAPER, "NEWSPAPER"},
                                   {T::CALL_LIST, "CALL_LIST"}});
    Bindings::Field<&C::itemType>("itemType");
    // Shows the handlers as one line of text, with a comma between entries and none before the
    // first.
    Bindings::ComputedField("RoomItemsClicksDistr3.OnClick", [](engine::Behaviour& b) {
        std::string out;
        for (const engine::ClickEntry& e : static_cast<C&>(b).OnClick.Entries())
            out += (out.empty() ? "" : ", ") + e.Describe();
        return out;
    });
    Bindings::Method<&C::Clicked>("Clicked");
}
