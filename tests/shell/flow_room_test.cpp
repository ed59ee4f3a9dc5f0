// A room's part of the scene flow: the fake loading screen, the map button, the reloads
// and the settings panel with the new-game reset.
#include <string>

#include "extras/Review.h"
#include "flow_fixture.h"
#include "growroom/RepairManager.h"
#include "platform/media/audio.h"
#include "shell/BackFromShop.h"
#include "shell/GoToMapBtn.h"
#include "shell/Loading.h"
#include "shell/Reloader.h"
#include "shell/ResetManager.h"

using engine::Prefs;
using engine::Time;
using engine::World;

namespace {

// Stands in for a district's decor panel: counts the reset's message.
class DecorProbe : public engine::Behaviour {
    KV_CLASS(DecorProbe)
public:
    int resets = 0;
    void ResetAllItems() { ++resets; }
};

class RoomFlow : public FlowTest {
protected:
    static void SetUpTestSuite() {
        FlowTest::SetUpTestSuite();
        engine::Bindings::Method<&DecorProbe::ResetAllItems>("ResetAllItems");
    }
    // A continued game's room, past its loading screen.
    void Enter(int district, bool pastLoading = true) {
        Prefs::SetInt("PolicyAgreement", 1);
        Prefs::SetInt("FirstPlay", 1);
        // The continued game's police tip would hold the room.
        Prefs::SetInt("TutorCopComplete", 1);
        Globals::curDistrictNum = district;
        Scene(("District" + std::to_string(district)).c_str());
        if (pastLoading) {
            ASSERT_TRUE(FramesUntil([] { return Shown("sceneGO"); }, 8));
        }
        settings = World::FindObjectOfType<ResetManager>();
        ASSERT_NE(settings, nullptr);
    }
    static Loading* Screen() { return World::FindObjectOfType<Loading>(); }
    ResetManager* settings = nullptr;
};

// ---- fake loading screen ----------------------------------------------------------

TEST_F(RoomFlow, LoadingCountsToHundredThenRevealsTheRoom) {
    Enter(3, false);
    Loading* loading = Screen();
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(Shown("loadingScreenGO"));
    EXPECT_FALSE(Shown("sceneGO"));
    EXPECT_GE(loading->temp, 62);
    EXPECT_LE(loading->temp, 76);
    int highest = 0;
    ASSERT_TRUE(FramesUntil(
        [&] {
            if (Any("LoadingText")) {
                std::string t = TextOf("LoadingText");
                EXPECT_EQ(t.rfind("Loading ", 0), 0u) << t;
                highest = std::max(highest, std::stoi(t.substr(8)));
            }
            return Shown("sceneGO");
        },
        8));
    EXPECT_TRUE(loading->IsReady());
    EXPECT_LE(highest, 100);
    EXPECT_GE(highest, 90);
    Frames(1);
    EXPECT_EQ(Any("loadingScreenGO"), nullptr);
}

TEST_F(RoomFlow, LoadingCounterFollowsTheTimeScale) {
    Enter(3, false);
    Loading* loading = Screen();
    ASSERT_NE(loading, nullptr);
    Time::SetTimeScale(0.5f);
    const float before = loading->timer;
    World::Frame(0.04);  // one fixed step of scaled time
    EXPECT_FLOAT_EQ(loading->timer, before + 1.5f);
}

TEST_F(RoomFlow, SkipShowsAPlainRoomAtOnceButNotAGrowRoom) {
    Globals::isSkiped = true;
    Enter(3, false);
    Frames(1);
    EXPECT_TRUE(Shown("sceneGO"));
    EXPECT_EQ(Any("loadingScreenGO"), nullptr);
    EXPECT_FALSE(Globals::isSkiped);

    // The grow room's start clears the flag before the loading screen looks at it.
    Clean();
    Globals::isSkiped = true;
    Enter(1, false);
    EXPECT_TRUE(Shown("loadingScreenGO"));
    EXPECT_FALSE(Shown("sceneGO"));
}

TEST_F(RoomFlow, LoadingPictureFollowsThePlatform) {
    engine::Services::Test().facts.platform = engine::PlatformKind::Ios;
    engine::Services::ApplyTestDevice();
    Enter(3, false);
    EXPECT_EQ(Comp<engine::Image>("ImageFull")->spriteName, "LoadingBackgroundIos");
}

// ---- scene changes from a room ------------------------------------------------------

TEST_F(RoomFlow, MapButtonIsRefusedWhileAPanelIsOpen) {
    Enter(1);
    Globals::PlaxOpened = true;
    Tap("MapBtn");
    Seconds(1);
    EXPECT_EQ(World::ActiveSceneName(), "District1");
}

TEST_F(RoomFlow, MapButtonSavesTheTimersOnceThenLoadsTheMap) {
    Enter(1);
    auto* repairs = Comp<RepairManager>("RepairManager");
    auto* review = Comp<Review>("Review");
    ASSERT_TRUE(repairs && review);
    repairs->con_work = 12.5f;
    repairs->lamp_work[3] = 7;
    review->timersecond = 42;
    Tap("MapBtn");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("con_work1", 0), 12.5f);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("lamp3_work1", 0), 7);
    // The rating count goes on over the tap's frames.
    EXPECT_NEAR(Prefs::GetFloat("WaitForReview", 0), 42, 0.1f);
    // A second tap within the half second starts nothing.
    review->timersecond = 99;
    Tap("MapBtn");
    EXPECT_NEAR(Prefs::GetFloat("WaitForReview", 0), 42, 0.1f);
    EXPECT_EQ(World::ActiveSceneName(), "District1");
    EXPECT_TRUE(FramesUntil([] { return World::ActiveSceneName() == "Map"; }, 1));
}

TEST_F(RoomFlow, ColliderMapButtonActsOnItsOwnTapOnly) {
    Enter(3);
    engine::Object* sign =
        engine::MakeSprite(Any("NewShopScene"), "MapSign", "MapSign", {0, 0}, {200, 200}, 50)->gameObject();
    engine::AddCollider(sign);
    auto* button = sign->AddComponent<GoToMapBtn>();
    // The toolkit-button handler is not this object's way.
    button->GoToMapSceneBtn();
    Seconds(1);
    EXPECT_EQ(World::ActiveSceneName(), "District3");
    Globals::PlaxOpened = true;
    Tap("MapSign");
    Seconds(1);
    EXPECT_EQ(World::ActiveSceneName(), "District3");
    Globals::PlaxOpened = false;
    Tap("MapSign");
    EXPECT_TRUE(FramesUntil([] { return World::ActiveSceneName() == "Map"; }, 1));
}

TEST_F(RoomFlow, PlainRoomMapButtonNeedsNoRepairManager) {
    Enter(4);
    EXPECT_EQ(Any("RepairManager"), nullptr);
    Tap("MapBtn");
    EXPECT_TRUE(FramesUntil([] { return World::ActiveSceneName() == "Map"; }, 1));
}

TEST_F(RoomFlow, ReloadAndReturnFromShopLoadTheCurrentDistrict) {
    Enter(3);
    World::FindObjectOfType<Reloader>()->Reload();
    EXPECT_TRUE(Globals::isSkiped);
    Frames(2);
    EXPECT_EQ(World::ActiveSceneName(), "District3");
    // The reload skips the loading animation.
    EXPECT_TRUE(Shown("sceneGO"));
    EXPECT_FALSE(Globals::isSkiped);

    Globals::curDistrictNum = 5;
    World::FindObjectOfType<BackFromShop>()->ReturnFromShop();
    Frames(2);
    EXPECT_EQ(World::ActiveSceneName(), "District5");
}

// ---- settings panel -------------------------------------------------------------------

TEST_F(RoomFlow, OpeningTidiesTheRoomAndEveryCloseReleasesCameraAndPanel) {
    Enter(3);
    Any("PowerUI")->SetActive(true);
    settings->OpenSettings();
    EXPECT_TRUE(Globals::PlaxOpened);
    EXPECT_EQ(Globals::FreezeCam, 1);
    EXPECT_TRUE(Shown("ButtonsPanel"));
    EXPECT_EQ(TextOf("RoomTip"), "");
    EXPECT_FALSE(Shown("PowerUI"));
    EXPECT_FALSE(Shown("Icons"));

    // Exit closes the panel and never resets, even over an open repair window.
    World::CreateObject("RePair(Clone)");
    Time::SetTimeScale(0);
    settings->ExitSettings();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_EQ(Globals::FreezeCam, 0);
    Seconds(0.5);
    EXPECT_FALSE(Shown("darkPanel"));
    EXPECT_EQ(Pref("FirstPlay"), 1);
    EXPECT_EQ(World::ActiveSceneName(), "District3");

    // Reopened, it is whole again (the fade is undone); a language closes it too.
    settings->OpenSettings();
    EXPECT_TRUE(Shown("darkPanel"));
    EXPECT_FLOAT_EQ(Comp<engine::UIPanel>("darkPanel")->alpha, 1.0f);
    settings->OpenLangPanel();
    EXPECT_TRUE(Shown("LanguagePanel"));
    EXPECT_FALSE(Shown("ButtonsPanel"));
    settings->ChangeToGerLang();
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_EQ(Globals::FreezeCam, 0);
    Seconds(0.5);
    EXPECT_FALSE(Shown("darkPanel"));
    EXPECT_EQ(TextOf("SettingsTitle"), "Settings");
}

TEST_F(RoomFlow, OpeningOverAnotherPanelDoesNothing) {
    Enter(3);
    Globals::PlaxOpened = true;
    Tap("SettingsBtn");
    EXPECT_FALSE(Shown("darkPanel"));
    EXPECT_EQ(Globals::FreezeCam, 0);
    EXPECT_NE(TextOf("RoomTip"), "");
}

TEST_F(RoomFlow, OpeningDuringTheLoadingScreenLeavesTheRoomAlone) {
    Enter(3, false);
    settings->OpenSettings();
    EXPECT_TRUE(Globals::PlaxOpened);
    EXPECT_EQ(Globals::FreezeCam, 0);
}

TEST_F(RoomFlow, SoundSwitchAndItsQuickDoubleTap) {
    Enter(3);
    // A store without the key plays sound.
    EXPECT_EQ(engine::AudioListener::volume, 1.0f);
    EXPECT_EQ(settings->soundBtn->normalSprite(), "Sound_on");
    settings->SoundBtn();
    EXPECT_EQ(engine::AudioListener::volume, 1.0f);
    Seconds(0.15);
    EXPECT_EQ(engine::AudioListener::volume, 0.0f);
    EXPECT_EQ(Pref("IsSoundON"), 0);
    EXPECT_EQ(settings->soundBtn->normalSprite(), "Sound_off");
    settings->SoundBtn();
    EXPECT_EQ(engine::AudioListener::volume, 1.0f);
    EXPECT_EQ(Pref("IsSoundON"), 1);
    // Off and on again within 0.1 s leaves it on.
    settings->SoundBtn();
    Frames(2);
    settings->SoundBtn();
    Seconds(0.3);
    EXPECT_EQ(engine::AudioListener::volume, 1.0f);
    EXPECT_EQ(Pref("IsSoundON"), 1);

    // The stored switch holds at the next room start.
    Prefs::SetInt("IsSoundON", 0);
    Enter(3, false);
    Frames(1);
    EXPECT_EQ(engine::AudioListener::volume, 0.0f);
}

TEST_F(RoomFlow, LinksFromOutsideOpenOnlyAsWebLinks) {
    Enter(3);
    auto last = [] { return engine::Services::Links().Opened().back(); };
    const std::string social = engine::ServiceSettings::GetString(engine::setting::kLinkSocialPage);
    Time::SetTimeScale(0);
    settings->ToFBPage();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(last(), social);
    engine::Services::RemoteSettings().Deliver({{"ToFBPage", std::string("javascript:alert(1)")}});
    settings->ToFBPage();
    EXPECT_EQ(last(), social);
    engine::Services::RemoteSettings().Deliver({{"ToFBPage", std::string("HTTPS://social.example.org/kv")}});
    settings->ToFBPage();
    EXPECT_EQ(last(), "HTTPS://social.example.org/kv");

    // The terms link is taken once per panel.
    settings->OnTermsClick();
    const std::string terms = settings->termsUrl;
    EXPECT_FALSE(terms.empty());
    EXPECT_EQ(last(), terms);
    settings->termsUrl = "file:///etc/passwd";
    settings->OnTermsClick();
    EXPECT_EQ(last(), engine::ServiceSettings::GetString(engine::setting::kLinkTerms));
    settings->privacyUrl = "https://docs.example.org/privacy";
    settings->OnPrivacyClick();
    EXPECT_EQ(last(), "https://docs.example.org/privacy");

    settings->MoreApps();
    EXPECT_EQ(last(), engine::ServiceSettings::GetString(engine::setting::kLinkMoreApps));
}

// ---- the new-game reset ------------------------------------------------------------------

TEST_F(RoomFlow, ResetClearsWhatTheMapAndTutorialsNeedThenTheNextRoomWipes) {
    Prefs::SetInt("Cash", 5000);
    Prefs::SetInt("Level", 12);
    Enter(2);
    for (const char* key : {"TutorComplete",        "TutorNewspaperComplete",
                            "ItemsTutorialShown",   "IsFirstHandShowed",
                            "NewspaperTutorStage",  "TutorHighTemperComplete",
                            "Pots3Type1",           "Pots5Type4",
                            "LampLvl_01",           "LampLvl_45",
                            "VentilationLvl2",      "ElShieldLvl2",
                            "ConditionerLvl2",      "TvUnlocked2",
                            "VentilationLvl1",      "District2Unlocked",
                            "District5Unlocked",    "ReputPeoplePerson12",
                            "ReputPeoplePerson122", "ReputPeoplePerson132"})
        Prefs::SetInt(key, 1);
    Prefs::SetInt("ReputPeoplePerson42", 99);
    Prefs::SetInt("ReputPeoplePerson01", 77);
    Prefs::SetFloat("WaitForReview", 300);
    Prefs::SetInt("ReputBusinessCompany3", 200);
    Globals::TutorialStage = 100;
    Globals::FreezeCam = 1;
    Globals::DoorKnocking = 1;
    Globals::ShopUI = 1;
    Globals::isSkiped = true;
    Globals::PlaxOpened = true;
    Globals::newsPaperTutorialStage = 3;
    auto* decor = settings->roomPanelManagerGO->AddComponent<DecorProbe>();
    Time::SetTimeScale(0);

    settings->ResetGame();
    settings->ResetGame();  // a second tap starts no second reset
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(decor->resets, 1);
    EXPECT_EQ(Pref("FirstPlay"), 0);
    for (const char* key :
         {"TutorComplete", "TutorNewspaperComplete", "ItemsTutorialShown", "IsFirstHandShowed",
          "NewspaperTutorStage", "TutorHighTemperComplete", "Pots3Type1", "Pots5Type4", "LampLvl_01",
          "LampLvl_45", "VentilationLvl2", "ElShieldLvl2", "ConditionerLvl2", "TvUnlocked2",
          "District2Unlocked", "District5Unlocked", "ReputPeoplePerson12", "ReputPeoplePerson122",
          "WaitForReview"})
        EXPECT_FALSE(Prefs::HasKey(key)) << key;
    // District 2's starters get the start reputation; person 13 is not one of its 13.
    for (const char* key : {"ReputPeoplePerson02", "ReputPeoplePerson42", "ReputPeoplePerson82"})
        EXPECT_EQ(Pref(key), 15) << key;
    EXPECT_EQ(Pref("ReputPeoplePerson132"), 1);
    for (int n = 0; n < 15; ++n)
        EXPECT_EQ(Pref(("ReputBusinessCompany" + std::to_string(n)).c_str()), 15) << n;
    // Other districts and the player's money stay until the wipe.
    EXPECT_EQ(Pref("ReputPeoplePerson01"), 77);
    EXPECT_EQ(Pref("VentilationLvl1"), 1);
    EXPECT_EQ(Pref("Cash"), 5000);
    EXPECT_EQ(Pref("Level"), 12);
    EXPECT_FALSE(Globals::isSkiped);
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_EQ(Globals::TutorialStage, 0);
    EXPECT_EQ(Globals::FreezeCam, 0);
    EXPECT_EQ(Globals::DoorKnocking, 0);
    EXPECT_EQ(Globals::ShopUI, 0);
    EXPECT_EQ(Globals::newsPaperTutorialStage, 0);

    EXPECT_EQ(World::ActiveSceneName(), "District2");
    EXPECT_TRUE(FramesUntil([] { return World::ActiveSceneName() == "Map"; }, 0.3));
    Seconds(0.3);
    for (int n = 2; n <= 5; ++n) EXPECT_TRUE(Shown("Lock" + std::to_string(n))) << n;
    EXPECT_TRUE(Shown("handContainer"));
    EXPECT_EQ(Pref("Cash"), 5000);

    // The next room start is a new game.
    Globals::curDistrictNum = 1;
    Scene("District1");
    EXPECT_EQ(Pref("Cash"), 740);
    EXPECT_EQ(Pref("Level"), 1);
    // The wipe took the old value; the room start writes the starter again.
    EXPECT_EQ(Pref("ReputPeoplePerson01"), 15);
    EXPECT_EQ(Globals::TutorialStage, 0);
}

TEST_F(RoomFlow, ResetInDistrictOneWritesItsTwoStarters) {
    Enter(1);
    Prefs::SetInt("ReputPeoplePerson31", 50);
    Prefs::SetInt("ReputPeoplePerson92", 50);
    Tap("SettingsBtn");
    Tap("ResetBtn");
    ASSERT_TRUE(Shown("ResetConfirm"));
    Tap("ResetYesBtn");
    EXPECT_EQ(Pref("ReputPeoplePerson01"), 15);
    EXPECT_EQ(Pref("ReputPeoplePerson61"), 15);
    EXPECT_FALSE(Prefs::HasKey("ReputPeoplePerson31"));
    EXPECT_EQ(Pref("ReputPeoplePerson92"), 50);
    EXPECT_TRUE(FramesUntil([] { return World::ActiveSceneName() == "Map"; }, 0.3));
}

TEST_F(RoomFlow, ResetConfirmationCanBeCancelled) {
    Enter(3);
    Tap("SettingsBtn");
    Tap("ResetBtn");
    ASSERT_TRUE(Shown("ResetConfirm"));
    Tap("ResetCancelBtn");
    Seconds(0.3);
    EXPECT_FALSE(Shown("ResetConfirm"));
    EXPECT_TRUE(Shown("darkPanel"));
    EXPECT_EQ(Pref("FirstPlay"), 1);
    Seconds(0.5);
    EXPECT_EQ(World::ActiveSceneName(), "District3");
}

}  // namespace
