#pragma once
// Buttons: a tap on the object (see input.h) runs the click list.
//  - UIButton (toolkit): isEnabled false ignores taps and lets them through to what lies
//    under it; its normal sprite is the sprite of the UISprite on its object.
//  - Button (engine-style): interactable false ignores taps but still blocks them.
//  - EventTrigger: lists for the press, the release and the tap.
// While a button's handlers run it is the current button; outside a dispatch there is none.
#include <string>
#include <string_view>

#include "platform/input/input.h"
#include "platform/ui/click_list.h"

namespace engine {

class UIButton : public Behaviour, public PointerHandler {
    KV_CLASS(UIButton)
public:
    bool isEnabled = true;
    ClickList onClick;
    // Multiplied into the colour of the widgets on the object while the button is disabled.
    Color disabledColor{0.5f, 0.5f, 0.5f, 1};

    const std::string& normalSprite() const { return normalSprite_; }
    // Sets the normal sprite and shows it on the object's sprite.
    void SetNormalSprite(std::string_view sprite);
    // Takes taps now.
    bool IsClickable() const { return enabled && isEnabled && !IsDead(); }

    void OnClick() override;

    // The toolkit button whose click list runs now, or null.
    static UIButton* current();

private:
    std::string normalSprite_;
};

class Button : public Behaviour, public PointerHandler {
    KV_CLASS(Button)
public:
    bool interactable = true;
    ClickList onClick;
    bool IsInteractable() const { return enabled && interactable && !IsDead(); }
    void OnClick() override;
};

class EventTrigger : public Behaviour, public PointerHandler {
    KV_CLASS(EventTrigger)
public:
    ClickList onPress;
    ClickList onRelease;
    ClickList onClick;
    void OnPress(bool pressed) override;
    void OnClick() override;
};

// The object of the button (toolkit, engine-style or trigger) whose handlers run now.
Object* CurrentButtonObject();
std::string CurrentButtonName();
std::string CurrentButtonParentName();

// Runs a click list as `button`'s: it is the current button meanwhile.
void DispatchAsButton(Object* button, ClickList& list);

}  // namespace engine
