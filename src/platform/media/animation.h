#pragma once
// Named animation clips and the two components that play them.
//
// A clip changes properties of an object and its children over time: position, scale,
// z rotation, colour, alpha, visibility (active flag), each as a track of keys with
// linear steps between them (visibility jumps at its keys). A track may be relative: its
// values are added to what the property held when the clip started, so that a pulse or a
// bob works wherever the object stands. Events call a method by name on the animated
// object's components, through the bindings registry.
//
// `Animation` plays clips by name; `Animator` is a small state machine of named states,
// each playing one clip, with transitions on boolean parameters. Both advance in the
// frame's animation phase (after routines, before late-frame callbacks), on scaled time
// unless marked unscaled, and only while enabled on an active object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bindings.h"
#include "platform/core/object.h"

namespace engine {

enum class AnimProperty {
    PositionX,
    PositionY,
    PositionZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    RotationZ,
    ColorR,
    ColorG,
    ColorB,
    Alpha,
    Active
};

struct AnimKey {
    float time = 0;
    float value = 0;
};

struct AnimTrack {
    std::string path;  // child path below the animated object ("" = the object itself)
    AnimProperty property = AnimProperty::PositionX;
    std::vector<AnimKey> keys;  // in time order
    bool relative = false;
    float Sample(float t) const;
};

struct AnimEvent {
    float time = 0;
    std::string method;  // sent to every component of the animated object that answers it
    BindArgs args;
};

struct AnimationClip {
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<AnimTrack> tracks;
    std::vector<AnimEvent> events;

    // Adds a key to the track of (property, path), creating the track; keeps keys sorted.
    AnimationClip& Key(AnimProperty property, float time, float value, std::string_view path = "",
                       bool relative = false);
    AnimationClip& Event(float time, std::string method, BindArgs args = {});
};

// Clips by name. A registered clip wins; a few names of the game have a built-in clip
// ("Hand..." pointer pulses, "SliderPolice"); any other unknown name has none.
class AnimationClips {
public:
    static void Register(AnimationClip clip);
    static std::shared_ptr<const AnimationClip> Find(std::string_view name);
    static void Clear();
};

// Colour and alpha live in the UI widgets; the UI module tells the animation how to read
// and write them. Without these hooks colour tracks do nothing.
struct AnimationHooks {
    static std::function<bool(Object&, Color&)> getColor;
    static std::function<void(Object&, Color)> setColor;
};

namespace detail {
// The animation phase walks only the Animation and Animator components of active objects:
// each joins that walk when its object becomes active and leaves it when the object stops
// being active or the component is destroyed, keeping the order of the creation callbacks.
template <class T>
struct AnimWalk;
}  // namespace detail

// One clip being played on one object.
class ClipPlayer {
public:
    bool Start(std::string_view clipName, Object& root);
    void Stop() { playing_ = false; }
    // Advances by dt, applies the clip's values and fires the events passed; false once a
    // clip that does not loop has ended (its last values applied).
    bool Advance(float dt, Object& root);
    bool Playing() const { return playing_; }
    float Time() const { return time_; }
    const std::string& ClipName() const { return name_; }
    const AnimationClip* Clip() const { return clip_.get(); }

private:
    void Apply(Object& root);
    std::shared_ptr<const AnimationClip> clip_;
    std::string name_;
    std::vector<float> bases_;
    float time_ = 0;
    bool playing_ = false;
};

class Animation : public Behaviour {
    KV_CLASS(Animation)
public:
    std::vector<std::string> clips;  // the first one is the default
    bool playAutomatically = false;  // plays the default clip when enabled
    bool unscaledTime = false;

    // From the start; the default clip when no name is given. False (and a log line)
    // for a name no clip answers.
    bool Play(std::string_view clipName = {});
    void Stop();
    bool IsPlaying() const { return player_.Playing(); }
    bool IsPlaying(std::string_view clipName) const {
        return player_.Playing() && player_.ClipName() == clipName;
    }
    const std::string& CurrentClip() const { return player_.ClipName(); }

    ~Animation() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    // The animation phase: every enabled Animation on an active object, in creation order.
    static void AdvanceAll();

private:
    friend struct detail::AnimWalk<Animation>;
    ClipPlayer player_;
    std::uint64_t walkOrder_ = 0;
    bool awake_ = false;
};

class Animator : public Behaviour {
    KV_CLASS(Animator)
public:
    struct State {
        std::string name;
        std::string clip;
        float speed = 1;
    };
    // A transition fires when its parameter has the value (or, with an empty parameter,
    // when the state's clip has ended). An empty `from` means any state but the target.
    struct Transition {
        std::string from;
        std::string to;
        std::string parameter;
        bool value = true;
    };
    std::vector<State> states;  // the first one is the default state
    std::vector<Transition> transitions;
    bool unscaledTime = false;

    Animator& AddState(std::string name, std::string clip, float speed = 1);
    Animator& AddTransition(std::string from, std::string to, std::string parameter, bool value = true);

    void SetBool(std::string_view parameter, bool value);
    bool GetBool(std::string_view parameter) const;
    // Switches to the state now, its clip from the start. False for an unknown state.
    bool Play(std::string_view stateName);
    const std::string& CurrentState() const { return current_; }
    bool IsInState(std::string_view stateName) const { return current_ == stateName; }
    bool HasState(std::string_view stateName) const;

    ~Animator() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    static void AdvanceAll();

private:
    friend struct detail::AnimWalk<Animator>;
    std::uint64_t walkOrder_ = 0;
    bool awake_ = false;
    const State* FindState(std::string_view name) const;
    void Enter(const State& s);
    void Step(float dt);
    std::vector<std::pair<std::string, bool>> params_;
    std::string current_;
    ClipPlayer player_;
    bool clipEnded_ = false;
};

}  // namespace engine
