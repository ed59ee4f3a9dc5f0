#pragma once
// Scene objects and their components.
//
// Callback order (the written contract other code relies on):
//  - OnCreate runs once per component, when its object is first active in the scene
//    (at load, at instantiation, when added to an active object, or when first shown);
//    OnEnable runs right after it, and again every time the object becomes active.
//    Both run object by object in creation order, components in the order added,
//    inside the call that activated them.
//  - OnStart runs once, before the component's first fixed step or frame.
//  - OnFixedStep, OnFrame, OnLateFrame: see World::Frame for the phase order.
//  - OnDisable runs when the object stops being active in the scene (at once) or when it
//    is destroyed (at the end of the frame); OnDestroy runs at the end of the frame of
//    the destroy. Handles read empty from that point.
//  - OnAppPause / OnAppQuit reach every component of every active object.
// Behaviours get their callbacks whatever their `enabled` flag; widgets, tweens and
// colliders read the flag themselves.
// The frame loop visits only the components whose class overrides a step callback
// (OnFixedStep, OnFrame, OnLateFrame, OnAppPause, OnAppQuit): AddComponent<T> notes which
// ones T overrides, so a passive widget costs nothing per frame.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/hot.h"
#include "platform/core/math.h"
#include "platform/core/routine.h"

namespace engine {

class Object;
class World;
struct LifecycleAccess;

enum class Layer { World, UI };

class Behaviour;

namespace detail {
// The step callbacks a class overrides, one bit each.
enum CallbackBit : std::uint8_t {
    kOnFixedStep = 1,
    kOnFrame = 2,
    kOnLateFrame = 4,
    kOnAppPause = 8,
    kOnAppQuit = 16,
};

// True unless &T::fn names Behaviour's own no-op. A member that cannot be named here
// (overloaded, not public) counts as overridden: visiting it costs a call, missing it
// would lose one.
#define KV_DETAIL_OVERRIDES(fn, Sig)                       \
    template <class T>                                     \
    constexpr bool Overrides_##fn() {                      \
        if constexpr (requires { &T::fn; })                \
            return !std::is_same_v<decltype(&T::fn), Sig>; \
        else                                               \
            return true;                                   \
    }
KV_DETAIL_OVERRIDES(OnFixedStep, void (Behaviour::*)())
KV_DETAIL_OVERRIDES(OnFrame, void (Behaviour::*)())
KV_DETAIL_OVERRIDES(OnLateFrame, void (Behaviour::*)())
KV_DETAIL_OVERRIDES(OnAppPause, void (Behaviour::*)(bool))
KV_DETAIL_OVERRIDES(OnAppQuit, void (Behaviour::*)())
#undef KV_DETAIL_OVERRIDES

template <class T>
constexpr std::uint8_t CallbacksOf() {
    return static_cast<std::uint8_t>(
        (Overrides_OnFixedStep<T>() ? kOnFixedStep : 0) | (Overrides_OnFrame<T>() ? kOnFrame : 0) |
        (Overrides_OnLateFrame<T>() ? kOnLateFrame : 0) | (Overrides_OnAppPause<T>() ? kOnAppPause : 0) |
        (Overrides_OnAppQuit<T>() ? kOnAppQuit : 0));
}

// A component as T, or null. dynamic_cast runs once per pair of (the component's class,
// T); later look-ups compare the class's type id and add the offset found then, so look-ups
// by type in the frame paths cost a short scan, not a walk of the class hierarchy.
template <class T>
T* ComponentCast(Behaviour* c);
}  // namespace detail

#define KV_CLASS(Name)                                    \
public:                                                   \
    static constexpr std::string_view kClassName = #Name; \
    std::string_view ClassName() const override {         \
        return kClassName;                                \
    }                                                     \
    bool IsA(std::string_view n) const override {         \
        return n == kClassName;                           \
    }

// A component class derived from another component class: it answers to its own name and
// to every base's ("SeedsPanelManager" finds a SeedsPanelManagerDistr1).
#define KV_SUBCLASS(Name, Base)                           \
public:                                                   \
    static constexpr std::string_view kClassName = #Name; \
    std::string_view ClassName() const override {         \
        return kClassName;                                \
    }                                                     \
    bool IsA(std::string_view n) const override {         \
        return n == kClassName || Base::IsA(n);           \
    }

namespace detail {
// Moves whenever a component's `enabled` changes, so that a pass keeping the enabled ones
// of its components (the tweens') knows to look again.
inline constinit unsigned long long enabledSerial = 1;
}  // namespace detail

// A component's `enabled`: reads and writes as a bool; a change moves detail::enabledSerial.
class EnabledFlag {
public:
    constexpr EnabledFlag(bool v = true) : v_(v) {}  // NOLINT: reads and writes as a bool
    constexpr EnabledFlag(const EnabledFlag&) = default;
    operator bool() const { return v_; }  // NOLINT
    EnabledFlag& operator=(bool v) {
        if (v != v_) {
            v_ = v;
            ++detail::enabledSerial;
        }
        return *this;
    }
    EnabledFlag& operator=(const EnabledFlag& o) { return *this = o.v_; }
    // The flag itself, for the script bindings: a script command moves the wake serial
    // before it runs, and the passes that keep enabled components watch that too.
    bool* Raw() { return &v_; }

private:
    bool v_;
};

class Behaviour : public Handled {
public:
    Behaviour() = default;
    ~Behaviour() override;

    virtual std::string_view ClassName() const { return "Behaviour"; }
    // True for this class's name and, for a KV_SUBCLASS, its bases' names.
    virtual bool IsA(std::string_view n) const { return n == ClassName(); }

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnFixedStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppQuit() {}

    Object* gameObject() const { return owner_; }
    Object& object() const { return *owner_; }
    EnabledFlag enabled = true;
    // Removed or destroyed: no further callbacks, calls or routines.
    bool IsDead() const { return dead_; }
    bool Started() const { return started_; }

    // Routines. Starting one on a component whose object is not active does nothing.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();
    bool IsRunning(RoutineId id) const;

    // Timed calls per method name, on scaled time.
    void CallLater(std::string_view method, double delay, std::function<void()> fn = {});
    void CallRepeating(std::string_view method, double delay, double interval, std::function<void()> fn = {});
    void CancelCalls(std::string_view method);
    void CancelCalls();
    bool IsCalling(std::string_view method) const;
    bool IsCalling() const;

    template <class T>
    T* GetComponent() const;

    // For a step that found nothing to do and will find nothing while the world stays as it
    // is: takes the component out of its fixed-step, frame and late-frame walks (every one of
    // them, so each of its step callbacks must be idle alike). It is back in them, in its
    // place, as soon as any object turns active or inactive or is freed, the store or a
    // Watched value changes, a script runs a command, an input event is delivered, an object
    // is made, a routine or timed call of its own runs, a method is called on it by name,
    // World::WakeResting() is called or Wake() is. Routines, timed calls and handlers still
    // run while it rests. Code that changes what the step reads in any other way calls Wake().
    // A component whose rests keep ending at once (something it may read changes every step)
    // stays in the walks for a while instead: its steps find nothing to do, so running them
    // changes nothing, and that costs less than resting and waking at every step.
    void Rest();
    // Rests as Rest() does, and wakes too at the first fixed step whose Time::fixedTime() is
    // above `fixedTime`: for a step that waits for a moment.
    void RestUntil(float fixedTime);
    void Wake();
    bool Resting() const { return resting_; }

private:
    friend class Object;
    friend class World;
    friend struct LifecycleAccess;
    Object* owner_ = nullptr;
    std::uint64_t order_ = 0;  // (object creation order, component order) flattened
    bool created_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;
    bool dead_ = false;
    bool finished_ = false;  // disabled and destroyed callbacks delivered
    bool pendingStart_ = false;
    // Started, alive and on an active object: what the phases call. Kept as one flag so a
    // phase's walk reads the component alone, not its object too.
    bool runnable_ = false;
    bool resting_ = false;             // out of the walks until the wake serial moves
    std::uint8_t callbacks_ = 0xff;    // detail::CallbackBit of what the class overrides
    unsigned long long restWake_ = 0;  // detail::wakeSerial when it rested
    long long restWakeStep_ = 0;       // the fixed step that wakes it (RestUntil)
    // Rests ended at once: the fixed step of the last rest, how many rests in a row were
    // ended in that step or the next, and the step before which a rest is not taken.
    long long restStep_ = 0;
    long long keepAwakeUntil_ = 0;
    int shortRests_ = 0;
};

class Object : public Handled {
public:
    ~Object() override;

    std::string name;
    std::string tag;
    Layer layer = Layer::World;
    Vec3 localPosition;
    Vec3 localEulerAngles;
    Vec3 localScale{1, 1, 1};

    // Hierarchy. Children are kept in order; finds by index, name and path see
    // inactive children too.
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object* GetChild(int index) const;
    Object* FindChild(std::string_view childName) const;
    // "a/b/c": a direct child path below this object.
    Object* FindPath(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    // Keeps the world position unless keepWorldPosition is false.
    void SetParent(Object* newParent, bool keepWorldPosition = true);
    bool IsChildOf(const Object* ancestor) const;

    // World transform (2D: position, z-rotation and scale compose through parents).
    KV_HOT Vec3 position() const;
    void SetPosition(Vec3 world);
    Vec3 lossyScale() const;
    Vec3 WorldToLocal(Vec3 world) const;
    KV_HOT Vec3 LocalToWorld(Vec3 local) const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    bool IsDestroying() const { return destroying_; }
    bool IsKept() const;
    std::uint64_t Seq() const { return seq_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        Attach(std::move(c), detail::CallbacksOf<T>());
        return raw;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (!c->dead_)
                if (auto* t = detail::ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (!c->dead_)
                if (auto* t = detail::ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    // Self first, then ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Object* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    // Self first, then active descendants depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (Object* c : children_)
            if (includeInactive || c->activeSelf_)
                if (auto* t = c->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    Behaviour* GetComponentByClass(std::string_view className) const;
    const std::vector<std::unique_ptr<Behaviour>>& components() const { return components_; }
    // Stops the component's routines, calls and handlers now; its disabled and
    // destroyed callbacks run at the end of the frame.
    void RemoveComponent(Behaviour* component);

    // Sends a message by method name to every answering component; none is no error.
    void SendMessage(std::string_view method) const;
    void SendMessage(std::string_view method, int arg) const;
    void SendMessage(std::string_view method, std::string_view arg) const;

    // "Root/Child/Leaf", for logs and scripts.
    std::string PathName() const;

private:
    friend class World;
    friend struct LifecycleAccess;
    Object() = default;
    void Attach(std::unique_ptr<Behaviour> c, std::uint8_t callbacks);
    void RecomputeActive(bool parentActive, std::vector<Object*>& turnedOn, std::vector<Object*>& turnedOff);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        for (auto& c : components_)
            if (!c->dead_)
                if (auto* t = detail::ComponentCast<T>(c.get())) out.push_back(t);
        for (Object* ch : children_)
            if (includeInactive || ch->activeSelf_) ch->CollectInChildren<T>(out, includeInactive);
    }

    Object* parent_ = nullptr;
    std::vector<Object*> children_;
    std::vector<std::unique_ptr<Behaviour>> components_;
    std::uint64_t seq_ = 0;
    std::uint32_t nextComponent_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    bool dead_ = false;
    bool kept_ = false;
    bool awakeHeld_ = false;  // built inside a scene build or instantiate; awakened after
};

namespace detail {
template <class T>
T* ComponentCast(Behaviour* c) {
    if constexpr (std::is_same_v<T, Behaviour>) {
        return c;
    } else {
        struct Seen {
            const std::type_info* type;
            std::ptrdiff_t offset;  // from the Behaviour to its T, when it is one
            bool is;
        };
        // Grows once per class ever looked up as T; the world runs on one thread.
        static std::vector<Seen> seen;
        const std::type_info* type = &typeid(*c);
        for (const Seen& s : seen)
            if (s.type == type)
                return s.is ? reinterpret_cast<T*>(reinterpret_cast<char*>(c) + s.offset) : nullptr;
        T* t = dynamic_cast<T*>(c);
        seen.push_back({type, t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : 0, t != nullptr});
        return t;
    }
}
}  // namespace detail

template <class T>
T* Behaviour::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine
