// The loader scene's percentage and activation, and the privacy consent popups.
#include <string>

#include "flow_fixture.h"
#include "shell/DataSettingsPopup.h"
#include "shell/GdprCanvasScaler.h"
#include "shell/LoaderController.h"
#include "shell/QeltGDPR.h"
#include "shell/ResetManager.h"

using engine::LoadOperation;
using engine::Prefs;
using engine::Time;
using engine::World;

namespace {

TEST(LoadingPercentTest, RealProgressUntil80ThenRandomStepsCappedAt100) {
    LoadOperation op;
    op.progress = 0.9f;
    int perc = 0;
    float delay = 0, next = -1;
    // A held load reads 0.9: the percentage shows 90 (not 89), then counts on.
    EXPECT_FALSE(LoadingPercent::Step(op, perc, delay, next));
    EXPECT_EQ(perc, 90);
    EXPECT_EQ(LoadingPercent::Text(perc), "Loading 90%");

    // Not before the next iteration time.
    next = 1000;
    EXPECT_FALSE(LoadingPercent::Step(op, perc, delay, next));
    EXPECT_EQ(perc, 90);

    // From 99 every draw lands on exactly 100, once.
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        perc = 99;
        next = -1;
        EXPECT_TRUE(LoadingPercent::Step(op, perc, delay, next)) << seed;
        EXPECT_EQ(perc, 100);
        EXPECT_GE(delay, 0.2f);
        EXPECT_LE(delay, 0.5f);
        next = -1;
        EXPECT_FALSE(LoadingPercent::Step(op, perc, delay, next));
        EXPECT_EQ(perc, 100);
    }
    // A step from 90 adds 1 to 5.
    for (int seed = 1; seed <= 40; ++seed) {
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        perc = 90;
        next = -1;
        LoadingPercent::Step(op, perc, delay, next);
        EXPECT_GE(perc, 91);
        EXPECT_LE(perc, 95);
    }
}

TEST(GdprCanvasScalerTest, BothLandscapesTakeTheLandscapeRule) {
    using O = engine::ScreenOrientation;
    struct Case {
        O orientation;
        int width;
        float factor;
    };
    for (const Case& c : {Case{O::LandscapeLeft, 1920, 0.6f}, Case{O::LandscapeRight, 1920, 0.6f},
                          Case{O::Portrait, 1080, 1.0f}, Case{O::PortraitUpsideDown, 1080, 1.0f},
                          Case{O::LandscapeRight, 3200, 1.0f}})
        EXPECT_FLOAT_EQ(GdprCanvasScaler::ScaleFactorFor(c.orientation, c.width), c.factor)
            << engine::ToString(c.orientation);
}

class LoaderFlow : public FlowTest {
protected:
    static LoaderController* Loader() { return World::FindObjectOfType<LoaderController>(); }
};

TEST_F(LoaderFlow, FirstLaunchStopsTimeUntilAgreeThenTheMapOpens) {
    Scene("Loader");
    Seconds(0.1);
    // The agreement is up, game time stands and the percentage with it.
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown("agreementPopupLandscape"));
    EXPECT_FALSE(Shown("agreementPopupPortrait"));
    const std::string before = TextOf("loadingPercentLbl");
    Seconds(3);
    EXPECT_EQ(TextOf("loadingPercentLbl"), before);
    EXPECT_EQ(World::ActiveSceneName(), "Loader");

    Tap("agreementPopupLandscape/AgreeBtn");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Pref("PolicyAgreement"), 1);
    EXPECT_TRUE(FramesUntil([] { return World::ActiveSceneName() == "Map"; }));
    EXPECT_TRUE(engine::Log::Contains("Loading complete"));
    EXPECT_FALSE(Shown("AgreementPopup"));
    // The consent object came along; the popup did not.
    EXPECT_TRUE(QeltGDPR::instance);
    EXPECT_EQ(Any("Agreement(Clone)"), nullptr);
}

TEST_F(LoaderFlow, AtHundredTheMapWaitsForTheConsentObject) {
    Prefs::SetInt("PolicyAgreement", 1);
    Scene("Loader");
    // A run without the consent object.
    World::Destroy(Any("QeltGDPR"));
    Frames(2);
    ASSERT_FALSE(QeltGDPR::instance);
    Seconds(8);
    LoaderController* loader = Loader();
    ASSERT_NE(loader, nullptr);
    EXPECT_EQ(loader->percLoaded, 100);
    EXPECT_EQ(TextOf("loadingPercentLbl"), "Loading 100%");
    EXPECT_FALSE(loader->async->allowSceneActivation);
    EXPECT_EQ(World::ActiveSceneName(), "Loader");

    World::CreateObject("QeltGDPR", nullptr, engine::Layer::UI)->AddComponent<QeltGDPR>();
    EXPECT_TRUE(FramesUntil([] { return World::ActiveSceneName() == "Map"; }, 1));
}

TEST_F(LoaderFlow, AcceptedConsentShowsNoPopupUnlessResetIsSet) {
    Prefs::SetInt("PolicyAgreement", 1);
    Scene("Loader");
    Seconds(0.2);
    EXPECT_EQ(Any("Agreement(Clone)"), nullptr);
    EXPECT_NE(Time::timeScale(), 0.0f);

    // A consent object with Reset asks again; it must be the first one.
    Clean();
    Prefs::SetInt("PolicyAgreement", 1);
    {
        engine::BuildScope scene;  // set up as a scene would, before it is created
        World::CreateObject("QeltGDPR", nullptr, engine::Layer::UI)->AddComponent<QeltGDPR>()->Reset = true;
    }
    Seconds(0.1);
    EXPECT_TRUE(Shown("AgreementPopup"));
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(LoaderFlow, SecondConsentObjectDestroysItselfAndAsksNothing) {
    Scene("Loader");
    Seconds(0.1);
    QeltGDPR* first = QeltGDPR::instance.Get();
    ASSERT_NE(first, nullptr);
    // The loader comes again (a reload): its consent object goes, the first stays.
    Scene("Loader");
    Seconds(0.2);
    EXPECT_EQ(QeltGDPR::instance.Get(), first);
    EXPECT_EQ(World::FindAllNamed("QeltGDPR").size(), 1u);
    EXPECT_EQ(World::FindAllNamed("Agreement(Clone)").size(), 1u);
}

TEST_F(LoaderFlow, DisagreeQuitsAndWritesNothing) {
    engine::Services::Test().facts.orientation = engine::ScreenOrientation::Portrait;
    engine::Services::ApplyTestDevice();
    Scene("Loader");
    Seconds(0.1);
    // Portrait screens get the portrait layout.
    EXPECT_TRUE(Shown("agreementPopupPortrait"));
    EXPECT_FALSE(Shown("agreementPopupLandscape"));
    engine::Object* disagree = Any("agreementPopupPortrait")->FindChild("DisagreeBtn");
    ASSERT_NE(disagree, nullptr);
    disagree->GetComponent<engine::Button>()->onClick.Dispatch();
    EXPECT_TRUE(engine::Services::Device().QuitRequested());
    EXPECT_FALSE(Prefs::HasKey("PolicyAgreement"));
}

// The data-settings popup over a room's settings panel.
class DataSettingsFlow : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        Prefs::SetInt("PolicyAgreement", 1);
        Prefs::SetInt("FirstPlay", 1);
        Globals::curDistrictNum = 3;
        Scene("District3");
        World::CreateObject("QeltGDPR", nullptr, engine::Layer::UI)->AddComponent<QeltGDPR>();
        Seconds(4);  // past the fake loading screen
        settings = World::FindObjectOfType<ResetManager>();
        ASSERT_NE(settings, nullptr);
        settings->OpenSettings();
    }
    bool PanelInput() const {
        for (auto& c : settings->buttonsColliders)
            if (!c || !c->enabled) return false;
        return settings->darkPanel->GetComponent<engine::BoxCollider>()->enabled;
    }
    static std::vector<DataSettingsPopup*> Popups() { return World::FindObjectsOfType<DataSettingsPopup>(); }
    ResetManager* settings = nullptr;
};

TEST_F(DataSettingsFlow, OpensEvenAtTimeScaleZeroAndGivesTheInputBack) {
    Time::SetTimeScale(0);
    ASSERT_TRUE(PanelInput());
    settings->OnDataSettingsClick();
    EXPECT_FALSE(PanelInput());
    Frames(3);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_TRUE(Shown("dataSettingsLandscape"));
    EXPECT_FALSE(Shown("dataSettingsPortrait"));
    EXPECT_FALSE(Shown("BackendIdLandscape"));
    Popups()[0]->TerminageMenu();
    Frames(1);
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(PanelInput());
}

TEST_F(DataSettingsFlow, NoIdentifierLeavesNoneAndTheCopyReadsIt) {
    settings->OnDataSettingsClick();
    Frames(3);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(TextOf("IDFALandscape"), "None");
    Popups()[0]->CopyToClipboard();
    EXPECT_EQ(engine::Services::Clipboard().GetText(), "IDFA: None\nAttribution ID: None\nBackend ID: None");
}

TEST_F(DataSettingsFlow, TheIdentifierIsShownAndCopiedButNeverLogged) {
    engine::Services::Test().adId = "38400000-8cf0-11bd-b23e-10b96e40000d";
    engine::Services::ApplyTestDevice();
    settings->OnDataSettingsClick();
    Frames(4);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(TextOf("IDFALandscape"), "38400000-8cf0-11bd-b23e-10b96e40000d");
    // Nothing reaches the clipboard before the player asks.
    EXPECT_EQ(engine::Services::Clipboard().GetText(), "");
    Popups()[0]->CopyToClipboard();
    EXPECT_EQ(
        engine::Services::Clipboard().GetText().rfind("IDFA: 38400000-8cf0-11bd-b23e-10b96e40000d\n", 0), 0u);
    EXPECT_FALSE(engine::Log::Contains("38400000"));
}

TEST_F(DataSettingsFlow, TwoOpeningsMakeTwoCopiesEachClosingItsOwn) {
    settings->OnDataSettingsClick();
    settings->OnDataSettingsClick();
    Frames(3);
    auto popups = Popups();
    ASSERT_EQ(popups.size(), 2u);
    popups[1]->TerminageMenu();
    Frames(1);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups()[0], popups[0]);
}

TEST_F(DataSettingsFlow, WithoutAConsentObjectThePanelKeepsItsInput) {
    World::Destroy(QeltGDPR::instance->gameObject());
    Frames(1);
    settings->OnDataSettingsClick();
    Frames(3);
    EXPECT_TRUE(PanelInput());
    EXPECT_TRUE(Popups().empty());
}

TEST_F(DataSettingsFlow, PrivacyLinkComesFromRemoteSettingsOnlyWhenItIsAWebLink) {
    const std::string builtIn = engine::ServiceSettings::GetString(engine::setting::kLinkPrivacy);
    settings->OnDataSettingsClick();
    Frames(3);
    ASSERT_EQ(Popups().size(), 1u);
    auto opened = [] { return engine::Services::Links().Opened(); };
    Popups()[0]->OpenPrivacyPolicy();
    ASSERT_EQ(opened().size(), 1u);
    EXPECT_EQ(opened().back(), builtIn);

    for (const char* bad :
         {"javascript:alert(1)", "file:///etc/passwd", "mailto:x@example.com", "ftp://x.example"}) {
        engine::Services::RemoteSettings().Deliver({{"PrivacyUrl", std::string(bad)}});
        Popups()[0]->OpenPrivacyPolicy();
        EXPECT_EQ(opened().back(), builtIn) << bad;
    }
    engine::Services::RemoteSettings().Deliver(
        {{"PrivacyUrl", std::string("https://docs.example.org/privacy")}});
    Popups()[0]->OpenPrivacyPolicy();
    EXPECT_EQ(opened().back(), "https://docs.example.org/privacy");
}

}  // namespace
