// The developer cheat buttons: only with the developer setting, refused under an open
// panel, capped sums, the level-up, the reload to the loader and the read-only log.
#include <gtest/gtest.h>

#include <climits>
#include <fstream>

#include "../shell/flow_fixture.h"
#include "growroom/InfoClickManager.h"
#include "platform/core/log.h"
#include "platform/services/service_settings.h"
#include "tutorial/GiveMeTheMoney.h"

using engine::Prefs;

// Opens a room with the developer buttons switched on and drives them by taps or direct calls,
// comparing preferences, scene and log before and after. The setting has to be in place before the
// scene loads, because the buttons are looked up right after loading. TearDown drops the setting
// again, so it does not carry over to the next test.
class CheatTest : public FlowTest {
protected:
    void EnterWithButtons() {
        ASSERT_TRUE(engine::ServiceSettings::Set(engine::setting::kDevCheatButtons, true));
        Prefs::SetInt("PolicyAgreement", 1);
        Prefs::SetInt("FirstPlay", 1);
        Prefs::SetInt("ItemsTutorialShown", 1);
        // The topic tips of a continued game would open the tutorial panel over the room.
        for (const char* tip :
             {"TutorCopComplete", "TutorSmellComplete", "TutorHighTemperComplete", "TutorBrokeItemComplete"})
            Prefs::SetInt(tip, 1);
        Scene("District1");
        cheats = engine::World::FindObjectOfType<GiveMeTheMoney>();
        ASSERT_NE(cheats, nullptr);
        ASSERT_TRUE(FramesUntil([] { return !Shown("loadingScreenGO"); }, 10));
        // The cheats refuse to work while this flag is set, so a panel left open would make the
        // later checks fail for the wrong reason.
        ASSERT_FALSE(Globals::PlaxOpened);
    }
    void TearDown() override {
        engine::ServiceSettings::Invalidate();
        FlowTest::TearDown();
    }
    GiveMeTheMoney* cheats = nullptr;
};

TEST_F(CheatTest, NoButtonWithoutTheDeveloperSetting) {
    // Drops any value set by hand, so the scenes load with the setting as it is by default.
    engine::ServiceSettings::Invalidate();
    for (const char* scene : {"District1", "District3"}) {
        Scene(scene);
        EXPECT_EQ(Any("CheatButtons"), nullptr) << scene;
        EXPECT_EQ(engine::World::FindObjectOfType<GiveMeTheMoney>(), nullptr) << scene;
    }
}

TEST_F(CheatTest, TheSettingsFileBringsTheButtons) {
    {
        std::ofstream f(dir_ / "settings.json");
        f << R"({"dev.cheatButtons": true})";
    }
    // The settings are read again only after this call, so it stands between writing the file and
    // loading the scene.
    engine::ServiceSettings::Invalidate();
    Scene("District3");
    for (const char* b : {"GiveMeMoneyBtn", "LevelIncrementBtn", "ReloadBtn", "ShowXMLBtn"})
        EXPECT_TRUE(Shown(std::string("CheatButtons/") + b)) << b;
}

// The methods are called directly while the flag is set, so the refusal must come from the methods
// themselves and not from a covered button. Once the flag is cleared, one tap adds 1000 cash and
// 50 to Power3: 10 becomes 1010 and 2 becomes 52.
TEST_F(CheatTest, MoneyAndLevelAreRefusedUnderAnOpenPanel) {
    EnterWithButtons();
    Prefs::SetInt("Cash", 10);
    Prefs::SetInt("Power3", 2);
    const int level = Prefs::GetInt("Level", 0);
    Globals::PlaxOpened = true;
    cheats->GiveMeMoney();
    cheats->LevelIncrement();
    Frames(3);
    EXPECT_EQ(Prefs::GetInt("Cash", 0), 10);
    EXPECT_EQ(Prefs::GetInt("Power3", 0), 2);
    EXPECT_EQ(Prefs::GetInt("Level", 0), level);

    Globals::PlaxOpened = false;
    Tap("CheatButtons/GiveMeMoneyBtn");
    EXPECT_EQ(Prefs::GetInt("Cash", 0), 1010);
    EXPECT_EQ(Prefs::GetInt("Power3", 0), 52);
    cheats->LevelIncrement();
    Frames(3);
    EXPECT_EQ(Prefs::GetInt("Level", 0), level + 1);
    EXPECT_TRUE(Shown("congratPopupGO"));
}

// INT_MAX - 5 plus 1000 would overflow a signed int, which is undefined in C++, so the sum has to
// be limited before it is stored. Power3 already stands at the maximum and must stay there.
TEST_F(CheatTest, SumsStopAtTheIntMaximum) {
    EnterWithButtons();
    Prefs::SetInt("Cash", INT_MAX - 5);
    Prefs::SetInt("Power3", INT_MAX);
    cheats->GiveMeMoney();
    EXPECT_EQ(Prefs::GetInt("Cash", 0), INT_MAX);
    EXPECT_EQ(Prefs::GetInt("Power3", 0), INT_MAX);
}

TEST_F(CheatTest, ReloadGoesToTheLoader) {
    EnterWithButtons();
    cheats->Reload();
    // The scene change is not expected at once; two frames are allowed for it.
    Frames(2);
    EXPECT_EQ(engine::World::ActiveSceneName(), "Loader");
}

TEST_F(CheatTest, ShowXmlLogsSevenLinesAndWritesNothing) {
    EnterWithButtons();
    Prefs::SetInt("TvUnlocked", 1);
    ASSERT_NE(InfoClickManager::user, nullptr);
    InfoClickManager::user->AllPosters = {"Poster1", "Poster2"};
    InfoClickManager::user->Lamp = 3;
    // Both the number of keys and the unsaved mark are kept, so an added key or a write that marks
    // the preferences as changed would show.
    const std::size_t prefs = Prefs::Count();
    const bool unsaved = Prefs::HasUnsavedChanges();
    // Cleared last, so the seven lines counted below come from ShowXML alone.
    engine::Log::Clear();
    cheats->ShowXML();
    const auto& lines = engine::Log::Lines();
    ASSERT_EQ(lines.size(), 7u);
    // Searching backwards from position 0 can only match at the start, so this checks the
    // beginning of the line and leaves the rest of the user data open.
    EXPECT_EQ(lines[0].text.rfind("user: UserData(AllPosters: [Poster1, Poster2]", 0), 0u) << lines[0].text;
    EXPECT_EQ(lines[1].text, "AllPosters: [Poster1, Poster2]");
    EXPECT_EQ(lines[4].text, "TV: 1");
    EXPECT_EQ(lines[6].text, "Lamp: 3");
    EXPECT_EQ(Prefs::Count(), prefs);
    EXPECT_EQ(Prefs::HasUnsavedChanges(), unsaved);

    // Without a user the log still has seven lines, so each line that reads from it has to cope
    // with null.
    InfoClickManager::user.reset();
    engine::Log::Clear();
    cheats->ShowXML();
    EXPECT_EQ(engine::Log::Lines().front().text, "user: null");
    EXPECT_EQ(engine::Log::Lines().size(), 7u);
}
