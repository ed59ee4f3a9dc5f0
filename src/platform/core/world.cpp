#include "platform/core/world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <limits>
#include <map>
#include <queue>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {
namespace {

constexpr double kTimeEps = 1e-7;

struct TimedCall {
    std::uint64_t id;
    Behaviour* owner;
    std::string method;
    double next;
    double interval;  // < 0: once
    std::function<void()> fn;
    bool cancelled = false;
};

struct RoutineRec {
    std::uint64_t id;
    Behaviour* owner;
    Routine::Handle h;
    WaitKind kind = WaitKind::Frame;
    double wake = 0;
    long long parkFrame = 0;
    long long parkFixed = 0;
    std::uint64_t parkSeq = 0;
    std::function<bool()> until;
    std::shared_ptr<LoadOperation> load;
    bool stopped = false;
    bool running = false;
};

// The components whose class overrides one callback, in creation order (object creation
// order, then the order added). A phase walks it by index; what is added while a walk is
// under way waits in `added` and joins when the walk ends (it could not run in that phase
// anyway: it has not started), and what is freed meanwhile is blanked, not erased.
//
// The step lists also keep a view of their entries that are not resting: the indexes of
// the unmarked items, rebuilt when `version` moved (every change of the items or of their
// marks moves it), so a walk passes the resting without visiting them.
struct CallbackList {
    std::vector<Behaviour*> items;
    std::vector<Behaviour*> added;
    int walking = 0;
    bool blanks = false;
    std::uint64_t version = 1;
    std::uint64_t awakeVersion = 0;
    std::vector<std::uint32_t> awake;
};

struct State {
    std::vector<std::unique_ptr<Object>> owned;  // creation order
    std::vector<Object*> objects;                // same order, for iteration
    // Fixed step, frame and late frame hold started components; pause and quit every one.
    CallbackList fixedList, frameList, lateList, pauseList, quitList;
    std::vector<Ref<Behaviour>> pendingStarts;
    // Components that rested this frame (their entries are marked when the frame ends), and
    // those whose entries are marked: resting until a change, and resting until a moment
    // (apart, so that the clock's check reads only those).
    std::vector<Ref<Behaviour>> restQueue;
    struct Resting {
        Ref<Behaviour> component;
        long long wakeStep;  // its RestUntil step, kept here so a due check reads no component
    };
    std::vector<Ref<Behaviour>> resting;
    std::vector<Resting> restingTimed;
    std::vector<Ref<Behaviour>> startBatch;  // the starts being run (capacity kept)
    std::vector<Object*> pendingDestroy;
    std::vector<Behaviour*> pendingRemoved;
    std::vector<Object*> held;
    int buildDepth = 0;
    int frameDepth = 0;
    std::uint64_t objectSeq = 0;

    // By phase, in the order of Phase.
    std::array<std::vector<std::function<void()>>, static_cast<std::size_t>(Phase::Reset) + 1> systems;
    std::vector<std::string> sceneOrder;
    std::map<std::string, SceneBuilder, std::less<>> scenes;
    std::map<std::string, TemplateBuilder, std::less<>> templates;
    std::string activeScene;
    std::string requestedScene;
    std::shared_ptr<LoadOperation> asyncOp;

    // Scheduler.
    std::vector<std::unique_ptr<TimedCall>> calls;
    std::uint64_t nextCallId = 1;
    bool inCallPhase = false;
    std::map<std::uint64_t, std::unique_ptr<RoutineRec>> routines;
    std::vector<RoutineRec*> runningStack;
    std::uint64_t nextRoutineId = 1;
    std::uint64_t parkSeq = 0;
};

// Inlined: every phase and most calls of the scheduler start here.
[[gnu::always_inline]] inline State& S() {
    static State s;
    return s;
}

bool EarlierOrder(const Behaviour* a, const Behaviour* b);

// The entry of a resting component in a fixed-step, frame or late-frame list carries this
// bit, so a walk passes it without reading the component. Every marked entry rested at
// g_restSerial; once detail::wakeSerial differs, all of them are woken.
constexpr std::uintptr_t kRestingBit = 1;
constinit unsigned long long g_restSerial = 0;
// The earliest fixed step at which a marked entry's RestUntil moment has passed.
constexpr long long kNoWakeStep = std::numeric_limits<long long>::max();
constinit long long g_wakeStep = kNoWakeStep;

bool Marked(const Behaviour* p) {
    return (reinterpret_cast<std::uintptr_t>(p) & kRestingBit) != 0;
}
Behaviour* Unmarked(Behaviour* p) {
    return reinterpret_cast<Behaviour*>(reinterpret_cast<std::uintptr_t>(p) & ~kRestingBit);
}
Behaviour* WithMark(Behaviour* p) {
    return reinterpret_cast<Behaviour*>(reinterpret_cast<std::uintptr_t>(p) | kRestingBit);
}

void InsertSorted(std::vector<Behaviour*>& v, Behaviour* c) {
    v.insert(std::upper_bound(v.begin(), v.end(), c, EarlierOrder), c);
}

void ListAdd(CallbackList& l, Behaviour* c) {
    if (l.walking > 0) {
        l.added.push_back(c);
    } else {
        InsertSorted(l.items, c);
        ++l.version;
    }
}

// What a walk does once its last level ends: blanks out, additions in.
void EndWalk(CallbackList& l) {
    if (l.blanks) {
        l.items.erase(std::remove(l.items.begin(), l.items.end(), nullptr), l.items.end());
        l.blanks = false;
        ++l.version;
    }
    if (l.added.empty()) return;
    for (Behaviour* c : l.added) InsertSorted(l.items, c);
    l.added.clear();
    ++l.version;
}

// Walks the list by index; fn decides what to call.
template <class Fn>
void ListWalk(CallbackList& l, Fn fn) {
    ++l.walking;
    // While any walk is under way the items neither move nor grow (additions wait in
    // `added`, frees only blank their entry), so the bounds are read once.
    Behaviour* const* items = l.items.data();
    const std::size_t n = l.items.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Behaviour* c = items[i]) fn(c);
    if (--l.walking > 0) return;
    EndWalk(l);
}

// Drops the components about to be freed.
template <class Pred>
void ListDrop(CallbackList& l, Pred gone) {
    auto& added = l.added;
    added.erase(std::remove_if(added.begin(), added.end(), gone), added.end());
    if (l.walking > 0) {
        for (auto& c : l.items)
            if (c && gone(Unmarked(c))) {
                c = nullptr;
                l.blanks = true;
                ++l.version;
            }
        return;
    }
    ++l.version;
    l.items.erase(
        std::remove_if(l.items.begin(), l.items.end(), [&](Behaviour* c) { return !c || gone(Unmarked(c)); }),
        l.items.end());
}

void ListClear(CallbackList& l) {
    ++l.version;
    if (l.walking > 0) {
        for (auto& c : l.items) c = nullptr;
        l.blanks = !l.items.empty();
    } else {
        l.items.clear();
    }
    l.added.clear();
}

void RunSystems(Phase p) {
    for (auto& fn : S().systems[static_cast<std::size_t>(p)]) fn();
}

// ---- routines -------------------------------------------------------------

void EraseRoutine(std::uint64_t id) {
    auto& r = S().routines;
    auto it = r.find(id);
    if (it == r.end()) return;
    auto rec = std::move(it->second);
    r.erase(it);
    if (rec->h) rec->h.destroy();
}

void ResumeRoutine(RoutineRec* rec) {
    auto& s = S();
    std::uint64_t id = rec->id;
    rec->running = true;
    s.runningStack.push_back(rec);
    if (rec->owner) rec->owner->Wake();  // the routine may change what its owner's step reads
    rec->h.resume();
    s.runningStack.pop_back();
    rec->running = false;
    if (rec->stopped || rec->h.done()) EraseRoutine(id);
}

void StopRoutineRec(RoutineRec* rec) {
    if (rec->running) {
        rec->stopped = true;  // destroyed once it suspends
        return;
    }
    EraseRoutine(rec->id);
}

void StopAllOf(Behaviour* owner) {
    std::vector<RoutineRec*> mine;
    for (auto& [id, rec] : S().routines)
        if (rec->owner == owner) mine.push_back(rec.get());
    for (auto* rec : mine) StopRoutineRec(rec);
}

void CancelAllCallsOf(Behaviour* owner) {
    for (auto& c : S().calls)
        if (c->owner == owner) c->cancelled = true;
}

template <class Pred>
void ResumeWhere(Pred due) {
    auto& s = S();
    std::uint64_t phaseSeq = s.parkSeq;
    // The ids due, in a buffer kept between frames (a local one when phases nest).
    static std::vector<std::uint64_t> shared;
    static bool sharedInUse = false;
    std::vector<std::uint64_t> local;
    bool mine = !sharedInUse;
    std::vector<std::uint64_t>& ids = mine ? shared : local;
    if (mine) sharedInUse = true;
    ids.clear();
    for (auto& [id, rec] : s.routines)
        if (!rec->running && !rec->stopped && rec->parkSeq <= phaseSeq && due(*rec)) ids.push_back(id);
    struct Release {
        bool mine;
        ~Release() {
            if (mine) sharedInUse = false;
        }
    } release{mine};
    for (auto id : ids) {
        auto it = s.routines.find(id);
        if (it == s.routines.end()) continue;
        RoutineRec* rec = it->second.get();
        if (rec->stopped || rec->running || rec->owner->IsDead()) continue;
        // A wait re-checks its condition at resume time: an earlier routine may have changed it.
        if (!due(*rec)) continue;
        ResumeRoutine(rec);
    }
}

void RunFixedWaits() {
    long long step = detail::clocks.fixedSteps;
    ResumeWhere([step](const RoutineRec& r) { return r.kind == WaitKind::FixedStep && r.parkFixed < step; });
}

void RunFrameWaits() {
    auto& s = S();
    ResumeWhere([&s](const RoutineRec& r) {
        switch (r.kind) {
            case WaitKind::Seconds:
                return detail::clocks.timeScale != 0 && detail::clocks.time + kTimeEps >= r.wake;
            case WaitKind::Unscaled:
                return detail::clocks.unscaledTime + kTimeEps >= r.wake;
            case WaitKind::Frame:
                return r.parkFrame < detail::clocks.frame;
            case WaitKind::Until:
                return r.parkFrame < detail::clocks.frame && r.until && r.until();
            case WaitKind::Load:
                return r.load && r.load->isDone;
            default:
                return false;
        }
    });
}

void RunLoadWaits() {
    ResumeWhere([](const RoutineRec& r) { return r.kind == WaitKind::Load && r.load && r.load->isDone; });
}

void RunEndOfFrameWaits() {
    ResumeWhere([](const RoutineRec& r) { return r.kind == WaitKind::EndOfFrame; });
}

// ---- timed calls -------------------------------------------------------------

void RunTimedCalls() {
    auto& s = S();
    if (detail::clocks.timeScale == 0) return;
    double now = detail::clocks.time;
    auto later = [](TimedCall* a, TimedCall* b) {
        return a->next != b->next ? a->next > b->next : a->id > b->id;
    };
    // A heap in a buffer kept between frames; the phase never runs inside itself.
    static std::vector<TimedCall*> due;
    due.clear();
    for (auto& c : s.calls)
        if (!c->cancelled && c->next <= now + kTimeEps) due.push_back(c.get());
    if (due.empty()) return;
    std::make_heap(due.begin(), due.end(), later);
    s.inCallPhase = true;
    while (!due.empty()) {
        std::pop_heap(due.begin(), due.end(), later);
        TimedCall* c = due.back();
        due.pop_back();
        if (c->cancelled || c->owner->IsDead()) continue;
        if (c->interval < 0) {
            c->cancelled = true;
        } else {
            c->next += c->interval;
        }
        Behaviour* owner = c->owner;
        owner->Wake();  // the call may change what its owner's step reads
        if (c->fn) {
            // The record stays put until the phase ends, even if the call cancels itself.
            c->fn();
        } else if (!Bindings::Invoke(*owner, c->method)) {
            Log::Error("Timed call " + std::string(owner->ClassName()) + "." + c->method +
                       " has no such method");
            c->cancelled = true;
        }
        if (!c->cancelled && c->interval > 0 && c->next <= now + kTimeEps) {
            due.push_back(c);
            std::push_heap(due.begin(), due.end(), later);
        }
    }
    s.inCallPhase = false;
    s.calls.erase(std::remove_if(s.calls.begin(), s.calls.end(), [](auto& c) { return c->cancelled; }),
                  s.calls.end());
}

}  // namespace

// ---- Time ------------------------------------------------------------------------

void Time::SetTimeScale(float scale) {
    detail::clocks.timeScale = scale < 0 ? 0 : scale;
}

// ---- routines API ------------------------------------------------------------------

namespace detail {
void Park(std::coroutine_handle<> h, WaitKind kind, double seconds, std::function<bool()> until,
          std::shared_ptr<LoadOperation> load) {
    auto& s = S();
    if (s.runningStack.empty()) {
        Log::Error("A routine waited outside the scheduler; it will not resume");
        return;
    }
    RoutineRec* rec = s.runningStack.back();
    (void)h;
    rec->kind = kind;
    rec->parkFrame = detail::clocks.frame;
    rec->parkFixed = detail::clocks.fixedSteps;
    rec->parkSeq = ++s.parkSeq;
    rec->until = std::move(until);
    rec->load = std::move(load);
    if (kind == WaitKind::Seconds) rec->wake = detail::clocks.time + seconds;
    if (kind == WaitKind::Unscaled) rec->wake = detail::clocks.unscaledTime + seconds;
}
}  // namespace detail

RoutineId Behaviour::StartRoutine(Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    if (dead_ || !owner_ || !owner_->activeInHierarchy()) {
        Log::Debug("Routine not started: " + std::string(ClassName()) + " on " +
                   (owner_ ? owner_->name : std::string("?")) + " is not active");
        h.destroy();
        return {};
    }
    auto& s = S();
    auto rec = std::make_unique<RoutineRec>();
    rec->id = s.nextRoutineId++;
    rec->owner = this;
    rec->h = h;
    h.promise().id = rec->id;
    RoutineRec* raw = rec.get();
    s.routines[rec->id] = std::move(rec);
    RoutineId id{raw->id};
    ResumeRoutine(raw);
    return id;
}

void Behaviour::StopRoutine(RoutineId id) {
    auto& r = S().routines;
    auto it = r.find(id.value);
    if (it == r.end() || it->second->owner != this) return;
    StopRoutineRec(it->second.get());
}

void Behaviour::StopAllRoutines() {
    StopAllOf(this);
}

bool Behaviour::IsRunning(RoutineId id) const {
    auto& r = S().routines;
    auto it = r.find(id.value);
    return it != r.end() && !it->second->stopped && it->second->owner == this;
}

// ---- timed calls API -------------------------------------------------------------

void Behaviour::CallLater(std::string_view method, double delay, std::function<void()> fn) {
    if (dead_) return;
    auto& s = S();
    s.calls.push_back(std::make_unique<TimedCall>(TimedCall{s.nextCallId++, this, std::string(method),
                                                            detail::clocks.time + std::max(0.0, delay), -1.0,
                                                            std::move(fn)}));
}

void Behaviour::CallRepeating(std::string_view method, double delay, double interval,
                              std::function<void()> fn) {
    if (dead_) return;
    auto& s = S();
    // An interval of 0 would fire without end; such a call fires once per timed-call phase.
    s.calls.push_back(std::make_unique<TimedCall>(TimedCall{s.nextCallId++, this, std::string(method),
                                                            detail::clocks.time + std::max(0.0, delay),
                                                            interval > 0 ? interval : 0.0, std::move(fn)}));
}

void Behaviour::CancelCalls(std::string_view method) {
    for (auto& c : S().calls)
        if (c->owner == this && c->method == method) c->cancelled = true;
}

void Behaviour::CancelCalls() {
    CancelAllCallsOf(this);
}

bool Behaviour::IsCalling(std::string_view method) const {
    for (auto& c : S().calls)
        if (c->owner == this && !c->cancelled && c->method == method) return true;
    return false;
}

bool Behaviour::IsCalling() const {
    for (auto& c : S().calls)
        if (c->owner == this && !c->cancelled) return true;
    return false;
}

Behaviour::~Behaviour() = default;

// ---- lifecycle -----------------------------------------------------------------

struct LifecycleAccess {
    static std::uint64_t Order(const Behaviour* c) { return c->order_; }

    static void Awaken(Behaviour* c) {
        if (c->dead_) return;
        Object* o = c->owner_;
        if (!c->created_) {
            c->created_ = true;
            c->OnCreate();
            if (c->dead_ || !o->activeInHierarchy_) return;
        }
        if (!c->enableDelivered_) {
            c->enableDelivered_ = true;
            c->OnEnable();
        }
        if (!c->started_ && !c->pendingStart_) {
            c->pendingStart_ = true;
            S().pendingStarts.push_back(Ref<Behaviour>(c));
        }
    }

    static void AwakenObject(Object* o) {
        // Components added by an earlier component's OnCreate are awakened in the same pass.
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            if (!o->activeInHierarchy_ || o->destroying_) return;
            Awaken(o->components_[i].get());
        }
    }

    static void Disable(Behaviour* c) {
        StopAllOf(c);
        if (c->enableDelivered_) {
            c->enableDelivered_ = false;
            if (!c->dead_) c->OnDisable();
        }
    }

    static void AwakenHeld(std::vector<Object*>& list) {
        std::sort(list.begin(), list.end(), [](Object* a, Object* b) { return a->seq_ < b->seq_; });
        std::vector<Ref<Object>> refs(list.begin(), list.end());
        for (auto& r : refs)
            if (Object* o = r.Get())
                if (o->activeInHierarchy_ && !o->destroying_ && !o->awakeHeld_) AwakenObject(o);
    }

    static void ReleaseHeld(std::vector<Object*>& held) {
        for (Object* o : held) o->awakeHeld_ = false;
        AwakenHeld(held);
    }

    static void ActivationChanged(std::vector<Object*>& on, std::vector<Object*>& off) {
        for (Object* o : off)
            for (std::size_t i = 0; i < o->components_.size(); ++i) Disable(o->components_[i].get());
        if (S().buildDepth > 0) return;  // held objects awaken when the build ends
        AwakenHeld(on);
    }

    // Starts of this batch run in the order they were queued; starts queued by them run
    // at the next flush. A component whose object has gone inactive is parked: it leaves
    // the queue, and showing its object queues it again (Awaken).
    static void FlushStarts() {
        auto& s = S();
        if (s.pendingStarts.empty()) return;
        std::vector<Ref<Behaviour>>& list = s.startBatch;
        list.swap(s.pendingStarts);
        for (std::size_t i = 0; i < list.size(); ++i) {
            Behaviour* c = list[i].Get();
            if (!c || c->dead_ || c->started_) continue;
            c->pendingStart_ = false;
            if (!c->owner_->activeInHierarchy_) continue;
            c->started_ = true;
            c->runnable_ = true;
            if (c->callbacks_ & detail::kOnFixedStep) ListAdd(s.fixedList, c);
            if (c->callbacks_ & detail::kOnFrame) ListAdd(s.frameList, c);
            if (c->callbacks_ & detail::kOnLateFrame) ListAdd(s.lateList, c);
            c->OnStart();
        }
        list.clear();
    }

    // The started, live, active components of one callback list, in creation order.
    // Resting ones are passed over unread while the wake serial stays put; once it moved,
    // they are woken first, so a change made earlier in the same walk reaches them as it
    // would have reached a step that ran. The walk goes by the view of the entries not
    // resting while it holds, and on by the items themselves from where it went stale.
    template <class Fn>
    static void ForEachLive(CallbackList& l, Fn fn) {
        if (l.items.empty()) return;  // nothing waits in `added` outside a walk
        ++l.walking;
        if (!S().resting.empty() || !S().restingTimed.empty()) WakeWhatIsDue();
        if (l.awakeVersion != l.version) RebuildAwake(l);
        Behaviour* const* items = l.items.data();
        const std::size_t n = l.items.size();
        const std::uint64_t version = l.version;
        const unsigned long long wake = detail::wakeSerial;
        const std::uint32_t* view = l.awake.data();
        const std::size_t m = l.awake.size();
        std::size_t from = n;
        for (std::size_t k = 0; k < m; ++k) {
            const std::uint32_t at = view[k];
            Visit(items[at], fn);
            // Something changed: the resting after this point may have to wake in this walk.
            if (l.version != version || detail::wakeSerial != wake) {
                from = at + 1;
                break;
            }
        }
        for (std::size_t i = from; i < n; ++i)
            if (Behaviour* c = items[i]) Visit(c, fn);
        if (--l.walking > 0) return;
        if (l.blanks || !l.added.empty()) EndWalk(l);
    }

    static void RebuildAwake(CallbackList& l) {
        l.awake.clear();
        for (std::size_t i = 0; i < l.items.size(); ++i)
            if (l.items[i] && !Marked(l.items[i])) l.awake.push_back(static_cast<std::uint32_t>(i));
        l.awakeVersion = l.version;
    }

    template <class Fn>
    static void Visit(Behaviour* c, Fn& fn) {
        if (Marked(c)) {
            if (!WakeWhatIsDue()) return;
            c = Unmarked(c);
            if (c->resting_) return;  // its own moment is still ahead
        }
        if (c->runnable_) {
            fn(c);
        } else if (c->resting_ && RestOver(c)) {
            WakeOne(c);
            if (c->runnable_) fn(c);
        }
    }

    // Wakes the marked entries a change or the clock has ended the rest of: every one when
    // the wake serial moved, else those whose moment passed. False when none is due.
    static bool WakeWhatIsDue() {
        if (detail::wakeSerial != g_restSerial) {
            WakeResting();
            return true;
        }
        if (detail::clocks.fixedSteps < g_wakeStep) return false;
        WakeDue();
        return true;
    }

    // Whether something happened since this component rested, or its moment passed.
    static bool RestOver(const Behaviour* c) {
        return c->restWake_ != detail::wakeSerial || detail::clocks.fixedSteps >= c->restWakeStep_;
    }

    static void WakeOne(Behaviour* c) {
        if (!c->resting_) return;
        c->resting_ = false;
        c->runnable_ = c->started_ && !c->dead_ && c->owner_ && c->owner_->activeInHierarchy_;
        NoteWake(c);
    }

    // A rest ended in the step it began or the next one saved nothing. After a few in a row
    // the component's rests are not taken for 8 steps, then 16, up to 128 while they stay
    // that short; a rest that lasts ends the count.
    static constexpr int kShortRestsBeforeKeepingAwake = 3;
    static void NoteWake(Behaviour* c) {
        const long long now = detail::clocks.fixedSteps;
        if (now - c->restStep_ > 1) {
            c->shortRests_ = 0;
            return;
        }
        if (++c->shortRests_ < kShortRestsBeforeKeepingAwake) return;
        const int doubling = std::min(c->shortRests_ - kShortRestsBeforeKeepingAwake, 4);
        c->keepAwakeUntil_ = now + (8LL << doubling);
    }

    static void Rest(Behaviour* c, long long wakeStep) {
        if (!c->runnable_) return;
        if (detail::clocks.fixedSteps < c->keepAwakeUntil_) return;
        c->restStep_ = detail::clocks.fixedSteps;
        c->runnable_ = false;
        c->resting_ = true;
        c->restWake_ = detail::wakeSerial;
        c->restWakeStep_ = wakeStep;
        S().restQueue.emplace_back(c);
    }

    // Wakes every resting component that rested before the wake serial last moved, and
    // clears the marks of their entries. Items neither move nor grow: safe inside a walk.
    static void WakeResting() {
        auto& s = S();
        for (CallbackList* l : {&s.fixedList, &s.frameList, &s.lateList})
            for (Behaviour*& e : l->items)
                if (e && Marked(e)) {
                    e = Unmarked(e);
                    ++l->version;
                }
        for (auto& r : s.resting)
            if (Behaviour* c = r.Get()) WakeOne(c);
        for (auto& r : s.restingTimed)
            if (Behaviour* c = r.component.Get()) WakeOne(c);
        s.resting.clear();
        s.restingTimed.clear();
        g_restSerial = detail::wakeSerial;
        g_wakeStep = kNoWakeStep;
        auto& q = s.restQueue;
        q.erase(std::remove_if(q.begin(), q.end(),
                               [](const Ref<Behaviour>& r) {
                                   Behaviour* c = r.Get();
                                   if (!c || !c->resting_) return true;
                                   if (!RestOver(c)) return false;
                                   WakeOne(c);
                                   return true;
                               }),
                q.end());
    }

    // The step lists a component is in, by what its class overrides (null for the others).
    static std::array<CallbackList*, 3> StepListsOf(const Behaviour* c) {
        auto& s = S();
        return {c->callbacks_ & detail::kOnFixedStep ? &s.fixedList : nullptr,
                c->callbacks_ & detail::kOnFrame ? &s.frameList : nullptr,
                c->callbacks_ & detail::kOnLateFrame ? &s.lateList : nullptr};
    }

    // The entry of c in l, marked or not (null when it has none). The lists stay in creation
    // order, marked entries included; blanks left by a walk under way are passed one by one.
    static Behaviour** EntryOf(CallbackList& l, Behaviour* c) {
        auto& v = l.items;
        auto it = l.blanks
                      ? std::find_if(v.begin(), v.end(), [c](Behaviour* e) { return e && Unmarked(e) == c; })
                      : std::lower_bound(v.begin(), v.end(), c, EarlierOrder);
        return it != v.end() && *it && Unmarked(*it) == c ? &*it : nullptr;
    }

    // Wakes the resting components whose RestUntil moment has passed, and only those: the
    // others keep resting, marked. Safe inside a walk, as WakeResting is.
    static void WakeDue() {
        auto& s = S();
        const long long now = detail::clocks.fixedSteps;
        long long next = kNoWakeStep;
        std::size_t kept = 0;
        auto& timed = s.restingTimed;
        for (std::size_t i = 0; i < timed.size(); ++i) {
            const auto& r = timed[i];
            if (r.wakeStep > now) {
                next = std::min(next, r.wakeStep);
                if (kept != i) timed[kept] = r;
                ++kept;
                continue;
            }
            Behaviour* c = r.component.Get();
            if (!c || !c->resting_) continue;
            for (CallbackList* l : StepListsOf(c))
                if (Behaviour** e = l ? EntryOf(*l, c) : nullptr; e && Marked(*e)) {
                    *e = c;
                    ++l->version;
                }
            WakeOne(c);
        }
        timed.resize(kept);
        g_wakeStep = next;
    }

    // At the end of a frame, outside every walk: the entries of what rested this frame and
    // is still resting are marked.
    static void SettleResting() {
        auto& s = S();
        if (s.restQueue.empty()) return;
        WakeWhatIsDue();  // the marks made below all rest at the serial of now
        for (auto& r : s.restQueue) {
            Behaviour* c = r.Get();
            if (!c || !c->resting_) continue;
            for (CallbackList* l : StepListsOf(c))
                if (Behaviour** e = l ? EntryOf(*l, c) : nullptr; e && !Marked(*e)) {
                    *e = WithMark(c);
                    ++l->version;
                }
            if (c->restWakeStep_ == kNoWakeStep)
                s.resting.push_back(r);
            else
                s.restingTimed.push_back({r, c->restWakeStep_});
            g_wakeStep = std::min(g_wakeStep, c->restWakeStep_);
        }
        s.restQueue.clear();
    }

    // Runs the disabled and destroyed callbacks of every pending destroy, then frees.
    static void ProcessDestroys() {
        auto& s = S();
        bool any = false;
        while (!s.pendingDestroy.empty() || !s.pendingRemoved.empty()) {
            any = true;
            std::vector<Behaviour*> removed;
            removed.swap(s.pendingRemoved);
            for (Behaviour* c : removed) Finish(c);
            std::vector<Object*> roots;
            roots.swap(s.pendingDestroy);
            for (Object* root : roots) {
                std::vector<Object*> tree;
                Collect(root, tree);
                std::sort(tree.begin(), tree.end(), [](Object* a, Object* b) { return a->seq_ < b->seq_; });
                for (Object* o : tree)
                    for (std::size_t i = 0; i < o->components_.size(); ++i) Finish(o->components_[i].get());
                for (Object* o : tree) o->dead_ = true;
            }
        }
        if (!any) return;
        ++detail::activitySerial;
        ++detail::wakeSerial;
        // A child moved out from under a destroyed object before the end of the frame lives on.
        std::vector<Object*> spared;
        for (Object* o : s.objects)
            if (o->destroying_ && !o->dead_) {
                o->destroying_ = false;
                spared.push_back(o);
            }
        AwakenHeld(spared);
        // Free: calls of finished components (already cancelled), dead components off
        // their objects, dead objects out of the world.
        if (!s.inCallPhase)
            s.calls.erase(
                std::remove_if(s.calls.begin(), s.calls.end(), [](auto& c) { return c->cancelled; }),
                s.calls.end());
        auto finished = [](Behaviour* c) { return c->finished_; };
        for (CallbackList* l : {&s.fixedList, &s.frameList, &s.lateList, &s.pauseList, &s.quitList})
            ListDrop(*l, finished);
        for (Object* o : s.objects) {
            if (o->dead_) continue;
            auto& comps = o->components_;
            comps.erase(std::remove_if(comps.begin(), comps.end(), [](auto& c) { return c->finished_; }),
                        comps.end());
            auto& ch = o->children_;
            ch.erase(std::remove_if(ch.begin(), ch.end(), [](Object* c) { return c->dead_; }), ch.end());
        }
        s.objects.erase(
            std::remove_if(s.objects.begin(), s.objects.end(), [](Object* o) { return o->dead_; }),
            s.objects.end());
        s.owned.erase(std::remove_if(s.owned.begin(), s.owned.end(), [](auto& o) { return o->dead_; }),
                      s.owned.end());
    }

    static void Collect(Object* o, std::vector<Object*>& out) {
        out.push_back(o);
        for (Object* c : o->children_) Collect(c, out);
    }

    static void Finish(Behaviour* c) {
        if (c->finished_) return;
        StopAllOf(c);
        CancelAllCallsOf(c);
        if (c->enableDelivered_) {
            c->enableDelivered_ = false;
            c->OnDisable();
        }
        bool created = c->created_;
        c->dead_ = true;
        c->runnable_ = false;
        c->resting_ = false;
        c->finished_ = true;
        if (created) c->OnDestroy();
        StopAllOf(c);  // a routine started by OnDisable or OnDestroy
        CancelAllCallsOf(c);
    }

    static void MarkDestroying(Object* o) {
        o->destroying_ = true;
        for (Object* c : o->children_) MarkDestroying(c);
    }

    static void Attach(Object* o, std::unique_ptr<Behaviour> c, std::uint8_t callbacks) {
        auto& s = S();
        Behaviour* raw = c.get();
        raw->owner_ = o;
        raw->order_ = (o->seq_ << 16) | std::min<std::uint32_t>(o->nextComponent_++, 0xffff);
        raw->callbacks_ = callbacks;
        o->components_.push_back(std::move(c));
        if (callbacks & detail::kOnAppPause) ListAdd(s.pauseList, raw);
        if (callbacks & detail::kOnAppQuit) ListAdd(s.quitList, raw);
        if (o->activeInHierarchy_ && !o->awakeHeld_ && !o->destroying_) Awaken(raw);
    }

    static void Remove(Behaviour* c) {
        if (c->dead_) return;
        StopAllOf(c);
        CancelAllCallsOf(c);
        c->dead_ = true;  // no callbacks, calls, routines or handlers from now on
        c->runnable_ = false;
        c->resting_ = false;
        S().pendingRemoved.push_back(c);
    }

    static void DestroyAllNow(bool keptToo) {
        auto& s = S();
        std::vector<Object*> roots;
        for (Object* o : s.objects)
            if (!o->parent_ && !o->destroying_ && (keptToo || !o->kept_)) roots.push_back(o);
        for (Object* r : roots) {
            MarkDestroying(r);
            s.pendingDestroy.push_back(r);
        }
        ProcessDestroys();
    }

    static void BuildScene(const std::string& name) {
        auto& s = S();
        auto it = s.scenes.find(name);
        if (it == s.scenes.end()) return;
        RunSystems(Phase::SceneChange);
        DestroyAllNow(false);
        s.activeScene = name;
        s.asyncOp.reset();
        BuildScope scope;
        it->second();
    }
};

namespace {
bool EarlierOrder(const Behaviour* a, const Behaviour* b) {
    return LifecycleAccess::Order(Unmarked(const_cast<Behaviour*>(a))) <
           LifecycleAccess::Order(Unmarked(const_cast<Behaviour*>(b)));
}
}  // namespace

void Behaviour::Rest() {
    LifecycleAccess::Rest(this, kNoWakeStep);
}

void Behaviour::RestUntil(float fixedTime) {
    // The first step whose time, as Time::fixedTime() gives it, is above the moment.
    // A moment that is not a number or not ahead wakes it at once; one beyond any run, never.
    const double steps = std::floor(static_cast<double>(fixedTime) / Time::kFixedDelta);
    long long step = 0;
    if (steps > 1e15) {
        step = kNoWakeStep;
    } else if (steps >= 1) {
        step = static_cast<long long>(steps) - 1;
        while (static_cast<float>(static_cast<double>(step) * Time::kFixedDelta) <= fixedTime) ++step;
    }
    LifecycleAccess::Rest(this, step);
}

// The others resting wake too: the wake serial moves. That is what keeps every marked entry
// one that rested at the same serial.
void Behaviour::Wake() {
    if (!resting_) return;
    LifecycleAccess::WakeOne(this);
    World::WakeResting();
}

// ---- Object -------------------------------------------------------------------

Object::~Object() = default;

void Object::Attach(std::unique_ptr<Behaviour> c, std::uint8_t callbacks) {
    LifecycleAccess::Attach(this, std::move(c), callbacks);
}

void Object::RemoveComponent(Behaviour* component) {
    if (component && component->owner_ == this) LifecycleAccess::Remove(component);
}

Object* Object::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

Object* Object::FindChild(std::string_view childName) const {
    for (Object* c : children_)
        if (c->name == childName && !c->dead_) return c;
    return nullptr;
}

Object* Object::FindPath(std::string_view path) const {
    const Object* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        cur = cur->FindChild(part);
    }
    return const_cast<Object*>(cur);
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    auto& ch = parent_->children_;
    return static_cast<int>(std::find(ch.begin(), ch.end(), this) - ch.begin());
}

void Object::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& ch = parent_->children_;
    ch.erase(std::find(ch.begin(), ch.end(), this));
    index = std::clamp(index, 0, static_cast<int>(ch.size()));
    ch.insert(ch.begin() + index, this);
}

bool Object::IsChildOf(const Object* ancestor) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == ancestor) return true;
    return false;
}

void Object::SetParent(Object* newParent, bool keepWorldPosition) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent refused: " + newParent->name + " is under " + name);
        return;
    }
    Vec3 world = position();
    if (parent_) {
        auto& ch = parent_->children_;
        ch.erase(std::find(ch.begin(), ch.end(), this));
    }
    parent_ = newParent;
    if (newParent) newParent->children_.push_back(this);
    if (keepWorldPosition) SetPosition(world);
    std::vector<Object*> on, off;
    RecomputeActive(newParent ? newParent->activeInHierarchy_ : true, on, off);
    LifecycleAccess::ActivationChanged(on, off);
}

namespace {
Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * 3.14159265358979f / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
float SafeDiv(float a, float b) {
    return b == 0 ? 0 : a / b;
}
}  // namespace

Vec3 Object::LocalToWorld(Vec3 local) const {
    Vec3 p{local.x * localScale.x, local.y * localScale.y, local.z * localScale.z};
    p = Rotate(p, localEulerAngles.z) + localPosition;
    return parent_ ? parent_->LocalToWorld(p) : p;
}

Vec3 Object::WorldToLocal(Vec3 world) const {
    Vec3 p = parent_ ? parent_->WorldToLocal(world) : world;
    p = Rotate(p - localPosition, -localEulerAngles.z);
    return {SafeDiv(p.x, localScale.x), SafeDiv(p.y, localScale.y), SafeDiv(p.z, localScale.z)};
}

Vec3 Object::position() const {
    return parent_ ? parent_->LocalToWorld(localPosition) : localPosition;
}

void Object::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->WorldToLocal(world) : world;
}

Vec3 Object::lossyScale() const {
    Vec3 s = localScale;
    for (const Object* o = parent_; o; o = o->parent_)
        s = {s.x * o->localScale.x, s.y * o->localScale.y, s.z * o->localScale.z};
    return s;
}

void Object::RecomputeActive(bool parentActive, std::vector<Object*>& turnedOn,
                             std::vector<Object*>& turnedOff) {
    bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        ++detail::activitySerial;
        ++detail::wakeSerial;
        for (auto& c : components_) {
            c->runnable_ = now && c->started_ && !c->dead_;
            c->resting_ = false;
        }
        (now ? turnedOn : turnedOff).push_back(this);
    }
    for (Object* c : children_) c->RecomputeActive(now, turnedOn, turnedOff);
}

namespace {
// The lists of objects a show or hide turns on and off, one pair per nesting level (an
// enable handler may show or hide more), kept between calls so a show allocates nothing.
// A deque: a deeper level added never moves the lists the outer calls are walking.
struct ActivationLists {
    std::deque<std::vector<Object*>> on, off;
    std::size_t depth = 0;
};
ActivationLists& Activations() {
    static auto* lists = new ActivationLists();
    return *lists;
}
}  // namespace

void Object::SetActive(bool active) {
    if (activeSelf_ == active || dead_) return;
    activeSelf_ = active;
    // Counted even where the object's place in the scene keeps it hidden: what was read of
    // its own flag may be stale now.
    ++detail::activitySerial;
    ++detail::wakeSerial;
    ActivationLists& lists = Activations();
    if (lists.on.size() <= lists.depth) {
        lists.on.emplace_back();
        lists.off.emplace_back();
    }
    std::vector<Object*>& on = lists.on[lists.depth];
    std::vector<Object*>& off = lists.off[lists.depth];
    on.clear();
    off.clear();
    struct Level {
        std::size_t& depth;
        explicit Level(std::size_t& d) : depth(d) { ++depth; }
        ~Level() { --depth; }
    } level(lists.depth);
    RecomputeActive(parent_ ? parent_->activeInHierarchy_ : true, on, off);
    LifecycleAccess::ActivationChanged(on, off);
}

bool Object::IsKept() const {
    const Object* o = this;
    while (o->parent_) o = o->parent_;
    return o->kept_;
}

Behaviour* Object::GetComponentByClass(std::string_view className) const {
    for (auto& c : components_)
        if (!c->dead_ && c->ClassName() == className) return c.get();
    return nullptr;
}

void Object::SendMessage(std::string_view method) const {
    for (std::size_t i = 0; i < components_.size(); ++i) Bindings::Invoke(*components_[i], method);
}
void Object::SendMessage(std::string_view method, int arg) const {
    for (std::size_t i = 0; i < components_.size(); ++i) Bindings::Invoke(*components_[i], method, {arg});
}
void Object::SendMessage(std::string_view method, std::string_view arg) const {
    for (std::size_t i = 0; i < components_.size(); ++i)
        Bindings::Invoke(*components_[i], method, {std::string(arg)});
}

std::string Object::PathName() const {
    std::string p = name;
    for (const Object* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

// ---- BuildScope -----------------------------------------------------------------

BuildScope::BuildScope() {
    ++S().buildDepth;
}

BuildScope::~BuildScope() {
    auto& s = S();
    if (--s.buildDepth > 0) return;
    std::vector<Object*> held;
    held.swap(s.held);
    LifecycleAccess::ReleaseHeld(held);
}

// ---- World ----------------------------------------------------------------------

bool World::Building() {
    return S().buildDepth > 0;
}

Object* World::CreateObject(std::string name, Object* parent) {
    return CreateObject(std::move(name), parent, parent ? parent->layer : Layer::World);
}

Object* World::CreateObject(std::string name, Object* parent, Layer layer) {
    auto& s = S();
    auto obj = std::unique_ptr<Object>(new Object());
    Object* o = obj.get();
    o->name = std::move(name);
    o->layer = layer;
    o->seq_ = ++s.objectSeq;
    ++detail::wakeSerial;
    if (parent && parent->dead_) parent = nullptr;
    if (parent) {
        o->parent_ = parent;
        parent->children_.push_back(o);
        o->activeInHierarchy_ = parent->activeInHierarchy_;
        o->destroying_ = parent->destroying_;
    } else {
        o->activeInHierarchy_ = true;
    }
    if (s.buildDepth > 0) {
        o->awakeHeld_ = true;
        s.held.push_back(o);
    }
    s.owned.push_back(std::move(obj));
    s.objects.push_back(o);
    return o;
}

void World::Destroy(Object* obj) {
    if (!obj || obj->destroying_) return;
    LifecycleAccess::MarkDestroying(obj);
    S().pendingDestroy.push_back(obj);
}

void World::Destroy(Behaviour* component) {
    if (component && component->gameObject()) component->gameObject()->RemoveComponent(component);
}

void World::Keep(Object* obj) {
    if (!obj) return;
    while (obj->parent_) obj = obj->parent_;
    obj->kept_ = true;
}

Object* World::Find(std::string_view name) {
    for (Object* o : S().objects)
        if (o->activeInHierarchy_ && !o->dead_ && o->name == name) return o;
    return nullptr;
}

Object* World::FindPath(std::string_view path) {
    auto slash = path.find('/');
    Object* first = Find(path.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    return first->FindPath(path.substr(slash + 1));
}

Object* World::FindWithTag(std::string_view tag) {
    for (Object* o : S().objects)
        if (o->activeInHierarchy_ && !o->dead_ && o->tag == tag) return o;
    return nullptr;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) {
    std::vector<Object*> out;
    for (Object* o : S().objects)
        if (o->activeInHierarchy_ && !o->dead_ && o->tag == tag) out.push_back(o);
    return out;
}

std::vector<Object*> World::FindAllNamed(std::string_view name) {
    std::vector<Object*> out;
    for (Object* o : S().objects)
        if (o->activeInHierarchy_ && !o->dead_ && o->name == name) out.push_back(o);
    return out;
}

const std::vector<Object*>& World::Objects() {
    return S().objects;
}

std::vector<Object*> World::Roots() {
    std::vector<Object*> out;
    for (Object* o : S().objects)
        if (!o->parent_ && !o->dead_) out.push_back(o);
    return out;
}

void World::RegisterTemplate(std::string path, TemplateBuilder builder) {
    S().templates[std::move(path)] = std::move(builder);
}

bool World::HasTemplate(std::string_view path) {
    return S().templates.count(path) > 0;
}

namespace {
// Builds the template's tree; called inside a BuildScope, so nothing wakes before the
// caller has placed it. Null (logged) when there is no such template.
Object* BuildTemplate(std::string_view path) {
    auto& t = S().templates;
    auto it = t.find(path);
    if (it == t.end()) {
        Log::Error("No template at \"" + std::string(path) + "\"");
        return nullptr;
    }
    return it->second();
}
}  // namespace

Object* World::Instantiate(std::string_view path, Object* parent) {
    BuildScope scope;
    Object* root = BuildTemplate(path);
    if (!root) return nullptr;
    root->name += "(Clone)";
    if (parent) root->SetParent(parent, false);
    return root;
}

namespace {
void SetLayerTree(Object* o, Layer l) {
    o->layer = l;
    for (Object* c : o->children()) SetLayerTree(c, l);
}
}  // namespace

Object* World::AddChildFromTemplate(Object* parent, std::string_view path) {
    BuildScope scope;
    Object* root = BuildTemplate(path);
    if (!root) return nullptr;
    if (parent) {
        root->SetParent(parent, false);
        SetLayerTree(root, parent->layer);
    }
    root->localPosition = {};
    root->localEulerAngles = {};
    root->localScale = {1, 1, 1};
    root->SetActive(true);
    return root;
}

void World::RegisterScene(std::string name, SceneBuilder builder) {
    auto& s = S();
    if (!s.scenes.count(name)) s.sceneOrder.push_back(name);
    s.scenes[std::move(name)] = std::move(builder);
}

const std::vector<std::string>& World::SceneNames() {
    return S().sceneOrder;
}

void World::LoadScene(std::string_view name) {
    auto& s = S();
    if (!s.scenes.count(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name");
        return;
    }
    s.requestedScene = std::string(name);
}

void World::LoadScene(int buildIndex) {
    auto& order = S().sceneOrder;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(order.size())) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " couldn't be loaded");
        return;
    }
    LoadScene(order[static_cast<std::size_t>(buildIndex)]);
}

std::shared_ptr<LoadOperation> World::LoadSceneAsync(std::string_view name) {
    auto& s = S();
    if (!s.scenes.count(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name");
        return nullptr;
    }
    auto op = std::make_shared<LoadOperation>();
    op->sceneName = std::string(name);
    s.asyncOp = op;
    return op;
}

void World::LoadSceneNow(std::string_view name) {
    auto& s = S();
    if (s.frameDepth > 0) {
        LoadScene(name);
        return;
    }
    if (!s.scenes.count(name)) {
        Log::Error("Scene '" + std::string(name) + "' couldn't be loaded: no scene of that name");
        return;
    }
    s.requestedScene.clear();
    LifecycleAccess::BuildScene(std::string(name));
}

const std::string& World::ActiveSceneName() {
    return S().activeScene;
}

bool World::SceneChangePending() {
    return !S().requestedScene.empty();
}

void World::AddSystem(Phase phase, std::function<void()> fn) {
    S().systems[static_cast<std::size_t>(phase)].push_back(std::move(fn));
}

namespace {
// A background load creeps to 0.9 and completes in the frame activation is allowed.
void AdvanceLoad(bool atEndOfFrame) {
    auto& s = S();
    auto op = s.asyncOp;
    if (!op || op->isDone) return;
    if (!atEndOfFrame) {
        ++op->framesRun;
        op->progress = std::min(0.9f, 0.3f * static_cast<float>(op->framesRun));
    }
    if (op->allowSceneActivation && op->progress >= 0.9f) {
        op->progress = 1.0f;
        op->isDone = true;
        s.requestedScene = op->sceneName;
    }
}
}  // namespace

void World::Frame(double realDelta) {
    auto& s = S();
    // The phases share their iteration buffers: a frame never runs inside another.
    if (s.frameDepth > 0) {
        Log::Error("World::Frame called from inside a frame; ignored");
        return;
    }
    if (!(realDelta >= 0)) realDelta = 0;  // also NaN
    ++s.frameDepth;
    auto& clk = detail::clocks;
    ++clk.frame;
    clk.unscaledDelta = realDelta;
    clk.unscaledTime += realDelta;
    clk.delta = std::min(realDelta * clk.timeScale, Time::kMaxDelta);
    clk.time += clk.delta;

    RunSystems(Phase::InputRead);

    while (static_cast<double>(clk.fixedSteps + 1) * Time::kFixedDelta <= clk.time + kTimeEps) {
        ++clk.fixedSteps;
        clk.inFixed = true;
        LifecycleAccess::FlushStarts();
        LifecycleAccess::ForEachLive(s.fixedList, [](Behaviour* c) { c->OnFixedStep(); });
        RunFixedWaits();
        clk.inFixed = false;
    }

    RunSystems(Phase::InputDispatch);
    LifecycleAccess::FlushStarts();
    LifecycleAccess::ForEachLive(s.frameList, [](Behaviour* c) { c->OnFrame(); });
    RunTimedCalls();
    AdvanceLoad(false);
    RunFrameWaits();
    RunSystems(Phase::Animate);
    LifecycleAccess::ForEachLive(s.lateList, [](Behaviour* c) { c->OnLateFrame(); });
    RunSystems(Phase::Draw);
    RunEndOfFrameWaits();
    LifecycleAccess::ProcessDestroys();
    LifecycleAccess::SettleResting();

    AdvanceLoad(true);
    if (s.asyncOp && s.asyncOp->isDone) RunLoadWaits();
    --s.frameDepth;
    if (!s.requestedScene.empty()) {
        std::string next;
        next.swap(s.requestedScene);
        LifecycleAccess::BuildScene(next);
    }
}

void World::RunToFixedStep(double fps) {
    long long before = detail::clocks.fixedSteps;
    for (int i = 0; i < 600 && detail::clocks.fixedSteps == before; ++i) Frame(1.0 / fps);
}

void World::SendAppPause(bool paused) {
    ListWalk(S().pauseList, [paused](Behaviour* c) {
        if (!c->IsDead() && c->gameObject()->activeInHierarchy() && c->Started()) c->OnAppPause(paused);
    });
}

void World::SendAppQuit() {
    ListWalk(S().quitList, [](Behaviour* c) {
        if (!c->IsDead() && c->gameObject()->activeInHierarchy()) c->OnAppQuit();
    });
}

void World::Reset() {
    auto& s = S();
    // Objects are freed at once here, which the running phases could not survive.
    if (s.frameDepth > 0) {
        Log::Error("World::Reset called from inside a frame; ignored");
        return;
    }
    LifecycleAccess::DestroyAllNow(true);
    for (auto& [id, rec] : s.routines)
        if (rec->h) rec->h.destroy();
    s.routines.clear();
    s.calls.clear();
    s.pendingStarts.clear();
    s.restQueue.clear();
    s.resting.clear();
    s.restingTimed.clear();
    g_wakeStep = kNoWakeStep;
    for (CallbackList* l : {&s.fixedList, &s.frameList, &s.lateList, &s.pauseList, &s.quitList})
        ListClear(*l);
    s.held.clear();
    s.activeScene.clear();
    s.requestedScene.clear();
    s.asyncOp.reset();
    detail::clocks = detail::Clocks{};
    RunSystems(Phase::Reset);
}

}  // namespace engine
