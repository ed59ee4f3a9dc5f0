/*
 * Raise sweeps out handlers whose owner is gone, then calls the rest from a copy of the list, so a
 * handler may add, remove or clear without upsetting the loop. The copy shares each entry's
 * removed flag with the live list, which is how RemoveKey and Clear reach a raise already under
 * way.
 */
#include "platform/core/event.h"

#include <algorithm>

namespace engine {

bool Event::Has(const Key& k) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == k; });
}

void Event::AddEntry(const Key& k, Ref<Behaviour> owner, Fn fn) {
    entries_.push_back(Entry{k, owner, true, std::move(fn), std::make_shared<bool>(false)});
}

std::uint64_t Event::Add(Fn fn) {
    Key k;
    // Ids start at 1 and keys of bound handlers keep id 0, so the two kinds never match.
    k.id = nextId_++;
    entries_.push_back(Entry{k, {}, false, std::move(fn), std::make_shared<bool>(false)});
    return k.id;
}

void Event::RemoveKey(const Key& k) {
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == k; });
    if (it == entries_.end()) return;
    *it->removed = true;
    entries_.erase(it);
}

void Event::Remove(std::uint64_t id) {
    Key k;
    k.id = id;
    RemoveKey(k);
}

void Event::Clear() {
    for (auto& e : entries_) *e.removed = true;
    entries_.clear();
}

// Leaves out dead owners' entries that no Raise has swept yet.
std::size_t Event::Count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        if (!e.bound) return true;
        Behaviour* b = e.owner.Get();
        return b && !b->IsDead();
    });
}

void Event::Raise() {
    // Handlers of dead components drop out before the snapshot.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) {
                                      if (!e.bound) return false;
                                      Behaviour* b = e.owner.Get();
                                      return !b || b->IsDead();
                                  }),
                   entries_.end());
    std::vector<Entry> snapshot = entries_;
    for (auto& e : snapshot) {
        if (*e.removed) continue;
        if (e.bound) {
            // Checked again because an earlier handler in this raise may have destroyed the owner,
            // which fn calls through a raw pointer.
            Behaviour* b = e.owner.Get();
            if (!b || b->IsDead()) continue;
        }
        e.fn();
    }
}

}  // namespace engine
