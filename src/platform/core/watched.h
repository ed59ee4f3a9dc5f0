#pragma once
// A value many steps read and a few places write: each change wakes the resting components
// (see Behaviour::Rest), so a step that rests on it sees the new value at its next walk.
// It reads as a plain T.
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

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

// A text that steps read and compare, such as what a label shows: a write that changes it
// wakes the resting components, as Watched does, so a step that puts back a text written
// from outside can rest. It reads as a const std::string; writes go through assignment,
// +=, clear() and the other members below.
class WatchedText {
public:
    WatchedText() = default;
    WatchedText(std::string_view s) : s_(s) {}      // NOLINT: reads and writes as a string
    WatchedText(const char* s) : s_(s ? s : "") {}  // NOLINT
    WatchedText(const WatchedText&) = default;

    operator const std::string&() const noexcept { return s_; }  // NOLINT
    operator std::string_view() const noexcept { return s_; }    // NOLINT
    const std::string& str() const noexcept { return s_; }

    WatchedText& operator=(const WatchedText& o) { return *this = std::string_view(o.s_); }
    WatchedText& operator=(std::string_view v) {
        if (v != s_) {
            s_.assign(v);
            World::WakeResting();
        }
        return *this;
    }
    WatchedText& operator=(const char* v) { return *this = std::string_view(v ? v : ""); }
    WatchedText& operator+=(std::string_view v) {
        if (!v.empty()) {
            s_.append(v);
            World::WakeResting();
        }
        return *this;
    }
    void clear() { *this = std::string_view(); }

    const char* c_str() const noexcept { return s_.c_str(); }
    std::size_t size() const noexcept { return s_.size(); }
    bool empty() const noexcept { return s_.empty(); }
    std::size_t find(std::string_view v, std::size_t from = 0) const noexcept { return s_.find(v, from); }
    std::size_t rfind(std::string_view v, std::size_t from = std::string::npos) const noexcept {
        return s_.rfind(v, from);
    }

    friend bool operator==(const WatchedText& a, std::string_view b) noexcept { return a.str() == b; }
    friend std::ostream& operator<<(std::ostream& out, const WatchedText& t) { return out << t.s_; }

    // The stored text itself, for the script bindings: a script command wakes the resting
    // components before it runs, so its writes need no wake of their own.
    std::string* Raw() { return &s_; }

private:
    std::string s_;
};

}  // namespace engine
