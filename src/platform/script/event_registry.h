#pragma once
// Static events by "Class.Event", so that a script can raise them ("raise Shop.OnBuy") and
// count their raises ("expect raised Shop.OnBuy == 1"). The game registers each static
// event it wants scripts to reach once at start; the events live for the whole program,
// so the registry keeps plain pointers to them. Raises are counted by a handler the
// registry adds to each event when it is registered.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"

namespace engine {

class Events {
public:
    static void Register(std::string qualified, Event* event);
    static Event* Find(std::string_view qualified);
    static std::vector<std::string> Names();

    // Raises of the event since the counts were last reset (a script run's start).
    static int RaiseCount(std::string_view qualified);
    static void ResetCounts();
};

}  // namespace engine
