// The level-3 newspaper and phone tour, played by real taps from the level-up popup's
// close to the deal's Finish: what each step lets through, the order placed in ad 3, the
// door's knocks held meanwhile, once per save, and the rooms that show no tour.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/save/data_folder.h"
#include "shell/Progress.h"
#include "shell/TextsHolder.h"
#include "trade/NewspaperController.h"
#include "trade/PhoneDialogs.h"
#include "trade/PriceManagerPlax.h"
#include "trade/QuestGenerator.h"
#include "tutorial_fixture.h"

using engine::Object;
using engine::Prefs;

namespace {

bool Usable(Object* o) {
    if (!o) return false;
    if (auto* b = o->GetComponent<engine::UIButton>()) return b->isEnabled;
    return false;
}
bool Tappable(const engine::Ref<Object>& o) {
    auto* c = o ? o->GetComponent<engine::BoxCollider>() : nullptr;
    return c && c->enabled;
}
std::string FileText(const std::string& name) {
    std::ifstream in(engine::DataFolder::File(name));
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class NewspaperTourTest : public TutorialTest {
protected:
    static std::string StashKey(int district) { return "Sour Diesel" + std::to_string(district); }

    // A continued game one production unit short of level 3.
    void EnterBeforeLevel3(int district = 1, int stash = 9) {
        Prefs::SetInt("FirstPlay", 1);
        Prefs::SetInt("TutorComplete", 1);
        Prefs::SetInt("ItemsTutorialShown", 1);
        Prefs::SetInt("Level", 2);
        Prefs::SetFloat("LevelFill", 90);
        Prefs::SetInt(StashKey(district), stash);
        Prefs::SetInt("Cash", 500);
        Enter(district);
        phone = tutor->phone_GO ? tutor->phone_GO->GetComponent<PhoneDialogs>() : nullptr;
    }
    // The unit that reaches level 3, and the popup's close tapped.
    static void LevelUpAndClose() {
        Progress::AddLvlProgr();
        ASSERT_TRUE(FramesUntil([] { return Shown("congratPopupGO"); }, 2));
        ASSERT_EQ(Pref("Level"), 3);
        Seconds(0.5);
        Tap("CloseCongratBtn");
    }
    Object* Take(int n) { return tutor->newsPaperGetQuestBtnArr[static_cast<std::size_t>(n - 1)].Get(); }
    // One step on by the tap the step waits for.
    void Advance() {
        switch (Globals::newsPaperTutorialStage) {
            case 1:
                TapObj(tutor->newsPaper_GO.Get());
                Seconds(0.6);
                break;
            case 2:
                TapNext();
                Seconds(0.3);
                break;
            case 3:
                TapObj(tutor->getQuestNewspapBtn.Get());
                Seconds(0.3);
                break;
            case 4:
                TapObj(tutor->phone_GO.Get());
                Seconds(0.5);
                break;
            case 5:
                TapObj(tutor->callInCallListBtn.Get());
                Seconds(0.5);
                TapObj(tutor->yesSellPhoneBtn.Get());
                Seconds(0.5);
                break;
            case 6:
                TapNext();
                break;
            default:
                FAIL() << "no tour step running";
        }
    }
    void AdvanceTo(int stage) {
        for (int i = 0; i < 6 && Globals::newsPaperTutorialStage != stage; ++i)
            ASSERT_NO_FATAL_FAILURE(Advance());
        ASSERT_EQ(Globals::newsPaperTutorialStage, stage);
    }

    PhoneDialogs* phone = nullptr;
};

// The whole tour in both grow districts: a stash below the order is raised to 10, a larger
// one kept.
TEST_F(NewspaperTourTest, TheTourByRealTapsFromTheLevelUpToTheSale) {
    struct Case {
        int district;
        int stash, raised;
    } cases[] = {{1, 9, 10}, {2, 12, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE("district " + std::to_string(c.district));
        Clean();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        // District 2's camera waits at the door end.
        if (c.district == 2) Prefs::SetFloat("CameraXPos_Distr2", -30);
        EnterBeforeLevel3(c.district, c.stash);
        ASSERT_NE(phone, nullptr);
        ASSERT_NO_FATAL_FAILURE(LevelUpAndClose());

        // Step 1: the newspaper, pointed at; the phone takes no tap.
        EXPECT_EQ(Globals::newsPaperTutorialStage, 1);
        EXPECT_EQ(Pref("TutorNewspaperComplete"), 1);
        EXPECT_TRUE(Globals::isTutorial);
        EXPECT_EQ(Globals::FreezeCam, 1);
        EXPECT_TRUE(tutor->tutorBubble_GO->activeInHierarchy());
        EXPECT_FALSE(tutor->nextBtn->gameObject()->activeSelf());
        EXPECT_FALSE(tutor->moveBtnLeftGO->activeSelf());
        // The camera has come from wherever it stood to the newspaper.
        const engine::Rect paperOnScreen =
            tutor->newsPaper_GO->GetComponent<engine::BoxCollider>()->CanvasRect();
        EXPECT_GE(paperOnScreen.x, 0);
        EXPECT_LE(paperOnScreen.x + paperOnScreen.w, 1920);
        EXPECT_FALSE(Tappable(tutor->phone_GO));
        Seconds(0.3);
        EXPECT_EQ(tutor->handTarget(), tutor->newsPaperTeargForHand_GO.Get());
        TapObj(tutor->phone_GO.Get());
        Seconds(0.3);
        EXPECT_FALSE(phone->NotebookPanel->activeInHierarchy());
        EXPECT_EQ(Globals::newsPaperTutorialStage, 1);

        // Step 2: the newspaper opens on the same tap; its take buttons go off 0.2 s later,
        // and the tour's order is in ad 3 after the newspaper's own draw.
        TapObj(tutor->newsPaper_GO.Get());
        EXPECT_EQ(Globals::newsPaperTutorialStage, 2);
        EXPECT_EQ(Pref("NewspaperTutorStage"), -1);
        EXPECT_TRUE(tutor->newspapPlaxPanelGO->activeInHierarchy());
        EXPECT_EQ(Pref(StashKey(c.district).c_str()), c.raised);
        EXPECT_TRUE(tutor->nextBtn->gameObject()->activeInHierarchy());
        Seconds(0.1);
        EXPECT_TRUE(Usable(Take(1)));
        Seconds(0.15);
        for (int n = 1; n <= 8; ++n) EXPECT_FALSE(Usable(Take(n))) << n;
        Seconds(0.3);
        QuestGenerator* ad3 = tutor->questGenerators[2].Get();
        EXPECT_EQ(ad3->headerText->text, "Manson Pharmacy");
        EXPECT_EQ(ad3->needText->text, "Sour Diesel");
        EXPECT_EQ(ad3->needCountText->text, "5");
        const std::string file = FileText("questData3.xml");
        EXPECT_NE(file.find("Manson Pharmacy"), std::string::npos) << file;
        EXPECT_NE(file.find("<needCount>5</needCount>"), std::string::npos) << file;
        // The newspaper cannot be closed, nor an ad taken.
        TapObj(tutor->closeNewspPanSprite.Get());
        TapObj(Take(3));
        EXPECT_TRUE(tutor->newspapPlaxPanelGO->activeInHierarchy());
        EXPECT_TRUE(phone->quests->questList.empty());

        // Step 3: Next frees ad 3's take button alone.
        TapNext();
        EXPECT_EQ(Globals::newsPaperTutorialStage, 3);
        EXPECT_FALSE(tutor->nextBtn->gameObject()->activeSelf());
        EXPECT_TRUE(Usable(Take(3)));
        EXPECT_FALSE(Usable(Take(1)));
        Seconds(0.3);
        EXPECT_EQ(tutor->handTarget(), tutor->getQuestNewspapBtn.Get());
        TapObj(Take(1));
        EXPECT_TRUE(phone->quests->questList.empty());

        // Step 4: the order taken, the newspaper closed, the phone pointed at.
        TapObj(Take(3));
        EXPECT_EQ(Globals::newsPaperTutorialStage, 4);
        ASSERT_EQ(phone->quests->questList.size(), 3u);
        EXPECT_EQ(phone->quests->questList[0], "Manson Pharmacy");
        EXPECT_EQ(phone->quests->questList[1], "5");
        EXPECT_EQ(phone->quests->questList[2], "Sour Diesel");
        EXPECT_FALSE(tutor->newspapPlaxPanelGO->activeInHierarchy());
        EXPECT_FALSE(Globals::PlaxOpened);
        EXPECT_FALSE(Tappable(tutor->newsPaper_GO));
        EXPECT_TRUE(Tappable(tutor->phone_GO));
        EXPECT_TRUE(Tappable(tutor->closeNewspPanSprite));
        Seconds(0.3);
        EXPECT_EQ(tutor->handTarget(), tutor->phone_GO.Get());

        // Step 5: the call list opens with no bubble; it can be neither closed nor edited,
        // and the deal neither refused nor repriced.
        TapObj(tutor->phone_GO.Get());
        Seconds(0.4);
        EXPECT_EQ(Globals::newsPaperTutorialStage, 5);
        EXPECT_TRUE(tutor->notebookPlaxPanelGO->activeInHierarchy());
        EXPECT_FALSE(tutor->tutorBubble_GO->activeInHierarchy());
        EXPECT_FALSE(tutor->rastaman_GO->activeInHierarchy());
        EXPECT_EQ(tutor->handTarget(), tutor->callInCallListBtn.Get());
        TapObj(tutor->closeQuestCallListBtn.Get());
        TapObj(tutor->callInCallListBtn->parent()->FindChild("RemoveBtn"));
        Seconds(0.4);
        EXPECT_TRUE(tutor->notebookPlaxPanelGO->activeInHierarchy());
        EXPECT_EQ(phone->EntryCount(), 1);
        TapObj(tutor->callInCallListBtn.Get());
        Seconds(0.3);
        EXPECT_TRUE(tutor->chatCallPlaxPanelGO->activeInHierarchy());
        EXPECT_EQ(tutor->handTarget(), nullptr);
        const int offer = phone->CashOffered;
        TapObj(tutor->plusPricePhoneBtn.Get());
        TapObj(tutor->noSellPhoneBtn.Get());
        EXPECT_TRUE(tutor->chatCallPlaxPanelGO->activeInHierarchy());
        EXPECT_EQ(phone->thePrice->price, offer);

        // Step 6: the sale at the offer, then Finish.
        const int cash = Pref("Cash");
        TapObj(tutor->yesSellPhoneBtn.Get());
        EXPECT_EQ(Globals::newsPaperTutorialStage, 6);
        EXPECT_TRUE(Globals::isTutorial);
        EXPECT_EQ(Pref("Cash"), cash + 5 * offer);
        EXPECT_EQ(Pref(StashKey(c.district).c_str()), c.raised - 5);
        EXPECT_TRUE(tutor->tutorBubble_GO->activeInHierarchy());
        EXPECT_EQ(TextOf("nextBtnTextLbl"), TextsHolder::finishBtnText);
        EXPECT_TRUE(tutor->moveBtnLeftGO->activeSelf());
        EXPECT_TRUE(Usable(tutor->closeQuestCallListBtn.Get()));
        EXPECT_TRUE(Tappable(tutor->plusPricePhoneBtn));
        Seconds(0.5);
        EXPECT_FALSE(tutor->notebookPlaxPanelGO->activeInHierarchy());
        TapNext();
        EXPECT_EQ(Globals::newsPaperTutorialStage, 0);
        EXPECT_EQ(Pref("NewspaperTutorStage"), -1);
        EXPECT_FALSE(Globals::isTutorial);
        EXPECT_FALSE(Globals::PlaxOpened);
        EXPECT_FALSE(Globals::whaitForTalk);
        EXPECT_EQ(Globals::FreezeCam, 0);
        EXPECT_FALSE(tutor->tutorPanel_GO->activeInHierarchy());

        // The newspaper opens and closes as before the tour.
        TapObj(tutor->newsPaper_GO.Get());
        Seconds(0.4);
        ASSERT_TRUE(tutor->newspapPlaxPanelGO->activeInHierarchy());
        TapObj(tutor->closeNewspPanSprite.Get());
        Seconds(0.4);
        EXPECT_FALSE(tutor->newspapPlaxPanelGO->activeInHierarchy());
        EXPECT_FALSE(Globals::PlaxOpened);

        // Once per save: the popup's close at level 3 again starts nothing.
        Object* popup = Any("CongratulationsPopup");
        ASSERT_NE(popup, nullptr);
        engine::Bindings::Invoke(*popup->GetComponentByClass("CongratulationText"),
                                 "CloseCongratulationsPopup");
        EXPECT_EQ(Globals::newsPaperTutorialStage, 0);
        EXPECT_FALSE(Globals::isTutorial);
        EXPECT_EQ(engine::Log::Count("TutorStep1Newspap"), 1);
    }
}

// A Next tapped before step 2's timed work: the order is placed and the other ads locked
// at once, and the newspaper's draw due after the tap does not replace the order.
TEST_F(NewspaperTourTest, AnEarlyNextStillOffersTheTourOrder) {
    EnterBeforeLevel3();
    ASSERT_NO_FATAL_FAILURE(LevelUpAndClose());
    TapObj(tutor->newsPaper_GO.Get());
    TapNext();
    ASSERT_EQ(Globals::newsPaperTutorialStage, 3);
    Seconds(0.8);
    EXPECT_TRUE(Usable(Take(3)));
    for (int n : {1, 2, 4, 8}) EXPECT_FALSE(Usable(Take(n))) << n;
    EXPECT_EQ(tutor->questGenerators[2]->headerText->text, "Manson Pharmacy");
    TapObj(Take(3));
    ASSERT_EQ(phone->quests->questList.size(), 3u);
    EXPECT_EQ(phone->quests->questList[0], "Manson Pharmacy");
    EXPECT_EQ(phone->quests->questList[2], "Sour Diesel");
}

// A knock raised during the tour waits at the door until the end; a knock bubble that was
// shown when the phone's step began comes back at the end, a hidden one stays hidden.
TEST_F(NewspaperTourTest, TheDoorWaitsAndItsBubbleReturnsOnlyIfShown) {
    for (bool shown : {true, false}) {
        SCOPED_TRACE(shown ? "bubble shown" : "bubble hidden");
        Clean();
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        EnterBeforeLevel3();
        ASSERT_NO_FATAL_FAILURE(LevelUpAndClose());
        Object* bubble = tutor->mainKnockingContainerGO.Get();
        ASSERT_NE(bubble, nullptr);
        bubble->SetActive(shown);
        engine::Log::Clear();
        Globals::DoorKnocking = 1;
        ASSERT_NO_FATAL_FAILURE(AdvanceTo(4));
        EXPECT_FALSE(bubble->activeSelf());
        EXPECT_EQ(tutor->isKnockingContainerActive, shown);
        ASSERT_NO_FATAL_FAILURE(AdvanceTo(6));
        EXPECT_FALSE(bubble->activeSelf());
        EXPECT_FALSE(engine::Log::Contains("knocking icon will disappear"));
        TapNext();
        EXPECT_EQ(bubble->activeSelf(), shown);
        EXPECT_TRUE(FramesUntil([] { return engine::Log::Contains("knocking icon will disappear"); }, 1));
    }
}

// Rooms that show no tour write no key: district 3 has no controller, and a room missing
// one of the tour's objects keeps the tour for a room that has them all.
TEST_F(NewspaperTourTest, NoTourWithoutAControllerOrItsObjects) {
    Prefs::SetInt("PolicyAgreement", 1);
    Prefs::SetInt("FirstPlay", 1);
    Prefs::SetInt("Level", 2);
    Prefs::SetFloat("LevelFill", 90);
    Globals::curDistrictNum = 3;
    Scene("District3");
    ASSERT_TRUE(FramesUntil([] { return !Shown("loadingScreenGO"); }, 10));
    ASSERT_NO_FATAL_FAILURE(LevelUpAndClose());
    EXPECT_TRUE(engine::Log::Contains("Call Tutor Newspaper"));
    EXPECT_FALSE(Prefs::HasKey("TutorNewspaperComplete"));
    EXPECT_EQ(Globals::newsPaperTutorialStage, 0);
    EXPECT_FALSE(Globals::isTutorial);

    Clean();
    EnterBeforeLevel3();
    tutor->yesSellPhoneBtn = nullptr;
    ASSERT_NO_FATAL_FAILURE(LevelUpAndClose());
    EXPECT_FALSE(Prefs::HasKey("TutorNewspaperComplete"));
    EXPECT_EQ(Globals::newsPaperTutorialStage, 0);
    EXPECT_FALSE(Globals::isTutorial);
    EXPECT_FALSE(tutor->tutorPanel_GO->activeInHierarchy());
    EXPECT_TRUE(engine::Log::Contains("yesSellPhoneBtn"));
}

}  // namespace
