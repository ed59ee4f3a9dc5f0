#pragma once
// Click lists: what a button, an event trigger or a tween's completion calls.
//
// An entry is (weak component handle, method name, arguments); that triple is its identity.
// Adding an entry that is already there keeps one copy. Entries bound by the scene (Bind)
// come first, entries added at run time (Add) follow in the order added. Clear empties the
// list, scene-bound entries included. A dispatch runs over the list as it stood when the
// dispatch began: an entry added meanwhile runs from the next dispatch, one removed is
// skipped unless it has already run. Entries of destroyed components drop out.
//
// Methods are called through the bindings registry ("Class.Method"). An entry may instead
// hold a function (code-added handlers); its name then stands in for the method in its
// identity. An entry without a component, named "Class.Method", calls the first active
// component of that class when it runs.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bindings.h"
#include "platform/core/handle.h"

namespace engine {

struct ClickEntry {
    Ref<Behaviour> target;
    bool hasTarget = false;
    std::string method;  // "Method" of the target's class, or "Class.Method" without target
    BindArgs args;
    std::function<void()> fn;  // code-added handler, named by `method`

    bool SameAs(const ClickEntry& o) const;
    // The component is gone.
    bool Dead() const;
    std::string Describe() const;
};

class ClickList {
public:
    ClickList() = default;
    ClickList(const ClickList&) = delete;
    ClickList& operator=(const ClickList&) = delete;

    // Scene bindings: before every added entry. `method` is "Method" or "Class.Method".
    void Bind(Behaviour* target, std::string_view method, BindArgs args = {});
    // "Class.Method" on whichever component of that class is active when it runs.
    void Bind(std::string_view qualified, BindArgs args = {});

    void Add(Behaviour* target, std::string_view method, BindArgs args = {});
    void Add(std::string_view qualified, BindArgs args = {});
    void Add(Behaviour* owner, std::string_view name, std::function<void()> fn);

    void Remove(Behaviour* target, std::string_view method, BindArgs args = {});
    void Remove(std::string_view qualified, BindArgs args = {});

    bool Contains(Behaviour* target, std::string_view method, BindArgs args = {}) const;
    bool Contains(std::string_view qualified, BindArgs args = {}) const;

    void Clear();
    // Live entries.
    std::size_t size() const;
    bool empty() const { return size() == 0; }
    std::vector<ClickEntry> Entries() const;

    // Runs the entries (see the header comment).
    void Dispatch();

    // Engine-style names.
    void AddListener(Behaviour* owner, std::string_view name, std::function<void()> fn) {
        Add(owner, name, std::move(fn));
    }
    void AddListener(Behaviour* target, std::string_view method, BindArgs args = {}) {
        Add(target, method, std::move(args));
    }
    void RemoveListener(Behaviour* target, std::string_view method, BindArgs args = {}) {
        Remove(target, method, std::move(args));
    }
    void RemoveAllListeners() { Clear(); }

private:
    struct Node {
        ClickEntry entry;
        bool bound = false;
        bool removed = false;
    };
    void Insert(ClickEntry e, bool bound);
    void Erase(const ClickEntry& e);
    bool Has(const ClickEntry& e) const;
    void Prune();
    static void Run(const ClickEntry& e);

    std::vector<std::shared_ptr<Node>> nodes_;
};

// Builds the entry the overloads above take.
ClickEntry MakeEntry(Behaviour* target, std::string_view method, BindArgs args = {});
ClickEntry MakeEntry(std::string_view qualified, BindArgs args = {});

// The first active component whose class is `cls`, or null.
Behaviour* FindActiveComponent(std::string_view cls);

}  // namespace engine
