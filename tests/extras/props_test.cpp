// The record player and the TV of districts 4 and 5, the wall posters, the pull chain and
// the mirror ball.
#include "decor_fixture.h"
#include "extras/ChainScript.h"
#include "extras/RecordManager.h"
#include "extras/Rotate.h"
#include "platform/core/log.h"

using engine::Prefs;

namespace {

// The record player's controller also handles the TV, so most of these tests go through it. The
// poster, chain and mirror ball tests use only the plain room entry.
class PropsTest : public DecorTest {
protected:
    // District 4 with the record player (and the TV set when asked) bought.
    RecordManager* EnterRecordRoom(bool tv, int recordChoice = 0) {
        Prefs::SetInt("Decks", 1);
        if (tv) Prefs::SetInt("TvUnlocked", 1);
        // A choice of 0 writes no key, so passing 0 tests a player who has never chosen a record.
        if (recordChoice) Prefs::SetInt("RecordChoice", recordChoice);
        EnterRoom(4);
        Steps(2);
        return Comp<RecordManager>("recordDeck_GO");
    }
    static bool TvSounds() { return Playing("tvSet_GO/TV"); }
    // A tap on the record player: its press and its release.
    static void TapPlayer(RecordManager* rm) {
        rm->OnPress(true);
        rm->OnPress(false);
    }
};

// The stored choice counts from 1: 1 is the free record and 3 is record 2. 0 means nothing chosen
// and is silent without a log line, while 9 and -2 are outside the list, stay silent and are
// logged once.
TEST_F(PropsTest, StoredRecordPlaysAtSceneStart) {
    struct Case {
        int choice;
        bool plays;
        const char* clip;
    };
    for (const Case& c : {Case{3, true, "record_2_music"}, Case{1, true, "record_free_music"},
                          Case{0, false, ""}, Case{9, false, ""}, Case{-2, false, ""}}) {
        // The log is counted anew for each choice, so lines from an earlier case must not remain.
        Clean();
        RecordManager* rm = EnterRecordRoom(false, c.choice);
        ASSERT_NE(rm, nullptr) << c.choice;
        EXPECT_TRUE(Shown("recordDeck_GO")) << c.choice;
        EXPECT_EQ(Playing("recordDeck_GO"), c.plays) << c.choice;
        if (c.plays) {
            EXPECT_EQ(Clip("recordDeck_GO"), c.clip) << c.choice;
        }
        const bool outside = c.choice > 4 || c.choice < 0;
        EXPECT_EQ(engine::Log::Count("is not one of the 5 records"), outside ? 1u : 0u) << c.choice;
    }
}

// The key is written while the room is already open, and one fixed step is enough for the record
// to become choosable. The free record needs no key at all.
TEST_F(PropsTest, BoughtRecordsBecomeChoosableAFixedStepLater) {
    RecordManager* rm = EnterRecordRoom(false);
    ASSERT_NE(rm, nullptr);
    EXPECT_FALSE(rm->Record1->interactable);
    EXPECT_FALSE(rm->Record3->interactable);
    EXPECT_TRUE(rm->FreeRecord->interactable);
    Prefs::SetInt("Record3", 1);
    Steps(1);
    EXPECT_TRUE(rm->Record3->interactable);
    EXPECT_FALSE(rm->Record1->interactable);
}

// The release decides whether the press was a tap, so each case changes one thing between the two:
// the camera moves, a panel opens or the shop opens.
TEST_F(PropsTest, ATapOpensTheRecordOptionsUnlessSomethingElseHoldsTheRoom) {
    struct Case {
        const char* what;
        void (*between)();  // after the press, before the release
        bool opens;
    };
    const Case cases[] = {
        {"a tap", [] {}, true},
        {"a drag of the camera", [] { FlowTest::Any("Main Camera")->localPosition.x += 0.5f; }, false},
        {"a panel open", [] { Globals::PlaxOpened = true; }, false},
        {"the shop open", [] { ChoosePanel::Find()->ShowShopPanel(); }, false},
    };
    // The four extra objects are created anew in every case, because a successful tap removes or
    // hides them.
    for (const Case& c : cases) {
        Clean();
        RecordManager* rm = EnterRecordRoom(false);
        ASSERT_NE(rm, nullptr) << c.what;
        // What else may stand open in the room: two found by tag, two by name.
        engine::World::CreateObject("RepairInfo")->tag = "repairinfo";
        engine::World::CreateObject("PowerPanel")->tag = "PowerUI";
        engine::World::CreateObject("IconsScroll");
        engine::World::CreateObject("Icon-remove");
        // TapPlayer cannot be used here, since the change has to fall between the press and the
        // release.
        rm->OnPress(true);
        c.between();
        rm->OnPress(false);
        Frames(1);
        EXPECT_EQ(Shown("RecordOptions"), c.opens) << c.what;
        EXPECT_EQ(Globals::RecordUIOn, c.opens ? 1 : 0) << c.what;
        // They are closed only when the options open.
        EXPECT_EQ(Any("RepairInfo") == nullptr, c.opens) << c.what;
        // The windows are closed in different ways. RepairInfo and IconsScroll must no longer
        // exist, while Icon-remove must be hidden but still there.
        EXPECT_EQ(Shown("PowerPanel"), !c.opens) << c.what;
        EXPECT_EQ(Any("IconsScroll") == nullptr, c.opens) << c.what;
        EXPECT_EQ(Shown("Icon-remove"), !c.opens) << c.what;
        EXPECT_TRUE(Any("Icon-remove") != nullptr) << c.what;
    }
}

// One room is used throughout, so each step depends on the state the step before it left. Starting
// a record silences the TV, stopping it gives the sound back if the set is on, and switching the
// set on stops the record.
TEST_F(PropsTest, RecordsAndTheTvSoundExcludeEachOther) {
    RecordManager* rm = EnterRecordRoom(true);
    ASSERT_NE(rm, nullptr);
    ASSERT_TRUE(Shown("tvSet_GO/TV"));
    // The set starts silent, so this first call turns the sound on. The caption names what the
    // next press will do, hence "Sound Off" while it sounds.
    rm->TVMute();
    EXPECT_TRUE(TvSounds());
    EXPECT_EQ(rm->muteOnOffBtnText->text, "Sound Off");

    TapPlayer(rm);
    ASSERT_TRUE(Shown("RecordOptions"));
    rm->Record2Button();
    EXPECT_FALSE(TvSounds());
    EXPECT_EQ(Clip("recordDeck_GO"), "record_2_music");
    EXPECT_TRUE(Playing("recordDeck_GO"));
    // The stored number is one above the record's own, because the free record takes 1.
    EXPECT_EQ(Pref("RecordChoice"), 3);
    EXPECT_FALSE(Shown("RecordOptions"));
    EXPECT_EQ(Globals::RecordUIOn, 0);

    // Off: the TV's sound comes back.
    rm->TurnOff();
    EXPECT_FALSE(Playing("recordDeck_GO"));
    // Stopping stores 0, the value that keeps the player silent at the next scene start.
    EXPECT_EQ(Pref("RecordChoice"), 0);
    EXPECT_TRUE(TvSounds());

    // The controls with the TV on, then off, then on again.
    rm->ShowTvControlsPanel();
    EXPECT_TRUE(Shown("tvControlsPanel"));
    EXPECT_TRUE(Globals::PlaxOpened);
    EXPECT_EQ(rm->muteOnOffBtnText->text, "Sound Off");
    EXPECT_EQ(rm->setOnOffBtnText->text, "Turn Off");
    rm->TVOnOff();
    EXPECT_FALSE(Shown("tvSet_GO/TV"));
    EXPECT_FALSE(TvSounds());
    // Opening the panel writes "Turn On" or "Turn Off", but the switch itself writes "Set On" or
    // "Set Off", so the expected text depends on which ran last.
    EXPECT_EQ(rm->setOnOffBtnText->text, "Set On");
    rm->CloseTvControlsPanel();
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_EQ(Globals::FreezeCam, 0);

    // The set was switched off above, so this record starts with no TV sound to silence.
    rm->FreeRecordButton();
    ASSERT_TRUE(Playing("recordDeck_GO"));
    // A switched-off TV stays silent when the records stop.
    rm->TurnOff();
    EXPECT_FALSE(TvSounds());
    rm->ShowTvControlsPanel();
    EXPECT_EQ(rm->setOnOffBtnText->text, "Turn On");
    EXPECT_EQ(rm->muteOnOffBtnText->text, "Sound On");
    rm->FreeRecordButton();
    // A record is playing at this point, so switching the set on has to stop it as well as bring
    // the sound back.
    rm->TVOnOff();
    EXPECT_TRUE(Shown("tvSet_GO/TV"));
    EXPECT_TRUE(TvSounds());
    EXPECT_FALSE(Playing("recordDeck_GO"));
    EXPECT_EQ(rm->setOnOffBtnText->text, "Set Off");
}

// Stopping a record normally gives the TV its sound back. Without the set bought, neither that nor
// the mute button may start it.
TEST_F(PropsTest, ATvNotBoughtNeverSounds) {
    RecordManager* rm = EnterRecordRoom(false);
    ASSERT_NE(rm, nullptr);
    EXPECT_FALSE(Shown("tvSet_GO"));
    rm->FreeRecordButton();
    rm->TurnOff();
    EXPECT_FALSE(TvSounds());
    rm->TVMute();
    EXPECT_FALSE(TvSounds());
}

// The stored number is clamped to 0 to 11, so 20 shows eleven posters and -4 shows none.
TEST_F(PropsTest, WallShowsAsManyPostersAsStoredUpToItsEleven) {
    struct Case {
        int posters;  // -1: no key
        int shown;
    };
    for (const Case& c : {Case{11, 11}, Case{-1, 0}, Case{20, 11}, Case{3, 3}, Case{-4, 0}}) {
        Clean();
        // -1 stands for a missing key in this table, so the negative value under test is -4.
        if (c.posters != -1) Prefs::SetInt("Posters", c.posters);
        EnterRoom(1);
        int shown = 0;
        for (int i = 0; i < 11; ++i) shown += Shown("Poster" + std::to_string(i)) ? 1 : 0;
        EXPECT_EQ(shown, c.shown) << c.posters;
        // The posters fill up from Poster0, so with 3 stored the last one on the wall is Poster2.
        if (c.shown) {
            EXPECT_TRUE(Shown("Poster" + std::to_string(c.shown - 1))) << c.posters;
        }
    }
}

// The angle falls from its starting value to 0. Half a second in it must lie strictly between the
// two ends, and two seconds after the last pull it must be exactly 0 with the component switched
// off.
TEST_F(PropsTest, ChainSwingsFromItsStartOnEveryPullAndComesToRest) {
    EnterRoom(1);
    auto* chain = Comp<ChainScript>("PullChain");
    ASSERT_NE(chain, nullptr);
    engine::Object* o = Any("PullChain");
    chain->ClickChain();
    EXPECT_TRUE(chain->targetTR->enabled);
    // Either way of playing the chain's sound is accepted.
    EXPECT_TRUE(engine::AudioMixer::IsPlaying("chain") || Playing("ItemsSoundsCtrl"));
    Seconds(0.5);
    const float mid = o->localEulerAngles.z;
    EXPECT_GT(mid, 0.5f);
    EXPECT_LT(mid, 27.5f);
    // A second pull while it swings starts the swing over.
    chain->ClickChain();
    Frames(1);
    // A swing that simply went on would have a smaller angle by now, so a larger one shows that it
    // began again.
    EXPECT_GT(o->localEulerAngles.z, mid);
    Seconds(2);
    EXPECT_FALSE(chain->targetTR->enabled);
    EXPECT_FLOAT_EQ(o->localEulerAngles.z, 0.0f);
}

// The tolerance of 2 degrees equals 0.02 seconds of turning at this speed, which leaves room for
// the timing of the last frame.
TEST_F(PropsTest, MirrorBallTurnsAHundredDegreesASecond) {
    EnterRoom(4);
    auto* ball = Comp<Rotate>("MirrorBall");
    ASSERT_NE(ball, nullptr);
    const float before = ball->angle.y;
    Seconds(1);
    EXPECT_NEAR(ball->angle.y - before, 100.0f, 2.0f);
    // The component keeps its own angle, so the object is compared with it to show that the turn
    // reaches the scene.
    EXPECT_FLOAT_EQ(Any("MirrorBall")->localEulerAngles.y, ball->angle.y);
}

}  // namespace
