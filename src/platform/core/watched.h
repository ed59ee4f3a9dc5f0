#pragma once
// A value many steps read and a few places write: each change wakes the resting components
// (see Behaviour::Rest), so a step that rests on it sees the new value at its next walk.
// It reads as a plain T.
#include "platform/core/world.h"

namespace engine {

template <class T>
class Watched {
public:
    constexpr Watched() = default;
    constexpr Watched(T v) : v_(v) {}  // NOLINT: reads and writes as a plain T
    constexpr Watched(const Watched&) = default;

    operator T() const { return v_; }  // NOLINT

    Watched& operator=(T v) {
        Set(v);
        return *this;
    }
    Watched& operator=(const Watched& o) {
        Set(o.v_);
        return *this;
    }
    Watched& operator+=(T d) {
        Set(static_cast<T>(v_ + d));
        return *this;
    }
    Watched& operator-=(T d) {
        Set(static_cast<T>(v_ - d));
        return *this;
    }
    Watched& operator++() { return *this += 1; }
    Watched& operator--() { return *this -= 1; }
    T operator++(int) {
        T old = v_;
        *this += 1;
        return old;
    }
    T operator--(int) {
        T old = v_;
        *this -= 1;
        return old;
    }

    // The stored value itself, for the script bindings: a script command wakes the resting
    // components before it runs, so its writes need no wake of their own.
    T* Raw() { return &v_; }

private:
    void Set(T v) {
        if (v == v_) return;
        v_ = v;
        World::WakeResting();
    }
    T v_{};
};

}  // namespace engine
