#include "platform/script/event_registry.h"

#include <map>

namespace engine {
namespace {
std::map<std::string, Event*, std::less<>>& Table() {
    static std::map<std::string, Event*, std::less<>> t;
    return t;
}
}  // namespace

void Events::Register(std::string qualified, Event* event) {
    if (event) Table()[std::move(qualified)] = event;
}

Event* Events::Find(std::string_view qualified) {
    auto it = Table().find(qualified);
    return it == Table().end() ? nullptr : it->second;
}

std::vector<std::string> Events::Names() {
    std::vector<std::string> out;
    for (auto& [name, ev] : Table()) out.push_back(name);
    return out;
}

}  // namespace engine
