#pragma once
// Routines: C++20 coroutines owned by a component. A routine runs synchronously
// until its first wait, then resumes in the frame phase its wait names. Stopping a
// routine (or deactivating or destroying its owner) destroys its frame, so a stopped
// routine never resumes.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;
class LoadOperation;

class Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
        std::uint64_t id = 0;  // set by the scheduler when started
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : h_(h) {}
    Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = o.h_;
            o.h_ = {};
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() {
        if (h_) h_.destroy();
    }
    Handle Release() {
        Handle h = h_;
        h_ = {};
        return h;
    }

private:
    Handle h_{};
};

// Names a started routine so that it can be stopped; 0 = none.
struct RoutineId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
};

enum class WaitKind { Seconds, Unscaled, FixedStep, Frame, EndOfFrame, Until, Load };

namespace detail {
// Parks the routine currently running in the scheduler until its wait ends.
void Park(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> until,
          std::shared_ptr<LoadOperation> load);
}  // namespace detail

struct WaitBase {
    bool await_ready() const noexcept { return false; }
    void await_resume() const noexcept {}
};

// Scaled game seconds.
struct WaitSeconds : WaitBase {
    double seconds;
    explicit WaitSeconds(double s) : seconds(s) {}
    void await_suspend(std::coroutine_handle<> h) { detail::Park(h, WaitKind::Seconds, seconds, {}, {}); }
};
// Real seconds, also while the time scale is 0.
struct WaitUnscaled : WaitBase {
    double seconds;
    explicit WaitUnscaled(double s) : seconds(s) {}
    void await_suspend(std::coroutine_handle<> h) { detail::Park(h, WaitKind::Unscaled, seconds, {}, {}); }
};
// Resumes after the next fixed step's fixed callbacks.
struct WaitFixedStep : WaitBase {
    void await_suspend(std::coroutine_handle<> h) { detail::Park(h, WaitKind::FixedStep, 0, {}, {}); }
};
// Resumes in the next frame's routine phase.
struct WaitFrame : WaitBase {
    void await_suspend(std::coroutine_handle<> h) { detail::Park(h, WaitKind::Frame, 0, {}, {}); }
};
// Resumes after this frame has been drawn.
struct WaitEndOfFrame : WaitBase {
    void await_suspend(std::coroutine_handle<> h) { detail::Park(h, WaitKind::EndOfFrame, 0, {}, {}); }
};
// Resumes in the first routine phase in which the condition holds.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition && condition(); }
    void await_suspend(std::coroutine_handle<> h) { detail::Park(h, WaitKind::Until, 0, condition, {}); }
    void await_resume() const noexcept {}
};
// Resumes once a background scene load is done.
struct WaitLoad : WaitBase {
    std::shared_ptr<LoadOperation> op;
    explicit WaitLoad(std::shared_ptr<LoadOperation> o) : op(std::move(o)) {}
    void await_suspend(std::coroutine_handle<> h) { detail::Park(h, WaitKind::Load, 0, {}, op); }
};

}  // namespace engine
