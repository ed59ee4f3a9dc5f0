#pragma once
// Events without arguments. A raise runs the handlers in subscription order over the
// list as it stood when the raise began: a handler removed during the raise is skipped
// unless it has already run, one added runs from the next raise. A handler bound to a
// component is dropped once that component is removed or destroyed.
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace engine {

class Event {
public:
    using Fn = std::function<void()>;

    // A handler of a component's method; adding the same (component, method) twice keeps one.
    template <class C>
    void Add(C* owner, void (C::*method)()) {
        Key key = MakeKey(owner, method);
        if (Has(key)) return;
        AddEntry(key, Ref<Behaviour>(owner), [owner, method] { (owner->*method)(); });
    }
    template <class C>
    void Remove(C* owner, void (C::*method)()) {
        RemoveKey(MakeKey(owner, method));
    }
    // A free handler; the returned id removes it.
    std::uint64_t Add(Fn fn);
    void Remove(std::uint64_t id);
    void Clear();
    void Raise();
    std::size_t Count() const;
    void operator()() { Raise(); }

private:
    struct Key {
        std::uint64_t owner = 0;
        unsigned char method[sizeof(void(Behaviour::*)()) * 2] = {};
        std::uint64_t id = 0;
        bool operator==(const Key& o) const {
            return owner == o.owner && id == o.id && std::memcmp(method, o.method, sizeof method) == 0;
        }
    };
    struct Entry {
        Key key;
        Ref<Behaviour> owner;
        bool bound = false;
        Fn fn;
        std::shared_ptr<bool> removed;
    };
    template <class C, class M>
    static Key MakeKey(C* owner, M method) {
        static_assert(sizeof(M) <= sizeof(Key::method));
        Key k;
        k.owner = Ref<Behaviour>(owner).Key();
        std::memcpy(k.method, &method, sizeof(M));
        return k;
    }
    bool Has(const Key& k) const;
    void AddEntry(const Key& k, Ref<Behaviour> owner, Fn fn);
    void RemoveKey(const Key& k);

    std::vector<Entry> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine
