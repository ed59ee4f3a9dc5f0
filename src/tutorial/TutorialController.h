#pragma once
// The tutorial's scene behaviour: its panel with the speech bubble and the Next button.
// Here: the one-shot police tip and the start of the newspaper and phone tour.
#include <string>

#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace engine {
class UILabel;
class UIButton;
}  // namespace engine

class TutorialController : public engine::Behaviour {
    KV_CLASS(TutorialController)
public:
    engine::Ref<engine::Object> tutorPanel_GO, tutorBubble_GO, rastaman_GO;
    engine::Ref<engine::UILabel> tutorTextLbl, nextBtnTextLbl;
    engine::Ref<engine::UIButton> nextBtn, skipBtn;
    // While one of these is shown the topic tips stay silent.
    engine::Ref<engine::Object> newspapPlaxPanelGO, notebookPlaxPanelGO, chatCallPlaxPanelGO;
    engine::Ref<engine::Object> newsPaper_GO;

    // The police tip; safe to call on every fixed step (it returns at once when something
    // else is on screen, outside district 1, or once shown).
    void TutorCopStep();
    // The broken-item tip, with the police tip's guards; the grow room's wear step asks for
    // it every fixed step while something is broken and the tip was never shown.
    void TutorBrokeItemStep();
    // The smell tip and the high-temperature tip, with the police tip's guards; each writes
    // its key ("TutorSmellComplete", "TutorHighTemperComplete"), which its caller tests.
    void TutorSmellStep();
    void TutorHighTemperStep();
    // The first step of the newspaper tour; once per save.
    void TutorStep1Newspap();
    // The tip's "Ok".
    void CloseTutorPanel();
    bool IsPhoneCallsPanelsOpend() const;

    // --- Skipping the tutorial ---
    // The short-rules bubble whose first button skips the tutorial.
    engine::Ref<engine::Object> shortTutorBubble_GO;
    // Ends the tutorial at once: the game starts with a plastic pot and a lamp in slot 1,
    // four seeds, nine bottles, some stash and 140 cash.
    void SkipTutor();
    // Shows the short rules with the button that skips the tutorial.
    void TutorShowShortTut();

    static void Register();

private:
    // A one-button tip: writes the key, shows the panel with the text and an "Ok".
    void OneShotTip(const char* key, const std::string& text);
};
