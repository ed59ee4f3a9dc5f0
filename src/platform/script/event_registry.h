#pragma once
// Static events by "Class.Event", so that a script can raise them ("raise Shop.OnBuy").
// The game registers each static event it wants scripts to reach once at start; the
// events live for the whole program, so the registry keeps plain pointers to them.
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
};

}  // namespace engine
