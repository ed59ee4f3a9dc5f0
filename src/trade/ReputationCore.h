#pragma once
// The rules both reputation controllers share (the grow districts' on preference keys,
// district 3's on the bakery's records): tiers, the next-person table, the company table
// look-ups, the surcharge, the popup, the screen's elements and the tab switch.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/bindings.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/tween.h"

namespace engine {
class Object;
class UILabel;
class UISprite;
class UIButton;
class TweenScale;
}  // namespace engine

namespace reputation {

// trunc(v / 10): 0 for 0..9, 1 for 10..19, 30 at 300.
int Tier(int value);
// The person a person unlocks: 0->1, 1->2, 2->9, 3->4, 4->5, 5->9, 6->7, 7->8, 8->9,
// 9->1, any other number 1.
int NextPerson(int person);
// The popup flag after a change from oldValue to newValue: 1 when the tier rose, 2 when
// it fell, the flag as it was when the tier stayed.
int FlagAfterChange(int oldValue, int newValue, int flag);
// 2 x max(0, tier - 1): 0 below 20, 2 at 20..29, 98 at 500.
int Surcharge(int businessValue);
// The company table's number of a name or of a sprite "comp0".."comp14"; 0 for any other.
int CompanyNumByName(std::string_view name);
// "person" + N + district for any N; "" for N outside 0..9 when limited.
std::string PersonSprite(int person, bool limitToTen);
// The text with line breaks at blanks so that no line runs past maxChars (a word longer
// than that keeps its own line): labels draw lines as given.
std::string WrapWords(std::string_view text, std::size_t maxChars);

// The popup objects of a controller.
struct PopupParts {
    engine::Object* popup = nullptr;  // the popup object (the scale tween's)
    engine::TweenScale* tween = nullptr;
    engine::UILabel* text = nullptr;
    engine::UILabel* unitsText = nullptr;
    engine::Object* unitsBadge = nullptr;
    engine::UISprite* nextPerson = nullptr;
};
// The tier popup: the units badge with its text, no person picture.
void ShowTierPopup(const PopupParts& p, const std::string& text, const std::string& units);
// The unlock popup: no badge, the picture of the person unlocked.
void ShowUnlockPopup(const PopupParts& p, const std::string& text, const std::string& nextPersonSprite);
// Hides the popup and its badge.
void HidePopup(const PopupParts& p);

// One element of the people tab: its picture, "LockSprite", "ProgressSlider" and
// "ReputationLabel". unlockLook shows the picture and the bar in place of the lock.
void FillPersonElement(engine::Object* element, int value, int maxValue, const std::string* unlockLook);
// One element of the business tab: its picture, "NameLabel", "ReputationLabel",
// "QuestionMark" and "ProgressSlider".
void FillBusinessElement(engine::Object* element, int value, int maxValue, const std::string& sprite);
// Sets the title label of the screen.
void SetTitle(engine::UILabel* title, const std::string& text);

// The tab buttons' looks: the normal sprite, and the visual's place and size.
struct TabLook {
    engine::Vec2 activePos{0, 0};
    engine::Vec2 inactivePos{3.8f, -6.9f};
    engine::Vec2 activeSize{146, 146};
    engine::Vec2 inactiveSize{124, 123};
};
// Shows one tab and its button as active, the other as inactive.
void SwitchTab(bool business, engine::UIButton* peopleBtn, engine::UIButton* businessBtn,
               engine::Object* peopleScreen, engine::Object* businessScreen, const TabLook& look);

// The popup objects of a controller with the popup fields.
template <class C>
PopupParts PopupOf(const C& c) {
    PopupParts p;
    p.tween = c.reputPopupTS.Get();
    p.popup = p.tween ? p.tween->gameObject() : nullptr;
    p.text = c.reputPopupTextLbl.Get();
    p.unitsText = c.reputAdditWeedNumTextLbl.Get();
    p.unitsBadge = c.reputAdditWeedNumSprite_GO.Get();
    p.nextPerson = c.reputPopupNextPersonSprite.Get();
    return p;
}

// Both popups answer one name, "C.ShowReputationPopup": a second argument that is a whole
// number (a person) opens the unlock popup, any other text ("+1", "-1") the tier popup.
template <class C>
void RegisterPopupOverloads() {
    engine::Bindings::Register(
        C::kClassName, "ShowReputationPopup", 2, [](engine::Behaviour& b, const engine::BindArgs& args) {
            if (args.size() < 2) return;
            auto& c = static_cast<C&>(b);
            const std::string text = engine::detail::ArgToString(args[0]);
            if (const int* person = std::get_if<int>(&args[1])) return c.ShowReputationPopup(text, *person);
            const std::string second = engine::detail::ArgToString(args[1]);
            const bool number =
                !second.empty() && second.size() < 9 &&
                std::all_of(second.begin(), second.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
            if (number) return c.ShowReputationPopup(text, std::stoi(second));
            c.ShowReputationPopup(text, second);
        });
}

// The player's level ("Level").
int PlayerLevel();
// The business tab opens from this player level on.
inline constexpr int kBusinessTabLevel = 3;
// Sets the flags of an open screen: PlaxOpened, whaitForTalk, FreezeCam.
void SetScreenOpenFlags();
bool TutorialRunning();
const std::string& LevelRequiredText();

// A tab button's tap, shared by the grow districts' and district 3's tab buttons: nothing
// during the tutorial; the business tab from level 3 on (below it the message and no
// change); the people tab then sets the flags of an open screen.
template <class Btn, class Ctrl, class Message>
void ShowReputScreen(Btn& b, Ctrl* ctrl, Message&& message) {
    if (TutorialRunning()) return;
    const TabLook look{b.activeBtnSpritePos, b.inactiveBtnSpritePos, b.activeBtnSpriteSize,
                       b.inactiveBtnSpriteSize};
    const bool business = b.repBtnType == Btn::RepBtnType::reputBusiness;
    if (business && PlayerLevel() < kBusinessTabLevel) {
        message(LevelRequiredText());
        return;
    }
    SwitchTab(business, b.reputPeopleBtn.Get(), b.reputBusinessBtn.Get(), b.reputPeopleScreenGO.Get(),
              b.reputBusinessScreenGO.Get(), look);
    if (business) {
        if (ctrl) ctrl->SetReputBusinessScreenView();
    } else {
        if (ctrl) ctrl->SetReputPeopleScreenView();
        SetScreenOpenFlags();
    }
}

// Logs one line for an index outside a list and answers whether it is inside.
bool InRange(int index, std::size_t size, std::string_view what);

}  // namespace reputation
