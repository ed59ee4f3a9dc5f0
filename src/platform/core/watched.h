#pragma once
// A value many steps read and a few places write: each change wakes the resting components
// (see Behaviour::Rest), so a step that rests on it sees the new value at its next walk.
// It reads as a plain T.
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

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
    WatchedText(std::string s) : s_(std::move(s)) {}  // NOLINT: reads and writes as a string
    WatchedText(const char* s) : s_(s ? s : "") {}    // NOLINT
    WatchedText(const WatchedText&) = default;

    operator const std::string&() const noexcept { return s_; }  // NOLINT
    operator std::string_view() const noexcept { return s_; }    // NOLINT
    const std::string& str() const noexcept { return s_; }

    WatchedText& operator=(const WatchedText& o) { return *this = o.s_; }
    WatchedText& operator=(const std::string& v) {
        if (v != s_) {
            s_ = v;
            World::WakeResting();
        }
        return *this;
    }
    WatchedText& operator=(std::string&& v) {
        if (v != s_) {
            s_ = std::move(v);
            World::WakeResting();
        }
        return *this;
    }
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
    WatchedText& operator+=(char c) {
        s_ += c;
        World::WakeResting();
        return *this;
    }
    void clear() { *this = std::string_view(); }

    const char* c_str() const noexcept { return s_.c_str(); }
    const char* data() const noexcept { return s_.data(); }
    std::size_t size() const noexcept { return s_.size(); }
    std::size_t length() const noexcept { return s_.size(); }
    bool empty() const noexcept { return s_.empty(); }
    char operator[](std::size_t i) const { return s_[i]; }
    char front() const { return s_.front(); }
    char back() const { return s_.back(); }
    std::string::const_iterator begin() const noexcept { return s_.begin(); }
    std::string::const_iterator end() const noexcept { return s_.end(); }
    std::size_t find(std::string_view v, std::size_t from = 0) const noexcept { return s_.find(v, from); }
    std::size_t find(char c, std::size_t from = 0) const noexcept { return s_.find(c, from); }
    std::size_t rfind(std::string_view v, std::size_t from = std::string::npos) const noexcept {
        return s_.rfind(v, from);
    }
    std::size_t rfind(char c, std::size_t from = std::string::npos) const noexcept {
        return s_.rfind(c, from);
    }
    std::string substr(std::size_t from = 0, std::size_t n = std::string::npos) const {
        return s_.substr(from, n);
    }
    bool starts_with(std::string_view v) const noexcept { return s_.starts_with(v); }
    bool ends_with(std::string_view v) const noexcept { return s_.ends_with(v); }
    int compare(std::string_view v) const noexcept { return std::string_view(s_).compare(v); }

    friend bool operator==(const WatchedText& a, const WatchedText& b) noexcept { return a.s_ == b.s_; }
    friend bool operator==(const WatchedText& a, std::string_view b) noexcept {
        return std::string_view(a.s_) == b;
    }
    friend bool operator==(const WatchedText& a, const std::string& b) noexcept { return a.s_ == b; }
    friend bool operator==(const WatchedText& a, const char* b) noexcept {
        return std::string_view(a.s_) == std::string_view(b ? b : "");
    }
    friend std::string operator+(const WatchedText& a, std::string_view b) { return a.s_ + std::string(b); }
    friend std::string operator+(std::string_view a, const WatchedText& b) { return std::string(a) + b.s_; }
    friend std::string operator+(const WatchedText& a, const std::string& b) { return a.s_ + b; }
    friend std::string operator+(const std::string& a, const WatchedText& b) { return a + b.s_; }
    friend std::string operator+(const WatchedText& a, const char* b) { return a.s_ + (b ? b : ""); }
    friend std::string operator+(const char* a, const WatchedText& b) { return (a ? a : "") + b.s_; }
    friend std::string operator+(const WatchedText& a, char b) { return a.s_ + b; }
    friend std::string operator+(char a, const WatchedText& b) { return a + b.s_; }
    friend std::ostream& operator<<(std::ostream& out, const WatchedText& t) { return out << t.s_; }

    // The stored text itself, for the script bindings: a script command wakes the resting
    // components before it runs, so its writes need no wake of their own.
    std::string* Raw() { return &s_; }

private:
    std::string s_;
};

}  // namespace engine
