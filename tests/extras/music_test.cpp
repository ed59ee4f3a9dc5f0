// The music: the boom box's track menu (opening, buying, playing and stopping tracks), the
// stored track at scene start, the equalizer, and the loader's background music kept
// across scene loads.

#include "decor_fixture.h"
#include "extras/EqualizerCtrl.h"
#include "platform/core/log.h"

using engine::Prefs;

namespace {

// The tests drive the boom box through its menu controller and read the result from the stored
// keys, the clip on the audio source and the labels of the track buttons.
class MusicTest : public DecorTest {
protected:
    // District 1 with the boom box bought (it gave track 0) and `cash`.
    RecordDeckMenuCtrl* EnterWithBoomBox(int cash) {
        // Both keys must be stored before the room is entered, because the room reads what is
        // owned as it starts.
        Prefs::SetInt("BoomBoxPurchased", 1);
        Prefs::SetInt("Music0Purchased", 1);
        EnterRoom(1, cash);
        // The room's loading screen holds the input for its first seconds.
        EXPECT_TRUE(FramesUntil([] { return !Globals::PlaxOpened; }, 8));
        return Comp<RecordDeckMenuCtrl>("boomBoxGO");
    }
    // Track numbers in the code and in the keys start at 0, but the scene objects and the clips
    // start at 1. Index 2 is therefore MusicTrack3, playing music_track_3, with the key
    // Music2Purchased.
    static std::string TrackLabel(int i) {
        return TextOf("musicTracksUIGrid/MusicTrack" + std::to_string(i + 1) + "/SetTrackButton/Label");
    }
};

// Opening and refreshing are expected separately. A gliding camera stops the press before the
// labels are filled, so they stay empty, while the other blockers let the labels refresh and only
// keep the menu shut.
TEST_F(MusicTest, MenuOpensOnlyWhenNothingElseOwnsTheRoom) {
    struct Case {
        const char* what;
        // The controller is passed in because one case sets a field on it. The lambdas capture
        // nothing, which lets them convert to a plain function pointer.
        void (*set)(RecordDeckMenuCtrl*);
        bool opens, refreshed;
    };
    const Case cases[] = {
        {"a free room", [](RecordDeckMenuCtrl*) {}, true, true},
        {"the camera gliding", [](RecordDeckMenuCtrl*) { Globals::SmoothMove = true; }, false, false},
        {"another panel open", [](RecordDeckMenuCtrl*) { Globals::PlaxOpened = true; }, false, true},
        {"the seed panel", [](RecordDeckMenuCtrl*) { Globals::SeedsUIOn = 1; }, false, true},
        {"the water-and-boost panel", [](RecordDeckMenuCtrl*) { Globals::PowerUIOn = 1; }, false, true},
        {"the pot panels",
         [](RecordDeckMenuCtrl* c) { c->potPanelsUI_GO = engine::World::CreateObject("PotPanels"); }, false,
         true},
    };
    for (const Case& c : cases) {
        // A flag left set by one case, such as SmoothMove, would block the menu in all the cases
        // after it.
        Clean();
        RecordDeckMenuCtrl* ctrl = EnterWithBoomBox(0);
        ASSERT_NE(ctrl, nullptr) << c.what;
        c.set(ctrl);
        ctrl->RecordDecksOnPress();
        Steps(3);
        Frames(30);
        EXPECT_EQ(Shown("boomBoxMenuPanel"), c.opens) << c.what;
        EXPECT_EQ(Shown("boomBoxMenuDarkBg"), c.opens) << c.what;
        // The flags are checked only for an open menu, because one of the blocked cases sets
        // PlaxOpened itself.
        if (c.opens) {
            EXPECT_TRUE(Globals::PlaxOpened);
            EXPECT_EQ(Globals::FreezeCam, 1);
            EXPECT_TRUE(Globals::whaitForTalk);
        }
        // Track 0 is owned and playing, so its button offers to stop it. Track 1 is not bought and
        // shows its price.
        EXPECT_EQ(TrackLabel(0), c.refreshed ? "Turn Off" : "") << c.what;
        EXPECT_EQ(TrackLabel(1), c.refreshed ? "$500" : "") << c.what;
        // The name is there even when the refresh was skipped, so it does not depend on the press.
        EXPECT_EQ(TextOf("musicTracksUIGrid/MusicTrack2/ItemName"), "Track 2") << c.what;
    }
}

// Closing must undo everything that opening did: the panel, its dark background, and the three
// flags that hold the room and the camera.
TEST_F(MusicTest, CloseButtonHidesTheMenuAndFreesTheRoom) {
    RecordDeckMenuCtrl* ctrl = EnterWithBoomBox(0);
    ctrl->RecordDecksOnPress();
    Steps(3);
    Frames(30);
    ASSERT_TRUE(Shown("boomBoxMenuPanel"));
    // The close button's click list (the scenario taps it on screen).
    auto* close = Comp<engine::UIButton>("CloseBoomBoxMenuBtn");
    ASSERT_NE(close, nullptr);
    close->onClick.Dispatch();
    Frames(30);
    EXPECT_FALSE(Shown("boomBoxMenuPanel"));
    EXPECT_FALSE(Shown("boomBoxMenuDarkBg"));
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_EQ(Globals::FreezeCam, 0);
    EXPECT_FALSE(Globals::whaitForTalk);
}

// The 500 pays for exactly one track. That first press buys it, stores it as the active one and
// starts it, and every later press on an owned track is free.
TEST_F(MusicTest, TracksAreBoughtOnceThenStoppedPlayedAndSwitched) {
    RecordDeckMenuCtrl* ctrl = EnterWithBoomBox(500);
    ASSERT_NE(ctrl, nullptr);
    ctrl->RecordDecksOnPress();
    Steps(3);
    ctrl->MusicClipBtn(2);
    EXPECT_EQ(Pref("Cash"), 0);
    EXPECT_EQ(Pref("Music2Purchased"), 1);
    EXPECT_EQ(Pref("ActiveMusicClipNum"), 2);
    EXPECT_EQ(Clip("boomBoxGO"), "music_track_3");
    EXPECT_TRUE(Playing("boomBoxGO"));
    EXPECT_EQ(TrackLabel(2), "Turn Off");
    EXPECT_EQ(TrackLabel(0), "Activate");

    // Pressing the track that is playing stops it, and pressing it again resumes it. The cash is 0
    // by now, so resuming cannot be a second purchase.
    ctrl->MusicClipBtn(2);
    EXPECT_FALSE(Playing("boomBoxGO"));
    EXPECT_EQ(TrackLabel(2), "Activate");
    ctrl->MusicClipBtn(2);
    EXPECT_TRUE(Playing("boomBoxGO"));
    EXPECT_EQ(TrackLabel(2), "Turn Off");

    // Choosing another owned track swaps the clip, the stored number and both labels in one press.
    ctrl->MusicClipBtn(0);
    EXPECT_EQ(Pref("ActiveMusicClipNum"), 0);
    EXPECT_EQ(Clip("boomBoxGO"), "music_track_1");
    EXPECT_EQ(TrackLabel(0), "Turn Off");
    EXPECT_EQ(TrackLabel(2), "Activate");

    // 499 buys nothing, yet the pressed track becomes the current one, as written.
    Prefs::SetInt("Cash", 499);
    ctrl->MusicClipBtn(5);
    EXPECT_FALSE(Prefs::HasKey("Music5Purchased"));
    EXPECT_EQ(Pref("Cash"), 499);
    EXPECT_EQ(ctrl->curMusicClipNum, 5);
    EXPECT_EQ(Clip("boomBoxGO"), "music_track_1");
    EXPECT_EQ(TrackLabel(0), "Activate");
    // The button of a track the player cannot pay for is disabled by the refresh that follows the
    // press.
    EXPECT_FALSE(ctrl->chooseMusicBtnArr[5]->isEnabled);

    // Track 0 stops, and pressed again plays itself, never the unbought current one.
    ctrl->MusicClipBtn(0);
    EXPECT_FALSE(Playing("boomBoxGO"));
    ctrl->MusicClipBtn(0);
    EXPECT_TRUE(Playing("boomBoxGO"));
    EXPECT_EQ(Clip("boomBoxGO"), "music_track_1");
    EXPECT_EQ(ctrl->curMusicClipNum, 0);
}

// The stored number is an index from 0, so 4 plays music_track_5. A number beyond the list, such
// as 12, leaves the source silent and is logged once, not on every frame.
TEST_F(MusicTest, StoredTrackPlaysAtSceneStartAndOneOutsideTheListIsSilent) {
    Prefs::SetInt("ActiveMusicClipNum", 4);
    EnterWithBoomBox(0);
    EXPECT_EQ(Clip("boomBoxGO"), "music_track_5");
    EXPECT_TRUE(Playing("boomBoxGO"));

    Clean();
    Prefs::SetInt("ActiveMusicClipNum", 12);
    RecordDeckMenuCtrl* ctrl = EnterWithBoomBox(0);
    ASSERT_NE(ctrl, nullptr);
    EXPECT_FALSE(Playing("boomBoxGO"));
    EXPECT_EQ(engine::Log::Count("stored track 12"), 1u);
    // A negative index must be turned away as well, without starting a clip.
    ctrl->PlayMusicClip(-1);
    EXPECT_FALSE(Playing("boomBoxGO"));
}

// Each round checks the five bars, then the timing. The pattern must still stand after nine fixed
// steps and must have changed after eleven.
TEST_F(MusicTest, EqualizerCyclesItsFivePatternsEveryFifthOfASecond) {
    EnterWithBoomBox(0);
    auto* eq = Comp<EqualizerCtrl>("boomBoxGO/Equalizer");
    ASSERT_NE(eq, nullptr);
    ASSERT_EQ(eq->eqSpriteRenderers.size(), 5u);
    // A row is one pattern, and each number picks the sprite EqBar0, EqBar1 or EqBar2 for its bar.
    // The sixth row repeats the first, to check that the cycle wraps round.
    const int patterns[6][5] = {{0, 1, 2, 0, 1}, {1, 2, 0, 2, 2}, {2, 0, 1, 1, 1},
                                {1, 1, 2, 0, 0}, {0, 2, 0, 1, 2}, {0, 1, 2, 0, 1}};
    // Resetting the state and the time of the next change makes the very next step draw the first
    // pattern, so the rounds start from a known point.
    eq->eqStateNum = 0;
    eq->nextCalc = 0;
    Steps(1);
    for (int k = 0; k < 6; ++k) {
        for (int bar = 0; bar < 5; ++bar)
            EXPECT_EQ(eq->eqSpriteRenderers[static_cast<std::size_t>(bar)]->spriteName,
                      "EqBar" + std::to_string(patterns[k][bar]))
                << "pattern " << k + 1 << " bar " << bar;
        // The state is taken from the component and not assumed. The next one is expected modulo
        // 5, so 4 is followed by 0.
        const int shown = eq->eqStateNum;
        Steps(9);
        EXPECT_EQ(eq->eqStateNum, shown) << "changed early after pattern " << k + 1;
        Steps(2);
        EXPECT_EQ(eq->eqStateNum, (shown + 1) % 5) << "pattern " << k + 1;
    }
}

// The second visit to Loader matters most, since that is the scene the music came from and a
// duplicate could appear there.
TEST_F(MusicTest, OneBackgroundMusicLoopsAcrossSceneLoads) {
    Prefs::SetInt("PolicyAgreement", 1);
    Scene("Loader");
    auto music = engine::World::FindAllWithTag("Music");
    ASSERT_EQ(music.size(), 1u);
    // The object is remembered by its sequence number, so a new object that took the place of the
    // old one would be noticed even with the same tag.
    const std::uint64_t first = music[0]->Seq();
    auto* source = music[0]->GetComponent<engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->loop);
    EXPECT_TRUE(source->isPlaying());
    for (const char* next : {"Map", "Loader", "District1"}) {
        Scene(next);
        Frames(2);
        music = engine::World::FindAllWithTag("Music");
        ASSERT_EQ(music.size(), 1u) << next;
        EXPECT_EQ(music[0]->Seq(), first) << next;
        EXPECT_TRUE(music[0]->GetComponent<engine::AudioSource>()->isPlaying()) << next;
    }
}

}  // namespace
