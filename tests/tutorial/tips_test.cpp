// The one-shot topic tips: what a tip shows and writes, its Ok, the guards that hold it,
// and the room's own callers showing each tip once per save in district 1 only.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/ui/tween.h"
#include "shell/TextsHolder.h"
#include "tutorial_fixture.h"

using engine::Prefs;

namespace {

constexpr const char* kTipKeys[] = {"TutorCopComplete", "TutorSmellComplete", "TutorBrokeItemComplete",
                                    "TutorHighTemperComplete"};

// The room's situation that makes one caller ask for its tip.
enum class Situation { Police, Smell, BrokenPot, Heat };

class Tips : public TutorialTest {
protected:
    // A continued game past the guided tutorial, every tip seen but `unseen`, and the save
    // set up for the situations (none: a quiet room).
    void EnterPlay(int district, std::initializer_list<const char*> unseen = {},
                   std::initializer_list<Situation> situations = {}) {
        Prefs::SetInt("FirstPlay", 1);
        Prefs::SetInt("TutorComplete", 1);
        Prefs::SetInt("ItemsTutorialShown", 1);
        Prefs::SetInt("PoliceTutorialShown", 1);
        Prefs::SetInt("Level", 5);
        for (const char* k : kTipKeys) Prefs::SetInt(k, 1);
        for (const char* k : unseen) Prefs::DeleteKey(k);
        const std::string d = std::to_string(district);
        Prefs::SetInt("Pots1Type" + d, 1);
        Prefs::SetInt("Pots2Type" + d, 1);
        for (Situation s : situations) {
            switch (s) {
                case Situation::Police:  // the gauge is shown once the guided tutorial is done
                    break;
                case Situation::Smell:  // 3 above a room without ventilation
                    Plant(district, "Bubble Gum");
                    break;
                case Situation::BrokenPot:  // the pot's timer was saved broken
                    Prefs::SetFloat("ItemPot2" + d, 1000);
                    break;
                case Situation::Heat:  // two working lamps, no conditioner: level 6
                    Prefs::SetInt("LampLvl_0" + d, 0);
                    Prefs::SetInt("LampLvl_1" + d, 0);
                    break;
            }
        }
        Start(district);
    }
    // The district's next start with the save as it stands.
    void Start(int district) {
        Prefs::SetInt("PolicyAgreement", 1);
        Globals::curDistrictNum = district;
        Scene(("District" + std::to_string(district)).c_str());
        tutor = engine::World::FindObjectOfType<TutorialController>();
        ASSERT_NE(tutor, nullptr);
        // The loading screen's animation covers the room for its first seconds.
        ASSERT_TRUE(FramesUntil([] { return !Shown("loadingScreenGO"); }, 10));
    }
    static void Plant(int district, const char* strain) {
        const std::string pot = "PotNumber1" + std::to_string(district);
        Prefs::SetString("WeedType" + pot, strain);
        Prefs::SetInt("WeedGrowth" + pot, 3);
        Prefs::SetFloat("WaterAmount" + pot, 0.9f);
    }
    // The bubble's words with the label's line breaks read as spaces.
    std::string Words() const {
        std::string s = tutor->tutorTextLbl ? tutor->tutorTextLbl->text : "";
        std::replace(s.begin(), s.end(), '\n', ' ');
        return s;
    }
    static std::string Flat(std::string s) {
        std::replace(s.begin(), s.end(), '\n', ' ');
        return s;
    }
    bool PanelUp() const { return Up(tutor->tutorPanel_GO); }
    static bool Up(const engine::Ref<engine::Object>& o) { return o && o->activeInHierarchy(); }
    // Fixed steps until the key is written, at most `seconds` of play.
    bool StepsUntilKey(const char* key, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / engine::Time::kFixedDelta); ++i) {
            if (Prefs::HasKey(key)) return true;
            Steps(1);
        }
        return Prefs::HasKey(key);
    }
};

struct TipCase {
    const char* method;
    const char* key;
    const std::string* text;
    engine::Vec2 bubble;
    bool police;
};

}  // namespace

// Each tip: its log line and key, the panel with "Ok" alone and no Skip, its text, bubble
// place and the character's side; the police tip's hand comes 0.25 s later over the police
// gauge. Ok frees the room and ends any tutorial flag.
TEST_F(Tips, EachTipShowsItsRowAndOkFreesTheRoom) {
    const TipCase cases[] = {
        {"TutorCopStep", "TutorCopComplete", &TextsHolder::tutorialTextStep31, {138, -77}, true},
        {"TutorSmellStep", "TutorSmellComplete", &TextsHolder::tutorialTextStep32, {-85, -77}, false},
        {"TutorBrokeItemStep", "TutorBrokeItemComplete", &TextsHolder::tutorialTextStep33, {-85, -77}, false},
        {"TutorHighTemperStep",
         "TutorHighTemperComplete",
         &TextsHolder::tutorialTextStep40,
         {-85, -77},
         false},
    };
    EnterPlay(1);
    Steps(2);
    ASSERT_FALSE(PanelUp());
    for (const TipCase& c : cases) {
        SCOPED_TRACE(c.method);
        Prefs::DeleteKey(c.key);
        // A hand left flipped and shown by an earlier step.
        if (engine::Object* sprite = tutor->hand_GO->GetChild(0))
            sprite->GetComponent<engine::SpriteWidget>()->flipY = true;
        tutor->hand_GO->SetActive(true);
        Globals::isTutorial = true;  // Ok clears it whatever set it
        engine::Bindings::Invoke(*tutor, c.method);

        EXPECT_TRUE(engine::Log::Contains(c.method));
        EXPECT_EQ(Prefs::GetInt(c.key, 0), 1);
        EXPECT_EQ(Globals::FreezeCam, 1);
        EXPECT_TRUE(Globals::PlaxOpened);
        EXPECT_TRUE(PanelUp());
        EXPECT_TRUE(Up(tutor->rastaman_GO));
        EXPECT_TRUE(Up(tutor->tutorBubble_GO));
        EXPECT_FALSE(Up(tutor->shortTutorBubble_GO));
        EXPECT_TRUE(tutor->nextBtn->gameObject()->activeInHierarchy());
        EXPECT_FALSE(tutor->skipBtn->gameObject()->activeInHierarchy());
        EXPECT_EQ(tutor->nextBtnTextLbl->text, "Ok");
        ASSERT_EQ(tutor->nextBtn->onClick.Entries().size(), 1u);
        EXPECT_EQ(tutor->nextBtn->onClick.Entries()[0].method, "CloseTutorPanel");
        EXPECT_EQ(Words(), Flat(*c.text));
        EXPECT_FLOAT_EQ(tutor->tutorBubble_GO->localPosition.x, c.bubble.x);
        EXPECT_FLOAT_EQ(tutor->tutorBubble_GO->localPosition.y, c.bubble.y);
        // The character slides in from the tip's side: from the left for the police.
        auto* slide = tutor->rastaman_GO->GetComponent<engine::TweenPosition>();
        ASSERT_NE(slide, nullptr);
        EXPECT_FLOAT_EQ(slide->to.x, c.police ? tutor->leftRastaPos.x : tutor->rightRastaPos.x);
        EXPECT_EQ(slide->from.x < slide->to.x, c.police);
        // One pointer on the bubble, on the side away from the character.
        int pointers = 0;
        for (const auto* t : {&tutor->tutorBubleLeftTopTriangle_GO, &tutor->tutorBubleLeftBotTriangle_GO,
                              &tutor->tutorBubleRightTopTriangle_GO, &tutor->tutorBubleRightBotTriangle_GO})
            pointers += Up(*t);
        EXPECT_EQ(pointers, 1);
        EXPECT_EQ(Up(tutor->tutorBubleLeftBotTriangle_GO), c.police);
        EXPECT_EQ(Up(tutor->tutorBubleRightBotTriangle_GO), !c.police);

        EXPECT_FALSE(tutor->hand_GO->activeSelf()) << "the hand is hidden as the tip opens";
        Seconds(0.2);
        EXPECT_FALSE(tutor->hand_GO->activeSelf());
        Seconds(0.1);
        if (c.police) {
            EXPECT_EQ(tutor->handTarget(), tutor->copsInterestScale_GO.Get());
            ASSERT_NE(tutor->copsInterestScale_GO.Get(), nullptr);
            EXPECT_FLOAT_EQ(tutor->hand_GO->localEulerAngles.z, -50);
            EXPECT_FALSE(tutor->hand_GO->GetChild(0)->GetComponent<engine::SpriteWidget>()->flipY);
        } else {
            EXPECT_FALSE(tutor->hand_GO->activeSelf());
        }

        TapNext();
        EXPECT_FALSE(PanelUp());
        EXPECT_EQ(Globals::FreezeCam, 0);
        EXPECT_FALSE(Globals::PlaxOpened);
        EXPECT_FALSE(Globals::isTutorial);
        EXPECT_EQ(Prefs::GetInt(c.key, 0), 1);
    }
}

// Nothing else on screen is the tip's only test: the tutorial panel (a guided step, the
// newspaper tour or another tip), the newspaper, the call list or a call, UI-open.
TEST_F(Tips, AnythingOnScreenHoldsEveryTip) {
    EnterPlay(1);
    Steps(2);
    struct Case {
        const char* what;
        engine::Ref<engine::Object> TutorialController::*panel;
        bool plaxOpened;
    } cases[] = {
        {"tutorial panel", &TutorialController::tutorPanel_GO, false},
        {"newspaper", &TutorialController::newspapPlaxPanelGO, false},
        {"call list", &TutorialController::notebookPlaxPanelGO, false},
        {"call", &TutorialController::chatCallPlaxPanelGO, false},
        {"UI-open", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* k : kTipKeys) Prefs::DeleteKey(k);
        engine::Object* panel = c.panel ? (tutor->*c.panel).Get() : nullptr;
        if (c.panel) {
            ASSERT_NE(panel, nullptr) << "the room wires it";
            panel->SetActive(true);
            EXPECT_TRUE(panel->activeInHierarchy());
        }
        Globals::PlaxOpened = c.plaxOpened;
        Globals::FreezeCam = 0;
        EXPECT_EQ(tutor->IsPhoneCallsPanelsOpend(), c.panel && c.panel != &TutorialController::tutorPanel_GO);
        const std::string label = tutor->nextBtnTextLbl->text;
        tutor->TutorCopStep();
        tutor->TutorSmellStep();
        tutor->TutorBrokeItemStep();
        tutor->TutorHighTemperStep();
        for (const char* k : kTipKeys) EXPECT_FALSE(Prefs::HasKey(k)) << k;
        EXPECT_EQ(Globals::FreezeCam, 0);
        EXPECT_EQ(Globals::PlaxOpened, c.plaxOpened);
        EXPECT_EQ(tutor->nextBtnTextLbl->text, label);
        if (panel) panel->SetActive(false);
        Globals::PlaxOpened = false;
    }
    EXPECT_FALSE(tutor->IsPhoneCallsPanelsOpend());
}

// Each of the room's own callers shows its tip once; after Ok the situation still holds
// and the tip stays away, in this session and at the next start of the save.
TEST_F(Tips, TheRoomsCallersShowEachTipOncePerSave) {
    const struct Case {
        Situation situation;
        const char* key;
        const std::string* text;
    } cases[] = {
        {Situation::Police, "TutorCopComplete", &TextsHolder::tutorialTextStep31},
        {Situation::Smell, "TutorSmellComplete", &TextsHolder::tutorialTextStep32},
        {Situation::BrokenPot, "TutorBrokeItemComplete", &TextsHolder::tutorialTextStep33},
        {Situation::Heat, "TutorHighTemperComplete", &TextsHolder::tutorialTextStep40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Prefs::DeleteAll();
        EnterPlay(1, {c.key}, {c.situation});
        ASSERT_TRUE(StepsUntilKey(c.key, 3));
        EXPECT_TRUE(PanelUp());
        EXPECT_EQ(Words(), Flat(*c.text));
        for (const char* k : kTipKeys) {
            if (std::string(k) != c.key) {
                EXPECT_EQ(Prefs::GetInt(k, 0), 1) << "only its own key: " << k;
            }
        }
        TapNext();
        ASSERT_FALSE(PanelUp());
        Seconds(3);
        EXPECT_FALSE(PanelUp()) << "shown once";
        // The next start of the same save.
        Start(1);
        Seconds(3);
        EXPECT_FALSE(PanelUp());
        EXPECT_EQ(Prefs::GetInt(c.key, 0), 1);
    }
}

// The callers' thresholds: smell 2 above the ventilation and temperature level 1 ask for
// nothing; smell 3 and level 2 do.
TEST_F(Tips, SmellAndHeatTipsStartAtTheirThresholds) {
    const struct Case {
        const char* what;
        const char* key;
        const char* strain;  // planted in pot 1, or none
        int lamps, conditioner;
        bool shown;
    } cases[] = {
        {"smell 2 over", "TutorSmellComplete", "Lemon Skunk", 0, 0, false},
        {"smell 3 over", "TutorSmellComplete", "Bubble Gum", 0, 0, true},
        {"temperature 1", "TutorHighTemperComplete", nullptr, 1, 0, false},
        {"temperature 2", "TutorHighTemperComplete", nullptr, 3, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Prefs::DeleteAll();
        if (c.strain) Plant(1, c.strain);
        for (int i = 0; i < c.lamps; ++i) {
            Prefs::SetInt("Pots" + std::to_string(i + 1) + "Type1", 1);
            Prefs::SetInt("LampLvl_" + std::to_string(i) + "1", 0);
        }
        if (c.conditioner > 0) Prefs::SetInt("ConditionerLvl1", c.conditioner);
        EnterPlay(1, {c.key});
        StepsUntilKey(c.key, 3);
        EXPECT_EQ(Prefs::HasKey(c.key), c.shown);
        EXPECT_EQ(PanelUp(), c.shown);
    }
}

// Two situations at once: the first caller's tip is shown, the second caller writes
// nothing while it is up, and its tip follows the first's Ok.
TEST_F(Tips, ASecondTipWaitsForTheFirstsOk) {
    EnterPlay(1, {"TutorBrokeItemComplete", "TutorSmellComplete"}, {Situation::BrokenPot, Situation::Smell});
    ASSERT_TRUE(StepsUntilKey("TutorBrokeItemComplete", 1));
    EXPECT_EQ(Words(), Flat(TextsHolder::tutorialTextStep33));
    // The smell is checked every 1.1 s: it asks at least twice while the first tip is up.
    Seconds(2.5);
    EXPECT_FALSE(Prefs::HasKey("TutorSmellComplete"));
    EXPECT_EQ(Words(), Flat(TextsHolder::tutorialTextStep33));
    TapNext();
    ASSERT_TRUE(StepsUntilKey("TutorSmellComplete", 1.5));
    EXPECT_TRUE(PanelUp());
    EXPECT_EQ(Words(), Flat(TextsHolder::tutorialTextStep32));
}

// District 2 keeps its controller for the tips, and they come back empty: every situation
// holds, no tip is shown and no key written.
TEST_F(Tips, DistrictTwoShowsNoTip) {
    EnterPlay(2,
              {"TutorCopComplete", "TutorSmellComplete", "TutorBrokeItemComplete", "TutorHighTemperComplete"},
              {Situation::Police, Situation::Smell, Situation::BrokenPot, Situation::Heat});
    Seconds(3);
    // The situations hold.
    EXPECT_TRUE(Shown("Pots2/brokenPotGO"));
    EXPECT_TRUE(Up(tutor->copsInterestScale_GO));
    EXPECT_FALSE(PanelUp());
    for (const char* k : kTipKeys) EXPECT_FALSE(Prefs::HasKey(k)) << k;
    // Asked directly, too.
    tutor->TutorCopStep();
    tutor->TutorBrokeItemStep();
    EXPECT_FALSE(PanelUp());
    for (const char* k : kTipKeys) EXPECT_FALSE(Prefs::HasKey(k)) << k;
    EXPECT_FALSE(Globals::PlaxOpened);
}

// Ok before the police tip's hand arrives: the hand never comes, so the next use of the
// panel does not find it over the gauge.
TEST_F(Tips, OkBeforeThePoliceHandCancelsIt) {
    EnterPlay(1, {"TutorCopComplete"});
    ASSERT_TRUE(StepsUntilKey("TutorCopComplete", 1));
    Seconds(0.1);
    TapNext();
    ASSERT_FALSE(PanelUp());
    Seconds(0.5);
    EXPECT_FALSE(tutor->hand_GO->activeSelf());
    Prefs::DeleteKey("TutorSmellComplete");
    tutor->TutorSmellStep();
    EXPECT_TRUE(PanelUp());
    Seconds(0.5);
    EXPECT_FALSE(Up(tutor->hand_GO));
}
