#pragma once
// The desk screens' building blocks, shared by the grow rooms' newspaper, notebook and call
// dialog and by the bakery's newspaper, call list and phone chat: a panel root, a dark
// layer that fades in, an opening scale tween, ink labels, yellow captioned buttons, speech
// bubbles, the call's two-step talk animation, and the show-and-play of a screen's tween.
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/ui/tools.h"
#include "platform/ui/tween.h"

namespace engine {
class Animator;
class UIButton;
class UILabel;
}  // namespace engine

namespace trade::desk {

constexpr engine::Color kAdInk{0.12f, 0.1f, 0.08f, 1};

// A UI object with its own panel at `depth`.
engine::Object* PanelRoot(engine::Object* ui, const std::string& name, int depth);
// A full-screen dark layer that takes every tap, fading in by its alpha tween to `alpha`;
// made hidden.
engine::Object* DarkLayer(engine::Object* parent, const std::string& name, float alpha);
// A scale tween from `from` to full size in 0.25 s, not running.
engine::TweenScale* OpenTween(engine::Object* obj, engine::Vec3 from);
engine::UILabel* Text(engine::Object* parent, const std::string& name, const std::string& text,
                      engine::Vec2 pos, engine::Vec2 size, int fontSize, int depth,
                      engine::Color color = kAdInk);
// A yellow button with its caption in a child "Label".
engine::UIButton* YellowButton(engine::Object* parent, const std::string& name, const std::string& caption,
                               engine::Vec2 pos, engine::Vec2 size, engine::Behaviour* target,
                               const std::string& method, int depth, int fontSize = 30,
                               engine::BindArgs args = {});
// A speech line of a call: a wide bubble (blue for the player) with its label "Text".
engine::UILabel* Bubble(engine::Object* dialog, const std::string& name, engine::Vec2 pos, bool player);
// The call's talk animation on `chat`: lines "Popup1" to "Popup3" in its first step; once
// the flag "TalkStep2" is set, "Popup4" in the place of "Popup3".
engine::Animator* AddTalkAnimator(engine::Object* chat);

// Shows the object and plays its tween of type T forward from the start.
template <class T>
void ShowAndPlay(engine::Object* obj) {
    if (!obj) return;
    engine::UiShow(obj);
    if (auto* tween = obj->GetComponent<T>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

}  // namespace trade::desk
