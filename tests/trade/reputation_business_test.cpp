// Business reputation: the shared company keys, the surcharge, the company table, the
// conversion of the older keys at the scene start and the new-game reset.
#include <string>

#include "growroom/InfoClickManager.h"
#include "shell/RemoteValues.h"
#include "shell/ResetManager.h"
#include "trade/NewspaperController.h"
#include "trade/ReputationController.h"
#include "trade_fixture.h"

using engine::Prefs;

namespace {

class BusinessReputationTest : public TradeTest {
protected:
    ReputationController* rc = nullptr;
    void SetUp() override {
        TradeTest::SetUp();
        Room(1);
        rc = Find<ReputationController>();
        ASSERT_NE(rc, nullptr);
    }
};

TEST_F(BusinessReputationTest, AbsentReadsTheStartValueAndChangesClamp) {
    EXPECT_EQ(rc->GetBusinnesReputation(4), 15);
    RemoteValuesHolder::c_start_reputation = 40;
    EXPECT_EQ(rc->GetBusinnesReputation(4), 40);  // read anew while the key is absent
    EXPECT_FALSE(Prefs::HasKey("ReputBusinessCompany4"));

    const struct {
        int stored, delta, expected;
    } cases[] = {{495, 10, 500}, {3, -5, 0}, {-4, 7, 7}, {100, 1, 101}};
    for (const auto& c : cases) {
        Prefs::SetInt("ReputBusinessCompany2", c.stored);
        rc->AddBusinnesReputation(2, c.delta);
        EXPECT_EQ(Prefs::GetInt("ReputBusinessCompany2"), c.expected) << c.stored << " + " << c.delta;
    }
    // No district suffix: district 2 reads what district 1 wrote.
    Globals::curDistrictNum = 2;
    EXPECT_EQ(rc->GetBusinnesReputation(2), 101);
}

TEST_F(BusinessReputationTest, SurchargeByTier) {
    const std::pair<int, int> cases[] = {{0, 0}, {19, 0}, {20, 2}, {29, 2}, {45, 6}, {210, 40}, {500, 98}};
    for (auto [value, surcharge] : cases) {
        Prefs::SetInt("ReputBusinessCompany2", value);
        EXPECT_EQ(rc->GetAdditReputNeedAmountByCustName("Dr. Jenkins"), surcharge) << value;
    }
    // A name outside the table counts as company 0.
    Prefs::SetInt("ReputBusinessCompany0", 210);
    EXPECT_EQ(rc->GetAdditReputNeedAmountByCustName("Nobody's Shop"), 40);
}

TEST_F(BusinessReputationTest, CompanyTableAndItsSpriteNames) {
    EXPECT_EQ(rc->GetCompanyNumByName("Manson Pharmacy"), 0);
    EXPECT_EQ(rc->GetCompanyNumByName("Illoise Rehabilitation Center"), 10);
    EXPECT_EQ(rc->GetCompanyNumByName("Rich Coffeeshop"), 14);
    EXPECT_EQ(rc->GetCompanyNumByName("comp14"), 14);
    EXPECT_EQ(rc->GetCompanyNumByName("comp15"), 0);
    EXPECT_EQ(rc->GetCompanyNumByName(""), 0);
    // The newspaper's headers are the same table, in the same order.
    ASSERT_EQ(NewspaperController::HeaderTexts().size(), kCompanyNames.size());
    for (std::size_t n = 0; n < kCompanyNames.size(); ++n)
        EXPECT_EQ(NewspaperController::HeaderTexts()[n], kCompanyNames[n]);
}

TEST_F(BusinessReputationTest, ResetWritesEveryCompanyAndReachesTheRoomsController) {
    Prefs::SetInt("ReputBusinessCompany7", 333);
    rc->DeleteAllBusinessReputation();
    for (int n = 0; n < 15; ++n)
        EXPECT_EQ(Prefs::GetInt("ReputBusinessCompany" + std::to_string(n), -1), 15) << n;
    EXPECT_FALSE(Prefs::HasKey("ReputBusinessCompany15"));
    RemoteValuesHolder::c_start_reputation = 60;
    EXPECT_EQ(rc->GetBusinnesReputation(7), 15);  // written, so a new start value no longer moves it

    auto* reset = Find<ResetManager>();
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->reputationController.Get(), rc);
    EXPECT_EQ(Find<InfoClickManager>()->reputationController.Get(), rc);

    // The settings' new game at level 1 writes the keys explicitly.
    RemoteValuesHolder::c_start_reputation = 15;
    for (int n = 0; n < 15; ++n) Prefs::DeleteKey("ReputBusinessCompany" + std::to_string(n));
    Prefs::SetInt("Level", 1);
    reset->ResetGame();
    ASSERT_TRUE(FramesUntil([] { return engine::World::ActiveSceneName() == "Map"; }, 5));
    for (int n = 0; n < 15; ++n)
        EXPECT_EQ(Prefs::GetInt("ReputBusinessCompany" + std::to_string(n), -1), 15) << n;
}

class ConversionTest : public TradeTest {};

TEST_F(ConversionTest, OlderKeysBecomeBusinessReputationAtTheSceneStart) {
    const struct {
        const char* company;
        int number;
        int old;
        int expected;  // -1: nothing written
    } cases[] = {
        {"Manson Pharmacy", 0, 10, -1},  // 0: not above the start value
        {"Dr. Jenkins", 2, 16, -1},      // 15: not above it
        {"Hope Dispensary", 7, 18, 20},  {"Joe's Bakery", 11, 30, 50}, {"Rich Coffeeshop", 14, 50, 100},
        {"Dodo Coffeeshop", 13, 13, -1},  // (13 - 10) / 2 rounds toward zero: 5
    };
    for (const auto& c : cases) Prefs::SetInt(c.company, c.old);
    // Both keys present: both stay.
    Prefs::SetInt("Keel's Pharmacy", 40);
    Prefs::SetInt("ReputBusinessCompany6", 77);
    Room(1);
    for (const auto& c : cases) {
        EXPECT_FALSE(Prefs::HasKey(c.company)) << c.company;
        const std::string key = "ReputBusinessCompany" + std::to_string(c.number);
        if (c.expected < 0)
            EXPECT_FALSE(Prefs::HasKey(key)) << c.company;
        else
            EXPECT_EQ(Prefs::GetInt(key), c.expected) << c.company;
    }
    EXPECT_EQ(Prefs::GetInt("Keel's Pharmacy"), 40);
    EXPECT_EQ(Prefs::GetInt("ReputBusinessCompany6"), 77);
}

}  // namespace
