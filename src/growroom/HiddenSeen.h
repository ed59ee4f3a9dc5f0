#pragma once
// A step that keeps a few objects hidden checks them once and then only watches for a change:
// the own flag of an object under a parent that is active in the scene cannot switch without
// the object turning active, which moves World::ActivitySerial(), as does freeing any object.
// So objects seen hidden under active parents stay hidden while the serial stays put and the
// handles still name the same targets (compared by their keys).
#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/core/object.h"
#include "platform/core/world.h"

namespace growroom {

template <std::size_t N>
class HiddenSeen {
public:
    using Keys = std::array<std::uint64_t, N>;
    using Objects = std::array<engine::Object*, N>;

    // True while the objects Remember() last saw hidden, under the same handle keys, are
    // certain to be hidden still.
    bool Holds(const Keys& keys) const {
        if (!valid_) return false;
        for (std::size_t i = 0; i < N; ++i)
            if (keys[i] != keys_[i]) return false;
        return serial_ == engine::World::ActivitySerial();
    }

    // Looks at the objects the handle keys name now (null for an empty handle): when each is
    // hidden under a parent active in the scene (or at the root), Holds() answers true from
    // here on until something changes.
    void Remember(const Keys& keys, const Objects& objects) {
        valid_ = false;
        for (engine::Object* o : objects)
            if (o && (o->activeSelf() || (o->parent() && !o->parent()->activeInHierarchy()))) return;
        keys_ = keys;
        serial_ = engine::World::ActivitySerial();
        valid_ = true;
    }

private:
    Keys keys_{};
    unsigned long long serial_ = 0;
    bool valid_ = false;
};

}  // namespace growroom
