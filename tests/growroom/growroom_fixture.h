#pragma once
// The grow room's tests: a continued game's district room with the pot slots the test
// asks for, each with a plastic pot and a lamp at level 0, on the shared game fixture.
#include <string>

#include "../shell/flow_fixture.h"
#include "growroom/GrowroomRecords.h"
#include "growroom/HarvetWeed.h"
#include "growroom/InfoClickManager.h"
#include "growroom/PotInfo.h"
#include "growroom/RepairManager.h"
#include "growroom/WaterHeight.h"
#include "platform/core/time.h"

class GrowroomTest : public FlowTest {
protected:
    // Enters District<district> as a continued game with pots in slots 1..pots.
    void EnterRoom(int district = 1, int pots = 5) {
        engine::Prefs::SetInt("PolicyAgreement", 1);
        engine::Prefs::SetInt("FirstPlay", 1);
        engine::Prefs::SetInt("Level", 5);
        // The lamps make the room hot; its one-time tip would hold the room.
        engine::Prefs::SetInt("TutorHighTemperComplete", 1);
        // A continued game's police tip would hold the room too.
        engine::Prefs::SetInt("TutorCopComplete", 1);
        Globals::curDistrictNum = district;
        for (int n = 1; n <= pots; ++n) {
            engine::Prefs::SetInt(Globals::DKey("Pots" + std::to_string(n) + "Type"), 1);
            engine::Prefs::SetInt(Globals::DKey("LampLvl_", n - 1), 0);
        }
        Scene(("District" + std::to_string(district)).c_str());
        hub = engine::World::FindObjectOfType<InfoClickManager>();
        repairs = engine::World::FindObjectOfType<RepairManager>();
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(repairs, nullptr);
    }
    PotInfo* Pot(int n) const { return hub->PotInfoOfSlot(n - 1); }
    WaterHeight* Water(int n) const {
        PotInfo* p = Pot(n);
        return p ? p->GetComponent<WaterHeight>() : nullptr;
    }
    HarvetWeed* Scissors(int n) const {
        PotInfo* p = Pot(n);
        return p && p->Snippers ? p->Snippers->GetComponent<HarvetWeed>() : nullptr;
    }
    // Plants strain k (1..5) at a stage, with water, as planting and watering leave a pot.
    void Plant(int n, int strain, int stage, float water = 0.5f) {
        PotInfo* p = Pot(n);
        p->WeedType = std::string(growroom::kStrains[static_cast<std::size_t>(strain - 1)].name);
        p->WeedGrowth = stage;
        engine::Prefs::SetString(growroom::PotKey("WeedType", p->PotName), p->WeedType);
        engine::Prefs::SetInt(growroom::PotKey("WeedGrowth", p->PotName), stage);
        engine::Prefs::SetFloat(growroom::PotKey("WaterAmount", p->PotName), water);
        Water(n)->water = water;
    }
    // Fixed steps with their frames (one frame of 0.02 s each).
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::World::Frame(engine::Time::kFixedDelta);
    }
    static float PrefF(const std::string& key) { return engine::Prefs::GetFloat(key, -999.0f); }
    static int PrefI(const std::string& key) { return engine::Prefs::GetInt(key, -999); }
    static std::string PrefS(const std::string& key) { return engine::Prefs::GetString(key, "<none>"); }

    InfoClickManager* hub = nullptr;
    RepairManager* repairs = nullptr;
};
