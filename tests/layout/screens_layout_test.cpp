// Every screen a player reaches, opened by the taps a player makes, in landscape and in
// portrait, passes the layout check: no text off the canvas or across a panel's edge, no
// text over another text or an icon.
#include <string>
#include <vector>

#include "../shell/flow_fixture.h"
#include "platform/ui/layout_check.h"
#include "shell/CongratulationText.h"
#include "shell/QeltGDPR.h"
#include "shell/ScreenMessageCtrl.h"

using engine::Prefs;
using engine::World;

namespace {

enum class Turn { Landscape, Portrait };

const char* Name(Turn t) {
    return t == Turn::Landscape ? "landscape" : "portrait";
}

class ScreensLayout : public FlowTest, public ::testing::WithParamInterface<Turn> {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        auto& facts = engine::Services::Test().facts;
        if (GetParam() == Turn::Portrait) {
            facts.orientation = engine::ScreenOrientation::Portrait;
            facts.screenWidth = 1080, facts.screenHeight = 1920;
        }
        // The longest identifier a device may report.
        engine::Services::Test().adId = "38400000-8cf0-11bd-b23e-10b96e40000d-0123456789abcdef";
        engine::Services::ApplyTestDevice();
        // The scenes lay out for the device's canvas: 1080 wide in portrait.
        engine::Services::Device().ApplyCanvas();
    }
    void TearDown() override {
        engine::Services::Test().facts.orientation = engine::ScreenOrientation::LandscapeLeft;
        engine::Services::ApplyTestDevice();
        engine::Services::Device().ApplyCanvas();
        FlowTest::TearDown();
    }
    // Runs the check on what is on screen now and notes each fault under the view's name.
    void Look(const std::string& view) {
        Frames(1);
        ++views;
        for (const std::string& f : engine::CheckLayout())
            faults += std::string(Name(GetParam())) + " " + view + ": " + f + "\n";
    }
    void TapIf(const std::string& name) {
        if (Shown(name)) Tap(name);
    }
    // A continued game's room, past its loading screen.
    void Enter(int district) {
        Prefs::SetInt("PolicyAgreement", 1);
        Prefs::SetInt("FirstPlay", 1);
        Globals::curDistrictNum = district;
        Scene(("District" + std::to_string(district)).c_str());
        World::CreateObject("QeltGDPR", nullptr, engine::Layer::UI)->AddComponent<QeltGDPR>();
    }
    std::string faults;
    int views = 0;
};

TEST_P(ScreensLayout, LoaderAndConsent) {
    Scene("Loader");
    Seconds(0.1);
    ASSERT_TRUE(Shown("AgreementPopup"));
    Look("consent");
    Tap(GetParam() == Turn::Portrait ? "agreementPopupPortrait/AgreeBtn"
                                     : "agreementPopupLandscape/AgreeBtn");
    Look("loader");
    EXPECT_EQ(faults, "");
}

TEST_P(ScreensLayout, MapWithLockedAndOpenCards) {
    Prefs::SetInt("PolicyAgreement", 1);
    Scene("Map");
    Seconds(1);
    Look("map");
    // A locked card brought forward, and the one open district.
    Tap("DistrictCard2");
    Seconds(0.5);
    Look("map card 2");
    Tap("darkFadeBgPanel");
    Seconds(0.5);
    // Cash and level enough to buy the next district.
    Prefs::SetInt("Cash", 1000000);
    Prefs::SetInt("Level", 30);
    Scene("Map");
    Seconds(1);
    Look("map, all affordable");
    EXPECT_EQ(faults, "");
}

TEST_P(ScreensLayout, EveryRoomWithItsPanelsPopupsAndTabs) {
    for (int d = 1; d <= 5; ++d) {
        const std::string room = "District" + std::to_string(d);
        Enter(d);
        Frames(2);
        Look(room + " loading");
        ASSERT_TRUE(FramesUntil([] { return Shown("sceneGO"); }, 8)) << room;
        Seconds(0.5);
        Look(room);

        Tap("SettingsBtn");
        Seconds(0.5);
        Look(room + " settings");
        Tap("AboutUsBtn");
        Look(room + " about us");
        Tap("AboutBackBtn");
        Tap("LanguageBtn");
        Look(room + " languages");
        Tap("LanguageBackBtn");
        Tap("ResetBtn");
        Seconds(0.3);
        Look(room + " reset");
        Tap("ResetCancelBtn");
        Seconds(0.3);
        Tap("DataSettingsBtn");
        Seconds(0.2);
        Look(room + " data settings");
        TapIf(GetParam() == Turn::Portrait ? "dataSettingsPortrait/CloseBtn"
                                           : "dataSettingsLandscape/CloseBtn");
        Tap("CloseSettingsBtn");
        Seconds(0.5);

        Tap("ShopBtn");
        Seconds(0.5);
        Look(room + " shop");
        for (const char* tab : {"Water", "Seeds", "Boost", "Room", "Security", "Gas", "Recipes", "Ingr"}) {
            const std::string icon = std::string(tab) + "Tab/Inactive";
            if (!Shown(icon)) continue;
            Tap(icon);
            Seconds(0.2);
            Look(room + " shop " + tab);
        }
        Tap("closeShopPanelBtn");
        Seconds(0.5);

        if (auto* congrat = World::FindObjectOfType<CongratulationText>()) {
            Prefs::SetInt("Level", 5);
            congrat->ShowCongratulationPopup();
            Seconds(0.5);
            Look(room + " level-up");
            Tap("CloseCongratBtn");
            Seconds(0.5);
        }
        if (auto* messages = World::FindObjectOfType<ScreenMessageCtrl>()) {
            messages->CreateMessageDollarIcon("+1 250$", {0.4f, 1, 0.4f, 1});
            messages->CreateMessageReputIcon("+2", true);
            Frames(2);
            Look(room + " messages");
            Seconds(4);
        }
    }
    EXPECT_GT(views, 40);
    EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Both, ScreensLayout, ::testing::Values(Turn::Landscape, Turn::Portrait),
                         [](const auto& info) { return std::string(Name(info.param)); });

}  // namespace
