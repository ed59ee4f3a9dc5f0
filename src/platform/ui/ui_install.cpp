/*
 * Connects the toolkit to the engine at start-up: input goes in first, then tween advancing in the
 * animate phase, draw-list building in the draw phase and clearing in the reset phase, then the
 * methods that can be called by name and the script commands. One helper wraps each typed function
 * as one that takes a Behaviour. Animation clips reach widget colours through two hooks set at the
 * end.
 */
#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/media/animation.h"
#include "platform/ui/ui.h"

namespace engine {
namespace {

// The stored wrapper casts without a check, so it must be called only with a component of class C,
// under whose class name it is registered.
template <class C>
void Method(std::string_view name, void (*call)(C&, const BindArgs&), int arity = 0) {
    Bindings::Register(C::kClassName, name, arity,
                       [call](Behaviour& b, const BindArgs& a) { call(static_cast<C&>(b), a); });
}

// No argument means forward, and so does a nonzero integer; Play with 0 runs backward.
bool ForwardArg(const BindArgs& a) {
    return a.empty() || detail::ArgToInt(a[0]) != 0;
}

template <class T>
void TweenMethods() {
    Method<T>("PlayForward", [](T& t, const BindArgs&) { t.PlayForward(); });
    Method<T>("PlayReverse", [](T& t, const BindArgs&) { t.PlayReverse(); });
    Method<T>("PlayBackward", [](T& t, const BindArgs&) { t.PlayReverse(); });
    Method<T>(
        "Play", [](T& t, const BindArgs& a) { t.Play(ForwardArg(a)); }, 1);
    Method<T>("Toggle", [](T& t, const BindArgs&) { t.Toggle(); });
    Method<T>("ResetToBeginning", [](T& t, const BindArgs&) { t.ResetToBeginning(); });
}

void RegisterBindings() {
    TweenMethods<TweenPosition>();
    TweenMethods<TweenRotation>();
    TweenMethods<TweenScale>();
    TweenMethods<TweenAlpha>();
    TweenMethods<TweenColor>();
    Method<UIPlayTween>(
        "Play", [](UIPlayTween& p, const BindArgs& a) { p.Play(ForwardArg(a)); }, 1);
    Method<UIPlayTween>("PlayForward", [](UIPlayTween& p, const BindArgs&) { p.PlayForward(); });
    Method<UIPlayTween>("PlayReverse", [](UIPlayTween& p, const BindArgs&) { p.PlayReverse(); });
    Method<UIGrid>("Reposition", [](UIGrid& g, const BindArgs&) { g.Reposition(); });
    Method<UIScrollView>("ResetPosition", [](UIScrollView& s, const BindArgs&) { s.ResetPosition(); });
}

}  // namespace

void InstallUi() {
    // Without this flag a second call would add the phase systems again.
    static bool installed = false;
    if (installed) return;
    installed = true;
    InstallInput();
    World::AddSystem(Phase::Animate, [] { AdvanceTweens(); });
    World::AddSystem(Phase::Draw, [] {
        if (DrawWanted()) BuildDrawList(CurrentDrawList());
    });
    World::AddSystem(Phase::Reset, [] { CurrentDrawList().Clear(); });
    RegisterBindings();
    InstallUiScriptCommands();
    // Animation clips colour and fade an object through its widget.
    AnimationHooks::getColor = [](Object& o, Color& c) {
        // With no widget c is left untouched.
        auto* w = o.GetComponent<UIWidget>();
        if (!w) return false;
        c = w->color;
        return true;
    };
    AnimationHooks::setColor = [](Object& o, Color c) {
        if (auto* w = o.GetComponent<UIWidget>()) w->color = c;
    };
}

}  // namespace engine
