// The settings panel at a room's start and at the reset: a stored sound switch other than 1
// turns sound off as the button does, and the reset clears the district's bought decor.
#include <string>

#include "extras/RoomPanelManagerDistr1.h"
#include "extras/RoomPanelManagerDistr2.h"
#include "flow_fixture.h"
#include "platform/media/audio.h"
#include "shell/ResetManager.h"

using engine::Prefs;
using engine::World;

namespace {

// Enter stores its keys before it loads the scene, so what a test saves beforehand is what the
// panel finds when it starts; the tests then read the panel, the stored keys and the audio volume.
class SettingsStart : public FlowTest {
protected:
    // The district number is set before the scene "District<n>" loads, and one frame runs so that
    // the panel's start code is done before the look-up. Callers assert on the result before using
    // it, since it may be null.
    ResetManager* Enter(int district) {
        Prefs::SetInt("PolicyAgreement", 1);
        Prefs::SetInt("FirstPlay", 1);
        Globals::curDistrictNum = district;
        Scene(("District" + std::to_string(district)).c_str());
        Frames(1);
        return World::FindObjectOfType<ResetManager>();
    }
};

TEST_F(SettingsStart, StoredSoundSwitchIsAppliedAndWrittenBackAsTheButtonWould) {
    struct Case {
        const char* stored;  // nullptr: no key
        int stored_value;
        int written;
        float volume;
        const char* sprite;
    };
    // A missing key counts as on. The rows with 5 and -1 rule out a plain non-zero test: a stored
    // 5 must give volume 0 and the off sprite, and 0 must replace it in the store.
    const Case cases[] = {
        {nullptr, 0, 1, 1.0f, "Sound_on"}, {"1", 1, 1, 1.0f, "Sound_on"},    {"0", 0, 0, 0.0f, "Sound_off"},
        {"5", 5, 0, 0.0f, "Sound_off"},    {"-1", -1, 0, 0.0f, "Sound_off"},
    };
    for (const Case& c : cases) {
        Clean();
        if (c.stored) Prefs::SetInt("IsSoundON", c.stored_value);
        ResetManager* settings = Enter(1);
        ASSERT_NE(settings, nullptr);
        const std::string label = c.stored ? c.stored : "absent";
        EXPECT_EQ(Pref("IsSoundON"), c.written) << label;
        EXPECT_EQ(engine::AudioListener::volume, c.volume) << label;
        ASSERT_NE(settings->soundBtn.Get(), nullptr);
        EXPECT_EQ(settings->soundBtn->normalSprite(), c.sprite) << label;
    }
}

TEST_F(SettingsStart, ResetDeletesDistrictOnesBoughtDecorAndKeepsTheChosenVariants) {
    ResetManager* settings = Enter(1);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->roomPanelManagerGO->GetComponent<RoomPanelManagerDistr1>(), nullptr);
    // The numbered keys are the first and last of their ranges, 0 and 10 for surfboards, 0 and 5
    // for doormats, so a loop that starts late or stops early leaves one behind.
    for (const char* key : {"SofaPurchased", "FlagPurchased", "SurfBoard0Purchased", "SurfBoard10Purchased",
                            "DoorMat0Purchased", "DoorMat5Purchased", "SurfboardNum", "DoormatNum"})
        Prefs::SetInt(key, 1);
    // Beyond the eleven surfboards and six doormats: not the decor's.
    Prefs::SetInt("SurfBoard11Purchased", 1);
    Prefs::SetInt("DoorMat6Purchased", 1);

    settings->ResetGame();
    for (const char* key : {"SofaPurchased", "FlagPurchased", "SurfBoard0Purchased", "SurfBoard10Purchased",
                            "DoorMat0Purchased", "DoorMat5Purchased"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    for (const char* key : {"SurfboardNum", "DoormatNum", "SurfBoard11Purchased", "DoorMat6Purchased"})
        EXPECT_TRUE(Prefs::HasKey(key)) << key;
}

TEST_F(SettingsStart, ResetDeletesDistrictTwosDecorUnderItsDistrictNumberOnly) {
    ResetManager* settings = Enter(2);
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(settings->roomPanelManagerGO->GetComponent<RoomPanelManagerDistr2>(), nullptr);
    // The doormat keys end in the district number here, while the music centre and Bong keys have
    // no such ending. DoorMat3Purchased1 differs from this district's form in the last digit
    // alone, so it catches a reset that builds the wrong ending or deletes by prefix.
    for (const char* key : {"MusicCenterPurchased", "Bong1Purchased", "Bong6Purchased", "DoorMat0Purchased2",
                            "DoorMat5Purchased2", "DoormatNum2", "DoorMat3Purchased1"})
        Prefs::SetInt(key, 1);

    settings->ResetGame();
    for (const char* key : {"MusicCenterPurchased", "Bong1Purchased", "Bong6Purchased", "DoorMat0Purchased2",
                            "DoorMat5Purchased2"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    // District 1's doormat and the chosen variant stay for the new-game wipe.
    EXPECT_TRUE(Prefs::HasKey("DoorMat3Purchased1"));
    EXPECT_TRUE(Prefs::HasKey("DoormatNum2"));
}

TEST_F(SettingsStart, ResetInAPlainDistrictSendsItsMessageToNobody) {
    ResetManager* settings = Enter(4);
    ASSERT_NE(settings, nullptr);
    // The manager object exists, so the sofa key below survives because nothing on the object
    // answers the message, not because there was no object to send it to.
    ASSERT_NE(settings->roomPanelManagerGO.Get(), nullptr);
    Prefs::SetInt("SofaPurchased", 1);
    settings->ResetGame();
    // Enter stored 1 here, so the 0 proves that ResetGame did run and the surviving sofa key is
    // not the result of a reset that did nothing.
    EXPECT_EQ(Pref("FirstPlay"), 0);
    // District 4's decor keeps its own keys; the new-game wipe removes them later.
    EXPECT_TRUE(Prefs::HasKey("SofaPurchased"));
}

}  // namespace
