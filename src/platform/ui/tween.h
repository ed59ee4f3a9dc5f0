#pragma once
// Tweens: a value of the object moving between `from` and `to` over `duration` seconds.
// `enabled` means playing: a tween advances in the animate phase of every frame while it is
// enabled and its object is active, on unscaled time unless ignoreTimeScale is cleared.
// Play forward runs the factor toward 1, backward toward 0. Styles: once (stops at the end,
// then runs its completion list), loop (starts over), ping-pong (turns around). A new tween
// is enabled and plays forward from 0 after `delay`, as the scene placed it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/core/hot.h"
#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/ui/click_list.h"

namespace engine {

class UIPanel;
class UIWidget;

class UITweener : public Behaviour {
public:
    enum class Style { Once, Loop, PingPong };
    enum class Method { Linear, EaseIn, EaseOut, EaseInOut };

    UITweener();
    ~UITweener() override;

    Style style = Style::Once;
    Method method = Method::Linear;
    float duration = 1;
    float delay = 0;
    bool ignoreTimeScale = true;
    int tweenGroup = 0;
    // Runs when a once tween reaches its end.
    ClickList onFinished;

    float tweenFactor() const { return static_cast<float>(factor_); }
    void SetTweenFactor(float f);
    bool IsForward() const { return forward_; }

    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void PlayBackward() { Play(false); }
    void Toggle() { Play(!forward_); }
    // Back to the start of the current direction (0 forward, 1 backward), the value with it.
    void ResetToBeginning();
    void Stop() { enabled = false; }
    // Applies the value at a factor.
    void Sample(float factor, bool finished);

    // One frame's advance (the animate phase calls it).
    KV_HOT void Advance(float delta);

    // The tween whose completion list runs now, or null.
    static UITweener* current();

    // The animate phase walks only the tweens whose object is active, in construction
    // order: a tween joins that walk when its object becomes active and leaves it when the
    // object stops being active or the tween is destroyed.
    void OnEnable() override;
    void OnDisable() override;
    std::uint64_t ConstructionOrder() const { return order_; }

protected:
    virtual void OnUpdate(float value, bool finished) = 0;

private:
    void Apply(float factor, bool finished);
    void Sleep();
    std::uint64_t order_ = 0;
    bool awake_ = false;
    double factor_ = 0;
    bool forward_ = true;
    bool begun_ = false;
    float delayLeft_ = 0;
};

namespace detail {
inline float LerpValue(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vec3 LerpValue(Vec3 a, Vec3 b, float t) {
    return Vec3::Lerp(a, b, t);
}
inline Color LerpValue(Color a, Color b, float t) {
    return Color::Lerp(a, b, t);
}

// What an object's component list held when a look-up on it was made. Components are only
// appended, and a handle is never reused with the same key, so the same length and last
// component mean that no component was added or removed since.
struct ComponentStamp {
    std::size_t count = 0;
    std::uint64_t last = 0;
    static ComponentStamp Of(const Object& o) {
        const auto& comps = o.components();
        return {comps.size(), comps.empty() ? 0 : Ref<Behaviour>(comps.back().get()).Key()};
    }
    bool operator==(const ComponentStamp&) const = default;
};
}  // namespace detail

// A tween of one value of the object, read and written by the kind's value()/SetValue().
template <class V>
class ValueTweener : public UITweener {
public:
    V from{}, to{};
    virtual V value() const = 0;
    virtual void SetValue(V v) = 0;
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

protected:
    void OnUpdate(float f, bool) override { SetValue(detail::LerpValue(from, to, f)); }
};

class TweenPosition final : public ValueTweener<Vec3> {
    KV_CLASS(TweenPosition)
public:
    bool worldSpace = false;
    Vec3 value() const override;
    void SetValue(Vec3 v) override;

protected:
    void OnUpdate(float f, bool) override { SetValue(detail::LerpValue(from, to, f)); }
};

// Euler angles, degrees.
class TweenRotation final : public ValueTweener<Vec3> {
    KV_CLASS(TweenRotation)
public:
    Vec3 value() const override;
    void SetValue(Vec3 v) override;

protected:
    void OnUpdate(float f, bool) override { SetValue(detail::LerpValue(from, to, f)); }
};

class TweenScale final : public ValueTweener<Vec3> {
    KV_CLASS(TweenScale)
public:
    TweenScale() { from = to = {1, 1, 1}; }
    Vec3 value() const override;
    void SetValue(Vec3 v) override;

protected:
    void OnUpdate(float f, bool) override { SetValue(detail::LerpValue(from, to, f)); }
};

// The alpha of the object's panel if it has one, else of its widget.
class TweenAlpha final : public ValueTweener<float> {
    KV_CLASS(TweenAlpha)
public:
    TweenAlpha() { from = to = 1; }
    float value() const override;
    void SetValue(float a) override;

protected:
    void OnUpdate(float f, bool) override { SetValue(detail::LerpValue(from, to, f)); }

private:
    // The alpha goes to the object's first live panel, else to its first live widget (set
    // only when there is no panel). The two are looked up again only when the object's
    // component list changed or the one in use died, so a running fade makes no scan per
    // frame.
    struct Target {
        UIPanel* panel = nullptr;
        UIWidget* widget = nullptr;
    };
    Target Resolve() const;
    Target Lookup(const Object& o, detail::ComponentStamp stamp) const;
    mutable Ref<UIPanel> panel_;
    mutable Ref<UIWidget> widget_;
    mutable detail::ComponentStamp stamp_;
    mutable bool resolved_ = false;
};

// The colour of the object's first live widget, looked up again only when the object's
// component list changed or that widget died.
class TweenColor final : public ValueTweener<Color> {
    KV_CLASS(TweenColor)
public:
    Color value() const override;
    void SetValue(Color c) override;

protected:
    void OnUpdate(float f, bool) override { SetValue(detail::LerpValue(from, to, f)); }

private:
    UIWidget* Widget() const;
    mutable Ref<UIWidget> widget_;
    mutable detail::ComponentStamp stamp_;
    mutable bool resolved_ = false;
};

// Plays the tweens of a group on a target (its own object by default), optionally those of
// the target's children too, forward or backward. A target that is hidden is shown first
// (the toolkit's show rule). When every tween it started has finished, it can hide the
// target and runs its own completion list. With trigger OnClick a tap on its object plays
// it (forward, or backward when clickPlaysForward is cleared).
class UIPlayTween : public Behaviour, public PointerHandler {
    KV_CLASS(UIPlayTween)
public:
    enum class Trigger { Manual, OnClick };
    enum class DisableCondition { DoNotDisable, DisableAfterForward, DisableAfterReverse };

    Ref<Object> tweenTarget;
    int tweenGroup = 0;
    bool includeChildren = false;
    bool resetOnPlay = false;
    bool showTargetOnPlay = true;
    DisableCondition disableWhenFinished = DisableCondition::DoNotDisable;
    Trigger trigger = Trigger::Manual;
    bool clickPlaysForward = true;
    ClickList onFinished;

    void Play(bool forward);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    std::vector<UITweener*> Tweens() const;

    void OnClick() override;

private:
    void OnTweenFinished();
    std::vector<Ref<UITweener>> playing_;
    bool forward_ = true;
};

// Advances every playing tween (the animate phase).
KV_HOT void AdvanceTweens();

// Sets the scale tweens a panel's play-tween runs to grow from 0.8 of the scale that fits
// a panel panelWidth wide into the canvas (1 when it fits; a portrait canvas is narrower)
// to that scale.
void FitScaleTweensToCanvas(UIPlayTween* panelTween, float panelWidth);

}  // namespace engine
