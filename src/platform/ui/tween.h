#pragma once
// Tweens: a value of the object moving between `from` and `to` over `duration` seconds.
// `enabled` means playing: a tween advances in the animate phase of every frame while it is
// enabled and its object is active, on unscaled time unless ignoreTimeScale is cleared.
// Play forward runs the factor toward 1, backward toward 0. Styles: once (stops at the end,
// then runs its completion list), loop (starts over), ping-pong (turns around). A new tween
// is enabled and plays forward from 0 after `delay`, as the scene placed it.
#include <vector>

#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/ui/click_list.h"

namespace engine {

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
    void Advance(float delta);

    // The tween whose completion list runs now, or null.
    static UITweener* current();

protected:
    virtual void OnUpdate(float value, bool finished) = 0;

private:
    double factor_ = 0;
    bool forward_ = true;
    bool begun_ = false;
    float delayLeft_ = 0;
};

class TweenPosition : public UITweener {
    KV_CLASS(TweenPosition)
public:
    Vec3 from, to;
    bool worldSpace = false;
    Vec3 value() const;
    void SetValue(Vec3 v);
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

protected:
    void OnUpdate(float f, bool) override { SetValue(Vec3::Lerp(from, to, f)); }
};

class TweenRotation : public UITweener {
    KV_CLASS(TweenRotation)
public:
    Vec3 from, to;  // Euler angles, degrees
    Vec3 value() const;
    void SetValue(Vec3 v);
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

protected:
    void OnUpdate(float f, bool) override { SetValue(Vec3::Lerp(from, to, f)); }
};

class TweenScale : public UITweener {
    KV_CLASS(TweenScale)
public:
    Vec3 from{1, 1, 1}, to{1, 1, 1};
    Vec3 value() const;
    void SetValue(Vec3 v);
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

protected:
    void OnUpdate(float f, bool) override { SetValue(Vec3::Lerp(from, to, f)); }
};

// The alpha of the object's panel if it has one, else of its widget.
class TweenAlpha : public UITweener {
    KV_CLASS(TweenAlpha)
public:
    float from = 1, to = 1;
    float value() const;
    void SetValue(float a);
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

protected:
    void OnUpdate(float f, bool) override { SetValue(from + (to - from) * f); }
};

// The colour of the object's widget.
class TweenColor : public UITweener {
    KV_CLASS(TweenColor)
public:
    Color from, to;
    Color value() const;
    void SetValue(Color c);
    void SetStartToCurrentValue() { from = value(); }
    void SetEndToCurrentValue() { to = value(); }

protected:
    void OnUpdate(float f, bool) override { SetValue(Color::Lerp(from, to, f)); }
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
void AdvanceTweens();

}  // namespace engine
