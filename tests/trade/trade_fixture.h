#pragma once
// The trade tests: the shared game fixture, with a continued game in a district room.
#include <string>

#include "../shell/flow_fixture.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "shell/Globals.h"

class TradeTest : public FlowTest {
protected:
    // A continued game (no new-game wipe) at player level `level`, in District<d>.
    static void Room(int district, int level = 3) {
        engine::Prefs::SetInt("FirstPlay", 1);
        // The continued game's police tip would hold the room.
        engine::Prefs::SetInt("TutorCopComplete", 1);
        engine::Prefs::SetInt("Level", level);
        Globals::curDistrictNum = district;
        Scene(("District" + std::to_string(district)).c_str());
    }
    template <class T>
    static T* Find() {
        for (engine::Object* o : engine::World::Objects())
            if (!o->IsDestroying())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
};
