/*
 * Holds the rules and drawing steps that the reputation controllers share, as free functions that
 * keep no data of their own. The number rules turn a reputation value into tiers, popup flags,
 * surcharges and next persons. The drawing functions get plain pointers from their caller and skip
 * those that are null, so a partly wired scene still works. What they read or set outside their
 * arguments is the stored level, the shell's global flags and the text table.
 */
#include "trade/ReputationCore.h"

#include <algorithm>
#include <array>

#include "platform/core/log.h"
#include "platform/core/object.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "shell/TextsHolder.h"
#include "trade/ReputationController.h"

namespace reputation {

// Division truncates toward zero, so -9..9 all fall in tier 0 and a move from 3 to -5 changes no
// tier.
int Tier(int value) {
    return value / 10;
}

// The three chains 0-1-2, 3-4-5 and 6-7-8 all lead to 9, and 9 leads back to 1, so following the
// table never ends: a caller has to stop at a person already unlocked.
int NextPerson(int person) {
    static constexpr std::array<int, 10> kNext{1, 2, 9, 4, 5, 9, 7, 8, 9, 1};
    return person >= 0 && person < 10 ? kNext[static_cast<std::size_t>(person)] : 1;
}

// Only a crossed tier counts: 12 to 19 keeps the flag, 19 to 20 gives 1, 20 to 19 gives 2. Handing
// the old flag back lets a pending popup survive a small change.
int FlagAfterChange(int oldValue, int newValue, int flag) {
    if (Tier(newValue) > Tier(oldValue)) return 1;
    if (Tier(newValue) < Tier(oldValue)) return 2;
    return flag;
}

// The max keeps tier 0 from giving -2. A value of 35 is tier 3 and gives 2 x 2 = 4.
int Surcharge(int businessValue) {
    return 2 * std::max(0, Tier(businessValue) - 1);
}

// The match is exact, case included. 0 is also the number of the first company, so a caller can't
// tell an unknown name from that one.
int CompanyNumByName(std::string_view name) {
    for (std::size_t n = 0; n < kCompanyNames.size(); ++n)
        if (name == kCompanyNames[n] || name == "comp" + std::to_string(n)) return static_cast<int>(n);
    return 0;
}

std::string PersonSprite(int person, bool limitToTen) {
    if (limitToTen && (person < 0 || person > 9)) return "";
    return "person" + std::to_string(person) + Globals::D();
}

std::string WrapWords(std::string_view text, std::size_t maxChars) {
    // Only blanks become line breaks, so the words read as given.
    std::string out(text);
    // Greedy wrap in one pass: the line breaks at its latest blank once it is too long. With
    // maxChars 5, "ab cd ef" passes the limit at the second blank and becomes "ab cd" and "ef".
    std::size_t lineStart = 0;
    std::size_t lastBlank = std::string::npos;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (out[i] == '\n') {
            lineStart = i + 1;
            lastBlank = std::string::npos;
            continue;
        }
        if (out[i] == ' ') lastBlank = i;
        // A blank at the very start of a line is not used, as that would leave an empty line. A
        // word that is too long runs on until the blank after it, which then becomes the break.
        if (i - lineStart + 1 > maxChars && lastBlank != std::string::npos && lastBlank > lineStart) {
            out[lastBlank] = '\n';
            lineStart = lastBlank + 1;
            lastBlank = std::string::npos;
        }
    }
    return out;
}

void ShowTierPopup(const PopupParts& p, const std::string& text, const std::string& units) {
    if (p.popup) engine::UiShow(p.popup);
    if (p.unitsBadge) engine::UiShow(p.unitsBadge);
    if (p.unitsText) p.unitsText->text = units;
    // The same popup object serves both popups, so a picture left from an unlock must be hidden
    // here.
    if (p.nextPerson) engine::UiHide(p.nextPerson->gameObject());
    if (p.text) p.text->text = WrapWords(text, 46);
    if (p.tween) {
        // Rewinding first makes the scale play again from its start when an earlier popup has
        // already run it.
        p.tween->ResetToBeginning();
        p.tween->PlayForward();
    }
}

void ShowUnlockPopup(const PopupParts& p, const std::string& text, const std::string& nextPersonSprite) {
    if (p.popup) engine::UiShow(p.popup);
    if (p.unitsBadge) engine::UiHide(p.unitsBadge);
    if (p.nextPerson) {
        engine::UiShow(p.nextPerson->gameObject());
        p.nextPerson->spriteName = nextPersonSprite;
    }
    if (p.text) p.text->text = WrapWords(text, 46);
    if (p.tween) {
        p.tween->ResetToBeginning();
        p.tween->PlayForward();
    }
}

// Text and picture stay as they are, since the next popup sets or hides them itself.
void HidePopup(const PopupParts& p) {
    if (p.popup) engine::UiHide(p.popup);
    if (p.unitsBadge) engine::UiHide(p.unitsBadge);
}

namespace {
void SetShown(engine::Object* element, std::string_view child, bool shown) {
    if (engine::Object* c = element->FindChild(child)) c->SetActive(shown);
}
void SetBar(engine::Object* element, int value, int maxValue) {
    engine::Object* bar = element->FindChild("ProgressSlider");
    if (!bar) return;
    // The casts keep the fraction: 25 of 100 fills 0.25, where integer division would give 0. A
    // maximum of 0 gives an empty bar instead of a division by zero.
    if (auto* sprite = bar->GetComponent<engine::SpriteWidget>())
        sprite->SetFillAmount(maxValue > 0 ? static_cast<float>(value) / static_cast<float>(maxValue) : 0.0f);
}
void SetValueLabel(engine::Object* element, int value, int maxValue) {
    engine::Object* label = element->FindChild("ReputationLabel");
    if (!label) return;
    if (auto* text = label->GetComponent<engine::TextWidget>())
        text->text = std::to_string(value) + "/" + std::to_string(maxValue);
}
}  // namespace

// With a null unlockLook the picture and the lock stay untouched and only the bar and the number
// are refreshed.
void FillPersonElement(engine::Object* element, int value, int maxValue, const std::string* unlockLook) {
    if (!element) return;
    if (unlockLook) {
        if (auto* sprite = element->GetComponent<engine::SpriteWidget>()) sprite->spriteName = *unlockLook;
        SetShown(element, "LockSprite", false);
        SetShown(element, "ProgressSlider", true);
        SetShown(element, "ReputationLabel", true);
    }
    SetBar(element, value, maxValue);
    SetValueLabel(element, value, maxValue);
}

void FillBusinessElement(engine::Object* element, int value, int maxValue, const std::string& sprite) {
    if (!element) return;
    if (auto* picture = element->GetComponent<engine::SpriteWidget>()) picture->spriteName = sprite;
    SetShown(element, "NameLabel", true);
    SetShown(element, "ReputationLabel", true);
    SetShown(element, "QuestionMark", false);
    SetBar(element, value, maxValue);
    SetValueLabel(element, value, maxValue);
}

void SetTitle(engine::UILabel* title, const std::string& text) {
    if (title) title->text = text;
}

namespace {
void Look(engine::UIButton* btn, const std::string& sprite, engine::Vec2 pos, engine::Vec2 size) {
    if (!btn) return;
    btn->SetNormalSprite(sprite);
    engine::Object* visual = btn->gameObject();
    // Only x and y are set, so the button keeps its depth in z.
    visual->localPosition.x = pos.x;
    visual->localPosition.y = pos.y;
    if (auto* widget = visual->GetComponent<engine::UIWidget>()) widget->SetSize(size);
}
}  // namespace

// Both buttons are restyled on each call, so the result doesn't depend on which tab was open
// before. The tab being left is hidden before the other is shown.
void SwitchTab(bool business, engine::UIButton* peopleBtn, engine::UIButton* businessBtn,
               engine::Object* peopleScreen, engine::Object* businessScreen, const TabLook& look) {
    if (business) {
        Look(peopleBtn, "peopleReputBtnInactive", look.inactivePos, look.inactiveSize);
        Look(businessBtn, "businessReputBtnActive", look.activePos, look.activeSize);
        if (peopleScreen) engine::UiHide(peopleScreen);
        if (businessScreen) engine::UiShow(businessScreen);
    } else {
        Look(peopleBtn, "peopleReputBtnActive", look.activePos, look.activeSize);
        Look(businessBtn, "businessReputBtnInactive", look.inactivePos, look.inactiveSize);
        if (businessScreen) engine::UiHide(businessScreen);
        if (peopleScreen) engine::UiShow(peopleScreen);
    }
}

int PlayerLevel() {
    return engine::Prefs::GetInt("Level");
}

void SetScreenOpenFlags() {
    Globals::PlaxOpened = true;
    Globals::whaitForTalk = true;
    Globals::FreezeCam = 1;
}

bool TutorialRunning() {
    return Globals::isTutorial;
}

const std::string& LevelRequiredText() {
    return TextsHolder::lvl3RequiredText;
}

// The sign is tested before the cast, because a negative index would turn into a huge unsigned
// number.
bool InRange(int index, std::size_t size, std::string_view what) {
    if (index >= 0 && static_cast<std::size_t>(index) < size) return true;
    engine::Log::Info("Reputation: no entry " + std::to_string(index) + " in " + std::string(what) + " (" +
                      std::to_string(size) + " entries); skipped");
    return false;
}

}  // namespace reputation
