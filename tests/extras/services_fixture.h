#pragma once
// The ads, game-service and rating tests: a continued game's district room (or the map) on
// the shared game fixture, with the test services.
#include <string>

#include "../shell/flow_fixture.h"
#include "extras/VorneAds.h"
#include "platform/script/event_registry.h"
#include "platform/services/services.h"

class ExtrasServicesTest : public FlowTest {
protected:
    void SetUp() override {
        FlowTest::SetUp();
        engine::Events::ResetCounts();
    }
    // Back to an empty store and world between the cases of a table.
    static void Restart() {
        Clean();
        engine::Events::ResetCounts();
    }
    // Enters District<district> as a continued game (no tutorial runs).
    void EnterRoom(int district) {
        engine::Prefs::SetInt("PolicyAgreement", 1);
        engine::Prefs::SetInt("FirstPlay", 1);
        engine::Prefs::SetInt("Level", 5);
        engine::Prefs::SetInt("ItemsTutorialShown", 1);
        engine::Prefs::SetInt("TutorHighTemperComplete", 1);
        // The police tip, shown once on a save's first police gauge, holds the room.
        engine::Prefs::SetInt("TutorCopComplete", 1);
        engine::Prefs::SetInt("District" + std::to_string(district) + "Unlocked", 1);
        Globals::curDistrictNum = district;
        Scene(("District" + std::to_string(district)).c_str());
        ads = engine::World::FindObjectOfType<VorneAds>();
        ASSERT_NE(ads, nullptr);
    }
    // Until both placements are loaded (the first load comes 2 s after the set-up).
    bool WaitAdsReady() {
        return FramesUntil([this] { return ads->RewardedAdsReady && ads->InterstitialAdsReady; }, 5);
    }
    static engine::TestDevice& Device() { return engine::Services::Test(); }
    static int Int(const char* key) { return engine::Prefs::GetInt(key, 0); }
    static std::size_t Logged(const std::string& text) { return engine::Log::Count(text); }

    VorneAds* ads = nullptr;
};
