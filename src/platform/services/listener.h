#pragma once
// Callbacks that a service keeps until a later frame must not reach a component that has
// gone in the meantime.
//
// ListenerRef keeps a listener interface pointer; when the listener is a component (the
// usual case) it also keeps a weak handle to it and reads empty once the component is
// removed or destroyed. A listener that is not a component is the caller's to keep alive.
//
// BindTo wraps a callback so that it does nothing once `owner` is gone:
//   Services::Games().Authenticate(BindTo(this, [this](bool ok) { OnSignedIn(ok); }));
#include <utility>

#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace engine {

template <class L>
class ListenerRef {
public:
    ListenerRef() = default;
    ListenerRef(L* listener) : ptr_(listener) {
        if (auto* component = dynamic_cast<Behaviour*>(listener)) {
            guarded_ = true;
            owner_ = component;
        }
    }
    L* Get() const {
        if (!ptr_) return nullptr;
        if (guarded_) {
            Behaviour* b = owner_.Get();
            if (!b || b->IsDead()) return nullptr;
        }
        return ptr_;
    }
    explicit operator bool() const { return Get() != nullptr; }

private:
    L* ptr_ = nullptr;
    bool guarded_ = false;
    Ref<Behaviour> owner_;
};

template <class F>
auto BindTo(Behaviour* owner, F fn) {
    return [owner = Ref<Behaviour>(owner), fn = std::move(fn)](auto&&... args) mutable {
        Behaviour* b = owner.Get();
        if (b && !b->IsDead()) fn(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace engine
