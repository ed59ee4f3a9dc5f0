#pragma once
// Weak handles: a Ref<T> names an object or component by slot and generation and
// reads empty once its target has been destroyed. Every reference a component keeps
// across frames, and every static that points at a scene object, is a Ref.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class Handled;

namespace detail {
// Storage made before any code runs and never torn down: no guard on each use, and
// still there for whatever runs during static teardown.
template <class T>
union Immortal {
    T value;
    constexpr Immortal() : value() {}
    ~Immortal() {}
};
}  // namespace detail

class HandleTable {
public:
    struct Slot {
        Handled* ptr = nullptr;
        std::uint32_t gen = 1;
    };
    static std::uint32_t Alloc(Handled* p);
    static void Free(std::uint32_t index);
    static Handled* Get(std::uint32_t index, std::uint32_t gen) {
        auto& s = Slots();
        if (index >= s.size()) return nullptr;
        const Slot& slot = s[index];
        return slot.gen == gen ? slot.ptr : nullptr;
    }
    static std::uint32_t Gen(std::uint32_t index) { return Slots()[index].gen; }

private:
    // Every Ref read goes through here, many times a step. Never freed, so handles
    // released at program exit still find it.
    static std::vector<Slot>& Slots() { return slots_.value; }
    static constinit inline detail::Immortal<std::vector<Slot>> slots_{};
    static std::vector<std::uint32_t>& FreeList();
};

// Base of everything a Ref can name.
class Handled {
public:
    Handled() : index_(HandleTable::Alloc(this)), gen_(HandleTable::Gen(index_)) {}
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    virtual ~Handled() { HandleTable::Free(index_); }
    std::uint32_t HandleIndex() const { return index_; }
    std::uint32_t HandleGen() const { return gen_; }

private:
    std::uint32_t index_;
    std::uint32_t gen_;
};

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (p) {
            index_ = p->HandleIndex();
            gen_ = p->HandleGen();
        }
    }
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    Ref(const Ref<U>& o) : Ref(o.Get()) {}

    // An empty Ref (generation 0) matches no slot: slots never hold generation 0.
    T* Get() const { return static_cast<T*>(HandleTable::Get(index_, gen_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    void Reset() { index_ = 0, gen_ = 0; }

    // Identity of the slot, for equality of entries whose target may be gone.
    std::uint64_t Key() const { return (std::uint64_t(index_) << 32) | gen_; }

private:
    std::uint32_t index_ = 0;
    std::uint32_t gen_ = 0;
};

}  // namespace engine
