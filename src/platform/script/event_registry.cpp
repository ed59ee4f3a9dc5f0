/*
 * Keeps one process-wide table from event name to event pointer; Register hangs a counting handler
 * on the event, and the other calls look up, list or reset what the table holds.
 */
#include "platform/script/event_registry.h"

#include <map>
#include <memory>

namespace engine {
namespace {
struct Entry {
    Event* event = nullptr;
    std::shared_ptr<int> raises = std::make_shared<int>(0);
    std::uint64_t counter = 0;  // the counting handler's id on the event
};
std::map<std::string, Entry, std::less<>>& Table() {
    static std::map<std::string, Entry, std::less<>> t;
    return t;
}
}  // namespace

void Events::Register(std::string qualified, Event* event) {
    if (!event) return;
    Entry& e = Table()[std::move(qualified)];
    if (e.event == event) return;
    // A name registered again for another event takes its handler along, and the shared count
    // carries on. The same event twice returns above, so a raise is not counted double.
    if (e.event) e.event->Remove(e.counter);
    e.event = event;
    e.counter = event->Add([raises = e.raises] { ++*raises; });
}

Event* Events::Find(std::string_view qualified) {
    auto it = Table().find(qualified);
    return it == Table().end() ? nullptr : it->second.event;
}

std::vector<std::string> Events::Names() {
    std::vector<std::string> out;
    for (auto& [name, e] : Table()) out.push_back(name);
    return out;
}

int Events::RaiseCount(std::string_view qualified) {
    auto it = Table().find(qualified);
    return it == Table().end() ? 0 : *it->second.raises;
}

void Events::ResetCounts() {
    for (auto& [name, e] : Table()) *e.raises = 0;
}

}  // namespace engine
