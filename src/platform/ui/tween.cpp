#include "platform/ui/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/registry.h"
#include "platform/media/draw_list.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"

namespace engine {
namespace {

constexpr double kEndEps = 1e-5;  // float steps that add up to the duration count as the end
constexpr float kPi = 3.14159265358979f;

std::vector<Ref<UITweener>>& CurrentStack() {
    static auto* s = new std::vector<Ref<UITweener>>();
    return *s;
}

float Ease(UITweener::Method m, float f) {
    switch (m) {
        case UITweener::Method::EaseIn:
            return 1 - std::sin(0.5f * kPi * (1 - f));
        case UITweener::Method::EaseOut:
            return std::sin(0.5f * kPi * f);
        case UITweener::Method::EaseInOut:
            return f - std::sin(f * 2 * kPi) / (2 * kPi);
        default:
            return f;
    }
}

// The tweens of active objects, in construction order, and a count of its changes. Of
// them, those that run (enabled), as they stood at the serials kept beside them: a tween
// starts or stops running only by its flag, its object's activity or a script command, and
// each of these moves one of the serials.
struct AwakeTweens {
    std::vector<UITweener*> list;
    std::uint64_t changes = 0;
    std::uint64_t nextOrder = 1;
    std::vector<UITweener*> running;
    std::uint64_t runningChanges = ~std::uint64_t(0);
    unsigned long long runningEnabled = 0, runningWake = 0;
};
// Made before any code runs and never torn down, so a tween freed during static teardown
// still finds it, and a frame reads it without a guard.
constinit detail::Immortal<AwakeTweens> awakeTweens{};
AwakeTweens& Awake() {
    return awakeTweens.value;
}
bool OrderLess(const UITweener* t, std::uint64_t order) {
    return t->ConstructionOrder() < order;
}

}  // namespace

UITweener::UITweener() : order_(Awake().nextOrder++) {
    Registry<UITweener>::Add(this);
}
UITweener::~UITweener() {
    Sleep();
    Registry<UITweener>::Remove(this);
}

void UITweener::OnEnable() {
    if (awake_) return;
    awake_ = true;
    auto& a = Awake();
    a.list.insert(std::lower_bound(a.list.begin(), a.list.end(), order_, OrderLess), this);
    ++a.changes;
}

void UITweener::OnDisable() {
    Sleep();
}

void UITweener::Sleep() {
    if (!awake_) return;
    awake_ = false;
    auto& a = Awake();
    auto it = std::lower_bound(a.list.begin(), a.list.end(), order_, OrderLess);
    if (it != a.list.end() && *it == this) a.list.erase(it);
    ++a.changes;
}

UITweener* UITweener::current() {
    auto& s = CurrentStack();
    return s.empty() ? nullptr : s.back().Get();
}

void UITweener::SetTweenFactor(float f) {
    factor_ = Clamp01(f);
    Sample(static_cast<float>(factor_), false);
}

void UITweener::Play(bool forward) {
    forward_ = forward;
    enabled = true;
}

void UITweener::ResetToBeginning() {
    begun_ = false;
    factor_ = forward_ ? 0 : 1;
    Sample(static_cast<float>(factor_), false);
}

// Sample's body, inlined into the frame's advance.
inline void UITweener::Apply(float f, bool finished) {
    if (!gameObject()) return;
    OnUpdate(Ease(method, Clamp01(f)), finished);
}

void UITweener::Sample(float f, bool finished) {
    Apply(f, finished);
}

void UITweener::Advance(float delta) {
    if (!begun_) {
        begun_ = true;
        delayLeft_ = delay;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= delta;
        if (delayLeft_ > 0) return;
        delta = -delayLeft_;
        delayLeft_ = 0;
    }
    double step = duration > 0 ? delta / static_cast<double>(duration) : 2.0;
    factor_ += forward_ ? step : -step;

    if (style == Style::Loop) {
        if (factor_ >= 1) factor_ -= std::floor(factor_);
        if (factor_ < 0) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1) {
            factor_ = 1 - (factor_ - std::floor(factor_));
            forward_ = false;
        } else if (factor_ < 0) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            forward_ = true;
        }
    }
    bool done = style == Style::Once && (forward_ ? factor_ >= 1 - kEndEps : factor_ <= kEndEps);
    if (!done) {
        Apply(static_cast<float>(factor_), false);
        return;
    }
    factor_ = forward_ ? 1 : 0;
    Apply(static_cast<float>(factor_), true);
    enabled = false;
    CurrentStack().push_back(Ref<UITweener>(this));
    onFinished.Dispatch();
    CurrentStack().pop_back();
}

namespace {
bool Runs(const UITweener& t) {
    return t.enabled && !t.IsDead() && t.gameObject() && t.gameObject()->activeInHierarchy();
}
bool RunningHolds(const AwakeTweens& a) {
    return a.runningChanges == a.changes && a.runningEnabled == detail::enabledSerial &&
           a.runningWake == detail::wakeSerial;
}
void KeepRunning(AwakeTweens& a) {
    a.running.clear();
    for (UITweener* t : a.list)
        if (Runs(*t)) a.running.push_back(t);
    a.runningChanges = a.changes;
    a.runningEnabled = detail::enabledSerial;
    a.runningWake = detail::wakeSerial;
}
}  // namespace

void AdvanceTweens() {
    // Walks the awake tweens in construction order by a cursor, so that completion handlers
    // may show, hide, create or destroy tweens meanwhile: a tween woken during the walk is
    // reached if it comes after the cursor, one that sleeps or goes is not, and tweens
    // made during the walk wait for the next frame. Nothing is copied. While nothing could
    // have started or stopped one, the walk goes by the running ones alone; from the first
    // change on, it goes on through every awake tween after the cursor.
    auto& a = Awake();
    const std::uint64_t limit = a.nextOrder;
    // The frame's deltas, read when a tween first needs one (they hold for the whole phase).
    float scaled = 0, unscaled = 0;
    bool haveScaled = false, haveUnscaled = false;
    auto advance = [&](UITweener* t) {
        float delta;
        if (t->ignoreTimeScale) {
            if (!haveUnscaled) unscaled = Time::unscaledDeltaTime(), haveUnscaled = true;
            delta = unscaled;
        } else {
            if (!haveScaled) scaled = Time::deltaTime(), haveScaled = true;
            delta = scaled;
        }
        t->Advance(delta);
    };
    std::uint64_t next = 0;  // the construction order the cursor stands at
    if (!RunningHolds(a)) KeepRunning(a);
    bool stale = false;
    for (std::size_t k = 0; k < a.running.size(); ++k) {
        if (!RunningHolds(a)) {
            stale = true;
            break;
        }
        UITweener* t = a.running[k];
        if (t->ConstructionOrder() >= limit) break;
        if (!Runs(*t)) continue;
        next = t->ConstructionOrder() + 1;
        advance(t);
    }
    // The last advance may have started a tween after it too.
    if (!stale && RunningHolds(a)) return;
    std::size_t i = 0;
    std::uint64_t seen = a.changes + 1;  // find the cursor's place first
    for (;;) {
        if (a.changes != seen) {
            // The list changed under the cursor: find its place again.
            seen = a.changes;
            i = static_cast<std::size_t>(std::lower_bound(a.list.begin(), a.list.end(), next, OrderLess) -
                                         a.list.begin());
        }
        const std::size_t n = a.list.size();
        while (i < n && !Runs(*a.list[i])) ++i;
        if (i >= n) break;
        UITweener* t = a.list[i];
        if (t->ConstructionOrder() >= limit) break;
        ++i;
        next = t->ConstructionOrder() + 1;
        advance(t);
    }
}

// ---- value tweens -------------------------------------------------------------------

Vec3 TweenPosition::value() const {
    if (!gameObject()) return {};
    return worldSpace ? gameObject()->position() : gameObject()->localPosition;
}
void TweenPosition::SetValue(Vec3 v) {
    if (!gameObject()) return;
    if (worldSpace)
        gameObject()->SetPosition(v);
    else
        gameObject()->localPosition = v;
}

Vec3 TweenRotation::value() const {
    return gameObject() ? gameObject()->localEulerAngles : Vec3{};
}
void TweenRotation::SetValue(Vec3 v) {
    if (gameObject()) gameObject()->localEulerAngles = v;
}

Vec3 TweenScale::value() const {
    return gameObject() ? gameObject()->localScale : Vec3{1, 1, 1};
}
void TweenScale::SetValue(Vec3 v) {
    if (gameObject()) gameObject()->localScale = v;
}

TweenAlpha::Target TweenAlpha::Lookup(const Object& o, detail::ComponentStamp stamp) const {
    Target t{o.GetComponent<UIPanel>(), nullptr};
    if (!t.panel) t.widget = o.GetComponent<UIWidget>();
    panel_ = t.panel;
    widget_ = t.widget;
    stamp_ = stamp;
    resolved_ = true;
    return t;
}

inline TweenAlpha::Target TweenAlpha::Resolve() const {
    Object* o = gameObject();
    if (!o) return {};
    const auto stamp = detail::ComponentStamp::Of(*o);
    if (resolved_ && stamp == stamp_) {
        // The same components: the panel found still wins while it lives; with none found,
        // the widget found (or none) holds while it lives.
        if (panel_.Key()) {
            if (UIPanel* p = panel_.Get(); p && !p->IsDead()) return {p, nullptr};
        } else {
            UIWidget* w = widget_.Get();
            if (!widget_.Key() || (w && !w->IsDead())) return {nullptr, w};
        }
    }
    return Lookup(*o, stamp);
}

float TweenAlpha::value() const {
    const Target t = Resolve();
    if (t.panel) return t.panel->alpha;
    if (t.widget) return t.widget->alpha();
    return 1;
}
void TweenAlpha::SetValue(float a) {
    const Target t = Resolve();
    if (t.panel) {
        t.panel->alpha = Clamp01(a);
    } else if (t.widget) {
        t.widget->SetAlpha(a);
    }
}

UIWidget* TweenColor::Widget() const {
    Object* o = gameObject();
    if (!o) return nullptr;
    const auto stamp = detail::ComponentStamp::Of(*o);
    if (resolved_ && stamp == stamp_) {
        UIWidget* w = widget_.Get();
        if (!widget_.Key() || (w && !w->IsDead())) return w;
    }
    UIWidget* w = o->GetComponent<UIWidget>();
    widget_ = w;
    stamp_ = stamp;
    resolved_ = true;
    return w;
}

Color TweenColor::value() const {
    if (!gameObject()) return {};
    auto* w = Widget();
    return w ? w->color : Color{};
}
void TweenColor::SetValue(Color c) {
    if (auto* w = Widget()) w->color = c;
}

// ---- UIPlayTween ----------------------------------------------------------------------

std::vector<UITweener*> UIPlayTween::Tweens() const {
    std::vector<UITweener*> out;
    Object* target = tweenTarget ? tweenTarget.Get() : gameObject();
    if (!target) return out;
    auto all = includeChildren ? target->GetComponentsInChildren<UITweener>(true)
                               : target->GetComponents<UITweener>();
    for (UITweener* t : all)
        if (t->tweenGroup == tweenGroup) out.push_back(t);
    return out;
}

void UIPlayTween::Play(bool forward) {
    Object* target = tweenTarget ? tweenTarget.Get() : gameObject();
    if (!target) return;
    if (!target->activeInHierarchy()) {
        if (!showTargetOnPlay) return;
        UITools::SetActive(target, true);
    }
    forward_ = forward;
    playing_.clear();
    for (UITweener* t : Tweens()) {
        if (!t->gameObject()->activeInHierarchy()) continue;
        if (resetOnPlay) {
            t->Play(forward);
            t->ResetToBeginning();
        }
        t->Play(forward);
        t->onFinished.Add(this, "UIPlayTween.OnTweenFinished", [this] { OnTweenFinished(); });
        playing_.push_back(Ref<UITweener>(t));
    }
    if (playing_.empty()) OnTweenFinished();
}

void UIPlayTween::OnTweenFinished() {
    for (auto& r : playing_)
        if (UITweener* t = r.Get(); t && t->enabled) return;  // some still play
    for (auto& r : playing_)
        if (UITweener* t = r.Get()) t->onFinished.Remove(this, "UIPlayTween.OnTweenFinished");
    playing_.clear();
    Object* target = tweenTarget ? tweenTarget.Get() : gameObject();
    if (target && ((disableWhenFinished == DisableCondition::DisableAfterForward && forward_) ||
                   (disableWhenFinished == DisableCondition::DisableAfterReverse && !forward_)))
        UITools::SetActive(target, false);
    onFinished.Dispatch();
}

void UIPlayTween::OnClick() {
    if (enabled && trigger == Trigger::OnClick) Play(clickPlaysForward);
}

void FitScaleTweensToCanvas(UIPlayTween* panelTween, float panelWidth) {
    if (!panelTween || panelWidth <= 0) return;
    const float fit = std::min(1.0f, static_cast<float>(CanvasWidth()) / panelWidth);
    for (UITweener* t : panelTween->Tweens())
        if (auto* scale = dynamic_cast<TweenScale*>(t)) {
            scale->from = {0.8f * fit, 0.8f * fit, 1};
            scale->to = {fit, fit, 1};
        }
}

}  // namespace engine
