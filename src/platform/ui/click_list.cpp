/*
 * Keeps ordered lists of handlers and runs them while they may change under the run. Bind, Add and
 * Remove build a ClickEntry and compare it by SameAs, so duplicates and removals are matched by
 * identity. Entries live in shared nodes: Dispatch copies the node pointers, and the removed flag
 * tells that copy what has left the list since. Run then calls the stored function, the method on
 * the target, or the method on a component looked up by class.
 */
#include "platform/ui/click_list.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace engine {

namespace {
// "Shop.Open" and "Open" both give "Open", so either spelling yields the same identity once a
// target is known.
std::string_view MethodPart(std::string_view m) {
    auto dot = m.rfind('.');
    return dot == std::string_view::npos ? m : m.substr(dot + 1);
}
}  // namespace

// Functions can't be compared, so only their presence counts: two handlers with the same owner,
// name and arguments are the same entry whatever they do.
bool ClickEntry::SameAs(const ClickEntry& o) const {
    return hasTarget == o.hasTarget && (!hasTarget || target.Key() == o.target.Key()) && method == o.method &&
           args == o.args && static_cast<bool>(fn) == static_cast<bool>(o.fn);
}

// An entry without a target never dies; its component is looked up anew at each run.
bool ClickEntry::Dead() const {
    if (!hasTarget) return false;
    Behaviour* b = target.Get();
    return !b || b->IsDead();
}

std::string ClickEntry::Describe() const {
    if (!hasTarget) return method;
    Behaviour* b = target.Get();
    std::string cls = b ? std::string(b->ClassName()) : std::string("(gone)");
    std::string where = b && b->gameObject() ? " on " + b->gameObject()->PathName() : "";
    return cls + "." + method + where;
}

ClickEntry MakeEntry(Behaviour* target, std::string_view method, BindArgs args) {
    ClickEntry e;
    e.hasTarget = true;
    e.target = Ref<Behaviour>(target);
    e.method = std::string(MethodPart(method));
    e.args = std::move(args);
    return e;
}

ClickEntry MakeEntry(std::string_view qualified, BindArgs args) {
    ClickEntry e;
    e.method = std::string(qualified);
    e.args = std::move(args);
    return e;
}

Behaviour* FindActiveComponent(std::string_view cls) {
    for (Object* o : World::Objects())
        if (o->activeInHierarchy() && !o->IsDestroying())
            if (Behaviour* b = o->GetComponentByClass(cls)) return b;
    return nullptr;
}

void ClickList::Insert(ClickEntry e, bool bound) {
    Prune();
    // The earlier entry wins and keeps its place, even if the new one carries another function or
    // was bound rather than added.
    if (Has(e)) return;
    auto node = std::make_shared<Node>(Node{std::move(e), bound, false});
    if (bound) {
        // Goes before the first added entry: B3 put into B1, B2, A1 gives B1, B2, B3, A1.
        auto it = std::find_if(nodes_.begin(), nodes_.end(), [](auto& n) { return !n->bound; });
        nodes_.insert(it, std::move(node));
    } else {
        nodes_.push_back(std::move(node));
    }
}

bool ClickList::Has(const ClickEntry& e) const {
    return std::any_of(nodes_.begin(), nodes_.end(), [&](auto& n) { return n->entry.SameAs(e); });
}

// Marks the node before dropping it, because a running Dispatch may still hold it in its copy.
// Does nothing when no entry matches.
void ClickList::Erase(const ClickEntry& e) {
    auto it = std::find_if(nodes_.begin(), nodes_.end(), [&](auto& n) { return n->entry.SameAs(e); });
    if (it == nodes_.end()) return;
    (*it)->removed = true;
    nodes_.erase(it);
}

// Marks dead nodes first, so the erase below handles both cases and an outer dispatch skips them
// too.
void ClickList::Prune() {
    for (auto& n : nodes_)
        if (n->entry.Dead()) n->removed = true;
    nodes_.erase(std::remove_if(nodes_.begin(), nodes_.end(), [](auto& n) { return n->removed; }),
                 nodes_.end());
}

void ClickList::Bind(Behaviour* target, std::string_view method, BindArgs args) {
    if (!target) {
        Log::Error("Click list: no component to bind " + std::string(method) + " to");
        return;
    }
    Insert(MakeEntry(target, method, std::move(args)), true);
}

void ClickList::Bind(std::string_view qualified, BindArgs args) {
    Insert(MakeEntry(qualified, std::move(args)), true);
}

void ClickList::Add(Behaviour* target, std::string_view method, BindArgs args) {
    if (!target) {
        Log::Error("Click list: no component to add " + std::string(method) + " for");
        return;
    }
    Insert(MakeEntry(target, method, std::move(args)), false);
}

void ClickList::Add(std::string_view qualified, BindArgs args) {
    Insert(MakeEntry(qualified, std::move(args)), false);
}

void ClickList::Add(Behaviour* owner, std::string_view name, std::function<void()> fn) {
    if (!fn) return;
    ClickEntry e;
    // Without an owner the handler isn't tied to a component's life and stays until it is removed
    // or the list is cleared.
    e.hasTarget = owner != nullptr;
    e.target = Ref<Behaviour>(owner);
    e.method = std::string(owner ? MethodPart(name) : name);
    e.fn = std::move(fn);
    Insert(std::move(e), false);
}

void ClickList::Remove(Behaviour* target, std::string_view method, BindArgs args) {
    ClickEntry e = MakeEntry(target, method, std::move(args));
    Erase(e);
    // An empty lambda is enough, as SameAs asks only whether a function is there.
    e.fn = [] {};  // a code-added handler of the same name
    Erase(e);
}

void ClickList::Remove(std::string_view qualified, BindArgs args) {
    ClickEntry e = MakeEntry(qualified, std::move(args));
    Erase(e);
    e.fn = [] {};
    Erase(e);
}

bool ClickList::Contains(Behaviour* target, std::string_view method, BindArgs args) const {
    ClickEntry e = MakeEntry(target, method, std::move(args));
    // A dead target is never contained, even if its entry hasn't been pruned yet.
    if (e.Dead()) return false;
    if (Has(e)) return true;
    e.fn = [] {};
    return Has(e);
}

bool ClickList::Contains(std::string_view qualified, BindArgs args) const {
    ClickEntry e = MakeEntry(qualified, std::move(args));
    if (Has(e)) return true;
    e.fn = [] {};
    return Has(e);
}

void ClickList::Clear() {
    for (auto& n : nodes_) n->removed = true;
    nodes_.clear();
}

// Dead entries may still be in nodes_, and a const method can't prune them, so they are left out
// of the count.
std::size_t ClickList::size() const {
    return static_cast<std::size_t>(
        std::count_if(nodes_.begin(), nodes_.end(), [](auto& n) { return !n->removed && !n->entry.Dead(); }));
}

std::vector<ClickEntry> ClickList::Entries() const {
    std::vector<ClickEntry> out;
    for (auto& n : nodes_)
        if (!n->removed && !n->entry.Dead()) out.push_back(n->entry);
    return out;
}

void ClickList::Run(const ClickEntry& e) {
    if (e.fn) {
        auto fn = e.fn;  // the handler may clear the list that holds it
        fn();
        return;
    }
    if (e.hasTarget) {
        Behaviour* b = e.target.Get();
        // A target that is gone is passed over silently; only a missing binding is logged.
        if (b && !Bindings::Invoke(*b, e.method, e.args))
            Log::Error("Click list: " + std::string(b->ClassName()) + "." + e.method +
                       " is not a bound method");
        return;
    }
    // "Shop.Open" splits at 4 into class "Shop" and method "Open". A name without a dot has no
    // class and ends in the error below.
    auto dot = e.method.find('.');
    std::string cls = dot == std::string::npos ? std::string() : e.method.substr(0, dot);
    Behaviour* b = cls.empty() ? nullptr : FindActiveComponent(cls);
    if (!b) {
        Log::Error("Click list: no active " + (cls.empty() ? e.method : cls) + " for " + e.method);
        return;
    }
    if (!Bindings::Invoke(*b, e.method.substr(dot + 1), e.args))
        Log::Error("Click list: " + e.method + " is not a bound method");
}

void ClickList::Dispatch() {
    Prune();
    // The list as it stands now; the nodes themselves say whether they were removed since.
    std::vector<std::shared_ptr<Node>> snapshot = nodes_;
    for (auto& n : snapshot) {
        // Checked right before each call, since an earlier handler in this run may have removed
        // the entry or destroyed its target.
        if (n->removed || n->entry.Dead()) continue;
        Run(n->entry);
    }
}

}  // namespace engine
