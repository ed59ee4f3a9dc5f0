/*
 * Builds the nodes of the reputation screen, its popup and its top-bar button under a UI parent,
 * and returns pointers to the parts that change later. Each tree hangs from its own panel root,
 * and the small widget depths order things within that panel. Only the starting look is set here:
 * bars are empty, the people tab is open, and the screen and popup are inactive until a caller
 * shows them.
 */
#include "trade/ReputationScreen.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/ShellStyle.h"
#include "shell/TextsHolder.h"
#include "trade/ReputationController.h"
#include "trade/ReputationCore.h"

using engine::Object;
using engine::Vec2;
using engine::World;

namespace trade {

namespace {
// The popup must stay in front of the screen and the screen in front of the button, so keep this
// order when changing a depth.
constexpr int kScreenPanelDepth = 30;
constexpr int kPopupPanelDepth = 40;
constexpr int kButtonPanelDepth = 11;

Object* PanelRoot(Object* parent, const std::string& name, int depth) {
    Object* o = World::CreateObject(name, parent);
    o->layer = engine::Layer::UI;
    o->AddComponent<engine::UIPanel>()->depth = depth;
    return o;
}

// A dark layer that covers the canvas in either orientation and takes the taps meant for
// what lies under it.
void DarkCover(Object* parent, const std::string& name) {
    // The side of 2200 exceeds the canvas's longer side of 1920. Depth 0 keeps the cover behind
    // the window and buttons of its panel, which start at 1.
    auto* dark = engine::MakeImage(parent, name, "", {0, 0}, {2200, 2200}, 0);
    dark->color = shell::kDark;
    engine::AddCollider(dark->gameObject());
}

engine::UILabel* Caption(Object* parent, const std::string& name, const std::string& text, Vec2 size,
                         int fontSize, int depth) {
    auto* lbl = engine::MakeLabel(parent, name, text, {0, 0}, size, fontSize, depth);
    lbl->color = shell::kInk;
    return lbl;
}

// A fill bar with its track: the fill is the sprite of "ProgressSlider".
void AddBar(Object* element, Vec2 pos, Vec2 size, int depth) {
    // The track is a child of the fill, so switching ProgressSlider on or off takes both along. It
    // is 8 larger each way: a 170x22 fill gets a 178x30 track.
    auto* bar = engine::MakeSprite(element, "ProgressSlider", "ReputationFillBar", pos, size, depth + 1);
    bar->SetFillAmount(0);
    engine::MakeSprite(bar->gameObject(), "SliderTrack", "DarkTrackPanel", {0, 0}, {size.x + 8, size.y + 8},
                       depth);
}

// Locked and unlocked persons get the same children; only their activity and the picture differ,
// so a later unlock needs no new nodes. Person 3 of district 1 starts as "person31" if a starter,
// else as "person31Grey" with the lock.
Object* PeopleElement(Object* parent, int n, int district, Vec2 pos, bool starter) {
    const std::string picture = PersonPicture(n, district);
    auto* element = engine::MakeSprite(parent, "PeopleElmnt" + std::to_string(n),
                                       starter ? picture : picture + "Grey", pos, {150, 150}, 3);
    Object* e = element->gameObject();
    auto* lock = engine::MakeSprite(e, "LockSprite", "LockSprite", {0, 0}, {80, 80}, 5);
    AddBar(e, {0, -100}, {170, 22}, 3);
    auto* value = engine::MakeLabel(e, "ReputationLabel", "", {0, -140}, {180, 40}, 28, 4);
    lock->gameObject()->SetActive(!starter);
    // AddBar returns nothing, so the bar is found by the name given there.
    e->FindChild("ProgressSlider")->SetActive(starter);
    value->gameObject()->SetActive(starter);
    return e;
}

// A company starts unknown: name and value are hidden, while the question mark and the empty bar
// show. n indexes kCompanyNames unchecked.
Object* BusinessElement(Object* parent, int n, Vec2 pos) {
    auto* element =
        engine::MakeSprite(parent, "BusinessElmnt" + std::to_string(n), "CompanyUnknown", pos, {90, 90}, 3);
    Object* e = element->gameObject();
    auto* name = engine::MakeLabel(e, "NameLabel",
                                   reputation::WrapWords(kCompanyNames[static_cast<std::size_t>(n)], 21),
                                   {160, 26}, {230, 52}, 18, 4);
    AddBar(e, {160, -16}, {196, 16}, 3);
    auto* value = engine::MakeLabel(e, "ReputationLabel", "", {160, -42}, {200, 30}, 22, 4);
    engine::MakeLabel(e, "QuestionMark", "?", {0, 0}, {90, 90}, 64, 5);
    name->gameObject()->SetActive(false);
    value->gameObject()->SetActive(false);
    return e;
}
}  // namespace

std::string PersonPicture(int person, int district) {
    return "person" + std::to_string(person) + std::to_string(district);
}

// Elements are appended in number order, so an index in either vector is the person's or company's
// number. starters is only searched: its order and duplicates do not matter, and a number outside
// 0 to persons - 1 has no effect.
ReputationScreenParts BuildReputationScreen(Object* ui, int district, std::vector<int> starters,
                                            int persons) {
    ReputationScreenParts s;
    s.screen = PanelRoot(ui, "ReputationScreen", kScreenPanelDepth);
    DarkCover(s.screen, "DarkBackground");
    // An opaque backing, so that the room does not show through the window.
    auto* backing = engine::MakeImage(s.screen, "ReputationWindowBacking", "", {0, -20}, {1000, 920}, 1);
    backing->color = {0.13f, 0.12f, 0.16f, 1};
    engine::MakeSprite(s.screen, "ReputationWindow", "ReputationPanel", {0, -20}, {1040, 960}, 1);
    s.title = engine::MakeLabel(s.screen, "topReputationTextLbl", TextsHolder::reputationLocalTopMenuText,
                                {0, 410}, {700, 70}, 48, 3);
    s.close = engine::MakeButton(s.screen, "CloseReputationBtn", "ButtonYellow", {450, 410}, {90, 90},
                                 nullptr, "", {}, 3);
    Caption(s.close->gameObject(), "CloseReputationBtnLbl", "X", {80, 80}, 44, 4);

    // The positions from TabLook are offsets from a slot, so both buttons can share one active and
    // one inactive look while standing at x -100 and 100.
    Object* peopleSlot = World::CreateObject("PeopleTabSlot", s.screen);
    peopleSlot->localPosition = {-100, 290, 0};
    Object* businessSlot = World::CreateObject("BusinessTabSlot", s.screen);
    businessSlot->localPosition = {100, 290, 0};
    const reputation::TabLook look;
    s.peopleBtn = engine::MakeButton(peopleSlot, "reputPeopleBtn", "peopleReputBtnActive", look.activePos,
                                     look.activeSize, nullptr, "", {}, 3);
    s.businessBtn = engine::MakeButton(businessSlot, "reputBusinessBtn", "businessReputBtnInactive",
                                       look.inactivePos, look.inactiveSize, nullptr, "", {}, 3);
    s.peopleBtn->SetNormalSprite("peopleReputBtnActive");
    s.businessBtn->SetNormalSprite("businessReputBtnInactive");

    s.peopleScreen = World::CreateObject("reputPeopleScreenGO", s.screen);
    for (int n = 0; n < persons; ++n) {
        // Two rows of five: person 7 is in column 2, so x = -392 + 2 * 196 = 0 and y = -230. The
        // grid holds ten; person 10 would land on person 5.
        const Vec2 pos{-392.0f + 196.0f * static_cast<float>(n % 5), n < 5 ? 110.0f : -230.0f};
        const bool starter = std::find(starters.begin(), starters.end(), n) != starters.end();
        s.personsUI_Elmnts.emplace_back(PeopleElement(s.peopleScreen, n, district, pos, starter));
    }
    s.businessScreen = World::CreateObject("reputBusinessScreenGO", s.screen);
    for (int n = 0; n < static_cast<int>(kCompanyNames.size()); ++n) {
        // Company 7 gets column 7 % 3 = 1 and row 7 / 3 = 2, so x = -90 and y = 150 - 260 = -110.
        const Vec2 pos{-420.0f + 330.0f * static_cast<float>(n % 3),
                       150.0f - 130.0f * static_cast<float>(n / 3)};
        s.businessUI_Elmnts.emplace_back(BusinessElement(s.businessScreen, n, pos));
    }
    s.businessScreen->SetActive(false);
    s.screen->SetActive(false);
    return s;
}

ReputationPopupParts BuildReputationPopup(Object* ui) {
    ReputationPopupParts p;
    p.popup = PanelRoot(ui, "ReputationPopup", kPopupPanelDepth);
    // Left disabled so that building the popup plays nothing; when run, it grows the popup from
    // 0.3 to full size.
    p.tween = p.popup->AddComponent<engine::TweenScale>();
    p.tween->from = {0.3f, 0.3f, 1};
    p.tween->to = {1, 1, 1};
    p.tween->duration = 0.25f;
    p.tween->enabled = false;
    DarkCover(p.popup, "PopupDarkBackground");
    // An opaque backing, so that the screen under the popup does not show through.
    auto* backing = engine::MakeImage(p.popup, "ReputationPopupBacking", "", {0, 0}, {880, 540}, 1);
    backing->color = {0.13f, 0.12f, 0.16f, 1};
    engine::MakeSprite(p.popup, "ReputationPopupPanel", "ReputationPopupPanel", {0, 0}, {900, 560}, 2);
    p.text = engine::MakeLabel(p.popup, "reputPopupTextLbl", "", {0, 150}, {860, 190}, 30, 3);
    auto* badge =
        engine::MakeSprite(p.popup, "reputAdditWeedNumSprite_GO", "UnitsBadgePanel", {0, -50}, {190, 110}, 3);
    p.unitsBadge = badge->gameObject();
    // The number is a child of the badge, so hiding the badge hides both. The badge and the next
    // person's picture share one spot and both stay active here, so the caller has to pick one.
    p.unitsText = engine::MakeLabel(p.unitsBadge, "reputAdditWeedNumTextLbl", "", {0, 0}, {170, 90}, 56, 4);
    p.nextPerson = engine::MakeSprite(p.popup, "reputPopupNextPersonSprite", "", {0, -50}, {180, 180}, 3);
    p.ok = engine::MakeButton(p.popup, "ReputationPopupOkBtn", "ButtonYellow", {0, -210}, {220, 90}, nullptr,
                              "", {}, 3);
    Caption(p.ok->gameObject(), "ReputationPopupOkBtnLbl", TextsHolder::okBtnText, {200, 70}, 40, 4);
    p.popup->SetActive(false);
    return p;
}

engine::UIButton* BuildReputationButton(Object* ui) {
    Object* panel = PanelRoot(ui, "ReputationBtnPanel", kButtonPanelDepth);
    auto* btn =
        engine::MakeButton(panel, "reputationBtn", "ButtonYellow", {80, 490}, {190, 90}, nullptr, "", {}, 1);
    Caption(btn->gameObject(), "reputationBtnLbl", "Reputation", {180, 70}, 30, 2);
    return btn;
}

}  // namespace trade
