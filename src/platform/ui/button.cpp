/*
 * Runs the click lists of the button types and remembers whose list is running. Each handler
 * checks its own state, then DispatchAsButton pushes the object, runs the list and pops it; the
 * current-button functions read the top of that stack.
 */
#include "platform/ui/button.h"

#include <vector>

#include "platform/ui/widget.h"

namespace engine {
namespace {
// Nested dispatches (a handler that taps another button) restore the outer button.
std::vector<Ref<Object>>& CurrentStack() {
    // Never deleted, so it stays usable while other statics are destroyed at exit.
    static auto* stack = new std::vector<Ref<Object>>();
    return *stack;
}
}  // namespace

void DispatchAsButton(Object* button, ClickList& list) {
    auto& stack = CurrentStack();
    stack.push_back(Ref<Object>(button));
    list.Dispatch();
    stack.pop_back();
}

Object* CurrentButtonObject() {
    auto& stack = CurrentStack();
    return stack.empty() ? nullptr : stack.back().Get();
}

std::string CurrentButtonName() {
    Object* o = CurrentButtonObject();
    return o ? o->name : std::string();
}

// Empty outside a dispatch and for a button without a parent.
std::string CurrentButtonParentName() {
    Object* o = CurrentButtonObject();
    return o && o->parent() ? o->parent()->name : std::string();
}

// Also null while a Button or EventTrigger runs on an object that has no UIButton.
UIButton* UIButton::current() {
    Object* o = CurrentButtonObject();
    return o ? o->GetComponent<UIButton>() : nullptr;
}

void UIButton::SetNormalSprite(std::string_view sprite) {
    normalSprite_ = std::string(sprite);
    if (gameObject())
        if (auto* s = gameObject()->GetComponent<UISprite>()) s->spriteName = normalSprite_;
}

void UIButton::OnClick() {
    if (IsClickable()) DispatchAsButton(gameObject(), onClick);
}

void Button::OnClick() {
    if (IsInteractable()) DispatchAsButton(gameObject(), onClick);
}

void EventTrigger::OnPress(bool pressed) {
    if (!enabled) return;
    DispatchAsButton(gameObject(), pressed ? onPress : onRelease);
}

void EventTrigger::OnClick() {
    if (enabled) DispatchAsButton(gameObject(), onClick);
}

}  // namespace engine
