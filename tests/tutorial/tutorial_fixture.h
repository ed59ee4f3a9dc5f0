#pragma once
// The tutorial's tests: District1 (or 2) entered with the save the test writes, on the
// shared game fixture, with its controller and the steps' stand-in helpers.
#include <string>

#include "../shell/flow_fixture.h"
#include "platform/core/time.h"
#include "platform/ui/button.h"
#include "platform/ui/click_list.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "tutorial/TutorialController.h"

class TutorialTest : public FlowTest {
protected:
    // A fresh install's first start of the district: the new-game wipe, then the offer.
    void EnterNewGame(int district = 1) {
        engine::Prefs::SetInt("PolicyAgreement", 1);
        Enter(district);
    }
    // The district with the save as the test left it (set "FirstPlay" for a continued game).
    void Enter(int district = 1) {
        engine::Prefs::SetInt("PolicyAgreement", 1);
        // The topic tips of a continued game would take the panel.
        for (const char* tip :
             {"TutorCopComplete", "TutorSmellComplete", "TutorHighTemperComplete", "TutorBrokeItemComplete"})
            if (engine::Prefs::GetInt("FirstPlay", 0) > 0) engine::Prefs::SetInt(tip, 1);
        Globals::curDistrictNum = district;
        Scene(("District" + std::to_string(district)).c_str());
        tutor = engine::World::FindObjectOfType<TutorialController>();
        ASSERT_NE(tutor, nullptr);
        // The loading screen's animation covers the room for its first seconds.
        ASSERT_TRUE(FramesUntil([] { return !Shown("loadingScreenGO"); }, 10));
    }
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::World::Frame(engine::Time::kFixedDelta);
    }
    // A real tap through hit testing at the centre of the object's collider.
    static void TapObj(engine::Object* o) {
        ASSERT_NE(o, nullptr);
        auto* c = o->GetComponent<engine::BoxCollider>();
        ASSERT_NE(c, nullptr) << o->name;
        engine::Rect r = c->CanvasRect();
        engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
        engine::Input::SetPointer(at, true);
        engine::World::Frame(1.0 / 60);
        engine::Input::SetPointer(at, false);
        engine::World::Frame(1.0 / 60);
    }
    // Taps the controller's Next button as a player would.
    void TapNext() { TapObj(tutor->nextBtn->gameObject()); }
    // The method is on the button's click list.
    static bool Listed(engine::UIButton* b, const std::string& method) {
        if (!b) return false;
        for (const auto& e : b->onClick.Entries())
            if (e.method == method) return true;
        return false;
    }
    // The choice made on the welcome bubble: "Show tutorial", then the fixed step that
    // attaches it, then its tap; returns once the camera has reached pot place 1.
    void StartFullTutorial() {
        TapNext();
        Steps(2);
        TapNext();
        Steps(2);
        ASSERT_EQ(Globals::TutorialStage, 1);
        // The camera's glide to pot place 1 ends.
        Seconds(1);
    }

    // Stand-ins for the licence row and the visit's answers, which the room may not have
    // built: buttons in a panel above everything, wired as the step targets.
    void AddStandIns() {
        engine::Object* holder = engine::World::CreateObject("StandIns", tutor->tutorPanel_GO->parent());
        holder->AddComponent<engine::UIPanel>()->depth = 200;
        auto make = [&](const char* name, float y) {
            return engine::MakeButton(holder, name, "ButtonYellow", {0, y}, {200, 100}, nullptr, "", {}, 1)
                ->gameObject();
        };
        tutor->shopLicense10Btn_GO = make("LicenceStandIn", 300);
        tutor->yesCustBubbleBtn = make("YesStandIn", 100);
        tutor->noCustBubbleBtn = make("NoStandIn", -100);
    }

    TutorialController* tutor = nullptr;
};
