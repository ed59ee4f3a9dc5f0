#pragma once
// The older overlay's tests: its test scene (District1's room with the overlay in place of
// the guided tutorial) on the shared game fixture.
#include <string>

#include "../shell/flow_fixture.h"
#include "platform/ui/widget.h"
#include "tutorial/TutorialManager.h"

class OverlayTest : public FlowTest {
protected:
    // A fresh install's first start (new game), or a continued save that has seen the
    // equipment tour unless told otherwise.
    void EnterOverlay(bool continued, bool tourSeen = true) {
        engine::Prefs::SetInt("PolicyAgreement", 1);
        if (continued) {
            engine::Prefs::SetInt("FirstPlay", 1);
            // The police gauge's hook would raise the police tip over the other tracks.
            engine::Prefs::SetInt("PoliceTutorialShown", 1);
            engine::Prefs::SetInt("ItemsTutorialShown", tourSeen ? 1 : 0);
        }
        Globals::curDistrictNum = 1;
        Scene("LegacyOverlayTest");
        overlay = engine::World::FindObjectOfType<TutorialManager>();
        ASSERT_NE(overlay, nullptr);
        // The loading screen's animation covers the room for its first seconds.
        ASSERT_TRUE(FramesUntil([] { return !Shown("loadingScreenGO"); }, 10));
    }
    std::string LeftText() const { return overlay->label ? overlay->label->text : "<none>"; }
    std::string RightText() const { return overlay->label1 ? overlay->label1->text : "<none>"; }
    static bool On(const engine::Ref<engine::Object>& o) { return o && o->activeInHierarchy(); }
    // Raises the change flag for a stage of the first-run track and lets it react.
    void Raise(int stage) {
        Globals::TutorialStage = stage;
        TutorialManager::guideStageChange = true;
        Frames(1);
    }
    void RaiseTour(int stage) {
        Globals::brokenPotAndPoliceStage = stage;
        TutorialManager::guideStageChange = true;
        Frames(1);
    }
    const std::string& Text(int i) const { return TutorialManager::Texts()[static_cast<std::size_t>(i)]; }

    TutorialManager* overlay = nullptr;
};
