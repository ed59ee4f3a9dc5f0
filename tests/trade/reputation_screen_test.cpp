// The reputation screen of the grow districts: opening it from the top bar, its two tabs,
// the refusals, and the reputation popup.
#include <algorithm>
#include <string>

#include "platform/ui/ui.h"
#include "shell/TextsHolder.h"
#include "trade/ReputSwitchTypeBtn.h"
#include "trade/ReputationController.h"
#include "trade/WhoIsInManager.h"
#include "trade_fixture.h"

using engine::Prefs;

namespace {

// Opens the reputation screen as a player does, by tapping the top bar, and reads the result from
// widgets found by their path. Values in Prefs are set before Open, because the tabs are filled
// when they are shown. Opening also sets shared globals that hold the room behind the screen, and
// closing must release them. The popup test calls the controller directly and taps only the OK
// button.
class ReputationScreenTest : public TradeTest {
protected:
    void Open(int district, int level) {
        Room(district, level);
        // Past the room's loading screen, so that taps reach the room's buttons.
        Seconds(6);
        Tap("reputationBtn");
    }
    // Child names repeat in every element, so a widget is named by its full path, such as
    // "ReputationScreen/reputPeopleScreenGO/PeopleElmnt4/LockSprite". An empty child gives the
    // element itself, which carries the picture.
    static std::string Element(const std::string& tab, const std::string& element, const std::string& child) {
        return "ReputationScreen/" + tab + "/" + element + (child.empty() ? "" : "/" + child);
    }
    static std::string SpriteOf(const std::string& name) {
        auto* s = Comp<engine::SpriteWidget>(name);
        // Returns a readable text instead of failing on null, so a failed comparison names the
        // widget that is missing.
        return s ? s->spriteName : "<no sprite " + name + ">";
    }
};

TEST_F(ReputationScreenTest, TheTopBarButtonOpensThePeopleTabFilled) {
    Prefs::SetInt("ReputPeoplePerson41", 123);
    Open(1, 2);
    EXPECT_TRUE(Shown("ReputationScreen/reputPeopleScreenGO"));
    EXPECT_FALSE(Shown("ReputationScreen/reputBusinessScreenGO"));
    EXPECT_EQ(TextOf("topReputationTextLbl"), "Local reputation");
    // The open screen sets these three together, and the same three are checked for release after
    // the close. If one stayed set, the room would remain held with no screen in view.
    EXPECT_TRUE(Globals::PlaxOpened);
    EXPECT_TRUE(Globals::whaitForTalk);
    EXPECT_EQ(Globals::FreezeCam, 1);

    const std::string people = "reputPeopleScreenGO";
    EXPECT_EQ(TextOf(Element(people, "PeopleElmnt0", "ReputationLabel")), "15/300");
    // An unlocked person who is not a starter gets its picture, bar and label.
    EXPECT_EQ(SpriteOf(Element(people, "PeopleElmnt4", "")), "person41");
    EXPECT_FALSE(Shown(Element(people, "PeopleElmnt4", "LockSprite")));
    EXPECT_TRUE(Shown(Element(people, "PeopleElmnt4", "ProgressSlider")));
    EXPECT_EQ(TextOf(Element(people, "PeopleElmnt4", "ReputationLabel")), "123/300");
    EXPECT_FLOAT_EQ(
        Comp<engine::SpriteWidget>(Element(people, "PeopleElmnt4", "ProgressSlider"))->fillAmount(),
        123.0f / 300.0f);
    // Locked persons stay as the scene shows them.
    EXPECT_TRUE(Shown(Element(people, "PeopleElmnt5", "LockSprite")));
    EXPECT_FALSE(Shown(Element(people, "PeopleElmnt5", "ReputationLabel")));

    Tap("CloseReputationBtn");
    EXPECT_FALSE(Shown("ReputationScreen"));
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_FALSE(Globals::whaitForTalk);
    EXPECT_EQ(Globals::FreezeCam, 0);
}

TEST_F(ReputationScreenTest, BusinessTabNeedsLevelThree) {
    Open(1, 2);
    engine::Log::Clear();
    Tap("reputBusinessBtn");
    EXPECT_TRUE(Shown("ReputationScreen/reputPeopleScreenGO"));
    EXPECT_FALSE(Shown("ReputationScreen/reputBusinessScreenGO"));
    // The refusal is looked for by its text among all active objects, since the test does not rely
    // on the name of the label.
    bool message = false;
    for (engine::Object* o : engine::World::Objects())
        if (auto* t = o->GetComponent<engine::TextWidget>())
            message = message || (t->text == "Level 3 required" && o->activeInHierarchy());
    EXPECT_TRUE(message);
    // A refused tap must change nothing, and that includes the buttons: the people button keeps
    // its active picture.
    EXPECT_EQ(Comp<engine::UIButton>("reputPeopleBtn")->normalSprite(), "peopleReputBtnActive");
}

TEST_F(ReputationScreenTest, BusinessTabSwitchesTheButtonsAndFillsEveryCompany) {
    // A company key ends in the company number and carries no district digit, unlike a person's
    // key, so this value shows on element 3 in District 2.
    Prefs::SetInt("ReputBusinessCompany3", 250);
    Open(2, 3);
    Tap("reputBusinessBtn");
    EXPECT_FALSE(Shown("ReputationScreen/reputPeopleScreenGO"));
    EXPECT_TRUE(Shown("ReputationScreen/reputBusinessScreenGO"));
    EXPECT_EQ(TextOf("topReputationTextLbl"), "Business reputation");

    auto* people = Comp<engine::UIButton>("reputPeopleBtn");
    auto* business = Comp<engine::UIButton>("reputBusinessBtn");
    EXPECT_EQ(people->normalSprite(), "peopleReputBtnInactive");
    EXPECT_EQ(business->normalSprite(), "businessReputBtnActive");
    // Switching also moves and resizes the buttons, so a new picture alone is not enough: the
    // people button is checked at its inactive place and width, the business button at its active
    // height.
    EXPECT_FLOAT_EQ(people->gameObject()->localPosition.x, 3.8f);
    EXPECT_FLOAT_EQ(people->gameObject()->localPosition.y, -6.9f);
    EXPECT_FLOAT_EQ(Comp<engine::UIWidget>("reputPeopleBtn")->width, 124);
    EXPECT_FLOAT_EQ(Comp<engine::UIWidget>("reputBusinessBtn")->height, 146);

    const std::string tab = "reputBusinessScreenGO";
    // Companies are never shown locked. One without a saved value reads 15 of 500, and only
    // company 3 differs.
    for (int n = 0; n < 15; ++n) {
        const std::string e = "BusinessElmnt" + std::to_string(n);
        EXPECT_EQ(SpriteOf(Element(tab, e, "")), "comp" + std::to_string(n));
        EXPECT_TRUE(Shown(Element(tab, e, "NameLabel")));
        EXPECT_FALSE(Shown(Element(tab, e, "QuestionMark")));
        EXPECT_EQ(TextOf(Element(tab, e, "ReputationLabel")), n == 3 ? "250/500" : "15/500");
    }

    Tap("reputPeopleBtn");
    EXPECT_TRUE(Shown("ReputationScreen/reputPeopleScreenGO"));
    EXPECT_EQ(people->normalSprite(), "peopleReputBtnActive");
    EXPECT_EQ(business->normalSprite(), "businessReputBtnInactive");
    EXPECT_EQ(TextOf("topReputationTextLbl"), "Local reputation");
}

TEST_F(ReputationScreenTest, NeitherTabReactsDuringTheTutorial) {
    Open(1, 5);
    Tap("reputBusinessBtn");
    ASSERT_TRUE(Shown("ReputationScreen/reputBusinessScreenGO"));
    // The tutorial starts only after the business tab is open, because that tab could not be
    // reached during it. PlaxOpened is cleared by hand so that a handler which ran anyway and set
    // it again would be noticed.
    Globals::isTutorial = true;
    Globals::PlaxOpened = false;
    Tap("reputPeopleBtn");
    EXPECT_TRUE(Shown("ReputationScreen/reputBusinessScreenGO"));
    EXPECT_FALSE(Globals::PlaxOpened);
    // Calls the other button's handler directly, so the refusal is shown to lie in the handler and
    // not only in the tap.
    Comp<ReputSwitchTypeBtn>("reputBusinessBtn")->ShowReputScreenView();
    EXPECT_TRUE(Shown("ReputationScreen/reputBusinessScreenGO"));
}

TEST_F(ReputationScreenTest, PopupsShowTheBadgeOrTheNextPersonAndTheCloseEndsTheVisit) {
    Room(1);
    auto* rc = Find<ReputationController>();
    ASSERT_NE(rc, nullptr);
    // A string argument fills the badge and hides the person; a number does the reverse.
    rc->ShowReputationPopup(TextsHolder::reputationText2, std::string("-1"));
    EXPECT_TRUE(Shown("ReputationPopup"));
    EXPECT_TRUE(Shown("reputAdditWeedNumSprite_GO"));
    EXPECT_EQ(TextOf("reputAdditWeedNumTextLbl"), "-1");
    EXPECT_FALSE(Shown("reputPopupNextPersonSprite"));
    // The text as given; the label breaks its lines at blanks only.
    std::string shown = TextOf("reputPopupTextLbl");
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    EXPECT_EQ(shown, TextsHolder::reputationText2);

    // The number is the person who has just reached the threshold, and the picture is the one who
    // follows: 3 leads to 4, hence "person41".
    rc->ShowReputationPopup(TextsHolder::reputToNewCustomerText_Granny, 3);
    EXPECT_FALSE(Shown("reputAdditWeedNumSprite_GO"));
    EXPECT_TRUE(Shown("reputPopupNextPersonSprite"));
    EXPECT_EQ(Comp<engine::SpriteWidget>("reputPopupNextPersonSprite")->spriteName, "person41");

    // A visit in progress: the close clears it.
    auto* visit = Find<WhoIsInManager>();
    ASSERT_NE(visit, nullptr);
    // Puts a visit in progress by hand, spread over globals, the visit manager and its container,
    // because the close has to clear all of them for the next visitor to come.
    Globals::DoorKnocking = 1;
    Globals::ShowCharacter = 1;
    visit->CycleOnce = 1;
    engine::UiShow(visit->CharacterContainer.Get());
    rc->showReputPopup = 3;
    // Room was called without Open here, so the wait for the loading screen has to come before the
    // tap.
    Seconds(6);
    Tap("ReputationPopupOkBtn");
    EXPECT_FALSE(Shown("ReputationPopup"));
    EXPECT_FALSE(visit->CharacterContainer->activeSelf());
    EXPECT_EQ(rc->showReputPopup, 0);
    EXPECT_EQ(Globals::DoorKnocking, 0);
    EXPECT_EQ(Globals::ShowCharacter, 0);
    EXPECT_EQ(visit->CycleOnce, 0);
    // Persons are numbered 0 to 9, so after the close the stored number matches none of them.
    EXPECT_EQ(Prefs::GetInt("WhichPerson"), 10);
}

}  // namespace
