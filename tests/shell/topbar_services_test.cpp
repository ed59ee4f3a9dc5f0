/*
 * Checks the small components that connect the game with the device and its services: picture
 * quality, push messages, the connection probe, the daily reward and the version label. Some act
 * as soon as they are added or activated, others only in a following frame, and the tests run
 * frames accordingly. Results are read from Services, from static members or by counting log
 * lines.
 */
#include <string>

#include "platform/core/time.h"
#include "shell/DeviceServices.h"
#include "topbar_fixture.h"

using engine::Services;

namespace {

TEST(TopBarQuality, FirstMatchingRowWins) {
    struct Case {
        int memory, width, level;  // level -1: unchanged
    };
    // The cases come in pairs around the limits: 749 and 750 or 2047 and 2048 for memory, 500 and
    // 501, 1000 and 1001 or 1290 and 1291 for width. Below 750 and from 2048 on the width makes no
    // difference, while between them a width such as 330 or 1291 matches no row.
    const Case cases[] = {{749, 2000, 0},   {100, 400, 0},   {750, 500, 1},   {750, 331, 1},
                          {1000, 501, 2},   {1000, 1000, 2}, {2047, 1001, 3}, {2047, 1290, 3},
                          {2047, 1291, -1}, {1500, 330, -1}, {2048, 100, 4},  {8000, 3000, 4}};
    for (const Case& c : cases) {
        auto choice = SetQualitySettings::ChooseQuality(c.memory, c.width);
        if (c.level < 0) {
            EXPECT_FALSE(choice) << c.memory << "/" << c.width;
        } else {
            ASSERT_TRUE(choice) << c.memory << "/" << c.width;
            EXPECT_EQ(choice->level, c.level) << c.memory << "/" << c.width;
        }
    }
}

class TopBarServicesTest : public TopBarTest {};

TEST_F(TopBarServicesTest, QualityIsSetWhenCreatedAndLeftForAnUnlistedDevice) {
    engine::DeviceFacts facts = Services::Device().Facts();
    facts.systemMemoryMB = 1024;
    facts.screenWidth = 1280;
    Services::Device().SetFacts(facts);
    // Starts from a level other than the expected one, so the 3 below proves a change. 1024 MB
    // with a width of 1280 falls in the row for 1001 to 1290.
    Services::Device().SetQualityLevel(2);
    engine::World::CreateObject("Q")->AddComponent<SetQualitySettings>();
    EXPECT_EQ(Services::Device().QualityLevel(), 3);
    EXPECT_TRUE(engine::Log::Contains("Good quality"));
    EXPECT_TRUE(engine::Log::Contains("Width/heigh: 1280/"));

    facts.screenWidth = 1291;
    Services::Device().SetFacts(facts);
    // A width of 1291 matches no row, so the level set by the first component must stay. No frame
    // is run, as the choice is made when the component is added.
    engine::World::CreateObject("Q2")->AddComponent<SetQualitySettings>();
    EXPECT_EQ(Services::Device().QualityLevel(), 3);
}

TEST_F(TopBarServicesTest, PushServiceKeepsOneInstanceAcrossScenes) {
    auto* first = engine::World::CreateObject("Push1")->AddComponent<PushServiceController>();
    auto* second = engine::World::CreateObject("Push2")->AddComponent<PushServiceController>();
    // The surplus second object is gone after this frame, so its pointer must not be followed any
    // more.
    Steps(1);
    EXPECT_EQ(PushServiceController::instance.Get(), first);
    EXPECT_TRUE(first->gameObject()->IsKept());
    EXPECT_EQ(engine::World::Find("Push2"), nullptr);
    (void)second;
    EXPECT_EQ(engine::Log::Count("Push service started"), 1u);
}

TEST_F(TopBarServicesTest, ProbeReportsNoConnectionAndRepeatsEveryDelay) {
    // Starts at true so that the false below can only come from the probe.
    CheckConnection::internetConnectionAvailable = true;
    auto* probe = engine::World::CreateObject("CheckConnection")->AddComponent<CheckConnection>();
    probe->url = "http://example.invalid/";  // the test form probes loopback hosts only
    Steps(3);
    EXPECT_FALSE(CheckConnection::internetConnectionAvailable);
    EXPECT_EQ(engine::Log::Count("internetConnectionAvailable: False"), 1u);
    // Seconds since the app started: the next probe once the fixed time passes 30.
    probe->nextIterationTime = engine::Time::fixedTime() + 1.0f;
    Steps(40);
    EXPECT_EQ(engine::Log::Count("internetConnectionAvailable: False"), 1u);
    Steps(20);
    EXPECT_EQ(engine::Log::Count("internetConnectionAvailable: False"), 2u);
    // The probe ran a few frames ago and set its next time 30 seconds ahead, so the value is
    // slightly below now + 30; the tolerance covers that.
    EXPECT_NEAR(probe->nextIterationTime, engine::Time::fixedTime() + 30.0f, 2.0f);
}

TEST_F(TopBarServicesTest, DailyRewardWaitsForTheEndOfTheTutorial) {
    Object* popup = engine::World::CreateObject("DailyRewardPopup", ui);
    popup->SetActive(false);
    auto* trigger = engine::World::CreateObject("Trigger");
    // The trigger acts on activation, so it is built inactive to have its target set first.
    trigger->SetActive(false);
    trigger->AddComponent<ShowDailyRewardPopup>()->target = popup;
    trigger->SetActive(true);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(Services::DailyReward().Enabled());

    // Any value of the key counts.
    engine::Prefs::SetInt("TutorComplete", 0);
    // A second trigger is needed because the first has already had its activation, before the key
    // existed.
    auto* again = engine::World::CreateObject("Trigger2");
    again->SetActive(false);
    again->AddComponent<ShowDailyRewardPopup>()->target = popup;
    again->SetActive(true);
    EXPECT_TRUE(popup->activeSelf());
    EXPECT_TRUE(Services::DailyReward().Enabled());
}

TEST_F(TopBarServicesTest, BuildVersionLabel) {
    Services::Device().SetAppVersion("1.2.3");
    auto* lbl = engine::MakeLabel(ui, "bundleText", "", {0, 0});
    lbl->gameObject()->AddComponent<GetBuildVersion>()->bundleText = lbl;
    // The label is assigned after the component was added, so the text can only be written in this
    // frame.
    Steps(1);
    EXPECT_EQ(lbl->text, "v.1.2.3");
}

}  // namespace
