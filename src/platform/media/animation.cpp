/*
 * Plays keyframe clips on an object and its children. Clips are shared, read-only data found by
 * name; a ClipPlayer samples the tracks of one clip at its own time, writes the values to the
 * objects and then fires the events it passed. Animation plays a clip directly, while Animator
 * picks clips through named states and transitions. Both join an AnimWalk list while enabled, and
 * their AdvanceAll functions step the listed components in creation order, so OnCreate must come
 * before OnEnable.
 */
#include "platform/media/animation.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/core/log.h"
#include "platform/core/time.h"

namespace engine {

// Both hooks start empty; until they are set, Read gives 0 for colours and Apply skips colour
// tracks.
std::function<bool(Object&, Color&)> AnimationHooks::getColor;
std::function<void(Object&, Color)> AnimationHooks::setColor;

// Holds the end values outside the keys and blends linearly between them: keys (0, 0) and (0.4,
// -0.15) give -0.075 at 0.2. Active does not blend but steps, taking the last key whose time has
// been reached. Keys must be in time order, as Key() keeps them.
float AnimTrack::Sample(float t) const {
    if (keys.empty()) return 0;
    if (property == AnimProperty::Active) {
        float v = keys.front().value;
        for (const AnimKey& k : keys)
            if (k.time <= t) v = k.value;
        return v;
    }
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const AnimKey& a = keys[i - 1];
        const AnimKey& b = keys[i];
        if (t <= b.time) {
            float span = b.time - a.time;
            return span > 0 ? a.value + (b.value - a.value) * ((t - a.time) / span) : b.value;
        }
    }
    return keys.back().value;
}

// One track exists per property and path, and later calls add keys to it. The relative flag counts
// only in the call that creates the track.
AnimationClip& AnimationClip::Key(AnimProperty property, float time, float value, std::string_view path,
                                  bool relative) {
    auto it = std::find_if(tracks.begin(), tracks.end(),
                           [&](const AnimTrack& t) { return t.property == property && t.path == path; });
    if (it == tracks.end()) {
        tracks.push_back({std::string(path), property, {}, relative});
        it = tracks.end() - 1;
    }
    // upper_bound puts a key after those of equal time, so two keys at one time make a jump in the
    // order they were added.
    auto pos = std::upper_bound(it->keys.begin(), it->keys.end(), time,
                                [](float t, const AnimKey& k) { return t < k.time; });
    it->keys.insert(pos, {time, value});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string method, BindArgs args) {
    AnimEvent e{time, std::move(method), std::move(args)};
    auto pos = std::upper_bound(events.begin(), events.end(), time,
                                [](float t, const AnimEvent& ev) { return t < ev.time; });
    events.insert(pos, std::move(e));
    return *this;
}

namespace {

std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>>& Registry() {
    static std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    return clips;
}

// Built-in clips for names the game plays where no clip was registered.
std::shared_ptr<const AnimationClip> BuiltIn(std::string_view name) {
    if (name.substr(0, 4) == "Hand") {
        // The tutorial's pointing hand: a steady beckoning pulse.
        AnimationClip c;
        c.name = std::string(name);
        c.length = 0.8f;
        c.loop = true;
        // The keys are offsets from the scale found at the start: a scale of 1 goes to 0.85 at 0.4
        // seconds and back to 1 at 0.8, so the loop closes without a jump.
        for (auto p : {AnimProperty::ScaleX, AnimProperty::ScaleY})
            c.Key(p, 0, 0, "", true).Key(p, 0.4f, -0.15f, "", true).Key(p, 0.8f, 0, "", true);
        return std::make_shared<const AnimationClip>(std::move(c));
    }
    if (name == "SliderPolice") {
        // The police gauge: three quick swells after a sale.
        AnimationClip c;
        c.name = "SliderPolice";
        c.length = 0.9f;
        // Peaks of +0.2 fall at 0.15, 0.45 and 0.75 seconds, with a return to the base at 0.3 and
        // 0.6.
        for (auto p : {AnimProperty::ScaleX, AnimProperty::ScaleY})
            for (int i = 0; i < 3; ++i)
                c.Key(p, 0.3f * i, 0, "", true).Key(p, 0.3f * i + 0.15f, 0.2f, "", true);
        // Closes the third swell; without this key Sample would hold +0.2 from 0.75 seconds on.
        for (auto p : {AnimProperty::ScaleX, AnimProperty::ScaleY}) c.Key(p, 0.9f, 0, "", true);
        return std::make_shared<const AnimationClip>(std::move(c));
    }
    return nullptr;
}

Object* Target(Object& root, const std::string& path) {
    return path.empty() ? &root : root.FindPath(path);
}

float Read(Object& o, AnimProperty p) {
    switch (p) {
        case AnimProperty::PositionX:
            return o.localPosition.x;
        case AnimProperty::PositionY:
            return o.localPosition.y;
        case AnimProperty::PositionZ:
            return o.localPosition.z;
        case AnimProperty::ScaleX:
            return o.localScale.x;
        case AnimProperty::ScaleY:
            return o.localScale.y;
        case AnimProperty::ScaleZ:
            return o.localScale.z;
        case AnimProperty::RotationZ:
            return o.localEulerAngles.z;
        case AnimProperty::Active:
            return o.activeSelf() ? 1.0f : 0.0f;
        default: {
            Color c;
            if (!AnimationHooks::getColor || !AnimationHooks::getColor(o, c)) return 0;
            return p == AnimProperty::ColorR   ? c.r
                   : p == AnimProperty::ColorG ? c.g
                   : p == AnimProperty::ColorB ? c.b
                                               : c.a;
        }
    }
}

}  // namespace

void AnimationClips::Register(AnimationClip clip) {
    // The name is copied out before the clip is moved from. Registering a name again replaces the
    // entry, while players already on the old clip keep it through their shared pointer.
    std::string name = clip.name;
    Registry()[name] = std::make_shared<const AnimationClip>(std::move(clip));
}

std::shared_ptr<const AnimationClip> AnimationClips::Find(std::string_view name) {
    auto it = Registry().find(name);
    if (it != Registry().end()) return it->second;
    return BuiltIn(name);
}

void AnimationClips::Clear() {
    Registry().clear();
}

// ---- ClipPlayer -------------------------------------------------------------

bool ClipPlayer::Start(std::string_view clipName, Object& root) {
    auto clip = AnimationClips::Find(clipName);
    // A failed lookup returns before anything is changed, so a clip already playing goes on.
    if (!clip) return false;
    clip_ = std::move(clip);
    name_ = std::string(clipName);
    // One base per track, by index, read before Apply writes the first pose. Relative tracks add
    // to it on every Apply; adding to the current value instead would pile up frame after frame. A
    // track without a target keeps base 0.
    bases_.assign(clip_->tracks.size(), 0.0f);
    for (std::size_t i = 0; i < clip_->tracks.size(); ++i)
        if (Object* o = Target(root, clip_->tracks[i].path)) bases_[i] = Read(*o, clip_->tracks[i].property);
    time_ = 0;
    playing_ = true;
    Apply(root);
    return true;
}

void ClipPlayer::Apply(Object& root) {
    if (!clip_) return;
    // Colour channels of one object are written together.
    struct Pending {
        Object* obj;
        Color c;
    };
    // Several channel tracks edit one colour read from the object, so channels without a track
    // keep their value and the setter runs once per object.
    std::vector<Pending> colours;
    for (std::size_t i = 0; i < clip_->tracks.size(); ++i) {
        const AnimTrack& t = clip_->tracks[i];
        Object* o = Target(root, t.path);
        if (!o || t.keys.empty()) continue;
        float v = t.Sample(time_) + (t.relative ? bases_[i] : 0.0f);
        switch (t.property) {
            case AnimProperty::PositionX:
                o->localPosition.x = v;
                break;
            case AnimProperty::PositionY:
                o->localPosition.y = v;
                break;
            case AnimProperty::PositionZ:
                o->localPosition.z = v;
                break;
            case AnimProperty::ScaleX:
                o->localScale.x = v;
                break;
            case AnimProperty::ScaleY:
                o->localScale.y = v;
                break;
            case AnimProperty::ScaleZ:
                o->localScale.z = v;
                break;
            case AnimProperty::RotationZ:
                o->localEulerAngles.z = v;
                break;
            case AnimProperty::Active:
                if (o->activeSelf() != (v >= 0.5f)) o->SetActive(v >= 0.5f);
                break;
            default: {
                if (!AnimationHooks::getColor || !AnimationHooks::setColor) break;
                auto it = std::find_if(colours.begin(), colours.end(),
                                       [&](const Pending& p) { return p.obj == o; });
                if (it == colours.end()) {
                    Color c;
                    if (!AnimationHooks::getColor(*o, c)) break;
                    colours.push_back({o, c});
                    it = colours.end() - 1;
                }
                v = Clamp01(v);
                if (t.property == AnimProperty::ColorR) it->c.r = v;
                if (t.property == AnimProperty::ColorG) it->c.g = v;
                if (t.property == AnimProperty::ColorB) it->c.b = v;
                if (t.property == AnimProperty::Alpha) it->c.a = v;
            }
        }
    }
    for (const Pending& p : colours) AnimationHooks::setColor(*p.obj, p.c);
}

bool ClipPlayer::Advance(float dt, Object& root) {
    if (!playing_ || !clip_) return false;
    auto clip = clip_;  // an event may start another clip on this player
    float length = std::max(clip->length, 0.0f);
    float from = time_;
    float to = time_ + std::max(dt, 0.0f);
    bool ended = false;
    if (clip->loop && length > 0) {
        // Keeps the overshoot: with length 0.8, time 0.7 and a step of 0.3, the clip goes on at
        // 0.2. A looping clip of length 0 takes the next branch and ends, as fmod by 0 would give
        // NaN.
        time_ = std::fmod(to, length);
    } else if (to >= length) {
        time_ = length;
        ended = true;
    } else {
        time_ = to;
    }
    Apply(root);
    // Cleared before the events fire, so a clip that an event starts on this player is not stopped
    // here.
    if (ended) playing_ = false;

    // Events in (from, to], the ones at 0 on the first step too; a loop may wrap.
    std::vector<const AnimEvent*> due;
    auto collect = [&](float a, float b, bool includeA) {
        for (const AnimEvent& e : clip->events)
            if ((e.time > a || (includeA && e.time == a)) && e.time <= b) due.push_back(&e);
    };
    // The range leaves out its start, so an event at 0 would be missed without this. A loop that
    // lands exactly on its end is left at time 0, and its events at 0 fire on the next step by the
    // same test.
    bool first = from == 0 && dt > 0;
    if (clip->loop && length > 0) {
        float wrapped = from;
        float remaining = to - from;
        bool includeStart = first;
        int guard = 0;
        // Walks the step lap by lap: from 0.7 to 1.0 with length 0.8 collects (0.7, 0.8], then [0,
        // 0.2]. The guard stops after 64 laps when a step is huge against the length; events
        // beyond that are dropped, though time_ is already set.
        while (remaining > 0 && guard++ < 64) {
            float stepEnd = std::min(wrapped + remaining, length);
            collect(wrapped, stepEnd, includeStart);
            remaining -= stepEnd - wrapped;
            wrapped = 0;
            includeStart = true;
            if (stepEnd < length) break;
        }
    } else {
        collect(from, std::min(to, length), first);
    }
    if (!due.empty()) {
        // An event may destroy the root, which ends the round. The pointers in due stay valid
        // because the local clip holds the event list.
        Ref<Object> keep(&root);
        for (const AnimEvent* e : due) {
            if (!keep) break;
            for (auto& c : root.components())
                if (c && !c->IsDead()) Bindings::Invoke(*c, e->method, e->args);
        }
    }
    return !ended;
}

// ---- Animation --------------------------------------------------------------

namespace detail {
// Keeps the awake components sorted by walkOrder_, which is unique, so Wake, Sleep and a disturbed
// Walk find their place by binary search. The awake_ flag turns a repeated Wake or Sleep into a
// no-op, as when the destructor follows OnDisable.
template <class T>
struct AnimWalk {
    // The awake components in the order of their creation callbacks, and a count of its
    // changes.
    struct List {
        std::vector<T*> items;
        std::uint64_t changes = 0;
        std::uint64_t nextOrder = 1;
    };
    // Made before any code runs and never torn down, so a component freed during static
    // teardown still finds it, and a frame reads it without a guard.
    static constinit inline Immortal<List> awake{};
    static List& Awake() { return awake.value; }
    static bool OrderLess(const T* t, std::uint64_t order) { return t->walkOrder_ < order; }

    // The order is given once and survives disabling, so a component that wakes again returns to
    // its old place.
    static void Created(T& t) { t.walkOrder_ = Awake().nextOrder++; }
    static void Wake(T& t) {
        if (t.awake_) return;
        t.awake_ = true;
        auto& a = Awake();
        a.items.insert(std::lower_bound(a.items.begin(), a.items.end(), t.walkOrder_, OrderLess), &t);
        ++a.changes;
    }
    static void Sleep(T& t) {
        if (!t.awake_) return;
        t.awake_ = false;
        auto& a = Awake();
        auto it = std::lower_bound(a.items.begin(), a.items.end(), t.walkOrder_, OrderLess);
        if (it != a.items.end() && *it == &t) a.items.erase(it);
        ++a.changes;
    }

    // Calls fn on every enabled awake component, in order, by a cursor: fn may show, hide,
    // create or destroy components meanwhile. One woken during the walk is reached if it
    // comes after the cursor, one that sleeps or goes is not, and one created during the
    // walk waits for the next frame. Nothing is copied. The walk is skipped when no
    // component wants fn (`wants` only reads): then fn could not run, nor change anything.
    template <class Wants, class Fn>
    static void ForEach(Wants wants, Fn fn) {
        // One match starts a walk over the whole list, so fn also gets components that wants would
        // refuse and has to check for itself.
        for (const T* t : Awake().items)
            if (t->enabled && wants(*t)) return Walk(fn);
    }

    template <class Fn>
    [[gnu::noinline]] static void Walk(Fn fn) {
        auto& a = Awake();
        // Components created from here on get this order or a higher one; as the list is sorted,
        // the first of them ends the walk.
        const std::uint64_t limit = a.nextOrder;
        std::size_t i = 0;
        std::uint64_t next = 0;  // the order the cursor stands at
        std::uint64_t seen = a.changes;
        for (;;) {
            // An index goes stale when the list changes, so it is found again from next. With
            // orders 3, 5, 8 and the cursor past 5, i is 2 and next is 6; if 3 goes to sleep, the
            // search gives 1, which is 8. The old index would skip it.
            if (a.changes != seen) {
                seen = a.changes;
                i = static_cast<std::size_t>(
                    std::lower_bound(a.items.begin(), a.items.end(), next, OrderLess) - a.items.begin());
            }
            if (i >= a.items.size()) break;
            T* t = a.items[i];
            if (t->walkOrder_ >= limit) break;
            // The cursor moves on before fn runs, since fn may destroy t.
            ++i;
            next = t->walkOrder_ + 1;
            if (t->IsDead() || !t->enabled || !t->gameObject() || !t->gameObject()->activeInHierarchy())
                continue;
            fn(*t);
        }
    }
};
}  // namespace detail

using AnimationWalk = detail::AnimWalk<Animation>;
using AnimatorWalk = detail::AnimWalk<Animator>;

bool Animation::Play(std::string_view clipName) {
    if (clipName.empty()) {
        if (clips.empty()) {
            Log::Error("Animation on " + (gameObject() ? gameObject()->PathName() : std::string("?")) +
                       " has no clip to play");
            return false;
        }
        clipName = clips.front();
    }
    if (!gameObject() || !player_.Start(clipName, *gameObject())) {
        Log::Error("Animation: no clip \"" + std::string(clipName) + "\"");
        return false;
    }
    return true;
}

void Animation::Stop() {
    player_.Stop();
}

Animation::~Animation() {
    AnimationWalk::Sleep(*this);
}

void Animation::OnCreate() {
    AnimationWalk::Created(*this);
}

void Animation::OnEnable() {
    AnimationWalk::Wake(*this);
    if (playAutomatically && !clips.empty()) Play();
}

void Animation::OnDisable() {
    AnimationWalk::Sleep(*this);
    player_.Stop();
}

void Animation::AdvanceAll() {
    AnimationWalk::ForEach([](const Animation& a) { return a.player_.Playing(); },
                           [](Animation& a) {
                               // Checked again because the walk does not filter, and a component
                               // stepped earlier may have stopped this one.
                               if (!a.player_.Playing()) return;
                               float dt = a.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
                               a.player_.Advance(dt, *a.gameObject());
                           });
}

// ---- Animator ---------------------------------------------------------------

Animator& Animator::AddState(std::string name, std::string clip, float speed) {
    states.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

// Order of adding is priority. An empty from matches any state except the target itself, and an
// empty parameter means the transition waits for the current clip to end.
Animator& Animator::AddTransition(std::string from, std::string to, std::string parameter, bool value) {
    transitions.push_back({std::move(from), std::move(to), std::move(parameter), value});
    return *this;
}

void Animator::SetBool(std::string_view parameter, bool value) {
    for (auto& [name, v] : params_)
        if (name == parameter) {
            v = value;
            return;
        }
    params_.emplace_back(std::string(parameter), value);
}

bool Animator::GetBool(std::string_view parameter) const {
    for (const auto& [name, v] : params_)
        if (name == parameter) return v;
    // A parameter never set reads as false, so a transition that wants false can hold from the
    // start.
    return false;
}

const Animator::State* Animator::FindState(std::string_view name) const {
    for (const State& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animator::HasState(std::string_view stateName) const {
    return FindState(stateName) != nullptr;
}

void Animator::Enter(const State& s) {
    current_ = s.name;
    // Cleared so that a transition waiting for the end waits for the new clip. A state without a
    // clip leaves the player stopped, and Step then never sets this.
    clipEnded_ = false;
    player_.Stop();
    if (!s.clip.empty() && gameObject() && !player_.Start(s.clip, *gameObject()))
        Log::Error("Animator state \"" + s.name + "\": no clip \"" + s.clip + "\"");
}

bool Animator::Play(std::string_view stateName) {
    const State* s = FindState(stateName);
    if (!s) {
        Log::Error("Animator: no state \"" + std::string(stateName) + "\"");
        return false;
    }
    // Enter applies the first pose, which can run other code through SetActive or the colour
    // setter; the copy stays valid if that code adds states and the vector moves.
    State copy = *s;
    Enter(copy);
    return true;
}

Animator::~Animator() {
    AnimatorWalk::Sleep(*this);
}

void Animator::OnCreate() {
    AnimatorWalk::Created(*this);
}

void Animator::OnEnable() {
    AnimatorWalk::Wake(*this);
    if (!states.empty()) {
        // Enabling again starts over from the first state added, while the parameters keep their
        // values.
        State first = states.front();
        Enter(first);
    }
}

void Animator::Step(float dt) {
    // At most one transition a frame, the first that holds, in the order added.
    for (const Transition& t : transitions) {
        if (!t.from.empty() && t.from != current_) continue;
        if (t.from.empty() && t.to == current_) continue;
        bool holds = t.parameter.empty() ? clipEnded_ : GetBool(t.parameter) == t.value;
        if (!holds) continue;
        if (const State* s = FindState(t.to)) {
            State copy = *s;
            Enter(copy);
        }
        // The first transition that holds ends the search, even if its target state does not
        // exist.
        break;
    }
    const State* s = FindState(current_);
    if (!s || !player_.Playing()) return;
    // A state entered above already advances in this frame. An end reached here is seen by the
    // transitions on the next frame. Speed scales the step, so 2 doubles it, and a negative speed
    // holds the clip still because Advance clamps the step to 0.
    if (!player_.Advance(dt * s->speed, *gameObject())) clipEnded_ = true;
}

void Animator::OnDisable() {
    AnimatorWalk::Sleep(*this);
}

void Animator::AdvanceAll() {
    // Wants every component, because transitions must be tested even when no clip is playing.
    AnimatorWalk::ForEach([](const Animator&) { return true; },
                          [](Animator& a) {
                              float dt = a.unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
                              a.Step(dt);
                          });
}

}  // namespace engine
